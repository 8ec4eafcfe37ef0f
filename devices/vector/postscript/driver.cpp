#include "devices/vector/postscript/driver.h"

#include "devices/vector/postscript/output.h"
#include "kernel/device/driver.h"
#include "kernel/device/driver_support.h"

namespace vexo::postscript {
namespace {

bool addsPoint(DriverOp op) { return op >= DriverOp::LineTo && op <= DriverOp::MoveTo; }

/// A path ends when anything else follows it and before it outgrows a printer. A wide line stays one path, so that
/// its corners are joined.
bool strokeIsDue(DriverOp op) {
  constexpr int32_t kLongestPath = 1000;
  const Path& path = psstate_.path;
  if (path.pointCount == 0) return false;
  return (op > DriverOp::MoveTo && addsPoint(path.previousOp)) || path.pointCount > kLongestPath;
}

/// A stroke lays its pattern from the start of the path, and a fitted one must be centred on each straight line, so
/// the kernel cuts those into dashes. The chords of an arc share one pattern round the curve.
bool lineToInPattern() {
  if (psstate_.pen.fittedDash && !vexo10_.onepath) return false;
  lineTo(psstate_.pen.wantedDash);
  return true;
}

void flush() {
  terminateLine();
  flushChannel();
}

bool carryOut(DriverOp op) {
  const DeviceBlock& call = vexo10_;
  switch (op) {
    case DriverOp::SetDefaults: describeDevice(); return true;
    case DriverOp::InitialiseDevice: beginDocument(); return true;
    case DriverOp::ScreenClear: nextPage(); return true;
    case DriverOp::DeviceEnd: endDocument(); return true;
    case DriverOp::Flush: flush(); return true;
    case DriverOp::Window: setClipWindow(); return true;

    case DriverOp::MoveTo: moveTo(); return true;
    case DriverOp::LineTo: return lineToInPattern();
    case DriverOp::SolidLineTo: lineTo({}); return true;
    case DriverOp::ArcTo: return drawArc();
    case DriverOp::RectangleFill: return fillRectangle();
    case DriverOp::PolygonFill: return fillPolygonSet();
    case DriverOp::Characters: drawText(codesOperand()); return true;
    case DriverOp::StringCharacters: drawText(stringOperand()); return true;
    case DriverOp::PixelDraw:
    case DriverOp::CellDraw: transferImage(drivercall_.stage()); return true;

    case DriverOp::BrokenLine: return selectBrokenLine();
    case DriverOp::LineColour: selectColour(call.ival); return true;
    case DriverOp::LineWidth: selectWidth(call.rval); return true;
    case DriverOp::LineEnd: selectLineEnd(call.ival); return true;
    case DriverOp::PenSet: writePen(); return true;
    case DriverOp::ColourDefine: return defineColour(call.ival);
    case DriverOp::ColourEnquire: return enquireColour(call.ival);

    case DriverOp::HardCharacterSize: selectHardwareSize(call.ipar1, call.ipar2); return true;
    case DriverOp::CharacterSize: scaleFont(); return true;
    case DriverOp::SetFont: return selectFont(call.ival);
    case DriverOp::FontWidths: return answerFontWidths(call.ival);
    default: return false;
  }
}

}  // namespace

void psdriv_() {
  const DriverOp op = vexo10_.opcode;
  if (strokeIsDue(op)) strokePath();
  vexo10_.done = carryOut(op);
  psstate_.path.previousOp = op;
}

}  // namespace vexo::postscript
