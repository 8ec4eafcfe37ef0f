/*
 * Checks the lines and areas that the library itself produces for text, from the built-in font and
 * from the file's fonts. Tests set attributes in the library's shared state, write a string, and
 * compare the ink and the final pen position with values worked out by hand. StrokedText runs on a
 * plotter, and FilledText on a device that can fill polygons. The sizes are mostly chosen so that
 * a glyph unit is a millimetre.
 */
#include <cmath>
#include <set>

#include "kernel/state/clip_state.h"
#include "kernel/state/line_state.h"
#include "kernel/text/builtin_font.h"
#include "kernel/text/font_file.h"
#include "tests/fonts/lettering.h"

namespace vexo::test {
namespace {

/// Characters of 6 mm, so that a unit of the built-in font is a millimetre.
class StrokedText : public testing::Test {
 protected:
  explicit StrokedText(DeviceKind kind = DeviceKind::Plotter) : device(kind) {
    device.start();
    vSetCharSize(6, 6);
  }

  Box2 inkOf(std::string_view text, Point2 at = {50, 50}) {
    write(device, at, text);
    return ink(device);
  }

  /// Makes a glyph unit a millimetre.
  void useFont(int number, float size) {
    vSetCharFont(number);
    vSetCharSize(size, size);
  }

  MessageCatcher messages;
  RecordingDevice device;
};

class FilledText : public StrokedText {
 protected:
  FilledText() : StrokedText(DeviceKind::Capable) {
    // Without rectangle fills, the tests need to look for areas among the polygon fills alone.
    device.decline({DriverOp::RectangleFill});
    // The device has characters of its own, which would otherwise take the text.
    vSetSoftChars();
    useFont(11, 20);
  }
};

TEST(BuiltinFont, EveryGlyphIsOnTheGridAndUnlikeTheOthers) {
  // Style 1 gives the zero a ninth line, and the result must differ from every other glyph.
  fontstate_.zerostyle = 1;
  std::set<std::vector<std::pair<float, float>>> shapes;
  for (int i = 0; i < kGlyphCount; ++i) {
    std::vector<std::pair<float, float>> shape;
    for (const GlyphPoint p : builtinGlyph(i)) {
      EXPECT_TRUE(p.x >= 0 && p.x <= 4 && p.y >= -2 && p.y <= 6) << kFirstGlyphCode + i;
      shape.emplace_back(p.x, p.y);
    }
    // A single point draws nothing, so the blank alone may have fewer than two.
    EXPECT_EQ(shape.size() < 2, i == glyphIndex(' '));
    EXPECT_TRUE(shapes.insert(shape).second) << kFirstGlyphCode + i;
  }
}

TEST_F(StrokedText, GlyphsFollowTheSizeAngleAndSlant) {
  // The apex of A is 4 across and 6 up. A slant of 45 adds 6 across, giving 60, and the angle then
  // turns the whole about the start: (10, 6) at 90 degrees becomes (-6, 10). A slant of 0.5 would
  // shift the apex by 0.05, more than the tolerance, so that row shows that so small a slant is
  // taken as none.
  const struct {
    float angle, slant;
    Point2 apex, end;
  } cases[] = {{0, 0, {54, 56}, {62, 50}},  {0.001f, 0.5f, {54, 56}, {62, 50}}, {0, 45, {60, 56}, {62, 50}},
               {90, 0, {44, 54}, {50, 62}}, {90, 45, {44, 60}, {50, 62}},       {180, -45, {52, 44}, {38, 50}}};
  vSetCharSize(12, 6);
  for (const auto& c : cases) {
    vSetStrAngle(c.angle);
    vSetItalicAngle(c.slant);
    write(device, {50, 50}, "A");
    ASSERT_EQ(device.lines().size(), 3u);
    EXPECT_THAT(device.lines()[0].from, IsAt(50, 50));
    EXPECT_THAT(device.lines()[0].to, IsAt(c.apex.x, c.apex.y));
    EXPECT_THAT(vexo10_.ucur, IsAt(c.end.x, c.end.y));
  }
}

TEST_F(StrokedText, DescendersZerosAndUnknownCodes) {
  EXPECT_THAT(inkOf("gA"), Spans(50, 60, 48, 56));
  for (const auto& [style, lines] : {std::pair{0, 8u}, {1, 9u}, {2, 9u}}) {
    vDefineNullChar(style);
    write(device, {50, 50}, "0");
    EXPECT_EQ(device.lines().size(), lines);
  }
  write(device, {50, 50}, "\xC8\x01");
  ASSERT_EQ(device.lines().size(), 2u);
  // Unknown codes draw one line each and still advance: the second ends 4 across and 6 up in the
  // cell that starts at 56.
  EXPECT_THAT(device.lines()[1].to, IsAt(60, 56));
}

TEST_F(StrokedText, CapitalsHaveTheCharacterHeightAndStringsTheirMeasuredWidth) {
  for (const int font : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13}) {
    useFont(font, 10);
    vSetFontFillStyle(std::array{0, 0, 0, -1, 0}.data());
    const Box2 box = inkOf("HI HIE");
    EXPECT_THAT((Point2{box.ymin, box.ymax}), IsAt(50, 60)) << font;
    EXPECT_NEAR(vexo10_.ucur.x, 50 + stringwidth_("HI HIE"), kClose) << font;
    // Allows the last letter a gap of up to 3.5 before the pen, or an overhang of 0.5.
    EXPECT_NEAR(box.xmax, vexo10_.ucur.x - 1.5, 2) << font;
  }
}

TEST_F(StrokedText, OnlyTheStartIsTransformedUnlessTextIsToldToFollow) {
  vScale2D(2, 3);
  EXPECT_THAT(inkOf("H", {10, 10}), Spans(20, 24, 30, 36));
  // The letter keeps its 6 mm on paper, which is 3 user units at a scale of 2.
  EXPECT_THAT(vexo10_.ucur, IsAt(13, 10));
  vSetCharTransformMode(1);
  // Now the glyph is scaled as well: 4 by 6 becomes 8 by 18, and the advance is the full 6 user
  // units.
  EXPECT_THAT(inkOf("H", {10, 10}), Spans(20, 28, 30, 48));
  EXPECT_THAT(vexo10_.ucur, IsAt(16, 10));
}

TEST_F(StrokedText, TheUnderscoreLiesBelowTheBaselineAndIsNotSlanted) {
  vSetSoftChars();  // or it would be thicker than the pen
  vSetStrUnderscore(1);
  vSetStrAngle(90);
  vSetItalicAngle(30);
  write(device, {50, 50}, "  ");
  // At 90 degrees, below the baseline means to the right: 0.4 * 6 = 2.4. A slanted line would not
  // run from exactly 50 to 62.
  EXPECT_THAT(ink(device), Spans(52.4f, 52.4f, 50, 62));
  EXPECT_THAT(vexo10_.ucur, IsAt(50, 62));
}

TEST_F(StrokedText, ClippingDropsWholeCharactersAndWarnsOnceForEachSide) {
  // Cells start at -8, -2, 4 and so on. The second crosses the left edge, so ink starts at 4. The
  // last whole cell is 190 to 196, with ink up to 194.
  EXPECT_THAT(inkOf(std::string(40, 'H'), {-8, 50}), Spans(4, 194, 50, 56));
  EXPECT_EQ(messages.take(), (Reports{warning(Message::BeyondLeftLimit), warning(Message::BeyondRightLimit)}));
  // The pen advances over the dropped characters too: -8 + 40 * 6 = 232.
  EXPECT_THAT(vexo10_.ucur, IsAt(232, 50));

  EXPECT_THAT(inkOf("HH", {50, 1}), Spans(0, 0, 0, 0));  // no room for descenders
  // 195 + 6 passes the top at 200.
  EXPECT_THAT(inkOf("HH", {50, 195}), Spans(0, 0, 0, 0));
  EXPECT_EQ(messages.take(), (Reports{warning(Message::BeyondBottomLimit), warning(Message::BeyondTopLimit)}));
  EXPECT_THAT(vexo10_.ucur, IsAt(62, 195));
}

TEST_F(StrokedText, ClippingWarnsOnlyOfTheSidesOfTheDrawingArea) {
  // A viewport whose right side lies on the paper's, and whose other sides lie well inside it.
  const VLimits2D user = {0, 100, 0, 100}, picture = {100, 200, 50, 150};
  vSetViewport2D(&user, &picture);
  vSetCharSize(6, 6);
  // The viewport adds 100 to x and 50 to y. The first whole cell starts at user x = 4, hence 104,
  // and the left side that cuts the text is not the paper's.
  EXPECT_THAT(inkOf(std::string(10, 'H'), {-8, 50}), Spans(104, 150, 100, 106));
  EXPECT_EQ(inkOf("HH", {50, 98}), Box2{});
  EXPECT_EQ(inkOf("HH", {50, 1}), Box2{});
  EXPECT_EQ(messages.take(), Reports{}) << "cut by the viewport only";
  // Here the cut is at user x = 100, which is also the paper's right edge, so it is reported.
  EXPECT_THAT(inkOf(std::string(20, 'H'), {40, 50}), Spans(140, 198, 100, 106));
  EXPECT_EQ(messages.take(), Reports{warning(Message::BeyondRightLimit)});
}

TEST_F(StrokedText, ClippingBacksOffByTheWidthOfTheCharacterDropped) {
  useFont(1, 21);
  const float wide = 24;
  const float narrow = 8;
  ASSERT_EQ(fileFont(1)->metrics[glyphIndex('W')].advance(), wide);
  ASSERT_EQ(fileFont(1)->metrics[glyphIndex('I')].advance(), narrow);
  write(device, {200 - 2 * narrow - 1, 50}, "IIW");
  EXPECT_EQ(device.lines().size(), 2u);
  write(device, {200 - narrow - wide + 1, 50}, "IWI");
  EXPECT_EQ(device.lines().size(), 1u);
}

TEST_F(StrokedText, AMaskLeavesOutEveryCharacterThatItTouches) {
  // Touches only the second cell, 56 to 62.
  const VLimits2D mask{57, 58, 0, 100};
  vSetMask2D(&mask);
  write(device, {50, 50}, "///");
  ASSERT_EQ(device.lines().size(), 2u);
  EXPECT_THAT(device.lines()[1].from, IsAt(62, 50));
}

TEST_F(StrokedText, AnInvisibleLineOnlyMovesThePen) {
  vSetLineVis(0);
  EXPECT_THAT(inkOf("HH"), Spans(0, 0, 0, 0));
  EXPECT_THAT(vexo10_.ucur, IsAt(62, 50));
}

TEST_F(StrokedText, FormsReplaceTheGlyphsOfFileFonts) {
  useFont(1, 21);  // H: 4 + 14 + 4 wide, in a cell from 8 below the baseline to 27 above
  // Form 1 shrinks H from 14 by 21 to 12 by 18. The others draw a box of four lines: round the
  // glyph in 2 and 3, round the whole cell in 4 and 5, and as wide as the glyph but as high as the
  // cell in 6 and 7. Forms 3, 5 and 7 add the three strokes of H.
  const struct {
    int form;
    size_t lines;
    Box2 box;
  } cases[] = {{0, 3, {54, 68, 50, 71}}, {1, 3, {54, 66, 50, 68}}, {2, 4, {54, 68, 50, 71}}, {3, 7, {54, 68, 50, 71}},
               {4, 4, {50, 72, 42, 77}}, {5, 7, {50, 72, 42, 77}}, {6, 4, {54, 68, 42, 77}}, {7, 7, {54, 68, 42, 77}}};
  for (const auto& [form, lines, box] : cases) {
    vSetFontForm(form);
    EXPECT_THAT(inkOf("H"), Spans(box.xmin, box.xmax, box.ymin, box.ymax)) << form;
    EXPECT_EQ(device.lines().size(), lines) << form;
  }
  for (const int font : {0, 9}) {  // neither has boxes in form 7
    vSetCharFont(font);
    write(device, {50, 50}, "A");
    EXPECT_EQ(device.lines().size(), 3u) << font;
  }
}

TEST_F(StrokedText, GlyphsFollowAChangeOfSpacingAndARestoredState) {
  useFont(1, 21);
  // Form 4 draws the cell, so the width of the ink shows which spacing the glyphs were built for.
  vSetFontForm(4);
  EXPECT_NEAR(inkOf("I").width(), 8, kClose);
  vSaveVexoState();
  vSetFontSpacing(1);
  EXPECT_NEAR(inkOf("I").width(), 21, kClose);
  vRestoreVexoState(1);
  EXPECT_NEAR(inkOf("I").width(), 8, kClose);
}

TEST_F(StrokedText, AbsurdSizesAndPositionsReachTheDeviceAsNothing) {
  for (const int font : {0, 1, 11}) {
    for (const float value : {1e30f, INFINITY, NAN}) {
      // Also puts back a sound size after the previous round, so that the first check meets a bad
      // position alone.
      useFont(font, 6);
      EXPECT_THAT(inkOf("Hg", {value, 50}), Spans(0, 0, 0, 0));
      charattribs_.charwidth = charattribs_.charheight = value;
      // The size was written past the setter, so the change must be marked for the next write to
      // use it.
      charupdate_.charstate = CharState::Changed;
      EXPECT_THAT(inkOf("Hg"), Spans(0, 0, 0, 0));
    }
  }
}

TEST_F(FilledText, StrokesAreSolidAndTakeTheirWidthFromTheWeight) {
  useFont(1, 8);
  vSetLineWidth(0.5f);
  vSetBrokenLine(1);
  const LineStyle before = linestyles_.current;
  // An unset weight keeps the pen's 0.5, weight 3 makes it four times as wide, and -1 half as
  // wide.
  for (const auto& [weight, width] : {std::pair{kWeightNotSet, 0.5f}, {3, 2.0f}, {-1, 0.25f}}) {
    vSetFontWeight(weight);
    write(device, {50, 50}, "I");
    ASSERT_EQ(device.lines().size(), 1u);
    EXPECT_NEAR(device.lines()[0].pen.width, width, kClose);
    // The first setting sent is solid although the program asked for a broken line; the checks
    // below see that its own style is back afterwards.
    EXPECT_EQ(device.calls(DriverOp::BrokenLine).front().linemode, kLineModeSolid);
    EXPECT_EQ(linestyles_.current.width, before.width);
    EXPECT_EQ(linestyles_.current.brokenStyle, before.brokenStyle);
    EXPECT_EQ(linestyles_.current.lineEnd, before.lineEnd);
  }
}

TEST_F(FilledText, TheFillStyleChoosesBetweenAreasAndOutlines) {
  for (const int style : {0, 1, 2, 3}) {
    vSetFontFillStyle(std::array{style, 0, 0, -1, 0}.data());
    write(device, {50, 50}, "O B");
    EXPECT_EQ(device.lines().empty(), style == 1);
    // O and B give one fill each and the blank none; style 2 draws the outlines as well.
    ASSERT_EQ(device.count(DriverOp::PolygonFill), style == 1 || style == 2 ? 2 : 0);
    if (style == 1) {
      // B is an outer contour and two holes, filled in one call.
      EXPECT_EQ(device.last(DriverOp::PolygonFill).polygons.size(), 3u);
    }
  }
}

TEST_F(FilledText, TheBackgroundSurroundsTheGlyphAndIsTransformedWithIt) {
  // The last two values are the background's fill style and colour; the -1 used in other tests
  // asks for no background.
  vSetFontFillStyle(std::array{1, 0, 2, 5, 3}.data());
  vSetCharTransformMode(1);
  vShift2D(100, 0);
  write(device, {0, 50}, "O ");
  const auto fills = device.calls(DriverOp::PolygonFill);
  ASSERT_EQ(fills.size(), 3u);  // a blank has a background too
  EXPECT_EQ(fills[0].ival, 5);
  EXPECT_EQ(fills[0].pen.colour, 3);
  EXPECT_EQ(fills[1].ival, 0);
  EXPECT_EQ(fills[1].pen.colour, 2);
  // The background is filled as the two contours of O plus the cell round them, so the letter
  // itself is left out of it.
  ASSERT_EQ(fills[0].polygons.size(), 3u);
  ASSERT_EQ(fills[1].polygons.size(), 2u);
  EXPECT_EQ(fills[0].polygons[0], fills[1].polygons[0]);
  // The cell runs from 7.5 below the baseline to 26 above, and the shift carries it from x = 0 to
  // 100.
  EXPECT_THAT(fills[0].polygons[2], testing::Contains(IsAt(100, 42.5f)));
  EXPECT_THAT(fills[0].polygons[2], testing::Contains(IsAt(100 + stringwidth_("O"), 76)));
}

}  // namespace
}  // namespace vexo::test
