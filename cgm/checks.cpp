/*
 * Judges one element against the limits implied by what the metafile has declared so far: its
 * place in the current state, its values one by one, then the values that only have meaning
 * together. The free functions work out limits and answer yes or no; Checker turns a no into a
 * finding. Each finding passes through require, which calls the reporter and keeps the highest
 * severity. Checker holds the descriptors and the element by reference, so both must outlive it,
 * and a change to the descriptors changes its later answers.
 */
#include "cgm/checks.h"

#include <algorithm>
#include <cmath>

namespace vexo::cgm {
namespace {

/// An integer power, so 0 for a negative exponent. A double holds whatever a file may ask for.
double powerOfTwo(int64_t exponent) {
  // The cap at 256 keeps ldexp finite and the narrowing to int exact, however many bits a file
  // declares.
  return exponent < 0 ? 0 : std::ldexp(1.0, static_cast<int>(std::min<int64_t>(exponent, 256)));
}

// For 16 bits this is 32767. Callers apply it on both sides of zero, so -32768 is refused.
double largestSigned(int32_t bits) { return powerOfTwo(int64_t{bits} - 1) - 1; }
double largestUnsigned(int32_t bits) { return powerOfTwo(bits) - 1; }
double largest(const RealPrecision& precision) { return powerOfTwo(int64_t{precision.largestExponent()} - 1); }
double smallest(const RealPrecision& precision) { return powerOfTwo(precision.smallestExponent()); }

// The bounds may come in either order, as the corners of an extent do: 50 lies between 100 and 0.
bool between(double value, double a, double b) { return std::min(a, b) <= value && value <= std::max(a, b); }

bool sameReal(const Descriptors& d, const RealPrecision& precision, double a, double b) {
  // With a negative smallest exponent the tolerance is 0, and then only identical values match.
  return !d.binary() && std::abs(a - b) <= smallest(precision);
}

bool vdcFits(const Descriptors& d, Vdc vdc) {
  constexpr double kZero = 1e-15;
  const double value = d.valueOf(vdc);
  if (!d.realVdc) return std::abs(value) <= largestSigned(d.vdcIntegerPrecision);
  // Zero has to pass before the next line, which would refuse it whenever the smallest magnitude
  // is above 0.
  if (d.binary() || std::abs(value) < kZero) return true;
  return std::abs(value) >= smallest(d.vdcRealPrecision) && value <= largest(d.vdcRealPrecision);
}

bool signedRealFits(const Descriptors& d, double value) { return d.binary() || value <= largest(d.realPrecision); }

bool realFits(const Descriptors& d, double value) {
  // The smallest magnitude is never below 0, so this also refuses negative values.
  return d.binary() || (value >= smallest(d.realPrecision) && signedRealFits(d, value));
}

bool sizeFits(const Descriptors& d, Code code, const Size& size) {
  if (d.binary()) return true;
  // The specification mode in force decides which member of the size counts; the other is not
  // looked at.
  if (d.scaled(code)) return realFits(d, size.scaled);
  const double value = d.valueOf(size.absolute);
  if (d.realVdc) return value > smallest(d.vdcRealPrecision) && value <= largest(d.vdcRealPrecision);
  return value > 0 && value <= powerOfTwo(d.integerPrecision);
}

// Binary numbers are read as whole bytes, bits / 8 of them, so 16 passes and 12 does not.
bool usablePrecision(const Descriptors& d, int32_t bits) { return d.binary() ? bits > 0 && bits % 8 == 0 : bits >= 2; }

bool usablePrecision(const Descriptors& d, const RealPrecision& precision) {
  using Form = std::array<int32_t, 3>;
  constexpr std::array<Form, 4> kBinaryForms{{{0, 9, 23}, {0, 12, 52}, {1, 16, 16}, {1, 32, 32}}};
  const auto [first, second, third, fourth] = precision.words;
  // The fourth word plays no part in binary, so the default {1, 16, 16, 32} matches the third
  // form.
  if (d.binary()) return std::ranges::count(kBinaryForms, Form{first, second, third}) > 0;
  // The character default {10, -10, -10, 1} passes: 10 is at least 2, -10 is below 10 and the last
  // word is 1.
  return first >= 2 && second < first && (fourth == 0 || fourth == 1);
}

// A size of 0 refuses every index, because the caller's range then runs from 1 to 0. That is the
// case for fonts and character sets until their counts are recorded.
double tableSize(const Descriptors& d, Code code) {
  switch (code) {
    case Code::TextFontIndex: return d.fontCount;
    case Code::CharSetIndex:
    case Code::AltCharSetIndex: return d.characterSetCount;
    // This is the highest index defined, not a count: after a table for pattern 5 alone, index 3
    // passes too.
    case Code::PatIndex: return d.highestPattern;
    default: return largestUnsigned(d.integerPrecision);
  }
}

// Compares component by component, not lexicographically: {0, 0, 9} is not ordered before {5, 5,
// 5}. Equal components pass.
bool ordered(const Components& low, const Components& high) { return std::ranges::equal(low, high, std::less_equal{}); }

bool usableExtent(const Descriptors& d, const Components& minimum, const Components& maximum) {
  // No component may be negative, and minimum and maximum may coincide. With 8 bits the largest
  // component allowed is 255.
  return ordered({}, minimum) && ordered(minimum, maximum) &&
         std::ranges::max(maximum) <= largestUnsigned(d.colourPrecision);
}

}  // namespace

// Only the last three digits count: 100 to 699 warn, 700 to 719 are fatal, and the rest, such as
// 99 or 720, are errors.
Severity severityOf(Message finding) {
  const int32_t number = codeOf(finding) % 1000;
  if (number >= 100 && number < 700) return Severity::Warning;
  return number >= 700 && number < 720 ? Severity::Fatal : Severity::Error;
}

bool cgmovdceq_(const Descriptors& descriptors, Vdc a, Vdc b) {
  // Integer VDCs are compared exactly in every encoding; the tolerance is for reals alone.
  if (!descriptors.realVdc) return a.integer == b.integer;
  return sameReal(descriptors, descriptors.vdcRealPrecision, a.real, b.real);
}

bool cgmorealeq_(const Descriptors& descriptors, float a, float b) {
  return sameReal(descriptors, descriptors.realPrecision, a, b);
}

bool cgmocolreq_(const Descriptors& descriptors, const Colour& a, const Colour& b) {
  return descriptors.directColour ? a.direct == b.direct : a.index == b.index;
}

void Checker::require(bool holds, Message finding) {
  // The severity kept is the one the reporter returns. Checking goes on after a failure, so one
  // element can give several findings.
  if (!holds) worst_ = std::max(worst_, report_(finding));
}

void Checker::placement() {
  if (const auto objection = element_.placement.objection(descriptors_.state)) require(false, *objection);
}

// The check must suit the kind given in the catalogue, since std::get throws if the value holds
// another alternative.
void Checker::parameter(const Parameter& parameter, const Value& value) {
  const Descriptors& d = descriptors_;
  const Message finding = parameter.finding;
  const auto within = [&value](double low, double high) {
    // The limits are doubles because an unsigned 32-bit limit, 4294967295, does not fit in
    // int32_t.
    return low <= std::get<int32_t>(value) && std::get<int32_t>(value) <= high;
  };
  switch (parameter.check) {
    case Check::None: return;
    case Check::Range: return require(within(parameter.low, parameter.high), finding);
    case Check::Precision: return require(usablePrecision(d, std::get<int32_t>(value)), finding);
    case Check::RealPrecision: return require(usablePrecision(d, std::get<RealPrecision>(value)), finding);
    case Check::MaxColourIndex: return require(within(1, largestUnsigned(d.colourIndexPrecision)), finding);
    case Check::TableIndex: return require(within(1, tableSize(d, element_.code)), finding);
    case Check::Real: return require(realFits(d, std::get<float>(value)), finding);
    case Check::SignedReal: return require(signedRealFits(d, std::get<float>(value)), finding);
    case Check::Size: return require(sizeFits(d, element_.code, std::get<Size>(value)), finding);
    case Check::Colour:
      if (parameter.kind == Kind::DirectColour) return colour(std::get<Components>(value), finding);
      return colour(std::get<Colour>(value), finding);
    case Check::Integer: {
      const double limit = largestSigned(d.integerPrecision);
      return require(within(-limit, limit), Message::CgmIntegerRange);
    }
    // Falling through lets a point that is both outside the extent and beyond the precision give
    // two findings.
    case Check::Inside: inside(std::get<VdcPoint>(value)); [[fallthrough]];
    case Check::Fits:
      return parameter.kind == Kind::Point ? fits(std::get<VdcPoint>(value)) : fits(std::get<Vdc>(value));
    case Check::Radius: fits(std::get<Vdc>(value)); [[fallthrough]];
    case Check::Positive: return positive(std::get<Vdc>(value));
    case Check::Length:
      return require(std::get<std::string_view>(value).size() <= kMaxString, Message::CgmStringTooLong);
  }
}

void Checker::together(Values values) {
  const Descriptors& d = descriptors_;
  switch (element_.code) {
    case Code::ColrValueExt:
      return require(usableExtent(d, std::get<Components>(values[0]), std::get<Components>(values[1])),
                     Message::CgmColourExtent);
    case Code::ScaleMode:
      // The scale factor is tested only in mode 1, the mode that declare records as metric.
      return require(std::get<int32_t>(values[0]) != 1 || realFits(d, std::get<float>(values[1])),
                     Message::CgmEdgeModeOrScale);
    case Code::VdcExt:
    case Code::ClipRect:
    case Code::Rect: {
      const auto a = std::get<VdcPoint>(values[0]), b = std::get<VdcPoint>(values[1]);
      // One equal coordinate is enough to make the rectangle empty: (0, 0) to (10, 0) has no
      // height.
      return require(!cgmovdceq_(d, a.x, b.x) && !cgmovdceq_(d, a.y, b.y), Message::CgmEmptyRectangle);
    }
    case Code::TextAlign: return alignment(values);
    default: return;
  }
}

void Checker::fits(VdcPoint point) {
  // Both coordinates share one call, so a point gives at most one finding here.
  require(vdcFits(descriptors_, point.x) && vdcFits(descriptors_, point.y),
          descriptors_.realVdc ? Message::CgmRealPointRange : Message::CgmIntegerPointRange);
}

void Checker::fits(Vdc length) {
  require(vdcFits(descriptors_, length), descriptors_.realVdc ? Message::CgmRealVdcRange : Message::CgmIntegerVdcRange);
}

void Checker::inside(VdcPoint point) {
  const Descriptors& d = descriptors_;
  const auto& [first, second] = d.extent;
  require(between(d.valueOf(point.x), d.valueOf(first.x), d.valueOf(second.x)) &&
              between(d.valueOf(point.y), d.valueOf(first.y), d.valueOf(second.y)),
          Message::CgmOutsideExtent);
}

void Checker::positive(Vdc length) {
  const Descriptors& d = descriptors_;
  // The comparison is strict: a length equal to the smallest real magnitude, or an integer 0, is
  // refused outside binary.
  require(d.binary() || d.valueOf(length) > (d.realVdc ? smallest(d.vdcRealPrecision) : 0),
          Message::CgmSizeNotPositive);
}

void Checker::colour(const Colour& colour, Message finding) {
  // The colour mode alone selects the form, so the index of a direct colour is ignored.
  if (descriptors_.directColour) return this->colour(colour.direct, finding);
  // An auxiliary colour given by index shares the background colour's number.
  require(colour.index >= 0 && colour.index <= descriptors_.maxColourIndex,
          element_.code == Code::AuxColr ? Message::CgmBackgroundColour : finding);
}

void Checker::colour(const Components& colour, Message finding) {
  require(ordered(descriptors_.colourMinimum, colour) && ordered(colour, descriptors_.colourMaximum), finding);
}

void Checker::alignment(Values values) {
  // The last choice in each direction is "continuous", and only then does its real count.
  constexpr int32_t kContinuousHorizontal = 4, kContinuousVertical = 6;
  const auto horizontal = std::get<int32_t>(values[0]), vertical = std::get<int32_t>(values[1]);
  require(between(horizontal, 0, kContinuousHorizontal) && between(vertical, 0, kContinuousVertical),
          Message::CgmAlignment);
  // The real is fetched only for the continuous choice. An out-of-range choice cannot equal 4, so
  // it is not reported twice.
  require(horizontal != kContinuousHorizontal || realFits(descriptors_, std::get<float>(values[2])),
          Message::CgmAlignment);
  require(vertical != kContinuousVertical || realFits(descriptors_, std::get<float>(values[3])), Message::CgmAlignment);
}

}  // namespace vexo::cgm
