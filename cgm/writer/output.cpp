#include "cgm/writer/output.h"

#include <bitset>
#include <string>
#include <utility>

#include "cgm/encoding.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/io/streams.h"
#include "kernel/io/units.h"

namespace vexo::cgm {
namespace {

/// Framed bytes are held until there are this many, so a metafile of any size needs little memory.
constexpr size_t kBlockSize = 32768;

// Framing of the binary encoding. A piece, headers included, never exceeds 4096 bytes.
constexpr size_t kLongestShortForm = 26;
constexpr size_t kFirstPartition = 4092;
constexpr size_t kLaterPartition = 4094;

struct Output {
  bool open = false;
  bool inDefaults = false;
  bool rewriting = false;  ///< held bytes wait behind the element being written
  int32_t unit = 0;
  std::bitset<256> substituted;
};
Output output;

ByteBuffer cgmorecord_;  ///< framed elements on their way to the file
ByteBuffer cgmodefbuf_;  ///< the framed elements inside METAFILE DEFAULTS REPLACEMENT

/// Where the current picture's BACKGROUND COLOUR lies in cgmorecord_, while nothing has been drawn over it.
struct HeldBackground {
  size_t offset = 0;
  size_t length = 0;
  bool held = false;
};
HeldBackground background;

[[noreturn]] void cgmoabort_(Message failure) {
  // The file is closed first, because a report calls the driver, which must write no more.
  cgmostate_.state = State::NoMetafile;
  if (output.open) streamclose_(output.unit);
  output = {};
  vexoer_(failure);
  stopProgram();
}

void writeHeldBytes() {
  if (output.open && streamwrite_(output.unit, cgmorecord_.bytes()) != 0) cgmoabort_(Message::CgmCannotWrite);
  cgmorecord_.clear();
  background.held = false;
}

void appendWord(ByteBuffer& out, size_t word) {
  uint8_t* bytes = out.extend(2);
  bytes[0] = static_cast<uint8_t>(word >> 8);
  bytes[1] = static_cast<uint8_t>(word);
}

void frameBinary(ByteBuffer& out, Code code, std::span<const uint8_t> parameters) {
  const auto [elementClass, id] = cgmoclassid_(code);
  const auto header = static_cast<uint32_t>(elementClass << 12 | id << 5);
  const bool odd = parameters.size() % 2 != 0;
  if (parameters.size() <= kLongestShortForm) {
    appendWord(out, header | parameters.size());
  } else {
    appendWord(out, header | kLongForm);
    for (size_t full = kFirstPartition; parameters.size() >= full; full = kLaterPartition) {
      appendWord(out, kMorePartitions | full);
      out.append(parameters.first(full));
      parameters = parameters.subspan(full);
    }
    appendWord(out, parameters.size());
  }
  out.append(parameters);
  if (odd) out.append(0);
}

void frameCharacters(ByteBuffer& out, Code code, std::span<const uint8_t> element) {
  // BEGIN METAFILE declares the substitutions, so a reader cannot undo them there.
  if (output.substituted.none() || code == Code::BegMf) return out.append(element);
  for (const uint8_t byte : element) {
    if (output.substituted[byte]) {
      out.append('~');
      out.append(byte < '@' ? byte + 64U : byte - 64U);
    } else {
      out.append(byte);
    }
  }
}

}  // namespace

void openOutput(int32_t unit, std::string_view deviceName) {
  output = {.unit = unit};
  cgmorecord_.clear();
  std::string name = platform::unitFileName(unit);
  if (name.empty()) {
    name = std::string(deviceName) + ".OUT";
  } else {
    vfclf_(unit);  // kept, then truncated: it may be a device, a pipe or a link
  }
  if (streamopen_(unit, name, StreamAccess::Write) != 0) cgmoabort_(Message::CgmCannotOpen);
  output.open = true;
}

void cgmoclose_() {
  if (!output.open) return;
  writeHeldBytes();
  if (streamflush_(output.unit) != 0 || streamclose_(output.unit) != 0) cgmoabort_(Message::CgmCannotWrite);
  output = {};
}

bool outputIsOpen() { return output.open; }

void cgmobegin_(Code code) {
  cgmoelembuf_.clear();
  if (!cgmostate_.binary()) putOpcode(code);
}

void cgmoend_(Code code) {
  constexpr int32_t kPrimitives = 4;
  ByteBuffer& out = output.inDefaults ? cgmodefbuf_ : cgmorecord_;
  const size_t start = out.size();
  (cgmostate_.binary() ? frameBinary : frameCharacters)(out, code, cgmoelembuf_.bytes());
  if (code == Code::BackColr && !output.inDefaults) background = {start, out.size() - start, true};
  if (cgmoclassid_(code).elementClass == kPrimitives) background.held = false;
  if (cgmorecord_.size() >= kBlockSize && !output.rewriting) writeHeldBytes();
}

bool rewriteBackground(void (*put)()) {
  if (!background.held || output.inDefaults) return false;
  const std::span<const uint8_t> held = cgmorecord_.bytes();
  const auto start = held.begin() + static_cast<ptrdiff_t>(background.offset);
  const std::vector<uint8_t> old(start, start + static_cast<ptrdiff_t>(background.length));
  const std::vector<uint8_t> after(start + static_cast<ptrdiff_t>(background.length), held.end());
  cgmorecord_.truncate(background.offset);
  // It goes back among the picture's descriptor, where the checks of the element's place look for it.
  const State body = std::exchange(cgmostate_.state, State::PictureDescriptor);
  output.rewriting = true;
  put();
  output.rewriting = false;
  cgmostate_.state = body;
  const bool written = cgmorecord_.size() > background.offset;
  if (!written) cgmorecord_.append(old);
  cgmorecord_.append(after);
  return written;
}

// The character encoding brackets the defaults with two elements; the binary one makes them the parameters of one.
void beginDefaults() {
  if (cgmostate_.binary()) {
    cgmodefbuf_.clear();
    output.inDefaults = true;
  } else {
    cgmobegin_(Code::BegMfDefaults);
    cgmoend_(Code::BegMfDefaults);
  }
}

void endDefaults() {
  cgmobegin_(Code::EndMfDefaults);
  if (output.inDefaults) cgmoelembuf_.append(cgmodefbuf_.bytes());
  output.inDefaults = false;
  cgmoend_(Code::EndMfDefaults);
}

void putOpcode(Code code) {
  const auto number = static_cast<uint32_t>(code);
  if (columnOf(code) != Column::Primitive) cgmoelembuf_.append(number / 100 + 0x2F);
  cgmoelembuf_.append(number % 100);
}

void cgmopad_() {
  if (cgmoelembuf_.size() % 2 != 0) cgmoelembuf_.append(0);
}

void substitute(uint8_t byte) { output.substituted.set(byte); }

Severity cgmoerror_(Message finding) {
  const Severity severity = severityOf(finding);
  if (severity == Severity::Fatal) cgmoabort_(finding);
  (severity == Severity::Warning ? warn : vexoer_)(finding);
  return severity;
}

}  // namespace vexo::cgm
