/*
 * Converts between red, green and blue and the hue models through one shared middle form: a hue
 * with the strongest and weakest primary. Both toRgb overloads build that form and pass it to
 * huetorgb_, while toHls and toHsv take it from rgbtohue_. cieToRgb is a separate linear mix. No
 * state is kept, and components are not clamped on the way in.
 */
#include "draw2d/colour_models.h"

#include <algorithm>

#include "kernel/geometry/angle.h"
#include "kernel/geometry/numeric.h"

namespace vexo {
namespace {

constexpr float kSectorWidth = 60;

/// A place in the hexcone that both hue models describe: the hue, and the strongest and weakest primary.
struct Hexcone {
  float hue;
  float high;
  float low;
};

Rgb huetorgb_(Hexcone colour) {
  const auto [hue, high, low] = colour;
  const float position = withinOneTurn(hue) / kSectorWidth;
  const int32_t sector = truncate(position);
  const float fraction = position - static_cast<float>(sector);
  const float rising = (high - low) * fraction + low;
  const float falling = (1 - fraction) * (high - low) + low;
  const Rgb sectors[] = {{high, rising, low},  {falling, high, low}, {low, high, rising},
                         {low, falling, high}, {rising, low, high},  {high, low, falling}};
  // The remainder keeps the index inside the table should rounding give sector 6, which is red
  // again.
  return sectors[sector % 6];
}

Hexcone rgbtohue_(Rgb colour) {
  const auto [red, green, blue] = colour;
  const auto [low, high] = std::minmax({red, green, blue});
  // A grey has no hue, and its zero spread would be a divisor below.
  if (nearlyequal_(high, low)) return {0, high, low};
  const float perDegree = (high - low) / kSectorWidth;
  // For {0.2, 0.4, 0.8} perDegree is 0.01 and blue is strongest, so the hue is -0.2 / 0.01 + 240 =
  // 220. The red case can be negative, hence the wrap in the return.
  const float hue = nearlyequal_(high, blue)    ? (red - green) / perDegree + 240
                    : nearlyequal_(high, green) ? (blue - red) / perDegree + 120
                                                : (green - blue) / perDegree;
  return {withinOneTurn(hue), high, low};
}

float saturationOf(float spread, float widest) { return nearlyequal_(widest, 0) ? 0 : std::min(spread / widest, 1.0f); }

}  // namespace

Rgb toRgb(Hls colour) {
  const auto [hue, lightness, saturation] = colour;
  // The spread is half the distance between the extremes. Lightness 0.75 with saturation 0.5 gives
  // 0.125, so high is 0.875 and low 0.625; toHls turns these back into 0.125 / 0.25 = 0.5.
  const float spread = lightness <= 0.5f ? saturation * lightness : saturation - saturation * lightness;
  return huetorgb_({hue, lightness + spread, lightness - spread});
}

Rgb toRgb(Hsv colour) { return huetorgb_({colour.hue, colour.value, (1 - colour.saturation) * colour.value}); }

Hls toHls(Rgb colour) {
  const auto [hue, high, low] = rgbtohue_(colour);
  const float lightness = (high + low) * 0.5f;
  return {hue, lightness, saturationOf((high - low) * 0.5f, 0.5f - magnitude(0.5f - lightness))};
}

Hsv toHsv(Rgb colour) {
  const auto [hue, high, low] = rgbtohue_(colour);
  return {hue, saturationOf(high - low, high), high};
}

Rgb cieToRgb(float x, float y, float z) {
  return {2.75f * x - 1.149f * y - 0.426f * z, 0.333f * z + 2.026f * y - 1.118f * x,
          0.138f * x - 0.333f * y + 1.104f * z};
}

}  // namespace vexo
