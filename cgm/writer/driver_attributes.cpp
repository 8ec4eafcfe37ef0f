/// The pen, colours and character attributes of the CGM devices.
#include <cmath>

#include "cgm/writer/attributes.h"
#include "cgm/writer/driver.h"
#include "cgm/writer/elements.h"
#include "cgm/writer/output.h"
#include "kernel/state/character_state.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"

namespace vexo::cgm {
namespace {

constexpr float kCharacterSizeStep = 1.5f;  ///< millimetres

constexpr auto kDefaultColours = std::to_array<Components>({
    {600, 600, 600},     // grey, the background
    {0, 0, 0},           // black
    {1000, 0, 0},        // red
    {1000, 500, 0},      // orange
    {1000, 1000, 0},     // yellow
    {0, 1000, 0},        // green
    {0, 1000, 1000},     // cyan
    {0, 0, 1000},        // blue
    {1000, 0, 1000},     // magenta
    {600, 300, 0},       // brown, as on every other device
    {1000, 1000, 1000},  // white, then ever darker greys
    {833, 833, 833},
    {660, 660, 660},
    {500, 500, 500},
    {330, 330, 330},
    {165, 165, 165},
});

/// A colour's level out of kFullIntensity. The nearest level can lie across a half step of an eight-bit channel from
/// the intensity itself, and a reader that shows 256 levels then shows it a step off what the program's own image
/// device shows: the level on the intensity's side of that half step is taken instead.
int32_t levelOf(float intensity) {
  const auto byte = [](float of) { return nint(255 * of); };
  const double exact = kFullIntensity * static_cast<double>(intensity);
  const int32_t nearest = nint(exact);
  const float shown = static_cast<float>(static_cast<double>(nearest) / kFullIntensity);
  if (byte(shown) == byte(intensity)) return nearest;
  return nearest < exact ? nearest + 1 : nearest - 1;
}

bool isDeviceColour(int32_t index) { return index >= 0 && index <= std::min(vexo46_.colourCount, kHighestColour); }

std::optional<Components>& colourAt(int32_t index) { return cgmodriver_.colours[static_cast<size_t>(index)]; }

void writeColour(int32_t index) { cgmocolrtable_(index, {.columns = 1, .rows = 1, .colours = {&*colourAt(index), 1}}); }

Point2 direction(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return {std::cos(radians), std::sin(radians)};
}

/// The length of the two vectors of CHARACTER ORIENTATION. Only their directions matter, but rounding a character's
/// height to whole millimetres would bend them, or leave nothing of them.
float orientationLength(float height) {
  const bool alongAnAxis = magnitude(std::remainder(hardchar_.hcangle, 90.0f)) < 1e-3f;
  if (cgmodriver_.vdcType == VdcType::Real || (alongAnAxis && nint(height) != 0)) return height;
  return std::clamp(vexo10_.resolution * height, -kLargestVdc, kLargestVdc);
}

/// The three character modes are the three text precisions: string, character and stroke.
void announceCharacters(RequestedCharMode mode) {
  const float height = vexo10_.charhgt;
  const float length = orientationLength(height);
  const VdcPoint up = bothForms(length * direction(hardchar_.hcangle + 90 - hardchar_.hcslant));
  const VdcPoint base = bothForms(length * direction(hardchar_.hcangle));
  announce(Code::TextPrec, {codeOf(mode) - 1});
  announce(Code::CharHeight, {toVdc(height)});
  announce(Code::CharOri, {up.x, up.y, base.x, base.y});
  announce(Code::CharExpan, {height != 0 ? vexo10_.charwid / height : 1.0f});
}

/// The pen gives several attributes one value, which is made once; fills announce the pen twice each.
void announceToAll(std::initializer_list<Code> attributes, const Value& value) {
  if (!outputIsOpen()) return;
  setAttributes(attributes, value);
}

}  // namespace

void announce(Code attribute, std::initializer_list<Value> values) {
  if (outputIsOpen()) setAttribute(attribute, values);
}

void announceLineType() {
  // Broken styles 1 to 4 are the line types that follow solid.
  const int32_t style = std::max(cgmodriver_.lineMode - kLineModeChained, 0);
  announce(Code::LineType, {1 + style});
  announce(Code::EdgeType, {1 + style});
}

void announceWidth(Code attribute, Vdc width) { announce(attribute, {Size{0, width}}); }

void announcePenWidth() { announceToAll({Code::LineWidth, Code::EdgeWidth}, Size{0, toVdc(vexo18_.width)}); }

void announcePenColour() {
  announceToAll({Code::LineColr, Code::TextColr, Code::FillColr, Code::EdgeColr}, Colour{vexo18_.colour});
}

void selectPenColour(int32_t index) {
  vexo18_.colour = isDeviceColour(index) ? index : 1;
  announcePenColour();
}

void selectPenWidth(float width) {
  vexo18_.width = width > 0 ? width : millimetresToPicture(kDefaultPenWidth);
  announcePenWidth();
}

void selectHardwareSize(int32_t size, int32_t quarterTurns) {
  if (size < 1 || size > kCharacterSizes) size = kDefaultCharacterSize;
  vexo10_.charwid = vexo10_.charhgt = millimetresToPicture(static_cast<float>(size) * kCharacterSizeStep);
  hardchar_.hcslant = 0;
  hardchar_.hcangle = static_cast<float>(quarterTurns) * 90;
  const Point2 along = direction(hardchar_.hcangle);
  hardchar_.hccos = along.x;
  hardchar_.hcsin = along.y;
  announceCharacters(RequestedCharMode::Hardware);
}

bool selectCharacterFrame() {
  if (isSlanted(hardchar_.hccase)) return false;
  announceCharacters(charupdate_.reqcharmode);
  return true;
}

void resetColours() {
  cgmodriver_.colours = {};
  std::ranges::copy(kDefaultColours, cgmodriver_.colours.begin());
}

void writeColours() {
  for (int32_t index = 1; isDeviceColour(index); ++index) {
    if (colourAt(index)) writeColour(index);
  }
}

bool defineColour(int32_t index) {
  if (!isDeviceColour(index)) return false;
  colourAt(index) = Components{levelOf(vexo46_.rgb.red), levelOf(vexo46_.rgb.green), levelOf(vexo46_.rgb.blue)};
  if (!outputIsOpen()) return true;
  // Colour 0 is the background: until something is drawn, a new one is the picture's own, as a metafile read onto
  // this device gives it after the device has begun its first picture.
  const auto putBackground = [] { putElement(Code::BackColr, {*colourAt(0)}); };
  if (index != 0 || cgmodriver_.pendingCount > 1 || !rewriteBackground(putBackground)) writeColour(index);
  return true;
}

bool enquireColour(int32_t index) {
  if (!isDeviceColour(index) || !colourAt(index)) return false;
  const auto intensity = [index](size_t component) {
    return static_cast<float>((*colourAt(index))[component]) / kFullIntensity;
  };
  vexo46_.rgb = {intensity(0), intensity(1), intensity(2)};
  return true;
}

}  // namespace vexo::cgm
