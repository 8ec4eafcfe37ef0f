/// The Windows metafile devices' description, and the head and end of their file.
#include <functional>
#include <numeric>

#include "devices/vector/wmf/driver.h"
#include "kernel/device/device_setup.h"
#include "kernel/device/driver_support.h"
#include "kernel/frame/errors.h"
#include "kernel/io/channel.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/library_state.h"

namespace vexo::wmf {
namespace {

/// Places one side of the frame; false when it had to be adjusted.
bool placeSide(int32_t start, int64_t size, int32_t& placedStart, int32_t& last) {
  // Leaves room for two units after the start, so that the last coordinate is at least 1. A start
  // of 30000 with a size of 5000 keeps only 2767 units: last becomes 2766 and the result is false.
  constexpr int32_t kSmallestSize = 2;
  placedStart = std::clamp<int32_t>(start, INT16_MIN, INT16_MAX - kSmallestSize);
  last = toShort(std::clamp<int64_t>(size, kSmallestSize, INT16_MAX - placedStart)) - 1;
  return placedStart == start && last + 1 == size;
}

// The paper is measured to the last coordinate, one unit less than the size. fitPictureToPaper()
// adds that unit back, so an unchanged paper gives the same picture again.
void takePaperFromPicture() {
  const Position last = wmfstate_.picture.last;
  vexo10_.paperwid = static_cast<float>(last.x) / vexo10_.resolution;
  vexo10_.paperhgt = static_cast<float>(last.y) / vexo10_.resolution;
}

/// The program may have changed the drawing area since the nomination.
void fitPictureToPaper() {
  const auto units = [](float side) { return int64_t{nint(side * vexo10_.resolution)} + 1; };
  if (!placePicture(wmfstate_.picture.corner, units(vexo10_.paperwid), units(vexo10_.paperhgt))) {
    vexoer_(Message::DrawingAreaReduced);
  }
  // The paper is taken back from the picture, so that after a reduction the kernel's window
  // matches the frame that the file declares.
  takePaperFromPicture();
  setDeviceWindowToPaper();
}

void putModes() {
  constexpr int32_t kAbsolute = 1, kAnisotropic = 8, kEvenOdd = 1, kTransparent = 1, kBaselineLeft = 24;
  const Picture& picture = wmfstate_.picture;
  // Metafile records hold their operands in reverse order of the Windows call, so y comes before x
  // here and in the next record.
  putRecord(Function::SetWindowExt, {picture.last.y + 1, picture.last.x + 1});
  putRecord(Function::SetWindowOrg, {picture.corner.y, picture.corner.x});
  putRecord(Function::SetRelAbs, {kAbsolute});
  putRecord(Function::SetRop2, {kCopyPen});
  putRecord(Function::SetMapMode, {kAnisotropic});
  putRecord(Function::SetPolyFillMode, {kEvenOdd});
  putRecord(Function::SetBkMode, {kTransparent});
  putRecord(Function::SetTextCharExtra, {0});
  putRecord(Function::SetTextJustification, {0, 0});
  putRecord(Function::SetTextAlign, {kBaselineLeft});
  // Looks up colour 0, so the palette must be loaded before the modes are written.
  putRecord(Function::SetBkColor, {lowWord(wmfcol_(0)), highWord(wmfcol_(0))});
}

// The order of creation fixes the slot numbers: background brush 0, font 1, pen 2, brush 3.
// vacate() later selects the last three by these numbers. The colour comes first because
// createBrush() and createPen() read it from the state.
void createDefaultObjects() {
  wmfstate_.colour = wmfcol_(vexo18_.colour);
  createBrush();
  selectObject(kBackgroundBrush);
  createFont();
  createPen(nint(vexo10_.resolution * vexo18_.width));
  selectObject(kDefaultPen);
  createBrush();
  selectObject(kDefaultBrush);
}

void sendPlaceableHeader() {
  constexpr uint32_t kSignature = 0x9AC6CDD7;
  const auto [placeable, unitsPerInch, corner, last] = wmfstate_.picture;
  // One unit past the last coordinate. placeSide() has limited the frame so that this still fits a
  // signed 16-bit word.
  const Position end{corner.x + last.x + 1, corner.y + last.y + 1};
  const Words header = {
      lowWord(kSignature), highWord(kSignature), 0, corner.x, corner.y, end.x, end.y, unitsPerInch, 0, 0};
  sendWords(header);
  // The checksum is the exclusive or of the ten words before it, so any change to the header must
  // be made ahead of this line.
  sendWords({std::accumulate(header.begin(), header.end(), 0, std::bit_xor())});
}

}  // namespace

bool placePicture(Position corner, int64_t width, int64_t height) {
  Picture& picture = wmfstate_.picture;
  // Both sides are placed before the results are combined; a short-circuit on the width would
  // leave the height unset.
  const bool fitsAcross = placeSide(corner.x, width, picture.corner.x, picture.last.x);
  return placeSide(corner.y, height, picture.corner.y, picture.last.y) && fitsAcross;
}

void describeDevice() {
  constexpr int32_t kDeviceNumber = -114, kDeviceType = 21, kVertexLimit = 2048;
  constexpr size_t kValueLength = 80;
  DeviceBlock& device = vexo10_;
  device.devnumber = kDeviceNumber;
  device.channel = configuredUnit("WMF", kValueLength).value_or(unitnumbers_.nsavdf);
  // Units per millimetre, so 300 to the inch gives about 11.81. The sizes below divide by it, as
  // does takePaperFromPicture(), so it must be set first.
  device.resolution = static_cast<float>(wmfstate_.picture.unitsPerInch) / 25.4f;
  device.charwid = device.charhgt = kCharacterSizeStep / device.resolution;
  takePaperFromPicture();
  kernelflags_.separateAttributes = true;
  vexo18_.width = kThinnestPen / device.resolution;
  vexo46_ = {.colourCount = kHighestColour, .colourMode = 2, .deviceColourMode = 4};
  vexv40_ = {.typeCode = kDeviceType,
             .widelines = WideLines::FilledOutline,
             .pixelColours = kHighestColour,
             .characterSizes = kCharacterSizes,
             .characterAngles = 1,
             .fillLevel = 1,
             .polygonLimit = kNoLimit,
             .vertexLimit = kVertexLimit};
  listFonts();
}

void beginMetafile() {
  openchannel_();
  openScratch();
  fitPictureToPaper();
  // Everything but the picture starts afresh, including the flags of existing objects and the
  // palette. The frame must therefore be fitted before this, and the palette loaded after it.
  wmfstate_ = {.picture = wmfstate_.picture};
  wmfpal_();
  putModes();
  createDefaultObjects();
  useSizeNumber(1, false);
}

void endMetafile() {
  // The first four objects stay in the table; only the replaceable ones that were ever made are
  // deleted.
  for (const Slot slot : {kPen, kFont, kBrush}) {
    if (wmfstate_.exists[slot]) putRecord(Function::DeleteObject, {slot});
  }
  putRecord(Function::EndOfFile, {});
  // The placeable header stands in front of the metafile proper, so it goes out before the body.
  if (wmfstate_.picture.placeable) sendPlaceableHeader();
  // The table never needs more than these slots for pens and brushes, because vacate() frees the
  // old slot before each replacement.
  sendMetafile(kSlotCount);
  closechannel_();
}

}  // namespace vexo::wmf
