// The last stage of a line: cutting it to the limits, the window and the mask, and sending what is left.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "kernel/clip/region_clip.h"
#include "kernel/clip/viewport.h"
#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/line_state.h"
#include "kernel/state/segment_state.h"
#include "kernel/store/store_pages.h"
#include "kernel/stroke/line.h"
#include "kernel/stroke/stages.h"

namespace vexo {
namespace {

constexpr std::array kRangeWarnings = {Message::BeyondLeftLimit,   Message::BeyondRightLimit,
                                       Message::BeyondBottomLimit, Message::BeyondTopLimit,
                                       Message::BeyondLowerZLimit, Message::BeyondUpperZLimit};

/// Which of them the line being drawn has had, or the replay under way.
std::array<bool, kRangeWarnings.size()> rangeWarned;
int32_t replaysWarningOnce = 0;

bool withinZ(const Box3& box, float z) { return z >= box.zmin && z <= box.zmax; }

void warnBeyondLimits(Point2 p, float z) {
  const Box3& limits = vexo10_.devicewindow;
  const std::array beyond = {(p.x < limits.xmin), (p.x > limits.xmax), (p.y < limits.ymin),
                             (p.y > limits.ymax), (z < limits.zmin),   (z > limits.zmax)};
  for (size_t i = 0; i < beyond.size(); ++i) {
    if (!beyond[i] || rangeWarned[i]) continue;
    rangeWarned[i] = true;
    warn(kRangeWarnings[i]);
  }
}

/// Replaces a piece by what a clip left of it, and asks for the moves that its cut ends need. False if nothing is left.
bool shorten(LinePiece& piece, const std::optional<LinePiece>& left) {
  if (!left || left->from != piece.from) vexo10_.movepending = MovePending::Yes;
  if (!left) return false;
  if (left->to != piece.to) vexo10_.moveafter = true;
  piece = *left;
  return true;
}

bool uncutByZLimits(const LinePiece& piece) {
  const Box3& limits = clipstate_.limits;
  return !zLimitsCut() || (withinZ(limits, piece.from.z) && withinZ(limits, piece.to.z));
}

bool uncutByRectangle(const LinePiece& piece) {
  const Box2& limits = clipstate_.limits;
  return clipstate_.deviceClips || (limits.contains(piece.from.xy()) && limits.contains(piece.to.xy()));
}

/// Whether a piece that the limits leave whole may skip the range warnings: without a window, the kernel has checked
/// both its ends against limits that lie on the device.
bool quietWithinLimits() {
  return clipstate_.limitsOnDevice && !clipstate_.deviceClips && vexo10_.windowmode == WindowMode::Off;
}

bool cutToZLimits(LinePiece& piece) {
  const Box3& limits = clipstate_.limits;
  return uncutByZLimits(piece) || shorten(piece, clipsegmentz_(piece, limits.zmin, limits.zmax));
}

bool cutToRectangle(LinePiece& piece) {
  return uncutByRectangle(piece) || shorten(piece, clipsegmentxy_(piece, clipstate_.limits));
}

/// A point of the piece's projection, with its depth.
Point3 onPiece(const LinePiece& piece, Point2 p) {
  if (p == piece.to.xy()) return piece.to;
  const double t = std::min(planeLength({piece.from, withZ(p, 0)}) / planeLength(piece), 1.0);
  return withZ(p, static_cast<float>(std::lerp(double{piece.from.z}, double{piece.to.z}, t)));
}

Drawn sendPiece(const LinePiece& piece, DriverOp op) {
  return devicelinesegment_(piece, op) ? Drawn::ToEnd : Drawn::Declined;
}

/// Hands each part that a region lets show to the next stage. Out of line, as sendCut is.
[[gnu::noinline]] Drawn sendParts(const LinePiece& piece, DriverOp op, RegionKind region,
                                  Drawn (*next)(const LinePiece&, DriverOp)) {
  vexo10_.movepending = MovePending::Yes;
  Drawn drawn = Drawn::Elsewhere;
  for (const Segment2& part : regionclipsegment_({piece.from.xy(), piece.to.xy()}, region)) {
    drawn = next({onPiece(piece, part.from), onPiece(piece, part.to)}, op);
    if (drawn == Drawn::Declined) break;
    if (part.to != piece.to.xy()) drawn = Drawn::Elsewhere;
  }
  return drawn;
}

Drawn sendMasked(const LinePiece& piece, DriverOp op) {
  if (!maskstate_.appliedByKernel() || !maskstate_.box.overlaps(planeBox(piece))) return sendPiece(piece, op);
  return sendParts(piece, op, RegionKind::Mask, sendPiece);
}

/// A polygonal window cuts a piece itself; any other leaves it to the limits.
Drawn sendWithinWindow(const LinePiece& piece, DriverOp op) {
  if (vexo10_.windowmode == WindowMode::Polygon) return sendParts(piece, op, RegionKind::Window, sendMasked);
  return sendMasked(piece, op);
}

/// Sends what the limits leave of a piece that crosses them. Kept out of clipsegment_, whose pieces mostly lose
/// nothing.
[[gnu::noinline]] Drawn sendCut(LinePiece piece, DriverOp op) {
  if (!cutToZLimits(piece)) return Drawn::Elsewhere;
  const bool polygonWindow = vexo10_.windowmode == WindowMode::Polygon;
  return polygonWindow || cutToRectangle(piece) ? sendWithinWindow(piece, op) : Drawn::Elsewhere;
}

/// The move to where a line starts. Most pieces continue a line; out of line, this costs them no saved registers.
[[gnu::noinline]] void sendMoveTo(Point3 start) {
  setDevicePoint(usertodevice_(start.xy()), start.z);
  send(DriverOp::MoveTo);
  vexo10_.segopen = false;
}

}  // namespace

void armRangeWarnings() {
  if (replaysWarningOnce == 0) rangeWarned = {};
}

RangeWarningsOnce::RangeWarningsOnce() {
  if (replaysWarningOnce++ == 0) rangeWarned = {};
}

RangeWarningsOnce::~RangeWarningsOnce() {
  if (--replaysWarningOnce == 0) rangeWarned = {};
}

bool rangeWarningDue(Message warning) {
  const size_t side = static_cast<size_t>(std::ranges::find(kRangeWarnings, warning) - kRangeWarnings.begin());
  if (replaysWarningOnce == 0 || side >= rangeWarned.size()) return true;
  return !std::exchange(rangeWarned[side], true);
}

bool zLimitsCut() { return vexo10_.windowmode == WindowMode::Off || vexo10_.windowdim == 3; }

std::optional<LinePiece> withinZLimits(const LinePiece& piece) {
  if (uncutByZLimits(piece)) return piece;
  const Box3& limits = clipstate_.limits;
  return clipsegmentz_(piece, limits.zmin, limits.zmax);
}

void rangewarnings_(Point3 point) {
  if (vexo10_.windowmode != WindowMode::Off || segstorestate_.recordingSuppressed) return;
  const Point2 position = usertodevice_(point.xy());
  const Box3& limits = vexo10_.devicewindow;
  if (!limits.contains(position) || !withinZ(limits, point.z)) warnBeyondLimits(position, point.z);
}

Box2 visibleArea(float margin) {
  const Box2 area = clipstate_.mode == ClippingMode::Off ? drawingLimits() : Box2(clipstate_.limits);
  const float across = margin / isotropicFactor();  // the margin has its size on the device
  return {area.xmin - across, area.xmax + across, area.ymin - margin, area.ymax + margin};
}

Box2 areaThatCanShow(float margin) {
  return visibleArea(margin + magnitude(linestyles_.widthScaling * linestyles_.current.width));
}

Drawn clipsegment_(const LinePiece& piece, DriverOp op) {
  vexo10_.moveafter = false;
  // Most pieces lose nothing, and go on uncopied: reading back a fresh copy stalls the processor.
  const bool polygonWindow = vexo10_.windowmode == WindowMode::Polygon;
  const bool uncut = uncutByZLimits(piece) && (polygonWindow || uncutByRectangle(piece));
  if (!uncut || !quietWithinLimits()) rangewarnings_(piece.to);
  return uncut ? sendWithinWindow(piece, op) : sendCut(piece, op);
}

bool devicelinesegment_(const LinePiece& piece, DriverOp op) {
  if (vexo10_.movepending != MovePending::No) sendMoveTo(piece.from);
  setDevicePoint(usertodevice_(piece.to.xy()), piece.to.z);
  const bool done = offer(op);
  if (segstorestate_.active()) widensegmentextent_(planeBox(piece));
  return done;
}

}  // namespace vexo
