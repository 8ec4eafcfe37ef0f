#include "raster/devices/image_writer.h"

#include <algorithm>
#include <memory>
#include <new>
#include <numeric>
#include <utility>

#include "kernel/frame/errors.h"
#include "kernel/io/channel.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/library_state.h"
#include "platform/process.h"
#include "raster/scan/second_level.h"

namespace vexo {
namespace {

constexpr float kDotsPerInch = 72;
constexpr float kMillimetresPerInch = 25.4f;
constexpr int32_t kMostColumns = 65536;
constexpr int32_t kMostRows = 32768;

enum class Stage {
  Unused,    ///< the store still follows the paper, and is not painted yet
  Drawing,   ///< its size is settled, and the scan converter may write to it
  Finished,  ///< written, or without memory: only the end of the device still matters
};

struct ImageWriter {
  WriterTraits traits;
  Stage stage = Stage::Unused;
  bool pictureEnded = false;  ///< a frame has ended, so what is drawn now is lost
  bool lossReported = false;
  std::unique_ptr<int32_t[]> memory;
  PixelSurface store;
};
ImageWriter rasterfile_;

void releaseStore() {
  rasterfile_.memory.reset();
  rasterfile_.store = rasterstate_.lentStore = {};
  rasterfile_.stage = Stage::Finished;
}

void declareRaster(const WriterTraits& traits) {
  RasterState& raster = rasterstate_;
  constexpr float kDensity = kDotsPerInch / kMillimetresPerInch;
  raster.pixelsPerMm = {kDensity, kDensity};
  raster.writerColours = traits.colours;
  std::iota(raster.colourMap.begin(), raster.colourMap.begin() + traits.colours, 0);
  raster.width = kMostColumns;
  raster.height = raster.bandHeight = kMostRows;
  raster.extents = Point2{kMostColumns - 1, kMostRows - 1} / kDensity;
  vexo10_.resolution = raster.yResolution = kDensity;
  vexo08_.maxWidth = raster.extents.x;
  vexo08_.maxHeight = raster.extents.y;
}

void initialise(const WriterTraits& traits) {
  constexpr size_t kUnitDigits = 6;
  releaseStore();
  rasterfile_ = {traits};
  declareRaster(traits);
  DeviceBlock& device = vexo10_;
  device.channel = texttointeger_(configvalue_(traits.configKey).substr(0, kUnitDigits)).value_or(unitnumbers_.nsavdf);
  device.devnumber = traits.deviceNumber;
  device.paperwid = traits.paper.x;
  device.paperhgt = traits.paper.y;
  device.turned = kTurnedUpright;
  vexo46_.deviceColourMode = kTrueColourMode;
  vexv40_.typeCode = traits.typeCode;
}

/// The scan converter rounds the paper's side to pixels in the same way, so that it can reach every pixel stored.
int32_t pixelsAlong(float paperSide, float pixelsPerUnit, int32_t most) {
  return std::clamp(nint(pixelsPerUnit * paperSide), 0, most - 1) + 1;
}

/// The memory is not touched, so a size that is never used costs nothing.
void sizeStoreToPaper() {
  ImageWriter& writer = rasterfile_;
  const int32_t width = pixelsAlong(vexo10_.paperwid, vexo10_.resolution, kMostColumns);
  const int32_t height = pixelsAlong(vexo10_.paperhgt, rasterstate_.yResolution, kMostRows);
  if (width == writer.store.width && height == writer.store.height) return;

  const int64_t pixels = int64_t{width} * height;
  // Three bytes for each pixel, and the padding of a row.
  const int64_t largestRows = int64_t{height} * (int64_t{width} * 3 + 3);
  const WriterTraits& traits = writer.traits;
  const bool describable =
      std::max(width, height) <= traits.longestSide && (traits.largestData == 0 || largestRows <= traits.largestData);
  // Memory is promised more readily than it is given, and a store that would crowd out the machine is no use.
  const int64_t memory = platform::physicalMemory();
  const bool fits = memory == 0 || pixels * int64_t{sizeof(int32_t)} <= memory / 2;
  writer.memory.reset(describable && fits ? new (std::nothrow) int32_t[pixels] : nullptr);
  writer.store = {writer.memory.get(), width, height};
  if (writer.memory) return;
  releaseStore();
  vexoer_(Message::NoRoomForImage);
}

void paintBackground() {
  const PixelSurface& store = rasterfile_.store;
  std::fill(store.values, store.row(store.height), rasterfile_.traits.background);
}

/// The store, made ready at its first use; empty once the writer has finished.
const PixelSurface& settledStore() {
  ImageWriter& writer = rasterfile_;
  if (writer.stage == Stage::Unused) sizeStoreToPaper();
  if (writer.stage == Stage::Unused) {
    paintBackground();
    rasterstate_.lentStore = writer.store;
    writer.stage = Stage::Drawing;
  }
  return writer.store;
}

/// A codec writes a file by its name, and the console has none; the console's records would break any other image.
bool writesToConsole() { return vexo10_.channel == 0; }

void beginOutput() {
  if (writesToConsole()) vexoer_(Message::ImageOnConsole);
  // A listing channel is a plain unit, which can be closed and its file handed to the codec.
  if (rasterfile_.traits.usesCodec) vexo10_.chanlimit = -1;
  openchannel_();
  sizeStoreToPaper();
  rastercall_.value = kKeepOrientation;
}

void raswrt_(RasterControl code) {
  const WriterTraits& traits = rasterfile_.traits;
  switch (code) {
    case RasterControl::OutputBegins: beginOutput(); break;
    case RasterControl::RenderingStarts:
      if (settledStore().values != nullptr) paintBackground();
      break;
    case RasterControl::RenderingDone:
      if (settledStore().values != nullptr && !writesToConsole()) traits.write(rasterfile_.store);
      break;
    case RasterControl::FrameEnd:
      releaseStore();
      rasterfile_.pictureEnded = true;
      break;
    case RasterControl::DeviceEnd:
      releaseStore();
      closechannel_();
      break;
  }
  if (traits.usesCodec) vexo46_.colourMode = kTrueColourMode;
}

}  // namespace

void runImageWriter(const WriterTraits& traits) {
  RasterCall& call = rastercall_;
  const Pixel at = {call.x, call.y};
  switch (call.operation) {
    case RasterOp::SetPixel:
      if (settledStore().contains(at)) {
        rasterfile_.store[at] = call.value;
      } else if (rasterfile_.pictureEnded && !std::exchange(rasterfile_.lossReported, true)) {
        warn(Message::LaterPictureLost);
      }
      break;
    case RasterOp::GetPixel:
      if (settledStore().contains(at)) call.value = rasterfile_.store[at];
      break;
    case RasterOp::Control: raswrt_(static_cast<RasterControl>(call.x)); break;
    default: initialise(traits);
  }
}

}  // namespace vexo
