/*
 * Turns the clip limits, the mask box or listed workspace polygons into the regions of
 * `regionlists_`, and tells the device what it is to clip or mask itself. Both polygon builders
 * first put a simple state in force, the clip limits or no mask, and replace it once
 * setpolygonregion_ has filtered, cut and measured the polygons. An error on the way therefore
 * needs no undoing. `sentClipLimits` records what the device was last given, so that unchanged
 * limits are not sent twice.
 */
#include "kernel/clip/regions.h"

#include <optional>

#include "kernel/clip/polygon_workspace.h"
#include "kernel/clip/region_clip.h"
#include "kernel/clip/viewport.h"
#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"

namespace vexo {
namespace {

/// A region holds its polygon count, and for each polygon a vertex count, a box and the vertices, in this many words.
constexpr size_t kRegionWords = 1028;
constexpr size_t kRegionHeaderWords = 5;

void makeRectangular(Region& region, const Box2& box) {
  region.polygons.clear();
  region.polygons.add(cornersOf(box));
  region.selfCrossing.assign(1, false);
  region.rectangular = true;
  region.mayOverlap = false;
}

void leaveToDeviceIfCapable(DelegatedWork work) {
  if (clipstate_.mode != ClippingMode::Kernel) devicedelegation_.delegateIfCapable(work);
}

bool offerRectangle(DriverOp op, bool on, const Box2& box) {
  vexo10_.ival = on;
  vexo10_.values.box = Box2::spanning(usertodevice_(box.low()), usertodevice_(box.high()));
  return offer(op);
}

std::array<float, 6> limitsOf(const Box3& box) { return {box.xmin, box.xmax, box.ymin, box.ymax, box.zmin, box.zmax}; }

bool offerClipBox(bool on) {
  std::ranges::copy(limitsOf(clipstate_.limits), drivercall_.rvalues.begin());
  drivercall_.nreals = 6;
  drivercall_.ivalues[0] = on;
  drivercall_.nints = 1;
  return offer(DriverOp::Window3D);
}

void switchDeviceClipOff() {
  if (devicedelegation_.takesRawPoints()) {
    offerClipBox(false);
  } else {
    offerRectangle(DriverOp::Window, false, vexo10_.windowrect);
  }
  sentClipLimits = {};
}

/// Whether the device now clips to the clip limits.
bool handClippingToDevice() {
  if (std::ranges::equal(limitsOf(clipstate_.limits), limitsOf(sentClipLimits), nearlyequal_)) return true;
  if (!offerClipBox(true)) {
    devicedelegation_.mask &= ~kDelegateRectangleClip;
    return false;
  }
  sentClipLimits = clipstate_.limits;
  return true;
}

/// The listed polygons that reach into the viewport, without repeated vertices.
PolygonSet usablePolygons(const IdentifierList& list) {
  PolygonSet usable;
  for (const PolygonView polygon : listedPolygons(list)) {
    if (!polygon.box.overlaps(viewport_.userBox)) {
      warn(Message::WindowOutsideLimits);
      continue;
    }
    std::vector<Point2> vertices;
    for (const Point2 vertex : polygon.vertices) {
      if (vertices.empty() || !coincide(vertex, vertices.back())) vertices.push_back(vertex);
    }
    // A polygon closed by repeating its first vertex loses the copy. A, A, B, A shrinks to A, B, A
    // and then to A, B, which encloses nothing and is dropped.
    if (coincide(vertices.front(), vertices.back())) vertices.pop_back();
    if (vertices.size() > 2) usable.add(vertices, polygon.ident);
  }
  return usable;
}

Region describeRegion(PolygonSet polygons) {
  Region region;
  for (size_t i = 0; i < polygons.size(); ++i) {
    region.selfCrossing.push_back(polygonselfcross_(polygons[i].vertices));
    // Boxes stand in for the shapes, so the flag can be set for polygons that do not touch. Both
    // flags must be worked out before the polygons are moved away.
    for (size_t j = 0; j < i; ++j) region.mayOverlap |= shareArea(polygons[i].box, polygons[j].box);
  }
  region.polygons = std::move(polygons);
  return region;
}

/// The listed polygons cut to the clip limits, or nothing after an error.
std::optional<Region> setpolygonregion_(const IdentifierList& list) {
  const auto fail = [](Message error) {
    vexoer_(error);
    return std::nullopt;
  };
  const int32_t room = freeWorkspaceWords();
  if (room == 0) return fail(Message::WorkspaceFull);
  const PolygonSet usable = usablePolygons(list);
  if (usable.words() > room) return fail(Message::WorkspaceFull);

  Region limits;
  makeRectangular(limits, clipstate_.limits);
  PolygonSet clipped;
  // SelfCrossing can arise here from a self-crossing polygon that does not fit in the limits. One
  // that fits passes and is flagged by describeRegion.
  switch (clipToRegion(usable, limits, Keep::Inside, room, clipped)) {
    case ClipStatus::Ok: break;
    case ClipStatus::NoRoom: return fail(Message::NoRoomForClipping);
    case ClipStatus::SelfCrossing: return fail(Message::SelfCrossingPolygon);
  }
  // The count is taken after the cut, which can add vertices. One polygon of 511 vertices takes 1
  // + 5 + 1022 = 1028 words and just fits; 512 vertices take 1030 and are refused.
  if (1 + kRegionHeaderWords * clipped.size() + 2 * clipped.vertexCount() > kRegionWords) {
    return fail(Message::RegionTooLarge);
  }
  return describeRegion(std::move(clipped));
}

}  // namespace

void windowregion_() {
  leaveToDeviceIfCapable(kDelegateRectangleClip);
  makeRectangular(regionlists_.window, clipstate_.limits);
  // In mode Off the device counts as clipping, so boxclipped_ lets outlines through unless the
  // kernel applies a mask. In mode Device with raw points the device's reply below decides.
  clipstate_.deviceClips = clipstate_.mode == ClippingMode::Off;
  if (vexv40_.clipLevel == ClipLevel::Rectangle) {
    if (clipstate_.mode != ClippingMode::Device) {
      switchDeviceClipOff();
    } else if (devicedelegation_.takesRawPoints()) {
      clipstate_.deviceClips = handClippingToDevice();
    }
  }
  tracecontrol_.clippingChanged = true;
}

void maskregion_(bool on) {
  if (on) {
    leaveToDeviceIfCapable(kDelegateRectangleMask);
  } else {
    devicedelegation_.mask |= kDelegateRectangleMask | kDelegatePolygonMask;
  }
  makeRectangular(regionlists_.mask, maskstate_.box);
  const bool deviceMayMask = clipstate_.mode == ClippingMode::Device && vexv41_.maskLevel != ClipLevel::None;
  // The offer comes before the test of `on`, because the device has to hear of switching off too;
  // with `on` tested first, that call would be skipped.
  maskstate_.deviceMasks = deviceMayMask && offerRectangle(DriverOp::Mask, on, maskstate_.box) && on;
  tracecontrol_.maskingChanged = true;
}

void useClipLimitsAsWindow() {
  resetcliplimits_();
  vexo10_.windowmode = WindowMode::ClipLimits;
  vexo10_.windowkind = WindowKind::ClipLimits;
  vexo10_.windowdim = 2;
  windowregion_();
}

void buildpolygonwindow_() {
  useClipLimitsAsWindow();
  std::optional<Region> region = setpolygonregion_(polylists_.window);
  if (!region) return;

  // The cast replaces the x and y limits and keeps those of z. With no polygons left the limits
  // stay as they were, and clipToRegion returns nothing for the empty region.
  if (!region->polygons.empty()) static_cast<Box2&>(clipstate_.limits) = region->polygons.box();
  noteLimitsOnDevice();
  vexo10_.windowrect = clipstate_.limits;
  vexo10_.windowmode = WindowMode::Polygon;
  vexo10_.windowkind = WindowKind::Polygon;
  regionlists_.window = std::move(*region);
  leaveToDeviceIfCapable(kDelegatePolygonClip);
}

void buildpolygonmask_() {
  maskstate_.mode = MaskMode::BeingDefined;
  maskregion_(false);
  std::optional<Region> region = setpolygonregion_(polylists_.mask);
  // An empty mask would hide nothing, so it ends like an error: masking stays off and the mode
  // stays BeingDefined.
  if (!region || region->polygons.empty()) return;

  maskstate_.box = region->polygons.box();
  maskstate_.mode = MaskMode::Polygon;
  regionlists_.mask = std::move(*region);
  leaveToDeviceIfCapable(kDelegatePolygonMask);
}

}  // namespace vexo
