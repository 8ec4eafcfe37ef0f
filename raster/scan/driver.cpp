// The scan converter takes moves, solid lines, colours and rows of pixels; the kernel does everything else.

#include <algorithm>

#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "raster/scan/bands.h"
#include "raster/scan/drawing.h"
#include "raster/scan/page.h"
#include "raster/scan/second_level.h"

namespace vexo {
namespace {

void describeColours() {
  constexpr int32_t kFewColours = 10;
  const int32_t offered = rasterstate_.writerColours;
  const bool trueColours = offered > kMostIndexedColours;
  // The larger offers are tested first: 257 colours or more select true colour, 10 to 256 give a
  // highest index of 255, and fewer give 16.
  vexo46_.colourCount = trueColours ? kColourTableSize - 1 : offered >= kFewColours ? 255 : 16;
  vexo46_.colourMode = trueColours ? kTrueColourMode : kPaletteColourMode;
  vexv40_.pixelColours = offered <= 1 ? 255 : vexo46_.colourCount;
  colourtable_.entries[0] = {1, 1, 1};
}

void describe() {
  DeviceBlock& device = vexo10_;
  // Cleared before the call, since the writer fills in its part during Initialise; describeColours
  // then reads the number of colours that it left.
  rasterstate_ = {};
  vexo18_.colour = 1;
  device.devicestep = 1;
  device.charwid = device.charhgt = kRasterCharacterSize;
  callWriter({.operation = RasterOp::Initialise});

  device.hardchars = CharacterMode::SoftwareByDevice;
  kernelflags_.separateAttributes = true;
  describeColours();
  vexo18_.width = 1 / std::max(device.resolution, rasterstate_.yResolution);
  device.circletol = vexo18_.width / 2;
  vexv40_.pixelWidth = 1 / device.resolution;
  vexv40_.pixelHeight = 1 / rasterstate_.yResolution;
  vexv40_.widelines = WideLines::ParallelStrokes;
  vexv40_.fontCount = vexv40_.characterSizes = 0;
}

void finishPage(RasterControl ending) {
  // Without bands the lines were drawn as they arrived, so the writer need only be told that the
  // page is complete. A banded page has still to be rendered, before its file is closed.
  if (rasterstate_.bandCount == 0) {
    sendControl(RasterControl::RenderingDone);
  } else {
    rasterrender_();
  }
  closePageFile();
  sendControl(ending);
}

void startFrame() {
  if (vexo10_.clearmode != ClearMode::NewFrame) finishPage(RasterControl::FrameEnd);
  setUpPage();
}

/// The size is the device's to choose, though the kernel strokes the characters.
void selectCharacterSize() {
  // Sizes outside 1 to 4 count as 2, which gives 3 / scale, the size that setUpPage also sets;
  // size 4 gives 6 / scale.
  const int32_t size = vexo10_.ipar1 >= 1 && vexo10_.ipar1 <= 4 ? vexo10_.ipar1 : 2;
  vexo10_.charwid = vexo10_.charhgt = 1.5f * static_cast<float>(size) / rasterstate_.scale;
}

bool hasColour(int32_t index) { return isColourIndex(index) && index <= vexo46_.colourCount; }

bool enquireColour(int32_t index) {
  if (hasColour(index)) vexo46_.rgb = colourtable_.entries[index];
  return hasColour(index);
}

// Any other line mode is declined without drawing; SolidLineTo skips this test.
bool drawSolidLine() {
  if (vexo10_.linemode != kLineModeSolid) return false;
  rasterline_(devicePoint());
  return true;
}

// The result reaches the kernel as vexo10_.done; false leaves the operation to it.
bool carryOut(DriverOp op) {
  using enum DriverOp;
  const int32_t ival = vexo10_.ival;
  switch (op) {
    case SetDefaults: describe(); break;
    case InitialiseDevice: openRaster(); break;
    case ScreenClear: startFrame(); break;
    case DeviceEnd: finishPage(RasterControl::DeviceEnd); break;
    case MoveTo: rasterMove(devicePoint()); break;
    case LineTo: return drawSolidLine();
    case SolidLineTo: rasterline_(devicePoint()); break;
    case PixelDraw: return rasterpixelrows_(drivercall_.stage());
    case HardCharacterSize: selectCharacterSize(); return false;
    case ColourDefine: return hasColour(ival);
    case ColourEnquire: return enquireColour(ival);
    // Unless true colours are taken, an index past colourCount falls back to 1: with a colourCount
    // of 255, 300 becomes 1.
    case LineColour: vexo18_.colour = vexo46_.takesTrueColour() || hasColour(ival) ? ival : 1; break;
    default: return false;
  }
  return true;
}

}  // namespace

void rasterdrv_() { vexo10_.done = carryOut(vexo10_.opcode); }

// The name, both drivers and the row painter must be in place before setupdevice_ runs.
void nominateRasterDevice(std::string_view name, DriverEntry writer) {
  nominatedevice_(name);
  setseconddriver_(writer);
  nominatedriver_(rasterdrv_);
  rowPainter = paintRows;
  setupdevice_();
}

}  // namespace vexo
