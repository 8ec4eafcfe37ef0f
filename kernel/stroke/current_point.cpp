/*
 * Steps the current point, holding it both as the user point ucur and as the transformed point
 * tcur. movedraw_ transforms each target, feeds the point and polygon captures, and gives a
 * visible piece to the line generator, unless the device takes raw points and has already been
 * offered the step. Moves are not sent at once but leave movepending set. resynccurrentpoint_
 * works the other way, finding ucur from tcur through the inverse composite.
 */
#include "kernel/stroke/current_point.h"

#include <array>
#include <optional>
#include <utility>

#include "kernel/capture/point_capture.h"
#include "kernel/clip/polygon_workspace.h"
#include "kernel/device/driver.h"
#include "kernel/device/lighting.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/lights.h"
#include "kernel/state/line_state.h"
#include "kernel/store/store_pages.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/line.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

bool offerRawPoint(DriverOp op, Point3 p) {
  drivercall_.rvalues[0] = p.x;
  drivercall_.rvalues[1] = p.y;
  drivercall_.rvalues[2] = p.z;
  drivercall_.nreals = 3;
  return offer(op);
}

/// The step to `target` on a device that transforms and clips by itself.
void stepRawDevice(Point3 target, Pen pen) {
  // The line starts at ucur, which still holds the old point because movedraw_ stores the target
  // only after this call.
  const bool draws = pen == Pen::Down && isFinite(LinePiece{vexo10_.ucur, target});
  if (draws && vexo10_.movepending != MovePending::No && offerRawPoint(DriverOp::MoveTo3D, vexo10_.ucur)) {
    vexo10_.movepending = MovePending::No;
  }
  const bool visible = draws && linestyles_.current.visible && !segstorestate_.withholdsDrawing();
  if (visible) offerRawPoint(DriverOp::LineTo3D, target);
  // A step that was not drawn leaves the device's pen behind, so the next line has to be preceded
  // by a move.
  vexo10_.movepending = visible ? MovePending::No : MovePending::Yes;
}

std::optional<LinePiece> projectStep(const Point4& from, const Point4& to) {
  const std::optional<LinePiece> piece = projectPiece(from, to);
  if (piece && isBehindEye(from)) {
    // The path comes back through the near plane, and not where it left.
    if (!devicedelegation_.takesRawPoints()) vexo10_.movepending = MovePending::Yes;
    // The re-entry point becomes a vertex of its own; without it the captured outline would run
    // straight from its last vertex to the new end.
    if (polyworkspace_.captureOn) polygonvertex_(piece->from.xy());
  }
  return piece;
}

/// Takes the transformed point to the new user point and feeds the captures. Returns the piece between the two
/// transformed points, unless it lies behind the eye.
std::optional<LinePiece> clipprepare_(Pen pen) {
  if (pointworkspace_.mode == PointMode::User) pointbuffer_(vexo10_.ucur, pen == Pen::Down);

  const Point4 to = transformPoint(vexo10_.ucur);
  // This advances even when the piece is then dropped, so that the next step starts from the true
  // point, w included.
  const Point4 from = std::exchange(clipstate_.lastPoint, to);
  const bool projected = vexo10_.perspective && transformInForce();
  const std::optional<LinePiece> piece = projected ? projectStep(from, to) : LinePiece{from.xyz(), to.xyz()};
  // tcur keeps its old value here, and only a capture of user points has seen the step.
  if (!piece) return piece;

  // Unprojected, the end is the point itself; reading it back from the piece just built would stall.
  vexo10_.tcur = projected ? piece->to : to.xyz();
  if (polyworkspace_.captureOn) polygonvertex_(piece->to.xy());
  if (pointworkspace_.mode == PointMode::Transformed) pointbuffer_(piece->to, pen == Pen::Down);
  return piece;
}

}  // namespace

void movedraw_(Point3 target, Pen pen) {
  if (vexo10_.windowmode == WindowMode::Outside) {
    vexo10_.movepending = MovePending::Yes;
    return;
  }
  const bool visible = pen == Pen::Down && linestyles_.current.visible && !segstorestate_.withholdsDrawing();
  if (visible && lighttable_.lightingOn) lightingswitch_(false);

  const bool raw = devicedelegation_.takesRawPoints();
  if (raw) stepRawDevice(target, pen);
  vexo10_.ucur = target;
  const std::optional<LinePiece> piece = clipprepare_(pen);
  if (!piece) return;

  if (raw) {
    // The device was offered the line above, so only the extent is left to do.
    if (visible && segstorestate_.active() && isFinite(*piece)) widensegmentextent_(planeBox(*piece));
  } else if (visible) {
    generateline_(*piece);
  } else {
    vexo10_.movepending = MovePending::Yes;
  }
}

void sendcurrentpoint_() {
  recordPoint(vexo10_.segopen ? vexo10_.tcur : vexo10_.ucur, Pen::Up, vexo10_.segopen);
  if (devicedelegation_.takesRawPoints()) {
    offerRawPoint(DriverOp::MoveTo3D, vexo10_.ucur);
  } else {
    const Point2 position = usertodevice_(vexo10_.tcur.xy());
    // The point has been recorded by now, but the flags below stay as they were, so the move is
    // still owed.
    if (!vexo10_.devicewindow.contains(position)) return;
    setDevicePoint(position, vexo10_.tcur.z);
    send(DriverOp::MoveTo);
  }
  if (vexo10_.movepending == MovePending::Yes) vexo10_.dashphase = DashPhase::Restart;
  vexo10_.movepending = MovePending::No;
  vexo10_.segopen = false;
  positionpending_ = false;
}

std::optional<Point3> userPointAt(Point3& transformed) {
  const std::optional<Matrix4>& inverse = invertcomposite_();
  if (!inverse) return std::nullopt;
  const Matrix4& m = *inverse;
  if (!vexo10_.perspective) return (m * transformed).xyz();

  if (notnearlyequal_(m(kAxisW, kAxisZ), 0)) {
    // Picks the z that makes w come out as 1, so no division is needed. With a w row of 0, 0, 0.5,
    // 0 it gives z = 1 / 0.5 = 2, and w = 0.5 * 2 = 1. The caller's point is changed too.
    transformed.z = (1 - m(kAxisW, kAxisX) * transformed.x - m(kAxisW, kAxisY) * transformed.y - m(kAxisW, kAxisW)) /
                    m(kAxisW, kAxisZ);
    return (m * transformed).xyz();
  }
  const Point4 user = m * transformed;  // w does not depend on z
  if (user.w == 0) return std::nullopt;
  return user.xyz() / user.w;
}

void resynccurrentpoint_() {
  Point3& transformed = vexo10_.tcur;
  // Where no user point can be found, ucur stays as it was.
  vexo10_.ucur = transformInForce() ? userPointAt(transformed).value_or(vexo10_.ucur) : transformed;
  clipstate_.lastPoint = {transformed.x, transformed.y, transformed.z, 1};
  recordPoint(vexo10_.ucur, Pen::Up);
}

void recordPoint(Point3 point, Pen pen, bool isSegmentOrigin) {
  // The coordinates sit in a temporary that ends with this statement, so a store hook must copy
  // what it keeps.
  record({.op = pen == Pen::Down ? StoreOp::Draw : StoreOp::Move,
          .value = isSegmentOrigin,
          .reals = std::array{point.x, point.y, point.z}});
}

}  // namespace vexo
