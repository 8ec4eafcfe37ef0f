/// Conversions between red, green and blue and the other colour models. Hues are degrees; the rest runs from 0 to 1.
#pragma once

#include "kernel/state/colour_state.h"

namespace vexo {

struct Hls {
  float hue;
  float lightness;
  float saturation;
};

struct Hsv {
  float hue;
  float saturation;
  float value;
};

/// Any hue will do; one that is not finite is red.
Rgb toRgb(Hls colour);
Rgb toRgb(Hsv colour);

/// The hue is below 360, and 0 for a grey.
Hls toHls(Rgb colour);
Hsv toHsv(Rgb colour);

/// A colour that the three primaries cannot mix gives intensities outside 0 to 1.
Rgb cieToRgb(float x, float y, float z);

}  // namespace vexo
