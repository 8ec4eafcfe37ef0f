/*
 * Turns a centre, an end and a direction into an arc and draws it through the device or as chords.
 * The exported routines check their entry with vexosc_ and, for arcs, pass through arcworker_ to
 * arcout_, which records the arc and chooses the way. circleout_ clips the arc in transformed
 * coordinates and offers the visible pieces to the device, and falls back on arcstroke_ when the
 * device cannot do it justice. The chord count, the tolerance and the arc mode are settings in
 * vexo10_ that the last few routines change and the drawing reads.
 */
#include "draw2d/arcs.h"

#include <cmath>
#include <optional>

#include "kernel/clip/viewport.h"
#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/store/store_pages.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/stages.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

constexpr float kShortestPiece = 1e-5f;  ///< radians
constexpr int32_t kFewestChords = 3;

bool belowResolution(const Arc& arc) { return arc.radius < devresolution_; }

// The order of the reals is a contract with arcOfRecord. The start point is read from the current
// point, so this must run before anything draws the arc and moves it.
void recordArc(const Arc& arc, Pen pen, bool byDevice) {
  const Point3 from = vexo10_.ucur;
  const float reals[kArcRecordReals] = {arc.radius,   arc.start.x,  arc.start.y, arc.end.x, arc.end.y, arc.sweep,
                                        arc.centre.x, arc.centre.y, arc.sense,   from.x,    from.y,    from.z};
  const int32_t flags = (pen == Pen::Down ? kArcDrawn : 0) | (byDevice ? kArcByDevice : 0);
  record({.op = StoreOp::Arc, .value = flags, .reals = reals});
}

/// The arc would come out round, and as wide as the line.
bool deviceArcLooksRight() {
  const bool widenedByKernel =
      vexv40_.widelines > WideLines::ByDevice && notnearlyequal_(linestyles_.current.width, linestyles_.penWidth);
  return nearlyequal_(viewport_.scale.x, viewport_.scale.y) && !widenedByKernel;
}

/// With a window the program expects clipping, and an arc that it did not ask for itself is not its fault. The sides
/// are those that chords of the arc would pass.
void warnOfSidesPassed(const Arc& arc) {
  if (vexo10_.windowmode == WindowMode::Off && !segstorestate_.recordingSuppressed)
    warnOfCornersOffDevice(extentOf(arc));
}

/// False when the device declines a piece.
bool offerVisiblePieces(const Arc& arc) {
  // The warning and the extent come before the test for withheld drawing, so they happen even when
  // nothing is drawn. The extent is that of the whole circle, however short the arc.
  warnOfSidesPassed(arc);
  const Point2 reach{arc.radius, arc.radius};
  widensegmentextent_(Box2::spanning(arc.centre - reach, arc.centre + reach));
  // True, although nothing was offered, so that circleout_ moves to the end instead of stroking
  // chords.
  if (segstorestate_.withholdsDrawing()) return true;

  const ArcCrossings crossings = arcclippoints_(arc, clipstate_.limits, devresolution_);
  for (size_t i = 1; i < crossings.count; ++i) {
    const ArcCrossing& from = crossings.items[i - 1];
    const ArcCrossing& to = crossings.items[i];
    const float sweep = to.angle - from.angle;
    // A piece runs from a crossing that enters to the next one, which must leave. Entering at 0.5
    // and leaving at 1.2 gives a sweep of 0.7, while the stretch from there to an entry at 2.0 is
    // outside and skipped. The negated comparison also rejects a sweep that is not a number.
    if (!from.entering || to.entering || !(sweep >= kShortestPiece)) continue;
    vexo10_.values.arc = {usertodevice_(from.point), usertodevice_(to.point), usertodevice_(arc.centre),
                          lengthtodevice_(arc.radius), sweep};
    vexo10_.arcsense = arc.sense;
    // A full turn starts and ends at one point, which the points alone cannot tell from an empty
    // arc.
    vexo10_.fullcircle = sweep >= kTwoPi;
    // A refusal ends the offer, and circleout_ then strokes the entire arc, including pieces
    // already accepted.
    if (!offer(DriverOp::ArcTo)) return false;
  }
  return true;
}

void arcworker_(Addressing addressing, Pen pen, Point2 centreArgument, Point2 endArgument, int32_t direction) {
  const Point2 centre = targetOf(centreArgument, addressing).xy();
  // The vector from the centre to the current point. A relative centre is an offset from that
  // point, so the way back is its negative: an offset of (3, 4) gives (-3, -4) and a radius of 5.
  const Point2 start = addressing == Addressing::Absolute ? vexo10_.ucur.xy() - centre : -centreArgument;
  const Point2 towards = endArgument - centreArgument;
  const float radius = length(start);
  const float endDistance = length(towards);
  // A zero radius returns quietly, without a message or a move, before the end is looked at.
  if (nearlyequal_(radius, 0)) return;
  // Neither length is negative, so their sum is finite only if both are, and one test catches an
  // infinity or a NaN in either.
  if (nearlyequal_(endDistance, 0) || !std::isfinite(radius + endDistance)) return vexoer_(Message::ArcEndAtCentre);
  // A direction of zero counts as negative.
  arcout_(arcTowards(centre, start, towards, direction > 0 ? 1.0f : -1.0f), pen);
}

/// The tolerance in user units that keeps chords within the device's tolerance however a plane transformation
/// stretches them.
float chordTolerance() {
  if (!transformInForce() || vexo10_.perspective || vexo10_.transdim != TransformDimension::Plane) {
    return vexo10_.circletol;
  }
  const Matrix4& m = vexo10_.composite;
  const double a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
  const double squares = a * a + b * b + c * c + d * d;
  const double determinant = a * d - b * c;
  // The larger singular value of the 2x2 part, the most that it stretches any vector. Scales of 3
  // and 1 give squares 10 and determinant 3, so the root is 8 and the stretch sqrt(18 / 2) = 3; a
  // tolerance of 0.3 becomes 0.1. For a uniform scale the inner difference is zero, and rounding
  // could make it negative, hence the max.
  const double largestStretch =
      std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * determinant * determinant))) / 2);
  return largestStretch > 0 ? static_cast<float>(vexo10_.circletol / largestStretch) : vexo10_.circletol;
}

/// `place` gives the user point for a point of the arc's plane.
template <class Place>
void strokeChords(const Arc& arc, Pen pen, Place place) {
  const ArcSteps steps = belowResolution(arc) ? ArcSteps{} : arcSteps(arc, vexo10_.arcincrement, chordTolerance());
  // In double, so that thousands of turns do not drift off the circle.
  const double cosine = std::cos(double{steps.angle});
  // The sense goes on the sine alone, because the cosine is the same for both directions. A
  // quarter turn takes (1, 0) to (0, 1) with sense 1 and to (0, -1) with sense -1.
  const double sine = arc.sense * std::sin(double{steps.angle});
  double x = arc.start.x;
  double y = arc.start.y;
  // Stroked chord by chord, a pattern fitted to each would show only its first dash.
  const ScopedValue onePath(vexo10_.onepath,
                            pen == Pen::Down && dashstate_.kind > 0 && vexo10_.dashaccepted == DashAccepted::AsPattern);
  for (int32_t step = 0; step < steps.count; ++step) {
    const double turnedX = x * cosine - y * sine;
    // Needs the old x, which is why the new one waits in `turnedX`.
    y = y * cosine + x * sine;
    x = turnedX;
    movedraw_(place(arc.centre + Point2{static_cast<float>(x), static_cast<float>(y)}), pen);
  }
  // Goes to the arc's own end rather than the last turned point, so rounding in the steps does not
  // reach the current point. With no steps, this is the only chord.
  movedraw_(place(arc.endPoint()), pen);
}

/// The 2D part of the composite is a turn and a uniform scale, perhaps mirrored, so circles stay circles. None without
/// such a transformation.
std::optional<Matrix4> similarityInForce() {
  constexpr float kRoundness = 1e-5f;  // of the scale
  if (!transformInForce()) return std::nullopt;
  const Matrix4& m = vexo10_.composite;
  if (vexo10_.perspective || vexo10_.transdim != TransformDimension::Plane) return std::nullopt;
  const float determinant = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
  const float mirror = determinant < 0 ? -1.0f : 1.0f;
  const float slack = kRoundness * std::sqrt(std::abs(determinant));
  // A turn with a scale has m00 = m11 and m01 = -m10; a mirrored one has both signs reversed. A
  // quarter turn at scale 2 has 0, -2, 2, 0, so the determinant is 4 and both differences are 0,
  // within a slack of 2e-5.
  const bool similar = std::abs(m(0, 0) - mirror * m(1, 1)) <= slack && std::abs(m(0, 1) + mirror * m(1, 0)) <= slack;
  // The negated test turns away a singular matrix and one with NaN in it.
  if (!(slack > 0) || !similar) return std::nullopt;
  return m;
}

// similarityInForce gives none both without a transformation and with one that distorts, so the
// first case needs its own test.
bool keepsCircles() { return !transformInForce() || similarityInForce(); }

/// The arc in transformed coordinates, where the clip limits and the viewport are.
Arc transformedArc(const Arc& arc) {
  const std::optional<Matrix4> similarity = similarityInForce();
  // Right when no transformation is in force. One that distorts circles would also end here, so
  // callers of circleout_ must have excluded it, as arcout_ does through deviceMayDrawArcs.
  if (!similarity) return arc;
  const Matrix4& m = *similarity;
  // Vectors from the centre take no translation; only the centre goes through the full
  // transformation. The radius grows by the root of the determinant, and a mirror reverses the
  // sense but leaves the sweep.
  const auto turned = [&m](Point2 v) { return Point2{m(0, 0) * v.x + m(0, 1) * v.y, m(1, 0) * v.x + m(1, 1) * v.y}; };
  const float determinant = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
  const Point4 centre = transformpoint2_(arc.centre);
  return {.centre = {centre.x, centre.y},
          .radius = arc.radius * std::sqrt(std::abs(determinant)),
          .start = turned(arc.start),
          .end = turned(arc.end),
          .sense = determinant < 0 ? -arc.sense : arc.sense,
          .sweep = arc.sweep};
}

// Chord count and tolerance are alternatives. Both setters call this first, so the later call wins
// and an unusable value restores the default.
void useDefaultTolerance() {
  vexo10_.arcincrement = 0;
  vexo10_.circletol = vexo10_.arctoldefault;
}

/// All that deviceMayDrawArcs asks but whether the device draws arcs at all.
bool arcsMayGoToDevice() {
  const DeviceBlock& device = vexo10_;
  // A chord count set by the program asks for chords, so it rules out the device's arcs.
  const bool wanted = device.arcmode == 1 && device.arcincrement == 0;
  const bool round = keepsCircles();
  const bool unclipped = (device.windowmode == WindowMode::Off || clipstate_.deviceClips) &&
                         device.windowmode != WindowMode::Polygon && !maskstate_.appliedByKernel();
  const bool deviceDashes =
      dashstate_.kind == 0 || (!brokenlines_.alwaysSoftware && device.dashaccepted == DashAccepted::ByNumber);
  // Capture collects the points of chords, which an arc drawn by the device would not supply.
  const bool captured = polyworkspace_.captureOn && !polyworkspace_.suspended && !polyworkspace_.suspendedInPolygon;
  return wanted && round && unclipped && deviceDashes && !captured && linestyles_.current.visible;
}

}  // namespace

bool deviceMayDrawArcs() { return vexo10_.hardarcs && arcsMayGoToDevice(); }

void arcout_(const Arc& arc, Pen pen) {
  // Returns before recordArc, so an arc too small to show makes no arc request.
  if (belowResolution(arc)) return arcstroke_(arc, vexo10_.ucur.z, pen);
  const bool byDevice = pen == Pen::Down && deviceMayDrawArcs();
  // A replay on a device that draws arcs may give it this one, whatever the device of the live drawing could do.
  recordArc(arc, pen, pen == Pen::Down && arcsMayGoToDevice());
  if (byDevice) {
    circleout_(arc);
  } else {
    arcstroke_(arc, vexo10_.ucur.z, pen);
  }
}

void arcstroke_(const Arc& arc, float z, Pen pen) {
  strokeChords(arc, pen, [z](Point2 p) { return withZ(p, z); });
}

void arcstroke_(const Arc& arc, const Matrix4& frame, Pen pen) {
  strokeChords(arc, pen, [&frame](Point2 p) { return (frame * withZ(p, 0)).xyz(); });
}

void circleout_(const Arc& arc) {
  if (deviceArcLooksRight() && offerVisiblePieces(transformedArc(arc))) {
    // The device's arcs leave the kernel's current point where it was, so it is moved here with
    // the pen up.
    movedraw_(withZ(arc.endPoint(), vexo10_.ucur.z), Pen::Up);
  } else {
    arcstroke_(arc, vexo10_.ucur.z, Pen::Down);
  }
}

// The inverse of recordArc. The last three reals, the start point, are left for the caller to
// read.
Arc arcOfRecord(std::span<const float, kArcRecordReals> reals) {
  return {.centre = {reals[6], reals[7]},
          .radius = reals[0],
          .start = {reals[1], reals[2]},
          .end = {reals[3], reals[4]},
          .sense = reals[8],
          .sweep = reals[5]};
}

}  // namespace vexo

using namespace vexo;

void arcto2_(const float* xc, const float* yc, const float* xe, const float* ye, const int* direction) {
  vexosc_(RoutineClass::Output, "vDrawArcTo2D");
  arcworker_(Addressing::Absolute, Pen::Down, {*xc, *yc}, {*xe, *ye}, *direction);
}

void arcby2_(const float* dxc, const float* dyc, const float* dxe, const float* dye, const int* direction) {
  vexosc_(RoutineClass::Output, "vDrawArcBy2D");
  arcworker_(Addressing::Relative, Pen::Down, {*dxc, *dyc}, {*dxe, *dye}, *direction);
}

void ircto2_(const float* xc, const float* yc, const float* xe, const float* ye, const int* direction) {
  vexosc_(RoutineClass::Move, "vMoveArcTo2D");
  // With the pen up the arc is never offered to the device; the current point moves along its
  // chords.
  arcworker_(Addressing::Absolute, Pen::Up, {*xc, *yc}, {*xe, *ye}, *direction);
}

void ircby2_(const float* dxc, const float* dyc, const float* dxe, const float* dye, const int* direction) {
  vexosc_(RoutineClass::Move, "vMoveArcBy2D");
  arcworker_(Addressing::Relative, Pen::Up, {*dxc, *dyc}, {*dxe, *dye}, *direction);
}

void arcinc_(const int* chords) {
  vexosc_(RoutineClass::Picture, "vSetArcIncrement");
  useDefaultTolerance();
  if (*chords >= kFewestChords && *chords <= kMostChords) vexo10_.arcincrement = *chords;
}

void arctol_(const float* tolerance) {
  vexosc_(RoutineClass::Picture, "vSetArcTolerance");
  useDefaultTolerance();
  // Chords finer than half the device's resolution gain nothing: at a resolution of 0.1, a request
  // of 0.01 becomes 0.05.
  if (*tolerance > 0) vexo10_.circletol = std::max(*tolerance, 0.5f * devresolution_);
}

void arcswi_(const int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vSetArcMode");
  // Any nonzero mode is stored as 1, the value that arcsMayGoToDevice compares with.
  vexo10_.arcmode = *mode != 0;
}

void arcenq_(int* mode, int* increment, float* tolerance) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqArcState");
  *mode = vexo10_.arcmode;
  *increment = vexo10_.arcincrement;
  *tolerance = vexo10_.circletol;
}
