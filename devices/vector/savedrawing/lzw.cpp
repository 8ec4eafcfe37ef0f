/*
 * Packs each image row into printable characters and unpacks it again, with a string table that
 * grows along both ways in step. The encoder enters a string as it sends a code, the decoder when
 * the following code shows the string's last value. Neither enters anything across a row boundary,
 * yet the table carries over, so rows must be decoded in the order they were encoded, by one
 * decoder per image.
 */
#include "devices/vector/savedrawing/lzw.h"

namespace vexo::savedrawing {
namespace {

constexpr int kRowStart = 256;
constexpr int kRowEnd = 257;
constexpr int kCodeBits = 9;
constexpr int kUnitBits = 6;
constexpr uint32_t kUnitMask = (1 << kUnitBits) - 1;
constexpr size_t kLongestString = 200;

}  // namespace

void LzwEncoder::put(int code) {
  bits_ |= static_cast<uint32_t>(code) << bitCount_;
  bitCount_ += kCodeBits;
  // Low bits go first. Code 256 sends a unit of 0 and keeps 4 in three bits; the next code fills
  // these up to two whole units. The row end also flushes a partial unit, which leaves no bits for
  // the next row.
  for (const int least = code == kRowEnd ? 1 : kUnitBits; bitCount_ >= least; bitCount_ -= kUnitBits) {
    units_ += static_cast<char>(' ' + (bits_ & kUnitMask));
    bits_ >>= kUnitBits;
  }
}

void LzwEncoder::enter(size_t key) {
  longer_[key] = static_cast<uint16_t>(kFirstStringCode + entered_.size());
  entered_.push_back(key);
  // The table is emptied once code 511 is given out, just where the decoder's `next_` wraps to
  // 258.
  if (kFirstStringCode + entered_.size() < kLzwCodes) return;
  for (const size_t used : entered_) longer_[used] = 0;
  entered_.clear();
}

std::string_view LzwEncoder::encodeRow(std::span<const int32_t> pixels) {
  units_.clear();
  bitCount_ = 0;
  put(kRowStart);
  int code = 0;
  size_t length = 0;
  for (const int32_t pixel : pixels) {
    const auto value = static_cast<uint8_t>(pixel);
    const size_t key = static_cast<size_t>(code) << 8 | value;
    // Codes sent stand for at most 199 values, so an entered string has at most 200, the most that
    // `expand` builds.
    if (length > 0 && length < kLongestString - 1 && longer_[key] != 0) {
      code = longer_[key];
      ++length;
      continue;
    }
    if (length > 0) {
      put(code);
      enter(key);
    }
    code = value;
    length = 1;
  }
  if (length > 0) put(code);
  put(kRowEnd);
  return units_;
}

/// Appends the code's string to a row that ends in the string of the code before.
bool LzwDecoder::expand(int code, size_t previousLength, std::string& row) {
  // The caller must keep back `kRowStart` and `kRowEnd`, which would index before `strings_`.
  const size_t previous = row.size() - previousLength;
  if (code < kRowStart) {
    row += static_cast<char>(code);
  } else if (code < next_) {
    row += strings_[code - kFirstStringCode];
  } else if (code == next_ && previousLength > 0) {
    // The code names the string being defined now: the previous one plus its own first value.
    // Three pixels of 65 arrive as 65, 258, and 258 becomes two of them.
    row.append(row, previous, previousLength);
    row += row[previous];
  } else {
    return false;
  }
  if (previousLength == 0) return true;
  if (previousLength >= kLongestString) return false;
  strings_[next_ - kFirstStringCode].assign(row, previous, previousLength + 1);
  if (++next_ == kLzwCodes) next_ = kFirstStringCode;
  return true;
}

bool LzwDecoder::decodeRow(std::string_view units, size_t width, std::string& row) {
  row.clear();
  uint32_t bits = 0;
  int bitCount = 0;
  size_t previousLength = 0;
  for (const char character : units) {
    const auto unit = static_cast<uint32_t>(character - ' ');
    // A character below the space wraps to a huge value and is refused here too.
    if (unit > kUnitMask) return false;
    bits |= unit << bitCount;
    bitCount += kUnitBits;
    if (bitCount < kCodeBits) continue;
    const auto code = static_cast<int>(bits % kLzwCodes);
    bits >>= kCodeBits;
    bitCount -= kCodeBits;

    if (code == kRowEnd) break;
    const size_t before = row.size();
    if (code != kRowStart && (!expand(code, previousLength, row) || row.size() > width)) return false;
    previousLength = row.size() - before;
  }
  return row.size() == width;
}

}  // namespace vexo::savedrawing
