// Derives the frame in which characters are drawn, bargaining with the device for the nearest that it has.

#include <cmath>
#include <utility>

#include "kernel/device/driver.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/store/store_request.h"
#include "kernel/text/font_choice.h"
#include "kernel/text/text.h"

namespace vexo {
namespace {

constexpr int32_t kHighestSizeNumber = 1000;
constexpr int32_t kDefaultSizeNumber = 0;
constexpr float kTurnedSine = 0.966f;  // within 15 degrees of the vertical

float onCircle(float degrees) { return std::fmod(degrees + 360, 360.0f); }

/// Device units to a transformed unit of a character's width and height at this angle. In a stretched viewport the
/// characters have at every angle the size that they have at angle 0, as those that the library draws.
Point2 characterScales(float degrees) {
  return isotropicFactor() == 1 ? blendedScales(viewport_.scale, degrees) : viewport_.scale;
}

/// The width (x) and height (y) of the device's characters in transformed coordinates.
Point2 hardwareSize() {
  const Point2 scales = characterScales(hardchar_.hcangle);
  return {vexo10_.charwid / scales.x, vexo10_.charhgt / scales.y};
}

void takeRequestedFrame() {
  const CharAttributes& wanted = charattribs_;
  CharGeometry& frame = chargeometry_;
  frame = {.geowidth = wanted.charwidth, .geoheight = wanted.charheight, .geohwsize = frame.geohwsize};

  const float cosine = std::cos(wanted.strangle * kRadiansPerDegree);
  const float sine = std::sin(wanted.strangle * kRadiansPerDegree);
  if (lessornearlyequal_(cosine, 0.9f) || greaterornearlyequal_(magnitude(sine), 0.0001f)) {
    frame.geocase = CharCase::Rotated;
    frame.geoangle = wanted.strangle;
    frame.geocos = cosine;
    frame.geosin = sine;
  }
  if (greaterornearlyequal_(magnitude(wanted.italicangle), 1)) {
    const float slant = wanted.italicangle * kRadiansPerDegree;
    frame.geocase = isRotated(frame.geocase) ? CharCase::RotatedSlanted : CharCase::Slanted;
    frame.geoslant = wanted.italicangle;
    frame.geotan = std::sin(slant) / std::cos(slant);
  }
}

/// In a stretched viewport the frame keeps the direction on the device, as a software frame does.
void takeDeviceFrame(Point2 size, float degrees, Point2 direction) {
  const float stretch = isotropicFactor();
  if (stretch != 1) direction = {hardchar_.hccos, hardchar_.hcsin};
  chargeometry_ = {.geowidth = size.x,
                   .geoheight = size.y,
                   .geocase = hardchar_.hccase,
                   .geoangle = degrees,
                   .geocos = direction.x,
                   .geosin = direction.y,
                   .geoslant = hardchar_.hcslant,
                   .geotan = hardchar_.hctan,
                   .geohwsize = chargeometry_.geohwsize,
                   .geostretch = stretch};
}

bool offerExactFrame() {
  CharGeometry& frame = chargeometry_;
  frame.geoangle = onCircle(frame.geoangle);
  const Point2 scales = characterScales(frame.geoangle);
  vexo10_.charwid = scales.x * frame.geowidth;
  vexo10_.charhgt = scales.y * frame.geoheight;
  const float angle = std::atan2(frame.geosin * viewport_.scale.y, frame.geocos * viewport_.scale.x);
  hardchar_ = {.hcangle = onCircle(angle / kRadiansPerDegree),
               .hcslant = frame.geoslant,
               .hccos = std::cos(angle),
               .hcsin = std::sin(angle),
               .hctan = frame.geotan,
               .hccase = frame.geocase,
               .hcsize = hardchar_.hcsize};
  return offer(DriverOp::CharacterSize);
}

/// Upright characters stand in for slanted ones, in the middle of where those would be.
bool offerUnslantedFrame() {
  const CharGeometry& frame = chargeometry_;
  if (!isSlanted(frame.geocase)) return false;
  hardchar_.hcslant = 0;
  hardchar_.hctan = 0;
  hardchar_.hccase = isRotated(frame.geocase) ? CharCase::Rotated : CharCase::Upright;
  if (!offer(DriverOp::CharacterSize)) return false;
  charupdate_.charstate = CharState::Unslanted;
  charupdate_.hwoffset = frame.along() * (hardwareSize().y * frame.geotan / 2);
  return true;
}

/// Characters that the library draws keep their shape on the device in a stretched viewport: the string runs in the
/// direction that the angle gives in user coordinates, and the characters stand upright on it, at the size they
/// have at angle 0.
void stretchSoftwareFrame() {
  CharGeometry& frame = chargeometry_;
  const float stretch = isotropicFactor();
  if (stretch == 1) return;
  const float angle = std::atan2(frame.geosin, frame.geocos * stretch);
  frame.geocos = std::cos(angle);
  frame.geosin = std::sin(angle);
  frame.geostretch = stretch;
}

void setHardwareDirection(bool turned) {
  hardchar_ = {};
  if (turned) hardchar_ = {.hcangle = 90, .hccos = 0, .hcsin = 1, .hccase = CharCase::Rotated};
}

bool offerSizeNumber(int32_t size, bool turned) {
  hardchar_.hcsize = size;
  vexo10_.ipar1 = size;
  vexo10_.ipar2 = turned ? 1 : 0;
  return offer(DriverOp::HardCharacterSize);
}

/// The largest numbered size that fits the cell, or the smallest; the device's default if it runs out of sizes.
bool selectFittingSize(bool turned) {
  setHardwareDirection(turned);
  float mustExceed = 0;
  for (int32_t n = 1; n <= kHighestSizeNumber && offerSizeNumber(n, turned); ++n) {
    const Point2 size = hardwareSize();
    const bool tooBig = size.x > chargeometry_.geowidth || size.y > chargeometry_.geoheight;
    if (tooBig || vexo10_.charwid < mustExceed) {
      if (n > 1) offerSizeNumber(n - 1, turned);
      return true;
    }
    mustExceed = vexo10_.charwid * 1.001f;
  }
  return offerSizeNumber(kDefaultSizeNumber, turned);
}

bool offerFixedSize() {
  const CharGeometry& frame = chargeometry_;
  const bool turned = magnitude(frame.geosin) >= kTurnedSine && selectFittingSize(true);
  if (!turned && !selectFittingSize(false)) return false;

  // Put the centre of the device's character on the centre of the one that was asked for.
  const Point2 size = hardwareSize();
  const Point2 diagonal = turned ? Point2{-size.y, size.x} : size;
  charupdate_.hwoffset = (frame.turn({frame.geowidth, frame.geoheight}) - diagonal) / 2;
  charupdate_.hwcharwidth = size.x;
  charupdate_.hwcharheight = size.y;
  charupdate_.charstate = CharState::FixedSize;
  return true;
}

CharacterMode settleWithDevice(RequestedCharMode mode) {
  if (charattribs_.chatransform) return CharacterMode::Transformed;
  if (mode == RequestedCharMode::Software) return CharacterMode::SoftwareByRequest;
  const bool settlesForLess = mode == RequestedCharMode::Hardware;
  if (!offerExactFrame() && !(settlesForLess && (offerUnslantedFrame() || offerFixedSize()))) {
    return CharacterMode::SoftwareByDevice;
  }
  const float angle = std::atan2(hardchar_.hcsin / viewport_.scale.y, hardchar_.hccos / viewport_.scale.x);
  takeDeviceFrame(hardwareSize(), angle / kRadiansPerDegree, {std::cos(angle), std::sin(angle)});
  return CharacterMode::Hardware;
}

void selectExplicitSize(int32_t size, bool turned) {
  chargeometry_.geohwsize = size;
  charupdate_.charstate = CharState::ExplicitSize;
  vexo10_.hardchars = CharacterMode::Hardware;
  selectfont_();
  vexo10_.charwid = charattribs_.defcharwidth;
  vexo10_.charhgt = charattribs_.defcharheight;
  setHardwareDirection(turned);
  if (offerSizeNumber(size, turned)) {
    CharUpdate& update = charupdate_;
    if (!update.explicitSizeTurned) {
      update.programStringAngle = charattribs_.strangle;
      update.programItalicAngle = charattribs_.italicangle;
    }
    update.explicitSizeTurned = true;
    charattribs_.charwidth = hardwareSize().x;
    charattribs_.charheight = hardwareSize().y;
    charattribs_.strangle = hardchar_.hcangle;
    charattribs_.italicangle = hardchar_.hcslant;
  } else {
    vexo10_.hardchars = CharacterMode::SoftwareByDevice;
    if (turned) offerSizeNumber(size, false);  // it may at least tell how large to stroke them
  }
  loadfont_();
}

/// The explicit size has ended: the angles that it set give way to the program's, where it has not set others since.
void endExplicitSizeTurn() {
  CharUpdate& update = charupdate_;
  if (!std::exchange(update.explicitSizeTurned, false)) return;
  if (charattribs_.strangle == hardchar_.hcangle) charattribs_.strangle = update.programStringAngle;
  if (charattribs_.italicangle == hardchar_.hcslant) charattribs_.italicangle = update.programItalicAngle;
}

}  // namespace

Point2 blendedScales(Point2 scale, float degrees) {
  float f = (std::fmod(degrees - 1, 90.0f) + 1) / 90;
  if (degrees > 90 && degrees < 270) f = 1 - f;
  return {(1 - f) * scale.x + f * scale.y, (1 - f) * scale.y + f * scale.x};
}

void updatecharattributes_() {
  if (charupdate_.charstate != CharState::Changed) return;
  charupdate_.charstate = CharState::UpToDate;
  endExplicitSizeTurn();
  const RequestedCharMode mode = selectfont_();
  takeRequestedFrame();
  vexo10_.hardchars = settleWithDevice(mode);
  const CharacterMode drawn = vexo10_.hardchars;
  if (drawn == CharacterMode::SoftwareByDevice || drawn == CharacterMode::SoftwareByRequest) stretchSoftwareFrame();
  loadfont_();
}

void hardwarecharsize_(int32_t size, bool turned) {
  const bool inForce = charupdate_.charstate == CharState::ExplicitSize && chargeometry_.geohwsize == size &&
                       chargeometry_.geocase == (turned ? CharCase::Rotated : CharCase::Upright);
  if (!inForce) {
    constexpr int32_t kHardwareSizeItem = 4;
    const int32_t number = std::min(magnitude(size), kLargestInteger / 16);
    record({.op = StoreOp::CharacterAttributes, .value = number * 16 + (turned ? 8 : 0) + kHardwareSizeItem});
  }
  setuphardwarechars_(size, turned, inForce);
}

void setuphardwarechars_(int32_t size, bool turned, bool keep) {
  if (!keep || charupdate_.charstate == CharState::Changed) selectExplicitSize(size, turned);
  takeDeviceFrame(hardwareSize(), hardchar_.hcangle, {hardchar_.hccos, hardchar_.hcsin});
}

}  // namespace vexo
