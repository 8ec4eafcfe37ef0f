#include "kernel/io/units.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "kernel/frame/entry_check.h"
#include "kernel/geometry/numeric.h"
#include "kernel/io/streams.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "platform/files.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

int recordBytes(int recordLength, FileForm form) {
  constexpr int kLengthGivenInBytes = 148;  // the one unformatted length that existing files count in bytes
  if (form == FileForm::Formatted || recordLength == kLengthGivenInBytes) return recordLength;
  return saturate(int64_t{recordLength} * int64_t{sizeof(int32_t)});
}

}  // namespace

bool isDeviceUnit(int unit) {
  constexpr size_t kDigits = 6;
  if (unit == unitnumbers_.nsavdf || unit == unitnumbers_.ndevic || unit == kPostScriptUnit) return true;
  return std::ranges::any_of(std::array{"POSTSCRIPT", "DXF", "WMF", "PNG", "JPEG", "IMAGE"}, [unit](const char* key) {
    return texttointeger_(configvalue_(key).substr(0, kDigits)) == unit;
  });
}

std::optional<int> findFreeUnit() {
  // A file handed out on a device's unit would be overwritten by that device's drawing.
  for (int unit = kHighestUnit; unit >= kLowestUnit; --unit) {
    if (!platform::isUnitConnected(unit) && !holdsStream(unit) && !isDeviceUnit(unit)) return unit;
  }
  return std::nullopt;
}

int vfopnf_(int& unit, std::string_view name, FileStatus status, FileAccess access, FileForm form, int recordLength) {
  std::string path(trimmed(name));
  if (path.empty() && status != FileStatus::Scratch) {
    if (unit < 0) return ENOENT;  // nobody could tell which default file was meant
    path = platform::defaultFileName(unit);
  }
  const bool mustExist = status == FileStatus::Old || status == FileStatus::OldForReading;
  if (mustExist && !platform::fileExists(path)) return kFileMissingOrPresent;
  if (status == FileStatus::New && platform::fileExists(path)) return kFileMissingOrPresent;
  if (unit < 0) {
    const std::optional<int> free = findFreeUnit();
    if (!free) return kNoFreeUnit;
    unit = *free;
  }
  return platform::openUnit(unit, path, status, access, form, recordBytes(recordLength, form));
}

int vfclf_(int unit, CloseMode mode) { return platform::closeUnit(unit, mode); }

std::optional<FileStatus> fileStatusOfCode(int code) {
  if (code < 0 || code > static_cast<int>(FileStatus::OldForReading)) return std::nullopt;
  return static_cast<FileStatus>(code);
}

}  // namespace vexo

using namespace vexo;

void filopn_(const char* name, const int* status, int* unit, int nameLength) {
  vexosc_(RoutineClass::AnyState, "vFopen");
  const std::optional<FileStatus> fileStatus = fileStatusOfCode(*status);
  int chosen = kAnyUnit;
  *unit = fileStatus && vfopnf_(chosen, fortranString(name, nameLength), *fileStatus) == 0 ? chosen : 0;
}

void filcls_(const int* unit, int* status) {
  vexosc_(RoutineClass::AnyState, "vFclose");
  *status = vfclf_(*unit);
}

void vcfwri_(const int* unit, int* status, const char* text, int textLength) {
  *status = platform::writeLine(*unit, fortranString(text, textLength));
}
