/// The exported routines for files and directories.
#include <string>

#include "kernel/frame/entry_check.h"
#include "kernel/geometry/numeric.h"
#include "kernel/io/strings.h"
#include "kernel/system/directory_list.h"
#include "kernel/system/services.h"
#include "platform/files.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Fortran pads strings with blanks and passes their length apart, so the padding has to go before
// the text can serve as a path.
std::string pathOf(const char* name, int length) { return std::string(trimmed(fortranString(name, length))); }

/// Some routines give the system's error number, and the others only that they failed.
int withoutReason(int status) { return status == 0 ? 0 : -1; }

// Fills one block of fields that follow each other without separators: with a length of 20, the
// names start at 0, 20 and 40. The caller's block must hold as many fields as the list has
// entries.
void storeNames(const DirectoryList& list, char* names, int nameLength, int* count, int* status) {
  for (const platform::DirectoryEntry& entry : list.entries) {
    storeString(entry.name, names, nameLength);
    names += std::max(nameLength, 0);
  }
  *count = static_cast<int>(list.entries.size());
  *status = list.status;
}

}  // namespace

void filcop_(const char* from, const char* to, int* status, int fromLength, int toLength) {
  vexosc_(RoutineClass::AnyState, "vCopyFile");
  *status = platform::copyFile(pathOf(from, fromLength), pathOf(to, toLength));
}

// The names go on with their padding, as renamefile_ trims them itself.
void filren_(const char* from, const char* to, int* status, int fromLength, int toLength) {
  vexosc_(RoutineClass::AnyState, "vRenameFile");
  *status = renamefile_(fortranString(from, fromLength), fortranString(to, toLength));
}

void fildel_(const char* name, int* status, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vRemoveFile");
  *status = removefile_(fortranString(name, nameLength));
}

void dirmk_(const char* name, int* status, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vMakeDir");
  *status = withoutReason(platform::makeDirectory(pathOf(name, nameLength)));
}

// Passes the platform's status on unchanged, whereas dirmk_ and dirset_ turn any failure into -1.
void dirdel_(const char* name, int* status, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vRemoveDir");
  *status = platform::removeDirectory(pathOf(name, nameLength));
}

void dirset_(const char* name, int* status, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vSetWorkingDir");
  *status = withoutReason(platform::setWorkingDirectory(pathOf(name, nameLength)));
}

void direnq_(char* name, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vEnqWorkingDir");
  const std::string directory = platform::workingDirectory();
  // A path that does not fit is replaced by an empty string, since a cut one could name another
  // directory. std::ssize keeps the comparison signed, so a negative length does not become a huge
  // one.
  storeString(std::ssize(directory) <= nameLength ? directory : "", name, nameLength);
}

void dirlis_(char* names, int* count, int* status, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vGetDirList");
  // On entry the count is the room in the caller's array. It is read here before storeNames
  // overwrites it with the number of names stored.
  storeNames(listdirfull_("", *count), names, nameLength, count, status);
}

void dirful_(const char* pattern, char* names, int* attributes, int* times, int* sizes, int* count, int* status,
             int patternLength, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vGetFullDirList");
  // The room given in the count must hold for the names and for the attributes, times and sizes
  // alike.
  const DirectoryList list = listdirfull_(pathOf(pattern, patternLength), *count);
  storeNames(list, names, nameLength, count, status);
  // Runs over the same sorted list as the names, so equal positions in the four arrays describe
  // one file.
  for (const platform::DirectoryEntry& entry : list.entries) {
    *attributes++ = attributesOf(entry);
    *times++ = saturate(entry.writeTime);
    *sizes++ = saturate(entry.size);
  }
}

void dirdat_(const int* time, int* year, int* month, int* day, int* hours, int* minutes, int* seconds) {
  vexosc_(RoutineClass::AnyState, "vReturnDirDate");
  // Years before this one are given a century later: 1975 becomes 2075, while 1980 stays.
  constexpr int kEarliestFileYear = 1980;
  const platform::LocalTime local = platform::localTime(*time);
  *year = local.year < kEarliestFileYear ? local.year + 100 : local.year;
  *month = local.month;
  *day = local.day;
  *hours = local.hours;
  *minutes = local.minutes;
  *seconds = local.seconds;
}
