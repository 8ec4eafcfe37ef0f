/// The CGM devices, driven through the public routines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numeric>

#include "kernel/device/driver.h"
#include "tests/cgm/metafile.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

namespace fs = std::filesystem;
using enum cgm::Code;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using All = std::vector<Words>;

// These values go in the last argument of vDrawArcTo2D, so the arc tests can name their direction.
constexpr int kClockwise = 0, kAnticlockwise = 1;

void line(float x1, float y1, float x2, float y2) {
  vMoveTo2D(x1, y1);
  vDrawLineTo2D(x2, y2);
}

// Point i is (i % 199, i % 197), so neighbouring points always differ and a point comes round
// again only after 199 * 197 lines. A test can work out any point: number 1020 is (25, 35), which
// integer coordinates of a hundredth of a millimetre write as 2500, 3500.
void zigzag(int lines) {
  vMoveTo2D(0, 0);
  for (int i = 1; i <= lines; ++i) vDrawLineTo2D(static_cast<float>(i % 199), static_cast<float>(i % 197));
}

// The limits run x from 10 to 30, then y from 20 to 40, so an integer metafile holds the corners
// 1000, 2000 and 3000, 4000.
void fillRectangle(int style) {
  const VLimits2D box{10, 30, 20, 40};
  vFillRect(style, 0, &box);
}

// The corners lie on a circle of radius 50 about (100, 100). The first one is not repeated at the
// end, so the count passed is the number of distinct corners.
void fillRegularPolygon(int corners) {
  std::vector<VPoint2D> points;
  for (int i = 0; i < corners; ++i) {
    const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(corners);
    points.push_back({100 + 50 * std::cos(angle), 100 + 50 * std::sin(angle)});
  }
  vFillPolygonTo2D(0, 0, 0, corners, points.data());
}

/// Sends an area whose cells count up from 0, as the pixel routines do.
void sendCells(DriverOp op, PixelArea area) {
  // The area has to be in the common block before the Start offer, since the offer itself carries
  // only the operation and the stage.
  vexo10_.values.area = area;
  // A fatal assertion leaves only this helper: if Start is declined no rows are sent, the test is
  // marked as failed, and the caller carries on.
  ASSERT_TRUE(offer(op, TransferStage::Start));
  for (int32_t row = 0; row < area.height; ++row) {
    // Each row starts where the last one stopped, so in an area 2 wide row 0 is 0, 1 and row 1 is
    // 2, 3. A cell that is lost, repeated or out of order therefore shows in the file.
    std::iota(drivercall_.ivalues.begin(), drivercall_.ivalues.begin() + area.width, row * area.width);
    offer(op, TransferStage::Row);
  }
  offer(op, TransferStage::End);
}

// Mixes lines, a broken arc, fills, turned text and cells, then starts a second picture, so that
// one call takes a device through many kinds of element. The 2000 lines are more than one integer
// polyline holds, which makes the device split them.
void drawScene() {
  vDefineRGB(20, 0.1f, 0.2f, 0.3f);
  vSetLineColour(20);
  vSetLineWidth(0.5f);
  zigzag(2000);
  vSetBrokenLine(2);
  vMoveTo2D(150, 100);
  vDrawArcTo2D(100, 100, 100, 150, kAnticlockwise);
  fillRectangle(3);
  fillRegularPolygon(7);
  vSetStrAngle(30);
  vDisplayStr("Vexo");
  sendCells(DriverOp::PixelDraw, {0, 0, 40, 30});
  vNewDrawing();
  line(0, 0, 200, 200);
}

class CgmDevice : public testing::Test {
 protected:
  void SetUp() override { vCgmbi(); }
  // Taking the messages also empties the list, so a test that expects a warning must take it
  // itself; whatever is left here fails the test.
  void TearDown() override { EXPECT_EQ(messages.take(), Reports{}); }

  // The device must be closed before the file is read, because closing writes the elements that
  // end the picture and the metafile. Tests that nominate another device or name their own file
  // must pass that name.
  static BinaryMetafile finish(const char* name = "CGMBI.OUT") {
    vCloseDevice();
    return BinaryMetafile(name);
  }

  MessageCatcher messages;
};

// The defaults are compared as raw words because they contain whole elements. A header word packs
// class, element and byte count: 0x2026 is class 2, element 1 with 6 bytes, namely the mode 1 and
// the two halves of the float 0x3C23D70A. The cast keeps the second half a signed 16-bit word, as
// the file's words are read.
TEST_F(CgmDevice, WrapsTheDrawingInADescriptorAndAPicture) {
  vSetDeviceTitle("Plan");
  line(1, 2, 3, 4);
  const BinaryMetafile file = finish();
  EXPECT_THAT(file.keywords(), StartsWith("BEGMF MFVERSION MFELEMLIST MFDESC VDCTYPE INTEGERPREC REALPREC INDEXPREC "
                                          "COLRPREC COLRINDEXPREC MAXCOLRINDEX COLRVALUEEXT BEGMFDEFAULTS BEGPIC "
                                          "VDCEXT BACKCOLR BEGPICBODY COLRTABLE"));
  EXPECT_THAT(file.keywords(), EndsWith("COLRTABLE LINEWIDTH LINE ENDPIC ENDMF"));
  // The first byte of a string parameter is its length, so it is skipped.
  EXPECT_EQ(file.elements[0].parameters.substr(1), "TORMEL ASSOCIATES CGM/6.0e");
  EXPECT_EQ(file.elements[3].parameters.substr(1), "Plan");
  // Metric scaling by the float 0.01, three absolute size modes, and the two VDC precisions.
  EXPECT_EQ(file.all(BegMfDefaults), (All{{0x2026, 1, 0x3C23, int16_t(0xD70A), 0x2062, 0, 0x2082, 0, 0x20A2, 0,  //
                                           0x3022, 16, 0x3046, 1, 16, 16}}));
  EXPECT_EQ(file.all(VdcExt), (All{{0, 0, 20000, 20000}}));
  EXPECT_EQ(file.all(BackColr), (All{{600, 600, 600}}));
  ASSERT_THAT(file.all(ColrTable), SizeIs(15));
  EXPECT_EQ(file.all(ColrTable).back(), (Words{15, 165, 165, 165}));
  EXPECT_EQ(file.all(Line), (All{{100, 200, 300, 400}}));
}

TEST_F(CgmDevice, EachDeviceWritesItsOwnFileAndPassesItsChecks) {
  // Static storage lets the lambdas below use these addresses without a capture, and only a lambda
  // without captures converts to a plain function pointer.
  static constexpr int kReal = 2, kOther = 9;
  struct Device {
    void (*nominate)();
    const char* file;
    std::string vdcType;  // the whole element
    std::string ending;
  };
  // The lengths are given because the bytes include zeros, which would otherwise end the strings
  // early. 0x1062 is the header of VDC TYPE with 2 bytes to follow, whose last byte is 0 for
  // integer and 1 for real; 0x00A0 and 0x0040 are END PICTURE and END METAFILE.
  const std::string binary("\x10\x62\x00", 3), binaryEnd("\x00\xA0\x00\x40", 4);
  const Device devices[] = {
      {vCgmbi, "CGMBI.OUT", binary + '\0', binaryEnd},
      {vCgmchi, "CGMCHI.OUT", "1\"@", "0$0!"},
      {vCgmbr, "CGMBR.OUT", binary + '\1', binaryEnd},
      {vCgmchr, "CGMCHR.OUT", "1\"A", "0$0!"},
      {[] { cgmb_(&kReal); }, "CGMB.OUT", binary + '\1', binaryEnd},
      {[] { cgmch_(&kOther); }, "CGMCH.OUT", "1\"@", "0$0!"},
  };
  for (const Device& device : devices) {
    device.nominate();  // completes the one before, in that one's encoding
    drawScene();
  }
  // The last device has no successor to complete it, so it is closed here before any file is read.
  vCloseVexo();
  for (const Device& device : devices) {
    SCOPED_TRACE(device.file);
    EXPECT_THAT(fileBytes(device.file).substr(0, 150), HasSubstr(device.vdcType));
    EXPECT_TRUE(fileBytes(device.file).ends_with(device.ending));
  }
}

TEST_F(CgmDevice, LongPolylineContinuesFromItsLastPoint) {
  zigzag(1021);
  const All lines = finish().all(Line);
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_THAT(lines[0], SizeIs(2 * 1020));
  // The first polyline holds points 0 to 1019. The second repeats point 1019, (24, 34), before
  // going on to 1020 and 1021; without the repeat there would be a gap in the line.
  EXPECT_EQ(lines[1], (Words{2400, 3400, 2500, 3500, 2600, 3600}));
  EXPECT_EQ(Words(lines[0].end() - 2, lines[0].end()), (Words{2400, 3400}));

  vCgmbr();
  zigzag(510);
  // A real coordinate takes two words, so a point takes four and the split comes after 510 points
  // instead of 1020. The 511th point follows with point 509 repeated before it.
  EXPECT_THAT(finish("CGMBR.OUT").all(Line), testing::ElementsAre(SizeIs(4 * 510), SizeIs(4 * 2)));
}

TEST_F(CgmDevice, StreamsALargeDrawing) {
  zigzag(100000);
  // The size is read while the device is still open, so the drawing has to reach the disk as it is
  // made. At 4 bytes a point the lines come to about 400000 bytes, of which only the tail may
  // still be waiting.
  EXPECT_GT(fs::file_size("CGMBI.OUT"), 300000U);
}

TEST_F(CgmDevice, ChangeOfStyleKeepsEverySegmentInItsOwnStyle) {
  line(0, 0, 10, 0);
  vSetBrokenLine(1);
  vDrawLineTo2D(10, 10);
  // The operation is sent straight to the driver, with only x changed, so the segment runs from
  // (10, 10) to (0, 10). It must come out in line type 1 although the broken style is still
  // selected.
  vexo10_.xpos = 0;
  send(DriverOp::SolidLineTo);
  const BinaryMetafile file = finish();
  EXPECT_EQ(file.all(Line), (All{{0, 0, 1000, 0}, {1000, 0, 1000, 1000}, {1000, 1000, 0, 1000}}));
  EXPECT_EQ(file.inForce(LineType, Line), (All{{}, {2}, {1}}));
}

TEST_F(CgmDevice, DashThatTheKernelTakesRoundACornerIsWhole) {
  const VBrokenLine longDashes{-1, 60, 50, 0};
  vDefineBrokenLineStyle(20, &longDashes);
  vSetBrokenLine(20);
  line(0, 0, 10, 0);
  vDrawLineTo2D(10, 10);
  double drawn = 0;
  for (const Words& w : finish().all(Line)) {
    // Adds the lengths of all segments in all polylines. The path is 10 + 10 millimetres, or 2000
    // units, so a piece dropped or drawn twice at the corner would move the sum; the tolerance is
    // for rounding.
    for (size_t i = 2; i < w.size(); i += 2) drawn += std::hypot(w[i] - w[i - 2], w[i + 1] - w[i - 1]);
  }
  EXPECT_NEAR(drawn, 2000, 2);
}

// A metafile fills without an edge, so the outline of a dash that the kernel widens must lie on the line's true edge.
TEST_F(CgmDevice, WideDashesThatTheKernelMakesAreAsWideAsTheLine) {
  const VBrokenLine dashes{-1, 10, 6, 0};
  vDefineBrokenLineStyle(20, &dashes);
  vSetBrokenLine(20);
  const float widths[] = {0.4f, 0.7f, 2};
  for (size_t i = 0; i < std::size(widths); ++i) {
    vSetLineWidth(widths[i]);
    const float y = 20 + 30 * static_cast<float>(i);
    line(10, y, 190, y);
  }
  // Upright dashes come as rectangles, of two corners.
  const All rectangles = finish().all(Rect);
  ASSERT_THAT(rectangles, SizeIs(testing::Gt(20)));
  for (const Words& polygon : rectangles) {
    int low = INT32_MAX, high = INT32_MIN;
    // The words alternate x and y, so starting at 1 and stepping by 2 looks at the heights only.
    for (size_t k = 1; k < polygon.size(); k += 2) {
      low = std::min(low, polygon[k]);
      high = std::max(high, polygon[k]);
    }
    // The lines lie at y = 20, 50 and 80, so a rectangle centred on 5000 gives (5000 - 2000) /
    // 3000 = 1, the second width. A centre far below the first line would give a negative number,
    // which becomes a huge index and is stopped by the assertion before the array is read.
    const auto line = static_cast<size_t>(std::lround(((low + high) / 2 - 2000) / 3000.0));
    ASSERT_LT(line, std::size(widths));
    EXPECT_NEAR(high - low, 100 * widths[line], 1) << widths[line];  // hundredths of a millimetre
  }
}

// A reader goes back to the default attributes at the start of each picture, so the device must
// write colours, styles and widths again even though the program set them only once.
TEST_F(CgmDevice, EveryPictureCarriesItsOwnColoursAndAttributes) {
  vDefineRGB(20, 0.1f, 0.2f, 0.3f);
  vSetLineColour(20);
  vSetLineWidth(0.32f);
  for (int picture = 0; picture < 2; ++picture) {
    if (picture > 0) vNewDrawing();
    fillRectangle(2);
    line(0, 0, 50, 50);
    vDisplayStr("a");
  }
  const BinaryMetafile file = finish();
  EXPECT_THAT(file.all(BegPic), SizeIs(2));
  EXPECT_EQ(std::ranges::count(file.all(ColrTable), Words{20, 100, 200, 300}), 2);
  EXPECT_EQ(file.inForce(FillColr, Rect), (All{{20}, {20}}));
  EXPECT_EQ(file.inForce(IntStyle, Rect), (All{{3}, {3}}));
  EXPECT_EQ(file.inForce(HatchIndex, Rect), (All{{2}, {2}}));
  EXPECT_EQ(file.inForce(LineWidth, Line), (All{{32}, {32}}));
  // Each string's empty TEXT at its point comes first, under the same attributes.
  EXPECT_EQ(file.inForce(CharHeight, Text), (All{{300}, {300}, {300}, {300}}));
}

// Three new drawings surround two lines. The one before the first line and the one after the last
// must leave no empty picture behind.
TEST_F(CgmDevice, ANewDrawingWithNothingBeforeOrAfterItMakesNoPicture) {
  for (int picture = 0; picture < 2; ++picture) {
    vNewDrawing();
    line(0, 0, 50, 50);
  }
  vNewDrawing();
  const BinaryMetafile file = finish();
  EXPECT_THAT(file.all(BegPic), SizeIs(2));
  EXPECT_THAT(file.all(Line), SizeIs(2));
}

TEST_F(CgmDevice, ColoursOutsideItsTableAreDeclinedOrDrawnInColourOne) {
  vSetLineColour(2);
  line(0, 0, 1, 1);
  for (const auto& [op, index, taken] :
       {std::tuple{DriverOp::ColourDefine, 300, false}, std::tuple{DriverOp::ColourEnquire, 20, false},
        std::tuple{DriverOp::ColourEnquire, -1, false}, std::tuple{DriverOp::ColourEnquire, 9, true}}) {
    // The driver takes the colour index from the common block. Index 20 is declined because this
    // test has not defined it, while 9 is one of the standard colours.
    vexo10_.ival = index;
    EXPECT_EQ(offer(op), taken) << index;
  }
  VColour brown{};
  vEnqRGB(9, &brown);
  // The standard brown of every device, so that a metafile shows what the program's image devices show.
  EXPECT_FLOAT_EQ(brown.green, 0.3f);
  vSetLineColour(300);
  line(0, 0, 1, 1);
  EXPECT_EQ(finish().inForce(LineColr, Line), (All{{2}, {1}}));
}

// A width of 400 millimetres would need 40000 units, beyond the 16-bit limit of 32767, so it is
// cut with a warning. The height needs 30000 and stays as it is.
TEST_F(CgmDevice, PaperIsReducedToWhatIntegerCoordinatesHold) {
  vexo10_.paperwid = 400;
  vexo10_.paperhgt = 300;
  line(0, 0, 1, 1);
  EXPECT_EQ(messages.take(), Reports{-20});
  EXPECT_EQ(finish().all(VdcExt), (All{{0, 0, 32767, 30000}}));
}

// A centre arc runs anticlockwise; a clockwise arc goes through three points, which keep where it starts.
TEST_F(CgmDevice, ArcsKeepTheirStartAndLinesGoOnFromTheirEnd) {
  vMoveTo2D(60, 50);
  vDrawArcTo2D(50, 50, 50, 60, kClockwise);
  vDrawLineTo2D(0, 0);
  vMoveTo2D(60, 50);
  vDrawArcTo2D(50, 50, 60, 50, kAnticlockwise);
  vMoveTo2D(60, 50);
  vDrawArcTo2D(50, 50, 60, 50, kClockwise);  // a whole circle has no end to start from
  const BinaryMetafile file = finish();
  // Clockwise from (60, 50) to (50, 60) is three quarters of the circle, so the middle point lies
  // at 225 degrees: 50 - 10 * 0.7071 = 42.93 in both coordinates.
  EXPECT_EQ(file.all(Arc3Pt), (All{{6000, 5000, 4293, 4293, 5000, 6000}}));
  // The words are the centre, the vectors to start and end, and the radius. The whole clockwise
  // circle is here too, since its start and end coincide and three points could not describe it.
  EXPECT_EQ(file.all(ArcCtr), (All{{5000, 5000, 1000, 0, 1000, 0, 1000}, {5000, 5000, 1000, 0, 1000, 0, 1000}}));
  EXPECT_EQ(file.all(Line), (All{{5000, 6000, 0, 0}}));
}

TEST_F(CgmDevice, ArcsThatAReaderWouldGetWrongBecomeChords) {
  vMoveTo2D(100, 100);
  // The centre's y of -400 would be -40000, outside 16 bits.
  vDrawArcTo2D(100, -400, 150, 97.5f, kClockwise);  // the centre does not fit
  vMoveTo2D(52, 50);
  // The vectors from the centre become (200, 0) and (200, 0.2), which round to the same one. That
  // is how a whole circle is written, so a tiny arc would be read as a full turn.
  vDrawArcTo2D(50, 50, 52, 50.002f, kAnticlockwise);  // both ends round to one direction
  const BinaryMetafile file = finish();
  EXPECT_THAT(file.all(ArcCtr), IsEmpty());
  EXPECT_THAT(file.all(Line), SizeIs(2));
}

TEST_F(CgmDevice, FillsAreRectanglesPolygonsOrSets) {
  fillRectangle(0);
  fillRegularPolygon(600);
  VPoint2D outer[] = {{0, 0}, {9, 0}, {0, 9}}, inner[] = {{1, 1}, {2, 1}, {1, 2}};
  const VPolyline2D set[] = {{3, outer}, {3, inner}};
  vFillPolygonSet2D(6, 0, 0, 2, set);
  const BinaryMetafile file = finish();
  EXPECT_EQ(file.all(Rect), (All{{1000, 2000, 3000, 4000}}));
  EXPECT_EQ(file.inForce(IntStyle, Polygon), (All{{1}}));
  EXPECT_EQ(file.inForce(HatchIndex, PolygonSet), (All{{6}}));
  EXPECT_THAT(file.all(Line), IsEmpty());

  const Words words = file.all(PolygonSet).at(0);
  Words closing;
  // Each vertex is x, y and an edge flag, so the flags are every third word. Only the last vertex
  // of each contour has a flag other than 0: two triangles give exactly two 2s, and the second is
  // the final word.
  for (size_t i = 2; i < words.size(); i += 3) {
    if (words[i] != 0) closing.push_back(words[i]);
  }
  EXPECT_EQ(closing, (Words{2, 2}));
  EXPECT_EQ(words.back(), 2);
}

// A sliver narrower than a hundredth of a millimetre, such as a wide dash cut at a hatch's edge, has no width in
// integer coordinates: as a rectangle a reader would refuse it, so it goes as a polygon.
TEST_F(CgmDevice, ARectangleWithNoWidthInTheFilesCoordinatesIsAPolygon) {
  // In the first box 1000 and 1000.4 both round to 1000, so the width vanishes; in the second the
  // height does.
  for (const VLimits2D& box : {VLimits2D{10, 10.004f, 20, 40}, VLimits2D{10, 30, 20, 20.003f}}) vFillRect(0, 0, &box);
  const BinaryMetafile file = finish();
  EXPECT_THAT(file.all(Rect), IsEmpty());
  EXPECT_THAT(file.all(Polygon), SizeIs(2));
}

// Neither 700 corners, where 600 are accepted, nor style 7 may leave a fill element. The kernel
// draws both as lines instead.
TEST_F(CgmDevice, FillsBeyondItsLimitsAreLeftToTheKernel) {
  fillRegularPolygon(700);
  fillRectangle(7);
  const BinaryMetafile file = finish();
  EXPECT_THAT(file.all(Polygon), IsEmpty());
  EXPECT_THAT(file.all(Rect), IsEmpty());
  EXPECT_GT(file.all(Line).size(), 100U);
}

TEST_F(CgmDevice, TextKeepsItsDirectionInIntegerCoordinates) {
  vMoveTo2D(10, 20);
  vDisplayStr("Up");
  vSetStrAngle(30);
  vDisplayStr("a");
  vSetStrAngle(90);
  vSetCharSize(0.8f, 0.4f);
  vDisplayStr("b");
  vSetItalicAngle(20);
  vDisplayStr("slanted text is stroked");
  const BinaryMetafile file = finish();
  // The strings that go on from where the one before ended are one string, which the empty TEXT at its point starts.
  EXPECT_EQ(file.inForce(CharOri, Text), (All{{0, 3, 3, 0}, {0, 3, 3, 0}, {-150, 260, 260, 150}, {-40, 0, 0, 40}}));
  // Width over height is 0.8 / 0.4 = 2, written as a whole part and a fraction.
  EXPECT_EQ(file.inForce(CharExpan, Text).back(), (Words{2, 0}));
  EXPECT_EQ(file.all(Text).at(0), (Words{1000, 2000, 1}));
  // The length byte 2 and the U share a word. The p is an odd last byte, which fills no word and
  // so does not appear; the length byte of the empty string above is missing for the same reason.
  EXPECT_EQ(file.all(Text).at(1), (Words{1000, 2000, 1, 2 << 8 | 'U'}));
  EXPECT_THAT(file.all(Line), testing::Not(IsEmpty()));
}

TEST_F(CgmDevice, SmallAreaIsOneCellArray) {
  line(0, 0, 1, 1);
  vexo10_.values.area = {0, 0, 40, 30};
  // 40 by 30 is 1200 cells and is declined; 32 by 32 is 1024 and is the largest area tried that is
  // taken whole.
  EXPECT_FALSE(offer(DriverOp::CellDraw, TransferStage::Probe));
  vexo10_.values.area = {0, 0, 32, 32};
  EXPECT_TRUE(offer(DriverOp::CellDraw, TransferStage::Probe));
  sendCells(DriverOp::CellDraw, {10, 20, 2, 2, 50, 30});
  sendCells(DriverOp::PixelDraw, {10, 20, 1, 1, -7, -7});
  // Rows count down from the top of paper 200 high, so row 20 is at 20000 - 2000 = 18000. The
  // CellDraw area spans the 50 by 30 given with it, while PixelDraw makes each cell one millimetre
  // square and disregards the -7s.
  EXPECT_EQ(finish().all(CellArray), (All{{1000, 18000, 6000, 15000, 6000, 18000, 2, 2, 16, 0, 0, 1, 2, 3},
                                          {1000, 18000, 1100, 17900, 1100, 18000, 1, 1, 16, 0, 0}}));
}

TEST_F(CgmDevice, TallOrWideAreasGoOutInRowsAndPieces) {
  vCgmbr();
  // The paper is enlarged so that 1500 columns and 1100 rows fit on it.
  const VPoint2D paper{2000, 2000};
  vSetDrawingLimits(&paper, 0);
  line(0, 0, 1, 1);
  sendCells(DriverOp::PixelDraw, {0, 0, 1500, 1});
  sendCells(DriverOp::PixelDraw, {0, 0, 1, 1100});
  const All arrays = finish("CGMBR.OUT").all(CellArray);
  ASSERT_THAT(arrays, SizeIs(2 + 1100));
  // The whole parts of the left and right edges, the columns, and the first and last cell.
  const auto summary = [](const Words& w) { return Words{w.at(0), w.at(4), w.at(12), w.at(16), w.back()}; };
  EXPECT_EQ(summary(arrays[0]), (Words{0, 1024, 1024, 0, 1023}));
  EXPECT_EQ(summary(arrays[1]), (Words{1024, 1500, 476, 1024, 1499}));
  EXPECT_EQ(summary(arrays.back()), (Words{0, 1, 1, 1099, 1099}));
  EXPECT_EQ(arrays[2][2] - arrays.back()[2], 1099);
}

TEST_F(CgmDevice, WarningInsideTheDriverWritesThePolylineOnce) {
  vCgmchi();
  line(0, 0, 0.01f, 0);
  // Puts the next point just below the paper, so the warning is raised while the driver already
  // holds the points of an unfinished line.
  vexo10_.ypos = -0.01f;
  send(DriverOp::LineTo);
  vCloseDevice();
  EXPECT_EQ(messages.take(), Reports{-2220});
  const std::string bytes = fileBytes("CGMCHI.OUT");
  EXPECT_THAT(bytes, EndsWith(" @@A@@Q0$0!"));
  // The first and last places where the polyline's opening is found are the same, so it was
  // written once.
  EXPECT_EQ(bytes.find(" @@A@"), bytes.rfind(" @@A@"));
}

TEST_F(CgmDevice, NamedFileIsTruncatedInPlaceUnderItsWholeName) {
  const std::string link(200, 'n');
  // The old content is longer than the new metafile, so any of it left over would follow END
  // METAFILE. The temporary stream closes at the end of the statement, before the device opens the
  // file.
  std::ofstream("target") << std::string(5000, 'x');
  fs::create_symlink("target", link);
  vSetDeviceFilename(link.c_str(), 0);
  line(0, 0, 1, 1);
  EXPECT_THAT(finish("target").keywords(), EndsWith("ENDPIC ENDMF"));
  EXPECT_TRUE(fs::is_symlink(link));
}

// Works without the fixture because the first call must come before any device is nominated. Of
// the five calls only the one made during the drawing writes flags, as pairs of type and value;
// those just after nomination and after closing each report 2006.
TEST(CgmAspectSourceFlags, NeedAnOpenMetafile) {
  MessageCatcher messages;
  const int count = 2, types[] = {0, 511}, values[] = {1, 0};
  masf_(&count, types, values);
  EXPECT_EQ(messages.take(), Reports{});
  vCgmbi();
  masf_(&count, types, values);
  vMoveTo2D(0, 0);
  vDrawLineTo2D(1, 1);
  masf_(&count, types, values);
  vCloseDevice();
  masf_(&count, types, values);
  EXPECT_EQ(messages.take(), (Reports{2006, 2006}));
  EXPECT_EQ(BinaryMetafile("CGMBI.OUT").all(Asf), (All{{0, 1, 511, 0}}));

  vCgmchi();
  vDrawLineTo2D(1, 1);
  const int bad[] = {99, 7};
  testing::internal::CaptureStderr();
  masf_(&count, bad, values);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Detected in call to MASF"));
  EXPECT_EQ(messages.take(), (Reports{-2360}));
}

// A null name leaves the device its default file. The whole drawing is in one function so that it
// can run as the single statement of a death test.
void drawInto(const char* name, int lines) {
  vCgmbi();
  if (name != nullptr) vSetDeviceFilename(name, 0);
  zigzag(lines);
  vCloseDevice();
}

TEST(CgmDeviceDeathTest, FileThatCannotBeCreatedOrWrittenStopsTheProgram) {
  // A directory with the default file's name makes creating the file fail.
  fs::create_directory("CGMBI.OUT");
  EXPECT_EXIT(drawInto(nullptr, 1), testing::ExitedWithCode(1), "VEXOMET error 709");
  // The file /dev/full opens normally but refuses every write. One line may fail only when the
  // file is completed, while 100000 lines outgrow what is held back and fail during the drawing;
  // both must stop with the same error.
  EXPECT_EXIT(drawInto("/dev/full", 1), testing::ExitedWithCode(1), "VEXOMET error 710");
  EXPECT_EXIT(drawInto("/dev/full", 100000), testing::ExitedWithCode(1), "VEXOMET error 710");
}

}  // namespace
}  // namespace vexo::test
