// Solids and surfaces.
#include "capi/convert.h"
#include "capi/option_list.h"
#include "kernel/geometry/numeric.h"

using namespace vexo;

namespace {

// Draws solids and surfaces from a few fixed arguments and a list of optional key and value pairs.
// An entry reads its options into an OptionList, sends resolution, subdivisions or angles to the
// kernel as settings, and then calls the drawing routine, which relies on those settings being
// made first. The settings an entry makes are sent with defaults for missing options, so values
// from an earlier solid don't carry over. Points of curves and profiles are split into coordinate
// arrays, and grids are transposed as well.
constexpr int kDefaultResolution = 10;
constexpr int kDefaultStepsPerInterval = 4;

// The keys that a routine knows decide how the values of the others are passed over.
constexpr std::initializer_list<int> kSurfaceKeys = {V_STEPS_1, V_STEPS_2};
// A key must be in the list of each entry that reads it. Spheres, for example, take steps and
// angles but no vectors.
constexpr std::initializer_list<int> kSphereKeys = {V_STEPS_1, V_STEPS_2, V_ANGLE_X, V_ANGLE_Y, V_ANGLE_Z};
constexpr std::initializer_list<int> kCubeKeys = {V_STEPS_1, V_STEPS_2, V_STEPS_3, V_ANGLE_X, V_ANGLE_Y, V_ANGLE_Z};
constexpr std::initializer_list<int> kVolumeKeys = {V_STEPS_1, V_STEPS_2,   V_ANGLE_X, V_ANGLE_Y,
                                                    V_ANGLE_Z, V_TO_POINTS, V_VECTOR_2};
constexpr std::initializer_list<int> kConeKeys = {V_STEPS_1, V_STEPS_2,   V_ANGLE_X,  V_ANGLE_Y,
                                                  V_ANGLE_Z, V_TO_POINTS, V_VECTOR_2, V_SOLID_HEIGHT};
// Wedges have no step keys, because drawBoxOrWedge is called for them without setSubdivisions.
constexpr std::initializer_list<int> kWedgeKeys = {V_ANGLE_X, V_ANGLE_Y,   V_ANGLE_Z,  V_WIDTH,    V_HEIGHT,
                                                   V_DEPTH,   V_TO_POINTS, V_VECTOR_1, V_VECTOR_2, V_VECTOR_3};
constexpr std::initializer_list<int> kBoxKeys = {V_STEPS_1,  V_STEPS_2,  V_STEPS_3, V_ANGLE_X, V_ANGLE_Y,
                                                 V_ANGLE_Z,  V_WIDTH,    V_HEIGHT,  V_DEPTH,   V_TO_POINTS,
                                                 V_VECTOR_1, V_VECTOR_2, V_VECTOR_3};

// An angle that isn't given is sent as 0, which clears the rotation left by an earlier solid.
void setAngles(const OptionList& options) {
  const float angles[] = {options.real(V_ANGLE_X, 0), options.real(V_ANGLE_Y, 0), options.real(V_ANGLE_Z, 0)};
  objang_(&angles[0], &angles[1], &angles[2]);
}

void setResolution(const OptionList& options) {
  const int around = options.integer(V_STEPS_1, kDefaultResolution);
  const int along = options.integer(V_STEPS_2, kDefaultResolution);
  objcom_(&around, &along);
}

void setResolutionAndAngles(const OptionList& options) {
  setResolution(options);
  setAngles(options);
}

// Boxes and cubes default to one part in each direction, unlike the curved solids, which use
// kDefaultResolution.
void setSubdivisions(const OptionList& options) {
  const int counts[] = {options.integer(V_STEPS_1, 1), options.integer(V_STEPS_2, 1), options.integer(V_STEPS_3, 1)};
  boxcom_(&counts[0], &counts[1], &counts[2]);
}

/// A vector option as an offset from the solid's own point.
std::optional<VPoint3D> vectorOption(const OptionList& options, int key, VPoint3D from) {
  const auto* given = options.pointer<const VPoint3D>(key);
  if (!given) return std::nullopt;
  // Without V_TO_POINTS the vector is already an offset. With it, the vector is a target point:
  // from (1, 2, 3) to the point (1, 2, 8) gives the offset (0, 0, 5).
  if (options.integer(V_TO_POINTS, 0) == 0) return *given;
  return VPoint3D{given->x - from.x, given->y - from.y, given->z - from.z};
}

// The two routine pointers let boxes and wedges share this code; both must have the parameter
// lists of box_ and boxby3_.
void drawBoxOrWedge(const OptionList& options, VPoint3D at, decltype(box_)* bySizes, decltype(boxby3_)* byEdges) {
  setAngles(options);
  const VPoint3D size{options.real(V_WIDTH, 1), options.real(V_HEIGHT, 1), options.real(V_DEPTH, 1)};
  const auto first = vectorOption(options, V_VECTOR_1, at);
  const auto second = vectorOption(options, V_VECTOR_2, at);
  const auto third = vectorOption(options, V_VECTOR_3, at);
  // The plain sizes are enough only when no edge vector was given. A single vector is sufficient
  // to need the form with three edges.
  if (!first && !second && !third) return bySizes(&at.x, &at.y, &at.z, &size.x, &size.y, &size.z);

  // A missing edge lies along its own axis with the length from the size options. With V_WIDTH 2
  // and only V_VECTOR_2 as (0, 1, 1), the edges are (2, 0, 0), (0, 1, 1) and (0, 0, 1).
  const VPoint3D a = first.value_or(VPoint3D{size.x, 0, 0});
  const VPoint3D b = second.value_or(VPoint3D{0, size.y, 0});
  const VPoint3D c = third.value_or(VPoint3D{0, 0, size.z});
  byEdges(&at.x, &at.y, &at.z, &a.x, &a.y, &a.z, &b.x, &b.y, &b.z, &c.x, &c.y, &c.z);
}

void drawCone(const OptionList& options, VPoint3D at, float baseRadius, float topRadius) {
  setResolutionAndAngles(options);
  // An axis vector carries both direction and length, so V_SOLID_HEIGHT is ignored when one is
  // given.
  if (const auto axis = vectorOption(options, V_VECTOR_2, at)) {
    return conby3_(&at.x, &at.y, &at.z, &baseRadius, &topRadius, &axis->x, &axis->y, &axis->z);
  }
  const float height = options.real(V_SOLID_HEIGHT, 1);
  cone_(&at.x, &at.y, &at.z, &baseRadius, &topRadius, &height);
}

/// A C grid in Fortran's order, with all x before all y and all z. It is left empty when a count is below 1.
class TransposedGrid : public Coordinates3D {
 public:
  // The base allocates room for all points without a source, because they can't be copied in one
  // run: each has to move to a new position.
  TransposedGrid(const VPoint3D* grid, int nu, int nv) : Coordinates3D(pointCount(nu, nv)) {
    // An empty grid counts as gathered, so the drawing routine is still called and sees the bad
    // count.
    if (pointCount(nu, nv) == 0) return;
    // The product is formed in 64 bits and compared with the saturated count. They differ when nu
    // times nv doesn't fit an int, and the grid is then refused, as it is when the pointer is
    // null.
    gathered_ = grid && int64_t{nu} * nv == pointCount(nu, nv);
    // Testing the object in the condition uses the operator below, so a null grid or failed
    // storage ends the loop before any point is read.
    for (int64_t i = 0; *this && i < nu; ++i) {
      // In the source v runs fastest, in the result u does. For nu 2 and nv 3, the point at i 0, j
      // 1 moves from index 1 to 2, and the one at i 1, j 0 from index 3 to 1.
      for (int64_t j = 0; j < nv; ++j) copyFrom(&grid[i * nv + j], 1, i + j * nu);
    }
  }

  // This hides the base operator, which knows nothing of gathered_. Testing the grid through a
  // reference to the base would miss a refused grid.
  explicit operator bool() const { return gathered_ && Coordinates3D::operator bool(); }

 private:
  // Returns 0 for any count below 1, so two negative counts can't multiply to a positive size.
  static int64_t pointCount(int nu, int nv) { return nu < 1 || nv < 1 ? 0 : saturate(int64_t{nu} * nv); }

  bool gathered_ = true;
};

// Four steps for each interval between neighbouring points: 5 points have 4 intervals and give 16
// steps. The 64-bit product keeps a large count from overflowing before it is saturated.
int defaultSplineSteps(int points) { return saturate(kDefaultStepsPerInterval * (int64_t{points} - 1)); }

}  // namespace

void vDrawRect3D(float x1, float x2, float y1, float y2, float z1, float z2) { rect3d_(&x1, &x2, &y1, &y2, &z1, &z2); }

void vDrawCube(float x, float y, float z, float side, ...) {
  va_list arguments;
  va_start(arguments, side);
  const OptionList options(arguments, kCubeKeys);
  va_end(arguments);
  // Subdivisions and angles are kernel settings that cube_ has no arguments for, so both must be
  // sent before it.
  setSubdivisions(options);
  setAngles(options);
  cube_(&x, &y, &z, &side);
}

void vDrawBox(float x, float y, float z, ...) {
  va_list arguments;
  va_start(arguments, z);
  const OptionList options(arguments, kBoxKeys);
  va_end(arguments);
  setSubdivisions(options);
  drawBoxOrWedge(options, {x, y, z}, box_, boxby3_);
}

void vDrawWedge(float x, float y, float z, ...) {
  va_list arguments;
  va_start(arguments, z);
  const OptionList options(arguments, kWedgeKeys);
  va_end(arguments);
  drawBoxOrWedge(options, {x, y, z}, wedge_, wegby3_);
}

void vDrawCylinder(float x, float y, float z, float radius, ...) {
  va_list arguments;
  va_start(arguments, radius);
  const OptionList options(arguments, kConeKeys);
  va_end(arguments);
  // A cylinder is a cone with equal radii, so it takes the same options, including the axis vector
  // and the height.
  drawCone(options, {x, y, z}, radius, radius);
}

void vDrawCone(float x, float y, float z, float baseRadius, float topRadius, ...) {
  va_list arguments;
  va_start(arguments, topRadius);
  const OptionList options(arguments, kConeKeys);
  va_end(arguments);
  drawCone(options, {x, y, z}, baseRadius, topRadius);
}

void vDrawSphere(float x, float y, float z, float radius, ...) {
  va_list arguments;
  va_start(arguments, radius);
  const OptionList options(arguments, kSphereKeys);
  va_end(arguments);
  setResolutionAndAngles(options);
  sphere_(&x, &y, &z, &radius);
}

void vDrawBezierSphere(float x, float y, float z, float radius, ...) {
  va_list arguments;
  va_start(arguments, radius);
  const OptionList options(arguments, kSphereKeys);
  va_end(arguments);
  setResolutionAndAngles(options);
  bezsph_(&x, &y, &z, &radius);
}

void vDrawVolume(float x, float y, float z, int n, const VPoint2D* profile, ...) {
  va_list arguments;
  va_start(arguments, profile);
  const OptionList options(arguments, kVolumeKeys);
  va_end(arguments);
  setResolution(options);
  const Coordinates2D points(profile, n);
  if (!points) return;
  // With an axis the volume is placed by the vector alone, and the angle options are neither sent
  // nor used. The angles are set only for the upright form below.
  if (const auto axis = vectorOption(options, V_VECTOR_2, {x, y, z})) {
    return volby3_(&x, &y, &z, points.x(), points.y(), &n, &axis->x, &axis->y, &axis->z);
  }
  setAngles(options);
  volume_(&x, &y, &z, points.x(), points.y(), &n);
}

void vDrawBezierVolume(float x, float y, float z, int n, const VPoint2D* profile, ...) {
  va_list arguments;
  va_start(arguments, profile);
  // The sphere's keys fit here because this volume takes steps and angles but no axis vector.
  const OptionList options(arguments, kSphereKeys);
  va_end(arguments);
  setResolutionAndAngles(options);
  if (Coordinates2D points(profile, n); points) bezvol_(&x, &y, &z, points.x(), points.y(), &n);
}

void vDrawSplineSurface(int nu, int nv, const VPoint3D* grid, ...) {
  va_list arguments;
  va_start(arguments, grid);
  const OptionList options(arguments, kSurfaceKeys);
  va_end(arguments);
  // The default depends on the number of points in each direction, so a denser grid is drawn with
  // more steps. These counts are arguments of splsur_, not settings.
  const int stepsU = options.integer(V_STEPS_1, defaultSplineSteps(nu));
  const int stepsV = options.integer(V_STEPS_2, defaultSplineSteps(nv));
  if (TransposedGrid at(grid, nu, nv); at) splsur_(&nu, &nv, at.x(), at.y(), at.z(), &stepsU, &stepsV);
}

void vDrawBezierSurface(int nu, int nv, const VPoint3D* net, ...) {
  va_list arguments;
  va_start(arguments, net);
  const OptionList options(arguments, kSurfaceKeys);
  va_end(arguments);
  setResolution(options);
  // Only the x array is passed: TransposedGrid keeps all x, then all y, then all z, so the routine
  // can reach the whole net from that one address.
  if (TransposedGrid at(net, nu, nv); at) bezsur_(at.x(), &nu, &nv);
}

void vDrawRuledBezierSurface(int count1, const VPoint3D* curve1, int count2, const VPoint3D* curve2, ...) {
  va_list arguments;
  va_start(arguments, curve2);
  const OptionList options(arguments, kSurfaceKeys);
  va_end(arguments);
  setResolution(options);
  const Coordinates3D a(curve1, count1);
  const Coordinates3D b(curve2, count2);
  // Both curves must be gathered before the call; if either fails, nothing is drawn. Their counts
  // may differ.
  if (a && b) rulbez_(a.x(), a.y(), a.z(), &count1, b.x(), b.y(), b.z(), &count2);
}

void vDrawSweptBezierSurface(int count1, const VPoint3D* curve1, int count2, const VPoint3D* curve2, ...) {
  va_list arguments;
  va_start(arguments, curve2);
  const OptionList options(arguments, kSurfaceKeys);
  va_end(arguments);
  setResolution(options);
  const Coordinates3D a(curve1, count1);
  const Coordinates3D b(curve2, count2);
  if (a && b) swebez_(a.x(), a.y(), a.z(), &count1, b.x(), b.y(), b.z(), &count2);
}

void vDrawTabulatedBezierSurface(int n, const VPoint3D* curve, const VPoint3D* shift, ...) {
  va_list arguments;
  va_start(arguments, shift);
  const OptionList options(arguments, kSurfaceKeys);
  va_end(arguments);
  setResolution(options);
  // The shift is read through its pointer, so a null one is treated like a curve that can't be
  // gathered and draws nothing.
  if (Coordinates3D at(curve, n); at && shift) tabbez_(at.x(), at.y(), at.z(), &n, &shift->x, &shift->y, &shift->z);
}
