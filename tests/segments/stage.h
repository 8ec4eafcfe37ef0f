/// What the segment tests share: a device with a store behind it, a drawing of every kind, and comparing pictures.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "kernel/state/segment_state.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {

/// Something that the device drew.
struct Mark {
  DriverOp op;
  int32_t colour;
  std::string text;
  // The pen width comes first, then the values that markOf picks for the operation. A facet holds
  // its raw values instead, without the width.
  std::vector<float> numbers;
};
using Picture = std::vector<Mark>;

// Gives nothing for an operation that is not listed here, or for a call that the device did not
// carry out. A field that is not picked here is one whose change samePicture cannot notice.
inline std::optional<Mark> markOf(const DeviceCall& call) {
  using enum DriverOp;
  Mark mark = {call.op, call.pen.colour, call.text, {call.pen.width}};
  // Whole numbers such as the line mode become floats too, so that one list and one comparison
  // serve all values.
  const auto add = [&](auto... values) { (mark.numbers.push_back(static_cast<float>(values)), ...); };
  const auto& [box, arc] = std::tie(call.values.box, call.values.arc);
  switch (call.op) {
    case LineTo: add(call.linemode); [[fallthrough]];
    case SolidLineTo:
    case LineTo3D: add(call.from.x, call.from.y, call.position.x, call.position.y); break;
    case ArcTo: add(arc.start.x, arc.start.y, arc.end.x, arc.end.y, arc.radius); break;
    case Dot: add(call.from.x, call.from.y, call.rval); break;
    case Symbol: add(call.from.x, call.from.y, call.ival); break;
    case Characters:
    case StringCharacters: add(call.from.x, call.from.y, call.charSize.x); break;
    case RectangleFill: add(box.xmin, box.xmax, box.ymin, box.ymax, call.ival); break;
    case Facet: mark.numbers = call.reals; break;
    // The corners of a fill come from the loops below. Without these two cases the default would
    // drop fills from the picture.
    case PolygonFill:
    case PolygonFill3D: break;
    default: return std::nullopt;
  }
  for (const auto& polygon : call.polygons) {
    for (const Point2 p : polygon) add(p.x, p.y);
  }
  for (const auto& polygon : call.polygons3) {
    for (const Point3 p : polygon) add(p.x, p.y, p.z);
  }
  return call.done ? std::optional(mark) : std::nullopt;
}

inline testing::AssertionResult samePicture(const Picture& got, const Picture& wanted) {
  // An empty expectation fails, since otherwise two drawings that both went missing would pass as
  // equal.
  if (wanted.empty()) return testing::AssertionFailure() << "nothing to compare with";
  // The tolerance is absolute: 80.000 and 80.009 agree. A NAN agrees with nothing, not even with
  // another NAN.
  const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
  for (size_t i = 0; i < std::min(got.size(), wanted.size()); ++i) {
    const Mark &a = got[i], &b = wanted[i];
    if (a.op == b.op && a.colour == b.colour && a.text == b.text && std::ranges::equal(a.numbers, b.numbers, near))
      continue;
    return testing::AssertionFailure() << "mark " << i << " of " << wanted.size() << " is "
                                       << testing::PrintToString(std::tie(a.op, a.colour, a.text, a.numbers))
                                       << "\nnot "
                                       << testing::PrintToString(std::tie(b.op, b.colour, b.text, b.numbers));
  }
  if (got.size() == wanted.size()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << got.size() << " marks, not " << wanted.size();
}

inline Picture inColour(Picture picture, int32_t colour) {
  for (Mark& mark : picture) mark.colour = colour;
  return picture;
}

// Order counts, as samePicture compares by position: the first picture has to be the one drawn
// first.
inline Picture operator+(Picture first, const Picture& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

inline void line(float x1, float y1, float x2, float y2) {
  vMoveTo2D(x1, y1);
  vDrawLineTo2D(x2, y2);
}

inline void archive(const char* name) {
  VStream stream = vFopen(name, "w");
  vArchiveSegs(stream);
  vFclose(stream);
}

inline void retrieve(const char* name) {
  VStream stream = vFopen(name, "r");
  vRetrieveSegs(stream);
  vFclose(stream);
}

// The drawing runs whether or not the segment could be opened, and the close follows even if the
// drawing has itself ended the segment.
template <class Draw>
void segment(int number, Draw draw) {
  vOpenSeg(number);
  draw();
  vCloseSeg();
}

/// The library, freshly opened, with a device and a store in mode 2.
struct Stage {
  // The polygon workspace has to take its 500 words before the store is defined, because a test
  // works out where the store ends from that. A file store gets no workspace; for it the words
  // only raise the limit.
  explicit Stage(StoreKind store, DeviceKind kind = DeviceKind::Filling, int words = 100000) {
    vOpenVexo();
    vSetErrorMode(0);
    vSetWorkspaceLimit(words + 20000);
    vDefinePolygonWorkspace(500);
    device.emplace(kind);
    if (store == StoreKind::Memory) vDefineSegWorkspace(words);
    vSetSegMode(2);
    vSetSegMarkColour(9);
  }

  // Clears the device first, so that earlier calls do not count, and keeps the marks in the order
  // of the calls. Reports raised meanwhile stay in the catcher for the test to take.
  template <class Draw>
  Picture pictureOf(Draw draw) {
    device->clear();
    draw();
    Picture picture;
    for (const DeviceCall& call : device->calls()) {
      if (const std::optional<Mark> mark = markOf(call)) picture.push_back(*mark);
    }
    return picture;
  }
  // A positive selector names a segment or a group, a negative one everything but that, and -1 all
  // segments, even if there is a segment 1.
  Picture redrawn(int selector) {
    return pictureOf([&] { vDrawSeg(selector); });
  }

  // Declared before the device, so that it is destroyed after it and still exists while the device
  // is taken down.
  MessageCatcher messages;
  // Optional, so that a test can put in another device while the library and its store stay open.
  // Emplacing destroys the old device before it makes the new one.
  std::optional<RecordingDevice> device;
};

// The last corner lies inside the triangle of the other three, so the outline is concave.
inline constexpr VPoint2D kArrow[] = {{60, 60}, {90, 70}, {60, 80}, {70, 70}};
// The height rises by 5 along x and by 4 along y, and the far corner has 5 + 4 = 9, so the four
// corners lie in one plane.
inline constexpr VPoint3D kSlope[] = {{40, 90, 0}, {60, 90, 5}, {60, 110, 9}, {40, 110, 4}};

/// Whatever follows the transformation, starting at 50, 50.
inline void drawShapes() {
  line(50, 50, 80, 55);
  vSetLineColour(3);
  vDrawLineTo2D(85, 65);
  // From 85, 65 the centre is 10 up and the end 20 up: a half circle of radius 10 that ends at 85,
  // 85.
  vDrawArcBy2D(0, 10, 0, 20, V_ANTICLOCKWISE);
  vDrawLineBy2D(-5, 3);
  vFillPolygonTo2D(0, 0, 0, 4, kArrow);
  vFillPolygonTo3D(-1, 0, 0, 4, kSlope);
  vDrawFacet(4, kSlope, 0);
  vMoveTo3D(70, 100, 0);
  vDrawArcBy3D(10, 0, 0, 10, 10, 3, 0, 1, 0);
  vDrawLineBy3D(4, 4, 0);
}

inline void drawText() {
  vSetCharSize(4, 5);
  vMoveTo2D(30, 120);
  vDisplayStr("Hello");
  vDrawLineBy2D(5, 5);
  vSetStrAngle(20);
  vSetItalicAngle(15);
  vSetStrJustify(0);
  vSetStrExponent(0.5f, 0.6f, 0.8f, 0.2f);
  vSetEscapeChar('#');
  vDisplayStr("x#E2#A*y");
  vSetSoftChars();
  vSetCharFont(2);
  vSetStrUnderscore(1);
  vDisplayAsciiChar('Q');
  // A Fortran entry gets the length of a string as an extra argument by value, here 1.
  strcen_("W", 1);
  vFitCharStr("fit", 100, 30, 130, 40, 3);
  vDisplayStrPolylineTo2D(4, kArrow, "on a path");
  // No call here ends this block, and a test checks that a replay does not leave it open for the
  // program.
  vStartTextBlock(120, 150);
  vMoveToNextLine();
  vDisplayStr("a#Nb");
  vSetHardCharSize(2, 0);
  vDisplayStr("z");
}

/// Makes every type of record but the reference.
inline void drawEverything() {
  drawShapes();
  vInsertSegTag(7);
  vShift2D(3, -4);
  vSetLineWidth(1.5f);
  vSetLineEnd(2);
  vSetLineWidthScaling(1.5f);
  line(20, 20, 40, 25);
  vSetLineWidth(0);
  vSetBrokenLine(2);
  pennum_(std::array{4}.data());
  vDrawLineTo2D(40, 45);
  // Saved before the pen changes below, and selected again as style 9 after them.
  vSaveLineStyle(9);
  vSetPenType(2);
  vDrawLineTo2D(50, 40);
  vSetLineStyle(3);
  vDrawLineTo2D(55, 45);
  vPensel(6, 0, 1);
  vDrawLineTo2D(60, 40);
  vSetLineColour(vTrueCol(0.2f, 0.6f, 0.4f));
  vDrawLineTo2D(62, 38);
  vSetLineStyle(9);
  // Going on in the segment records the whole state again.
  int open = 0;
  // The number is asked for because callers choose it. This function therefore has to run inside
  // an open segment.
  vEnqOpenSeg(&open);
  vCloseSeg();
  vExtendSeg(open);
  vDrawLineTo2D(65, 45);
  vSetLineVis(0);
  vDrawLineTo2D(45, 45);
  vSetLineVis(1);
  vSetBrokenLine(0);
  vDrawMarker(5);
  dot_(std::array{2.0f}.data());
  vSetTransform(0);
  const VLimits2D rectangle = {100, 120, 100, 110};
  vFillRect(3, 0, &rectangle);
  vStartPolygon();
  vDrawPolylineTo2D(4, kArrow);
  vEndPolygon();
  vSetTransform(1);
  vSetFillMode(1);
  vFillSelectedPolygons(2, 0, 0);
  vSetFillMode(0);
  const VLimits2D upright = {125, 135, 100, 110};
  vRfill(2, 0, &upright);  // the last fill, in another fill mode than the one that the program has at a redraw
  // A device that takes raw points gets this outline transformed at first, and as user points in a replay.
  if (!devicedelegation_.takesRawPoints()) vDrawPolygonBound(0);
  vClearPolygonWorkspace();
  vSetMaterialIndex(1, 2);
  vSetMaterialColour(4, 5);
  vSetFacetFillStyle(-1);
  vSetFacetMaterialProps(1, 1, 2, 3, 4, 10, 1);
  const VColour colours[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
  vDrawFacet(4, kSlope, 0);
  vDrawShadedPolylineTo3D(4, kSlope, colours, 0);
  // Text comes last, as its settings and its block are not put back.
  drawText();
}

}  // namespace vexo::test
