/*
 * Turns the nomination of a PostScript device into a Settings value and passes it to setUp. The
 * device entry points first give their name to nominatedevice_, then build the settings from their
 * arguments or from fixed printer sizes. All paths meet in setUp, which replaces unusable sizes
 * and stores the settings in psstate_ before it nominates the driver and sets up the device.
 */
#include "devices/vector/postscript/selection.h"

#include "devices/vector/postscript/driver.h"
#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "vexo_fortran.h"

namespace vexo::postscript {
namespace {

/// Says whether a size had to be replaced.
bool replaceUnusableSizes(Sheet& sheet, Point2& margin) {
  constexpr float kSmallest = 1e-6f;  // millimetres
  constexpr float kLargest = 1e7f;    // coordinates must fit an integer
  constexpr float kStandIn = 200;
  bool replaced = false;
  for (float* size : {&sheet.paper.x, &sheet.paper.y, &sheet.plot.x, &sheet.plot.y}) {
    // Written as the accepted range, so that a size that is not a number fails it and is replaced,
    // like zero and negative ones.
    if (*size >= kSmallest && *size <= kLargest) continue;
    *size = kStandIn;
    replaced = true;
  }
  // Shifts may be negative or zero, but they too must fit an integer.
  for (float* shift : {&sheet.offset.x, &sheet.offset.y, &margin.x, &margin.y}) {
    if (*shift >= -kLargest && *shift <= kLargest) continue;
    *shift = 0;
    replaced = true;
  }
  return replaced;
}

// The settings come by value, so replacing sizes leaves the caller's sheet untouched.
void setUp(Settings settings) {
  const bool replaced = replaceUnusableSizes(settings.sheet, settings.margin);
  psstate_.settings = settings;
  nominatedriver_(psdriv_);
  setupdevice_();
  if (replaced) vexoer_(Message::DrawingAreaReduced);
}

// These numbers are not the codes of ColourMode: 0 means BlackAndWhite here, not BlackLines, and
// every negative one means Greys. Positive numbers other than 4 give Indexed.
ColourMode sheetColourMode(int32_t mode) {
  if (mode < 0) return ColourMode::Greys;
  if (mode == 0) return ColourMode::BlackAndWhite;
  return mode == codeOf(ColourMode::TrueColour) ? ColourMode::TrueColour : ColourMode::Indexed;
}

// Values out of range go to the nearest limit, so a colour mode of 9 becomes 4, TrueColour.
// Unknown keys are ignored.
void applyOption(Settings& settings, int32_t key, int32_t value) {
  enum Key : int32_t { kColours = 1, kOrientation = 2, kBoundingBox = 3 };
  switch (key) {
    case kColours: settings.colourMode = static_cast<ColourMode>(std::clamp(value, -2, 4)); break;
    case kOrientation: settings.orientation = std::clamp(value, kAutomaticOrientation, 3); break;
    case kBoundingBox: settings.boxMode = static_cast<BoxMode>(std::clamp(value, 0, 2)); break;
    default: break;
  }
}

void nominatePrinter(std::string_view name, const Sheet& sheet) {
  nominatedevice_(name);
  setUp({.sheet = sheet, .colourMode = ColourMode::Greys});
}

}  // namespace

void postgn_(int32_t mode, const Sheet& sheet) { setUp({.sheet = sheet, .colourMode = sheetColourMode(mode)}); }

}  // namespace vexo::postscript

using namespace vexo;
using namespace vexo::postscript;

void epsexp_(const float* width, const float* height, const float* xMargin, const float* yMargin, const int* count,
             const int* options) {
  nominatedevice_("EPSEXP");
  const Point2 size{*width, *height};
  Settings settings{.sheet = {.paper = size, .plot = size}, .orientation = 0, .margin = {*xMargin, *yMargin}};
  // A positive count with a null array still sets up the device, with the default options, and the
  // error is reported after that.
  const bool optionsMissing = *count > 0 && !options;
  // Options come as key and value pairs. With a count of 5, two pairs are applied and the fifth
  // number is ignored. The 64-bit index cannot overflow near the largest count.
  for (int64_t i = 1; !optionsMissing && i < *count; i += 2) applyOption(settings, options[i - 1], options[i]);
  setUp(settings);
  if (optionsMissing) vexoer_(Message::BadItemRange);
}

void eps_(const int* mode, const float* xOffset, const float* yOffset, const float* paperWidth,
          const float* paperHeight, const float* plotWidth, const float* plotHeight) {
  nominatedevice_("EPS");
  postgn_(*mode, {{*xOffset, *yOffset}, {*paperWidth, *paperHeight}, {*plotWidth, *plotHeight}});
}

void lps40_() { nominatePrinter("LPS40", {{0, 0}, {431.8f, 297}, {293, 206}}); }
void ln03r_() { nominatePrinter("LN03R", {{5, 6.2f}, {284.5f, 197.3f}, {284.5f, 197.3f}}); }
void dl2150_() { nominatePrinter("DL2150", {{0, 5}, {290.5f, 198}, {290.5f, 198}}); }
void laserw_() { nominatePrinter("LASERW", {{6.35f, 4.94f}, {284.5f, 203.2f}, {284.5f, 197.9f}}); }
