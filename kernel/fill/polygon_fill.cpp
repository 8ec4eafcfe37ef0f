/*
 * Takes a fill from its entry point to whatever draws it. User polygons are first offered
 * untransformed; failing that they are projected, clipped and offered again, and what the device
 * declines is hatched or outlined in software. Each offering helper returns true when nothing is
 * left to draw, so false is the signal to fall back. The depth in `areadepth_`, the limits in
 * `clipstate_` and the pen flags in `vexo10_` are shared along the way, and must be set before the
 * first line is drawn.
 */
#include "kernel/fill/polygon_fill.h"

#include <algorithm>
#include <cmath>

#include "kernel/clip/polygon_workspace.h"
#include "kernel/clip/viewport.h"
#include "kernel/device/driver.h"
#include "kernel/device/lighting.h"
#include "kernel/fill/device_fill.h"
#include "kernel/fill/hatching.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/fill/projection.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/lights.h"
#include "kernel/state/scoped.h"
#include "kernel/state/segment_state.h"
#include "kernel/store/store_pages.h"
#include "kernel/stroke/line.h"
#include "kernel/stroke/pen.h"
#include "kernel/transform/transform.h"
#include "kernel/workspace/work_array.h"

namespace vexo {
namespace {

using Clipping = VisibleArea::Clipping;

bool nothingShows() { return vexo10_.windowmode == WindowMode::Outside; }

// Nothing here switches lighting on again, so it stays off after the fill.
void switchLightingOff() {
  if (lighttable_.lightingOn) lightingswitch_(false);
}

void recordfillextent_(const Box2& box) {
  if (segstorestate_.active()) widensegmentextent_(box);
}

void outlinepolygons_(const PolygonSet& polygons) {
  for (const PolygonView polygon : polygons) drawOutline(polygon.vertices, areadepth_.value_or(0));
}

// `room` matters to hatching only; outlines are drawn straight from the vertices.
void fillInSoftware(FillStyle style, const PolygonSet& polygons, int64_t room) {
  if (style.fill == kOutlineFill) {
    outlinepolygons_(polygons);
  } else {
    softwarefill_(style, polygons, clipstate_.limits, room);
  }
}

/// Whether the area is dealt with: the device filled it, or there is none.
bool offerArea(const PolygonSet& area, int32_t fill) {
  // An area that clipping emptied counts as done, which spares the caller a software fill with
  // nothing to show.
  if (area.empty()) return true;
  if (!withinDeviceLimits(area)) return false;
  recordfillextent_(area.box());
  return offerPolygonFill(area, fill);
}

// Outlines are refused here, so they reach `fillInSoftware`. The static area keeps its storage
// from one fill to the next; this function must therefore not be re-entered while the device is
// still reading the area.
bool offerClipped(FillStyle style, const PolygonSet& polygons, int64_t room) {
  static VisibleArea area;
  if (style.fill == kOutlineFill || !deviceFillsAreas() || !evenOddCanShow(style.boundary)) return false;
  if (area.cutFrom(polygons, Clipping::ByDeviceIfItCan, room) != ClipStatus::Ok) return false;
  // Added after clipping, as one more contour under the even-odd rule: a point in the window but
  // outside the polygons lies in one contour and is filled, while a point inside one polygon lies
  // in two and stays empty.
  if (style.boundary) area.addwindowboundary_();
  return offerArea(area.polygons(), style.fill);
}

// Unlike `offerClipped`, this lets the kernel do the clipping, warns when room runs out, and draws
// outlines itself from the clipped polygons. After a warning it still returns false, so the
// software fill is tried.
bool offerFromWorkspace(FillStyle style, const PolygonSet& polygons, int64_t room) {
  if (!deviceFillsAreas() || !evenOddCanShow(style.boundary)) return false;
  if (!polygons.empty() && room == 0) {
    vexoer_(workbuffers_.first > 0 ? Message::WorkspaceFull : Message::NoWorkspace);
    return false;
  }

  VisibleArea area;
  const ClipStatus status = area.cutFrom(polygons, Clipping::ByKernel, room);
  if (status == ClipStatus::NoRoom) warn(Message::NoRoomForClipping);
  if (status != ClipStatus::Ok) return false;
  if (style.fill == kOutlineFill) {
    outlinepolygons_(area.polygons());
    return true;
  }
  if (style.boundary) area.addwindowboundary_();
  return offerArea(area.polygons(), style.fill);
}

const PolygonSet3& inSpace(const PolygonSet3& polygons) { return polygons; }

// The result lives in the static set of `liftedTo`, so the device must finish reading before
// anything else is lifted.
const PolygonSet3& inSpace(const PolygonSet& polygons) { return liftedTo(0, polygons); }

/// Offers the polygons as they were given to a device that transforms and clips by itself.
template <class Point>
bool offerUntransformed(FillStyle style, const BasicPolygonSet<Point>& polygons) {
  if (!devicedelegation_.takesRawPoints() || !deviceFillsAreas()) return false;
  if (style.boundary || !withinPolygonLimit(polygons.size())) return false;

  // The driver pulls its vertices through the reader, so the reader must point at the set before
  // the offer and be emptied after it. Both kinds of polygon arrive as points in space; the words
  // per vertex tell the driver which kind was given.
  startpolygonset3_(inSpace(polygons));
  drivercall_.ivalues[0] = style.fill;
  drivercall_.ivalues[1] = BasicPolygonSet<Point>::kVertexWords;
  drivercall_.nints = 2;
  drivercall_.nreals = 0;
  const bool done = offer(DriverOp::PolygonFill3D);
  endPolygonReading();
  return done;
}

/// An area in the plane is filled at the current point's depth.
std::optional<float> depthOf(const PolygonSet&) { return std::nullopt; }

/// An area in space is filled at its own mean depth, kept within the depth limits: a device that fills it shows all of
/// it, and the lines of a software fill must not depend on where the last move left the pen.
std::optional<float> depthOf(const PolygonSet3& polygons) {
  // Vertices behind the eye or without a finite depth are left out of both sum and count: depths
  // 0.2 and 0.4 with a third vertex behind the eye give 0.3.
  double sum = 0;
  int64_t count = 0;
  for (const PolygonView3 polygon : polygons) {
    for (const Point3 vertex : polygon.vertices) {
      const Point4 p = transformPoint(vertex);
      if (isBehindEye(p) || !std::isfinite(p.z / p.w)) continue;
      sum += p.z / p.w;
      ++count;
    }
  }
  const auto depth = static_cast<float>(count > 0 ? sum / static_cast<double>(count) : 0);
  const Box3& limits = clipstate_.limits;
  // `std::clamp` is undefined when its bounds are reversed, so such limits leave the depth as it
  // is.
  return limits.zmin <= limits.zmax ? std::clamp(depth, limits.zmin, limits.zmax) : depth;
}

template <class Point>
void fillUserPolygons(FillStyle style, const BasicPolygonSet<Point>& polygons) {
  static PolygonSet projected;
  if (nothingShows()) return;
  // Set before any drawing, because hatching and outlines look the depth up rather than receive
  // it.
  const ScopedValue depth(areadepth_, depthOf(polygons));
  switchLightingOff();
  const FillAttributes attributes(style);
  const bool filled = offerUntransformed(style, polygons);
  // A device that took the raw polygons needs no projection. Only an active segment still does,
  // since its extent is kept in transformed coordinates.
  if (filled && !segstorestate_.active()) return;
  const PolygonSet& seen = seenPolygons(polygons, kVertexBufferWords, projected);
  if (!filled) {
    devicefill_(style, seen);
  } else if (!seen.empty()) {
    recordfillextent_(seen.box());
  }
}

// A mask or a polygon window can leave a shape that is no rectangle, so those cases are declined
// and go to the hatching.
bool offerClippedRectangle(const Box2& rectangle, int32_t fill) {
  if (hatchstyles_.softwareFill || maskstate_.on() || vexo10_.windowmode == WindowMode::Polygon) return false;
  recordfillextent_(rectangle);
  return offerRectangleFill(rectangle, fill);
}

}  // namespace

// Each polygon needs at least one vertex, since the first is read without a check.
const PolygonSet3& liftedTo(float z, const PolygonSet& polygons) {
  static PolygonSet3 lifted;
  lifted.clear();
  for (const PolygonView polygon : polygons) {
    lifted.start(withZ(polygon.vertices.front(), z));
    for (const Point2 vertex : polygon.vertices.subspan(1)) lifted.extend(withZ(vertex, z));
  }
  return lifted;
}

FillAttributes::FillAttributes(FillStyle style) { filllinestyle_(style.fill, style.line); }

// The segment mode is forced to normal only for the call that brings the former attributes back.
FillAttributes::~FillAttributes() {
  vexo10_.movepending = MovePending::Yes;
  const ScopedValue mode(segdrawmode_.mode, SegmentDrawMode::Normal);
  linestyleout_(0);
}

// The remainder closes the outline: with four vertices the last line runs from vertex 3 to vertex
// 0. The pending move set first keeps the outline from joining whatever was drawn before.
void drawOutline(std::span<const Point2> vertices, float z) {
  vexo10_.movepending = MovePending::Yes;
  vexo10_.moveafter = false;
  for (size_t i = 0; i < vertices.size(); ++i) {
    generateline_({withZ(vertices[i], z), withZ(vertices[(i + 1) % vertices.size()], z)});
  }
  vexo10_.movepending = MovePending::Yes;
}

void fillpolygonset_(FillStyle style, const PolygonSet& polygons) { fillUserPolygons(style, polygons); }
void polygonsetfill3_(FillStyle style, const PolygonSet3& polygons) { fillUserPolygons(style, polygons); }

void devicefill_(FillStyle style, const PolygonSet& polygons) {
  if (nothingShows()) return;
  switchLightingOff();
  // A replayed set can be far larger than any that a drawing routine accepts; it still gets room to be filled.
  const int64_t room = std::max(kVertexBufferWords - polygons.words(), 4 * polygons.words());
  // The room is the larger of what the buffer has left and four times the set, which meet at 8192
  // words. A set of 1000 words gets 39960; one of 10000 gets 40000, not 30960.
  if (!offerClipped(style, polygons, room)) fillInSoftware(style, polygons, room);
}

void fillWorkspacePolygons(FillStyle style, const PolygonSet& polygons) {
  if (nothingShows() || segstorestate_.withholdsDrawing()) return;
  switchLightingOff();
  const FillAttributes attributes(style);
  const int32_t room = freeWorkspaceWords();
  if (!offerFromWorkspace(style, polygons, room)) fillInSoftware(style, polygons, room);
}

void fillselectedpolygons_(FillStyle style) { fillWorkspacePolygons(style, selectedPolygons()); }

void rectfill_(FillStyle style, Box2 rectangle) {
  if (nothingShows()) return;
  switchLightingOff();
  const FillAttributes attributes(style);
  // Comes before the test for withheld drawing, so the warning is given even when nothing is
  // drawn.
  if (vexo10_.windowmode == WindowMode::Off) warnOfCornersOffDevice(rectangle);
  if (segstorestate_.withholdsDrawing()) return;

  if (style.fill == kOutlineFill) {
    std::array corners = cornersOf(rectangle);
    std::swap(corners[1], corners[3]);  // along the bottom first
    drawOutline(corners, vexo10_.tcur.z);
    return;
  }
  const Box2 visible = intersection(rectangle, Box2(clipstate_.limits));
  // The negated test also stops a rectangle whose width or height is not a number. Zero width or
  // height passes.
  if (!(visible.width() >= 0 && visible.height() >= 0) || offerClippedRectangle(visible, style.fill)) return;
  // With no polygons, the rest of the clip box is the whole visible rectangle. There are no edges
  // to store, hence no room.
  softwarefill_({.fill = style.fill, .boundary = true}, {}, visible, 0);
}

// Has statics of its own, so it leaves the area of `offerClipped` alone. An outline with a
// non-finite point, or one clipped away entirely, returns true: the caller has nothing to fill.
bool widelinefill_(std::span<const Point2> outline) {
  static PolygonSet contour;
  static VisibleArea area;
  if (!std::ranges::all_of(outline, [](Point2 p) { return isFinite(p); })) return true;
  contour.clear();
  contour.add(outline);
  if (!evenOddCanShow(false)) return false;
  if (area.cutFrom(contour, Clipping::ByDeviceIfItCan, kVertexBufferWords) != ClipStatus::Ok) return false;
  if (area.polygons().empty()) return true;
  recordfillextent_(area.polygons().box());
  return offerPolygonFill(area.polygons(), kSolidFill);
}

}  // namespace vexo
