/// What interpreted metafiles draw, and what they leave behind.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

#include "tests/cgm/interpreting.h"
#include "tests/support/image.h"
#include "vexo_fortran.h"

namespace vexo::cgm {
namespace {

using namespace test;
using enum Code;
using Polygon2 = std::vector<Point2>;

// One filled area as the device received it, in a form that rectangles and polygons share.
struct Fill {
  Polygon2 vertices;
  int32_t colour;
  int32_t style;
};

// Turns every fill call into plain polygons, so that a rectangle can be compared with a polygon of
// the same shape. A call with several polygons gives one entry for each, all with the colour and
// style of that call.
std::vector<Fill> fillsOf(const RecordingDevice& device) {
  std::vector<Fill> fills;
  for (const DeviceCall& call : device.calls()) {
    const Box2 b = call.values.box;
    if (call.op == DriverOp::RectangleFill) {
      fills.push_back({{b.low(), {b.xmax, b.ymin}, b.high(), {b.xmin, b.ymax}}, call.pen.colour, call.ival});
    }
    if (call.op != DriverOp::PolygonFill) continue;
    for (const Polygon2& polygon : call.polygons) fills.push_back({polygon, call.pen.colour, call.ival});
  }
  return fills;
}

// Adds up the cross products of neighbouring corners, which is twice the signed area, and drops
// the sign, so the direction of the outline does not matter. The remainder joins the last corner
// to the first.
float areaOf(const Polygon2& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return std::abs(twice) / 2;
}

Box2 boundsOf(const std::vector<DrawnLine>& lines) {
  // Started from the first line, so that the origin is not counted in by accident; at() throws if
  // nothing was drawn.
  Box2 box = Box2::spanning(lines.at(0).from, lines.at(0).to);
  for (const DrawnLine& line : lines) {
    box.widen(line.from);
    box.widen(line.to);
  }
  return box;
}

// Compares the two opposite corners only. Boxes are given as xmin, xmax, ymin, ymax, and a failure
// prints them in that order.
void expectBounds(const RecordingDevice& device, Box2 expected, float tolerance) {
  const Box2 box = boundsOf(device.lines());
  EXPECT_TRUE(near(box.low(), expected.low(), tolerance) && near(box.high(), expected.high(), tolerance))
      << box.xmin << ' ' << box.xmax << ' ' << box.ymin << ' ' << box.ymax;
}

// A drawing with known counts: 1499 joined lines, a rectangle, a pair of triangles, a hatched
// polygon, and one line on a second page. That makes 1500 lines and 4 fills, which expectScene
// relies on.
void drawScene() {
  vSetLineColour(2);
  vMoveTo2D(5, 100);
  // The reader takes no more than 1024 points in a list, so a writer has to divide this polyline,
  // and the pieces must join without a gap or a repeated line.
  for (int i = 1; i < 1500; ++i) vDrawLineTo2D(5 + 0.125f * static_cast<float>(i), i % 2 ? 120.333f : 100);
  vSetLineColour(7);
  const VLimits2D box = {20.25f, 70, 20, 60.5f};
  vFillRect(0, 0, &box);
  const float x[] = {100, 150.777f, 125, 160, 190, 175}, y[] = {10, 10, 60.125f, 10, 10, 50};
  const int solid = 0, hatch = 3, two = 2, counts[] = {3, 3};
  vSetLineColour(5);
  // counts splits the six points into two triangles of three corners each, drawn by one call.
  psfto2_(&solid, &solid, &solid, &two, counts, x, y);
  vMoveTo2D(100, 90);
  // The polygon starts at the current point, so with two more points it is the triangle (100, 90),
  // (100, 10), (150.777, 10).
  pofto2_(&hatch, &solid, &solid, x, y, &two);
  vNewDrawing();
  vMoveTo2D(0, 0);
  vDrawLineTo2D(199, 198);
}

constexpr int kIntegerVdc = 1, kRealVdc = 2;

// One way to produce a metafile, together with the encoding needed to read it back.
struct Writer {
  const char* name;
  void (*nominate)();
  int encoding;
};

class CgmRoundTrip : public testing::TestWithParam<Writer> {
 protected:
  // Wraps a drawing in the device under test. In the character encoding "0!" ends a metafile, so
  // the title checks that text within a string is not searched for opcodes.
  static void write(const char* name, void (*draw)()) {
    GetParam().nominate();
    vSetDeviceFilename(name, 0);
    vSetDeviceTitle("0! looks like an opcode");
    draw();
    vCloseDevice();
  }

  // Draws the scene live, replays the named file, and compares the two line by line and fill by
  // fill.
  static void expectScene(const char* name) {
    std::vector<DrawnLine> lines;
    std::vector<Fill> fills;
    {
      // In a block of its own, so that the live device is gone before the one for the replay is
      // opened.
      RecordingDevice live(DeviceKind::Filling);
      drawScene();
      lines = live.lines();
      fills = fillsOf(live);
    }
    ASSERT_EQ(lines.size(), 1500U);
    ASSERT_EQ(fills.size(), 4U);

    constexpr float kVdcUnit = 0.01f;
    RecordingDevice device(DeviceKind::Filling);
    interpretFile(name, GetParam().encoding);
    const std::vector<DrawnLine> replayedLines = device.lines();
    ASSERT_EQ(replayedLines.size(), lines.size());
    // The order counts as well as the place: line i of the replay must be line i of the drawing,
    // with the same colour.
    for (size_t i = 0; i < lines.size(); ++i) {
      ASSERT_TRUE(near(replayedLines[i].from, lines[i].from, kVdcUnit) &&
                  near(replayedLines[i].to, lines[i].to, kVdcUnit))
          << i;
      ASSERT_EQ(replayedLines[i].pen.colour, lines[i].pen.colour);
    }
    const std::vector<Fill> replayedFills = fillsOf(device);
    ASSERT_EQ(replayedFills.size(), fills.size());
    for (size_t i = 0; i < fills.size(); ++i) {
      EXPECT_EQ(replayedFills[i].colour, fills[i].colour);
      EXPECT_EQ(replayedFills[i].style, fills[i].style);
      // An outline may come back starting at another corner or running the other way, so only the
      // set of its corners is compared.
      EXPECT_TRUE(std::ranges::is_permutation(replayedFills[i].vertices, fills[i].vertices, [](Point2 a, Point2 b) {
        return near(a, b, kVdcUnit);
      })) << i;
    }
  }

  MessageCatcher messages_;
};
INSTANTIATE_TEST_SUITE_P(Devices, CgmRoundTrip,
                         testing::Values(Writer{"Cgmbi", vCgmbi, kBinary}, Writer{"Cgmbr", vCgmbr, kBinary},
                                         Writer{"Cgmchi", vCgmchi, kCharacter}, Writer{"Cgmchr", vCgmchr, kCharacter},
                                         Writer{"CgmbReal", [] { cgmb_(&kRealVdc); }, kBinary},
                                         Writer{"CgmchInteger", [] { cgmch_(&kIntegerVdc); }, kCharacter}),
                         testing::PrintToStringParamName());

// Lets the test names end in the writer's name, so each name has to be unique and made of letters
// and digits only.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

TEST_P(CgmRoundTrip, ReplayEqualsTheLiveDrawing) {
  write("scene.cgm", drawScene);
  expectScene("scene.cgm");
  EXPECT_EQ(messages_.take(), Reports{});
}

TEST_P(CgmRoundTrip, OneMetafileCanBeReplayedIntoAnother) {
  // This first file is never closed here; nominating the next device inside write() has to finish
  // it before it is read.
  vCgmbr();
  vSetDeviceFilename("scene.cgm", 0);
  drawScene();
  // Replayed at true size, so that no scaling comes between the first file and the copy, which is
  // then compared with the live scene itself.
  write("copy.cgm", [] { interpretFile("scene.cgm", kBinary, kTrueSize); });
  expectScene("copy.cgm");
  EXPECT_EQ(messages_.take(), Reports{});
}

// The live drawing chords an arc from its start in whole steps and ends on a shorter chord, so a replay that chords a
// clockwise arc from its other end puts every chord elsewhere. Each arc's sweep is no whole number of steps, and one
// crosses the paper's edge, so that only the piece on the paper reaches the file.
TEST_P(CgmRoundTrip, ArcsComeBackChordedFromTheirStartInEitherDirection) {
  const auto arcs = [] {
    vSetLineColour(3);
    vMoveTo2D(60, 50);
    vDrawArcTo2D(50, 50, 41, 57, V_CLOCKWISE);
    vMoveTo2D(152, 120);
    vDrawArcTo2D(120, 120, 130, 95, V_ANTICLOCKWISE);
    vMoveTo2D(190, 150);
    vDrawArcTo2D(175, 150, 180, 165, V_CLOCKWISE);
    vMoveTo2D(185, 30);
    vDrawArcTo2D(170, 30, 160, 17, V_CLOCKWISE);  // reaches past the paper's right edge
  };
  std::vector<DrawnLine> lines;
  {
    RecordingDevice live(DeviceKind::Filling);
    arcs();
    lines = live.lines();
  }
  write("arcs.cgm", arcs);
  RecordingDevice device(DeviceKind::Filling);
  interpretFile("arcs.cgm", GetParam().encoding);
  const std::vector<DrawnLine> replayed = device.lines();
  // Chords are compared one by one below, so the arcs must first have been divided into as many
  // pieces as in the live drawing.
  ASSERT_EQ(replayed.size(), lines.size());
  // Three points kept to the file's steps give a centre a little off the live one.
  constexpr float kNear = 0.03f;
  for (size_t i = 0; i < lines.size(); ++i) {
    // From and to are compared separately, so an arc with the right shape that is drawn backwards
    // fails.
    ASSERT_TRUE(near(replayed[i].from, lines[i].from, kNear) && near(replayed[i].to, lines[i].to, kNear))
        << i << ": (" << replayed[i].to.x << ", " << replayed[i].to.y << ") for (" << lines[i].to.x << ", "
        << lines[i].to.y << ")";
  }
}

TEST_P(CgmRoundTrip, SkippingMeetsTheSameElements) {
  write("scene.cgm", [] {
    drawScene();
    vMoveTo2D(10, 10);
    vDisplayStr("0! (1, 2)");
  });
  // Runs through the file element by element, interpreting or skipping, and returns the codes it
  // met.
  const auto codes = [](bool skipping) {
    RecordingDevice device;
    vOpenCGMFile(GetParam().encoding, vFopen("scene.cgm", "r"), kFitWindow, kStopAtError);
    std::vector<int> met;
    // The code is stored in the loop's last step, after the element has been dealt with. The end
    // of the metafile, 133, is therefore recorded too, and stops the loop before another fetch.
    for (int code = 0; code != 133 && vGetCGMElement(&code) != 0; met.push_back(code)) {
      // Everything outside these ranges is interpreted even when skipping, so the two ways of
      // handling an element are mixed within one file.
      const bool unwanted = code == 233 || code < 100 || (code > 500 && code < 800);
      (skipping && unwanted ? vSkipCGMElement : vInterpretCGMElement)(code);
    }
    vCloseCGMFile();
    // With skipping not a single line may appear, so the ranges above must cover whatever draws in
    // this scene.
    EXPECT_EQ(device.lines().empty(), skipping);
    return met;
  };
  const std::vector<int> all = codes(false);
  EXPECT_EQ(all.back(), 133);
  // A skip that stopped a byte too early or too late would show here as other codes, or below as a
  // report.
  EXPECT_EQ(codes(true), all);
  EXPECT_EQ(messages_.take(), Reports{});
}

// The character encoding writes each point of a list as a step from the one before, and a real to whole steps of its
// precision: the steps must be taken between the points as the file holds them, or their rounding adds up along the
// list, and points that share a coordinate come back apart (a polygon folded onto one edge then shows that edge).
TEST(CgmCharacterReals, PointsOfAListComeBackWhereTheyWouldAlone) {
  MessageCatcher messages;
  // Four of the six points drawn from this list share x = 2 or follow one that does; the steps
  // away from 2 and back must cancel exactly in the file.
  const std::vector<VPoint2D> corners = {{2, 22.107f}, {9.965f, 21.691f}, {24.051f, 30.683f}, {2, 19.549f}, {2, 8.59f}};
  // The same corners are drawn twice, as a polygon that starts from the last one and as a polyline
  // from the first, so each corner is reached by different steps.
  const auto draw = [&corners] {
    vMoveTo2D(corners.back().x, corners.back().y);
    vFillPolygonTo2D(0, 0, 0, static_cast<int>(corners.size()), corners.data());
    vMoveTo2D(corners.front().x, corners.front().y);
    vDrawPolylineTo2D(static_cast<int>(corners.size()) - 1, corners.data() + 1);
  };
  std::vector<Point2> live;
  {
    RecordingDevice device(DeviceKind::Filling);
    draw();
    for (const Fill& fill : fillsOf(device)) live.insert(live.end(), fill.vertices.begin(), fill.vertices.end());
    // Only the ends of the lines are kept; each start is the end of the line before it, or the
    // point moved to.
    for (const DrawnLine& line : device.lines()) live.push_back(line.to);
  }
  vCgmchr();
  vSetDeviceFilename("steps.cgm", 0);
  draw();
  vCloseDevice();
  RecordingDevice device(DeviceKind::Filling);
  interpretFile("steps.cgm", kCharacter);
  std::vector<Point2> replayed;
  for (const Fill& fill : fillsOf(device)) replayed.insert(replayed.end(), fill.vertices.begin(), fill.vertices.end());
  for (const DrawnLine& line : device.lines()) replayed.push_back(line.to);
  ASSERT_EQ(replayed.size(), live.size());
  for (size_t i = 0; i < live.size(); ++i) {
    for (size_t j = 0; j < live.size(); ++j) {
      // Coordinates that are equal in the live drawing must be exactly equal in the replay, with
      // no tolerance; merely being close would let a folded edge open up.
      if (live[i].x == live[j].x) {
        EXPECT_EQ(replayed[i].x, replayed[j].x) << i << " " << j;
      }
    }
    EXPECT_TRUE(near(replayed[i], live[i], 0.001f)) << i;
  }
  EXPECT_EQ(messages.take(), Reports{});
}

TEST(CgmForeign, AGraphFromPlotutilsHasItsCurveWhereTheDataSay) {
  writeFile("data", "0 0\n1 1\n2 4\n3 9\n");
  // Needs the graph program on the search path; the variable holds it to version 1 of the format,
  // which is why no unknown elements are expected below.
  ASSERT_EQ(std::system("CGM_MAX_VERSION=1 graph -T cgm -C -x 0 3 -y 0 10 <data >graph.cgm"), 0);
  RecordingDevice device(DeviceKind::Capable);
  MessageCatcher messages;
  interpretFile("graph.cgm", kBinary);
  EXPECT_EQ(messages.take(), Reports{});

  // The plot is the middle three fifths of the picture.
  const auto at = [](float x, float y) { return Point2{40 + 40 * x, 40 + 12 * y}; };
  for (const float x : {0.0f, 1.0f, 2.0f})
    EXPECT_TRUE(drewLine(device, at(x, x * x), at(x + 1, (x + 1) * (x + 1)), 0.05f));
  // The curve is drawn after the frame and its labels, so the last line belongs to it.
  const int curveColour = device.lines().back().pen.colour;
  Rgb colour;
  rgbenq_(&curveColour, &colour.red, &colour.green, &colour.blue);
  EXPECT_EQ(colour, (Rgb{1, 0, 0}));
}

TEST(CgmForeign, ALaterVersionIsDrawnWithEachKindOfUnknownElementReportedOnce) {
  const std::string file = VEXO_CGM_FIXTURES "/two-graphs.cgm";
  {
    RecordingDevice device(DeviceKind::Capable);
    MessageCatcher messages;
    interpretFile(file, kBinary);
    // FONT PROPERTIES (11 of them), and two each of six kinds in the pictures.
    EXPECT_EQ(messages.take(), Reports(7, error(Message::CgmUnknownElement)));
    const auto at = [](float x, float y) { return Point2{40 + 40 * x, 40 + 12 * y}; };
    // The values of the second curve at x = 0, 1, 2 and 3; its axes have the same ranges as those
    // of the first, so one mapping serves both.
    const float second[] = {5, 3, 2, 1};
    for (const int x : {0, 1, 2}) {
      EXPECT_TRUE(drewLine(device, at(x, x * x), at(x + 1, (x + 1) * (x + 1)), 0.05f)) << "first picture " << x;
      EXPECT_TRUE(drewLine(device, at(x, second[x]), at(x + 1, second[x + 1]), 0.05f)) << "second picture " << x;
    }
  }
  // Without a catcher the errors count towards the default limit, which would end this program.
  const RecordingDevice device(DeviceKind::Capable);
  // The test passes if this call returns at all.
  interpretFile(file, kBinary);
  SUCCEED();
}

// The interpreter begins the device's first picture before it meets the file's background, which then is that
// picture's own all the same. Once something is drawn, a new colour 0 is only an entry of the table.
TEST(CgmForeign, AMetafileConvertedOntoAMetafileDeviceKeepsItsBackground) {
  using enum cgm::Code;
  MessageCatcher messages;
  vCgmbi();
  vSetDeviceFilename("converted.cgm", 0);
  interpretFile(VEXO_CGM_FIXTURES "/two-graphs.cgm", kBinary);
  vCloseDevice();
  messages.take();  // the later version's elements
  const BinaryMetafile converted("converted.cgm");
  // One entry for each of the two pictures, as shares of 1000: the background must be stated once
  // in each, neither left out of the first nor repeated.
  const std::vector<Words> white = {{1000, 1000, 1000}, {1000, 1000, 1000}};
  EXPECT_EQ(converted.all(BackColr), white);
  EXPECT_GT(converted.all(Line).size(), 100U);

  vCgmbi();
  vSetDeviceFilename("drawn.cgm", 0);
  vMoveTo2D(0, 0);
  vDrawLineTo2D(10, 10);
  // Comes after a line has been drawn, so the picture keeps the background it began with, 600 in
  // each component, and the new white goes into the colour table as entry 0.
  vDefineRGB(0, 1, 1, 1);
  vCloseDevice();
  const BinaryMetafile drawn("drawn.cgm");
  EXPECT_EQ(drawn.all(BackColr), (std::vector<Words>{{600, 600, 600}}));
  const std::vector<Words> table = drawn.all(ColrTable);
  EXPECT_NE(std::ranges::find(table, Words{0, 1000, 1000, 1000}), table.end());
  EXPECT_EQ(messages.take(), Reports{});
}

TEST(CgmColours, TrueColoursTakeFreeEntriesUntilTheTableIsFull) {
  // 300 squares of 8 mm, shaded in 300 true colours, where the table has 256 entries.
  constexpr int kColumns = 20, kSquares = 300;
  // Column and row set red and green, so all 300 colours differ: square 21 is in column 1 of row 1
  // and gets (13, 18, 128). The largest values, 247 and 252, still fit a byte.
  const auto bytesOf = [](int i) { return std::array{i % kColumns * 13, i / kColumns * 18, 128}; };
  // Squares of 8 mm on a grid of 10 leave gaps, so no square covers part of another, and the last
  // one ends at (198, 148).
  const auto cornerOf = [](int i) {
    return Point2{static_cast<float>(10 * (i % kColumns)), static_cast<float>(10 * (i / kColumns))};
  };
  MessageCatcher messages;
  vCgmbi();
  vSetDeviceFilename("shades.cgm", 0);
  for (int i = 0; i < kSquares; ++i) {
    const auto [red, green, blue] = bytesOf(i);
    vSetLineColour(
        vTrueCol(static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255));
    const Point2 corner = cornerOf(i);
    const VLimits2D square = {corner.x, corner.x + 8, corner.y, corner.y + 8};
    vFillRect(0, 0, &square);
  }
  vCloseDevice();

  // Each square's entry, as the table defined it when the square was drawn.
  const BinaryMetafile file("shades.cgm");
  // Follows the file in order, keeping the table as it stands at each moment. An entry redefined
  // later must not change the colour noted for a square drawn earlier.
  std::map<int, Words> table;
  std::vector<Words> shades;
  int entry = 0;
  for (const BinaryElement& element : file.elements) {
    if (element.code == ColrTable) table[element.words().at(0)] = element.words();
    if (element.code == FillColr) entry = element.words().at(0);
    // Looks with count() first, because table[entry] would add an empty entry and so falsify the
    // check of the highest index below.
    if (element.code == Rect) shades.push_back(table.count(entry) ? table[entry] : Words{});
  }
  ASSERT_EQ(shades.size(), static_cast<size_t>(kSquares));
  EXPECT_EQ(table.rbegin()->first, 255) << "the whole table is used";
  int exact = 0;
  for (int i = 0; i < kSquares; ++i) {
    const auto [red, green, blue] = bytesOf(i);
    // A table element is an index and three components, so a square whose entry was never defined
    // fails on size. Components are out of 1000: red 247 should be 968, give or take 2 for
    // rounding.
    exact += shades[i].size() == 4 && std::abs(shades[i][1] - red * 1000 / 255) <= 2 &&
             std::abs(shades[i][2] - green * 1000 / 255) <= 2 && std::abs(shades[i][3] - blue * 1000 / 255) <= 2;
  }
  EXPECT_GE(exact, 235) << "all the squares until the table is full";

  // The library's own replay draws each of those squares in its colour.
  vPng();
  vSetDeviceFilename("replay.png", 0);
  // At true size a millimetre in the file is a millimetre in the image, which the pixel positions
  // below take for granted.
  interpretFile("shades.cgm", kBinary, kTrueSize);
  vCloseDevice();
  EXPECT_EQ(messages.take(), Reports{});
  const Image replay = loadImage("replay.png");
  int matching = 0;
  for (int i = 0; i < kSquares; ++i) {
    // The image has 72 pixels to the inch: the middle of the first square, 4 mm from either edge,
    // is at pixel 11.
    const Point2 centre = (cornerOf(i) + Point2{4, 4}) * (72 / 25.4f);
    // Image rows count from the top and the drawing's y from the bottom, so the row is turned
    // over.
    const int32_t pixel = replay.at(nint(centre.x), replay.height - 1 - nint(centre.y));
    const auto [red, green, blue] = bytesOf(i);
    matching += std::abs((pixel >> 16) - red) <= 3 && std::abs((pixel >> 8 & 0xFF) - green) <= 3 &&
                std::abs((pixel & 0xFF) - blue) <= 3;
  }
  // Equal, not merely as many: a square whose colour could only be approximated must not match in
  // the image either.
  EXPECT_EQ(matching, exact);
}

TEST(CgmMapping, EachOptionPlacesTheExtentInEitherOrderOfTransformations) {
  struct Case {
    int option;
    std::string picture;
    Point2 from, to;  ///< where the line from (20, 30) to (60, 50) lands
  };
  // Scale mode 1 gives the size of a unit in millimetres, as a floating-point number: 0x3F00 0000
  // is 0.5.
  const std::string halfMillimetre = element(ScaleMode, {1, 0x3F00, 0});
  const std::string extent = element(VdcExt, {10, 10, 110, 60}), turnedOver = element(VdcExt, {10, 60, 110, 10});
  // True size moves the extent's first corner to the origin, so (20, 30) becomes (10, 20), or (5,
  // 10) at half a millimetre. Fitting 100 by 50 units into a window 150 wide and 186 high allows a
  // factor of 1.5, so x = 4 + 10 * 1.5 = 19, and the metric scale is ignored. Keeping the
  // transformation only scales and then applies the shift: 20 * 0.5 + 30 = 40. An extent given
  // from the top down turns the picture over.
  const Case cases[] = {
      {kTrueSize, extent, {10, 20}, {50, 40}},      {7, extent + halfMillimetre, {5, 10}, {25, 20}},
      {kTrueSize, turnedOver, {10, 30}, {50, 10}},  {kFitWindow, extent + halfMillimetre, {19, 34}, {79, 64}},
      {kFitWindow, turnedOver, {19, 49}, {79, 19}}, {kKeepTransform, extent + halfMillimetre, {40, 55}, {60, 65}},
  };
  for (const Case& c : cases) {
    for (const int order : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "case " << &c - cases << ", order " << order);
      RecordingDevice device;
      MessageCatcher messages;
      // The window runs from 4 to 154 and from 4 to 190; left also serves as its lower edge.
      const float left = 4, right = 154, top = 190;
      windo2_(&left, &right, &left, &top);
      vSetTransformMode(order);
      // Only the option that keeps the transformation may show this shift; the others must replace
      // it, whichever order the transformations are in.
      vShift2D(30, 40);
      interpret(binaryMetafile({"", c.picture, element(Line, {20, 30, 60, 50})}), kBinary, c.option);
      EXPECT_TRUE(drewLine(device, c.from, c.to));
      EXPECT_EQ(messages.take(), Reports{});
    }
  }
}

TEST(CgmMapping, TheClipRectangleActsFromTheNextClipIndicator) {
  RecordingDevice device;
  const auto across = [](int y) { return element(Line, {-50, y, 150, y}); };
  // The lines reach outside the extent, which the stricter levels would report, so checking is
  // off.
  interpret(binaryMetafile({"", element(VdcExt, {0, 0, 100, 100}),
                            element(ClipRect, {20, 0, 500, 500}) + across(1) + element(Clip, {1}) + across(2) +
                                element(Clip, {0}) + across(3)}),
            kBinary, kTrueSize, kUnchecked);
  // The rectangle has been given but no clip indicator has followed, so the extent still does the
  // clipping, from 0 to 100.
  EXPECT_TRUE(drewLine(device, {0, 1}, {100, 1}));
  // Now both limits hold: the rectangle cuts at 20, and although it reaches to 500 the extent
  // still cuts at 100.
  EXPECT_TRUE(drewLine(device, {20, 2}, {100, 2}));
  // With clipping off the line runs on to 150; at the left it ends at 0, where the paper does.
  EXPECT_TRUE(drewLine(device, {0, 3}, {150, 3}));
}

TEST(CgmMapping, SizesFollowThePicturesOwnExtent) {
  RecordingDevice device(DeviceKind::Capable);
  // The 2000 units fit the 200 mm of paper, so a unit is a tenth of a millimetre.
  const std::string extent = element(VdcExt, {0, 0, 2000, 1000}), line = element(Line, {0, 0, 9, 9});
  // The second line asks for three times the nominal width, so 0.2 mm becomes 0.6.
  interpret(binaryMetafile({"", extent, line + element(LineWidth, {3, 0}) + line}), kBinary);
  // Here the width is absolute, 20 units, and stands in the defaults, before the picture gives its
  // extent. It must come out as 2 mm, by the scale that becomes known later.
  interpret(
      binaryMetafile({element(BegMfDefaults, element(LineWidthMode, {0}) + element(LineWidth, {20})), extent, line}),
      kBinary);
  ASSERT_EQ(device.lines().size(), 3U);
  EXPECT_NEAR(device.lines()[0].pen.width, 0.2, 1e-3);
  EXPECT_NEAR(device.lines()[1].pen.width, 0.6, 1e-3);
  EXPECT_NEAR(device.lines()[2].pen.width, 2, 1e-3);
}

/// What a program can enquire of the state that the replay uses.
std::vector<float> programState() {
  // Every number an enquiry returns has its own place in n or r, so that two states can be
  // compared as a whole. Both start at zero, so a place that is never written cannot differ.
  std::array<int, 13> n{};
  std::array<float, 19> r{};
  const int current = 0, first = 1, four = 4;
  winenq_(&n[0], &first, &four, &r[0]);
  linenq_(&current, &n[1], &n[2], &n[3], &r[4], &n[4], &n[5]);
  chaenq_(&n[6], &r[5], &r[6], &n[7], &r[7], &r[8]);
  traenq_(&n[8], &n[9], &n[10]);
  // Fills r[9] to r[14], the transformation itself.
  trasa2_(&r[9]);
  // This changes the state, so it has to come after the first character enquiry; the second one
  // shows how the new size is then seen.
  vSetCharSize(4, 4);  // shows whether characters were left following the transformation
  chaenq_(&n[11], &r[15], &r[16], &n[12], &r[17], &r[18]);
  std::vector<float> state(r.begin(), r.end());
  state.insert(state.end(), n.begin(), n.end());
  return state;
}

TEST(CgmState, TheProgramGetsItsAttributesBack) {
  // The states a program might be in beforehand: untouched, with nearly everything changed, with
  // hardware characters of a set size, and with another character transformation mode.
  void (*const preparations[])() = {
      [] {},
      [] {
        const float low = 10, high = 90;
        windo2_(&low, &high, &low, &high);
        vRotate2D(30);
        vSetBrokenLine(3);
        vSetLineColour(4);
        vSetLineWidth(1.5f);
        vSetSoftChars();
        vSetCharSize(5, 7);
        vSetItalicAngle(10);
        vSetStrAngle(40);
      },
      [] { vSetHardCharSize(2, 1); },
      [] { vSetCharTransformMode(1); },
  };
  // The metafile sets an extent and a colour of its own and draws a line and text, so it disturbs
  // transformation, pen and characters alike.
  const std::string metafile = binaryMetafile(
      {"", element(VdcExt, {0, 0, 100, 50}),
       element(LineColr, bytes({9})) + element(Line, {0, 0, 9, 9}) + element(Text, words({9, 9, 1}) + counted("A"))});
  MessageCatcher messages;
  for (const auto prepare : preparations) {
    // Prepares a new device and notes the state, with or without a replay in between. As the two
    // runs differ in nothing else, any difference was left behind by the replay.
    const auto stateAfter = [&](bool interpreting) {
      RecordingDevice device(DeviceKind::Capable);
      prepare();
      if (interpreting) interpret(metafile, kBinary);
      return programState();
    };
    EXPECT_EQ(stateAfter(true), stateAfter(false));
  }
  EXPECT_EQ(messages.take(), Reports{});
}

class CgmDrawing : public testing::Test {
 protected:
  // Clears the recording first, so the checks see the latest metafile only, and requires that it
  // is read without any report.
  void draw(const Sections& sections) {
    device_.clear();
    interpret(binaryMetafile(sections), kBinary);
    EXPECT_EQ(messages_.take(), Reports{});
  }
  void drawBody(const std::string& body) { draw({.body = body}); }

  RecordingDevice device_{DeviceKind::Filling};
  MessageCatcher messages_;
};

TEST_F(CgmDrawing, OnlyLaterPicturesStartANewFrame) {
  // The device is started by hand, so that the first picture finds it already in use and still
  // must not clear it.
  device_.start();
  const std::string line = element(Line, {0, 0, 9, 9});
  drawBody(line);
  EXPECT_EQ(device_.count(DriverOp::ScreenClear), 0);
  // The body ends its own picture and begins another, which the metafile's usual ending then
  // closes: two pictures, one clearing between them.
  drawBody(line + element(EndPic) + element(BegPic) + element(BegPicBody) + line);
  EXPECT_EQ(device_.count(DriverOp::ScreenClear), 1);
}

TEST_F(CgmDrawing, EdgesFollowTheirFlags) {
  // Points are joined in pairs, so the fifth one has no partner and is dropped.
  drawBody(element(DisjtLine, {0, 0, 9, 0, 0, 5, 9, 5, 7, 7}));
  EXPECT_EQ(device_.lines().size(), 2U);

  // The number after each corner is its flag: 1 and 3 show the side that starts there, 2 and 3
  // close the polygon. The first triangle shows one side and the second all three, four in all.
  const std::string triangles = element(PolygonSet, {10, 10, 1, 50, 10, 0, 10, 50, 2, 60, 60, 1, 90, 60, 1, 60, 90, 3});
  drawBody(element(IntStyle, {1}) + element(EdgeVis, {1}) + element(EdgeColr, bytes({3})) + triangles);
  EXPECT_EQ(fillsOf(device_).size(), 2U);
  ASSERT_EQ(device_.lines().size(), 4U);
  EXPECT_TRUE(drewLine(device_, {10, 10}, {50, 10}));
  // The closing side leads back to the first corner of its own triangle, not to that of the whole
  // set.
  EXPECT_TRUE(drewLine(device_, {60, 90}, {60, 60}));
  EXPECT_EQ(device_.lines()[0].pen.colour, 3);

  drawBody(element(FillColr, bytes({6})) + triangles);
  // Without an interior style the flags play no part: all six sides are drawn, in the fill colour
  // and not the edge colour.
  ASSERT_EQ(device_.lines().size(), 6U) << "a hollow interior is outlined";
  EXPECT_EQ(device_.lines()[0].pen.colour, 6);
}

TEST_F(CgmDrawing, CellsOfOneColourAreFilledTogether) {
  // Five columns between x = 10 and 60 and two rows between y = 30 and 10 make cells of 10 by 10.
  // A precision of 0 means the default, here a byte for each cell. Each row starts on an even
  // byte, so the 0 after the first five is padding and not a colour.
  drawBody(
      element(CellArray, words({10, 30, 60, 10, 60, 30, 5, 2, 0}) + bytes({0, 0, 1, 1, 2, 2, 2, 0, 3, 3, 3, 3, 3})));
  const std::vector<Fill> fills = fillsOf(device_);
  ASSERT_EQ(fills.size(), 3U);
  // Two, three and five cells of area 100: a run of equal cells has to arrive as one fill.
  const float areas[] = {200, 300, 500};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fills[i].colour, i + 1);
    EXPECT_NEAR(areaOf(fills[i].vertices), areas[i], 0.1);
  }
  // The first cell lies at the first corner given, (10, 30), so the rows run downwards here.
  EXPECT_TRUE(std::ranges::any_of(fills[0].vertices, [](Point2 p) { return near(p, {10, 30}); }));
}

TEST_F(CgmDrawing, OpenArcsTurnTheRightWay) {
  // The middle point decides the way round: from (50, 50) over the top the arc stays above y = 50,
  // while by way of (150, 50) it passes the bottom at 0. Three points in a line give that line.
  // For arcs about a centre only the direction of the two vectors counts, not their length, and
  // equal directions make the full circle.
  const std::pair<std::string, Box2> cases[] = {
      {element(Arc3Pt, {50, 50, 100, 100, 150, 50}), {50, 150, 50, 100}},
      {element(Arc3Pt, {50, 50, 150, 50, 100, 100}), {50, 150, 0, 100}},
      {element(Arc3Pt, {10, 10, 20, 20, 30, 30}), {10, 30, 10, 30}},
      {element(ArcCtr, {100, 100, 10, 0, 0, 5, 40}), {100, 140, 100, 140}},
      {element(ArcCtr, {100, 100, 1, 2, 3, 6, 40}), {60, 140, 60, 140}},
  };
  for (const auto& [arc, bounds] : cases) {
    drawBody(arc);
    expectBounds(device_, bounds, 0.15f);
  }
  // A start vector of zero length, a negative radius and an ellipse are all passed over without a
  // line and without a report.
  drawBody(element(ArcCtr, {9, 9, 0, 0, 0, 5, 4}) + element(Circle, {9, 9, -4}) +
           element(Ellipse, {9, 9, 19, 9, 9, 14}));
  EXPECT_TRUE(device_.lines().empty());
}

TEST_F(CgmDrawing, ClosedArcsHaveTheirAreas) {
  constexpr float kDisc = 7854;  // of radius 50
  // The last number closes the arc: 0 by way of the centre, 1 by a chord. The chord takes the
  // triangle of 50 * 50 / 2 = 1250 off the quarter disc. Going from north to east anticlockwise
  // covers three quarters, and equal directions give the whole disc even with a chord.
  const std::pair<std::string, float> cases[] = {
      {element(Circle, {100, 100, 50}), kDisc},
      {element(ArcCtrClose, {100, 100, 1, 0, 0, 1, 50, 0}), kDisc / 4},
      {element(ArcCtrClose, {100, 100, 1, 0, 0, 1, 50, 1}), kDisc / 4 - 1250},
      {element(ArcCtrClose, {100, 100, 0, 1, 1, 0, 50, 0}), kDisc * 3 / 4},
      {element(ArcCtrClose, {100, 100, 1, 2, 3, 6, 50, 1}), kDisc},
      {element(Arc3PtClose, {50, 100, 100, 150, 100, 50, 0}), kDisc * 3 / 4},
      {element(Arc3PtClose, {50, 100, 100, 50, 150, 100, 1}), kDisc / 2},
  };
  for (const auto& [figure, area] : cases) {
    drawBody(element(IntStyle, {1}) + figure);
    // Chords cut a little off a curved edge, so 2 percent is allowed.
    EXPECT_NEAR(areaOf(fillsOf(device_).at(0).vertices), area, area / 50);
  }
  // The number of sides follows the program's own arc increment but stops at 1024, the same limit
  // that lists of points have.
  for (const auto& [increment, vertices] : {std::pair{36, 35U}, {3, 3U}, {2000, 1024U}}) {
    vSetArcIncrement(increment);
    // A hollow circle is only outlined, and a closed outline has as many lines as corners.
    drawBody(element(Circle, {100, 100, 90}));
    EXPECT_EQ(device_.lines().size(), vertices);
  }
}

TEST_F(CgmDrawing, ArcsInAUnitSquareStayRound) {
  // Fixed-point reals, a word for the whole part and one for the fraction: 0x8000 is a half and
  // 0x2000 an eighth. On 200 mm of paper that is a radius of 25 mm around (100, 100).
  const Words centre{0, 0x8000, 0, 0x8000}, east{1, 0, 0, 0}, eighth{0, 0x2000};
  for (const std::string& figure : {element(Circle, words(centre) + words(eighth)),
                                    element(ArcCtr, words(centre) + repeated(words(east), 2) + words(eighth))}) {
    device_.clear();
    // Built by hand, because binaryMetafile() always writes an integer extent, and here the
    // default unit square is wanted. The coordinates are so small that any rounding to whole units
    // would spoil the circle.
    const std::string header = element(BegMf) + element(MfElemList, {1, -1, 1}) + element(VdcType, {1});
    interpret(header + element(BegPic) + element(BegPicBody) + figure + element(EndPic) + element(EndMf), kBinary);
    expectBounds(device_, {75, 125, 75, 125}, 0.15f);
  }
}

TEST_F(CgmDrawing, MarkersAreSolidAndThinWhateverTheLastLineWas) {
  const std::string markers = element(MarkerSize, {15, 0}) + element(MarkerType, {2}) + element(Marker, {100, 100});
  // The single point draws nothing but makes the dashed, wide pen current just before the marker.
  // The marker of two strokes must then come out as two unbroken lines.
  drawBody(element(LineType, {2}) + element(LineWidth, {9, 0}) + element(DisjtLine, {0, 0}) + markers);
  EXPECT_EQ(device_.lines().size(), 2U);
  expectBounds(device_, {90, 110, 90, 110}, 0.01f);
}

TEST_F(CgmDrawing, TextIsAlignedTurnedAndRestricted) {
  const std::string height = element(CharHeight, {10}), text = counted("HHHH");
  const std::string plain = element(Text, words({100, 100, 1}) + text);
  // The size of the allowed box comes before the position, and the text must shrink evenly until
  // it fits.
  const auto restricted = [&](int width, int tall) {
    return element(RestrText, words({width, tall, 100, 100, 1}) + text);
  };
  // Letters are 10 by 10, so the plain text covers 40 by 10. Continuous alignment by 0.25 and 2.0
  // moves it 10 to the left and 20 down. Letters half as wide with a space of one height between
  // them take 4 * 5 + 3 * 10 = 50. In a box 20 by 2 the height decides: a factor of 0.2 gives 8 by
  // 2.
  const std::pair<std::string, Box2> cases[] = {
      {plain, {100, 140, 100, 110}},
      {element(TextAlign, {2, 1, 0, 0, 0, 0}) + plain, {80, 120, 90, 100}},
      {element(TextAlign, {4, 6, 0, 0x4000, 2, 0}) + plain, {90, 130, 80, 90}},
      {element(CharExpan, {0, 0x8000}) + element(CharSpace, {1, 0}) + plain, {100, 150, 100, 110}},
      {element(CharOri, {-1, 0, 0, 1}) + plain, {90, 100, 100, 140}},
      {element(TextPath, {1}) + plain, {60, 100, 100, 110}},
      {element(TextPath, {2}) + plain, {100, 110, 100, 140}},
      {element(TextPath, {3}) + restricted(90, 20), {100, 105, 80, 100}},
      {restricted(20, 90), {100, 120, 100, 105}},
      {restricted(20, 2), {100, 108, 100, 102}},
  };
  for (const auto& [body, cells] : cases) {
    drawBody(height + body);
    // A letter leaves about a third of its cell's width empty.
    expectBounds(device_, cells, std::min(cells.width(), cells.height()) * 0.35f);
  }
}

TEST_F(CgmDrawing, DirectColoursAreSharedThenAllocatedThenApproximated) {
  const auto lineIn = [](int red, int green, int blue) {
    return element(LineColr, bytes({red, green, blue})) + element(Line, {0, 0, 9, 9});
  };
  const auto colours = [this] {
    Words used;
    for (const DrawnLine& line : device_.lines()) used.push_back(line.pen.colour);
    return used;
  };
  const std::string direct = element(ColrMode, {1}), table = element(ColrTable, bytes({11, 9, 9, 9}));
  // The third line finds its colour again in entry 11. The table then gives 11 another colour, so
  // the same line colour needs a new entry, 64, and the last line, which asks for the colour now
  // in 11, uses that.
  draw({"", direct, lineIn(1, 2, 3) + lineIn(4, 5, 6) + lineIn(1, 2, 3) + table + lineIn(1, 2, 3) + lineIn(9, 9, 9)});
  EXPECT_EQ(colours(), (Words{11, 12, 11, 64, 11}));

  // With the highest index declared as 255 no entry is taken for a new colour, and the nearest
  // one, 20, has to do.
  draw({element(MaxColrIndex, bytes({255})), direct,
        element(ColrTable, bytes({20, 200, 100, 50})) + lineIn(201, 99, 50)});
  EXPECT_EQ(colours(), Words{20});

  // Components are scaled between the declared extremes: 50 of 0 to 200 is 0.25, and 150 of 100 to
  // 200 is 0.5. Blue has no range at all and must give 0, not a division by zero.
  draw({element(ColrValueExt, bytes({0, 100, 7, 200, 200, 7})), element(BackColr, bytes({50, 150, 7}))});
  EXPECT_EQ(device_.last(DriverOp::ColourDefine).ival, 0);
  EXPECT_EQ(device_.last(DriverOp::ColourDefine).rgb, (Rgb{0.25f, 0.5f, 0}));
}

TEST_F(CgmDrawing, ColourThatTheProgramRedefinesBetweenElementsIsMatchedAgain) {
  const std::string lineIn = element(LineColr, bytes({255, 0, 0})) + element(Line, {0, 0, 9, 9});
  // Both lines ask for the same red, so the second could easily reuse the entry found for the
  // first.
  writeFile("in.cgm", binaryMetafile({"", element(ColrMode, {1}), lineIn + lineIn}));
  vOpenCGMFile(kBinary, vFopen("in.cgm", "r"), kFitWindow, kStopAtError);
  for (int code = 0; code != 133 && vGetCGMElement(&code) != 0;) {
    vInterpretCGMElement(code);
    // Turns the entry blue right after the first line is drawn; the test on the number of lines
    // keeps this from happening again after the second.
    if (code == codeOf(Line) && device_.lines().size() == 1) vDefineRGB(device_.lines()[0].pen.colour, 0, 0, 1);
  }
  vCloseCGMFile();
  ASSERT_EQ(device_.lines().size(), 2U);
  Rgb second;
  // Asks for the colour and not the index, since either a new entry or the old one made red again
  // would be right.
  rgbenq_(&device_.lines()[1].pen.colour, &second.red, &second.green, &second.blue);
  EXPECT_EQ(second, (Rgb{1, 0, 0}));
  EXPECT_EQ(messages_.take(), Reports{});
}

}  // namespace
}  // namespace vexo::cgm
