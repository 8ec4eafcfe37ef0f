/*
 * Draws a circular arc in space, or moves along one, by turning it into a plane arc in a frame of
 * its own. The exported routines differ only in addressing and pen, and share one setup that
 * checks the points, builds the frame, records the arc and draws it. The frame has its origin at
 * the centre, its x axis towards the start and its z axis along the normal. An arc rebuilt from
 * its record can go straight to the drawing step, without being checked or recorded again.
 */
#include "draw3d/primitives/arcs.h"

#include <algorithm>
#include <array>

#include "draw2d/arcs.h"
#include "draw3d/transform/matrices.h"
#include "draw3d/vectors.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/store/store_request.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

// The 4 by 4 frame matrix fills the front of a record; nine more reals follow it.
constexpr size_t kFrameReals = 16;

void recordArc3(const Arc3& arc, Pen pen) {
  // The order is a contract with arc3OfRecord, which reads these by position; change both
  // together. The frame and these nine need 25 reals.
  const float rest[] = {arc.towards.x,       arc.towards.y, arc.towards.z, arc.sense,  arc.radius,
                        length(arc.towards), arc.start.x,   arc.start.y,   arc.start.z};
  std::array<float, kArc3RecordReals> reals;
  std::ranges::copy(rest, std::ranges::copy(arc.frame.elements, reals.begin()).out);
  record({.op = StoreOp::Arc3D, .value = pen == Pen::Down, .reals = reals});
}

/// The unit normal of the plane that a unit vector and another span; nothing when they lie on one line.
std::optional<Point3> planeNormal(Point3 unit, Point3 other) {
  constexpr float kSmallestSlope = 1e-5f;
  const Point3 normal = cross(unit, other);
  // For a unit vector this compares the tangent of the angle with the limit, whatever the length
  // of `other`. With (1, 0, 0) and (5, 0.00001, 0) the normal is 1e-5 long against a limit of
  // 5e-5, so they count as one line. The negated test also catches a zero vector and values that
  // are not numbers.
  if (!(length(normal) > kSmallestSlope * magnitude(dot(unit, other)))) return std::nullopt;
  return unitVector(normal);
}

void arcsetup3_(Addressing addressing, Pen pen, Point3 centreArgument, Point3 endArgument, Point3 direction) {
  const Point3 centre = targetOf(centreArgument, addressing);
  // Runs from the centre to the pen. With the pen at (5, 0, 0), an absolute centre (2, 0, 0) and a
  // relative one (-3, 0, 0) both give (3, 0, 0).
  const Point3 start = addressing == Addressing::Absolute ? vexo10_.ucur - centre : -centreArgument;
  // Holds for both addressings, as centre and end are given from the same base.
  const Point3 towards = endArgument - centreArgument;
  const float radius = length(start);
  // A pen at the centre ends the call silently, with nothing drawn or recorded, and protects the
  // division by the radius below.
  if (nearlyequal_(radius, 0)) return;
  if (nearlyequal_(length(towards), 0) || !std::isfinite(radius + length(towards))) {
    return vexoer_(Message::ArcEndAtCentre);
  }

  const Point3 outwards = start / radius;
  std::optional<Point3> normal = planeNormal(outwards, towards);
  // Start, centre and end on one line, as for a half turn, fix no plane, so the direction argument
  // then supplies it.
  if (!normal) normal = planeNormal(outwards, direction);
  if (!normal) return vexoer_(Message::ArcPlaneUndefined);
  // Unit length without scaling, because the normal and `outwards` are unit vectors at right
  // angles.
  const Point3 tangent = cross(*normal, outwards);

  // The sense is -1 only if the direction runs against the tangent. When the direction itself
  // supplied the plane, the tangent leans its way and the sense is 1.
  const Arc3 arc = {.frame = frameMatrix(outwards, tangent, *normal, centre),
                    .towards = towards,
                    .sense = dot(direction, tangent) < 0 ? -1.0f : 1.0f,
                    .radius = radius,
                    .start = vexo10_.ucur};
  // Recorded before drawing, so an arc that arcout3_ skips for the present window still reaches
  // the store.
  recordArc3(arc, pen);
  arcout3_(arc, pen);
}

}  // namespace

void arcout3_(const Arc3& arc, Pen pen) {
  if (vexo10_.windowmode == WindowMode::Outside) return;
  // Gives the component of `towards` along one frame axis, taken from that column of the matrix.
  const auto along = [&arc](Axis axis) {
    return dot(arc.towards, {arc.frame(kAxisX, axis), arc.frame(kAxisY, axis), arc.frame(kAxisZ, axis)});
  };
  // In the frame the centre is the origin and the start lies on the x axis, one radius out.
  arcstroke_(arcTowards({}, {arc.radius, 0}, {along(kAxisX), along(kAxisY)}, arc.sense), arc.frame, pen);
}

Arc3 arc3OfRecord(std::span<const float, kArc3RecordReals> reals) {
  // Entry 5, the length of `towards`, is skipped, as it can be worked out from the first three.
  const auto rest = reals.subspan<kFrameReals>();
  return {.frame = matrixFromColumns(reals.first<kFrameReals>()),
          .towards = {rest[0], rest[1], rest[2]},
          .sense = rest[3],
          .radius = rest[4],
          .start = {rest[6], rest[7], rest[8]}};
}

}  // namespace vexo

using namespace vexo;

void arcto3_(const float* xc, const float* yc, const float* zc, const float* xe, const float* ye, const float* ze,
             const float* vx, const float* vy, const float* vz) {
  vexosc_(RoutineClass::Output, "vDrawArcTo3D");
  arcsetup3_(Addressing::Absolute, Pen::Down, {*xc, *yc, *zc}, {*xe, *ye, *ze}, {*vx, *vy, *vz});
}

void arcby3_(const float* dxc, const float* dyc, const float* dzc, const float* dxe, const float* dye, const float* dze,
             const float* vx, const float* vy, const float* vz) {
  vexosc_(RoutineClass::Output, "vDrawArcBy3D");
  arcsetup3_(Addressing::Relative, Pen::Down, {*dxc, *dyc, *dzc}, {*dxe, *dye, *dze}, {*vx, *vy, *vz});
}

void ircto3_(const float* xc, const float* yc, const float* zc, const float* xe, const float* ye, const float* ze,
             const float* vx, const float* vy, const float* vz) {
  vexosc_(RoutineClass::Move, "vMoveArcTo3D");
  // Pen up still goes through the same checks and is recorded, with a pen value of 0.
  arcsetup3_(Addressing::Absolute, Pen::Up, {*xc, *yc, *zc}, {*xe, *ye, *ze}, {*vx, *vy, *vz});
}

void ircby3_(const float* dxc, const float* dyc, const float* dzc, const float* dxe, const float* dye, const float* dze,
             const float* vx, const float* vy, const float* vz) {
  vexosc_(RoutineClass::Move, "vMoveArcBy3D");
  // The end is an offset from the pen, like the centre, and not from the centre.
  arcsetup3_(Addressing::Relative, Pen::Up, {*dxc, *dyc, *dzc}, {*dxe, *dye, *dze}, {*vx, *vy, *vz});
}
