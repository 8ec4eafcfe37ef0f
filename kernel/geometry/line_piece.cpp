/*
 * Cuts straight pieces to ranges of x, y or z, and projects homogeneous pieces after cutting them
 * in front of the eye. Each clip loads the piece into a cutter in double, narrows it axis by axis,
 * and gives up as soon as an axis leaves nothing. Projection interpolates in homogeneous
 * coordinates, before any division by w.
 */
#include "kernel/geometry/line_piece.h"

#include <algorithm>
#include <array>

#include "kernel/geometry/matrix.h"
#include "kernel/geometry/numeric.h"

namespace vexo {
namespace {

/// Shortens a piece one axis at a time. It works in double and keeps the first direction, so that an end
/// astronomically far away does not bend the part that shows.
class AxisCutter {
 public:
  explicit AxisCutter(const LinePiece& piece) : ends_{widened(piece.from), widened(piece.to)} {
    for (size_t axis = 0; axis < direction_.size(); ++axis) direction_[axis] = ends_[1][axis] - ends_[0][axis];
  }

  /// False when nothing is left.
  bool cut(Axis axis, double low, double high) {
    const auto [least, most] = std::minmax(ends_[0][axis], ends_[1][axis]);
    // Written as a negation so that NaN limits, like low above high, leave nothing.
    if (!(most >= low && least <= high && low <= high)) return false;
    for (Vector& end : ends_) {
      // Reached only if the ends differ on this axis, so crossing() does not divide by 0. The
      // second end may be measured from the first one's new place, but still along the original
      // direction.
      if (end[axis] < low) end = crossing(axis, low);
      if (end[axis] > high) end = crossing(axis, high);
    }
    return true;
  }

  LinePiece piece() const { return {narrowed(ends_[0]), narrowed(ends_[1])}; }

 private:
  using Vector = std::array<double, 3>;

  static Vector widened(Point3 p) { return {p.x, p.y, p.z}; }
  static Point3 narrowed(const Vector& v) {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
  }

  Vector crossing(Axis axis, double limit) const {
    const bool startIsNearer = std::abs(limit - ends_[0][axis]) <= std::abs(limit - ends_[1][axis]);
    const Vector& nearer = ends_[startIsNearer ? 0 : 1];
    // From (0, 0, 0) to (10, 20, 0) with a limit of x = 4, the start is nearer, t is 0.4 and y
    // becomes 8.
    const double t = (limit - nearer[axis]) / direction_[axis];
    Vector point;
    for (size_t other = 0; other < point.size(); ++other) {
      const auto [least, most] = std::minmax(ends_[0][other], ends_[1][other]);
      // Clamping keeps rounding from pushing the new end outside the piece, and the cut axis then
      // gets the limit itself.
      point[other] = std::clamp(nearer[other] + t * direction_[other], least, most);
    }
    point[axis] = limit;
    return point;
  }

  std::array<Vector, 2> ends_;
  Vector direction_{};
};

/// Scales a point down so that its share `weight` survives the division by the near plane's w.
Point3 limitedForNearPlane(Point3 p, float weight) {
  constexpr float kLimit = kLargestReal * kNearPlaneW;
  const float largest = std::max({magnitude(p.x), magnitude(p.y), magnitude(p.z)}) * weight;
  // One factor for all three coordinates keeps the point's direction.
  return lessornearlyequal_(largest, kLimit) ? p : p * (kLimit / largest);
}

}  // namespace

std::optional<LinePiece> clipsegmentxy_(const LinePiece& piece, const Box2& limits) {
  AxisCutter cutter(piece);
  if (!cutter.cut(kAxisX, limits.xmin, limits.xmax) || !cutter.cut(kAxisY, limits.ymin, limits.ymax)) return {};
  return cutter.piece();
}

std::optional<LinePiece> clipsegmentz_(const LinePiece& piece, float zmin, float zmax) {
  AxisCutter cutter(piece);
  if (!cutter.cut(kAxisZ, zmin, zmax)) return {};
  return cutter.piece();
}

std::optional<LinePiece> projectPiece(Point4 from, Point4 to) {
  if (isBehindEye(from) && isBehindEye(to)) return {};
  if (!isBehindEye(from) && !isBehindEye(to)) return LinePiece{from.xyz() / from.w, to.xyz() / to.w};

  constexpr float kNearPlaneScale = 1000;  // 1 / kNearPlaneW
  // The share of `from` at the cut. With w from -1 to 1 it is 0.4995, and 0.5005 - 0.4995 gives
  // the near plane's 0.001.
  const float t = (to.w - kNearPlaneW) / (to.w - from.w);
  const Point3 start = limitedForNearPlane(from.xyz(), t);
  const Point3 cut = (to.xyz() * (1 - t) + start * t) * kNearPlaneScale;
  // The cut takes the place of the end behind the eye, so the order of the ends is kept.
  return isBehindEye(from) ? LinePiece{cut, to.xyz() / to.w} : LinePiece{start / from.w, cut};
}

}  // namespace vexo
