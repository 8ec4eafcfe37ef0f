/*
 * Turns Fortran arrays into grids of points, reads the rendering state into a style, and sends
 * quads or triangles out through drawFacet. A builder asks for the style, fills a Quad's points
 * and whichever normals and texture it needs, may drop a corner, and passes it to drawQuad. The
 * checks only report an error and return false, so the caller has to stop by itself.
 */
#include "draw3d/solids/mesh.h"

#include <algorithm>
#include <cmath>

#include "draw3d/render/facets.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/rendering.h"

namespace vexo {
namespace {

constexpr int32_t kFirstSmoothShading = 2;
constexpr double kMaxFacets = 1 << 22;

}  // namespace

Grid<Point3> readGrid(const float* x, const float* y, const float* z, int32_t rows, int32_t columns) {
  Grid<Point3> grid(rows, columns);
  // The row index runs fastest in the arrays, so the pointers just walk on: with 3 rows, the
  // fourth value belongs to (0, 1).
  for (int32_t column = 0; column < columns; ++column) {
    for (int32_t row = 0; row < rows; ++row) grid(row, column) = {*x++, *y++, *z++};
  }
  return grid;
}

bool checkFinitePoints(std::span<const Point3> points) {
  const auto finite = [](Point3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
  if (std::ranges::all_of(points, finite)) return true;
  vexoer_(Message::SingularMatrix);
  return false;
}

MeshStyle currentMeshStyle() {
  vexosc_(RoutineClass::NominatedDevice, "vDrawFacet");
  return {.smooth = shadingdepth_.shading >= kFirstSmoothShading,
          .textured = texturemapping_.mode > 0,
          .generatedCoordinates = std::ranges::any_of(texturemapping_.generation, &TextureGeneration::mode)};
}

void Quad::drop(size_t corner) {
  // Dropping corner 0 of a, b, c, d leaves b, c, d in front. The last slot is then stale, which is
  // why drawQuad passes on only the first `count` values.
  const auto dropFrom = [corner](Corners& values) { std::shift_left(values.begin() + corner, values.end(), 1); };
  dropFrom(points);
  if (normals) dropFrom(*normals);
  if (texture) dropFrom(*texture);
  --count;
}

void drawQuad(const Quad& quad) {
  const auto inUse = [&](const std::optional<Corners>& values) {
    return values ? std::span(*values).first(quad.count) : std::span<const Point3>();
  };
  vexosc_(RoutineClass::Output, "vDrawFacet");
  drawFacet(std::span(quad.points).first(quad.count), inUse(quad.normals), inUse(quad.texture));
}

bool checkFacetCount(double facets) {
  // Callers multiply in double, so a huge product cannot wrap around, and a NaN fails this test
  // too.
  if (facets <= kMaxFacets) return true;
  vexoer_(Message::TooManyPoints);
  return false;
}

Point3 meanNormal(std::initializer_list<std::optional<Point3>> normals) {
  Point3 sum;
  float count = 0;
  for (const std::optional<Point3>& normal : normals) {
    if (!normal) continue;
    sum = sum + *normal;
    ++count;
  }
  // Without any normal the sum goes back undivided, which avoids 0 / 0.
  return count > 0 ? sum / count : sum;
}

}  // namespace vexo
