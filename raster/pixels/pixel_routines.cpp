// The routines for the pixel state, for single pixels, and between pixels and picture coordinates.

#include <bit>
#include <cmath>

#include "kernel/colour/colour_table.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "raster/pixels/array_area.h"
#include "raster/pixels/device_pixels.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Zeros pass, because pixdef_ takes them to mean unpacked pixels. The product is formed in 64
// bits: 134217728 fields of 32 bits would wrap to 0 in 32 bits and seem to fit. Four fields of 8
// bits fit, five do not.
bool fitsWord(int32_t fieldWidth, int32_t bitsUsed, int32_t fieldsPerWord) {
  if (std::min({fieldWidth, bitsUsed, fieldsPerWord}) < 0) return false;
  return fieldWidth <= kWordBits && int64_t{fieldsPerWord} * fieldWidth <= kWordBits;
}

/// The most bits of which every value is a colour of the device.
int32_t bitsOfDevice() {
  // This is the whole part of the base 2 logarithm of pixelColours + 1: 255 gives 8, 254 gives 7,
  // and zero or less gives 0.
  return static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(std::max(vexv40_.pixelColours, 0)) + 1)) - 1;
}

// A NaN fails too, since it does not compare greater than 0.
bool isScale(float factor) { return factor > 0 && std::isfinite(factor); }

bool checkInRaster(int32_t x, int32_t y) {
  const bool inside = x >= 0 && x < vexv40_.rasterWidth && y >= 0 && y < vexv40_.rasterHeight;
  if (!inside) vexoer_(Message::PixelOutsideRaster);
  return inside;
}

// Tries three ways in turn: a single point, an area of one pixel, and last a line from the pixel
// to itself. The area and the colour are stored before the first offer, which passes no arguments
// of its own.
void drawPixel(int32_t x, int32_t y, int32_t colour) {
  const PixelArea area = {x, y, 1, 1, 1, 1};
  vexo10_.values.area = area;
  vexo10_.ival = colour;
  if (offer(DriverOp::PixelPoint)) return;
  if (!offerPixelArea(DriverOp::PixelDraw, area)) return drawPixelStandIn(positionOfPixel(x, y), positionOfPixel(x, y));
  // The colour goes into the row buffer once the area has been accepted, and must be there before
  // the Row call that hands it over.
  drivercall_.ivalues[0] = colour;
  offer(DriverOp::PixelDraw, TransferStage::Row);
  offer(DriverOp::PixelDraw, TransferStage::End);
}

// Asks for a single point first and then for an area of one pixel. The result is 0 when the device
// takes neither, or when it accepts the area but refuses the row; in that last case End is still
// sent.
int32_t readPixel(int32_t x, int32_t y) {
  const PixelArea area = {x, y, 1, 1};
  vexo10_.values.area = area;
  if (offer(DriverOp::PixelPointGet)) return vexo10_.ival;
  if (!offerPixelArea(DriverOp::PixelGet, area)) return 0;
  const int32_t value = offer(DriverOp::PixelGet, TransferStage::Row) ? drivercall_.ivalues[0] : 0;
  offer(DriverOp::PixelGet, TransferStage::End);
  return value;
}

}  // namespace

void pixdef_(const int* fieldWidth, const int* bitsUsed, const int* fieldsPerWord, const int* order, const int* kind) {
  vexosc_(RoutineClass::Output, "vDefinePixelPacking");
  // Arguments refused here leave the previous packing in force, unlike those refused further down.
  if (!fitsWord(*fieldWidth, *bitsUsed, *fieldsPerWord) || *kind < 1 || *kind > kPixelKinds) {
    return warn(Message::BadPixelPacking);
  }
  PixelState& state = pixelstate_;
  // The packing is cleared before the next test, so a packing that is not possible leaves
  // whole-word pixels of kind 1.
  state.fieldWidth = state.bitsUsed = state.fieldsPerWord = 0;
  state.kind = 1;
  // Zero or 32 bits used, zero fields or a zero order each mean one pixel to a word. The kind
  // still applies to such arrays.
  const bool packs = *bitsUsed != 0 && *bitsUsed != kWordBits && *fieldsPerWord != 0 && *order != 0;
  if (*bitsUsed > *fieldWidth || (packs && vexo46_.takesTrueColour())) return warn(Message::PackingNotPossible);

  state.kind = *kind;
  state.valueLimit = packs ? saturate(int64_t{1} << std::min(*bitsUsed, bitsOfDevice())) : vexv40_.pixelColours;
  if (!packs) return;
  state.fieldWidth = *fieldWidth;
  state.bitsUsed = *bitsUsed;
  state.fieldsPerWord = *fieldsPerWord;
  state.packingOrder = *order > 0 ? PackingOrder::HighFirst : PackingOrder::LowFirst;
}

void pixdeq_(int* fieldWidth, int* bitsUsed, int* fieldsPerWord, int* order, int* kind) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPixelPacking");
  *fieldWidth = pixelstate_.fieldWidth;
  *bitsUsed = pixelstate_.bitsUsed;
  *fieldsPerWord = pixelstate_.fieldsPerWord;
  *order = codeOf(pixelstate_.packingOrder);
  *kind = pixelstate_.kind;
}

void pixtra_(const int* turn, const float* xScale, const float* yScale) {
  using enum PixelTurn;
  vexosc_(RoutineClass::Output, "vSetPixelTransform");
  pixelstate_.turn = modeOrWarn(*turn, None, Clockwise, None, Message::BadPixelTransform);
  // The two factors stand or fall together: 2 with 0 sets both to 1. The turn is set separately
  // and survives a bad factor.
  const bool valid = isScale(*xScale) && isScale(*yScale);
  if (!valid) warn(Message::BadWidthScaling);
  pixelstate_.xScale = valid ? *xScale : 1;
  pixelstate_.yScale = valid ? *yScale : 1;
}

// The replications given are the last extents stored, even if replication has since been switched
// off.
void pixatq_(int* turn, float* xScale, float* yScale, int* xReplication, int* yReplication) {
  vexosc_(RoutineClass::Output, "vEnqPixelAttribs");
  *turn = codeOf(pixelstate_.turn);
  *xScale = pixelstate_.xScale;
  *yScale = pixelstate_.yScale;
  *xReplication = pixelstate_.xReplication;
  *yReplication = pixelstate_.yReplication;
}

void pixrep_(const int* xExtent, const int* yExtent) {
  vexosc_(RoutineClass::Output, "vSetPixelReplication");
  // A zero for either axis switches replication off for both and keeps the stored extents, so code
  // that draws must test this flag before using them. Negative extents are accepted.
  pixelstate_.replicating = *xExtent != 0 && *yExtent != 0;
  if (!pixelstate_.replicating) return;
  pixelstate_.xReplication = *xExtent;
  pixelstate_.yReplication = *yExtent;
}

void pixswi_(const int* mode) {
  using enum PixelDisplay;
  vexosc_(RoutineClass::NominatedDevice, "vSetPixelDisplayMode");
  pixelstate_.display = modeOrWarn(*mode, Nothing, Outline, Pixels, Message::BadPixelDisplayMode);
}

void pixenq_(int* width, int* height) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqPixelResolution");
  *width = vexv40_.rasterWidth;
  *height = vexv40_.rasterHeight;
}

void pixpos_(const int* column, const int* row, float* x, float* y) {
  vexosc_(RoutineClass::Output, "vEnqPosOfPixel");
  const Point2 position = devicetouser_(positionOfPixel(*column, *row));
  *x = position.x;
  *y = position.y;
}

// The result is not limited to the raster: a position left of its origin can give a negative
// column.
void pospix_(const float* x, const float* y, int* column, int* row) {
  vexosc_(RoutineClass::Output, "vEnqPixelPos");
  const Pixel pixel = pixelNearest(usertodevice_({*x, *y}));
  *column = pixel.x;
  *row = pixel.y;
}

void pixpnt_(const int* x, const int* y, const int* value) {
  vexosc_(RoutineClass::Output, "vDrawPixel");
  if (!checkInRaster(*x, *y)) return;
  // In true colour a negative value becomes 0 and counts as changed, so -5 draws 0 and warns. An
  // index goes through pixelindexof_ with the limit that pixdef_ set.
  const PixelIndex index = vexo46_.takesTrueColour() ? PixelIndex{std::max(*value, 0), *value < 0}
                                                     : pixelindexof_(*value, pixelstate_.valueLimit);
  drawPixel(*x, *y, devicecolour_(index.value));
  // The warning follows the drawing, so the pixel appears with its adjusted value.
  if (index.changed) warn(Message::PixelValueClamped);
}

// A pixel outside the raster leaves the caller's value as it was.
void getpnt_(const int* x, const int* y, int* value) {
  vexosc_(RoutineClass::Output, "vGetPixel");
  if (checkInRaster(*x, *y)) *value = readPixel(*x, *y);
}
