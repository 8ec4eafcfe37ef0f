/// 4 x 4 transformation matrices.
#pragma once

#include <array>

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

}  // namespace vexo
