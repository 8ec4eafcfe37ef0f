// The exported routines for the window, the viewport, the rectangular mask and the clipping mode.

#include "draw2d/windows.h"

#include <algorithm>
#include <cmath>

#include "kernel/clip/regions.h"
#include "kernel/clip/viewport.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

/// Whether a window or mask, as the program gave it, meets the area that can be drawn in.
bool meetsPicture(const Box2& box) {
  // A limit that is not a number has no order, so neither the sorting nor the overlap test below
  // would mean anything for it.
  if (std::isunordered(box.xmin, box.xmax) || std::isunordered(box.ymin, box.ymax)) return false;
  // Ordering a copy lets the program give each pair of limits either way round. The area is the
  // viewport's user box while the viewport clips, otherwise the drawing limits.
  return box.ordered().overlaps(viewport_.clips ? Box2(viewport_.userBox) : drawingLimits());
}

/// Whether one extent can be mapped onto the other, and back, by a scale that a real can hold.
bool canMap(float userExtent, float pictureExtent) {
  // Zero, infinite and not-a-number values all fail these two comparisons. Signs are ignored, so
  // reversed limits pass.
  const auto usable = [](float x) { return magnitude(x) >= kSmallestPositiveReal && magnitude(x) <= kLargestReal; };
  // The quotient needs its own test: extents of 1e-30 and 1e10 are each usable, but their quotient
  // of 1e40 overflows a float.
  return usable(userExtent) && usable(pictureExtent) && usable(pictureExtent / userExtent);
}

/// An infinite limit reaches as far as a real can, so that clipping to the rectangle stays finite.
float withinReals(float limit) { return std::clamp(limit, -kLargestReal, kLargestReal); }

Box2 withinReals(const Box2& box) {
  return {withinReals(box.xmin), withinReals(box.xmax), withinReals(box.ymin), withinReals(box.ymax)};
}

void switchWindow(WindowMode mode) {
  vexo10_.windowmode = mode;
  reestablishWindow();
}

/// The mode in which a window of this kind is on.
WindowMode modeOf(WindowKind kind) {
  // With no window defined this falls back to the clip limits, so switching the window on works
  // even then.
  if (kind == WindowKind::Rectangle) return WindowMode::Rectangle;
  return kind == WindowKind::Polygon ? WindowMode::Polygon : WindowMode::ClipLimits;
}

void clipToLimits(int32_t dimension) {
  useClipLimitsAsWindow();
  vexo10_.windowdim = dimension;
}

void switchRectangularMaskOn() {
  maskstate_.mode = MaskMode::Rectangle;
  maskregion_(true);
}

void switchMaskOn() {
  // Only a mask that was switched off is brought back. One that is already on, or still being
  // defined, stays as it is without a message.
  switch (maskstate_.mode) {
    case MaskMode::Undefined: return warn(Message::NoMaskDefined);
    case MaskMode::RectangleOff: return switchRectangularMaskOn();
    case MaskMode::PolygonOff: return buildpolygonmask_();
    default: return;
  }
}

void switchMaskOff() {
  if (!maskstate_.on()) return;
  // The off state remembers the shape, which lets switchMaskOn choose between the rectangle and
  // the polygon.
  maskstate_.mode = maskstate_.mode == MaskMode::Polygon ? MaskMode::PolygonOff : MaskMode::RectangleOff;
  maskregion_(false);
}

}  // namespace

void storeLimits(const Box2& box, float* xmin, float* xmax, float* ymin, float* ymax) {
  *xmin = box.xmin;
  *xmax = box.xmax;
  *ymin = box.ymin;
  *ymax = box.ymax;
}

void setWindow(const Box3& given, int32_t dimension) {
  const Box3 limits = {withinReals(given), withinReals(given.zmin), withinReals(given.zmax)};
  // Stored even when the window is then refused, so windowrect alone does not tell whether a
  // window is in force; windowkind does.
  vexo10_.windowrect = limits.ordered();
  if (!meetsPicture(limits) || std::isunordered(limits.zmin, limits.zmax)) {
    // With the kind set to None, a later window_ call with mode 1 selects the clip limits and not
    // this rectangle.
    vexo10_.windowkind = WindowKind::None;
    // This mode is what stops output: arcout3_, for one, returns at once when it finds it.
    vexo10_.windowmode = WindowMode::Outside;
    return warn(Message::WindowOutsideLimits);
  }
  vexo10_.windowkind = WindowKind::Rectangle;
  vexo10_.windowmode = WindowMode::Rectangle;
  vexo10_.windowdim = dimension;
  reestablishWindow();
}

void setViewport(const Box3& userBox, const Box2& picture) {
  // Both directions must be mappable. An empty user box has a width or height of zero and fails
  // here, before any division by it matters.
  const bool mappable = canMap(userBox.width(), picture.width()) && canMap(userBox.height(), picture.height());
  // The tests come before setviewport_, so a refused call leaves the old viewport in force.
  if (!mappable || !picture.ordered().overlaps(vexo10_.devicewindow)) return vexoer_(Message::BadViewport);
  setviewport_(userBox, picture);
}

}  // namespace vexo

using namespace vexo;

void windo2_(const float* x1, const float* x2, const float* y1, const float* y2) {
  vexosc_(RoutineClass::NoSegment, "vSetWindow2D");
  // The z limits are filled from the viewport only to complete the box; dimension 2 keeps them
  // from clipping.
  setWindow({{*x1, *x2, *y1, *y2}, viewport_.userBox.zmin, viewport_.userBox.zmax}, 2);
}

void window_(const int* mode) {
  vexosc_(RoutineClass::NoSegment, "vSetWindowMode");
  switch (*mode) {
    case 0: return switchWindow(WindowMode::Off);
    case 1: return switchWindow(modeOf(vexo10_.windowkind));
    case 2:
    // The mode code doubles as the dimension: 2 clips to the limits in the plane, 3 in z as well.
    case 3: return clipToLimits(*mode);
    default: return vexoer_(Message::BadWindowMode);
  }
}

void setvp2_(const float* x1, const float* x2, const float* y1, const float* y2, const float* px1, const float* px2,
             const float* py1, const float* py2) {
  vexosc_(RoutineClass::NoSegment, "vSetViewport2D");
  // Passes on the viewport's present z range, so a plane viewport leaves it unchanged.
  setViewport({{*x1, *x2, *y1, *y2}, viewport_.userBox.zmin, viewport_.userBox.zmax}, {*px1, *px2, *py1, *py2});
}

void vptswi_(const int* mode) {
  vexosc_(RoutineClass::OpenDevice, "vSetViewportMode");
  viewport_.mode = modeOrWarn(*mode, ViewportMode::Centred, ViewportMode::Stretched, ViewportMode::Centred,
                              Message::BadViewportMode);
}

void vptswq_(int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqViewportMode");
  *mode = codeOf(viewport_.mode);
}

void vptclp_(const int* on) {
  vexosc_(RoutineClass::OpenDevice, "vSetViewportClipSwitch");
  // Only 1 turns clipping on; any other code turns it off without a message. The setting also
  // decides which area meetsPicture tests against.
  viewport_.clips = *on == 1;
}

void vptenq_(int* mode, int* clipSwitch, float* x1, float* x2, float* y1, float* y2) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqViewportState");
  *mode = codeOf(viewport_.mode);
  *clipSwitch = viewport_.clips;
  const Box2& user = viewport_.userBox;
  // Reports the user box converted to device coordinates, while vp2enq_ hands back the user limits
  // as they are kept. The corners may change order in the conversion, so the limits are formed
  // anew from both.
  storeLimits(Box2::spanning(usertodevice_(user.low()), usertodevice_(user.high())), x1, x2, y1, y2);
}

void vp2enq_(float* x1, float* x2, float* y1, float* y2, float* px1, float* px2, float* py1, float* py2) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqViewport2D");
  storeLimits(viewport_.userBox, x1, x2, y1, y2);
  storeLimits(viewport_.picture, px1, px2, py1, py2);
}

void mask2_(const float* x1, const float* x2, const float* y1, const float* y2) {
  vexosc_(RoutineClass::Picture, "vSetMask2D");
  const Box2 given = withinReals({*x1, *x2, *y1, *y2});
  // Decided once, before the mask state changes, because the answer is needed both for switching
  // the old mask off and for the warning.
  const bool accepted = meetsPicture(given);
  // Must precede the new mode below, since switchMaskOff reads the mode to learn whether a mask is
  // on and of which shape.
  if (!accepted) switchMaskOff();  // a device would go on applying the old one
  maskstate_.box = given.ordered();
  // A refused mask stays in this mode, in which switchMaskOn does nothing, so masswi_ cannot
  // switch the refused box on.
  maskstate_.mode = MaskMode::BeingDefined;
  if (!accepted) return warn(Message::WindowOutsideLimits);
  switchRectangularMaskOn();
}

void masswi_(const int* mode) {
  vexosc_(RoutineClass::Picture, "vSetMaskMode");
  if (*mode != 0 && *mode != 1) return vexoer_(Message::BadWindowMode);
  // Set for both valid codes, even if the mask turns out to be in the wanted state already; a bad
  // code returns before this.
  tracecontrol_.maskingChanged = true;
  *mode == 1 ? switchMaskOn() : switchMaskOff();
}

void clpswi_(const int* mode) {
  vexosc_(RoutineClass::OpenDevice, "vSetClippingMode");
  clipstate_.mode =
      modeOrWarn(*mode, ClippingMode::Off, ClippingMode::Kernel, ClippingMode::Kernel, Message::BadClippingMode);
  // The four clipping bits change together; the other bits of the delegation mask belong to other
  // work and must survive.
  constexpr int32_t kClipping =
      kDelegateRectangleClip | kDelegatePolygonClip | kDelegateRectangleMask | kDelegatePolygonMask;
  int32_t& delegated = devicedelegation_.mask;
  // Kernel mode clears the four bits, so the device is given no clipping to do. Every other mode,
  // Off included, sets them all.
  delegated = clipstate_.mode == ClippingMode::Kernel ? delegated & ~kClipping : delegated | kClipping;
  // The start of a picture would do this; in the middle of one nothing else does.
  if (vexo10_.libstate >= LibraryState::PictureStarted && vexo10_.windowmode != WindowMode::Polygon) windowregion_();
}

void clpenq_(int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqClippingMode");
  *mode = codeOf(clipstate_.mode);
}
