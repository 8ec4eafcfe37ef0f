/*
 * Fits each page to the writer's raster and works out its size in pixels and its number of bands.
 * Opening the device derives the scale and the y resolution, which page set-up relies on, and then
 * sets up the first page; later frames repeat only the set-up. That runs in a fixed order, because
 * the orientation decides the extents that limit the paper, and the limited paper decides the
 * raster. Results are left in rasterstate_ and vexo10_.
 */
#include "raster/scan/page.h"

#include <optional>
#include <utility>

#include "kernel/device/device_setup.h"
#include "kernel/frame/errors.h"
#include "raster/scan/bands.h"
#include "raster/scan/second_level.h"

namespace vexo {
namespace {

struct Orientation {
  int32_t turned = kTurnedUpright;
  Point2 extents;
  Point2 resolution;
};

/// How the device lay when it was opened, if its writer lets pages be turned.
std::optional<Orientation> freeOrientation;

// Portrait paper is turned if its width fits the shorter side of a raster that lies wide: 210 by
// 297 mm on 420 by 297. Other paper is turned only if its width exceeds the shorter side of an
// upright raster: 297 by 210 on 210 by 297.
bool fitsBetterTurned(Point2 extents) {
  const bool widthFits = vexo10_.paperwid * rasterstate_.scale <= std::min(extents.x, extents.y);
  const bool portrait = vexo10_.paperhgt > vexo10_.paperwid;
  return portrait ? widthFits && extents.x > extents.y : !widthFits && extents.x < extents.y;
}

void orient(Orientation lie) {
  if (fitsBetterTurned(lie.extents)) {
    lie = {1 - lie.turned, {lie.extents.y, lie.extents.x}, {lie.resolution.y, lie.resolution.x}};
  }
  vexo10_.turned = lie.turned;
  rasterstate_.extents = lie.extents;
  vexo10_.resolution = lie.resolution.x;
  rasterstate_.yResolution = lie.resolution.y;
}

void limitPaper() {
  const RasterState& raster = rasterstate_;
  const Point2 paper = Point2{vexo10_.paperwid, vexo10_.paperhgt} * raster.scale;
  if (paper.x <= raster.extents.x && lessornearlyequal_(paper.y, raster.extents.y)) return;
  vexoer_(Message::DrawingAreaReduced);
  vexo10_.paperwid = std::min(paper.x, raster.extents.x) / raster.scale;
  vexo10_.paperhgt = std::min(paper.y, raster.extents.y) / raster.scale;
}

void sizeRaster() {
  RasterState& raster = rasterstate_;
  // The far edge of the paper is a point of the raster, which has the writer's pixels: one more along each side.
  raster.width = nint(vexo10_.resolution * vexo10_.paperwid);
  raster.height = nint(vexo10_.paperhgt * raster.yResolution);
  if (vexo10_.turned == kTurnedSideways) std::swap(raster.width, raster.height);

  // The height is the number of the last row, so with a bandHeight of 100 a height of 99 fills one
  // band exactly and gives 0, while 100 means 101 rows and gives 2.
  raster.bandCount = raster.height < raster.bandHeight ? 0 : raster.height / raster.bandHeight + 1;
  if (raster.bandCount > 0 && !startBands()) {
    raster.bandCount = 0;
    raster.height = raster.bandHeight;
  }
}

}  // namespace

void openRaster() {
  RasterState& raster = rasterstate_;
  const DeviceBlock& device = vexo10_;
  const bool mayTurn = sendControl(RasterControl::OutputBegins) == 0;
  const Point2 density = raster.pixelsPerMm;
  // With 10 by 5 pixels per mm, the y resolution is half the x resolution when upright and twice
  // it when sideways.
  const float aspect = device.turned == kTurnedSideways ? density.x / density.y : density.y / density.x;
  raster.yResolution = device.resolution * aspect;
  raster.scale = device.resolution / device.setupresolution;
  freeOrientation.reset();
  if (mayTurn) freeOrientation = {device.turned, raster.extents, {device.resolution, raster.yResolution}};
  setUpPage();
}

void setUpPage() {
  // Each page starts from the orientation at opening, so a turn made for one page does not carry
  // over to the next.
  if (freeOrientation) orient(*freeOrientation);
  limitPaper();
  setDeviceWindowToPaper();
  sizeRaster();
  rasterstate_.pen = {};
  rasterstate_.lowestRow = 0;
  vexo10_.charwid = vexo10_.charhgt = kRasterCharacterSize / rasterstate_.scale;
}

}  // namespace vexo
