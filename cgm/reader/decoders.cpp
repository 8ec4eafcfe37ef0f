/*
 * Gives the rest of the reader one way to take a parameter, whichever encoding the metafile uses.
 * Each getter picks the binary or the character routine by the current descriptors, and passes on
 * the declared precision where the encoding needs it. The getters consume input, so they must be
 * called in the order in which the parameters are written. Values that do not fit are saturated or
 * reported and replaced, so callers go on with something usable.
 */
#include "cgm/reader/decoders.h"

#include <cmath>
#include <limits>

#include "cgm/encoding.h"
#include "cgm/reader/binary_input.h"
#include "cgm/reader/character_input.h"
#include "cgm/reader/input.h"

namespace vexo::cgm::reader {
namespace {

const Descriptors& declared = cgmdescriptors_;

// Backs the view that cgmgetstring_ returns, which is why a second string invalidates the first.
std::string lastString;

// The width matters only to the binary encoding; a character number carries its own length.
int32_t getSigned(int32_t bits) { return declared.binary() ? cgmbinint_(bits) : cgmcharint_(); }

float finiteReal(double value) {
  // Written so that a NaN fails the comparison too and is reported along with values beyond the
  // range of float.
  if (std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
  reportMalformed();
  return 0;
}

float cgmgetreal_(const RealPrecision& precision) {
  return finiteReal(declared.binary() ? cgmbinreal_(precision.fixedPoint(), precision.wide())
                                      : cgmcharreal_(precision));
}

float getScaleFactor() {
  if (!declared.binary()) return cgmgetreal_(declared.realPrecision);
  // Floating point even where fixed point has been declared for reals; only the width follows the
  // declaration.
  return finiteReal(cgmbinreal_(false, declared.realPrecision.wide()));
}

// Both forms are filled in. The integer stays exact where the float would round, beyond 2^24, and
// pointAfter adds up integers for that reason.
Vdc integerVdc(int32_t value) { return {static_cast<float>(value), value}; }
Vdc realVdc(float value) { return {value, truncate(value)}; }

Vdc getVdc() {
  return declared.realVdc ? realVdc(cgmgetreal_(declared.vdcRealPrecision))
                          : integerVdc(getSigned(declared.vdcIntegerPrecision));
}

Size getSize(Code element) {
  return declared.scaled(element) ? Size{.scaled = cgmgetreal_(declared.realPrecision)} : Size{.absolute = getVdc()};
}

int32_t cgmgetcolrindex_() { return getUnsigned(declared.colourIndexPrecision); }

Colour getColour() {
  return declared.directColour ? Colour{.direct = cgmgetdirectcolr_(declared.colourPrecision)}
                               : Colour{.index = cgmgetcolrindex_()};
}

RealPrecision getRealPrecision() {
  // Elements of a braced list are evaluated from left to right, so the reads happen in file order.
  std::array<int32_t, 4> words{cgmgetenum_(), cgmgetint_(), cgmgetint_()};
  // The binary form has three words, and the fourth is the sum of two of them: 9 and 23 give 32.
  // Saturating keeps absurd words from overflowing.
  words[3] = declared.binary() ? saturate(int64_t{words[1]} + words[2]) : cgmgetint_();
  return {words};
}

}  // namespace

Value getParameter(Code element, Kind kind) {
  switch (kind) {
    case Kind::Integer: return cgmgetint_();
    case Kind::Enumeration: return cgmgetenum_();
    case Kind::Index: return cgmgetindex_();
    case Kind::ColourIndex: return cgmgetcolrindex_();
    case Kind::Real: return cgmgetreal_(declared.realPrecision);
    case Kind::ScaleFactor: return getScaleFactor();
    case Kind::Vdc: return getVdc();
    case Kind::Point: return getPoint();
    case Kind::Size: return getSize(element);
    case Kind::DirectColour: return cgmgetdirectcolr_(declared.colourPrecision);
    case Kind::Colour: return getColour();
    case Kind::RealPrecision: return getRealPrecision();
    case Kind::String: return cgmgetstring_();
    // Lists go to shared storage instead of a Value; the handler diverts these kinds before it
    // calls here.
    case Kind::Points:
    case Kind::Cells:
    case Kind::Colours:
    case Kind::ElementList: break;
  }
  return {};
}

int32_t cgmgetint_() { return getSigned(declared.integerPrecision); }
int32_t cgmgetenum_() { return getSigned(kEnumerationBits); }
int32_t cgmgetindex_() { return getSigned(declared.indexPrecision); }

int32_t getUnsigned(int32_t bits) {
  return declared.binary() ? static_cast<int32_t>(binaryUnsigned(bits)) : cgmcharint_();
}

Components cgmgetdirectcolr_(int32_t bits) {
  if (!declared.binary()) return cgmcharcolr_(bits);
  // The braces fix the order as red, green, blue; function arguments would not.
  return {getUnsigned(bits), getUnsigned(bits), getUnsigned(bits)};
}

VdcPoint getPoint() { return {getVdc(), getVdc()}; }

VdcPoint pointAfter(VdcPoint previous, VdcPoint written) {
  if (declared.binary()) return written;
  const auto sum = [](Vdc from, Vdc step) {
    // Character lists hold steps from point to point: 10, 5, -3 stand for 10, 15, 12. The sums are
    // formed in a wider type, so that overflow is seen before narrowing.
    return declared.realVdc ? realVdc(finiteReal(double{from.real} + step.real))
                            : integerVdc(saturate(int64_t{from.integer} + step.integer));
  };
  return {sum(previous.x, written.x), sum(previous.y, written.y)};
}

std::string_view cgmgetstring_() {
  lastString.clear();
  (declared.binary() ? cgmbinstring_ : cgmcharstring_)(lastString);
  if (lastString.size() > kMaxString) {
    // Beyond kLongestPiece the element counts as malformed; a string between the two limits is
    // merely cut to kMaxString after the error.
    cgmerror_(lastString.size() > kLongestPiece ? Message::CgmMalformedElement : Message::CgmStringTooLong);
    lastString.resize(kMaxString);
  }
  return lastString;
}

bool moreNumbers() { return !cgmcontrol_.givenUp() && (declared.binary() ? bytesLeft() : numberFollows()); }

bool cgmmoreparams_() { return moreNumbers() || (!cgmcontrol_.givenUp() && !declared.binary() && stringFollows()); }

}  // namespace vexo::cgm::reader
