/// The compression of image rows: 9-bit LZW codes, packed into printable characters of six bits each.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexo::savedrawing {

inline constexpr int kLzwCodes = 512;
inline constexpr int kFirstStringCode = 258;

/// Serves one image: the table lasts from row to row.
class LzwEncoder {
 public:
  /// Only the low byte of each pixel counts. The result lasts until the next call.
  std::string_view encodeRow(std::span<const int32_t> pixels);

 private:
  void put(int code);
  void enter(size_t key);

  /// The code of each string followed by each value; 0 for none.
  std::vector<uint16_t> longer_ = std::vector<uint16_t>(kLzwCodes * 256);
  std::vector<size_t> entered_;  ///< the places of `longer_` in use, in code order
  std::string units_;
  uint32_t bits_ = 0;
  int bitCount_ = 0;
};

class LzwDecoder {
 public:
  /// Replaces `row` by the pixel values. False unless the codes are sound and give exactly `width` of them.
  bool decodeRow(std::string_view units, size_t width, std::string& row);

 private:
  bool expand(int code, size_t previousLength, std::string& row);

  std::array<std::string, kLzwCodes - kFirstStringCode> strings_;
  int next_ = kFirstStringCode;
};

}  // namespace vexo::savedrawing
