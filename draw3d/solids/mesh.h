/// What all solids and surfaces share: grids of points, and the way their cells go out as facets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "kernel/geometry/point.h"

namespace vexo {

/// Values at rows (along u) and columns (along v).
template <class T>
class Grid {
 public:
  Grid(int32_t rows, int32_t columns)
      : rows_(rows), columns_(columns), values_(static_cast<size_t>(rows) * static_cast<size_t>(columns)) {}

  int32_t rows() const { return rows_; }
  int32_t columns() const { return columns_; }
  T& operator()(int32_t row, int32_t column) { return values_[indexOf(row, column)]; }
  const T& operator()(int32_t row, int32_t column) const { return values_[indexOf(row, column)]; }
  std::span<const T> row(int32_t row) const { return {&values_[indexOf(row, 0)], static_cast<size_t>(columns_)}; }
  std::span<const T> values() const { return values_; }

 private:
  size_t indexOf(int32_t row, int32_t column) const { return static_cast<size_t>(int64_t{row} * columns_ + column); }

  int32_t rows_;
  int32_t columns_;
  std::vector<T> values_;
};

/// Reads arrays that are dimensioned (rows, columns) in Fortran's order.
Grid<Point3> readGrid(const float* x, const float* y, const float* z, int32_t rows, int32_t columns);

/// What the rendering state wants the facets to carry.
struct MeshStyle {
  bool smooth = false;                ///< a normal of its own at each vertex
  bool textured = false;              ///< texture mapping is on
  bool generatedCoordinates = false;  ///< the device makes the texture coordinates up
};

/// Passes the entry check, which may reset the solid options: read those afterwards.
MeshStyle currentMeshStyle();

using Corners = std::array<Point3, 4>;

/// A facet of four corners, or of three. Without normals it gets that of its plane.
struct Quad {
  Corners points;
  std::optional<Corners> normals;
  std::optional<Corners> texture;
  size_t count = 4;

  /// Makes it the triangle of the other corners.
  void drop(size_t corner);
};

void drawQuad(const Quad& quad);

/// Reports an error and returns false when a mesh would take too long, or too much memory, to be meant.
bool checkFacetCount(double facets);

/// The same when a coordinate is not finite. A smooth surface or a patch has no part that such a point leaves alone.
bool checkFinitePoints(std::span<const Point3> points);

/// The mean, not of unit length, of the normals of the facets around a vertex. Degenerate facets have none.
Point3 meanNormal(std::initializer_list<std::optional<Point3>> normals);

/// How far `step` of `steps` lies between 0 and 1.
inline float fraction(int32_t step, int32_t steps) { return static_cast<float>(step) / static_cast<float>(steps); }

}  // namespace vexo
