/// Pixels and cell arrays in PostScript, where a pixel is a point. Each row is an image of its own.
#include <span>

#include "devices/vector/postscript/driver.h"
#include "devices/vector/postscript/output.h"
#include "kernel/colour/colour_table.h"
#include "kernel/state/device_description.h"
#include "kernel/state/driver_call.h"

namespace vexo::postscript {
namespace {

// One pixel is 1/0.06 units, so 300 pixels make 5000.
float toUnits(int64_t pixels) { return static_cast<float>(pixels) / kPointsPerUnit; }

/// Makes the unit square the image's top row.
void beginImage() {
  const PixelArea& area = vexo10_.values.area;
  const Point2 size{toUnits(area.targetWidth), toUnits(area.targetHeight)};
  const float left = toUnits(area.x);
  // Rows are counted down from the top of the raster, but PostScript's y axis points up.
  const float top = toUnits(int64_t{vexv40_.rasterHeight} - area.y);
  const float rowHeight = size.y / static_cast<float>(std::max(area.height, 1));
  psstate_.image = {area, {left, left + size.x, top - size.y, top}};

  // The matching restore in endImage() undoes the translation, the scale and every step down by
  // nxl, so later drawing is in device units again.
  psstrg_(" save ");
  psroom_(34);
  putReals({left, top - rowHeight});
  psstrg_(" translate ");
  psroom_(30);
  putReals({std::max(size.x, kSmallestScale), std::max(rowHeight, kSmallestScale)});
  psstrg_(" scale ");
}

void putColourSample(int32_t colour) {
  if (colour < kTrueColourFlag) colour = trueColourOf(rgbOf(colour));
  for (const uint8_t byte : {redOf(colour), greenOf(colour), blueOf(colour)}) pshexb_(byte);
}

void putRow(int32_t width) {
  // All rows share the image's width, so one outside the range leaves the whole image unpainted.
  if (width < 1 || static_cast<size_t>(width) > kIntOperands) return;
  const bool grey = psstate_.settings.colourMode == ColourMode::BlackLines;
  psroom_(33);
  psintg_(width);
  psstrg_(" 1 8 [");
  psintg_(width);
  // The matrix maps the unit square to one row of samples. White space inside a hexadecimal string
  // is ignored, so a line may end between two bytes.
  psstrg_(" 0 0 -1 0 1] {<");
  for (const int32_t sample : std::span(drivercall_.ivalues).first(static_cast<size_t>(width))) {
    if (grey) {
      pshexb_(static_cast<uint8_t>(sample));
    } else {
      putColourSample(sample);
    }
  }
  psstrg_(grey ? ">} image nxl " : ">} false 3 colorimage nxl ");
}

void endImage() {
  psstrg_("restore ");
  // Images do not pass through the path operations that widen the extents, so their box is added
  // here.
  widenExtents(psstate_.image.box.low());
  widenExtents(psstate_.image.box.high());
}

}  // namespace

void transferImage(TransferStage stage) {
  switch (stage) {
    case TransferStage::Probe: break;
    case TransferStage::Start: beginImage(); break;
    case TransferStage::Row: putRow(psstate_.image.area.width); break;
    case TransferStage::End: endImage(); break;
  }
}

}  // namespace vexo::postscript
