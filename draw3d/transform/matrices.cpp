/*
 * Builds matrices for column vectors, so in each product the factor on the right acts first.
 * Rotations, placements, the view along a direction, the perspective and the shadow projection are
 * all put together from elements or from simpler matrices. Nothing is stored between calls;
 * callers combine the results with the transformation themselves.
 */
#include "draw3d/transform/matrices.h"

#include <cmath>

#include "draw3d/vectors.h"

namespace vexo {
namespace {

/// Turns axis `from` towards axis `to`.
Matrix4 planeRotation(float cosine, float sine, Axis from, Axis to) {
  Matrix4 m;
  m(from, from) = m(to, to) = cosine;
  m(to, from) = sine;
  m(from, to) = -sine;
  return m;
}

}  // namespace

// Axis 1 turns y towards z, axis 2 z towards x, and axis 3 x towards y: the remainders give the
// two axes that follow, counted from 0.
Matrix4 axisRotation(int32_t axis, float degrees) { return rotationmatrix_(degrees, axis % 3, (axis + 1) % 3); }

Matrix4 rotationAbout(Point3 axis, float degrees) {
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const auto turned = [&](Point3 v) {
    // The part along the axis stays and the rest turns around it, which holds only for an axis of
    // length 1. About z by 90 degrees, x goes to y.
    return axis * ((1 - cosine) * dot(axis, v)) + v * cosine + cross(axis, v) * sine;
  };
  return frameMatrix(turned({1, 0, 0}), turned({0, 1, 0}), turned({0, 0, 1}));
}

Matrix4 frameMatrix(Point3 x, Point3 y, Point3 z, Point3 origin) {
  return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1}};
}

Matrix4 matrixFromRows(Point3 x, Point3 y, Point3 z) {
  // frameMatrix takes columns, so the rows are passed transposed.
  return frameMatrix({x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z});
}

Matrix4 placementMatrix(const Placement& placement) {
  // The reference point moves to the origin first, so that scaling and turning leave it in place;
  // the last line moves it back along with the shift.
  Matrix4 m = scalingMatrix(placement.scale) * translationMatrix(-placement.reference);
  m = axisRotation(1, placement.degrees.x) * m;
  m = axisRotation(2, placement.degrees.y) * m;
  m = axisRotation(3, placement.degrees.z) * m;
  return translationMatrix(placement.reference + placement.shift) * m;
}

Matrix4 prjdir_(Point3 direction) {
  const float level = length(Point2{direction.x, direction.z});
  const float whole = length(direction);
  // The second factor acts first and turns the direction about y until its x is 0; the tilt then
  // lifts it onto z. (3, 0, 4) ends as (0, 0, 5).
  const Matrix4 tilt = planeRotation(level / whole, direction.y / whole, kAxisY, kAxisZ);
  // A direction straight up or down has no level part to divide by and needs only the tilt.
  if (nearlyequal_(level, 0)) return tilt;
  return tilt * planeRotation(direction.z / level, direction.x / level, kAxisX, kAxisZ);
}

// This makes w = 1 - z / distance. At distance 10, a point at z = 5 has w = 0.5 and appears twice
// as large, and at the eye w is 0.
Matrix4 prjper_(const Matrix4& m, float distance) { return shearMatrix(kAxisW, kAxisZ, -1 / distance) * m; }

Matrix4 shadowMatrix(Point3 normal, Point3 point, Point3 light) {
  constexpr float kFarAway = 0.00001f;  // the w of the light
  const float plane[] = {normal.x, normal.y, normal.z, -dot(normal, point)};
  const float source[] = {light.x, light.y, light.z, kFarAway};
  const float height = dot(normal, light) + plane[kAxisW] * kFarAway;
  Matrix4 m;
  for (int column = kAxisX; column <= kAxisW; ++column) {
    for (int row = kAxisX; row <= kAxisW; ++row) {
      // A point on the plane is only multiplied by `height`, which the division by w removes
      // again. For the plane y = 0 and the light (1, 1, 0), the point (0, 2, 0) lands at about
      // (-2, 0, 0).
      m(row, column) = (row == column ? height : 0) - plane[column] * source[row];
    }
  }
  return m;
}

}  // namespace vexo
