/*
 * Writes the operands and answers of driver operations to the trace unit as Fortran-formatted
 * records. The functions read the shared blocks that the kernel and the drivers fill, gather mixed
 * integers, reals and text into a Values list, and pass it to list with a format. The values must
 * match the format's descriptors in order and kind, so the two have to be changed together. The
 * relist flag decides whether listSegmentOpening repeats the device state.
 */
#include "kernel/device/trace_details.h"

#include <algorithm>
#include <bit>
#include <span>

#include "kernel/device/driver.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/cursor_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/dialogue_area.h"
#include "kernel/state/error_state.h"
#include "kernel/state/event_record.h"
#include "kernel/state/font_state.h"
#include "kernel/state/lights.h"

namespace vexo::trace {
namespace {

// A reference, not a copy: after the driver has run, the same names show its answers.
const DeviceBlock& call = vexo10_;

// The left side is taken by value, so chained sums extend a copy and keep the order that the
// format expects.
Values operator+(Values a, const Values& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// Counts come from drivers and programs, so they are not trusted to fit.
template <typename Array>
auto slice(const Array& array, int32_t first, int32_t count) {
  const auto size = static_cast<int32_t>(array.size());
  // The start is limited first, then the count to what remains: of 10 elements, first 8 and count
  // 5 give two, and a negative count gives none. The result is a view into the array, not a copy.
  first = std::clamp(first, 0, size);
  return std::span(array).subspan(first, std::clamp(count, 0, size - first));
}

// Scales each colour byte to the range 0 to 1, so 255 becomes 1 and 51 becomes 0.2.
Values triplet(int32_t colour) {
  const auto intensity = [](uint8_t byte) { return static_cast<float>(byte) / 255; };
  return {intensity(redOf(colour)), intensity(greenOf(colour)), intensity(blueOf(colour))};
}

// Goes through the row and column accessor, so the listing is by rows however the matrix stores
// its elements.
Values rowsOf(const Matrix4& matrix) {
  Values elements;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) elements.emplace_back(matrix(row, column));
  }
  return elements;
}

// Clears relist, so the state is listed once for each time that the flag is raised. With a detail
// of 0 or less only the units are written.
void listDeviceState() {
  tracecontrol_.relist = false;
  list(
      "(4x,'UNITS. 1 CURRENT UNIT (CU)  = ',f10.3,' MM'/11x,'1 DEVICE  UNIT',7x,'= ',f10.3,' CU'/"
      "32x,'= ',f10.3,' MM'//)",
      {call.resolution / call.setupresolution, 1 / call.resolution, 1 / call.setupresolution});
  if (tracecontrol_.detail <= 0) return;

  const auto availability = [](bool available) { return available ? "ARE AVAILABLE" : "NOT AVAILABLE"; };
  list("(4x,'CIRCLE TOLERANCE',14x,f10.3)", {call.circletol});
  list("(4x,'HARDWARE ARCS ',a)", {availability(call.hardarcs)});
  list("(4x,'CHARACTER SIZE',2(3x,f10.2),' (SPACE * HT)')", {call.charwid, call.charhgt});
  list("(4x,'HARDWARE CHARACTERS ',a)", {availability(call.hardchars == CharacterMode::Hardware)});
  list("(4x,'DRAWING AREA',f9.2,' WIDE',f9.2,' HIGH,TYPE',i6)", {call.paperwid, call.paperhgt, call.areatype});
  if (call.turned != 0) list("(4x,'DRAWING TURNED TO FIT DEVICE')");
  const Box3& limits = call.devicewindow;
  list(
      "(4x,'DEVICE LIMITS ARE'/26x,'X',16x,'Y',16x,'Z'/'             MIN     ',3(g12.5,5x)/"
      "'             MAX     ',3(g12.5,5x)/)",
      {limits.xmin, limits.ymin, limits.zmin, limits.xmax, limits.ymax, limits.zmax});
}

// The caller chooses the form, since some pen operations list an index even where true colours are
// taken.
void listPenColour(bool asTriplet) {
  if (asTriplet) return list("(9x,'RGB COLOUR TRIPLET SET = (',3(',',f6.3),')')", triplet(vexo18_.colour));
  list("(9x,'COLOUR INDEX SET = ',i5)", {vexo18_.colour});
}
void listPenWidth() { list("(9x,'LINE WIDTH SET = ',f10.2)", {vexo18_.width}); }
void listPenType() { list("(9x,'PEN TYPE SET = ',i5)", {vexo18_.type}); }

void listVertex(Point2 vertex) { list("(9x,'VERTEX = ',f10.2,',',f10.2)", {vertex.x, vertex.y}); }

void listPositionAndSize(const Values& values) {
  list("(9x,'START POSITION ',i6,',',i6/9x,'ARRAY SIZE ',i6,',',i6)", values);
}

// Indices fill lines of twelve, while true colours take one record for each pixel.
void listPixels(std::span<const int32_t> pixels) {
  if (!vexo46_.takesTrueColour()) return list("(9x,'PIXEL DATA ',12i5/(20x,12i5))", valuesOf(pixels));
  for (const int32_t pixel : pixels) list("(9x,'PIXEL RGB DATA = ',3(',',f6.3),')')", triplet(pixel));
}

// Writes nothing when the count is zero or negative, and no more than the record holds when it is
// too large.
void listEventData(EventType type) {
  const auto data = slice(vfeven_.data, 0, vfeven_.count);
  if (data.empty()) return;
  if (type != EventType::Reals) return list("((9x,8(i6,2x)))", valuesOf(data));
  Values reals;
  // Reals travel as the bit patterns of integer words; a numeric conversion would list 1.0 as
  // 1065353216.
  for (const int32_t word : data) reals.emplace_back(std::bit_cast<float>(word));
  list("((9x,6(g10.3,2x)))", reals);
}

/// Lists one of an escape's two arrays; false when the count stands for no values.
template <typename Array>
bool listEscapeValues(const char* heading, int32_t count, const char* format, const Array& values) {
  // Counts above the array's size are rejected rather than cut short, because listEscapeAnswer
  // then takes the number for a plain parameter.
  if (count < 1 || count > std::ssize(values)) return false;
  list("(' NO. ',a,' = ',i5)", {heading, count});
  list(format, valuesOf(slice(values, 0, count)));
  return true;
}
bool listEscapeInts(const char* heading) {
  return listEscapeValues(heading, call.ipar1, "((1x,8(i6,2x)))", call.values.escapeInts);
}
bool listEscapeReals(const char* heading) {
  return listEscapeValues(heading, call.ipar2, "((1x,6(g10.3,2x)))", call.values.escapeReals);
}

// Side 0 reads integers 0 and 2 and reals 0 to 4; side 1 reads integers 1 and 3 and reals 5 to 9.
void listMaterial(const char* face, int32_t side) {
  const Values material = Values{face} + intOperands(1, side);
  const int32_t colour = drivercall_.ivalues[2 + side];
  const Values properties = realOperands(5, 5 * side);
  if (vexo46_.takesTrueColour()) {
    // The triplet puts three reals where the other format has one index, hence the two formats.
    list("(' SET ',a,' MATERIAL ATTRIBUTES ',i5,3f6.3,5(f7.3,','))", material + triplet(colour) + properties);
  } else {
    list("(' SET ',a,' MATERIAL ATTRIBUTES ',2i5,5(f7.3,','))", material + Values{colour} + properties);
  }
}

}  // namespace

void list(const char* format, const Values& values) { platform::writeFormatted(tracecontrol_.unit, format, values); }

// The count comes first and the start second, counted from 0. Both go through slice, so a request
// beyond the operands yields fewer values.
Values intOperands(int32_t count, int32_t first) { return valuesOf(slice(drivercall_.ivalues, first, count)); }
Values realOperands(int32_t count, int32_t first) { return valuesOf(slice(drivercall_.rvalues, first, count)); }

void listOpenedDevice() {
  list("(' INITIALISE DEVICE'/4x,'CHANNEL ',i3,9x,'DEVICE NUMBER ',i6/4x,'SPEED   ',i6,' BAUD  CHANNEL LIMIT ',i6//)",
       {call.channel, call.devnumber, call.speed, call.chanlimit});
  list("(4x,'DEVICE ATTRIBUTES SELECTED',i6)", {call.attribs});
  // This also clears relist, so the first segment doesn't list the same state again.
  listDeviceState();
}

void listScreenClear() { list(call.ipar1 == 0 ? "(' PICCLE')" : "(' SCREEN CLEAR')"); }

void listSegmentOpening() {
  // debuglist_ raises the flag at ScreenClear, so the device state precedes the first segment
  // opened afterwards.
  if (tracecontrol_.relist) listDeviceState();
  list("(1x,a,'  (',i5,')')", {call.opcode == DriverOp::SegmentBegin ? "PICBEG" : "PICEXT", call.ival});
  if (tracecontrol_.detail <= 0) return;

  constexpr const char* kLineModes[] = {"SOLID", "vDefineDashedLine", "CHAINED", "vSetBrokenLine"};
  // Modes above kLineModeChained are numbered styles without limit; the clamp gives them all the
  // same entry and keeps the index within the names.
  list("('    LINE MODE',9x,a)", {kLineModes[std::clamp(call.linemode, kLineModeSolid, kLineModeChained + 1)]});
  list("('    TRANSFORMING',6x,a/)", {call.transon ? "ON" : "OFF"});
  // An identity transformation has no matrix worth listing.
  if (call.transdim == TransformDimension::Identity) return;
  list("('    CURRENT TRANSFORMATION'/4(6x,4(1x,f10.3)/))", rowsOf(call.composite));
}

void listFlush() { list(call.ipar1 == 0 ? "(' CHAMOD')" : "(' FLUSHG')"); }

void listClipRectangle() {
  const Box2& box = call.values.box;
  // When the window or mask is being turned off, the box is not listed.
  if (call.ival >= 1) list("(9x,'(',3(f10.2,','),f10.2,')')", {box.xmin, box.xmax, box.ymin, box.ymax});
}

// The counterpart of listClipRectangle for operands in drivercall_: integer 0 is the switch and
// reals 0 to 5 are the limits.
void listClipBox() {
  if (drivercall_.ivalues[0] >= 1) list("(9x,'(',5(f10.2,','),f10.2,')')", realOperands(6));
}

void listAuxiliaryArea() {
  if (!titleOperand().empty()) list("(9x,'TITLE:',a)", {titleOperand()});
  const Point2 origin = call.values.auxOrigin;
  const Point2 size = call.values.auxSize;
  // The reals are rounded because the format takes integers.
  listPositionAndSize({nint(origin.x), nint(origin.y), nint(size.x), nint(size.y)});
}

void listDialogueArea() {
  const DialogueCells& cells = dialoguearea_.cells;
  const DialoguePosition& area = dialoguearea_.position;
  list("(9x,'TOP LEFT X,Y =',2i5/9x,'NUMBER OF ROWS/COLUMNS =',2i5/9x,'XMIN/XMAX = ',2f10.2,' YMIN/YMAX = ',2f10.2)",
       {cells.column, cells.row, cells.columns, cells.rows, area.x, area.y, area.width, area.height});
}

void listEscape() {
  listEscapeInts("INTEGER DATA VALUES");
  listEscapeReals("REAL DATA VALUES");
}

// A parameter that is a valid count announces that many values, so ipar1 3 lists escapeInts[0] to
// [2]. Any other number, such as 0 or -1, is listed as the answer itself.
void listEscapeAnswer() {
  constexpr const char* kParameter = "(' INTEGER PARAMETER NO. ',i1,' RETURNED = ',i5)";
  if (!listEscapeInts("INTEGER DATA VALUES RETURNED")) list(kParameter, {1, call.ipar1});
  if (!listEscapeReals("REAL DATA VALUES RETURNED")) list(kParameter, {2, call.ipar2});
}

// Modes above kLineModeChained are listed by their distance from it, so three above it shows as 3.
void listBrokenLine() {
  if (call.linemode == kLineModeSolid) return list("(' BROKEN  ( 0 )')");
  if (call.linemode > kLineModeChained) return list("(' BROKEN  (',i5,')')", {call.linemode - kLineModeChained});
  const auto& [repeat, fractions] = call.dashlen;
  // The fractions are parts of the repeat length: a repeat of 10 with fractions[0] 0.6 and
  // fractions[2] 0.2 lists 10, 6 and 2.
  list("(' DASHED  (',i5,3(',',f10.2),')')", {call.dashstyle, repeat, fractions[0] * repeat, fractions[2] * repeat});
}

void listPen() {
  // Only PenSet can list a triplet; the other pen operations show the colour as a number.
  listPenColour(call.opcode == DriverOp::PenSet && vexo46_.takesTrueColour());
  listPenWidth();
  listPenType();
}

void listPenChange() {
  // While a change is deferred, vexo18_ still holds the previous pen, so listing it would mislead;
  // the values appear at PenSet.
  if (kernelflags_.penUpdatePending) return;
  if (call.opcode == DriverOp::LineColour) listPenColour(vexo46_.takesTrueColour());
  if (call.opcode == DriverOp::LineWidth) listPenWidth();
  if (call.opcode == DriverOp::PenType) listPenType();
}

void listHatchStyle() {
  // Outline, solid and styles past the built-in ones get no hatch details.
  if (call.ival < 1 || call.ival > kLastBuiltInHatchStyle) return;
  const HatchStyle hatch = hatchstyleenq_(call.ival);
  list(
      "(9x,'PITCH = ',f10.2/9x,'ANGLE = ',f10.2/9x,'XSHIFT = ',f10.2,', YSHIFT = ',f10.2/9x,'XSHEAR = ',f10.2/"
      "9x,a,' HATCH')",
      {hatch.spacing, hatch.angle, hatch.offsetAlong, hatch.offsetAcross, hatch.secondAngle,
       hatch.crossed ? "CROSS" : "SINGLE"});
}

void listPolygons() {
  list("(9x,'NO. CLIPPED POLYGONS = ',i5)", {static_cast<int32_t>(fillPolygons().size())});
  for (const auto& polygon : fillPolygons()) {
    list("(9x,'NO. VERTICES = ',i5)", {static_cast<int32_t>(polygon.vertices.size())});
    // The vertices are kept in user coordinates and are listed in device units.
    for (const Point2 vertex : polygon.vertices) listVertex(usertodevice_(vertex));
  }
  listHatchStyle();
}

// The reader steps through one shared sequence, a polygon and then its vertices. Exactly
// shape.count vertices must be taken before the next polygon is asked for.
void listPolygons3D() {
  const int32_t polygons = polygonset3count_();
  list("(9x,'NO. POLYGONS = ',i5)", {polygons});
  for (int32_t i = 0; i < polygons; ++i) {
    const PolygonShape shape = nextpolygon3_();
    list("(9x,'NO. VERTICES = ',i5,' CONCAVE = ',i2)", {shape.count, shape.convex ? 0 : 1});
    for (int32_t k = 0; k < shape.count; ++k) {
      const Point3 vertex = nextvertex3_();
      list("(9x,'VERTEX = ',f10.2,',',f10.2,',',f10.2)", {vertex.x, vertex.y, vertex.z});
    }
  }
  startpolygonset3_(fillPolygons3());  // the device has still to read them
}

void listCharacterCodes() {
  // Positions count from 1 and include both ends: 3 to 5 becomes start 2 and count 3. When ipar2
  // is below ipar1 nothing is taken.
  list("((1x,10(i4,2x)))", valuesOf(slice(call.values.codes, call.ipar1 - 1, call.ipar2 - call.ipar1 + 1)));
}

void listFontWeight() {
  const int32_t weight = drivercall_.ivalues[6];
  // The weight is integer 6 of the font's operands and is left out when it holds the value for not
  // set.
  if (weight != kWeightNotSet) list("(9x,'FONT WEIGHT ',i3)", {weight});
}

void listFontPitch() { list("(9x,a,' PITCH FONT SET')", {drivervalues_.ints[0] == 0 ? "VARIABLE" : "FIXED"}); }

void listMetricsRequest() {
  constexpr const char* kMetrics[] = {"WIDTHS", "LEFT BEARINGS", "RIGHT BEARINGS"};
  // The clamp keeps the index within the three names, so 0 reads as WIDTHS and 4 as RIGHT
  // BEARINGS.
  list("(' FONWID - GET FONT ',a)", {kMetrics[std::clamp(call.ival, 1, 3) - 1]});
}

void listMetrics() {
  Values metrics;
  // The list starts at the space, so its first number belongs to code 32.
  for (int32_t code = ' '; code <= kLastGlyphCode; ++code) metrics.emplace_back(drivervalues_.metricOf(code));
  list("(9x,'WIDTHS = ',15i4/(18x,15i4))", metrics);
}

// Reads vfeven_ only when ipar1 is 1. For -1 it writes a fixed record of zeros, and for other
// values nothing.
void listCursorAnswer() {
  const Point2 at = vfeven_.position;
  if (call.ipar1 == 1) list("(' CURSOR  (',i5,2(',',f10.2),')')", {vfeven_.key, at.x, at.y});
  if (call.ipar1 == -1) list("(' CURSOR  ( 0 , 0.0 , 0.0 )')");
}

void listDragAnswer() {
  // vfeven_ is listed only when the drag ended with a position and a key.
  if (call.ival != codeOf(EventType::PositionAndKey)) return;
  const Point2 at = vfeven_.position;
  list("(9x,'KEY = ',i5,', ANCHOR POSITION = ',f10.2,',',f10.2)", {vfeven_.key, at.x, at.y});
}

void listEvent() {
  using enum EventType;
  const EventRecord& event = vfeven_;
  const auto type = static_cast<EventType>(call.ival);
  switch (type) {
    case Key: list("(9x,'KEY = ',i5)", {event.key}); break;
    case Segment: list("(9x,'SEGMENT NUMBER = ',i5)", {event.segment}); break;
    case SegmentAndKey: list("(9x,'SEGMENT NUMBER = ',i5,' KEY = ',i5)", {event.segment, event.key}); break;
    case PositionAndKey:
      list("(9x,'SCREEN POSITION = ',f10.2,',',f10.2,' KEY = ',i5)", {event.position.x, event.position.y, event.key});
      break;
    case Characters: list("(9x,'NO. CHARACTERS = ',i5)", {event.count}); break;
    case Reals: list("(9x,'NO. REAL DATA VALUES = ',i5)", {event.count}); break;
    case Integers: list("(9x,'NO. INTEGER DATA VALUES = ',i5)", {event.count}); break;
    // Other types leave here, before the data and implement records.
    default: return;
  }
  // This relies on the order of the enumerators: the types that carry a data array must stay at or
  // above Characters.
  if (type >= Characters) listEventData(type);
  if (event.keyImplement != kNoImplement) list("(9x,'IMPLEMENT GENERATING KEY CODE = ',i5)", {event.keyImplement});
  if (event.dataImplement != kNoImplement) list("(9x,'IMPLEMENT GENERATING DATA = ',i5)", {event.dataImplement});
}

void listAnchors() {
  if (drivercall_.icode != kAnchoredCursorAction) return;
  list("(9x,'NO. VERTICES = ',i5)", {drivercall_.naux1});
  // Each anchor is two reals, so three anchors take six from kCursorAnchorOffset on.
  const auto anchors = slice(drivercall_.rvalues, kCursorAnchorOffset, 2 * drivercall_.naux1);
  // Testing i + 1 drops a last x without its y, which can remain when slice shortens the list.
  for (size_t i = 0; i + 1 < anchors.size(); i += 2) listVertex({anchors[i], anchors[i + 1]});
}

void listPixelArea() {
  // The area is listed once, at the start of a transfer, and not again for each row.
  if (drivercall_.stage() != TransferStage::Start) return;
  const PixelArea& area = call.values.area;
  listPositionAndSize({area.x, area.y, area.width, area.height});
  if (call.opcode == DriverOp::CellDraw) list("(9x,'CELL SIZE ',i6,',',i6)", {area.targetWidth, area.targetHeight});
}

void listPixelRow() {
  // The row's length comes from values.area, which must therefore stay unchanged from the start of
  // the transfer to its last row.
  if (drivercall_.stage() == TransferStage::Row) listPixels(slice(drivercall_.ivalues, 0, call.values.area.width));
}

void listPixelTransfer() {
  listPixelArea();
  listPixelRow();
}

// Views the single pixel as a row of one, so it follows the same choice between index and triplet.
void listPixelValue() { listPixels({&call.ival, 1}); }

// Takes fourteen reals in all: 0 to 5, 6 to 9, then four scales and shifts from 10 to 13.
void listViewport() {
  constexpr const char* kCorners = "(' VIEWPORT ',/,(20x,2f10.2))";
  list(kCorners, realOperands(6));
  list(kCorners, realOperands(4, 6));
  list("(' VIEWPORT SCALES/SHIFTS',/,(20x,2f10.2))", realOperands(4, 10));
}

void listMatrix() {
  Matrix4 matrix;
  // Copies the operands in the matrix's own storage order and leaves it to rowsOf to arrange them
  // by rows.
  std::copy_n(drivercall_.rvalues.begin(), matrix.elements.size(), matrix.elements.begin());
  list("(20x,4f10.2)", rowsOf(matrix));
}

// Integer 0 is the kind of facet and integer 1 its number of vertices. The kind sets how many
// reals a vertex takes: six, nine with texture, or three with colours, so four vertices with
// normals take 24.
void listFacet() {
  enum { kPlane = 1, kWithNormals, kTextured, kWithColours };
  const int32_t vertices = drivercall_.ivalues[1];
  switch (drivercall_.ivalues[0]) {
    case kPlane:
    case kWithNormals: return list("(' FACET WITH NORMALS',/,(6f10.2))", realOperands(6 * vertices));
    case kTextured: return list("(' FACET WITH TEXTURE COORDS AND NORMALS',/,(9f10.2))", realOperands(9 * vertices));
    case kWithColours:
      list("(' FACET WITH COLOURS ')");
      // The colours start at integer 3, one for each vertex, and pair with three reals each.
      for (int32_t k = 0; k < vertices; ++k) list("(i5,3f10.2)", intOperands(1, 3 + k) + realOperands(3, 3 * k));
  }
}

// Each type reads its own places in one common layout: a directional light takes reals 3 to 5, a
// point light 0 to 2 and 6 to 7, and a spot light 0 to 9. Integer 1 is the type.
void listLight() {
  using enum LightType;
  switch (static_cast<LightType>(drivercall_.ivalues[1])) {
    case Ambient: return list("(i3,i5,i7)", intOperands(3));
    case Directional: return list("(i3,i5,2i7,3f10.2)", intOperands(4) + realOperands(3, 3));
    case Point: return list("(i3,i5,2i7,5f10.2)", intOperands(4) + realOperands(3) + realOperands(2, 6));
    case Spot: return list("(i3,i5,2i7,2(3f10.2),/,2(2f10.2))", intOperands(4) + realOperands(10));
    case Undefined: return;
  }
}

void listMaterials() {
  listMaterial("FRONT", 0);
  listMaterial("BACK", 1);
}

void listMaterialProperties() {
  if (vexo46_.takesTrueColour()) {
    const int32_t* colour = &drivercall_.ivalues[1];
    for (const char* name : {"AMBIENCE", "DIFUSE", "SPECULAR", "EMISSION"}) {
      // The pointer advances with the names, so their order must be that of integers 1 to 4.
      list("(20x,a,' COLOUR TRIPLET = (',3(',',f6.3),')')", Values{name} + triplet(*colour++));
    }
  } else {
    list("(20x,'AMBIENCE INDEX = ',i5/20x,'DIFUSE INDEX = ',i5/20x,'SPECULAR INDEX = ',i5/20x,'EMISION INDEX = ',i5)",
         intOperands(4, 1));
  }
  list("(20x,'SHINE = ',f6.3,', TRANSLUCENCE = ',f6.3)", realOperands(2));
}

void listTextureGeneration() {
  Values values;
  // Coordinate k takes integer k and reals 4k to 4k + 3, which gives the twenty values that the
  // format consumes, five to a line.
  for (int32_t k = 0; k < 4; ++k) values = values + intOperands(1, k) + realOperands(4, 4 * k);
  list("(' TEXTURE COORDINATE GENERATION MODE:',/4(10x,i5,4f10.2))", values);
}

}  // namespace vexo::trace
