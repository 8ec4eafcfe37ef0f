/*
 * Answers the kernel's device operations for DXF output. Once dxf_ has nominated dxfdrv_, the
 * opcode in vexo10_ goes to carryOut, whose answer is left in vexo10_.done. The defaults describe
 * the device, initialising opens the channel and writes the head, drawing operations append
 * entities, and the end of the device writes the tail and closes the channel. The pen in vexo18_
 * and the sizes, line ends and colour numbers in dxfstate_ are set here and read by the entity
 * routines.
 */
#include "devices/vector/dxf/driver.h"

#include "devices/vector/dxf/colours.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/driver.h"
#include "kernel/device/driver_support.h"
#include "kernel/frame/errors.h"
#include "kernel/io/channel.h"
#include "kernel/state/character_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/library_state.h"
#include "kernel/state/line_state.h"
#include "vexo_fortran.h"

namespace vexo::dxf {
namespace {

constexpr float kLargestDrawing = 1e8f;  ///< millimetres
constexpr float kCharacterSizeStep = 1.5f;
constexpr int32_t kCharacterSizes = 16;
constexpr int32_t kDefaultCharacterSize = 2;
constexpr int32_t kListAsText = -1;
constexpr DevicePen kFirstPen = {.colour = 0, .width = 0, .type = 3};

void resetColours() {
  constexpr int32_t kWhite = 7;
  // Index 0 gets 7 and index 1 gets 0, the number that leaves the colour to the reader. Indexes
  // from 10 up stay at 7 until they are defined.
  constexpr std::array kStandardIndexes = {kWhite, 0, 1, 30, 2, 3, 4, 5, 6, 10};
  dxfstate_.colourNumbers.fill(kWhite);
  std::ranges::copy(kStandardIndexes, dxfstate_.colourNumbers.begin());
  // A true colour gets the nearest colour number of its own, not that of the nearest index defined so far.
  vexo46_ = {.colourCount = kHighestColour, .colourMode = 2, .truecoloursChoiceOfDevice = true};
}

void describeDevice() {
  constexpr int32_t kDeviceNumber = -113, kDeviceType = 15;
  DeviceBlock& device = vexo10_;
  device.channel = configuredUnit("DXF", 1).value_or(unitnumbers_.nsavdf);
  device.chanlimit = kListAsText;
  device.devnumber = kDeviceNumber;
  device.devicestep = 0.2f;
  device.paperwid = 420;
  device.paperhgt = 297;
  device.hardarcs = true;
  device.circletol = 0.1f;  // what the other file devices allow, so that chorded ellipses keep their shape
  kernelflags_.separateAttributes = true;
  vexo08_.maxWidth = vexo08_.maxHeight = kLargestDrawing;
  vexo18_ = kFirstPen;
  resetColours();
  vexv40_ = {.typeCode = kDeviceType,
             .lineEndStyles = 1,
             .characterSizes = kCharacterSizes,
             .characterAngles = 1,
             .fillLevel = 1,
             .polygonLimit = 1,
             .vertexLimit = 4};
}

// Entities use this copy in millimetres and not charwid and charhgt, so it must be taken again
// whenever those change.
void takeCharacterSize() { dxfstate_.characterSize = Point2{vexo10_.charwid, vexo10_.charhgt} * vexo10_.resolution; }

void selectHardwareSize(int32_t size, int32_t quarterTurns) {
  // A size of 17 is out of range and becomes 2, which is 2 * 1.5 = 3 millimetres.
  if (size < 1 || size > kCharacterSizes) size = kDefaultCharacterSize;
  vexo10_.charwid = vexo10_.charhgt = millimetresToPicture(kCharacterSizeStep * static_cast<float>(size));
  hardchar_.hcangle = 90 * static_cast<float>(quarterTurns);
  takeCharacterSize();
}

void beginFile() {
  constexpr float kDepth = 10000;
  DeviceBlock& device = vexo10_;
  // The character size and the pen must be set before putHead, which writes both into the header.
  selectHardwareSize(kDefaultCharacterSize, 0);
  vexo18_ = kFirstPen;
  dxfstate_.squareEnds = false;
  // The paper is cut down before the device window is made from it, so the window and the extents
  // in the header agree with the reduced area.
  if (std::max(device.paperwid, device.paperhgt) * deviceScale() > kLargestDrawing) {
    vexoer_(Message::DrawingAreaReduced);
    device.paperwid = device.paperhgt = millimetresToPicture(kLargestDrawing);
  }
  device.devicewindow = {{0, device.paperwid, 0, device.paperhgt}, -kDepth, kDepth};
  if (device.chanlimit >= 0) device.chanlimit = kListAsText;
  openchannel_();
  putHead(device.devicewindow.high() * deviceScale());
}

void endFile() {
  putTail();
  closechannel_();
}

bool defineColour(int32_t index) {
  // A refused index leaves the table untouched; without this test, the store below could run
  // outside the array.
  if (index < 0 || index > std::min(vexo46_.colourCount, kHighestColour)) return false;
  dxfstate_.colourNumbers[index] = colourNumberOf(vexo46_.rgb);
  return true;
}

void selectColour(int32_t colour) {
  if (isTrueColour(colour)) {
    vexo18_.colour = colourNumberOf(unpackTrueColour(colour));
    return;
  }
  // An index outside the table draws with the number of index 1.
  vexo18_.colour = dxfstate_.colourNumbers[colour >= 0 && colour <= kHighestColour ? colour : 1];
}

bool carryOut(DriverOp op) {
  const DeviceBlock& call = vexo10_;
  switch (op) {
    case DriverOp::SetDefaults: describeDevice(); return true;
    case DriverOp::InitialiseDevice: beginFile(); return true;
    case DriverOp::DeviceEnd: endFile(); return true;

    case DriverOp::MoveTo: moveTo(); return true;
    case DriverOp::LineTo:
      // Only solid lines are taken here; another line mode gets false. SolidLineTo enters below
      // this test, whatever the mode.
      if (call.linemode != kLineModeSolid) return false;
      [[fallthrough]];
    case DriverOp::SolidLineTo: lineTo(); return true;
    // The mode is tested first, so a declined arc has written nothing to the file.
    case DriverOp::ArcTo: return call.linemode == kLineModeSolid && drawArc();
    case DriverOp::RectangleFill: return call.ival == kSolidFill && fillRectangle();
    case DriverOp::PolygonFill: return call.ival == kSolidFill && fillPolygonSet();
    case DriverOp::Characters: drawText(codesOperand()); return true;
    case DriverOp::StringCharacters: drawString(stringOperand()); return true;

    case DriverOp::HardCharacterSize: selectHardwareSize(call.ipar1, call.ipar2); return true;
    case DriverOp::CharacterSize: takeCharacterSize(); return true;
    case DriverOp::ColourDefine: return defineColour(call.ival);
    case DriverOp::LineColour: selectColour(call.ival); return true;
    case DriverOp::LineEnd: dxfstate_.squareEnds = call.ival == kSquareEnd; return true;
    // Declined, so that the kernel goes on filling and hatching as for a thin pen.
    case DriverOp::LineWidth: vexo18_.width = call.rval > 0 ? call.rval : 0; return false;
    default: return false;
  }
}

// False in done tells the kernel that the operation was declined.
void dxfdrv_() { vexo10_.done = carryOut(vexo10_.opcode); }

}  // namespace
}  // namespace vexo::dxf

void dxf_() { vexo::nominate("DXF", vexo::dxf::dxfdrv_); }
