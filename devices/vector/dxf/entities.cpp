/// The groups of a DXF file, each a line with a code and a line with a value, and the entities made of them.
#include <algorithm>
#include <string>
#include <type_traits>

#include "devices/vector/arc_angles.h"
#include "devices/vector/decimals.h"
#include "devices/vector/dxf/driver.h"
#include "draw2d/text/string_attributes.h"
#include "kernel/device/driver.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/io/channel.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/text/text_run.h"

namespace vexo::dxf {
namespace {

enum Group : int32_t {
  kType = 0,
  kText = 1,
  kName = 2,
  kTextStyle = 7,
  kLayer = 8,
  kVariable = 9,
  kFirstX = 10,
  kFirstY = 20,
  kSize = 40,
  kWidthFactor = 41,
  kAngle = 50,
  kSecondAngle = 51,
  kColour = 62,
  kCount = 70,
  kAcross = 72,
  kUpright = 73,
};

// The digits go straight into the channel's space, and the returned end of the text tells how much
// of it to commit. The flush then ends the line, as a code and its value need a line each.
void dxfint_(int32_t value) {
  commitChannelSpace(formatInteger(channelSpace(), value));
  outflu_();
}

void dxfrea_(float value) {
  commitChannelSpace(formatReal(channelSpace(), value));
  outflu_();
}

void dxfstr_(std::string_view text) {
  // A line end, or a value continued on the next line, would put every later value in the place of a code.
  std::string line(text);
  std::ranges::replace_if(
      line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  outRecord(line);
}

void putInteger(int32_t code, int32_t value) {
  dxfint_(code);
  dxfint_(value);
}

void putReal(int32_t code, float value) {
  dxfint_(code);
  dxfrea_(value);
}

void putText(int32_t code, std::string_view text) {
  dxfint_(code);
  dxfstr_(text);
}

/// An entity's points are numbered from 0.
void putPoint(int32_t number, Point2 p) {
  // Point 1 has its x under code 11 and its y under code 21.
  putReal(kFirstX + number, p.x);
  putReal(kFirstY + number, p.y);
}

void putPoints(std::initializer_list<Point2> points) {
  int32_t number = 0;
  for (const Point2 p : points) putPoint(number++, p);
}

void beginSection(std::string_view name) {
  putText(kType, "SECTION");
  putText(kName, name);
}

void endSection() { putText(kType, "ENDSEC"); }

// The value's type is taken from the routine alone, so that {} can stand for the origin and a
// literal for a string view.
template <typename Value>
void putVariable(std::string_view name, void (*put)(int32_t, Value), int32_t code, std::type_identity_t<Value> value) {
  putText(kVariable, name);
  put(code, value);
}

void beginEntity(std::string_view type) {
  putText(kType, type);
  putText(kLayer, "0");
}

// Closes what beginEntity opened, after the entity's own groups. Colour 0 is left out, so that the
// reader chooses.
void endEntity() {
  if (vexo18_.colour != 0) putInteger(kColour, vexo18_.colour);
}

Point2 toFile(Point2 p) { return p * vexo10_.resolution; }

// Draws a wide line as a filled four-cornered band. From (0, 0) to (10, 0) with a width of 2
// millimetres, the corners are (0, -1), (0, 1), (10, -1) and (10, 1); square ends move the x
// values to -1 and 11.
void putTrace(Point2 from, Point2 to) {
  const float distance = length(to - from);
  // A line without length has no direction to divide out. Any fixed one will do, and with square
  // ends the dot becomes a full square.
  const Point2 direction = distance > 0 ? (to - from) / distance : Point2{0, -1};
  const Point2 along = direction * (vexo18_.width * vexo10_.resolution / 2);
  const Point2 left{-along.y, along.x};
  const Point2 start = dxfstate_.squareEnds ? from - along : from;
  const Point2 end = dxfstate_.squareEnds ? to + along : to;
  beginEntity("TRACE");
  putPoints({start - left, start + left, end - left, end + left});
}

/// Readers take "%%" and the next character for a symbol or a switch, and "%%%" for one percent sign. A lone percent
/// sign is itself.
std::string quotedPercents(std::string_view text) {
  std::string quoted;
  for (size_t at = 0; at < text.size(); ++at) {
    // Looks at both neighbours in the original text, so each sign of a run is tripled: \"%%\"
    // becomes six signs, while the one in \"50%\" stays single.
    const bool inPair =
        text[at] == '%' && ((at > 0 && text[at - 1] == '%') || (at + 1 < text.size() && text[at + 1] == '%'));
    quoted.append(inPair ? "%%%" : std::string_view(&text[at], 1));
  }
  return quoted;
}

// Brings an angle above 0 and up to 360: -90 becomes 270, and 0 becomes 360.
float onCircle(float degrees) { return degrees > 0 ? degrees : degrees + 360; }

}  // namespace

// Leaves the ENTITIES section open for the drawing that follows; putTail closes it.
void putHead(Point2 size) {
  beginSection("HEADER");
  putVariable("$ACADVER", putText, kText, "AC1009");
  putVariable("$INSBASE", putPoint, 0, {});
  putVariable("$EXTMIN", putPoint, 0, {});
  putVariable("$EXTMAX", putPoint, 0, size);
  putVariable("$LIMMIN", putPoint, 0, {});
  putVariable("$LIMMAX", putPoint, 0, size);
  putVariable("$TEXTSIZE", putReal, kSize, dxfstate_.characterSize.y);
  putVariable("$TRACEWID", putReal, kSize, vexo18_.width);
  putVariable("$TEXTSTYLE", putText, kTextStyle, "STANDARD");
  putVariable("$MAXACTVP", putInteger, kCount, 1);
  putVariable("$SHADEDGE", putInteger, kCount, 0);
  putVariable("$MENU", putText, kText, "ACAD");
  endSection();

  beginSection("TABLES");
  putText(kType, "TABLE");
  putText(kName, "LAYER");
  putInteger(kCount, 4);
  putText(kType, "ENDTAB");
  endSection();
  beginSection("ENTITIES");
}

void putTail() {
  endSection();
  putText(kType, "EOF");
}

void moveTo() { dxfstate_.current = toFile(devicePoint()); }

void lineTo() {
  // The old point must be saved first, because moveTo overwrites it with the end of this line,
  // where the next one starts.
  const Point2 from = dxfstate_.current;
  moveTo();
  if (nearlyequal_(vexo18_.width, 0)) {
    beginEntity("LINE");
    putPoints({from, dxfstate_.current});
  } else {
    putTrace(from, dxfstate_.current);
  }
  endEntity();
}

bool drawArc() {
  const ArcOperand& arc = vexo10_.values.arc;
  const std::optional<ArcAngles> angles = anglesOfArcOperand();
  // Without angles the arc is either a sliver or nearly a whole turn, and the sweep in radians
  // decides: 0.00001 is declined before anything is written, while 6.2831 is drawn as a circle.
  if (!angles && magnitude(arc.sweep) < kTwoPi / 2) return false;
  const bool circle = vexo10_.fullcircle || !angles;

  beginEntity(circle ? "CIRCLE" : "ARC");
  putPoint(0, toFile(arc.centre));
  putReal(kSize, arc.radius * vexo10_.resolution);
  if (!circle) {
    const bool anticlockwise = vexo10_.arcsense > 0;
    // A DXF arc runs anticlockwise from its first angle to its second, so a clockwise one has its
    // ends exchanged: from 90 to 0 degrees is written as 360 and 90.
    putReal(kAngle, onCircle(anticlockwise ? angles->start : angles->end));
    putReal(kSecondAngle, onCircle(anticlockwise ? angles->end : angles->start));
  }
  endEntity();
  return true;
}

bool fillRectangle() {
  const Point2 low = toFile(vexo10_.values.box.low());
  const Point2 high = toFile(vexo10_.values.box.high());
  beginEntity("SOLID");
  // The corners zigzag, left side first and then right side, as a SOLID needs; going round the
  // outline would give a bow tie.
  putPoints({low, {low.x, high.y}, {high.x, low.y}, high});
  putInteger(kColour, vexo18_.colour);
  return true;
}

bool fillPolygonSet() {
  // Takes a single polygon of three or four vertices. Anything else is declined before the entity
  // is begun, so no half-written SOLID is left behind.
  if (startfillpolygons_() != 1) return false;
  const int32_t vertices = nextpolygon_();
  if (vertices != 3 && vertices != 4) return false;

  // The points of a SOLID zigzag: its outline runs through 0, 1, 3 and 2.
  beginEntity("SOLID");
  Point2 vertex;
  for (const int32_t number : {0, 1, 3, 2}) {
    // A triangle has no fourth vertex to fetch, so point 2 repeats the vertex just written as
    // point 3.
    if (number != 2 || vertices == 4) vertex = toFile(nextdevicevertex_());
    putPoint(number, vertex);
  }
  endEntity();
  return true;
}

void drawText(std::string_view text, const Anchor& anchor) {
  // Nothing is written for an empty text, not even the entity's head.
  if (text.empty()) return;
  const Point2 size = dxfstate_.characterSize;
  beginEntity("TEXT");
  putPoint(0, toFile(devicePoint()));
  putReal(kSize, size.y);
  putText(kText, quotedPercents(text));
  // The height is given on its own, so the width goes in as a ratio: 3 wide and 6 high gives 0.5.
  putReal(kWidthFactor, size.x / size.y);
  if (notnearlyequal_(hardchar_.hcangle, 0)) putReal(kAngle, hardchar_.hcangle);
  if (notnearlyequal_(hardchar_.hcslant, 0)) putReal(kSecondAngle, hardchar_.hcslant);
  if (anchor.alignment != Alignment::Left) {
    // The values of Alignment are the codes of this group, so they must not be renumbered.
    putInteger(kAcross, static_cast<int32_t>(anchor.alignment));
    putPoint(1, toFile(anchor.at));
    putInteger(kUpright, 0);  // on the baseline
  }
  endEntity();
}

void drawString(std::string_view text) {
  const int32_t justification = fontstate_.justification;
  if (justification == kJustifyLeft) return drawText(text);
  // The kernel placed the start by its own widths; the reader measures in its own font from the anchor instead.
  float length = 0;
  for (const char character : text) length += advanceOf(character);
  const float share = justification == kJustifyCentre ? 0.5f : 1;
  // Steps from the start along the writing direction, in user coordinates, by half the length for
  // centred text and all of it for right-justified text. A centred string 30 long is anchored 15
  // from its start.
  const Point2 end = usertodevice_(devicetouser_(devicePoint()) + share * length * chargeometry_.along());
  drawText(text, {justification == kJustifyCentre ? Alignment::Centre : Alignment::Right, end});
}

}  // namespace vexo::dxf
