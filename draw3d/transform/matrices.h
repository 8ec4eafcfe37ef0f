/// The matrices of space that the 3D routines build. All are pure functions of their arguments.
#pragma once

#include <cstdint>

#include "kernel/geometry/matrix.h"

namespace vexo {

/// The right-handed rotation about axis 1 (x), 2 (y) or 3 (z).
Matrix4 axisRotation(int32_t axis, float degrees);

/// The right-handed rotation about a unit vector.
Matrix4 rotationAbout(Point3 axis, float degrees);

/// The matrix that takes the unit vectors to `x`, `y` and `z`, and the origin to `origin`.
Matrix4 frameMatrix(Point3 x, Point3 y, Point3 z, Point3 origin = {});

/// The matrix that measures a point along `x`, `y` and `z`.
Matrix4 matrixFromRows(Point3 x, Point3 y, Point3 z);

/// Scale, then turn about x, y and z, all about a reference point; then shift.
struct Placement {
  Point3 reference;
  Point3 shift;
  Point3 degrees;
  Point3 scale = {1, 1, 1};
};
Matrix4 placementMatrix(const Placement& placement);

/// The rotation that turns a direction, which is not zero, towards the viewer and keeps y upright.
Matrix4 prjdir_(Point3 direction);

/// `m`, then the perspective for an eye at this distance along z.
Matrix4 prjper_(const Matrix4& m, float distance);

/// Flattens space onto the plane through `point` with the given normal, along the direction of a distant light.
Matrix4 shadowMatrix(Point3 normal, Point3 point, Point3 light);

/// A matrix as the Fortran-convention interface passes it.
inline Matrix4 matrixArgument(const float* elements) {
  return matrixFromColumns(std::span<const float, 16>(elements, 16));
}

}  // namespace vexo
