/// Points and boxes.
#pragma once

#include <algorithm>

namespace vexo {

// Holds the value types for points and axis-parallel boxes, with float arithmetic done coordinate
// by coordinate. The structs are plain aggregates filled by position, so the order of their fields
// is part of how they are used. Equality is exact, without tolerance. Boxes do not enforce a
// minimum below its maximum; ordered() restores that, and intersection() uses its violation to
// report that nothing is shared.
struct Point2 {
  float x = 0;
  float y = 0;
  friend constexpr bool operator==(Point2, Point2) = default;
};

struct Point3 {
  float x = 0;
  float y = 0;
  float z = 0;
  constexpr Point2 xy() const { return {x, y}; }
  friend constexpr bool operator==(Point3, Point3) = default;
};

/// A homogeneous point, before the division by w.
struct Point4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
  // Drops w without dividing by it, so the result is the projected point only when w is 1.
  constexpr Point3 xyz() const { return {x, y, z}; }
};

constexpr Point3 withZ(Point2 p, float z) { return {p.x, p.y, z}; }

constexpr Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point2 operator-(Point2 p) { return {-p.x, -p.y}; }
constexpr Point2 operator*(Point2 p, float f) { return {p.x * f, p.y * f}; }
constexpr Point2 operator*(float f, Point2 p) { return p * f; }
constexpr Point2 operator/(Point2 p, float f) { return {p.x / f, p.y / f}; }
constexpr float dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies anticlockwise of a: (1, 0) and (0, 1) give 1.
constexpr float cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
// hypot does not overflow in the intermediate squares, as a plain square root of their sum could.
inline float length(Point2 p) { return __builtin_hypotf(p.x, p.y); }

constexpr Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point3 operator-(Point3 p) { return {-p.x, -p.y, -p.z}; }
constexpr Point3 operator*(Point3 p, float f) { return {p.x * f, p.y * f, p.z * f}; }
constexpr Point3 operator*(float f, Point3 p) { return p * f; }
constexpr Point3 operator/(Point3 p, float f) { return {p.x / f, p.y / f, p.z / f}; }
constexpr float dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Point3 cross(Point3 a, Point3 b) {
  // Right-handed: the x axis crossed with the y axis gives the z axis.
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// An axis-parallel rectangle. Its edges belong to it.
struct Box2 {
  // Both limits of x come before those of y, so a braced list is not a pair of corners.
  float xmin = 0;
  float xmax = 0;
  float ymin = 0;
  float ymax = 0;

  /// The box with these opposite corners, in either order.
  static constexpr Box2 spanning(Point2 a, Point2 b) {
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
  }
  /// The same limits, each pair with the smaller first.
  constexpr Box2 ordered() const { return spanning({xmin, ymin}, {xmax, ymax}); }
  constexpr Point2 low() const { return {xmin, ymin}; }
  constexpr Point2 high() const { return {xmax, ymax}; }
  constexpr Point2 centre() const { return {(xmin + xmax) * 0.5f, (ymin + ymax) * 0.5f}; }
  constexpr float width() const { return xmax - xmin; }
  constexpr float height() const { return ymax - ymin; }
  // A box with a minimum above its maximum contains no point, and neither does any box contain a
  // NaN.
  constexpr bool contains(Point2 p) const { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; }
  // Touching counts: x from 0 to 1 overlaps x from 1 to 2 if the y ranges meet.
  constexpr bool overlaps(const Box2& b) const {
    return xmin <= b.xmax && xmax >= b.xmin && ymin <= b.ymax && ymax >= b.ymin;
  }
  // The box must already hold something meaningful. A default box includes the origin, so widening
  // it by (5, 5) gives 0 to 5 both ways.
  constexpr void widen(Point2 p) {
    *this = {std::min(xmin, p.x), std::max(xmax, p.x), std::min(ymin, p.y), std::max(ymax, p.y)};
  }
  friend constexpr bool operator==(const Box2&, const Box2&) = default;
};

/// A rectangle with a range of z.
struct Box3 : Box2 {
  float zmin = 0;
  float zmax = 0;
  // Hides the version in Box2, which is called by name for x and y.
  constexpr Box3 ordered() const { return {Box2::ordered(), std::min(zmin, zmax), std::max(zmin, zmax)}; }
  friend constexpr bool operator==(const Box3&, const Box3&) = default;
};

/// The common part of two boxes; a minimum exceeds its maximum when they are apart.
constexpr Box2 intersection(const Box2& a, const Box2& b) {
  // x from 0 to 2 and from 5 to 7 give 5 to 2. Calling ordered() on that would turn the gap into a
  // box.
  return {std::max(a.xmin, b.xmin), std::min(a.xmax, b.xmax), std::max(a.ymin, b.ymin), std::min(a.ymax, b.ymax)};
}
constexpr Box3 intersection(const Box3& a, const Box3& b) {
  // The conversions select the overload for Box2; without them this function would call itself.
  return {intersection(Box2(a), Box2(b)), std::max(a.zmin, b.zmin), std::min(a.zmax, b.zmax)};
}

}  // namespace vexo
