/// The DXF device, judged by ezdxf.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <tuple>
#include <vector>

#include "devices/vector/decimals.h"
#include "kernel/device/driver.h"
#include "tests/vector/scene.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Draws with the DXF device into a file and compares what an outside reader lists from it, one
// line for an entity, so the tests depend on the reader's wording as well as on the device.
class Dxf : public VectorDeviceTest {
 protected:
  void SetUp() override { vDxf(); }

  static std::vector<std::string> entities(const std::string& name = "DXF.OUT") {
    // Closing comes first so that the file is complete when the reader opens it. A test that goes
    // on drawing has to select the device again, as the loops below do.
    vCloseDevice();
    std::istringstream listing(run(VEXO_READ_DXF " " + name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(listing, line);) lines.push_back(line);
    return lines;
  }
};

// A value that rounds to a whole number gets a single zero, so 0.9996 gives 1.0 while 2.5 gives
// 2.500. NaN is written as zero and an infinity is held to 1e12, so the file gets a plain number
// in either case.
TEST(Decimals, HaveThreePlacesOrOneZero) {
  const std::pair<float, std::string_view> cases[] = {{2, "2.0"},
                                                      {2.5f, "2.500"},
                                                      {0.0125f, "0.013"},
                                                      {0.005f, "0.005"},
                                                      {12.3456f, "12.346"},
                                                      {-0.0004f, "-0.0"},
                                                      {1e8f, "100000000.0"},
                                                      {0.9996f, "1.0"},
                                                      {NAN, "0.0"},
                                                      {-INFINITY, "-1000000000000.0"}};
  for (const auto& [value, expected] : cases) {
    char text[kLongestNumber];
    EXPECT_EQ(std::string_view(text, formatReal(text, value)), expected);
  }
}

TEST_F(Dxf, PassesTheAuditWithTheGeometryDrawn) {
  drawLine(10, 20, 30.5f, 40);
  vSetLineColour(kRed);
  vMoveTo2D(60, 50);
  // The arc runs from 0 to 90 degrees and is listed as 360 to 90.
  vDrawArcTo2D(50, 50, 50, 60, V_ANTICLOCKWISE);
  // Clockwise from 90 to 180 degrees is the long way round. DXF arcs run anticlockwise, so the
  // ends change places and the listing says 180 to 90. The same call again starts where it ends,
  // which makes a full circle.
  vDrawArcTo2D(50, 50, 40, 50, V_CLOCKWISE);
  vDrawArcTo2D(50, 50, 40, 50, V_CLOCKWISE);
  vNewDrawing();
  vSetLineColour(kBlue);
  // A SOLID takes its corners in zigzag order, the last two crossed over against a walk round the
  // outline. The triangle below repeats its last corner to make up four.
  fillBox({1, 3, 2, 4});
  VPoint2D corners[] = {{10, 10}, {20, 10}, {22, 20}, {11, 18}};
  for (const int count : {3, 4}) {
    const VPolyline2D polygon{count, corners};
    vFillPolygonSet2D(0, 0, 0, 1, &polygon);
  }
  vSetCharSize(4, 8);
  vSetStrAngle(30);
  vSetItalicAngle(15);
  drawText(100, 100, "Caf\xE9");
  vSetLineWidth(2);
  drawLine(10, 10, 20, 10);
  vSetLineEnd(1);
  drawLine(10, 10, 10, 20);

  EXPECT_THAT(entities(),
              ElementsAre("LINE plain 10,20 30.5,40",        //
                          "ARC 1=FF0000 50,50 10 360 90",    //
                          "ARC 1=FF0000 50,50 10 180 90",    //
                          "CIRCLE 1=FF0000 50,50 10",        //
                          "SOLID 5=0000FF 1,2 1,4 3,2 3,4",  //
                          "SOLID 5=0000FF 22,20 20,10 10,10 10,10", "SOLID 5=0000FF 11,18 22,20 10,10 20,10",
                          "TEXT 5=0000FF 100,100 8 0.5 30 15 'Caf\\xe9'", "TRACE 5=0000FF 10,9 10,11 20,9 20,11",
                          "TRACE 5=0000FF 11,9 9,9 11,21 9,21"));
  EXPECT_THAT(readFile("DXF.OUT"), HasSubstr("9\n$EXTMAX\n10\n420.0\n20\n297.0\n"));
}

TEST_F(Dxf, GetsDashesAndHardFillsAsLines) {
  vSetBrokenLine(1);
  drawLine(0, 100, 60, 100);
  vDrawArcTo2D(50, 100, 40, 100, V_CLOCKWISE);
  fillSquareWithHole();
  const std::vector<std::string> lines = entities();
  // The count comes first because the check on each line would also pass on an empty list.
  EXPECT_GT(lines.size(), 150u);
  EXPECT_THAT(lines, testing::Each(StartsWith("LINE ")));
}

TEST_F(Dxf, KeepsLineEndsOutOfText) {
  // A DXF value takes up one line of the file, so a line break inside the text would cut it short
  // and spoil what follows; both kinds become blanks.
  drawText(10, 10, "a\nb\rc");
  EXPECT_THAT(entities(), ElementsAre("TEXT plain 10,10 3 1 0 0 'a b c'"));
}

TEST_F(Dxf, WritesAStringAsOneTextAnchoredAsItIsJustified) {
  const std::string text = "A label of more than eighty characters, which is more than a line of the file can hold";
  // At 3 mm a character the text is 258 mm long, and these positions keep it on paper 420 wide for
  // each justification: centred on 210 it covers 81 to 339. The listing gives the anchor itself,
  // not the start of the string.
  const std::tuple<int, float, std::string> cases[] = {{-1, 10, "TEXT plain 10,20 3 1 0 0 '" + text + "'"},
                                                       {0, 210, "' align 1 0 210,20"},
                                                       {1, 400, "' align 2 0 400,20"}};
  for (const auto& [justification, x, anchor] : cases) {
    vDxf();
    vSetDeviceFilename("figure.dxf", 0);
    vSetStrJustify(justification);
    drawText(x, 20, text);
    EXPECT_THAT(entities("figure.dxf"), ElementsAre(testing::AllOf(HasSubstr(text), testing::EndsWith(anchor))));
  }
}

TEST_F(Dxf, StrokesBoldText) {
  // The bold b is stroked while its neighbours stay TEXT, which makes the two counted below; the
  // weight set afterwards does the same to d without any code in the string.
  drawText(10, 10, "a*Wb*Ac");
  vSetFontWeight(1);
  drawText(10, 20, "d");
  const std::vector<std::string> lines = entities();
  EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("TEXT "); }), 2);
  EXPECT_THAT(lines, testing::Contains(StartsWith("TRACE ")));
  EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("'b'"))));
  EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("'d'"))));
}

// Two percent signs begin a code in DXF text, and three stand for one sign. In a run of two or
// more, each sign is therefore tripled, so "%%d" is written with six, while the single sign of
// "50% up" stays as it is.
TEST_F(Dxf, QuotesPercentSignsThatWouldBeReadAsCodes) {
  drawText(10, 10, "%%d %%u 20%%p");
  drawText(10, 20, "50% up");
  drawText(10, 30, "%%%");
  EXPECT_THAT(entities(),
              ElementsAre("TEXT plain 10,10 3 1 0 0 '%%%%%%d %%%%%%u 20%%%%%%p' shows '%%d %%u 20%%p'",
                          "TEXT plain 10,20 3 1 0 0 '50% up'", "TEXT plain 10,30 3 1 0 0 '%%%%%%%%%' shows '%%%'"));
}

TEST_F(Dxf, KeepsTextWholeWhereTheMaskLeavesItClear) {
  // The mask covers x from 50 to 60. "Label" ends at 25 and stays whole; the other string touches
  // the mask and is written character by character, losing even d and g, which lie partly outside.
  const VLimits2D mask = {50, 60, 0, 100};
  vSetMask2D(&mask);
  drawText(10, 20, "Label");
  drawText(40, 40, "abcdefgh");
  // 3 mm cells from 40: d to g reach into the mask.
  EXPECT_THAT(entities(), ElementsAre("TEXT plain 10,20 3 1 0 0 'Label'", "TEXT plain 40,40 3 1 0 0 'a'",
                                      "TEXT plain 43,40 3 1 0 0 'b'", "TEXT plain 46,40 3 1 0 0 'c'",
                                      "TEXT plain 61,40 3 1 0 0 'h'"));
}

TEST_F(Dxf, ChoosesTheNearestStandardColour) {
  const VColour colours[] = {{1, 0.5f, 0}, {0.999f, 0.999f, 0.999f}, {0.5f, 0.5f, 0.5f}, {0.1f, 0, 0.6f},
                             {0, 1, 1},    {0.5f, 0.25f, 0},         {0, 0, 0}};
  int index = 20;
  for (const auto [red, green, blue] : colours) {
    vDefineRGB(index, red, green, blue);
    vSetLineColour(index++);
    drawLine(0, 0, 1, 1);
  }
  // Red is set first so that index 300 has to replace it: a colour left over from before would be
  // listed as red and not as plain.
  vSetLineColour(kRed);
  vSetLineColour(300);
  drawLine(0, 0, 1, 1);
  EXPECT_THAT(entities(), ElementsAre(HasSubstr(" 30=FF7F00 "), HasSubstr(" 7=FFFFFF "), HasSubstr(" 8=808080 "),
                                      HasSubstr("=2900A5 "), HasSubstr(" 4=00FFFF "), HasSubstr(" 10="),
                                      HasSubstr(" plain "), HasSubstr(" plain ")));
}

TEST_F(Dxf, GivesATrueColourTheNearestStandardColourOfItsOwn) {
  // The nearest defined index of each would be grey or blue, which are 7 and 5.
  const VColour colours[] = {{0.5f, 0.5f, 0.5f}, {0.2f, 0.4f, 0.6f}, {0.6f, 0.4f, 0.2f}, {0, 0, 0}, {1, 0, 0}};
  for (const auto [red, green, blue] : colours) {
    vSetLineColour(vTrueCol(red, green, blue));
    drawLine(0, 0, 1, 1);
  }
  vSetLineColour(vTrueCol(0.2f, 0.4f, 0.8f));
  // A fill looks up its true colour in the same way as a line, here arriving at 163.
  fillBox({0, 100, 0, 10});
  EXPECT_THAT(entities(), ElementsAre(HasSubstr(" 8=808080 "), HasSubstr(" 163="), HasSubstr(" 23="),
                                      HasSubstr(" plain "), HasSubstr(" 1=FF0000 "), HasSubstr("SOLID 163=")));
}

TEST_F(Dxf, TellsACircleFromASliver) {
  vMoveTo2D(0, 0);
  // Fills the driver's arc directly and returns whether the device took it, which allows ends and
  // sweeps that are awkward to reach through the drawing calls.
  const auto offerArc = [](float endY, float sweep, bool fullCircle) {
    vexo10_.values.arc = {{60, 50}, {60, endY}, {50, 50}, 10, sweep};
    vexo10_.fullcircle = fullCircle;
    return offer(DriverOp::ArcTo);
  };
  // The flag decides, not the ends: this arc is a circle though its ends are 0.01 apart. The next
  // one has equal ends and is refused, since its sweep is next to nothing.
  EXPECT_TRUE(offerArc(50.01f, kTwoPi, true));
  EXPECT_FALSE(offerArc(50, 1e-5f, false));
  EXPECT_FALSE(offerArc(49.99f, 1e-5f, false));
  EXPECT_THAT(entities(), ElementsAre("CIRCLE plain 50,50 10"));
}

/// A quarter arc from (60, 50) about (50, 50), then the full circle.
void drawArcAndCircle() {
  vMoveTo2D(60, 50);
  vDrawArcTo2D(50, 50, 50, 60, V_ANTICLOCKWISE);
  // The first arc left the pen at (50, 60), so this one starts and ends at the same point and goes
  // all the way round.
  vDrawArcTo2D(50, 50, 50, 60, V_ANTICLOCKWISE);
}

// The turn by 30 degrees takes the centre to 50 cos 30 - 50 sin 30 = 18.3 and 50 sin 30 + 50 cos
// 30 = 68.3, and adds 30 to both angles.
TEST_F(Dxf, KeepsArcsRoundUnderShiftsTurnsAndUniformScales) {
  const struct {
    void (*transform)();
    const char* arc;
    const char* circle;
  } cases[] = {
      {[] { vShift2D(5, 7); }, "ARC plain 55,57 10 360 90", "CIRCLE plain 55,57 10"},
      {[] { vRotate2D(30); }, "ARC plain 18.3,68.3 10 30 120", "CIRCLE plain 18.3,68.3 10"},
      {[] { vScale2D(2, 2); }, "ARC plain 100,100 20 360 90", "CIRCLE plain 100,100 20"},
      {[] {
         // Together these map x to 200 - x. The mirror reverses the arc's direction, so its ends
         // must be swapped: 0 to 90 becomes 90 to 180.
         vShift2D(200, 0);
         vScale2D(-1, 1);
       },
       "ARC plain 150,50 10 90 180", "CIRCLE plain 150,50 10"},
  };
  for (const auto& [transform, arc, circle] : cases) {
    vDxf();
    vSetDeviceFilename("figure.dxf", 0);
    transform();
    drawArcAndCircle();
    EXPECT_THAT(entities("figure.dxf"), ElementsAre(arc, circle));
  }
}

TEST_F(Dxf, ChordsEllipsesFinely) {
  // Either stretch below doubles x, so both turn the circle of radius 10 about (50, 50) into this
  // same ellipse.
  constexpr Point2 kCentre = {100, 50}, kAxes = {20, 10};
  std::vector<Point2> ellipse;
  for (int i = 0; i < 20000; ++i) {
    const float angle = kTwoPi * static_cast<float>(i) / 20000;
    ellipse.push_back(kCentre + Point2{kAxes.x * std::cos(angle), kAxes.y * std::sin(angle)});
  }
  // Neighbouring samples are at most 0.0063 apart, so measuring to the nearest sample instead of
  // the curve adds an error well below the limits tested.
  const auto strayOf = [&ellipse](Point2 p) {
    float nearest = INFINITY;
    for (const Point2 q : ellipse) nearest = std::min(nearest, length(p - q));
    return nearest;
  };
  const std::pair<const char*, void (*)()> stretches[] = {{"by a transformation", [] { vScale2D(2, 1); }},
                                                          {"by a viewport", [] {
                                                             const VLimits2D user = {0, 100, 0, 100};
                                                             const VLimits2D paper = {0, 200, 0, 100};
                                                             vSetViewportMode(2);
                                                             vSetViewport2D(&user, &paper);
                                                           }}};
  for (const auto& [name, stretch] : stretches) {
    SCOPED_TRACE(name);
    vDxf();
    vSetDeviceFilename("figure.dxf", 0);
    stretch();
    drawArcAndCircle();
    float largestStray = 0;
    for (const std::string& line : entities("figure.dxf")) {
      Point2 from, to;
      // Four numbers are read only from a LINE, so an arc or circle written whole fails here.
      ASSERT_EQ(std::sscanf(line.c_str(), "LINE plain %f,%f %f,%f", &from.x, &from.y, &to.x, &to.y), 4) << line;
      EXPECT_LT(strayOf(from), 0.01f) << line;
      // A chord strays furthest from the curve near its middle, so the midpoint stands for the
      // whole chord.
      largestStray = std::max(largestStray, strayOf((from + to) / 2));
    }
    EXPECT_LE(largestStray, 0.1f + 0.01f) << "with two decimals read";
    EXPECT_GT(largestStray, 0.02f) << "not needlessly fine";
  }
}

TEST_F(Dxf, WritesMillimetresWhateverThePictureUnit) {
  // One unit is now 10 mm, which scales the coordinates, while the text keeps its height of 3 mm.
  vDefinePictureUnits(10);
  drawLine(1, 2, 3, 4);
  vDisplayStr("A");
  EXPECT_THAT(entities(), ElementsAre("LINE plain 10,20 30,40", "TEXT plain 30,40 3 1 0 0 'A'"));
}

TEST_F(Dxf, ReducesAnEnormousDrawingArea) {
  // The extent is cut to 1e8 with one report, and the line drawn afterwards still reaches the
  // file.
  setPaper({1e30f, 5});
  drawLine(0, 0, 1, 1);
  EXPECT_EQ(messages.take(), Reports{error(Message::DrawingAreaReduced)});
  EXPECT_EQ(entities().size(), 1u);
  EXPECT_THAT(readFile("DXF.OUT"), HasSubstr("$EXTMAX\n10\n100000000.0\n20\n100000000.0\n"));
}

}  // namespace
}  // namespace vexo::test
