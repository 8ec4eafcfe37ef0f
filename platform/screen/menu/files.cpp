/*
 * Reads and writes files for the program in two ways. The binary operations share one file, held
 * in binaryFile: opening closes the one before, and reads and writes are refused while none is
 * open. The text operations open, transfer and close a named file within one call, with a widget's
 * kept text as source or target. Apart from closing, they report a status of 0, an errno value or
 * a negative code.
 */
#include "platform/screen/menu/files.h"

#include <cerrno>
#include <cstdio>

#include "platform/screen/menu/application.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

constexpr int32_t kEndOfFile = -1;
constexpr size_t kLongestTextFile = size_t{64} << 20;

std::FILE* binaryFile = nullptr;

/// Flushes, because closing the binary file has no status to report a failure in.
int32_t writeBytes(std::FILE* file, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  return written ? 0 : errno;
}

void closeBinary() {
  // The pointer is cleared as the file is closed, so closing twice does nothing the second time.
  if (binaryFile != nullptr) std::fclose(std::exchange(binaryFile, nullptr));
}

int32_t openBinary(const char* name, const char* mode) {
  closeBinary();
  binaryFile = std::fopen(name, mode);
  return binaryFile != nullptr ? 0 : errno;
}

int32_t refusal(int32_t count) {
  // A count of 0 passes; the limit itself is still allowed.
  return binaryFile == nullptr ? EBADF : count < 0 || count > kFileTextLimit ? EINVAL : 0;
}

int32_t readBytes(void* bytes, int32_t count) {
  if (const int32_t status = refusal(count)) return status;
  // Drops the marks of an earlier read, so that ferror below speaks of this one alone.
  std::clearerr(binaryFile);
  // A short read counts as the end of the file, even when some bytes did arrive.
  if (std::cmp_equal(std::fread(bytes, 1, count, binaryFile), count)) return 0;
  return std::ferror(binaryFile) != 0 ? errno : kEndOfFile;
}

void readValue(int32_t* value, int32_t* status) {
  std::array<uint8_t, 4> bytes{};
  *status = readBytes(bytes.data(), bytes.size());
  // Lowest byte first, whatever the machine: bytes 1, 2, 0, 0 give 1 + 512 = 513.
  if (*status == 0) *value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

void readString(int32_t count, int32_t* status, TextBuffer text) { *status = readBytes(text.data(), count); }

void writeString(int32_t count, int32_t* status, const char* text) {
  *status = refusal(count);
  if (*status != 0) return;
  std::string bytes = text;
  // Exactly count bytes are written: "AB" with 4 gains two blanks, and a longer text is cut.
  bytes.resize(count, ' ');
  *status = writeBytes(binaryFile, bytes);
}

void loadText(int32_t identifier, int32_t* status, const char* name) {
  Item* widget = findItem(identifier);
  *status = widget != nullptr ? readTextFile(name, widget->text) : kNoSuchWidget;
}

void saveText(int32_t identifier, int32_t* status, const char* name) {
  // The status is also an input: 1 on entry asks for appending, so it is read before it is
  // overwritten.
  const Item* widget = findItem(identifier);
  *status = widget != nullptr ? writeTextFile(name, widget->text, *status == 1) : kNoSuchWidget;
}

using enum MenuOp;
constexpr Operation kOperations[] = {
    {OpenBinaryFile, run<[](int32_t* status, const char* name) { *status = openBinary(name, "rbe"); }>},
    {CreateBinaryFile, run<[](int32_t* status, const char* name) { *status = openBinary(name, "wbe"); }>},
    {CloseBinaryFile, run<closeBinary>},
    {ReadValue, run<readValue>},
    {ReadString, run<readString>},
    {WriteString, run<writeString>},
    {LoadTextFile, run<loadText>},
    {SaveTextFile, run<saveText>},
};

}  // namespace

int32_t readTextFile(const char* name, std::string& text) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return errno;
  std::string contents;
  std::array<char, BUFSIZ> block;
  while (contents.size() <= kLongestTextFile && std::feof(file) == 0 && std::ferror(file) == 0) {
    contents.append(block.data(), std::fread(block.data(), 1, block.size(), file));
  }
  // Taken before fclose, which may change errno.
  const int32_t status = std::ferror(file) != 0 ? errno : contents.size() > kLongestTextFile ? EFBIG : 0;
  std::fclose(file);
  if (status == 0) text = std::move(contents);
  return status;
}

int32_t writeTextFile(const char* name, std::string_view text, bool append) {
  std::FILE* file = std::fopen(name, append ? "ab" : "wb");
  if (file == nullptr) return errno;
  const int32_t status = writeBytes(file, text);
  // Closing can fail too, but an earlier write error takes precedence.
  return std::fclose(file) != 0 && status == 0 ? errno : status;
}

Operations fileOperations() { return kOperations; }

}  // namespace vexo::screen::menu
