// The spline surface through a grid of points.

#include <vector>

#include "draw2d/curves/spline.h"
#include "draw3d/solids/mesh.h"
#include "draw3d/vectors.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/transform_state.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

constexpr int32_t kMaxSteps = 1024;
constexpr int32_t kLeastPoints = 3;

/// How one direction of the surface is divided.
struct Division {
  int32_t points;
  int32_t wantedSteps;

  // Every interval gets the same whole number of steps: 20 wanted steps over 4 points give 6 for
  // each interval and 18 in all. The test on `points` keeps a single point from dividing by zero.
  int32_t stepsPerInterval() const { return points < 2 ? 0 : wantedSteps / (points - 1); }
  int32_t steps() const { return points < 2 ? 0 : stepsPerInterval() * (points - 1); }
};

/// Reports what is wrong, and returns whether there is anything to draw.
bool checkDivisions(Division u, Division v) {
  const auto refuse = [](Message error) {
    vexoer_(error);
    return false;
  };
  // The limit applies to the rounded count: with 4 points, 1025 wanted steps become 1023 and pass,
  // while 1026 are refused.
  if (u.steps() > kMaxSteps || v.steps() > kMaxSteps) return refuse(Message::BadSurfaceSteps);
  // No points is an empty surface, not an error, so this returns quietly before the tests that
  // report.
  if (u.points == 0 || v.points == 0) return false;
  if (u.points < 0 || v.points < 0) return refuse(Message::NegativePointCount);
  if (u.points < kLeastPoints || v.points < kLeastPoints) return refuse(Message::TooFewCurvePoints);
  if (u.wantedSteps < 0 || v.wantedSteps < 0) return refuse(Message::BadSurfaceSteps);
  if (u.wantedSteps > u.steps() || v.wantedSteps > v.steps()) warn(Message::SurfaceStepsReduced);
  // Fewer wanted steps than intervals round down to none: 2 steps over 4 points warn above and
  // then draw nothing.
  return u.steps() > 0 && v.steps() > 0;
}

struct Sample {
  Point3 point;
  Point3 tangent;
};

/// The spline with free ends through `pointAt(0)`, `pointAt(1)` and so on, at every step of the division.
template <class PointAt>
std::vector<Sample> splinesample3_(Division division, PointAt pointAt) {
  // Needs enough points for at least one section, since the first one is read without a test;
  // checkDivisions has asked for kLeastPoints.
  CurvePoints curve;
  for (int32_t i = 0; i < division.points; ++i) curve.points.push_back(pointAt(i));
  const std::vector<CubicSection> sections =
      parametricSpline(curve, {}, curveattributes_.tension, curveattributes_.ends3d);

  const int32_t steps = division.stepsPerInterval();
  // Only the very first sample is taken at the start of a section. The others begin at step 1,
  // because step 0 would repeat the end of the section before. Three sections of 6 steps give 1 +
  // 3 * 6 = 19 samples, which is the steps() + 1 that sampleSurface expects.
  std::vector<Sample> samples{{sections.front().from, sections.front().leave}};
  for (const CubicSection& section : sections) {
    for (int32_t step = 1; step <= steps; ++step) {
      samples.push_back({section.at(fraction(step, steps)), section.derivative(fraction(step, steps))});
    }
  }
  return samples;
}

/// Splines along the given rows, then across those at every step. The tangents are along u.
Grid<Sample> sampleSurface(const Grid<Point3>& given, Division u, Division v) {
  std::vector<std::vector<Sample>> rows;
  for (int32_t i = 0; i < u.points; ++i) rows.push_back(splinesample3_(v, [&](int32_t j) { return given(i, j); }));

  Grid<Sample> surface(u.steps() + 1, v.steps() + 1);
  for (int32_t c = 0; c < surface.columns(); ++c) {
    // The second pass runs through the points of the first, one from each given row. Its samples
    // fill a column of the surface, and their tangents are the ones that surfaceNormals uses for
    // u.
    const std::vector<Sample> column = splinesample3_(u, [&](int32_t i) { return rows[i][c].point; });
    for (int32_t r = 0; r < surface.rows(); ++r) surface(r, c) = column[r];
  }
  return surface;
}

/// Zero where the surface has no tangent plane.
Grid<Point3> surfaceNormals(const Grid<Sample>& surface, Division v) {
  Grid<Point3> normals(surface.rows(), surface.columns());
  for (int32_t r = 0; r < surface.rows(); ++r) {
    // The surface keeps no tangents along v, so each row is splined again through its samples at
    // the given columns. With 6 steps per interval, j = 2 reads column 12. The result has one
    // sample for each column of the row.
    const auto row = splinesample3_(v, [&](int32_t j) { return surface(r, j * v.stepsPerInterval()).point; });
    for (int32_t c = 0; c < surface.columns(); ++c) {
      normals(r, c) = unitVector(cross(surface(r, c).tangent, row[c].tangent)).value_or(Point3{});
    }
  }
  return normals;
}

/// An open surface has no inside, so it is lit on the side that shows.
Corners facingViewer(Corners normals) {
  // The sum decides for the whole cell, so its four normals turn together and shading across it
  // stays even. Zero normals add nothing to the decision.
  if (dot(normals[0] + normals[1] + normals[2] + normals[3], viewstate_.direction) > 0) {
    for (Point3& normal : normals) normal = -normal;
  }
  return normals;
}

// The corners go round the cell, not in reading order, which would make a crossed quad. `valueAt`
// may be a function or a Grid, since both are called with row and column.
template <class ValueAt>
Corners cellOf(int32_t r, int32_t c, const ValueAt& valueAt) {
  return {valueAt(r, c), valueAt(r + 1, c), valueAt(r + 1, c + 1), valueAt(r, c + 1)};
}

void drawSplineSurface(const Grid<Point3>& given, Division u, Division v) {
  const MeshStyle style = currentMeshStyle();
  const Grid<Sample> surface = sampleSurface(given, u, v);
  // The empty grid is never read, because the loop asks for normals under the same condition.
  const Grid<Point3> normals = style.smooth ? surfaceNormals(surface, v) : Grid<Point3>(0, 0);
  const int32_t stepsU = u.steps();
  const int32_t stepsV = v.steps();
  const auto pointAt = [&](int32_t r, int32_t c) { return surface(r, c).point; };
  // The second coordinate runs backwards, from 1 at the first column to 0 at the last; with 4
  // steps, column 1 has 0.75.
  const auto textureAt = [&](int32_t r, int32_t c) { return Point3{fraction(r, stepsU), 1 - fraction(c, stepsV), 0}; };

  for (int32_t c = 0; c < stepsV; ++c) {
    for (int32_t r = 0; r < stepsU; ++r) {
      Quad quad{.points = cellOf(r, c, pointAt)};
      if (style.smooth) quad.normals = facingViewer(cellOf(r, c, normals));
      if (style.textured && !style.generatedCoordinates) quad.texture = cellOf(r, c, textureAt);
      drawQuad(quad);
    }
  }
}

}  // namespace

void splsur_(const int* nu, const int* nv, const float* x, const float* y, const float* z, const int* stepsU,
             const int* stepsV) {
  vexosc_(RoutineClass::Output, "vDrawSplineSurface");
  const Division u{*nu, *stepsU};
  const Division v{*nv, *stepsV};
  // The counts are checked before readGrid, which uses them for the size of the grid and for how
  // much of the arrays to read.
  if (!checkDivisions(u, v)) return;
  const Grid<Point3> grid = readGrid(x, y, z, *nu, *nv);
  if (checkFinitePoints(grid.values())) drawSplineSurface(grid, u, v);
}
