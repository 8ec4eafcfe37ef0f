#include "kernel/io/streams.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include "kernel/io/strings.h"
#include "platform/files.h"
#include "platform/units.h"

namespace vexo {
namespace {

constexpr int kHighestUnit = 104;
constexpr int kLowestUnit = -4;
constexpr int kNegativeUnitBase = 100;
constexpr size_t kBufferSize = 64 * 1024;

struct Stream {
  std::FILE* file = nullptr;
  char* buffer = nullptr;  ///< owned; the C library's own would be a sixteenth of the size
  bool updating = false;
  bool lastWasWrite = false;
  int error = 0;  ///< the system's number for the first transfer that failed
};

/// Plain pointers, so that a stream left open is still whole when the C library flushes it at exit.
std::array<Stream, kHighestUnit + 1> streamtable_;

Stream* slotOf(int unit) {
  if (unit == 0 || unit < kLowestUnit || unit > kHighestUnit) return nullptr;
  return &streamtable_[static_cast<size_t>(unit > 0 ? unit : kNegativeUnitBase - unit)];
}

/// The unit's file made ready for a transfer, or null.
std::FILE* fileFor(int unit, bool writing) {
  if (unit == 0) return writing ? stdout : stdin;
  Stream* stream = slotOf(unit);
  if (!stream || !stream->file) return nullptr;
  // C asks for a positioning call between reading and writing.
  if (stream->updating && stream->lastWasWrite != writing) std::fseek(stream->file, 0, SEEK_CUR);
  stream->lastWasWrite = writing;
  return stream->file;
}

const char* modeOf(StreamAccess access) {
  switch (access) {
    case StreamAccess::Read: return "rb";
    case StreamAccess::Update: return "r+b";
    case StreamAccess::Append: return "ab";
    case StreamAccess::Write: break;
  }
  return "wb";
}

int systemError() { return errno > 0 ? errno : EIO; }

/// 0 unless a transfer of the unit's file has failed. Called right after each transfer, so that errno is still the
/// failure's own.
int statusOf(int unit, std::FILE* file) {
  if (!std::ferror(file)) return 0;
  const int error = systemError();
  Stream* stream = slotOf(unit);
  if (!stream) return error;
  if (stream->error == 0) stream->error = error;
  return stream->error;
}

int statusOfShortRead(int unit, std::FILE* file) {
  if (unit == 0) return 0;
  const int status = statusOf(unit, file);
  return status != 0 ? status : kEndOfStream;
}

}  // namespace

int streamopen_(int unit, std::string_view name, StreamAccess access) {
  if (unit == 0) return 0;
  Stream* stream = slotOf(unit);
  if (!stream) return kNoStream;
  streamclose_(unit);

  std::string path(trimmed(name));
  if (path.empty()) path = "vexo_out." + std::to_string(unit);
  // A port is a device that exists or not; opening it must never leave a file in its place.
  if (unit < 0) {
    path = platform::portDevice(-unit);
    access = StreamAccess::Update;
  }
  platform::keepStandardStreams();
  stream->file = std::fopen(path.c_str(), modeOf(access));
  if (!stream->file) return errno;
  stream->updating = access == StreamAccess::Update;
  stream->buffer = new (std::nothrow) char[kBufferSize];
  std::setvbuf(stream->file, stream->buffer, _IOFBF, kBufferSize);
  return 0;
}

int streamwrite_(int unit, std::string_view bytes) {
  std::FILE* file = fileFor(unit, true);
  if (!file) return kNoStream;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  return unit != 0 ? statusOf(unit, file) : 0;
}

int streamwrite_(int unit, std::span<const uint8_t> bytes) {
  return streamwrite_(unit, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

StreamRead streamread_(int unit, std::span<uint8_t> bytes) {
  if (bytes.empty()) return {};
  std::FILE* file = fileFor(unit, false);
  if (!file) return {.status = kNoStream};
  const size_t count = std::fread(bytes.data(), 1, bytes.size(), file);
  return {count, count == bytes.size() ? 0 : statusOfShortRead(unit, file)};
}

StreamByte streamreadbyte_(int unit) {
  std::FILE* file = fileFor(unit, false);
  if (!file) return {.status = kNoStream};
  const int value = std::getc(file);
  return value != EOF ? StreamByte{value} : StreamByte{.status = statusOfShortRead(unit, file)};
}

int streamflush_(int unit) {
  std::FILE* file = fileFor(unit, true);
  if (!file) return kNoStream;
  // The standard output keeps no failure: a later flush may succeed.
  if (unit == 0) return std::fflush(file) == 0 ? 0 : systemError();
  std::fflush(file);
  return statusOf(unit, file);
}

int streamclose_(int unit) {
  if (!holdsStream(unit)) return 0;
  Stream& stream = *slotOf(unit);
  std::fflush(stream.file);
  int status = statusOf(unit, stream.file);
  if (std::fclose(stream.file) != 0 && status == 0) status = systemError();
  delete[] stream.buffer;
  stream = {};
  return status;
}

int seekStream(int unit, int64_t offset) {
  if (!holdsStream(unit)) return kNoStream;
  return std::fseek(slotOf(unit)->file, offset, SEEK_SET) == 0 ? 0 : systemError();
}

std::optional<int64_t> streamSize(int unit) {
  if (!holdsStream(unit)) return std::nullopt;
  std::FILE* file = slotOf(unit)->file;
  const int64_t position = std::ftell(file);
  if (position < 0 || std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
  const int64_t size = std::ftell(file);
  std::fseek(file, position, SEEK_SET);
  return size;
}

bool holdsStream(int unit) {
  const Stream* stream = slotOf(unit);
  return stream && stream->file;
}

void closeAllStreams() {
  for (int unit = 1; unit <= kHighestUnit; ++unit) streamclose_(unit);
}

}  // namespace vexo
