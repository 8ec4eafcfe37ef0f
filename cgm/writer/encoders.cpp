/*
 * Turns the values of elements into bytes, binary or character, and appends them to cgmoelembuf_.
 * putParameter chooses an encoder by the parameter's kind, and the encoders look up the encoding,
 * precisions and modes in cgmostate_, so a value is written as the declarations in force at that
 * moment demand. Binary numbers end in storeBigEndian, character numbers in cgmocharint_, and
 * direct colours of the character encoding in BitStream. Point lists go through cgmopointlist_,
 * which has a quicker way for the common binary forms.
 */
#include "cgm/writer/encoders.h"

#include <bit>
#include <cmath>

#include "cgm/writer/output.h"

namespace vexo::cgm {
namespace {

/// The basic format: the sign and `leadBits` bits in the first byte, then five bits a byte.
void cgmocharint_(int64_t value, int leadBits = kIntegerLeadBits) {
  // Negating in unsigned arithmetic keeps even the lowest int64_t value from overflowing.
  const uint64_t size = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Zero still takes one byte. With four lead bits, 100 needs two: the first carries 3 and the
  // flag for more, the second 4, and 3 * 32 + 4 = 100.
  size_t count = 1;
  while ((size >> (kBitsPerByte * (count - 1))) >> leadBits != 0) ++count;
  uint8_t* bytes = cgmoelembuf_.extend(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t following = count - 1 - i;
    bytes[i] = static_cast<uint8_t>(kDataByte | (following > 0 ? kMoreBytes : 0) |
                                    ((size >> (kBitsPerByte * following)) & 0x1F));
  }
  if (value < 0) bytes[0] |= kNegative;
}

/// Whole multiples of the default power of two, up to the largest that the precision declares.
int64_t charMantissa(float value, const RealPrecision& precision) {
  // At 62 bits the limit, even when rounded up to 2^62 as a double, still fits an int64_t.
  constexpr int kWidestMantissa = 62;
  const int bits = std::clamp(precision.largestExponent() - 1 - precision.defaultExponent(), 0, kWidestMantissa);
  const double largest = std::ldexp(1.0, bits) - 1;
  const double scaled = std::clamp(std::ldexp(double{value}, -precision.defaultExponent()), -largest, largest);
  // A NaN passes through the clamp and has to be caught before the cast. The cast drops the
  // fraction, as written() in driver_drawing.cpp expects: at a default exponent of -16, 1.5 gives
  // exactly 98304.
  return std::isnan(scaled) ? 0 : static_cast<int64_t>(scaled);
}

void cgmocharreal_(float value, const RealPrecision& precision) {
  cgmocharint_(charMantissa(value, precision), precision.exponentsAllowed() ? kMantissaLeadBits : kIntegerLeadBits);
}

void storeBigEndian(uint8_t* out, uint64_t value, size_t count) {
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(value >> (8 * (count - 1 - i)));
}

void putBigEndian(uint64_t value, size_t count) { storeBigEndian(cgmoelembuf_.extend(count), value, count); }

// Bits that do not fill a byte are dropped, so 12 bits give one byte, and a precision below 8
// still gives one.
constexpr size_t bytesOf(int32_t bits) { return static_cast<size_t>(std::clamp(bits / 8, 1, 4)); }

constexpr uint64_t twosComplement(int32_t value, size_t bytes) {
  // Values out of range saturate instead of wrapping: 40000 in two bytes becomes 32767.
  const int64_t limit = int64_t{1} << (8 * bytes - 1);
  return static_cast<uint64_t>(std::clamp<int64_t>(value, -limit, limit - 1));
}

void putSigned(int32_t value, int32_t bits) {
  if (!cgmostate_.binary()) return cgmocharint_(value);
  putBigEndian(twosComplement(value, bytesOf(bits)), bytesOf(bits));
}

/// A whole part and a fraction of `kBits` bits each. Unlike the standard's, the fraction counts away from zero, and
/// between -1 and 0 the sign is a whole part of "minus zero": stored files rely on that.
template <int kBits>
uint64_t fixedPoint(float value) {
  constexpr uint64_t kOne = uint64_t{1} << kBits;
  constexpr uint64_t kSign = kOne << (kBits - 1);
  const double scaled = double{magnitude(value)} * kOne;
  // The comparison comes before the cast, which would be undefined for a value too large. A NaN
  // fails the comparison and is stored as 0.
  const uint64_t size = scaled < kSign ? static_cast<uint64_t>(scaled) : std::isnan(value) ? 0 : kSign - 1;
  // A negative value too small for one step becomes plain 0, not a lone sign bit.
  if (value >= 0 || size == 0) return size;
  const uint64_t fraction = size % kOne;
  // With 16 bits, -0.5 becomes 0x80008000, the sign alone above the fraction. For -1.5 the whole
  // part is -1 and the fraction 0x8000, giving 0xFFFF8000 in the four bytes that are kept.
  return (size < kOne ? kSign : fraction - size) | fraction;
}

void cgmobinreal_(float value, bool fixed, bool wide) {
  if (wide) return putBigEndian(fixed ? fixedPoint<32>(value) : std::bit_cast<uint64_t>(double{value}), 8);
  putBigEndian(fixed ? fixedPoint<16>(value) : std::bit_cast<uint32_t>(value), 4);
}

void cgmoreal_(float value, const RealPrecision& precision) {
  if (!cgmostate_.binary()) return cgmocharreal_(value, precision);
  cgmobinreal_(value, precision.fixedPoint(), precision.wide());
}

void putScaleFactor(float value) {
  if (!cgmostate_.binary()) return cgmocharreal_(value, cgmostate_.realPrecision);
  // Scale factors stay floating point even when reals are fixed; only the width follows the real
  // precision. In 16 fraction bits, 0.01 would shrink to 655/65536, about 0.009995.
  cgmobinreal_(value, false, cgmostate_.realPrecision.wide());
}

void cgmovdc_(Vdc value) {
  if (cgmostate_.realVdc) return cgmoreal_(value.real, cgmostate_.vdcRealPrecision);
  putSigned(value.integer, cgmostate_.vdcIntegerPrecision);
}

void putSize(Code element, const Size& size) {
  // The mode is looked up by element because lines, markers and edges each declare their own.
  if (cgmostate_.scaled(element)) return cgmoreal_(size.scaled, cgmostate_.realPrecision);
  cgmovdc_(size.absolute);
}

void cgmocolr_(const Colour& colour) {
  if (cgmostate_.directColour) return cgmodircolr_(colour.direct, cgmostate_.colourPrecision);
  cgmocolrindex_(colour.index);
}

void putRealPrecision(const RealPrecision& precision) {
  cgmoenum_(precision.words[0]);
  cgmoint_(precision.words[1]);
  cgmoint_(precision.words[2]);
  if (!cgmostate_.binary()) cgmoint_(precision.words[3]);
}

/// A terminator inside the text loses its escape, or a reader would take the rest of the text for elements.
void putDelimitedString(std::string_view text) {
  cgmoelembuf_.append(kStartOfString);
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the first byte of an embedded terminator is replaced; the rest of it follows as
    // ordinary text, so the length is unchanged.
    cgmoelembuf_.append(static_cast<uint8_t>(text.substr(i).starts_with(kEndOfString) ? ' ' : text[i]));
  }
  cgmoelembuf_.append(kEndOfString);
}

/// The bulk of a drawing: a whole list of binary points of one known size, stored in one go.
template <size_t kBytes, typename Encode>
void putBinaryPoints(std::span<const VdcPoint> points, Encode encode) {
  // The space is taken once and must be filled exactly: 100 points of two-byte coordinates need
  // 400 bytes.
  uint8_t* out = cgmoelembuf_.extend(points.size() * 2 * kBytes);
  for (const VdcPoint& point : points) {
    storeBigEndian(out, encode(point.x), kBytes);
    storeBigEndian(out + kBytes, encode(point.y), kBytes);
    out += 2 * kBytes;
  }
}

}  // namespace

// The value must hold the type that its kind calls for, or std::get throws.
void putParameter(Code element, Kind kind, const Value& value) {
  switch (kind) {
    case Kind::Integer: return cgmoint_(std::get<int32_t>(value));
    case Kind::Enumeration: return cgmoenum_(std::get<int32_t>(value));
    case Kind::Index: return cgmoindex_(std::get<int32_t>(value));
    case Kind::ColourIndex: return cgmocolrindex_(std::get<int32_t>(value));
    case Kind::Real: return cgmoreal_(std::get<float>(value), cgmostate_.realPrecision);
    case Kind::ScaleFactor: return putScaleFactor(std::get<float>(value));
    case Kind::Vdc: return cgmovdc_(std::get<Vdc>(value));
    case Kind::Point: return cgmopoint_(std::get<VdcPoint>(value));
    case Kind::Size: return putSize(element, std::get<Size>(value));
    case Kind::DirectColour: return cgmodircolr_(std::get<Components>(value), cgmostate_.colourPrecision);
    case Kind::Colour: return cgmocolr_(std::get<Colour>(value));
    case Kind::RealPrecision: return putRealPrecision(std::get<RealPrecision>(value));
    case Kind::String: return cgmostring_(std::get<std::string_view>(value));
    // Lists add nothing here; the element's own routine writes them after its other values.
    case Kind::Points:
    case Kind::Cells:
    case Kind::Colours:
    case Kind::ElementList: return;
  }
}

void cgmoint_(int32_t value) { putSigned(value, cgmostate_.integerPrecision); }
void cgmoindex_(int32_t value) { putSigned(value, cgmostate_.indexPrecision); }
void cgmoenum_(int32_t value) { putSigned(value, kEnumerationBits); }
void cgmocolrindex_(int32_t index) { putUnsigned(index, cgmostate_.colourIndexPrecision); }

void putUnsigned(int32_t value, int32_t bits) {
  if (!cgmostate_.binary()) return cgmocharint_(value);
  const size_t bytes = bytesOf(bits);
  // Too large a value saturates, so 300 in one byte becomes 255 and not 44.
  putBigEndian(std::min(static_cast<uint64_t>(magnitude(value)), (uint64_t{1} << (8 * bytes)) - 1), bytes);
}

void cgmopoint_(const VdcPoint& point) {
  cgmovdc_(point.x);
  cgmovdc_(point.y);
}

void cgmostring_(std::string_view text) {
  if (!cgmostate_.binary()) return putDelimitedString(text);
  // A short text has its length in this byte. From kLongString on, the byte is only a marker, and
  // each partition brings its own two-byte count.
  putBigEndian(std::min(text.size(), kLongString), 1);
  if (text.size() >= kLongString) {
    // A text of exactly kLongestPartition is left for the final partition, whose count carries no
    // flag for more.
    for (; text.size() > kLongestPartition; text.remove_prefix(kLongestPartition)) {
      putBigEndian(kMorePartitions | kLongestPartition, 2);
      cgmoelembuf_.append(text.substr(0, kLongestPartition));
    }
    putBigEndian(text.size(), 2);
  }
  cgmoelembuf_.append(text);
}

void cgmodircolr_(const Components& colour, int32_t bits) {
  if (cgmostate_.binary()) {
    for (const int32_t component : colour) putUnsigned(component, bits);
    return;
  }
  BitStream stream;
  stream.putColour(colour, bits);
  stream.finish();
}

VdcPoint cgmoincrements_(std::span<const VdcPoint> points, size_t i) {
  if (i == 0 || cgmostate_.binary()) return points[i];
  // A reader adds up the steps, so each is taken between the points as the file holds them, which it gets exactly;
  // steps between the points as drawn would each lose their own rounding, and the losses would add up along the list.
  const auto step = [](Vdc from, Vdc to) {
    const RealPrecision& precision = cgmostate_.vdcRealPrecision;
    // Take whole steps and points at 0.6, 1.2 and 1.8, held as 0, 1 and 1. The differences 1 and 0
    // lead a reader to the same places, whereas two steps of 0.6 would both be cut to 0.
    const int64_t steps = charMantissa(to.real, precision) - charMantissa(from.real, precision);
    return Vdc{static_cast<float>(std::ldexp(static_cast<double>(steps), precision.defaultExponent())),
               saturate(int64_t{to.integer} - from.integer)};
  };
  return {step(points[i - 1].x, points[i].x), step(points[i - 1].y, points[i].y)};
}

void cgmopointlist_(std::span<const VdcPoint> points) {
  const Descriptors& d = cgmostate_;
  // The two quick forms must give the same bytes as cgmopoint_ would. They match the binary
  // precisions that the driver declares.
  if (d.binary() && !d.realVdc && d.vdcIntegerPrecision == 16) {
    putBinaryPoints<2>(points, [](Vdc value) { return twosComplement(value.integer, 2); });
  } else if (d.binary() && d.realVdc && d.vdcRealPrecision.fixedPoint() && !d.vdcRealPrecision.wide()) {
    putBinaryPoints<4>(points, [](Vdc value) { return fixedPoint<16>(value.real); });
  } else {
    for (size_t i = 0; i < points.size(); ++i) cgmopoint_(cgmoincrements_(points, i));
  }
}

void BitStream::putNumber(int32_t value, int32_t bits) {
  while (bits-- > 0) putBit(value, bits);
}

// Bits of equal weight go together, highest first: 5, 0 and 3 in three bits give 100 001 101.
void BitStream::putColour(const Components& colour, int32_t bits) {
  while (bits-- > 0) {
    for (const int32_t component : colour) putBit(component, bits);
  }
}

// Zero bits pad the last byte until putBit empties the group; a stream that ends on a full byte
// gains nothing.
void BitStream::finish() {
  while (count_ != 0) putBit(0, 0);
}

void BitStream::putBit(int32_t value, int32_t position) {
  // Shifting a 32-bit value by 32 or more is undefined, so higher positions give 0.
  group_ = group_ << 1 | (position < 32 ? (static_cast<uint32_t>(value) >> position) & 1 : 0);
  if (++count_ < 6) return;
  cgmoelembuf_.append(kDataByte | group_);
  *this = {};
}

}  // namespace vexo::cgm
