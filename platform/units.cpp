#include "platform/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

// Last, because it defines abs, min and max as macros.
#include <f2c.h>
#undef abs
#undef min
#undef max

namespace {

constexpr int kUnitCount = 100;

/// libf2c ignores failed writes and has no way to ask for a unit's stream, so we look into its
/// unit table.
struct UnitEntry {
  std::FILE* stream;
  char* name;  ///< from malloc
  long inode;
  int device;
  int recordBytes;  ///< 0 for sequential access
  flag seekable, formatted, access, blanks, atEnd;
  flag lastTransfer;
  flag scratch;
};
static_assert(sizeof(UnitEntry) == 64);
constexpr flag kWriting = 1;

}  // namespace

// f2c.h declares the argument blocks but none of the routines.
extern "C" {
extern std::byte f__units[];
extern flag f__init;
void f_init();
void f_exit();
integer f_open(olist*);
integer f_clos(cllist*);
integer f_rew(alist*);
integer s_wsfe(cilist*);
integer e_wsfe();
integer s_rsfe(cilist*);
integer e_rsfe();
integer do_fio(ftnint* count, char* data, ftnlen length);
integer s_wdue(cilist*);
integer e_wdue();
integer s_rdue(cilist*);
integer e_rdue();
integer do_uio(ftnint* count, char* data, ftnlen length);
}

namespace vexo::platform {
namespace {

constexpr flag kReturnStatus = 1;
constexpr int kBadUnitNumber = 101;  // libf2c's own codes
constexpr int kUnitNotConnected = 114;
constexpr int kNewFileExists = 128;
constexpr size_t kLongestName = 255;  ///< f_open copies a name into a buffer of this size, unchecked
constexpr flag kReadOnly = 1;         ///< libf2c's access bits: 1 read, 2 write

/// Units opened for reading only. libf2c would open them for writing on the first write, so we refuse it first.
bool readOnlyUnits[kUnitCount] = {};

bool isReadOnly(int unit) { return unit >= 0 && unit < kUnitCount && readOnlyUnits[unit]; }

/// Null for a number that is no unit.
UnitEntry* entryOf(int unit) {
  if (unit < 0 || unit >= kUnitCount) return nullptr;
  if (!f__init) f_init();
  return reinterpret_cast<UnitEntry*>(f__units) + unit;
}

/// libf2c predates const, and writes to none of its inputs.
char* input(const char* text) { return const_cast<char*>(text); }

/// The status of everything written to a stream since this was last asked.
int flushStatus(std::FILE* stream) {
  if (std::fflush(stream) == 0 && !std::ferror(stream)) return 0;
  std::clearerr(stream);
  return errno > 0 ? errno : EIO;
}

void setName(UnitEntry& entry, char* name) {
  std::free(entry.name);
  entry.name = name;
}

int openNamed(olist& request, const std::string& name) {
  request.ofnm = input(name.data());
  request.ofnmlen = static_cast<ftnlen>(name.size());
  const int status = f_open(&request);
  // A failed open leaves its copy of the name behind.
  if (status != 0) setName(*entryOf(request.ounit), nullptr);
  return status;
}

/// Opens the file here and gives libf2c the short name that the system has for a descriptor.
int openLongNamed(olist& request, const std::string& name, FileStatus status) {
  const int create = status == FileStatus::Old || status == FileStatus::OldForReading ? 0 : O_CREAT;
  int descriptor = open(name.c_str(), O_RDWR | O_CLOEXEC | create, 0666);
  if (descriptor < 0) descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  request.osta = input("OLD");
  const int result = openNamed(request, "/proc/self/fd/" + std::to_string(descriptor));
  close(descriptor);
  if (result == 0) setName(*entryOf(request.ounit), strdup(name.c_str()));
  return result;
}

cilist transfer(int unit, const char* format, int record) {
  return {kReturnStatus, unit, kReturnStatus, input(format), record};
}

/// One READ or WRITE statement with a single item.
int statement(cilist control, integer (*start)(cilist*), decltype(do_fio)* item, integer (*end)(), const void* data,
              size_t size) {
  ftnint count = 1;
  if (const int status = start(&control)) return status;
  if (size > 0) {
    char* bytes = input(static_cast<const char*>(data));
    if (const int status = item(&count, bytes, static_cast<ftnlen>(size))) return status;
  }
  return end();
}

std::string_view bytesOf(std::string_view text) { return text; }

template <typename Number>
std::string_view bytesOf(const Number& number) {
  return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// libf2c opens an old file for update when it may; this puts a read-only descriptor of the same file behind the unit.
int makeReadOnly(int unit, const std::string& path) {
  UnitEntry& entry = *entryOf(unit);
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::FILE* stream = descriptor < 0 ? nullptr : fdopen(descriptor, "rb");
  if (!stream) {
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    closeUnit(unit, CloseMode::Keep);
    return error;
  }
  std::fclose(entry.stream);
  entry.stream = stream;
  entry.access = kReadOnly;
  readOnlyUnits[unit] = true;
  return 0;
}

/// A Fortran main program would do this; it cuts rewritten files off after their last record.
[[gnu::destructor]] void closeUnitsAtExit() { f_exit(); }

}  // namespace

std::string defaultFileName(int unit) { return "fort." + std::to_string(unit); }

void keepStandardStreams() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one, as those below it are open.
    const int null = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != descriptor) close(null);
  }
}

int openUnit(int unit, std::string_view name, FileStatus status, FileAccess access, FileForm form, int recordBytes) {
  constexpr const char* kStatusWords[] = {"UNKNOWN", "OLD", "NEW", "SCRATCH", "OLD"};
  const bool direct = access == FileAccess::Direct;
  if (!entryOf(unit)) return kBadUnitNumber;
  if (direct && recordBytes < 1) return EINVAL;

  olist request{};
  request.oerr = kReturnStatus;
  request.ounit = unit;
  request.osta = input(kStatusWords[static_cast<int>(status)]);
  request.oacc = input(direct ? "DIRECT" : "SEQUENTIAL");
  request.ofm = input(form == FileForm::Formatted ? "FORMATTED" : "UNFORMATTED");
  request.orl = direct ? recordBytes : 0;

  const std::string path(name);
  if (status != FileStatus::Scratch && isDirectory(path)) return EISDIR;
  if (status == FileStatus::New && fileExists(path)) return kNewFileExists;
  if (const int closed = closeUnit(unit, CloseMode::Keep)) return closed;
  keepStandardStreams();
  if (status == FileStatus::Scratch) return f_open(&request);
  // A file that UNKNOWN creates counts as written, and closing the unit would empty it of what others wrote by name.
  if (status == FileStatus::Unknown && !fileExists(path)) request.osta = input("NEW");
  const int opened = path.size() > kLongestName ? openLongNamed(request, path, status) : openNamed(request, path);
  if (opened != 0 || status != FileStatus::OldForReading) return opened;
  return makeReadOnly(unit, path);
}

int closeUnit(int unit, CloseMode mode) {
  const UnitEntry* entry = entryOf(unit);
  if (!entry) return kBadUnitNumber;
  if (!entry->stream) return 0;
  // Asked to delete a nameless unit, libf2c would close the standard stream behind it.
  const bool remove = mode == CloseMode::Delete && entry->name;
  const bool failed = std::fflush(entry->stream) != 0 && !remove;
  const int flushError = errno;
  cllist request{kReturnStatus, unit, input(remove ? "DELETE" : "KEEP")};
  readOnlyUnits[unit] = false;
  const int status = f_clos(&request);
  return failed ? flushError : status;
}

int rewindUnit(int unit) {
  if (!entryOf(unit)) return kBadUnitNumber;
  alist request{kReturnStatus, unit};
  return f_rew(&request);
}

bool isUnitConnected(int unit) {
  const UnitEntry* entry = entryOf(unit);
  return entry && entry->stream;
}

bool isReadOnlyUnit(int unit) { return isReadOnly(unit); }

bool isFileConnected(const std::string& path, int except) {
  struct stat file {};
  if (stat(path.c_str(), &file) != 0) return false;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    const UnitEntry& entry = *entryOf(unit);
    struct stat connected {};
    // The standard streams have no name, and are no file that a program names.
    if (unit == except || !entry.stream || !entry.name || fstat(fileno(entry.stream), &connected) != 0) continue;
    if (connected.st_ino == file.st_ino && connected.st_dev == file.st_dev) return true;
  }
  return false;
}

std::string unitFileName(int unit) { return isUnitConnected(unit) && entryOf(unit)->name ? entryOf(unit)->name : ""; }

int writeLine(int unit, std::string_view text) {
  if (!entryOf(unit)) return kBadUnitNumber;
  if (isReadOnly(unit)) return EBADF;
  const int status = statement(transfer(unit, "(A)", 0), s_wsfe, do_fio, e_wsfe, text.data(), text.size());
  return status != 0 ? status : flushStatus(entryOf(unit)->stream);
}

int bufferLine(int unit, std::string_view text) {
  const UnitEntry* entry = entryOf(unit);
  // libf2c must see the first line, to turn the unit to writing; after that it would only copy the bytes.
  if (!isUnitConnected(unit) || entry->lastTransfer != kWriting || !entry->formatted || entry->recordBytes != 0) {
    return writeLine(unit, text);
  }
  for (const char c : text) putc_unlocked(c, entry->stream);
  putc_unlocked('\n', entry->stream);
  return ferror_unlocked(entry->stream) ? flushStatus(entry->stream) : 0;
}

int flushUnit(int unit) { return isUnitConnected(unit) ? flushStatus(entryOf(unit)->stream) : 0; }

int writeFormatted(int unit, const char* format, std::span<const FormatValue> values) {
  if (!entryOf(unit)) return kBadUnitNumber;
  if (isReadOnly(unit)) return EBADF;
  cilist control = transfer(unit, format, 0);
  int status = s_wsfe(&control);
  for (size_t i = 0; i < values.size() && status == 0; ++i) {
    const std::string_view bytes = std::visit([](const auto& value) { return bytesOf(value); }, values[i]);
    ftnint count = 1;
    status = do_fio(&count, input(bytes.data()), static_cast<ftnlen>(bytes.size()));
  }
  if (status == 0) status = e_wsfe();
  return status != 0 ? status : flushStatus(entryOf(unit)->stream);
}

namespace {

/// What libf2c does for one formatted record, but with an end: it would look for the line end of an endless stream
/// (a device, or a file that has no lines) for ever.
int readBoundedLine(UnitEntry& entry, std::span<char> field) {
  std::FILE* stream = entry.stream;
  size_t length = 0;
  for (int c = getc_unlocked(stream); c != '\n'; c = getc_unlocked(stream)) {
    if (c == EOF) {
      entry.atEnd = 1;  // as libf2c marks it, so that its own next read ends too
      return length == 0 ? kEndOfFile : 0;
    }
    if (length < field.size()) field[length] = static_cast<char>(c);
    if (++length > kLongestRecord) return kRecordTooLong;
  }
  return 0;
}

}  // namespace

int readLine(int unit, std::span<char> field) {
  std::ranges::fill(field, ' ');
  UnitEntry* entry = entryOf(unit);
  if (!entry) return kBadUnitNumber;
  // libf2c would create the default file in order to read it.
  if (!isUnitConnected(unit) && !fileExists(defaultFileName(unit))) return kUnitNotConnected;
  // libf2c turns a unit that was last written to reading; otherwise only the bytes are wanted.
  const bool direct = isUnitConnected(unit) && entry->lastTransfer != kWriting && entry->formatted &&
                      entry->recordBytes == 0 && !entry->atEnd;
  const int status = direct ? readBoundedLine(*entry, field)
                            : statement(transfer(unit, "(A)", 0), s_rsfe, do_fio, e_rsfe, field.data(), field.size());
  const size_t last = std::string_view(field.data(), field.size()).find_last_not_of(' ');
  if (last == std::string_view::npos) return status;
  if (field[last] == '\r') field[last] = ' ';
  // A last line with no line end arrives together with the end of the file.
  return status == kEndOfFile ? 0 : status;
}

int readRecord(int unit, int record, std::span<std::byte> bytes) {
  if (!isUnitConnected(unit)) return kUnitNotConnected;
  return statement(transfer(unit, nullptr, record), s_rdue, do_uio, e_rdue, bytes.data(), bytes.size());
}

int writeRecord(int unit, int record, std::span<const std::byte> bytes) {
  if (!isUnitConnected(unit)) return kUnitNotConnected;
  if (isReadOnly(unit)) return EBADF;
  const int status = statement(transfer(unit, nullptr, record), s_wdue, do_uio, e_wdue, bytes.data(), bytes.size());
  return status != 0 ? status : flushStatus(entryOf(unit)->stream);
}

}  // namespace vexo::platform
