/*
 * Samples a Bezier patch at the corners of a grid of cells and draws one facet for each cell. The
 * points are worked out once for the whole patch in the net's own frame, and the placement is
 * applied last, because the seams refer to that frame. For smooth shading the cell normals are
 * also worked out beforehand, and a vertex normal is the mean over the four cells that meet there.
 * Cells beyond the border are supplied by mirroring at the seams or, without seams, by the control
 * net.
 */
#include "draw3d/solids/bezier_patch.h"

#include <algorithm>
#include <array>
#include <vector>

#include "draw2d/curves/bezier.h"
#include "draw3d/render/facets.h"
#include "kernel/geometry/polygon.h"

namespace vexo {
namespace {

using Normal = std::optional<Point3>;

struct CellCorner {
  int32_t du, dv;
};
// The order runs round the cell. Points, normals and texture coordinates all follow it, so index k
// means the same vertex in each of them.
constexpr std::array<CellCorner, 4> kCellCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

Corners cornersOf(const Grid<Point3>& grid, int32_t a, int32_t b) {
  Corners corners;
  for (size_t k = 0; k < corners.size(); ++k) corners[k] = grid(a + kCellCorners[k].du, b + kCellCorners[k].dv);
  return corners;
}

/// The surface at the corners of all cells.
Grid<Point3> sample(const BezierPatch& patch) {
  // Cells have one more line of corners than there are steps.
  Grid<Point3> points(patch.stepsU + 1, patch.stepsV + 1);
  std::vector<Point3> curveAlongU(patch.net.rows());
  for (int32_t b = 0; b <= patch.stepsV; ++b) {
    for (int32_t i = 0; i < patch.net.rows(); ++i) {
      // At a fixed v, each row of the net gives one point, and these are the control points of the
      // curve along u that the next loop evaluates.
      curveAlongU[i] = bezierpoint_(patch.net.row(i), fraction(b, patch.stepsV));
    }
    for (int32_t a = 0; a <= patch.stepsU; ++a) points(a, b) = bezierpoint_(curveAlongU, fraction(a, patch.stepsU));
  }
  return points;
}

// The axis is the normal of the seam plane, so the reflection changes the sign of that one
// component. An empty normal stays empty.
Normal mirrored(Normal normal, Axis axis) {
  if (normal) (axis == kAxisX ? normal->x : normal->z) *= -1;
  return normal;
}

/// The normals of a patch's cells, from which those of its vertices are blended.
class CellNormals {
 public:
  CellNormals(const BezierPatch& patch, const Grid<Point3>& points)
      : patch_(patch), cells_(patch.stepsU, patch.stepsV) {
    for (int32_t a = 0; a < patch.stepsU; ++a) {
      for (int32_t b = 0; b < patch.stepsV; ++b) cells_(a, b) = facetnormal_(cornersOf(points, a, b));
    }
  }

  Point3 beziervertexnormal_(int32_t a, int32_t b, CellCorner corner) const {
    // The corner decides on which side the neighbours lie: for corner {1, 0} of cell (2, 3) they
    // are (3, 3), (3, 2) and (2, 2).
    const int32_t nextA = corner.du ? a + 1 : a - 1;
    const int32_t nextB = corner.dv ? b + 1 : b - 1;
    return meanNormal(
        {cells_(a, b), beziercellnormal_(nextA, b), beziercellnormal_(nextA, nextB), beziercellnormal_(a, nextB)});
  }

 private:
  /// What a neighbouring cell contributes; it may lie one step outside the patch.
  Normal beziercellnormal_(int32_t a, int32_t b) const {
    const int32_t lastA = patch_.stepsU - 1;
    const int32_t lastB = patch_.stepsV - 1;
    // Without seams the outermost ring of cells also takes the net's normals when it is asked for
    // as a neighbour, not just the cells outside. With fewer than three steps either way, all
    // neighbours come from the net.
    if (!patch_.seams) return a > 0 && b > 0 && a < lastA && b < lastB ? cells_(a, b) : netNormalNear(a, b);

    // Past either end of v the nearest cell is used unmirrored; only the ends of u have seams.
    const Normal nearest = cells_(std::clamp(a, 0, lastA), std::clamp(b, 0, lastB));
    if (a < 0) return mirrored(nearest, patch_.seams->start);
    return a > lastA ? mirrored(nearest, patch_.seams->end) : nearest;
  }

  /// Along a free border the control net stands in for the surface.
  Normal netNormalNear(int32_t a, int32_t b) const {
    const Grid<Point3>& net = patch_.net;
    // A net this thin has no cell to take a normal from, and the upper bound of the clamp below
    // would fall under 0.
    if (net.rows() < 2 || net.columns() < 2) return std::nullopt;
    const auto nearCell = [](int32_t cell, int32_t steps, int64_t points) {
      // Scales a cell to the net and stops at points - 2, so that the corner one further on
      // exists. With 4 points and 8 steps, cell -1 gives 0 and cell 8 gives 3, held to 2.
      return static_cast<int32_t>(std::clamp<int64_t>(points * (cell + 1) / steps - 1, 0, points - 2));
    };
    return facetnormal_(
        cornersOf(net, nearCell(a, patch_.stepsU, net.rows()), nearCell(b, patch_.stepsV, net.columns())));
  }

  const BezierPatch& patch_;
  Grid<Normal> cells_;
};

Corners textureOf(const BezierPatch& patch, int32_t a, int32_t b) {
  Corners texture;
  for (size_t k = 0; k < texture.size(); ++k) {
    texture[k].x = patch.textureScale.x * fraction(a + kCellCorners[k].du, patch.stepsU) + patch.textureOffset.x;
    texture[k].y = patch.textureScale.y * fraction(b + kCellCorners[k].dv, patch.stepsV) + patch.textureOffset.y;
  }
  return texture;
}

Corners normalsOf(const CellNormals& cells, int32_t a, int32_t b) {
  Corners normals;
  for (size_t k = 0; k < normals.size(); ++k) normals[k] = cells.beziervertexnormal_(a, b, kCellCorners[k]);
  return normals;
}

Corners transformed(const Matrix4& m, Corners corners) {
  for (Point3& corner : corners) corner = (m * corner).xyz();
  return corners;
}

// Normals are directions, so they must turn with the placement but not move with it.
Matrix4 withoutShift(Matrix4 m) {
  for (const Axis row : {kAxisX, kAxisY, kAxisZ}) m(row, kAxisW) = 0;
  return m;
}

}  // namespace

void beziertessellate_(const BezierPatch& patch, MeshStyle style) {
  const Grid<Point3> points = sample(patch);
  const Matrix4 turn = withoutShift(patch.placement);
  std::optional<CellNormals> cells;
  if (style.smooth) cells.emplace(patch, points);

  for (int32_t a = 0; a < patch.stepsU; ++a) {
    for (int32_t b = 0; b < patch.stepsV; ++b) {
      Quad quad{.points = transformed(patch.placement, cornersOf(points, a, b))};
      if (cells) quad.normals = transformed(turn, normalsOf(*cells, a, b));
      if (style.textured) quad.texture = style.generatedCoordinates ? Corners{} : textureOf(patch, a, b);
      // Corners 1 and 2 are the edge at the larger v. It shrinks to a point where a profile has
      // radius 0, and one of the two is then dropped.
      if (coincide(quad.points[1], quad.points[2])) quad.drop(2);
      drawQuad(quad);
    }
  }
}

}  // namespace vexo
