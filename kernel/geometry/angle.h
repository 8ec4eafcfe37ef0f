/// Bringing an angle that a program gives into range. One that is not finite is taken as 0.
#pragma once

#include <cmath>

namespace vexo {

inline constexpr float kDegreesPerTurn = 360;

/// The remainder, with the sign of the angle.
inline float angleModulo(float degrees, float period) {
  return std::isfinite(degrees) ? std::fmod(degrees, period) : 0;
}

/// The same direction, from 0 to below 360.
inline float withinOneTurn(float degrees) {
  const float rest = angleModulo(degrees, kDegreesPerTurn);
  // A tiny negative angle rounds up to a whole turn.
  return rest < 0 ? std::fmod(rest + kDegreesPerTurn, kDegreesPerTurn) : rest;
}

}  // namespace vexo
