/*
 * Answers driver operations by changing shared state alone, with no output. dummydrv_ hands the
 * opcode to carryOut and leaves its verdict in vexo10_.done. Pen attributes gather in pendingPen
 * and reach vexo18_ only at PenSet. dummy_ nominates the driver under its name.
 */
#include "kernel/device/null_device.h"

#include <algorithm>
#include <numeric>

#include "kernel/device/device_setup.h"
#include "kernel/device/driver.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/library_state.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

/// Takes effect at PenSet.
DevicePen pendingPen;

// Besides filling the description, this resets pendingPen, so attributes left from an earlier use
// don't reach the next PenSet. colourCount must be set before pixelColours copies it.
void describe() {
  constexpr int32_t kFirstFont = 100;
  vexo10_.devnumber = -100;
  vexo10_.hardarcs = true;
  vexo10_.devicestep = 0.1f;
  vexo10_.circletol = 0.5f;
  kernelflags_.separateAttributes = true;
  vexo46_.colourCount = 255;
  vexo46_.colourMode = kPaletteColourMode;
  vexo08_.highestSegment = kLargestInteger;
  vexv41_.colourPredefinition = 1;
  pendingPen = {};

  DeviceDescription& description = vexv40_;
  description.typeCode = libversion_.majorNumber;
  description.pixelColours = vexo46_.colourCount;
  description.brokenLineStyles = description.lineEndStyles = kLargestInteger;
  description.characterSizes = description.markerCount = kLargestInteger;
  description.characterAngles = 1;
  description.fillLevel = 1;
  description.polygonLimit = description.vertexLimit = kNoLimit;
  description.clipLevel = ClipLevel::Rectangle;
  description.dialogueLevel = 1;
  description.fontCount = static_cast<int32_t>(description.fonts.size());
  // Numbers the fonts consecutively from 100, one for each entry of the array.
  std::iota(description.fonts.begin(), description.fonts.end(), kFirstFont);
}

// Size number 0 stands for 2. Each step is 1.5 device units, so size 2 at a resolution of 2 gives
// 2 * 1.5 / 2 = 1.5 for both width and height.
void selectCharacterSize() {
  const int32_t size = vexo10_.ipar1 != 0 ? vexo10_.ipar1 : 2;
  vexo10_.charwid = vexo10_.charhgt = static_cast<float>(size) * 1.5f / vexo10_.resolution;
}

// The bound is inclusive: with 255 colours, index 255 passes and 256 doesn't.
bool hasColour(int32_t index) { return index <= vexo46_.colourCount; }

bool enquireColour(int32_t index) {
  if (!hasColour(index) || !isColourIndex(index)) return false;
  vexo46_.rgb = colourtable_.entries[index];
  return true;
}

// The caller writes one field through the returned reference. The raised flag tells others that
// vexo18_ doesn't show the change yet.
DevicePen& changePen() {
  kernelflags_.penUpdatePending = true;
  return pendingPen;
}

void applyPen() {
  vexo18_ = pendingPen;
  kernelflags_.penUpdatePending = false;
}

/// Everything up to the auxiliary areas, but for gaps in the numbering and requests that need a real answer.
bool acceptsWithoutEffect(DriverOp op) {
  using enum DriverOp;
  constexpr DriverOp kDeclined[] = {Cursor,
                                    SegmentEnquire,
                                    Drag,
                                    SegmentHit,
                                    Event,
                                    QueueLength,
                                    SegmentTransformEnquire,
                                    SegmentMatrix2DEnquire,
                                    PixelGet,
                                    CellDraw,
                                    FontWidths,
                                    DriverOp{23},
                                    DriverOp{32},
                                    DriverOp{60},
                                    DriverOp{75}};
  // SegmentDraw (9) passes, QueueLength (38) is in the list and is declined, and AuxClose (83)
  // lies beyond the upper bound.
  return op > None && op <= AuxOpen && std::ranges::count(kDeclined, op) == 0;
}

// Cases that break count as accepted. The two colour operations and the default return their own
// verdict, which is how a request gets declined.
bool carryOut(DriverOp op) {
  using enum DriverOp;
  DeviceBlock& call = vexo10_;
  switch (op) {
    case SetDefaults: describe(); break;
    case InitialiseDevice:
    case ScreenClear: setDeviceWindowToPaper(); break;
    case MoveTo:
    case SegmentEnd: call.segopen = false; break;
    case SegmentBegin: call.segopen = true; break;
    case HardCharacterSize: selectCharacterSize(); break;
    case ColourDefine: return hasColour(call.ival);
    case ColourEnquire: return enquireColour(call.ival);
    // Where true colours are taken the value is kept as it is; otherwise an index above
    // colourCount, such as 300 of 255, becomes 1.
    case LineColour: changePen().colour = vexo46_.takesTrueColour() || hasColour(call.ival) ? call.ival : 1; break;
    case LineWidth: changePen().width = call.rval; break;
    case PenType: changePen().type = call.ipar1; break;
    case PenSet: applyPen(); break;
    case PenNumber: devicepennumber_ = call.ival; break;
    default: return acceptsWithoutEffect(op);
  }
  return true;
}

}  // namespace

void dummydrv_() { vexo10_.done = carryOut(vexo10_.opcode); }

}  // namespace vexo

using namespace vexo;

void dummy_() { nominate(kNullDeviceName, dummydrv_); }
