/*
 * Collects metafile records in a temporary file through a 16 KB buffer, then sends them to the
 * channel behind a header. openScratch must come before the records that are to be kept. A record
 * adds its size to the running counts as it begins, and sendMetafile writes the header from those
 * counts before it copies the file. File, counts and fill level share wmfscratch_, so one metafile
 * is built at a time.
 */
#include "devices/vector/wmf/records.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "kernel/frame/life_cycle.h"
#include "kernel/frame/messages.h"
#include "kernel/geometry/numeric.h"
#include "kernel/io/channel.h"
#include "kernel/state/library_state.h"

namespace vexo::wmf {
namespace {

constexpr uint32_t kHeaderWords = 9;

struct Scratch {
  std::FILE* file = nullptr;  ///< has no name, so it goes when it is closed
  uint32_t fileWords = kHeaderWords;
  uint32_t largestRecord = kHeaderWords;
  size_t held = 0;  ///< bytes of `block` that the file has yet to get
};
Scratch wmfscratch_;
std::array<char, 16 * 1024> block;

void closeScratch() {
  // Resets the counts and the fill level along with the file, so a second call finds null and
  // closes nothing.
  if (std::FILE* file = std::exchange(wmfscratch_, {}).file) std::fclose(file);
}

[[noreturn]] void failWith(const std::string& text) {
  vfwrf_(unitnumbers_.nfertr, " WMF : " + text + ": Iostat =  " + std::to_string(errno));
  vexost_();
  stopProgram();
}

void wmftmw_() {
  // Emptied before the test for a file, so words put while none is open are dropped and the buffer
  // can fill again.
  const size_t count = std::exchange(wmfscratch_.held, 0);
  std::FILE* file = wmfscratch_.file;
  // Attributes can come before the device opens.
  if (file == nullptr || (std::fwrite(block.data(), 1, count, file) == count && std::fflush(file) == 0)) return;
  std::fputs(" Error Writing To Temporary File\n", stderr);
  stopProgram();
}

void putWord(int32_t word) {
  size_t& held = wmfscratch_.held;
  // A word takes two bytes and the buffer's size is even, so one test covers both.
  if (held == block.size()) wmftmw_();
  block[held++] = static_cast<char>(word);
  block[held++] = static_cast<char>(word >> 8);
}

}  // namespace

void openScratch() {
  runAt(LifeEvent::Reset, closeScratch);
  closeScratch();
  wmfscratch_.file = std::tmpfile();
  if (wmfscratch_.file == nullptr) failWith("Cannot Open Scratch File");
}

void beginRecord(Function function, size_t parameterWords) {
  constexpr size_t kSizeAndFunction = 3;
  // Two words of size and one of function, so two parameters give 5. It is counted before they
  // arrive, and a wrong `parameterWords` would falsify the header.
  const auto size = static_cast<uint32_t>(kSizeAndFunction + parameterWords);
  wmfscratch_.fileWords += size;
  wmfscratch_.largestRecord = std::max(wmfscratch_.largestRecord, size);
  putWords({lowWord(size), highWord(size), codeOf(function)});
}

void putWords(Words words) {
  for (const int32_t word : words) putWord(word);
}

void putText(std::string_view text, size_t words) {
  // Unsigned, or a byte above 0x7F would spread its sign over its neighbour in the OR. "abc" in
  // two words gives 0x6261 and 0x0063.
  const auto byteAt = [text](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
  for (size_t i = 0; i < words; ++i) putWord(byteAt(2 * i) | byteAt(2 * i + 1) << 8);
}

void putRecord(Function function, Words parameters) {
  beginRecord(function, parameters.size());
  putWords(parameters);
}

void sendWords(Words words) {
  for (const int32_t word : words) {
    outbyt_(word & 0xFF);
    outbyt_(word >> 8 & 0xFF);
  }
}

void sendMetafile(int32_t objectCount) {
  constexpr int32_t kMemoryMetafile = 1, kVersion = 0x0300;
  // Comes first because the file lacks the last words until then, and the copy below reuses
  // `block`.
  wmftmw_();
  const auto [file, size, largest, held] = wmfscratch_;
  if (file == nullptr || std::fseek(file, 0, SEEK_SET) != 0) failWith("Cannot Reopen Temporary File");
  sendWords({kMemoryMetafile, kHeaderWords, kVersion, lowWord(size), highWord(size), objectCount, lowWord(largest),
             highWord(largest), 0});
  while (const size_t count = std::fread(block.data(), 1, block.size(), file)) outBytes({block.data(), count});
  if (std::ferror(file)) failWith("Error Reading Temporary File");
  closeScratch();
}

}  // namespace vexo::wmf
