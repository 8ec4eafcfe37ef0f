/// Text files behind stream handles, and the routines that format as printf does.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "capi/convert.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/io/units.h"

using namespace vexo;

namespace {

// Connects stream handles to numbered kernel units and writes text to them line by line. vFopen
// opens a unit and registers a handle for it, the writing routines find the unit again through the
// handle, and vFclose gives up both. vFprintf formats into a local buffer and writes through
// vFputs, while vPrintf sends its text to vDisplayStr.
bool isOpenStream(VStream stream) { return stream && unitOf(stream) != kUnknownUnit; }

// Removes one newline only, so any blank lines before it are kept.
std::string_view withoutFinalNewline(std::string_view text) {
  return text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
}

/// A unit can neither append nor hold binary data.
std::optional<FileStatus> statusOfMode(std::string_view mode) {
  // Only the first three characters count, enough for forms such as "r+b". So "rb" is refused, "r"
  // reads an old file and "r+" also allows writing.
  if (mode.substr(0, 3).find('b') != std::string_view::npos) return std::nullopt;
  if (mode.starts_with('r'))
    return mode.substr(1, 2).find('+') == std::string_view::npos ? FileStatus::OldForReading : FileStatus::Old;
  if (mode.starts_with('w')) return FileStatus::Unknown;
  return std::nullopt;
}

}  // namespace

void vGfopnf(int* unit, const char* name, int status, int access, int form, int recordLength, int* result) {
  const std::optional<FileStatus> fileStatus = fileStatusOfCode(status);
  // The codes are checked before the casts below, so only 0 and 1 ever become access or form
  // values.
  if (!fileStatus || access < 0 || access > 1 || form < 0 || form > 1) {
    *result = EINVAL;
    return;
  }
  *result = vfopnf_(*unit, StringArgument(name).text, *fileStatus, static_cast<FileAccess>(access),
                    static_cast<FileForm>(form), recordLength);
}

VStream vFopen(const char* name, const char* mode) {
  vexosc_(RoutineClass::AnyState, "fopen");
  const std::optional<FileStatus> status = statusOfMode(StringArgument(mode).text);
  int unit = kAnyUnit;
  if (!status || vfopnf_(unit, StringArgument(name).text, *status) != 0) return nullptr;
  const VStream stream = registerhandle_(unit);
  // Without a handle nobody could close the unit later, so it is closed here.
  if (!stream) vfclf_(unit);
  return stream;
}

int vFclose(VStream stream) {
  vexosc_(RoutineClass::AnyState, "vFclose");
  if (!isOpenStream(stream)) return -1;
  // The unit must be read before the handle is released, because it is found through the handle.
  const int unit = unitOf(stream);
  releasehandle_(stream);
  errorUnitClosed(unit);
  return vfclf_(unit) == 0 ? 0 : -1;
}

int vFputs(const char* text, VStream stream) {
  if (!isOpenStream(stream)) return -1;
  const std::string_view lines = withoutFinalNewline(StringArgument(text).text);
  // The loop allows start to equal the size, so empty text still writes one line. "a\n\nb\n" loses
  // its last newline and gives "a", a blank line and "b", with start going 0, 2, 3 and then 5,
  // past the size of 4.
  for (size_t start = 0; start <= lines.size();) {
    const std::string_view line = lines.substr(start, lines.find('\n', start) - start);
    if (platform::writeLine(unitOf(stream), line.empty() ? " " : line) != 0) return -1;
    start += line.size() + 1;
  }
  return 0;
}

int vFprintf(VStream stream, const char* format, ...) {
  // At most 131 characters fit; longer output is cut off. The result counts the text after that
  // cut and without a final newline.
  char text[132] = {};
  va_list values;
  va_start(values, format);
  const bool formatted = std::vsnprintf(text, sizeof text, StringArgument(format).text, values) >= 0;
  va_end(values);
  return formatted && vFputs(text, stream) == 0 ? static_cast<int>(withoutFinalNewline(text).size()) : -1;
}

void vPrintf(const char* format, ...) {
  char text[144] = {};
  va_list values;
  va_start(values, format);
  std::vsnprintf(text, sizeof text, StringArgument(format).text, values);
  va_end(values);
  vDisplayStr(text);
}
