/*
 * Turns the characters of a metafile into opcodes, numbers, strings and colours, one byte of
 * look-ahead at a time. Bytes come in through cgmcharbyte_, which undoes substitutions, and wait
 * in `input.lookAhead` until take() consumes them, so the peeking tests stringFollows() and
 * numberFollows() can be repeated freely. No element length is known: a reader stops at the first
 * byte that is not data and leaves it for readOpcode. BitReader draws on the same bytes but keeps
 * its own ring of those it has read ahead. resetCharacterInput has to run before another file is
 * read, as the look-ahead and the substitutions outlive an element.
 */
#include "cgm/reader/character_input.h"

#include <bitset>
#include <cmath>

#include "cgm/encoding.h"
#include "cgm/reader/input.h"
#include "kernel/state/scoped.h"

namespace vexo::cgm::reader {
namespace {

constexpr int32_t kEscape = kStartOfString[0];
constexpr int32_t kFirstDataByte = kDataByte;
constexpr int32_t kDelete = 0x7F;
constexpr size_t kBitsPerGroup = 6;

// With an 8-bit character coding, one byte may stand for each delimiter of a string.
constexpr int32_t kShortStartOfString = 0x98;
constexpr int32_t kShortEndOfString = 0x9C;

struct CharacterInput {
  std::optional<int32_t> lookAhead;  ///< substitutions have been undone
  bool substituting = false;
  std::bitset<256> ignored;
};
CharacterInput input;

// Only the odd values let the bytes 0x98 and 0x9C act as delimiters; under the others they are
// ordinary bytes.
bool eightBitCoding() { return cgmdescriptors_.characterCoding % 2 != 0; }

/// A byte and its stand-in are 64 apart.
int32_t substituted(int32_t standIn) { return standIn < 64 ? standIn + 64 : standIn - 64; }

int32_t cgmcharbyte_() {
  for (bool escaped = false;;) {
    const int32_t byte = nextByte();
    if (byte == kNoByte || !input.substituting) return byte;
    if (byte == '~') {
      escaped = true;
    } else if (!input.ignored[static_cast<size_t>(byte)]) {
      return escaped ? substituted(byte) : byte;
    }
  }
}

/// The end of the file is no fault here, since the last element has to end somehow.
int32_t peekOrEnd() {
  // The unit is tested after the look-ahead is filled, so that even a byte already held is
  // withheld once the metafile has been closed.
  if (!input.lookAhead) input.lookAhead = cgmcharbyte_();
  return cgmInterpreterUnit != 0 ? *input.lookAhead : kNoByte;
}

int32_t peek() {
  const int32_t byte = peekOrEnd();
  if (byte == kNoByte) reportMissingByte();
  return byte;
}

int32_t take() {
  const int32_t byte = peek();
  input.lookAhead.reset();
  return byte;
}

int32_t takeUnchanged() {
  // Holds for one byte only. It affects a byte that is yet to be fetched, not one already in the
  // look-ahead.
  const ScopedValue raw(input.substituting, false);
  return take();
}

/// Appends what comes before the end of a string, as far as there is room.
void readToEndOfString(std::string& text, int32_t (*next)()) {
  for (int32_t previous = 0, byte = next(); byte != kNoByte; previous = byte, byte = next()) {
    if (byte == kShortEndOfString && eightBitCoding()) return;
    if (previous == kEscape && byte == kEndOfString[1]) return text.pop_back();
    // Up to kLongestPiece + 2 bytes are kept, so a string that is too long still exceeds
    // kLongestPiece after the escape has been popped, and callers can tell by its size. Further
    // bytes are consumed but dropped.
    if (text.size() <= kLongestPiece + 1) text += static_cast<char>(byte);
  }
}

/// The basic format: the sign and `leadBits` bits in the first byte, then five bits a byte.
double readNumber(int leadBits) {
  if (!numberFollows()) return 0;
  const auto first = static_cast<uint32_t>(take());
  // A double, so that a long number grows instead of wrapping; cgmcharint_ then saturates it.
  double size = first & ((1U << leadBits) - 1);
  size_t count = 1;
  for (uint32_t byte = first; byte & kMoreBytes; ++count) {
    if (count == kLongestPiece || !numberFollows()) {
      reportMalformed();
      return 0;
    }
    byte = static_cast<uint32_t>(take());
    // The earlier bits move up by five: a first byte holding 1 and a second holding 8 give 1 * 32
    // + 8 = 40.
    size = size * (1U << kBitsPerByte) + (byte & ((1U << kBitsPerByte) - 1));
  }
  return first & kNegative ? -size : size;
}

}  // namespace

void resetCharacterInput() { input = {}; }

Code readOpcode() {
  const int32_t first = take();
  return first < kFirstTwoByteOpcode ? Code{first} : cgmcharcode_(first, take());
}

void skipCharacterParameters() {
  std::string discarded;
  while (peekOrEnd() >= kFirstDataByte || peekOrEnd() == kEscape) {
    // Asked before take() removes the byte. An escape that does not go on to open a string is
    // dropped as a single byte.
    const bool delimiter = stringFollows();
    // A string may hold bytes that look like opcodes.
    if (take() == kEscape ? peekOrEnd() == kStartOfString[1] : delimiter) readToEndOfString(discarded, take);
  }
}

bool stringFollows() { return peek() == kEscape || (peek() == kShortStartOfString && eightBitCoding()); }

// The second test keeps out the short start of string, 0x98, which could otherwise pass for data.
bool numberFollows() { return peek() >= kFirstDataByte && !stringFollows(); }

void readIgnoreList() {
  std::string pairs;
  readToEndOfString(pairs, takeUnchanged);
  if (pairs.size() > kLongestPiece) return reportMalformed();
  if (pairs.empty()) return;
  input.substituting = pairs.size() >= 2;
  input.ignored.reset();
  // Only the second byte of each pair counts: "~M~J" makes 13 and 10 ignored. Controls, space and
  // delete alone can be ignored, so data is not lost.
  for (size_t i = 1; i < pairs.size(); i += 2) {
    const int32_t byte = substituted(static_cast<uint8_t>(pairs[i]));
    if (byte <= ' ' || byte == kDelete) input.ignored.set(static_cast<size_t>(byte));
  }
}

int32_t cgmcharint_() { return truncate(readNumber(kIntegerLeadBits)); }

double cgmcharreal_(const RealPrecision& precision) {
  if (!precision.exponentsAllowed()) return std::ldexp(readNumber(kIntegerLeadBits), precision.defaultExponent());
  // Looked up before readNumber consumes the byte that holds the flag. A mantissa of 5 with an
  // exponent of -1 gives 2.5.
  const bool hasExponent = numberFollows() && (static_cast<uint32_t>(peek()) & kExponentFollows);
  const double mantissa = readNumber(kMantissaLeadBits);
  return std::ldexp(mantissa, hasExponent ? cgmcharint_() : precision.defaultExponent());
}

// A fresh reader starts at a byte boundary, so the unused bits of a colour's last byte are
// discarded.
Components cgmcharcolr_(int32_t bits) { return BitReader().colour(bits); }

void cgmcharstring_(std::string& text) {
  if (!stringFollows() && !numberFollows()) return;
  if (take() != kShortStartOfString) take();
  readToEndOfString(text, take);
}

bool BitReader::has(int32_t bits) {
  // Even 96 bits that start inside a byte span 17 groups at most, so the ring of 32 never
  // overwrites one that is still unread.
  const auto enough = [&] { return groupsRead_ * kBitsPerGroup >= bitsTaken_ + static_cast<size_t>(bits); };
  while (!enough() && numberFollows()) groups_[groupsRead_++ % groups_.size()] = static_cast<uint8_t>(take());
  return enough();
}

int32_t BitReader::bit() {
  if (!has(1)) return 0;
  const size_t position = bitsTaken_++;
  // The highest of the six bits comes first: position 8 is in group 1, shifted down by 6 - 1 - 2 =
  // 3.
  return groups_[position / kBitsPerGroup % groups_.size()] >> (kBitsPerGroup - 1 - position % kBitsPerGroup) & 1;
}

int32_t BitReader::number(int32_t bits) {
  int32_t value = 0;
  while (bits-- > 0) value = value << 1 | bit();
  return value;
}

Components BitReader::colour(int32_t bits) {
  Components components{};
  while (bits-- > 0) {
    // With two bits a component, the byte bits 110100 give red 3, green 2 and blue 0.
    for (int32_t& component : components) component = component << 1 | bit();
  }
  return components;
}

}  // namespace vexo::cgm::reader
