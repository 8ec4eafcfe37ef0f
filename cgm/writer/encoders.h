/// Adds parameters to the element being written, in the encoding and with the precisions of cgmostate_.
/// A number too large for its precision is written as the nearest one that fits.
#pragma once

#include "cgm/catalogue.h"
#include "cgm/encoding.h"
#include "cgm/values.h"

namespace vexo::cgm {

/// Any parameter that is not a list.
void putParameter(Code element, Kind kind, const Value& value);

void cgmoint_(int32_t value);
void cgmoindex_(int32_t value);
void cgmoenum_(int32_t value);
void cgmocolrindex_(int32_t index);
void cgmopoint_(const VdcPoint& point);
void cgmostring_(std::string_view text);

/// A direct colour of `bits` bits a component.
void cgmodircolr_(const Components& colour, int32_t bits);

/// A whole number that is not negative: in the binary encoding of `bits` bits.
void putUnsigned(int32_t value, int32_t bits);

/// Point `i` as its list encodes it: in the character encoding each but the first is the step from the one before.
VdcPoint cgmoincrements_(std::span<const VdcPoint> points, size_t i);
void cgmopointlist_(std::span<const VdcPoint> points);

/// A stream of bits in the character encoding, six to a character.
class BitStream {
 public:
  void putNumber(int32_t value, int32_t bits);
  /// The bits of red, green and blue in turn, the most significant first.
  void putColour(const Components& colour, int32_t bits);
  /// Completes the last character with zeros.
  void finish();

 private:
  void putBit(int32_t value, int32_t position);

  uint32_t group_ = 0;
  int32_t count_ = 0;
};

}  // namespace vexo::cgm
