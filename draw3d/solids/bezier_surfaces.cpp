// The surfaces and solids that are made of Bezier patches.

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "draw2d/curves/bezier.h"
#include "draw2d/point_arrays.h"
#include "draw3d/solids/bezier_patch.h"
#include "draw3d/solids/local_frame.h"
#include "kernel/frame/entry_check.h"
#include "kernel/state/solid_options.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

using Curve = std::vector<Point3>;

/// The net is checked under the name of the routine that the program called, before its facets take theirs.
void drawNet(Grid<Point3> net, std::string_view routine) {
  vexosc_(RoutineClass::NominatedDevice, routine);
  const int32_t stepsU = solidoptions_.resolutionAround;
  const int32_t stepsV = solidoptions_.resolutionAlong;
  if (!checkFinitePoints(net.values()) || !checkFacetCount(static_cast<double>(stepsU) * stepsV)) return;
  const MeshStyle style = currentMeshStyle();
  beziertessellate_({.net = std::move(net), .stepsU = stepsU, .stepsV = stepsV}, style);
}

void drawRuled(Curve first, Curve second) {
  while (first.size() < second.size()) first = bezierelevate_(first);
  while (second.size() < first.size()) second = bezierelevate_(second);
  Grid<Point3> net(static_cast<int32_t>(first.size()), 2);
  for (int32_t i = 0; i < net.rows(); ++i) {
    net(i, 0) = first[i];
    net(i, 1) = second[i];
  }
  drawNet(std::move(net), "vDrawRuledBezierSurface");
}

void drawSwept(const Curve& curve, const Curve& offsets, std::string_view routine) {
  Grid<Point3> net(static_cast<int32_t>(curve.size()), static_cast<int32_t>(offsets.size()));
  for (int32_t i = 0; i < net.rows(); ++i) {
    for (int32_t j = 0; j < net.columns(); ++j) net(i, j) = curve[i] + offsets[j];
  }
  drawNet(std::move(net), routine);
}

/// The inner control points of a cubic quarter circle lie this far along its end tangents.
constexpr float kArm = 0.552f;

struct Quarter {
  std::array<Point2, 4> circle;  ///< x and z of the control points, for a radius of 1
  Seams seams;
  float textureStart;
};

constexpr Quarter kQuarters[] = {
    {{{{0, 1}, {kArm, 1}, {1, kArm}, {1, 0}}}, {kAxisX, kAxisZ}, 0.75f},
    {{{{-1, 0}, {-1, kArm}, {-kArm, 1}, {0, 1}}}, {kAxisZ, kAxisX}, 0.5f},
    {{{{0, -1}, {-kArm, -1}, {-1, -kArm}, {-1, 0}}}, {kAxisX, kAxisZ}, 0.25f},
    {{{{1, 0}, {1, -kArm}, {kArm, -1}, {0, -1}}}, {kAxisZ, kAxisX}, 0},
};
constexpr float kQuarterShare = 0.25f;

/// The control points of one Bezier curve, and which part of the solid's whole length it is, counted from the top.
struct ProfilePiece {
  std::span<const float> radii;
  std::span<const float> heights;
  float share = 1;
  float start = 0;
};

/// v runs from the end of the profile to its start.
Grid<Point3> quarterNet(const Quarter& quarter, const ProfilePiece& piece) {
  Grid<Point3> net(static_cast<int32_t>(quarter.circle.size()), static_cast<int32_t>(piece.radii.size()));
  for (int32_t i = 0; i < net.rows(); ++i) {
    for (int32_t j = 0; j < net.columns(); ++j) {
      const Point2 around = quarter.circle[i] * piece.radii[j];
      net(i, net.columns() - 1 - j) = {around.x, piece.heights[j], around.y};
    }
  }
  return net;
}

void bezierrevolve_(Point3 centre, std::initializer_list<ProfilePiece> pieces, std::string_view routine) {
  // The net is placed before it is drawn, so this frame takes no step that would switch the transformation on.
  const LocalFrame frame;
  if (!vexo10_.transon) replaceTransform({});
  // Its checks are reported under the name of the routine that the program called, before the facets take theirs.
  vexosc_(RoutineClass::NominatedDevice, routine);
  const Matrix4 placement = placementAt(centre);
  if (!checkFinite(placement)) return;
  const double around = solidoptions_.resolutionAround;
  const double along = solidoptions_.resolutionAlong;
  if (!checkFacetCount(around * along)) return;
  for (const ProfilePiece& piece : pieces) {
    std::vector<Point3> profile;
    for (size_t j = 0; j < piece.radii.size(); ++j) profile.push_back({piece.radii[j], piece.heights[j], 0});
    if (!checkFinitePoints(profile)) return;
  }
  const MeshStyle style = currentMeshStyle();

  for (const ProfilePiece& piece : pieces) {
    for (const Quarter& quarter : kQuarters) {
      beziertessellate_({.net = quarterNet(quarter, piece),
                         .stepsU = std::max(nint(around * kQuarterShare), 1),
                         .stepsV = nint(along * piece.share),
                         .textureScale = {kQuarterShare, piece.share},
                         .textureOffset = {quarter.textureStart, piece.start},
                         .seams = quarter.seams,
                         .placement = placement},
                        style);
    }
  }
}

}  // namespace

void bezsur_(const float* net, const int* nu, const int* nv) {
  if (*nu < 1 || *nv < 1) return;
  const int64_t plane = int64_t{*nu} * *nv;
  drawNet(readGrid(net, net + plane, net + 2 * plane, *nu, *nv), "vDrawBezierSurface");
}

void rulbez_(const float* x1, const float* y1, const float* z1, const int* count1, const float* x2, const float* y2,
             const float* z2, const int* count2) {
  if (*count1 < 1 || *count2 < 1) return;
  drawRuled(readPoints({x1, y1, z1}, *count1), readPoints({x2, y2, z2}, *count2));
}

void swebez_(const float* x1, const float* y1, const float* z1, const int* count1, float* x2, float* y2, float* z2,
             const int* count2) {
  if (*count1 < 1 || *count2 < 1) return;
  const Curve curve = readPoints({x1, y1, z1}, *count1);
  Curve path = readPoints({x2, y2, z2}, *count2);
  const Point3 start = path.front();
  for (size_t j = 0; j < path.size(); ++j) {
    path[j] = path[j] - start;
    ResultArrays{x2, y2, z2}.store(j, path[j]);
  }
  drawSwept(curve, path, "vDrawSweptBezierSurface");
}

void tabbez_(const float* x, const float* y, const float* z, const int* n, const float* dx, const float* dy,
             const float* dz) {
  if (*n >= 1) drawSwept(readPoints({x, y, z}, *n), {Point3{}, Point3{*dx, *dy, *dz}}, "vDrawTabulatedBezierSurface");
}

void bezvol_(const float* x, const float* y, const float* z, const float* radii, const float* heights, const int* n) {
  if (*n < 1) return;
  const auto count = static_cast<size_t>(*n);
  bezierrevolve_({*x, *y, *z}, {{.radii = {radii, count}, .heights = {heights, count}}}, "vDrawBezierVolume");
}

void bezsph_(const float* x, const float* y, const float* z, const float* radius) {
  using Four = std::array<float, 4>;
  const float r = *radius;
  const float arm = kArm * r;
  bezierrevolve_(
      {*x, *y, *z},
      {{Four{0, arm, r, r}, Four{-r, -r, -arm, 0}, 0.5f, 0.5f}, {Four{r, r, arm, 0}, Four{0, arm, r, r}, 0.5f, 0}},
      "vDrawBezierSphere");
}
