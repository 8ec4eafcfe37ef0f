// Cylinders, cones, spheres and volumes: a profile turned about an axis in equal steps.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "draw3d/render/facets.h"
#include "draw3d/solids/local_frame.h"
#include "draw3d/solids/mesh.h"
#include "draw3d/vectors.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/solid_options.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

/// Each point is a radius (x) and a height (y).
using Profile = std::vector<Point2>;

constexpr int32_t kMaxStepsAlong = 100;
constexpr int32_t kLeastSpherePoints = 3;
constexpr float kPoleToPole = 3.14157f;  ///< radians; a little short of pi, so the top has a tiny hole

// The profile starts and ends on the axis, so its first and last facets close the base and the
// top. Radii 2 and 0, height 4 and two rings give (0,0), (2,0), (1,2), (0,4), (0,4): at a pointed
// end the closing facet has no area.
Profile coneProfile(float baseRadius, float topRadius, float height) {
  const int32_t rings = std::min(solidoptions_.resolutionAlong, kMaxStepsAlong);
  const Point2 step = Point2{topRadius - baseRadius, height} / static_cast<float>(rings);
  Profile profile{{0, 0}, {baseRadius, 0}};
  for (int32_t ring = 1; ring <= rings; ++ring) {
    profile.push_back(Point2{baseRadius, 0} + step * static_cast<float>(ring));
  }
  profile.push_back({0, height});
  return profile;
}

Profile sphereProfile(float radius) {
  // Three points are the two poles and the equator. The lower limit also keeps `points - 1` from
  // being zero in the next line.
  const int32_t points = std::clamp(solidoptions_.resolutionAlong, kLeastSpherePoints, kMaxStepsAlong);
  const float step = kPoleToPole / static_cast<float>(points - 1);
  Profile profile;
  for (int32_t k = 0; k < points; ++k) {
    const float angle = static_cast<float>(k) * step;
    // The angle starts at the bottom pole: for radius 1 and three points, the heights are -1,
    // about 0 and 1.
    profile.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
  }
  return profile;
}

// A count of zero or less gives an empty profile and a count of one a single point. Neither makes
// a facet, so revolveprofile_ draws nothing.
Profile givenProfile(const float* radii, const float* heights, int32_t count) {
  Profile profile;
  for (int32_t k = 0; k < count; ++k) profile.push_back({radii[k], heights[k]});
  return profile;
}

/// The facets between the profile and its copy one step further round, bottom corners first.
std::vector<Quad> firstBand(const Profile& profile, float step) {
  const Matrix4 turn = rotationAbout(kAxisY, step);
  std::vector<Quad> band;
  // The profile lies in the plane z = 0, and each pair of neighbouring points makes one quad, so n
  // points give n - 1 quads. The corners run round the quad: low, turned low, turned high, high.
  for (size_t k = 1; k < profile.size(); ++k) {
    const Point3 low = withZ(profile[k - 1], 0);
    const Point3 high = withZ(profile[k], 0);
    band.push_back({.points = {low, (turn * low).xyz(), (turn * high).xyz(), high}});
  }
  return band;
}

void addFlatNormals(std::vector<Quad>& band) {
  // A quad without area has no normal of its own and gets kNoNormal in all corners.
  for (Quad& quad : band) quad.normals.emplace().fill(facetnormal_(quad.points).value_or(kNoNormal));
}

/// A vertex's normal is the mean of those below and above it, turned into the plane of its own meridian.
void addSmoothNormals(std::vector<Quad>& band, float step) {
  // A flat facet's normal points to the middle of the step, half a step away from either meridian.
  // With a step of 30 degrees, the corners on the first meridian take it turned by -15 and those
  // on the next one by +15.
  const Matrix4 back = rotationAbout(kAxisY, -step / 2);
  const Matrix4 on = rotationAbout(kAxisY, step / 2);
  // Past the last facet there is no normal, so the top vertex takes that of the facet below it
  // alone, as the bottom vertex takes that of the facet above.
  const auto normalOf = [&](size_t k) { return k < band.size() ? facetnormal_(band[k].points) : std::nullopt; };
  Point3 low = meanNormal({normalOf(0)});
  for (size_t k = 0; k < band.size(); ++k) {
    const Point3 high = meanNormal({normalOf(k), normalOf(k + 1)});
    band[k].normals = {(back * low).xyz(), (on * low).xyz(), (on * high).xyz(), (back * high).xyz()};
    // The upper vertex of this facet is the lower one of the next, so neighbours share exactly the
    // same normal.
    low = high;
  }
}

/// s runs from `s0` to `s1` across the band, and t from 0 at the top of the profile to 1 at its bottom.
Corners textureOf(const Quad& quad, const Profile& profile, float s0, float s1) {
  // The last profile point counts as the top, whatever its height. With heights from 0 to 4, a
  // quad between 1 and 2 gets t = 0.75 at its low corners and 0.5 at its high ones.
  const float top = profile.back().y;
  const float span = top - profile.front().y;
  // A profile without height would divide by zero here, so the s range is used in the first and
  // third coordinates instead.
  if (nearlyequal_(span, 0)) return {{{s0, 0, s0}, {s1, 0, s0}, {s1, 0, s1}, {s0, 0, s1}}};
  const float low = (top - quad.points.front().y) / span;
  const float high = (top - quad.points.back().y) / span;
  return {{{s0, low, 0}, {s1, low, 0}, {s1, high, 0}, {s0, high, 0}}};
}

/// Every band is the first one again, drawn in a frame that has been turned further.
void revolveprofile_(LocalFrame& frame, const Profile& profile) {
  const MeshStyle style = currentMeshStyle();
  const int32_t bands = solidoptions_.resolutionAround;
  // 12 bands give steps of 30 degrees.
  const float step = 360 / static_cast<float>(bands);
  std::vector<Quad> band = firstBand(profile, step);
  // The whole solid is counted before the first facet goes out, so a refused one leaves nothing
  // half drawn.
  if (band.empty() || !checkFacetCount(static_cast<double>(band.size()) * bands)) return;
  // Normals are worked out once, on the first band, and reused for the others. A textured solid
  // that is not smooth goes out without any.
  if (style.smooth) {
    addSmoothNormals(band, step);
  } else if (!style.textured) {
    addFlatNormals(band);
  }

  for (int32_t k = 0; k < bands; ++k) {
    // A copy, because the texture and the dropped corner belong to this pass only; the stored band
    // must keep its four corners.
    for (Quad quad : band) {
      if (style.textured) {
        quad.texture = style.generatedCoordinates
                           ? Corners{}
                           : textureOf(quad, profile, fraction(k, bands), fraction(k + 1, bands));
      }
      // On the axis the low corner and its turned copy coincide, so the quad becomes a triangle.
      // This has to follow the texture: drop shifts points, normals and texture together, and
      // values set afterwards would no longer match their corners. A quad that closes at its high
      // end keeps all four corners.
      if (coincide(quad.points[0], quad.points[1])) quad.drop(0);
      drawQuad(quad);
    }
    // The next band needs the frame one step further round. A step that is not finite ends the
    // drawing.
    if (!frame.turn(kAxisY, step)) return;
  }
}

/// Turns the frame's y axis onto `axis`. The object angle about y then spins the solid about its own axis.
bool aimAlong(LocalFrame& frame, Point3 axis) {
  const auto degrees = [](float opposite, float adjacent) {
    // Gives exactly 0 or 180 degrees when the axis has almost no part to the side. An axis of zero
    // length gives 0 as well, so the frame stays upright.
    if (nearlyequal_(opposite, 0)) return adjacent < 0 ? 180.0f : 0.0f;
    return std::atan2(opposite, adjacent) / kRadiansPerDegree;
  };
  // The turn about x brings y to the axis's direction in the y-z plane, and the turn about z then
  // leans it sideways. For the axis (1, 0, 0) these are 0 and -90 degrees, for (0, 0, 1) they are
  // 90 and 0.
  return frame.turn(kAxisX, degrees(axis.z, axis.y)) &&
         frame.turn(kAxisZ, degrees(-axis.x, std::hypot(axis.y, axis.z))) && frame.turn(kAxisY, solidoptions_.angles.y);
}

void revolveUpright(Point3 origin, const Profile& profile) {
  // The frame lives as long as this statement, so its destructor restores the program's
  // transformation also when the placement fails or the drawing stops early.
  if (LocalFrame frame; frame.placeAt(origin)) revolveprofile_(frame, profile);
}

void revolveAlong(Point3 origin, Point3 axis, const Profile& profile) {
  if (LocalFrame frame; frame.shift(origin) && aimAlong(frame, axis)) revolveprofile_(frame, profile);
}

// The axis gives both direction and height: (0, 3, 4) makes a solid 5 high that ends at the axis's
// tip.
void drawConeAlong(Point3 origin, Point3 axis, float baseRadius, float topRadius) {
  revolveAlong(origin, axis, coneProfile(baseRadius, topRadius, length(axis)));
}

}  // namespace

void cylind_(const float* x, const float* y, const float* z, const float* radius, const float* height) {
  revolveUpright({*x, *y, *z}, coneProfile(*radius, *radius, *height));
}

void cylby3_(const float* x, const float* y, const float* z, const float* radius, const float* dx, const float* dy,
             const float* dz) {
  drawConeAlong({*x, *y, *z}, {*dx, *dy, *dz}, *radius, *radius);
}

void cylto3_(const float* x, const float* y, const float* z, const float* radius, const float* x2, const float* y2,
             const float* z2) {
  // The end point becomes an axis relative to the start: from (1, 1, 1) to (1, 4, 5) is (0, 3, 4).
  drawConeAlong({*x, *y, *z}, {*x2 - *x, *y2 - *y, *z2 - *z}, *radius, *radius);
}

void cone_(const float* x, const float* y, const float* z, const float* baseRadius, const float* topRadius,
           const float* height) {
  revolveUpright({*x, *y, *z}, coneProfile(*baseRadius, *topRadius, *height));
}

void conby3_(const float* x, const float* y, const float* z, const float* baseRadius, const float* topRadius,
             const float* dx, const float* dy, const float* dz) {
  drawConeAlong({*x, *y, *z}, {*dx, *dy, *dz}, *baseRadius, *topRadius);
}

void conto3_(const float* x, const float* y, const float* z, const float* baseRadius, const float* topRadius,
             const float* x2, const float* y2, const float* z2) {
  drawConeAlong({*x, *y, *z}, {*x2 - *x, *y2 - *y, *z2 - *z}, *baseRadius, *topRadius);
}

void sphere_(const float* x, const float* y, const float* z, const float* radius) {
  revolveUpright({*x, *y, *z}, sphereProfile(*radius));
}

void volume_(const float* x, const float* y, const float* z, const float* radii, const float* heights, const int* n) {
  revolveUpright({*x, *y, *z}, givenProfile(radii, heights, *n));
}

// The heights are used as given; the axis sets only the direction, and its length does not stretch
// the solid.
void volby3_(const float* x, const float* y, const float* z, const float* radii, const float* heights, const int* n,
             const float* dx, const float* dy, const float* dz) {
  revolveAlong({*x, *y, *z}, {*dx, *dy, *dz}, givenProfile(radii, heights, *n));
}

// As with volby3_, the second point only aims the solid, which need not end there.
void volto3_(const float* x, const float* y, const float* z, const float* radii, const float* heights, const int* n,
             const float* x2, const float* y2, const float* z2) {
  revolveAlong({*x, *y, *z}, {*x2 - *x, *y2 - *y, *z2 - *z}, givenProfile(radii, heights, *n));
}
