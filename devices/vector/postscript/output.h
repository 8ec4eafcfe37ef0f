/// Writing PostScript words and numbers into the channel, in lines that never part a word.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "devices/vector/decimals.h"
#include "kernel/geometry/point.h"
#include "kernel/io/channel.h"

namespace vexo::postscript {

/// The carriage return that ends a line; a listing's records need none.
void terminateLine();
void endLine();

/// Ends the line unless `length` more characters fit.
inline void psroom_(size_t length) {
  if (static_cast<size_t>(channelFreeSpace()) < length + 2) endLine();
}

/// Text of at most a line.
inline void psstrg_(std::string_view text) {
  psroom_(text.size());
  commitChannelSpace(std::copy(text.begin(), text.end(), channelSpace()));
}

void putLine(std::string_view text);

/// For commitWhole: the text does not fit the line.
void moveToNextLine(const char* end);

/// Commits a few numbers that were formatted at channelSpace(), on the next line if they overran this one.
inline void commitWhole(const char* end) {
  if (end - channelSpace() > channelFreeSpace()) return moveToNextLine(end);
  commitChannelSpace(end);
}

inline void psintg_(int32_t value) { commitWhole(formatInteger(channelSpace(), value)); }
inline void psreal_(float value) { commitWhole(formatReal(channelSpace(), value)); }

/// Reals with a blank between them.
void putReals(std::initializer_list<float> values);

inline char* formatRounded(char* out, float value) {
  out = formatInteger(out, nint(value));
  *out = ' ';
  return out + 1;
}

inline constexpr size_t kRoomForOperands = 10;

/// Rounded operands, each with a blank after it, and their operator.
inline void psnumo_(Point2 p, std::string_view op) {
  psroom_(op.size() + kRoomForOperands);
  commitWhole(formatRounded(formatRounded(channelSpace(), p.x), p.y));
  if (!op.empty()) psstrg_(op);
}
void psnumo_(float value, std::string_view op);

inline void pshexb_(uint8_t byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  psstrg_({std::array{kDigits[byte >> 4], kDigits[byte & 0xF]}.data(), 2});
}

}  // namespace vexo::postscript
