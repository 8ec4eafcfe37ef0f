/*
 * Works out the scale and origin that carry a drawing's grid and pixels into user coordinates.
 * `mappingOf` settles the unit and origin for the mode first, then derives the grid step and top
 * edge from them; `point` and `steps` only apply the result.
 */
#include "devices/vector/savedrawing/mapping.h"

#include "kernel/clip/viewport.h"
#include "kernel/device/driver_support.h"
#include "kernel/state/clip_state.h"

namespace vexo::savedrawing {
namespace {

// Clamped first, since converting a double beyond the range of a float is undefined.
float narrowed(double value) { return static_cast<float>(std::clamp<double>(value, -kLargestReal, kLargestReal)); }

/// A little short, so that a line along the edge of the drawing is not clipped away.
double gridStepOf(const DrawingArea& area) {
  constexpr double kInset = 1e-8;
  constexpr double kLeastShare = 0.999;
  const double step = std::max(area.width, area.height) / kGridSteps;
  // The inset rules for steps above 1e-5; below that the share does, so a step of 5e-9 becomes
  // 4.995e-9 rather than negative.
  return std::max(step - kInset, step * kLeastShare);
}

}  // namespace

float Mapping::steps(double count) const { return narrowed(count * step); }

Point3 Mapping::point(GridPoint p) const {
  return {narrowed(p.x * step * stretch + origin.x), narrowed(p.y * step + origin.y), steps(p.z)};
}

Mapping mappingOf(const DrawingArea& area, MapMode mode) {
  Mapping mapping = {.unit = mode == MapMode::WritersUnits ? 1 / area.resolution : millimetresToPicture(1)};
  if (fitsArea(mode)) {
    // One scale on the device, whatever the viewport does to user units.
    const Box2 box = fittingArea(clipstate_.limits);
    // The tighter side decides: a 40 by 10 area in a 20 by 10 box gets 0.5.
    const double onDevice = std::min(box.width() / area.width, box.height() / area.height);
    const Point2 user = userPerDeviceUnit();
    mapping.unit = onDevice * user.y;
    mapping.stretch = static_cast<double>(user.x) / user.y;
    mapping.origin = devicetouser_(box.low());
  }
  if (mode == MapMode::FittedAboutOrigin) {
    // Halved before the shift is measured: a drawing fitted from 0 to 20 then spans 10 to 20, its
    // lower left corner at the middle of the fitted size.
    mapping.unit /= 2;
    const double width = mapping.unit * mapping.stretch * area.width;
    mapping.origin = mapping.origin + Point2{narrowed(width), narrowed(mapping.unit * area.height)};
  }
  mapping.step = mapping.unit * gridStepOf(area);
  mapping.top = mapping.origin.y + mapping.unit * area.height;
  return mapping;
}

Point2 sizeOf(const DrawingArea& area) {
  const double unit = millimetresToPicture(1);
  return {narrowed(area.width * unit), narrowed(area.height * unit)};
}

}  // namespace vexo::savedrawing
