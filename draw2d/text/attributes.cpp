// The routines that set and return the character and string attributes.
#include <algorithm>
#include <array>
#include <cmath>

#include "draw2d/text/attribute_changes.h"
#include "draw2d/text/string_attributes.h"
#include "draw2d/text/text_records.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/angle.h"
#include "kernel/io/strings.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/font_state.h"
#include "kernel/state/string_style.h"
#include "kernel/text/text.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

constexpr float kPointsPerInch = 72;
constexpr float kMillimetresPerInch = 25.4f;
constexpr unsigned char kDelete = 127;

void setCharSize(Point2 size) {
  const auto usable = [](float length) { return length > 0 && std::isfinite(length); };
  if (!usable(size.x) || !usable(size.y)) {
    warn(Message::BadCharSize);
    size = {charattribs_.defcharwidth, charattribs_.defcharheight};
  }
  requestCharSize(size);
  recordItem(CharacterItem::Size);
}

void setCharMode(RequestedCharMode mode) {
  requestAttribute(charupdate_.reqcharmode, mode);
  recordItem(CharacterItem::Mode, codeOf(mode));
}

float slantOf(float degrees) {
  float slant = angleModulo(degrees, 180);
  if (std::abs(slant) > 90) slant -= std::copysign(180.0f, slant);
  return std::clamp(slant, -kSteepestSlant, kSteepestSlant);
}

float exponentSize(float given, float standard) {
  return std::isfinite(given) && notnearlyequal_(given, 0) ? std::abs(given) : standard;
}

}  // namespace
}  // namespace vexo

using namespace vexo;

void chasiz_(const float* width, const float* height) {
  vexosc_(RoutineClass::Picture, "vSetCharSize");
  setCharSize({*width, *height});
}

void chapnt_(const float* points) {
  vexosc_(RoutineClass::Picture, "vSetCharSizePoint");
  const float size = *points / kPointsPerInch * kMillimetresPerInch * (vexo10_.resolution / vexo10_.setupresolution);
  // Taken on the scale of y, as widths are; a stretched viewport must not make the characters wide or narrow.
  setCharSize({size / isotropicFactor(), size});
}

void chaang_(const float* angle) {
  vexosc_(RoutineClass::Picture, "vSetStrAngle");
  requestAttribute(charattribs_.strangle, withinOneTurn(*angle));
  recordItem(CharacterItem::StringAngle);
}

void italic_(const float* angle) {
  vexosc_(RoutineClass::Picture, "vSetItalicAngle");
  requestAttribute(charattribs_.italicangle, slantOf(*angle));
  recordItem(CharacterItem::ItalicAngle);
}

void harcha_() {
  vexosc_(RoutineClass::Picture, "vSetHardChars");
  setCharMode(RequestedCharMode::Hardware);
}

void mixcha_() {
  vexosc_(RoutineClass::Picture, "vSetMixedChars");
  setCharMode(RequestedCharMode::Mixed);
}

void sofcha_() {
  vexosc_(RoutineClass::Picture, "vSetSoftChars");
  setCharMode(RequestedCharMode::Software);
}

void chahar_(const int* size, const int* turned) {
  vexosc_(RoutineClass::Picture, "vSetHardCharSize");
  hardwarecharsize_(absOrWarn(*size, Message::NegativeHardCharSize), *turned != 0);
}

void chaswi_(const int* mode) {
  vexosc_(RoutineClass::Picture, "vSetCharTransformMode");
  requestAttribute(charattribs_.chatransform, *mode != 0);
  recordItem(CharacterItem::TransformMode, charattribs_.chatransform);
}

void chaenq_(int* mode, float* width, float* height, int* hardSize, float* italicAngle, float* stringAngle) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqCharAttribs");
  updatecharattributes_();
  *mode = codeOf(vexo10_.hardchars);
  *width = chargeometry_.geowidth;
  *height = chargeometry_.geoheight;
  *hardSize = charupdate_.charstate == CharState::ExplicitSize ? chargeometry_.geohwsize : -1;
  *italicAngle = chargeometry_.geoslant;
  *stringAngle = chargeometry_.geoangle;
}

void chatra_(const float* x, const float* y, float* xt, float* yt) {
  vexosc_(RoutineClass::Picture, "vEnqCharTransform");
  updatecharattributes_();
  const Point2 turned = chargeometry_.turn({*x, *y});
  *xt = turned.x;
  *yt = turned.y;
}

void chajus_(const int* justification) {
  vexosc_(RoutineClass::Picture, "vSetStrJustify");
  fontstate_.justification = inRangeOrWarn(*justification, kJustifyLeft, kJustifyRight, Message::BadJustification);
  recordItem(TextBlockItem::Justification);
}

void jusenq_(int* justification) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqStrJustify");
  *justification = fontstate_.justification;
}

void chaund_(const int* underscore) {
  vexosc_(RoutineClass::Picture, "vSetStrUnderscore");
  fontstate_.underscore = inRangeOrWarn(*underscore, 0, 1, Message::BadUnderscore) == 1;
  recordItem(TextBlockItem::Underscore);
}

void undenq_(int* underscore) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqStrUnderscore");
  *underscore = fontstate_.underscore;
}

void chaexi_(const float* width, const float* height, const float* raise, const float* drop) {
  vexosc_(RoutineClass::Picture, "vSetStrExponent");
  constexpr StringStyle kStandard;
  stringstyle_ = {.expwidth = exponentSize(*width, kStandard.expwidth),
                  .expheight = exponentSize(*height, kStandard.expheight),
                  .subdrop = exponentSize(*drop, kStandard.subdrop),
                  .supraise = exponentSize(*raise, kStandard.supraise)};
  const auto usable = [](float size) { return std::isfinite(size) && greaterornearlyequal_(size, 0); };
  if (!std::ranges::all_of(std::array{*width, *height, *raise, *drop}, usable)) warn(Message::BadExponentSize);
  recordItem(TextBlockItem::ExponentSizes);
}

void exienq_(float* width, float* height, float* raise, float* drop) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqStrExponent");
  *width = stringstyle_.expwidth;
  *height = stringstyle_.expheight;
  *raise = stringstyle_.supraise;
  *drop = stringstyle_.subdrop;
}

void chanul_(const int* style) {
  vexosc_(RoutineClass::Picture, "vDefineNullChar");
  fontstate_.zerostyle = inRangeOrWarn(*style, 0, kHighestZeroStyle, Message::BadZeroStyle);
  recordItem(TextBlockItem::ZeroStyle);
}

void stresc_(const char* character, int length) {
  vexosc_(RoutineClass::NominatedDevice, "vSetEscapeChar");
  const auto code = static_cast<unsigned char>(length > 0 ? *character : 0);
  if (code < ' ' || code == kDelete) return vexoer_(Message::BadEscapeCharacter);
  escapechar = *character;
  recordItem(CharacterItem::EscapeChar);
}

void stresq_(char* character, int length) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqEscapeChar");
  storeString({&escapechar, 1}, character, length);
}
