#include "cgm/reader/binary_input.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "cgm/encoding.h"
#include "cgm/reader/input.h"

namespace vexo::cgm::reader {
namespace {

constexpr size_t kHeaderBytes = 2;

/// The parameter bytes of one element, without its header and partition words.
struct ElementBuffer {
  std::array<uint8_t, kLongestPiece - kHeaderBytes> bytes{};
  size_t length = 0;
  size_t position = 0;  ///< may pass `length`

  size_t left() const { return length - std::min(position, length); }
  void clear() { length = position = 0; }
};
ElementBuffer element;
ElementBuffer defaults;  ///< the elements nested in the last METAFILE DEFAULTS REPLACEMENT

bool inDefaults() { return cgmdescriptors_.state == State::Defaults; }

int32_t headerClass = 0;

/// Reports it when there are too few bytes.
bool cgmbinbytes_(std::span<uint8_t> bytes) {
  if (!inDefaults()) {
    if (nextBytes(bytes)) return true;
    reportMissingByte();
    return false;
  }
  const bool enough = bytes.size() <= defaults.left();
  if (enough) {
    std::copy_n(defaults.bytes.begin() + defaults.position, bytes.size(), bytes.begin());
  } else {
    reportMalformed();
  }
  defaults.position = std::min(defaults.position + bytes.size(), defaults.length);
  return enough;
}

std::optional<uint32_t> readWord() {
  std::array<uint8_t, 2> bytes{};
  if (!cgmbinbytes_(bytes)) return std::nullopt;
  return bytes[0] << 8 | bytes[1];
}

/// What does not fit is still consumed, so that the next element is found.
bool readPartition(size_t length) {
  const bool padded = length % 2 != 0;
  while (length > 0) {
    if (element.length == element.bytes.size()) {
      reportMalformed();
      element.length = 0;
    }
    const size_t count = std::min(length, element.bytes.size() - element.length);
    if (!cgmbinbytes_(std::span(element.bytes).subspan(element.length, count))) return false;
    element.length += count;
    length -= count;
  }
  // The padding of the last nested element may be that of the replacement itself.
  std::array<uint8_t, 1> padding{};
  return !padded || (inDefaults() && defaults.left() == 0) || cgmbinbytes_(padding);
}

void readPartitions() {
  while (const auto word = readWord()) {
    if (!readPartition(*word & kLongestPartition) || !(*word & kMorePartitions)) return;
  }
}

/// A header holds four bits of class, seven of id and five of length.
Code cgmbinheadcode_(uint32_t header) {
  return cgmbincode_({static_cast<int32_t>(header >> 12), static_cast<int32_t>(header >> 5 & 0x7F)});
}

uint64_t bigEndian(int32_t count) {
  uint64_t value = 0;
  for (; count > 0; --count, ++element.position) {
    value = value << 8 | (bytesLeft() ? element.bytes[element.position] : 0U);
  }
  return value;
}

/// The fraction counts away from zero, and the most negative whole part stands for "minus zero".
double fixedPointReal(int32_t bits) {
  const int64_t whole = cgmbinint_(bits);
  const int64_t one = int64_t{1} << bits;
  const double fraction = binaryUnsigned(bits) / static_cast<double>(one);
  if (whole == -one / 2) return -fraction;
  return static_cast<double>(whole) + (whole < 0 ? -fraction : fraction);
}

void appendCharacters(std::string& text, size_t count) {
  // Whatever count it claims, a string ends with its element.
  for (count = std::min(count, element.left()); count > 0; --count) text += static_cast<char>(bigEndian(1));
}

}  // namespace

void resetBinaryInput() {
  element.clear();
  defaults.clear();
}

Code cgmbinelement_() {
  if (inDefaults() && defaults.left() == 0) declare(cgmdescriptors_, Code::EndMfDefaults, {});
  element.clear();
  headerClass = 0;
  const std::optional<uint32_t> header = readWord();
  if (!header) return {};
  if (const uint32_t length = *header & kLongForm; length == kLongForm) {
    readPartitions();
  } else {
    readPartition(length);
  }
  const Code code = cgmbinheadcode_(*header);
  headerClass = static_cast<int32_t>(*header >> 12);
  if (code == Code::BegMfDefaults && !inDefaults() && !cgmcontrol_.failed()) defaults = element;
  return code;
}

int32_t binaryElementClass() { return headerClass; }

void rewindElement() { element.position = 0; }

bool bytesLeft() { return element.position < element.length; }

void cgmbinalign_() { element.position += element.position % 2; }

uint32_t binaryUnsigned(int32_t bits) { return static_cast<uint32_t>(bigEndian(std::max(bits / 8, 1))); }

int32_t cgmbinint_(int32_t bits) {
  const int64_t value = binaryUnsigned(bits);
  const int64_t signBit = value & int64_t{1} << (bits - 1);
  return static_cast<int32_t>(value - 2 * signBit);
}

double cgmbinreal_(bool fixedPoint, bool wide) {
  if (fixedPoint) return fixedPointReal(wide ? 32 : 16);
  return wide ? std::bit_cast<double>(bigEndian(8)) : double{std::bit_cast<float>(binaryUnsigned(32))};
}

void cgmbinstring_(std::string& text) {
  const size_t count = binaryUnsigned(8);
  if (count != kLongString) return appendCharacters(text, count);
  for (uint32_t word = kMorePartitions; word & kMorePartitions;) {
    word = binaryUnsigned(16);
    appendCharacters(text, word & kLongestPartition);
  }
}

}  // namespace vexo::cgm::reader
