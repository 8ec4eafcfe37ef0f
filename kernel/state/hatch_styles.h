/// The hatch styles and the fill mode.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "kernel/state/line_state.h"

namespace vexo {

/// Devices know the hatch styles up to this one; the rest begin as repeats of them.
inline constexpr int32_t kLastBuiltInHatchStyle = 16;

/// Lengths are in user units, angles in degrees.
struct HatchStyle {
  float spacing = 0;  ///< solid when no more than the realised line width
  float angle = 0;
  float offsetAlong = 0;   ///< shifts the dash pattern along the lines
  float offsetAcross = 0;  ///< shifts the lines
  float secondAngle = 0;   ///< a second pass runs at angle + 90 - secondAngle
  bool crossed = false;
};

constexpr std::array<HatchStyle, kHighestStyle> defaultHatchStyles() {
  constexpr HatchStyle kPatterns[] = {
      {.angle = 0},
      {.angle = 90},
      {.angle = -45, .secondAngle = -45},
      {.angle = 45, .secondAngle = 45},
      {.angle = 0, .crossed = true},
      {.angle = 45, .crossed = true},
      {.angle = -30, .secondAngle = 30, .crossed = true},
      {.angle = 60, .secondAngle = 30, .crossed = true},
  };
  constexpr size_t kCount = std::size(kPatterns);
  std::array<HatchStyle, kHighestStyle> styles;
  for (size_t i = 0; i < styles.size(); ++i) {
    styles[i] = kPatterns[i % kCount];
    styles[i].spacing = i % kLastBuiltInHatchStyle < kCount ? 2.0f : 4.0f;
  }
  return styles;
}

struct HatchStyles {
  std::array<HatchStyle, kHighestStyle> table = defaultHatchStyles();
  bool softwareFill = false;  ///< the fill mode: areas are never offered to the device
  /// The styles that the program defined; the others keep the pattern that their number gives.
  std::bitset<kHighestStyle + 1> definedByProgram;

  /// `number` runs from 1 to `kHighestStyle`.
  HatchStyle& style(int32_t number) { return table[static_cast<size_t>(number - 1)]; }
};
inline HatchStyles hatchstyles_;

}  // namespace vexo
