// The devices SAVDRA and SAVPIC, which write driver operations as the commands of a saved drawing.

#include "kernel/device/driver.h"

#include <bitset>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "devices/vector/savedrawing/lzw.h"
#include "devices/vector/savedrawing/writer.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/driver_support.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/title_stamp.h"
#include "kernel/geometry/numeric.h"
#include "kernel/io/channel.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/library_state.h"
#include "kernel/state/pixel_state.h"
#include "kernel/state/string_anchor.h"
#include "vexo_fortran.h"

namespace vexo::savedrawing {
namespace {

constexpr int32_t kCharacterSizes = 4;

/// The pen as the device was last told it, in device units; its defaults are what the device starts with.
struct Pen {
  int32_t visible = 1;
  int32_t brokenStyle = 0;
  double width = 0;
  int32_t lineEnd = 0;
  int32_t colour = 1;
  int32_t type = 0;
  int32_t number = 0;
};

struct DeviceState {
  Writer out;
  FileType type = FileType::Drawing;
  bool inSegment = false;
  bool newPicturePending = false;
  std::bitset<kColourTableSize> definedColours;
  std::bitset<kColourTableSize> definedOutsideSegments;  ///< by the program, not for the background
  Pen pen;
  Pen penAtSegmentEnd;
  std::optional<LzwEncoder> image;  ///< while its rows arrive
  size_t imageWidth = 0;
  uint32_t anchoredString = 0;         ///< the serial of the string whose anchor was written last
  bool stringOpen = false;             ///< what is drawn belongs to that string
  std::optional<uint32_t> cellSerial;  ///< of the character cell written last in that string, if it is the latest
  Point2 stringFrame;                  ///< the direction and slant on the paper last written for it, in degrees
  /// Where the move to a string's end went, written inside the string before the kernel sends it.
  std::optional<Point2> movedToStringsEnd;
};
DeviceState savdrawwriter_;
Writer& out = savdrawwriter_.out;

bool writesDrawing() { return savdrawwriter_.type == FileType::Drawing; }
bool isDeviceColour(int32_t index) { return isColourIndex(index) && index <= vexo46_.colourCount; }
int32_t penColour(int32_t index) { return isDeviceColour(index) ? index : 1; }

void layOutGrid() {
  out.scale = kGridSteps / double{std::max(vexo10_.paperwid, vexo10_.paperhgt)};
  vexo10_.devicestep = static_cast<float>(1 / out.scale);
}

void describeDevice() {
  constexpr int32_t kDeviceNumber = -111, kDeviceType = 6, kHighestPixelValue = 255;
  savdrawwriter_ = {};
  layOutGrid();
  vexo10_.channel = unitnumbers_.nsavdf;
  vexo10_.devnumber = kDeviceNumber;
  vexo10_.hardarcs = true;
  vexo10_.circletol = 0.05f;
  kernelflags_.separateAttributes = true;
  vexo18_.width = 0;
  // The file carries any index of the colour table, but a pixel only its low eight bits. A true colour is written as
  // an entry of the table that the file defines, while there is one free.
  vexo46_ = {.colourCount = kColourTableSize - 1,
             .colourMode = 3,
             .deviceColourCount = kColourTableSize - 1,
             .truecoloursTakeFreeEntries = true};
  vexo08_.maxWidth = vexo08_.maxHeight = kLargestReal / 100;
  vexo08_.highestSegment = kLargestInteger;
  vexv40_ = {.typeCode = kDeviceType,
             .pixelWidth = 1,
             .pixelHeight = 1,
             .pixelColours = kHighestPixelValue,
             .brokenLineStyles = kLastDefinedStyle,
             .lineEndStyles = 2,
             .characterSizes = kCharacterSizes,
             .characterAngles = 1,
             .fillLevel = 1,
             .polygonLimit = kNoLimit,
             .vertexLimit = kNoLimit};
}

// Attributes.

/// The file carries the definitions of broken-line and hatch styles up to 16 only. A higher broken-line style that
/// the program defined goes as the one style whose definition the file gives with it, the dashed line; a higher hatch
/// style as the style up to 16 that it repeats, with its own definition. Those that keep their built-in pattern go by
/// number, and so take the pattern of the program that replays them.
bool isProgramsBrokenLine(int32_t style) {
  return style > kLastDefinedStyle && style <= kHighestStyle &&
         brokenlines_.definedByProgram[static_cast<size_t>(style)];
}

bool isProgramsHatch(int32_t style) {
  return style >= 1 && style <= kHighestStyle && hatchstyles_.definedByProgram[static_cast<size_t>(style)];
}

void putBrokenLine() {
  const int32_t style = linestyles_.current.brokenStyle;
  const bool dashed = style < 0 || isProgramsBrokenLine(style);
  dashed ? out.command(Code::DashedLine) : out.command(Code::BrokenLine).integer(style);
  if (style == 0 || (!dashed && style > kLastDefinedStyle)) return;
  out.then('X').integer(dashstate_.kind);
  if (dashstate_.kind == 0) return;
  const double repeat = lengthtodevice_(dashstate_.repeat);
  out.then('X').length(repeat);
  out.then('Y').length(repeat * dashstate_.fractions[0]).then('Z').length(repeat * dashstate_.fractions[2]);
}

void putColour(int32_t index, Rgb rgb) {
  out.command(Code::DefineColour).integer(index);
  out.then('X').real(rgb.red).then('Y').real(rgb.green).then('Z').real(rgb.blue);
}

void putHardwareSize(int32_t size, int32_t turned) {
  out.command(Code::HardwareSize).integer(size).then('Y').integer(turned);
}

void putCharacterFrame(Point2 size, float angle, float slant) {
  out.command(charupdate_.reqcharmode == RequestedCharMode::Hardware ? Code::HardwareFrame : Code::MixedFrame);
  out.real(out.scale * size.x).put('Y').real(out.scale * size.y);
  out.put('Y').real(kTextAngleFactor * angle).put('Y').real(kTextAngleFactor * slant);
}

/// What is set between segments reaches the file at the start of the next segment's body.
void putAttribute(int32_t Pen::*field, Code code, int32_t value) {
  savdrawwriter_.pen.*field = value;
  if (savdrawwriter_.inSegment) out.command(code).integer(value);
}

void setWidth(float width) {
  vexo18_.width = width;
  savdrawwriter_.pen.width = width;
  if (savdrawwriter_.inSegment) out.command(Code::Width).length(width);
}

bool setBrokenLine() {
  savdrawwriter_.pen.brokenStyle = linestyles_.current.brokenStyle;
  if (savdrawwriter_.inSegment) putBrokenLine();
  return true;
}

void selectHardwareSize(int32_t size, int32_t turned) {
  constexpr int32_t kDefaultSize = 2;
  constexpr float kSizeStep = 1.5f;
  const int32_t steps = size >= 1 && size <= kCharacterSizes ? size : kDefaultSize;
  vexo10_.charwid = vexo10_.charhgt = millimetresToPicture(kSizeStep * static_cast<float>(steps));
  if (savdrawwriter_.inSegment) putHardwareSize(size, turned);
}

bool defineColour(int32_t index) {
  if (!isDeviceColour(index)) return false;
  savdrawwriter_.definedColours.set(index);
  if (savdrawwriter_.inSegment) putColour(index, vexo46_.rgb);
  return true;
}

bool defineProgramsColour(int32_t index) {
  if (!defineColour(index)) return false;
  if (!savdrawwriter_.inSegment) savdrawwriter_.definedOutsideSegments.set(index);
  return true;
}

/// The background is always stored, because devices differ in it. An entry above the predefined ones that the file
/// has not defined holds no colour, so that a true colour may take it.
bool enquireColour(int32_t index) {
  static constexpr int32_t kPredefinedColours = ColourTable{}.highestDefined;
  if (!isDeviceColour(index)) return false;
  vexo46_.rgb = colourtable_.entries[index];
  if (index == 0) return savdrawwriter_.definedColours[0] || defineColour(0);
  return index <= kPredefinedColours || savdrawwriter_.definedColours[index];
}

void putPen(Code code) {
  if (!writesDrawing()) return;
  out.command(code).integer(vexo10_.ival).then('Y').length(vexo10_.rval).then('Z').integer(vexo10_.ipar1);
}

// Segments.

void putLineAttributes() {
  const LineStyle& line = linestyles_.current;
  out.command(Code::Visibility).integer(line.visible);
  putBrokenLine();
  out.command(Code::Width).length(lengthtodevice_(linestyles_.widthScaling * line.width));
  out.command(Code::LineEnd).integer(line.lineEnd);
  out.command(Code::Colour).integer(penColour(devicecolour_(line.colour)));
  out.command(Code::PenType).integer(line.penType);
  for (int32_t index = 0; isDeviceColour(index); ++index) {
    if (savdrawwriter_.definedColours[index]) putColour(index, colourtable_.entries[index]);
  }
  out.command(Code::PenNumber).integer(devicepennumber_);
}

void putCharacterAttributes() {
  const CharAttributes& text = charattribs_;
  if (text.chatransform || charupdate_.reqcharmode == RequestedCharMode::Software) return;
  if (charupdate_.charstate == CharState::ExplicitSize) {
    return putHardwareSize(hardchar_.hcsize, notnearlyequal_(text.strangle, 0));
  }
  putCharacterFrame({viewport_.scale.x * text.charwidth, viewport_.scale.y * text.charheight}, text.strangle,
                    text.italicangle);
}

/// A picture skips the segment header, so the body starts with the pen that was set outside the segment, where the
/// program set it, whatever its value, or it differs from the device's start or from where the last segment left it.
/// Colours come first, for the pen to take.
void putPenSetOutside() {
  const DeviceState& state = savdrawwriter_;
  const Pen& pen = state.pen;
  const Pen& before = state.penAtSegmentEnd;
  const Pen start;
  const LineSettings& set = linestyles_.setByProgram;
  const auto setOutside = [&](auto Pen::*field, bool LineSettings::*part) {
    return set.*part || pen.*field != start.*field || pen.*field != before.*field;
  };
  for (int32_t index = 0; isDeviceColour(index); ++index) {
    if (state.definedOutsideSegments[index]) putColour(index, colourtable_.entries[index]);
  }
  struct Field {
    int32_t Pen::*field;
    bool LineSettings::*part;
    Code code;
  };
  constexpr Field integers[] = {{&Pen::visible, &LineSettings::visible, Code::Visibility},
                                {&Pen::lineEnd, &LineSettings::lineEnd, Code::LineEnd},
                                {&Pen::colour, &LineSettings::colour, Code::Colour},
                                {&Pen::type, &LineSettings::penType, Code::PenType},
                                {&Pen::number, &LineSettings::penNumber, Code::PenNumber}};
  if (setOutside(&Pen::brokenStyle, &LineSettings::brokenStyle)) putBrokenLine();
  if (setOutside(&Pen::width, &LineSettings::width)) out.command(Code::Width).length(pen.width);
  for (const auto& [field, part, code] : integers) {
    if (setOutside(field, part)) out.command(code).integer(pen.*field);
  }
}

void endSegment() {
  if (!std::exchange(savdrawwriter_.inSegment, false)) return;
  savdrawwriter_.penAtSegmentEnd = savdrawwriter_.pen;
  out.command(Code::EndSegment);
  out.integer(out.recordNumber());
  vexo10_.segopen = false;
}

void putMarker() {
  endSegment();
  if (std::exchange(savdrawwriter_.newPicturePending, false)) out.command(Code::NewPicture);
  out.marker();
}

void startSegment(Code code, int32_t number) {
  const DeviceBlock& device = vexo10_;
  putMarker();
  out.command(code).integer(number);
  const double factor = device.resolution * kLengthFactor;
  out.command(Code::DrawingArea).real(device.paperwid * factor).then('Y').real(device.paperhgt * factor);
  out.then('Z').integer(device.areatype).preciseReal(device.resolution);
  if (writesDrawing()) {
    putLineAttributes();
    putCharacterAttributes();
  }
  out.command(Code::EndHeader);
  out.resetChannel(kPenChannel);
  out.resetChannel(kCentreChannel);
  savdrawwriter_.stringOpen = false;
  putPenSetOutside();
  savdrawwriter_.inSegment = vexo10_.segopen = true;
}

/// Output is valid only in a segment, yet the kernel sends some between them, as when it erases a stored one.
Writer& body() {
  if (!savdrawwriter_.inSegment) startSegment(Code::ExtendSegment, kImplicitSegment);
  return out;
}

void putSegmentFlag(Code code) {
  if (!writesDrawing() && !savdrawwriter_.inSegment) return;
  out.command(code).integer(vexo10_.ival).then('Y').integer(vexo10_.ipar1);
}

// The file and its frames.

void putHeader() {
  constexpr size_t kLongestTitle = 64;
  out.put('A').put(static_cast<char>('0' + kTitledVersions + codeOf(savdrawwriter_.type)));
  out.integer(kNewestLevel).then('Y').integer(kNewestLevel).then('Z').integer(kRecordLength);
  out.put("+ VEXO-").put(kEditionLetter).put(' ');
  out.put('0' + libversion_.majorNumber).put('.').put('0' + libversion_.minorNumber);
  if (libversion_.suffix != 0) out.put(libversion_.suffix);
  out.put(" + ");
  const std::string title = drivercall_.naux2 >= 1 ? std::string(titleOperand()) : userdatestamp_();
  for (const char given : title.substr(0, kLongestTitle)) {
    const char capital = given >= 'a' && given <= 'z' ? static_cast<char>(given - kSmallLetterOffset) : given;
    out.put(isItemCharacter(capital) && capital != '*' ? capital : ' ');
  }
  out.put(" +*.");
}

void startFrame() {
  Box2& window = vexo10_.devicewindow;
  window = {-vexo10_.paperwid, vexo10_.paperwid, -vexo10_.paperhgt, vexo10_.paperhgt};
  layOutGrid();
}

void beginFile() {
  constexpr int32_t kListAsText = -1;
  out.connected = vexo10_.channel >= 0 && vexo10_.channel <= kHighestUnit;
  if (out.connected) {
    vexo10_.chanlimit = kListAsText;
    openchannel_();
  } else {
    vexoer_(Message::BadArchiveUnit);
  }
  putHeader();
  startFrame();
}

void clearFrame(bool keepSegments) {
  endSegment();
  if (keepSegments) {
    out.command(Code::NewDrawing);
  } else {
    savdrawwriter_.newPicturePending = true;
  }
  startFrame();
}

void endFile() {
  putMarker();
  out.command(Code::EndOfDrawing).endRecord();
  if (std::exchange(out.connected, false)) closechannel_();
}

// Output.

void putPoint(Code code, Point2 p) {
  body().command(code).point(code == Code::ArcCentre ? kCentreChannel : kPenChannel, withZ(p, vexo10_.zpos));
}

void moveTo(Point2 p) {
  if (std::exchange(savdrawwriter_.movedToStringsEnd, std::nullopt) != p) putPoint(Code::Move, p);
  vexo10_.segopen = false;
}

bool draws(DriverOp op) {
  switch (op) {
    case DriverOp::LineTo:
    case DriverOp::SolidLineTo:
    case DriverOp::ArcTo:
    case DriverOp::Dot:
    case DriverOp::Symbol:
    case DriverOp::Characters:
    case DriverOp::RectangleFill:
    case DriverOp::PolygonFill:
    case DriverOp::PixelDraw: return true;
    default: return false;
  }
}

/// Says which character the strokes and fills that follow belong to, or that they belong to none, so that a replay can
/// leave out the characters that its clip limits cut, as a string is clipped.
void markCell(const StringAnchor& anchor) {
  savdrawwriter_.cellSerial = anchor.cellSerial;
  const std::optional<CharacterCell>& cell = anchor.cell;
  const CellKind kind = !cell ? CellKind::None : cell->builtin ? CellKind::BuiltinCell : CellKind::Cell;
  body().command(Code::CharacterCell).integer(static_cast<int32_t>(kind));
  if (!cell) return;
  for (const Point2 corner : {cell->start, cell->end, cell->top}) out.then('X').point(kCellChannel, withZ(corner, 0));
  out.then('X').real(cell->baseline);
}

/// The pen rests at the end of a string until the program moves it, but the kernel tells the device only when it next
/// draws: where the string closes before that, the move is written inside it, where a replay places it with the
/// string, and not again.
void putMoveToStringsEnd() {
  const StringAnchor& anchor = stringanchor_;
  const bool resting = anchor.penAfterKnown && vexo10_.tcur.xy() == anchor.penAfter;
  if (vexo10_.movepending != MovePending::Yes || !resting) return;
  const Point2 position = usertodevice_(vexo10_.tcur.xy());
  if (!vexo10_.devicewindow.contains(position)) return;
  out.command(Code::Move).point(kPenChannel, withZ(position, vexo10_.tcur.z));
  savdrawwriter_.movedToStringsEnd = position;
}

/// What a string draws, its text, underline, strokes and fills, comes between a command that says where the string
/// is anchored and one that ends it, so that a replay under a transformation can place the string by that point, as
/// the program's transformation placed it, and keep its parts together. The widths that the string sets for its
/// strokes and underline come inside it too, and those that the program sets after it outside, so that a replay that
/// scales the drawing can weigh the string's own widths again and leave the program's as they are.
void markString(DriverOp op) {
  const bool width = op == DriverOp::LineWidth && savdrawwriter_.inSegment;
  DeviceState& state = savdrawwriter_;
  const StringAnchor& anchor = stringanchor_;
  const bool inString = anchor.depth > 0;
  // A move after the string is the program's own, which a replay must not take for the pen that the string left.
  if (op == DriverOp::MoveTo && !inString && std::exchange(state.stringOpen, false)) {
    body().command(Code::StringEnd);
    return;
  }
  if (!draws(op) && !width) return;
  if (inString ? state.stringOpen && state.anchoredString == anchor.serial : !state.stringOpen) return;
  Writer& writer = body();
  if (std::exchange(state.stringOpen, false)) {
    if (width && !inString) putMoveToStringsEnd();
    writer.command(Code::StringEnd);
  }
  if (!inString) return;
  state.anchoredString = anchor.serial;
  state.stringOpen = true;
  // A string drawn by the device itself has no cells; the replay clips it by whole characters as it draws it.
  state.cellSerial = anchor.cell ? std::nullopt : std::optional(anchor.cellSerial);
  state.stringFrame = {};
  const AnchorPlacing placing = !anchor.untransformed   ? AnchorPlacing::Transformed
                                : anchor.laterBlockLine ? AnchorPlacing::LaterBlockLine
                                                        : AnchorPlacing::AsGiven;
  writer.command(Code::StringAnchor).integer(static_cast<int32_t>(placing)).then('X');
  writer.point(kPenChannel, withZ(anchor.device, anchor.z));
  writer.resetChannel(kCellChannel);
}

/// After the frame of the letters, which the replay needs to place a cell.
void markCharacter(DriverOp op) {
  const StringAnchor& anchor = stringanchor_;
  if (!savdrawwriter_.stringOpen || !draws(op) || savdrawwriter_.cellSerial == anchor.cellSerial) return;
  markCell(anchor);
}

/// The direction of the characters on the paper, and their slant, where either is not 0: on the paper the strokes
/// alone cannot tell a turned string from slanted letters, and a replay into a stretched viewport must set the letters
/// upright along its own direction, as it sets its own.
void markStringFrame(DriverOp op) {
  DeviceState& state = savdrawwriter_;
  if (!state.stringOpen || !draws(op) || vexo10_.hardchars == CharacterMode::Transformed) return;
  const CharGeometry& frame = chargeometry_;
  const Point2 along = frame.along();
  const Point2 onPaper = {std::atan2(along.y, along.x * isotropicFactor()) / kRadiansPerDegree, frame.geoslant};
  if (onPaper == state.stringFrame) return;
  state.stringFrame = onPaper;
  body().command(Code::StringFrame).real(kTextAngleFactor * onPaper.x).then('Y').real(kTextAngleFactor * onPaper.y);
}

/// The file keeps no sweep, and on its grid ends that all but meet could turn a sliver into a circle, or the reverse.
void putArc() {
  constexpr double kLeastSteps = 4;
  constexpr float kLeastSweep = 1e-3f;
  const ArcOperand& arc = vexo10_.values.arc;
  const bool endsMeet = length(arc.end - arc.start) * out.scale < kLeastSteps;
  putPoint(Code::Move, arc.start);
  if (arc.sweep < kLeastSweep || (endsMeet && arc.sweep < std::numbers::pi_v<float>)) {
    return putPoint(Code::Line, arc.end);
  }
  putPoint(Code::ArcCentre, arc.centre);
  putPoint(vexo10_.arcsense > 0 ? Code::ArcAnticlockwise : Code::ArcClockwise, endsMeet ? arc.start : arc.end);
}

void startFill(int32_t style, int32_t polygons) {
  const bool programs = isProgramsHatch(style);
  const bool defined = style >= 1 && style <= kLastDefinedStyle;
  body().command(Code::Fill).integer(programs ? hatchCarrying(style) : style);
  if (programs || defined) {
    HatchStyle hatch = hatchstyles_.style(style);
    for (float* length : {&hatch.spacing, &hatch.offsetAlong, &hatch.offsetAcross}) *length = lengthtodevice_(*length);
    const float angle = programs ? hatch.angle + kProgramsHatchTurns : hatch.angle;
    out.then('X').length(hatch.spacing).then('Y').real(angle).then('Z').length(hatch.offsetAlong);
    out.then('X').length(hatch.offsetAcross).then('Y').real(hatch.secondAngle).then('Z').integer(hatch.crossed);
  }
  out.resetChannel(kVertexChannel);
  out.then('X').integer(polygons);
}

void putVertex(Point2 p) { out.then('X').point(kVertexChannel, withZ(p, 0)); }

void fillRectangle(const Box2& box) {
  startFill(vexo10_.ival, 1);
  out.then('X').integer(4);
  for (const Point2 corner : {box.low(), {box.xmin, box.ymax}, box.high(), {box.xmax, box.ymin}}) putVertex(corner);
}

void fillPolygonSet() {
  const int32_t polygons = startfillpolygons_();
  startFill(vexo10_.ival, polygons);
  for (int32_t polygon = 0; polygon < polygons; ++polygon) {
    const int32_t vertices = nextpolygon_();
    out.then('X').integer(vertices);
    for (int32_t vertex = 0; vertex < vertices; ++vertex) putVertex(nextdevicevertex_());
  }
}

void putPixels(TransferStage stage) {
  constexpr int32_t kImageForm = 1;
  // Readers before this one take any form as the first.
  constexpr int32_t kFallingCornersForm = 2;
  DeviceState& state = savdrawwriter_;
  if (stage == TransferStage::Start) {
    const PixelArea& area = vexo10_.values.area;
    body().command(Code::ImageHeader).integer(pixelstate_.fallingCorners ? kFallingCornersForm : kImageForm);
    for (const int32_t field : {area.x, area.y, area.width, area.height}) out.then('X').integer(field);
    out.command(Code::ImageRows);
    state.image.emplace();
    state.imageWidth = std::min<size_t>(std::max(area.width, 0), kIntOperands);
  } else if (stage == TransferStage::Row && state.image) {
    const std::string_view units = state.image->encodeRow({drivercall_.ivalues.data(), state.imageWidth});
    out.integer(static_cast<int32_t>(units.size())).then('X').put(units);
  } else if (stage == TransferStage::End) {
    state.image.reset();
  }
}

bool carryOut(DriverOp op) {
  const DeviceBlock& call = vexo10_;
  const bool inSegment = savdrawwriter_.inSegment;
  switch (op) {
    case DriverOp::SetDefaults: describeDevice(); return true;
    case DriverOp::InitialiseDevice: beginFile(); return true;
    case DriverOp::ScreenClear: clearFrame(call.ipar1 != 0); return true;
    case DriverOp::DeviceEnd: endFile(); return true;
    // Declined, because the record being composed must stay behind.
    case DriverOp::Flush:
      if (out.connected) flushChannel();
      return false;

    case DriverOp::SegmentBegin: startSegment(Code::BeginSegment, call.ival); return true;
    case DriverOp::SegmentExtend: startSegment(Code::ExtendSegment, call.ival); return true;
    case DriverOp::SegmentEnd: endSegment(); return true;
    case DriverOp::SegmentVisibility: putSegmentFlag(Code::SegmentVisibility); return true;
    case DriverOp::SegmentMark: putSegmentFlag(Code::SegmentMark); return true;
    case DriverOp::SegmentSensitivity: putSegmentFlag(Code::SegmentSensitivity); return true;
    case DriverOp::SegmentReference: body().command(Code::SegmentReference).integer(call.ival); return true;

    case DriverOp::MoveTo: moveTo(devicePoint()); return true;
    case DriverOp::LineTo: putPoint(Code::Line, devicePoint()); return true;
    case DriverOp::SolidLineTo: putPoint(Code::SolidLine, devicePoint()); return true;
    case DriverOp::ArcTo: putArc(); return true;
    case DriverOp::Dot: body().command(Code::Dot).length(call.rval); return true;
    case DriverOp::Symbol: body().command(Code::Marker).integer(call.ival); return true;
    case DriverOp::Characters: body().text(codesOperand()); return true;
    case DriverOp::RectangleFill: fillRectangle(call.values.box); return true;
    case DriverOp::PolygonFill: fillPolygonSet(); return true;
    case DriverOp::PixelDraw: putPixels(drivercall_.stage()); return true;

    case DriverOp::BrokenLine: return setBrokenLine();
    case DriverOp::LineWidth: setWidth(call.rval); return true;
    case DriverOp::LineColour:
      putAttribute(&Pen::colour, Code::Colour, vexo18_.colour = penColour(call.ival));
      return true;
    case DriverOp::PenType: putAttribute(&Pen::type, Code::PenType, vexo18_.type = call.ipar1); return true;
    case DriverOp::PenNumber: putAttribute(&Pen::number, Code::PenNumber, devicepennumber_ = call.ival); return true;
    case DriverOp::LineEnd: putAttribute(&Pen::lineEnd, Code::LineEnd, call.ival); return true;
    case DriverOp::LineVisibility: putAttribute(&Pen::visible, Code::Visibility, call.ival); return true;
    case DriverOp::PenDefine: putPen(Code::DefinePen); return true;
    case DriverOp::PenEnd: putPen(Code::EndPen); return true;
    case DriverOp::ColourDefine: return defineProgramsColour(call.ival);
    case DriverOp::ColourEnquire: return enquireColour(call.ival);
    case DriverOp::HardCharacterSize: selectHardwareSize(call.ipar1, call.ipar2); return true;
    case DriverOp::CharacterSize:
      if (inSegment) putCharacterFrame({call.charwid, call.charhgt}, hardchar_.hcangle, hardchar_.hcslant);
      return true;
    default: return false;
  }
}

void savdrc_() {
  if (draws(vexo10_.opcode)) savdrawwriter_.movedToStringsEnd.reset();
  markString(vexo10_.opcode);
  markStringFrame(vexo10_.opcode);
  markCharacter(vexo10_.opcode);
  vexo10_.done = carryOut(vexo10_.opcode);
}

void nominateWriter(std::string_view name, FileType type) {
  nominate(name, savdrc_);
  savdrawwriter_.type = type;
}

}  // namespace
}  // namespace vexo::savedrawing

using namespace vexo::savedrawing;

void savdra_() { nominateWriter("SAVDRA", FileType::Drawing); }
void savpic_() { nominateWriter("SAVPIC", FileType::Picture); }
