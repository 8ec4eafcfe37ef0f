/// 4 x 4 transformation matrices.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "kernel/geometry/point.h"

namespace vexo {

/// Stored by columns, as the interface passes it. Points are column vectors, so a * b applies b first.
struct Matrix4 {
  std::array<float, 16> elements = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  constexpr float& operator()(int row, int column) { return elements[column * 4 + row]; }
  constexpr float operator()(int row, int column) const { return elements[column * 4 + row]; }
  friend constexpr bool operator==(const Matrix4&, const Matrix4&) = default;
};

Matrix4 operator*(const Matrix4& a, const Matrix4& b);

constexpr Point4 operator*(const Matrix4& m, Point3 p) {
  const auto row = [&](int i) { return m(i, 0) * p.x + m(i, 1) * p.y + m(i, 2) * p.z + m(i, 3); };
  return {row(0), row(1), row(2), row(3)};
}

/// Rows and columns are numbered by these.
enum Axis : int { kAxisX, kAxisY, kAxisZ, kAxisW };

/// A matrix of the x-y plane: a11, a21, a12, a22, tx, ty.
using PlaneMatrix = std::array<float, 6>;

Matrix4 matrixFromColumns(std::span<const float, 16> elements);
Matrix4 matrixFromPlane(std::span<const float, 6> plane);
PlaneMatrix planePart(const Matrix4& m);

/// Transforms by the plane part alone.
constexpr Point2 transformInPlane(const Matrix4& m, Point2 p) {
  return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 3), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 3)};
}

Matrix4 translationMatrix(Point3 shift);
Matrix4 scalingMatrix(Point3 factors);
/// Turns axis `from` towards axis `to`.
Matrix4 rotationmatrix_(float degrees, int from, int to);
/// Coordinate `changed` gains `factor` times coordinate `by`.
Matrix4 shearMatrix(int changed, int by, float factor);

bool isFinite(const Matrix4& m);
/// The last row differs from that of the identity, so points must be divided by w.
bool hasPerspective(const Matrix4& m);

/// a - b, or 0 when the difference is mere rounding noise.
float cleandifference_(float a, float b);
/// The last pivot of a Gaussian elimination: nearly 0 when the matrix is singular.
float lastpivot_(Matrix4 m);
/// Nothing when the matrix is singular.
std::optional<Matrix4> inverseOf(Matrix4 m);

}  // namespace vexo
