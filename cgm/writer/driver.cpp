#include "cgm/writer/driver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "cgm/string_marks.h"
#include "cgm/writer/attributes.h"
#include "cgm/writer/elements.h"
#include "cgm/writer/output.h"
#include "kernel/device/driver.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/font_state.h"
#include "kernel/state/scoped.h"
#include "kernel/state/string_anchor.h"

namespace vexo::cgm {
namespace {

/// The string whose elements are being written, and whether its marks are.
struct StringMarks {
  uint32_t serial = 0;
  bool open = false;
  bool marked = false;
  uint32_t lineSteps = 0;   ///< of text blocks, when the last point was written
  uint32_t cellSerial = 0;  ///< of the character cell written last
  uint32_t penSerial = 0;   ///< of the weighing of the string's pen written last
};
StringMarks stringmarks_;

bool draws(DriverOp op) {
  switch (op) {
    case DriverOp::LineTo:
    case DriverOp::SolidLineTo:
    case DriverOp::ArcTo:
    case DriverOp::RectangleFill:
    case DriverOp::PolygonFill:
    case DriverOp::Characters:
    case DriverOp::StringCharacters:
    case DriverOp::PixelDraw:
    case DriverOp::CellDraw: return true;
    default: return false;
  }
}

void appendNumber(std::string& data, float number) {
  std::array<char, 32> digits{};
  data.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

/// `mark` followed by the two numbers of `offset`, in VDC.
std::string withOffset(std::string_view mark, std::string_view name, Point2 offset) {
  std::string data = std::string(mark) + std::string(name);
  appendNumber(data, offset.x);
  data += ' ';
  appendNumber(data, offset.y);
  return data;
}

Point2 nearestInPicture(Point2 device) {
  const Box3& picture = vexo10_.devicewindow;
  return {std::clamp(device.x, picture.xmin, picture.xmax), std::clamp(device.y, picture.ymin, picture.ymax)};
}

/// With how far off the picture `device` lies, if it does.
std::string placedBy(std::string_view mark, Point2 device) {
  const Point2 nearest = nearestInPicture(device);
  if (nearest == device) return std::string(mark);
  return withOffset(mark, kPointOffPicture, vexo10_.resolution * (device - nearest));
}

/// The empty TEXT at the nearest point of the picture to `device`.
void writePoint(DriverOp op, Point2 device) {
  const auto point = [device] { cgmotext_(toVdc(nearestInPicture(device)), 1, {}); };
  // The device is told the direction of its own characters only, and a reader that keeps the shape of the letters
  // in a stretched viewport needs the direction of those that the library draws.
  const bool drawnByLibrary = op != DriverOp::Characters && op != DriverOp::StringCharacters;
  if (!drawnByLibrary || vexo10_.hardchars == CharacterMode::Transformed) return point();
  const CharGeometry& frame = chargeometry_;
  constexpr float kLength = 10000;  // in VDC, so that integer coordinates keep the direction closely
  const Point2 base = {frame.geocos, frame.geosin};
  const Point2 up = Point2{-base.y, base.x} + frame.geotan * base;
  withOrientation(bothForms(kLength * up), bothForms(kLength * base), point);
}

/// The mark of a line that the string's text block has stepped to since the last point was written, if it has.
std::optional<std::string> nextLine(const StringMarks& marks, const StringAnchor& anchor) {
  const uint32_t steps = anchor.lineSteps - marks.lineSteps;
  if (steps == 0) return std::nullopt;
  return withOffset({}, kNextLineBy, vexo10_.resolution * static_cast<float>(steps) * anchor.lineStep);
}

/// A string that goes on to a new line: its point is the start of that line, where the block has put the pen.
void markNewLine(DriverOp op, StringMarks& marks, const StringAnchor& anchor) {
  const std::optional<std::string> line = nextLine(marks, anchor);
  marks.lineSteps = anchor.lineSteps;
  if (!line || !marks.marked) return;
  flushPolyline();
  const Point2 start = usertodevice_({fontstate_.blockx, fontstate_.blocky});
  cgmoappldata_(kLineMarkIdentifier, placedBy(*line, start));
  writePoint(op, start);
}

/// Says which character the strokes and fills that follow belong to, or that they belong to none, so that a reader can
/// leave out whole characters that its clip cuts.
void writeCell(const std::optional<CharacterCell>& cell) {
  flushPolyline();
  if (!cell) return cgmoappldata_(kCellMarkIdentifier, kNoCell);
  std::string data(cell->builtin ? kBuiltinCellAt : kCellAt);
  for (const Point2 corner : {cell->start, cell->end, cell->top}) {
    const Point2 vdc = vexo10_.resolution * corner;
    appendNumber(data, vdc.x);
    data += ' ';
    appendNumber(data, vdc.y);
    data += ' ';
  }
  data.pop_back();
  cgmoappldata_(kCellMarkIdentifier, data);
}

void markCell(StringMarks& marks, const StringAnchor& anchor) {
  if (std::exchange(marks.cellSerial, anchor.cellSerial) != anchor.cellSerial) writeCell(anchor.cell);
}

/// Says whether the width of the lines that follow is weighed for the size of the string's characters, and by how
/// much, so that a reader that draws them at another size can weigh it for that size.
void writePenWeight(const std::optional<float>& boldness) {
  flushPolyline();
  if (!boldness) return cgmoappldata_(kPenMarkIdentifier, kPenNotWeighed);
  std::string data(kPenWeighedBy);
  appendNumber(data, *boldness);
  data += kPenVdcPerMillimetre;
  // VDC are device units times the resolution, and the boldness counts a size in device units over the resolution
  // that the driver gave, so a millimetre of it is that many VDC.
  appendNumber(data, vexo10_.setupresolution);
  cgmoappldata_(kPenMarkIdentifier, data);
}

void markPenWeight(StringMarks& marks, const StringAnchor& anchor) {
  if (std::exchange(marks.penSerial, anchor.penSerial) != anchor.penSerial) writePenWeight(anchor.penBoldness);
}

/// Brackets what a string draws, its characters and the lines of its underline or slanted letters, with marks that the
/// library's own reader places the string by, as a program's transformation places it.
void markStrings(DriverOp op) {
  if (op == DriverOp::ScreenClear || op == DriverOp::InitialiseDevice) stringmarks_ = {};
  if (!draws(op)) return;
  StringMarks& marks = stringmarks_;
  const StringAnchor& anchor = stringanchor_;
  const bool inString = anchor.depth > 0;
  if (inString && marks.open && marks.serial == anchor.serial) {
    markNewLine(op, marks, anchor);
    if (!marks.marked) return;
    markPenWeight(marks, anchor);
    markCell(marks, anchor);
    return;
  }
  if (!inString && !marks.open) return;
  flushPolyline();
  if (std::exchange(marks.marked, false)) cgmoappldata_(kStringMarkIdentifier, kStringEnds);
  const std::optional<std::string> line = nextLine(marks, anchor);
  marks = {.serial = anchor.serial,
           .open = inString,
           .lineSteps = anchor.lineSteps,
           .cellSerial = anchor.cellSerial,
           .penSerial = anchor.penSerial};
  if (!inString) return;
  cgmoappldata_(kStringMarkIdentifier,
                placedBy(anchor.untransformed ? kBlockLineBegins : kStringBegins, anchor.device));
  if (line && anchor.untransformed) cgmoappldata_(kLineMarkIdentifier, *line);
  writePoint(op, anchor.device);
  marks.marked = true;
  if (anchor.penBoldness) writePenWeight(anchor.penBoldness);
  // The device's own characters have no cells; the reader clips them by whole characters as it draws them.
  if (anchor.cell) writeCell(anchor.cell);
}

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
  markStrings(op);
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
