// Defining and enquiring colours in each of the colour models.

#include <algorithm>
#include <initializer_list>

#include "draw2d/colour_models.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/device_description.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

/// The entry check of a definition. A device that can keep colours for later is left unopened.
void enterDefinition(std::string_view name) {
  // Only a device that declares predefinition, in a library state before DeviceOpen, takes the
  // early path; in other cases the entry check asks for an open device.
  const bool early = vexv41_.colourPredefinition >= 1 && vexo10_.libstate < LibraryState::DeviceOpen;
  vexosc_(early ? RoutineClass::NominatedDevice : RoutineClass::OpenDevice, name);
  vexo10_.ipar1 = early;
}

/// NaN becomes 0.
float clamped(float component) { return component > 0 ? std::min(component, 1.0f) : 0; }
Rgb clamped(Rgb colour) { return {clamped(colour.red), clamped(colour.green), clamped(colour.blue)}; }

// However many components are out of range, there is one warning. The comparison has a tolerance,
// so a value a rounding error above 1 is clamped silently.
void warnIfOutOfRange(std::initializer_list<float> components) {
  const auto outside = [](float component) { return notnearlyequal_(clamped(component), component); };
  if (std::ranges::any_of(components, outside)) warn(Message::ColourOutOfRange);
}

Rgb clampedWithWarning(Rgb colour) {
  warnIfOutOfRange({colour.red, colour.green, colour.blue});
  return clamped(colour);
}

/// The program's own background replaces the device's.
void define(int32_t index, Rgb colour) {
  // The colour is kept even for a negative index, which defines no table entry; realisedColour
  // with a negative index then returns it.
  vexo46_.rgb = colour;
  if (index == 0) colourtable_.deviceBackground.reset();
  if (index >= 0) definecolour_(index, colour);
}

/// An index that neither the device nor the table knows gives the colour last defined or enquired.
Rgb realisedColour(int32_t index) {
  if (index >= 0) {
    vexo10_.ival = index;
    // vexo46_.rgb serves as the reply area: when the driver takes the request, the value found
    // there is the answer. Otherwise the table entry is copied into it, but only after the index
    // has been checked against the table.
    if (!offer(DriverOp::ColourEnquire) && isColourIndex(index)) vexo46_.rgb = colourtable_.entries[index];
  }
  return vexo46_.rgb;
}

template <class Colour>
void storeComponents(Colour colour, float* first, float* second, float* third) {
  // Works for any type with exactly three members, and their order of declaration decides which
  // output each one fills: for Hls that is hue, lightness, saturation.
  const auto [a, b, c] = colour;
  *first = a;
  *second = b;
  *third = c;
}

}  // namespace
}  // namespace vexo

using namespace vexo;

void rgbdef_(const int* index, const float* red, const float* green, const float* blue) {
  enterDefinition("vDefineRGB");
  define(*index, clampedWithWarning({*red, *green, *blue}));
}

void hlsdef_(const int* index, const float* hue, const float* lightness, const float* saturation) {
  enterDefinition("vDefineHLS");
  // The hue is left out of the check because it is an angle and toRgb wraps it into one turn.
  warnIfOutOfRange({*lightness, *saturation});
  define(*index, toRgb(Hls{*hue, clamped(*lightness), clamped(*saturation)}));
}

void hsvdef_(const int* index, const float* hue, const float* saturation, const float* value) {
  enterDefinition("vDefineHSV");
  warnIfOutOfRange({*saturation, *value});
  define(*index, toRgb(Hsv{*hue, clamped(*saturation), clamped(*value)}));
}

void ciedef_(const int* index, const float* x, const float* y, const float* z) {
  enterDefinition("CIEDEF");
  // Clamping comes after the conversion, since x, y and z within 0 to 1 can still give intensities
  // outside it: 1, 1, 1 gives a red of 1.175.
  const Rgb colour = clampedWithWarning(cieToRgb(*x, *y, *z));
  if (*index == 0) colourtable_.deviceBackground.reset();
  if (*index >= 0) definecolour_(*index, colour);
}

void rgbenq_(const int* index, float* red, float* green, float* blue) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqRGB");
  storeComponents(realisedColour(*index), red, green, blue);
}

void hlsenq_(const int* index, float* hue, float* lightness, float* saturation) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqHLS");
  storeComponents(toHls(realisedColour(*index)), hue, lightness, saturation);
}

void hsvenq_(const int* index, float* hue, float* saturation, float* value) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqHSV");
  storeComponents(toHsv(realisedColour(*index)), hue, saturation, value);
}

// The program can lower the device's limits but not raise them. A count of 0 or less asks for all
// the device's colours, and mode 0 for its own mode.
void colset_(const int* count, const int* mode) {
  vexosc_(RoutineClass::BeforeOpen, "vSetColourInfo");
  ColourState& state = vexo46_;
  // Sizes are compared without sign, and the sign then comes from the request: device mode 2 with
  // request -3 gives -2.
  const int32_t level = std::min(magnitude(state.deviceColourMode), magnitude(*mode));
  state.colourCount = *count > 0 ? std::min(state.deviceColourCount, *count) : state.deviceColourCount;
  state.colourMode = *mode == 0 ? state.deviceColourMode : *mode < 0 ? -level : level;
}

void colinf_(int* count, int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqColourInfo");
  *count = vexo46_.colourCount;
  *mode = vexo46_.colourMode;
}

// Out of range intensities are clamped without the warning that rgbdef_ gives, and no colour table
// entry is changed here.
void trucol_(const float* red, const float* green, const float* blue, int* colour) {
  vexosc_(RoutineClass::NominatedDevice, "vTrueCol");
  *colour = packtruecolour_(clamped(Rgb{*red, *green, *blue}));
}
