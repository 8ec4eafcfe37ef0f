/// The palette, and the pens and brushes of a Windows metafile.
#include <utility>

#include "devices/vector/wmf/driver.h"
#include "kernel/colour/colour_table.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"

namespace vexo::wmf {
namespace {

constexpr int32_t kSolidStyle = 0;

// The count is itself the highest index, so the comparison includes it. The second limit keeps the
// index inside the palette whatever the count says.
bool isInUse(int32_t index) { return index >= 0 && index <= std::min(vexo46_.colourCount, kHighestColour); }
bool isDefinable(int32_t index) { return vexo46_.colourMode >= 2 && isInUse(index); }

}  // namespace

void wmfpal_() {
  // The entries from 16 upwards become zero, which is black, until the program defines them.
  wmfstate_.palette = {0xC0C0C0, 0x000000, 0xFF0000, 0xFF7C00, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF,
                       0xFF00FF, 0x9C4B00, 0xFFFFFF, 0xD6D6D6, 0xAAAAAA, 0x7F7F7F, 0x555555, 0x2B2B2B};
}

uint32_t wmfcol_(int32_t colour) {
  constexpr uint32_t kPaletteRelative = 0x2000000;
  const bool direct = vexo46_.takesTrueColour();
  const bool inPalette = colour >= 0 && colour <= kHighestColour;
  // An index outside the palette falls back to colour 1. Values from the true colour flag upwards
  // are used directly only in a true colour mode.
  const int32_t rgb = direct && colour >= kTrueColourFlag ? colour : wmfstate_.palette[inPalette ? colour : 1];
  // The palette has red in the high byte, while a Windows colour reference has it in the low one:
  // 0xFF7C00 turns into 0x007CFF, with the palette flag added in indexed mode.
  return (direct ? 0 : kPaletteRelative) | static_cast<uint32_t>(blueOf(rgb) << 16 | greenOf(rgb) << 8 | redOf(rgb));
}

bool defineColour(int32_t index) {
  if (!isDefinable(index)) return false;
  // Cuts off the fraction, so an intensity of 0.5 is stored as 127, and enquireColour() answers
  // from that byte.
  const auto byte = [](float intensity) { return static_cast<uint8_t>(truncate(255 * intensity)); };
  const auto [red, green, blue] = vexo46_.rgb;
  // Pens and brushes already in the file keep their colour; the new one shows when replacePen()
  // next looks it up.
  wmfstate_.palette[index] = byte(red) << 16 | byte(green) << 8 | byte(blue);
  return true;
}

bool enquireColour(int32_t index) {
  if (!isDefinable(index)) return false;
  vexo46_.rgb = unpackTrueColour(wmfstate_.palette[index]);
  return true;
}

void selectColour(int32_t colour) {
  vexo18_.colour = vexo46_.takesTrueColour() || isInUse(colour) ? colour : 1;
  // The pen is only marked as out of date, so that changes of colour, width and line end can share
  // one new pen.
  kernelflags_.penUpdatePending = true;
}

void selectWidth(float width) {
  vexo18_.width = std::max(kThinnestPen / vexo10_.resolution, width);
  kernelflags_.penUpdatePending = true;
}

bool selectPenType(int32_t type) {
  constexpr int32_t kPlainType = 0, kInvertingType = 10;
  constexpr int32_t kXorPen = 7;
  if (type != kPlainType && type != kInvertingType) return false;
  // The raster operation is not part of the pen object, so it is written at once and needs no new
  // pen.
  putRecord(Function::SetRop2, {type == kPlainType ? kCopyPen : kXorPen});
  vexo18_.type = type;
  return true;
}

/// A metafile's pens have round ends; for any other the kernel fills the line's outline.
void selectLineEnd(int32_t lineEnd) {
  vexv40_.widelines = lineEnd == kRoundEnd ? WideLines::ByDevice : WideLines::FilledOutline;
  kernelflags_.penUpdatePending = true;
}

void createPen(int32_t width) {
  const uint32_t colour = wmfstate_.colour;
  putRecord(Function::CreatePenIndirect, {kSolidStyle, toShort(width), 0, lowWord(colour), highWord(colour)});
}

void createBrush() {
  const uint32_t colour = wmfstate_.colour;
  putRecord(Function::CreateBrushIndirect, {kSolidStyle, lowWord(colour), highWord(colour), 0});
}

void selectObject(Slot slot) { putRecord(Function::SelectObject, {slot}); }

// Marks the slot as used in any case, so the caller must create the object straight away or the
// numbering goes wrong. The first time there is nothing to delete, and the new object takes the
// next free slot.
void vacate(Slot slot) {
  if (!std::exchange(wmfstate_.exists[slot], true)) return;
  // Maps each current object to its default: kPen, 5, gives 5 - 4 + 1 = 2, kDefaultPen.
  selectObject(static_cast<Slot>(slot - kFont + kDefaultFont));  // a selected object cannot be deleted
  putRecord(Function::DeleteObject, {slot});
}

void replacePen() {
  kernelflags_.penUpdatePending = false;
  // Looked up again each time, so that a redefined palette entry takes effect. createBrush() later
  // uses the same stored colour.
  wmfstate_.colour = wmfcol_(vexo18_.colour);
  vacate(kPen);
  // When the kernel fills the outline of wide lines, the pen itself stays one unit wide.
  createPen(vexv40_.widelines == WideLines::ByDevice ? nint(vexo10_.resolution * vexo18_.width) : 1);
  selectObject(kPen);
}

void replaceBrush() {
  // With no pen yet, the lowest free slot would be 5, while the brush is selected as 6.
  if (!wmfstate_.exists[kPen]) replacePen();  // or the brush would take the pen's slot
  vacate(kBrush);
  createBrush();
  selectObject(kBrush);
}

}  // namespace vexo::wmf
