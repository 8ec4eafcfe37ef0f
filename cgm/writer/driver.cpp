#include "cgm/writer/driver.h"

#include "cgm/writer/output.h"
#include "kernel/device/driver.h"
#include "kernel/state/scoped.h"

namespace vexo::cgm {
namespace {

/// Operations that end the pending polyline before they do anything else, even if they are then declined.
bool carryOut(DriverOp op) {
  const TransferStage stage = drivercall_.stage();
  flushPolyline();
  switch (op) {
    case DriverOp::ScreenClear: nextPicture(); return true;
    case DriverOp::DeviceEnd: endMetafile(); return true;

    case DriverOp::MoveTo: movePen(); return true;
    case DriverOp::ArcTo: return drawArc();
    case DriverOp::RectangleFill: return fillRectangle();
    case DriverOp::PolygonFill: return fillPolygonSet();
    case DriverOp::Characters: drawText(codesOperand()); return true;
    case DriverOp::StringCharacters: drawText(stringOperand()); return true;
    case DriverOp::PixelDraw:
    case DriverOp::CellDraw: return transferCells(op, stage);

    case DriverOp::BrokenLine: return selectBrokenStyle();
    case DriverOp::LineColour: selectPenColour(vexo10_.ival); return true;
    case DriverOp::LineWidth: selectPenWidth(vexo10_.rval); return true;
    case DriverOp::HardCharacterSize: selectHardwareSize(vexo10_.ipar1, vexo10_.ipar2); return true;
    case DriverOp::CharacterSize: return selectCharacterFrame();
    case DriverOp::ColourDefine: return defineColour(vexo10_.ival);
    case DriverOp::ColourEnquire: return enquireColour(vexo10_.ival);
    default: return false;
  }
}

bool dispatch(DriverOp op) {
  switch (op) {
    case DriverOp::LineTo: return drawStyledLine();
    case DriverOp::SolidLineTo: drawSolidLine(); return true;
    case DriverOp::SetDefaults: describeDevice(); return true;
    case DriverOp::InitialiseDevice: beginMetafile(); return true;
    default: return carryOut(op);
  }
}

void cgmc_() {
  // A failed check is reported in the middle of an operation, and a report flushes the device.
  static bool busy = false;
  if (busy) {
    vexo10_.done = false;
    return;
  }
  const ScopedValue working(busy, true);
  vexo10_.done = dispatch(vexo10_.opcode);
}

}  // namespace

void nominate(std::string_view name, CgmEncoding encoding, VdcType vdcType) {
  nominatedevice_(name);
  cgmodriver_.vdcType = vdcType;
  cgmencoding_.writer = encoding;
  cgmocheck_ = encoding == CgmEncoding::Character;
  nominatedriver_(cgmc_);
  setupdevice_();
}

}  // namespace vexo::cgm
