/// The output layer: holds the element being written, frames it in its encoding and sends it to the file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "cgm/checks.h"
#include "cgm/descriptors.h"

namespace vexo::cgm {

/// What the metafile being written has declared.
inline Descriptors cgmostate_;

/// Whether elements are checked before they are written.
inline bool cgmocheck_ = false;

/// Bytes that are filled in place. It keeps its room when emptied, so writing allocates only while it warms up.
class ByteBuffer {
 public:
  /// Adds `count` bytes for the caller to fill.
  uint8_t* extend(size_t count) {
    if (size_ + count > room_.size()) room_.resize(2 * (size_ + count));
    size_ += count;
    return room_.data() + size_ - count;
  }
  void append(uint32_t byte) { *extend(1) = static_cast<uint8_t>(byte); }
  void append(std::span<const uint8_t> bytes) { std::ranges::copy(bytes, extend(bytes.size())); }
  void append(std::string_view text) { std::ranges::copy(text, extend(text.size())); }
  void clear() { size_ = 0; }
  void truncate(size_t size) { size_ = std::min(size, size_); }

  size_t size() const { return size_; }
  std::span<const uint8_t> bytes() const { return {room_.data(), size_}; }

 private:
  std::vector<uint8_t> room_;
  size_t size_ = 0;
};

/// The element being written: its parameters, after its opcode in the character encoding.
inline ByteBuffer cgmoelembuf_;

/// Creates the file of a unit, or `deviceName`.OUT when it has none, and resets the output layer. Failure is fatal.
void openOutput(int32_t unit, std::string_view deviceName);

/// Writes what is still held and closes the file. Failure is fatal.
void cgmoclose_();

bool outputIsOpen();

/// An element's parameters go into cgmoelembuf_ between these two.
void cgmobegin_(Code code);
void cgmoend_(Code code);

/// Writes the current picture's BACKGROUND COLOUR again, in place of the one written with its descriptor, by calling
/// `put`. False, with nothing written, once the picture has something drawn or its start has gone to the file.
bool rewriteBackground(void (*put)());

/// The elements written between these two are nested in one METAFILE DEFAULTS REPLACEMENT.
void beginDefaults();
void endDefaults();

/// Adds an element's opcode, as the character encoding has it.
void putOpcode(Code code);

/// Makes the count of parameter bytes even.
void cgmopad_();

/// From now on the character encoding writes this byte as a tilde and a stand-in.
void substitute(uint8_t byte);

/// Reports a finding as a warning or an error. A fatal one stops the program.
Severity cgmoerror_(Message finding);

}  // namespace vexo::cgm
