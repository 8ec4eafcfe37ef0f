/// The operand of ArcTo for formats that give an arc by two angles with three decimals.
#pragma once

#include <optional>

namespace vexo {

/// Degrees, above -180 and up to 180.
struct ArcAngles {
  float start = 0;
  float end = 0;
};

/// Nothing when the ends are so close that rounding would turn a sliver into a circle, or the reverse.
std::optional<ArcAngles> anglesOfArcOperand();

}  // namespace vexo
