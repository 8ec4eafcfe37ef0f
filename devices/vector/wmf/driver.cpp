/*
 * The kernel calls one entry, wmfdrv_, for each operation and learns from its result whether the
 * driver did the work or declined it. The two public nominations differ only in the placeable
 * header and in how the frame is given. Both fill the shared state before they install the driver,
 * because the description of the device is worked out from that state.
 */
#include "devices/vector/wmf/driver.h"

#include "kernel/device/driver.h"
#include "kernel/device/driver_support.h"
#include "kernel/frame/errors.h"
#include "vexo_fortran.h"

namespace vexo::wmf {
namespace {

// The operands arrive in the shared device block and any answers go back through shared state, so
// only the outcome is returned.
bool carryOut(DriverOp op) {
  DeviceBlock& call = vexo10_;
  switch (op) {
    case DriverOp::SetDefaults: describeDevice(); return true;
    case DriverOp::InitialiseDevice: beginMetafile(); return true;
    case DriverOp::DeviceEnd: endMetafile(); return true;
    // Nothing is written here. The flag can only be set, never cleared.
    case DriverOp::Flush: call.devended |= call.ipar1 == 0; return true;

    case DriverOp::MoveTo: moveTo(); return true;
    case DriverOp::LineTo:
      // A patterned line is declined; a solid one goes on as SolidLineTo.
      if (call.linemode != kLineModeSolid) return false;
      [[fallthrough]];
    case DriverOp::SolidLineTo: lineTo(); return true;
    case DriverOp::RectangleFill: return fillRectangle();
    case DriverOp::PolygonFill: return fillPolygonSet();
    case DriverOp::Characters: drawText(codesOperand()); return true;
    case DriverOp::StringCharacters: drawText(stringOperand()); return true;
    case DriverOp::PixelDraw: transferPixels(drivercall_.stage()); return true;

    case DriverOp::LineColour: selectColour(call.ival); return true;
    case DriverOp::LineWidth: selectWidth(call.rval); return true;
    case DriverOp::PenType: return selectPenType(call.ipar1);
    case DriverOp::LineEnd: selectLineEnd(call.ival); return true;
    case DriverOp::PenSet: replacePen(); return true;
    case DriverOp::ColourDefine: return defineColour(call.ival);
    case DriverOp::ColourEnquire: return enquireColour(call.ival);

    case DriverOp::HardCharacterSize: return selectHardwareSize(call.ipar1, call.ipar2 == 1);
    case DriverOp::CharacterSize: return selectCharacterFrame();
    case DriverOp::SetFont: return selectFace(call.ival);
    case DriverOp::FontWidths: answerFontWidths(call.ival); return true;
    default: return false;
  }
}

void wmfdrv_() { vexo10_.done = carryOut(vexo10_.opcode); }

void nominateMetafile(bool placeable, int32_t unitsPerInch, Position topLeft, Position bottomRight) {
  constexpr int32_t kDefaultUnitsPerInch = 300;
  nominatedevice_(placeable ? "WMFP" : "WMF");
  if (unitsPerInch < 1) unitsPerInch = kDefaultUnitsPerInch;
  // Resets the whole state, so it has to come before placePicture(), which fills in the frame. The
  // resolution is limited because the placeable header stores it in one 16-bit word.
  wmfstate_ = {.picture = {placeable, std::min<int32_t>(unitsPerInch, UINT16_MAX)}};
  // The differences are taken in 64 bits, since two int corners can lie further apart than an int
  // holds. Corners given in the wrong order yield a negative size, which is raised to the smallest
  // and reported as an adjustment.
  const bool fits = placePicture(topLeft, int64_t{bottomRight.x} - topLeft.x, int64_t{bottomRight.y} - topLeft.y);
  nominatedriver_(wmfdrv_);
  setupdevice_();
  if (!fits) vexoer_(Message::DrawingAreaReduced);
}

}  // namespace
}  // namespace vexo::wmf

using namespace vexo::wmf;

// The size is passed as the lower right corner of a frame that starts at the origin.
void wmf_(const int* unitsPerInch, const int* width, const int* height) {
  nominateMetafile(false, *unitsPerInch, {0, 0}, {*width, *height});
}

void wmfp_(const int* unitsPerInch, const int* left, const int* top, const int* right, const int* bottom) {
  nominateMetafile(true, *unitsPerInch, {*left, *top}, {*right, *bottom});
}
