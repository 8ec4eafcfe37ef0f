/*
 * Computes the scale and offset that take transformed coordinates to device units, and keeps what
 * depends on them in step. setviewport_ checks the new mapping, rescales stored lengths while the
 * old scale is still held, stores and sends the mapping, then derives the clip limits and window
 * again. The limits start from the device's drawing area and are narrowed by the viewport and the
 * window. `limitsOnDevice` follows from them, so it has to be noted again after they change.
 */
#include "kernel/clip/viewport.h"

#include <algorithm>
#include <cmath>

#include "kernel/clip/regions.h"
#include "kernel/frame/errors.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/line_state.h"
#include "kernel/stroke/stages.h"
#include "kernel/transform/view.h"

namespace vexo {
namespace {

/// Keeps the far edges of the user box just inside the picture, whatever the rounding.
constexpr float kEdgeMargin = 1e-5f;

// With a user width of 100 and a picture width of 20 the scale is 20 / 100.001, about 0.199998, so
// the far edge lands near 19.9998. Outside Stretched mode the smaller scale serves both axes, so
// that shapes keep their proportions.
Point2 scaleFor(const Box2& user, const Box2& picture) {
  const Point2 scale = {picture.width() / (user.width() + user.width() * kEdgeMargin),
                        picture.height() / (user.height() + user.height() * kEdgeMargin)};
  if (viewport_.mode == ViewportMode::Stretched) return scale;
  const float smaller = std::min(scale.x, scale.y);
  return {smaller, smaller};
}

// A coordinate maps to itself times scale plus offset, so the first offset brings the low corners
// together. Centring adds half the unused room: a user width of 100 at scale 0.1 fills 10 of a
// picture 20 wide, so x moves by 10 - 5 = 5.
Point2 offsetFor(const Box2& user, const Box2& picture, Point2 scale) {
  const Point2 offset = {picture.xmin - user.xmin * scale.x, picture.ymin - user.ymin * scale.y};
  if (viewport_.mode != ViewportMode::Centred) return offset;
  return offset +
         Point2{picture.width() / 2 - user.width() * scale.x / 2, picture.height() / 2 - user.height() * scale.y / 2};
}

// A length of 2 at scale 0.1 is 0.2 on the device. For a new scale of 0.4 the ratio 0.25 makes it
// 0.5, which is 0.2 again.
Point2 ratioOf(Point2 oldScale, Point2 newScale) { return {oldScale.x / newScale.x, oldScale.y / newScale.y}; }

}  // namespace

void rescaleDeviceLengths(Point2 oldScale, Point2 newScale) {
  const Point2 ratio = ratioOf(oldScale, newScale);
  vexo10_.charwid *= ratio.x;
  multiply(ratio.y, vexo10_.charhgt, linestyles_.realisedWidth, linestyles_.penWidth);
  // A chord strays on the device by its stray in user units times the larger scale, in whatever direction it lies.
  const float largest = std::max(oldScale.x, oldScale.y) / std::max(newScale.x, newScale.y);
  multiply(largest, vexo10_.arctoldefault, vexo10_.circletol);
}

void rescaleStoredLengths(Point2 oldScale, Point2 newScale) {
  const Point2 ratio = ratioOf(oldScale, newScale);
  rescaleDeviceLengths(oldScale, newScale);
  multiply(ratio.x, charattribs_.defcharwidth, charattribs_.charwidth, chargeometry_.geowidth);
  multiply(ratio.y, charattribs_.defcharheight, charattribs_.charheight, chargeometry_.geoheight, devresolution_);
  charupdate_.charstate = CharState::Changed;

  // They are measured on the scale of y in every direction, so they keep their size on the device with it.
  const float factor = ratio.y;
  linestyles_.current.width *= factor;
  if (dashstate_.kind != 0) dashstate_.repeat *= factor;
  for (LineStyle& style : std::span(linestyles_.styles).subspan(1)) style.width *= factor;
  for (BrokenLineStyle& style : brokenlines_.entries) multiply(factor, style.repeat, style.dash, style.dot);
  for (HatchStyle& style : hatchstyles_.table) multiply(factor, style.spacing, style.offsetAlong, style.offsetAcross);
}

void setviewport_(Box3 userBox, Box2 picture) {
  userBox = userBox.ordered();
  picture = picture.ordered();
  const Point2 scale = scaleFor(userBox, picture);
  const Point2 offset = offsetFor(userBox, picture, scale);
  // A picture without width gives a scale of 0, and in a stretched viewport a user box without
  // width gives an infinite one; neither is normal. The check precedes the writes to `viewport_`,
  // so a refused mapping leaves the old one in force.
  if (!std::isnormal(scale.x) || !std::isnormal(scale.y) || !std::isfinite(offset.x) || !std::isfinite(offset.y)) {
    vexoer_(Message::BadViewport);
    return;
  }

  rescaleStoredLengths(viewport_.scale, scale);
  viewport_.userBox = userBox;
  viewport_.picture = picture;
  viewport_.scale = scale;
  viewport_.offset = offset;
  viewport_.defined = true;
  devicedelegation_.viewportPending = true;
  sendviewingstate_(ViewingItems::Pending);

  // The same limits mean another part of the device now, so they must be sent again.
  sentClipLimits = {};
  reestablishWindow();
}

void reestablishWindow() {
  if (vexo10_.windowmode == WindowMode::Polygon) {
    buildpolygonwindow_();
    return;
  }
  resetcliplimits_();
  // `windowrect` itself is not narrowed, so a window cut short by a small viewport can regain its
  // extent under a larger one.
  if (vexo10_.windowmode == WindowMode::Rectangle)
    clipstate_.limits = intersection(clipstate_.limits, vexo10_.windowrect);
  windowregion_();
  noteLimitsOnDevice();
}

Box2 drawingLimits() {
  const Box2& device = vexo10_.devicewindow;
  return Box2::spanning(devicetouser_(device.low()), devicetouser_(device.high()));
}

void resetcliplimits_() {
  const Box3& device = vexo10_.devicewindow;
  const Box2 drawable = drawingLimits();
  const Box3& user = viewport_.userBox;
  // A viewport that clips supplies the z limits too. Otherwise they are the device's own, which
  // pass the z test of noteLimitsOnDevice.
  clipstate_.limits = viewport_.clips ? Box3{intersection(drawable, Box2(user)), user.zmin, user.zmax}
                                      : Box3{drawable, device.zmin, device.zmax};
  noteLimitsOnDevice();
}

void noteLimitsOnDevice() {
  const Box3& limits = clipstate_.limits;
  const Box3& device = vexo10_.devicewindow;
  // The mapping keeps the order of the coordinates on each axis, rounding included, so the corners bound the rest.
  clipstate_.limitsOnDevice = device.contains(usertodevice_(limits.low())) &&
                              device.contains(usertodevice_(limits.high())) && limits.zmin >= device.zmin &&
                              limits.zmax <= device.zmax;
}

Box2 fittingArea(const Box2& limits) {
  const Box2 onDevice = Box2::spanning(usertodevice_(limits.low()), usertodevice_(limits.high()));
  const Box2 cut = intersection(onDevice, {0, vexo10_.paperwid, 0, vexo10_.paperhgt});
  // Limits of 0 to 50 on paper 30 wide are cut to 0 to 30. Limits of 40 to 50 leave no width after
  // the cut, so they are returned uncut.
  return cut.width() > 0 && cut.height() > 0 ? cut : onDevice;
}

Point2 userPerDeviceUnit() {
  // A scale of 0.2 gives 5 user units. The division cannot meet a 0 from setviewport_, which
  // refuses such a scale.
  return viewport_.defined ? Point2{1 / viewport_.scale.x, 1 / viewport_.scale.y} : Point2{1, 1};
}

void warnOfCornersOffDevice(const Box2& rectangle) {
  const Point2 low = usertodevice_(rectangle.low());
  const Point2 high = usertodevice_(rectangle.high());
  const Box3& device = vexo10_.devicewindow;
  const auto warnIf = [](bool beyond, Message warning) {
    if (beyond && rangeWarningDue(warning)) warn(warning);
  };
  warnIf(low.x < device.xmin, Message::BeyondLeftLimit);
  warnIf(high.x > device.xmax, Message::BeyondRightLimit);
  warnIf(low.y < device.ymin, Message::BeyondBottomLimit);
  warnIf(high.y > device.ymax, Message::BeyondTopLimit);
}

}  // namespace vexo
