/// Drawing a tensor-product Bezier patch as a grid of facets.
#pragma once

#include <cstdint>
#include <optional>

#include "draw3d/solids/mesh.h"
#include "kernel/geometry/matrix.h"

namespace vexo {

/// The normals of the two coordinate planes in which a quarter of a solid of revolution meets its neighbours.
struct Seams {
  Axis start;  ///< at u = 0
  Axis end;    ///< at u = 1
};

struct BezierPatch {
  Grid<Point3> net;  ///< at least one control point
  int32_t stepsU = 1;
  int32_t stepsV = 1;
  Point2 textureScale = {1, 1};  ///< (s, t) is (u, v) scaled, then offset
  Point2 textureOffset;
  std::optional<Seams> seams;  ///< in the net's own frame
  Matrix4 placement;           ///< of that frame; it only turns and shifts
};

void beziertessellate_(const BezierPatch& patch, MeshStyle style);

}  // namespace vexo
