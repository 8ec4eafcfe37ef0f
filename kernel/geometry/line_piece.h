/// Straight pieces of line, and cutting them to a box or at the eye.
#pragma once

#include <cmath>
#include <optional>

#include "kernel/geometry/point.h"

namespace vexo {

struct LinePiece {
  Point3 from;
  Point3 to;
  friend constexpr bool operator==(const LinePiece&, const LinePiece&) = default;
};

inline bool isFinite(const LinePiece& piece) {
  const auto finite = [](Point3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
  return finite(piece.from) && finite(piece.to);
}

constexpr Box2 planeBox(const LinePiece& piece) { return Box2::spanning(piece.from.xy(), piece.to.xy()); }

/// The length in the x-y plane, which cannot overflow in double.
inline double planeLength(const LinePiece& piece) {
  const double dx = double{piece.to.x} - piece.from.x;
  const double dy = double{piece.to.y} - piece.from.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The part of a finite piece that lies within the limits, if any. An end that is not cut comes back exactly.
std::optional<LinePiece> clipsegmentxy_(const LinePiece& piece, const Box2& limits);
std::optional<LinePiece> clipsegmentz_(const LinePiece& piece, float zmin, float zmax);

/// Under perspective, what has a smaller w than this counts as behind the eye.
inline constexpr float kNearPlaneW = 0.001f;
constexpr bool isBehindEye(const Point4& p) { return p.w < kNearPlaneW; }

/// Divides by w, after cutting off what lies behind the eye. Nothing when all of it does.
std::optional<LinePiece> projectPiece(Point4 from, Point4 to);

}  // namespace vexo
