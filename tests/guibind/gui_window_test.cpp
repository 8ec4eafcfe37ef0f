// The device GUIWIN, judged by what appears in its frame.
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "tests/guibind/gui.h"
#include "tests/support/message_catcher.h"
#include "tests/support/pixel_scene.h"
#include "tests/support/segment_scene.h"
#include "vexo.h"

namespace vexo::test {
namespace {

// The background of a frame for which colour 0 has not been defined.
constexpr int32_t kGrey = 0xA0A0A0;
// What colour 2 draws in as long as a test does not redefine it.
constexpr int32_t kRed = 0xFF0000;

/// A frame of 401 by 301 pixels, which is 100 by 75 millimetres.
class GuiWindow : public testing::Test {
 protected:
  // The order matters: the frame needs the master, and the device draws in the frame that exists
  // when it is opened.
  GuiWindow() {
    openMaster(401, 301);
    frame_ = addFrame();
    vGuiwin();
  }
  // A message that no test took makes the test fail here, so a test that may cause some has to
  // take them before it ends.
  ~GuiWindow() override { EXPECT_EQ(messages_.take(), Reports{}); }

  // Calls the resize callback as the GUI would. It receives the numbers of the last column and
  // row, 400 and 300, not the 401 by 301 pixels, then the size of a pixel in millimetres and the
  // position of the bottom left corner.
  static void describeFrame(float pixel = 0.25f, float x = 0, float y = 0) {
    vwinfs_(in(400), in(300), &pixel, &pixel, &x, &y);
  }

  static Image seen() {
    // Drawing still held back by the library would be missing from the screenshot.
    vFlushGraphics();
    return screenshot();
  }

  /// The frame's picture of a scene, at 72 pixels an inch on white, and the PNG device's.
  std::pair<Image, Image> frameAndFile(void (*scene)()) {
    describeFrame(25.4f / 72);
    // Clearing fills with colour 0, so white must be defined first. At 72 pixels an inch the frame
    // shows about 141 by 106 millimetres, enough for the whole scene.
    vDefineRGB(0, 1, 1, 1);
    clearframe_(&frame_);
    scene();
    const Image window = seen();

    vPng();
    vSetDeviceFilename("scene.png", 0);
    scene();
    // The file is complete only once the device is closed.
    vCloseDevice();
    return {window, loadImage("scene.png")};
  }

  static void line(float x1, float y1, float x2, float y2) {
    vMoveTo2D(x1, y1);
    vDrawLineTo2D(x2, y2);
  }

  MessageCatcher messages_;
  int frame_;
};

void drawScene() {
  vDefineRGB(20, 0.8f, 0.2f, 0);
  vDefineRGB(21, 0, 0.4f, 0.8f);
  vSetLineColour(20);
  vFillRect(0, 0, in(VLimits2D{5, 30, 5, 20}));
  vFillRect(3, 0, in(VLimits2D{35, 60, 5, 20}));
  VPoint2D outer[] = {{70, 5}, {130, 10}, {100, 50}};
  VPoint2D hole[] = {{90, 15}, {110, 15}, {100, 30}};
  // Both outlines belong to one set, so the inner triangle is a hole in the outer one.
  const VPolyline2D ring[] = {{3, outer}, {3, hole}};
  vSetLineColour(21);
  vFillPolygonSet2D(0, 0, 0, 2, ring);
  vMoveTo2D(10, 45);
  // The arc ends where it starts, 18 mm from its centre: a full circle.
  vDrawArcTo2D(28, 45, 10, 45, 0);
  vSetSoftChars();
  vSetCharSize(6, 8);
  vMoveTo2D(10, 85);
  vDisplayStr("Vexo in a frame");
  vSetLineColour(1);
  vSetBrokenLine(1);
  vMoveTo2D(5, 75);
  vDrawLineTo2D(130, 75);
  vSetBrokenLine(0);
  vSetLineWidth(3);
  vMoveTo2D(60, 40);
  vDrawLineTo2D(120, 65);
}

/// How many pixels of `a` have none of their colour within one pixel in `b`. The bottom left corners coincide.
int strayCount(const Image& a, const Image& b) {
  const int width = std::min(a.width, b.width), height = std::min(a.height, b.height);
  int count = 0;
  // Rows are counted from the bottom, since that is where pictures of different height agree. The
  // outermost rows and columns are left out so that all nine neighbours exist.
  for (int up = 2; up < height; ++up) {
    for (int x = 1; x < width - 1; ++x) {
      bool near = false;
      // n runs over the 3 by 3 neighbours: 0 is (-1, -1), 4 the pixel itself and 8 is (1, 1).
      for (int n = 0; n < 9; ++n) near |= b.at(x + n % 3 - 1, b.height - up + n / 3 - 1) == a.at(x, a.height - up);
      count += !near;
    }
  }
  return count;
}

TEST_F(GuiWindow, MatchesThePngDeviceWithinAPixel) {
  const auto [window, file] = frameAndFile(drawScene);
  // Two empty pictures would also match, so the scene must first be shown to be there.
  EXPECT_GT(window.count(0x0066CC), 5000);
  EXPECT_EQ(strayCount(window, file), 0);
  // The comparison is needed both ways: one finds what only the window has, the other what only
  // the file has.
  EXPECT_EQ(strayCount(file, window), 0);
}

/// The scene of the other windows, which counts in pixels; its arc has as many sides as the pixel's size allows.
TEST_F(GuiWindow, DrawsTheSceneOfTheOtherWindowsAsThePngDeviceDoes) {
  const auto [window, file] = frameAndFile(drawPixelScene);
  EXPECT_GT(window.count(0x3366CC), 10000);
  EXPECT_THAT(strays(window, file), testing::IsEmpty());
  EXPECT_THAT(strays(file, window), testing::IsEmpty());
}

TEST_F(GuiWindow, TheResizeCallbackSetsScaleAndOriginAndIgnoresNonsense) {
  describeFrame();
  vSetLineColour(2);
  // A line without length still marks one pixel, here the origin in the bottom left corner.
  line(0, 0, 0, 0);
  EXPECT_EQ(seen().at(0, 300), kRed);

  describeFrame(0.5f, -10, 20);
  // Each of these calls must be ignored as a whole, so the scale of 0.5 and the origin (-10, 20)
  // stay in force for the line below.
  for (const float bad : {0.0f, -0.25f, NAN, INFINITY}) describeFrame(bad);
  describeFrame(1, NAN);
  clearframe_(&frame_);
  line(-10, 30, 190, 30);
  const Image image = seen();
  // The 200 mm of the line are 400 steps of 0.5, hence 401 pixels. Its height of 30 is 10 mm above
  // the origin, 20 rows up from row 300.
  EXPECT_EQ(image.count(kRed), 401);
  EXPECT_EQ(image.at(0, 280), kRed);
}

// A frame that the user narrows to a single column, or flattens to a row, and then widens again.
TEST_F(GuiWindow, AFrameOfOnePixelTakesDrawingAndNothingIsReported) {
  const auto describe = [](int width, int height) {
    const float pixel = 0.25f, origin = 0;
    vwinfs_(&width, &height, &pixel, &pixel, &origin, &origin);
  };
  describe(400, 300);
  vSetLineColour(2);
  vMoveTo2D(0, 10);
  // A last column or row numbered 0 means a frame one pixel wide or high, and its extent in
  // millimetres is 0.
  for (const auto& [width, height] : {std::pair(0, 300), std::pair(400, 0), std::pair(0, 0)}) {
    describe(width, height);
    line(0, 0, 0.25f, 0.25f);
    EXPECT_EQ(messages_.take(), Reports{}) << width << " by " << height;
  }
  describe(400, 300);
  clearframe_(&frame_);
  line(0, 0, 50, 50);
  EXPECT_EQ(seen().count(kRed), 201);
}

TEST_F(GuiWindow, TheResizeCallbackLeavesAnotherDevicesDrawingAlone) {
  for (const bool resized : {false, true}) {
    vPng();
    vSetDeviceFilename(resized ? "resized.png" : "alone.png", 0);
    vSetLineColour(2);
    vSetLineWidth(1);
    line(10, 10, 100, 10);
    // Comes in the middle of the PNG picture. The line, text and circle that follow would differ
    // if scale, line width or arc tolerance were changed by it.
    if (resized) describeFrame(0.5f, 5, 5);
    line(10, 15, 100, 15);
    vSetSoftChars();
    vMoveTo2D(10, 20);
    vDisplayStr("still the same");
    vSetArcTolerance(0.01f);
    vMoveTo2D(150, 70);
    vDrawArcTo2D(120, 70, 150, 70, 0);
    vCloseDevice();
  }
  EXPECT_EQ(loadImage("resized.png"), loadImage("alone.png"));
}

/// What the program set before a resize of the frame holds after it, as in a frame that had that size from the start.
TEST_F(GuiWindow, AResizeKeepsTheWidthAndTheCurrentPoint) {
  // Starts without a move and without setting a width, so the first line depends on what the
  // device kept. The second has width 0, to show that the width can still be changed.
  const auto drawFrom50 = [this] {
    clearframe_(&frame_);
    vDrawLineTo2D(90, 60);
    vSetLineWidth(0);
    line(10, 10, 20, 10);
    return seen();
  };
  describeFrame();
  vSetLineColour(2);
  line(5, 5, 6, 6);
  vSetLineWidth(2);
  vMoveTo2D(50, 50);
  describeFrame();
  float width = 0;
  vEnqLineWidth(&width);
  EXPECT_EQ(width, 2);
  VPoint3D point;
  vEnqPicturePos(&point);
  EXPECT_EQ(point.x, 50);
  EXPECT_EQ(point.y, 50);
  const Image resized = drawFrom50();

  // Closing and opening gives a device that has seen no resize, with the same settings made
  // directly.
  vCloseDevice();
  vGuiwin();
  describeFrame();
  vSetLineColour(2);
  vSetLineWidth(2);
  vMoveTo2D(50, 50);
  const Image fresh = drawFrom50();
  // The first line runs 40 mm to the right, or 160 pixels, and is 2 mm or 8 pixels wide.
  EXPECT_GT(fresh.count(kRed), 160 * 8);
  EXPECT_EQ(largestDifference(resized, fresh), 0);
}

TEST_F(GuiWindow, SegmentsRedrawnAfterTwoResizesGiveAFreshFramesPicture) {
  const auto describe = [](int width, int height) {
    const float pixel = 0.25f, origin = 0;
    vwinfs_(&width, &height, &pixel, &pixel, &origin, &origin);
  };
  describe(400, 300);
  vSetSegMode(2);
  drawSegmentScene(true);
  describe(300, 250);
  describe(380, 290);
  clearframe_(&frame_);
  // Drops what drawing the scene may have reported, so that the next check concerns the redrawing
  // alone.
  messages_.take();
  vDrawSeg(-1);
  EXPECT_EQ(messages_.take(), Reports{});
  const Image resized = seen();

  vCloseDevice();
  vGuiwin();
  describe(380, 290);
  clearframe_(&frame_);
  drawSegmentScene(false);
  messages_.take();
  const Image fresh = seen();
  EXPECT_GT(fresh.count(0), 1000);
  EXPECT_EQ(largestDifference(resized, fresh), 0);
}

TEST_F(GuiWindow, TextKeepsItsPixelsWhenThePixelsChangeSizeAsLinesDo) {
  const auto inkRows = [](const Image& image) {
    // These starting values give way to the first red pixel found; a picture without any gives a
    // negative height, which no check takes for a line.
    int top = image.height, bottom = -1;
    for (int i = 0; i < image.width * image.height; ++i) {
      if (image.pixels[i] != kRed) continue;
      top = std::min(top, i / image.width), bottom = std::max(bottom, i / image.width);
    }
    return bottom - top + 1;
  };
  const auto drawText = [this] {
    clearframe_(&frame_);
    vMoveTo2D(10, 10);
    vDisplayStr("HH");
    return seen();
  };
  const auto drawLine = [this](float width) {
    clearframe_(&frame_);
    vSetLineWidth(width);
    line(10, 10, 30, 10);
    return seen();
  };
  describeFrame();
  vSetLineColour(2);
  vSetSoftChars();
  vSetCharSize(5, 5);
  const int before = inkRows(drawText());
  // At 0.25 mm a pixel, 5 mm of text are 20 rows and a 2 mm line is 8. Width 0 is the thinnest
  // line, one row at any scale.
  EXPECT_NEAR(before, 20, 1);
  EXPECT_EQ(inkRows(drawLine(0)), 1);
  const int wide = inkRows(drawLine(2));
  EXPECT_NEAR(wide, 8, 1);
  // Positions now follow the new scale, but text and lines keep their size in pixels: the line
  // stays at 8 rows instead of shrinking to 4.
  describeFrame(0.5f);
  // First the width that the program set before the change.
  clearframe_(&frame_);
  line(10, 10, 30, 10);
  EXPECT_EQ(inkRows(seen()), wide);
  EXPECT_EQ(inkRows(drawLine(0)), 1);
  EXPECT_EQ(inkRows(drawText()), before);
}

/// A segment drawn before the pixels change size and another one between two changes: redrawn, both keep their pixels
/// as what the program draws anew does, and the frame shows one picture.
TEST_F(GuiWindow, RedrawnSegmentsKeepTheirPixelsWhenThePixelsChangeSizeAsNewDrawingDoes) {
  constexpr std::array<int32_t, 4> kColours = {0xCC3300, 0x0066CC, 0x00CC66, 0x6600CC};
  // A positive number records the rule and the text as a segment; a negative one draws the same
  // without a segment. Segment 1 uses colours 20 and 21, segment 2 uses 22 and 23.
  const auto ruleAndText = [](int segment, float y) {
    if (segment > 0) vOpenSeg(segment);
    const int first = 2 * std::abs(segment) + 18;
    vSetLineColour(first);
    line(10, y, 60, y);
    vSetLineColour(first + 1);
    vMoveTo2D(10, y + 10);
    vDisplayStr("HH");
    if (segment > 0) vCloseSeg();
  };
  const auto rowsOf = [](const Image& image, int32_t colour) {
    int top = image.height, bottom = -1;
    for (int i = 0; i < image.width * image.height; ++i) {
      if (image.pixels[i] != colour) continue;
      top = std::min(top, i / image.width), bottom = std::max(bottom, i / image.width);
    }
    return bottom - top + 1;
  };
  for (size_t i = 0; i < kColours.size(); ++i) {
    // Takes one byte out of the colour and scales it to the range 0 to 1: 0xCC3300 shifted by 16
    // gives 204 / 255 = 0.8.
    const auto part = [&](int shift) { return static_cast<float>(kColours[i] >> shift & 255) / 255; };
    vDefineRGB(static_cast<int>(20 + i), part(16), part(8), part(0));
  }
  describeFrame();
  vSetSegMode(1);
  vSetLineWidth(1.5f);
  vSetSoftChars();
  vSetCharSize(5, 5);
  ruleAndText(1, 10);
  const Image first = seen();
  const int ruleRows = rowsOf(first, kColours[0]), textRows = rowsOf(first, kColours[1]);
  EXPECT_NEAR(ruleRows, 6, 1) << "1.5 mm";
  // The strokes are centred on the outline, so the pen adds its own width to the height of the
  // letters: about 19 + 6 rows.
  EXPECT_NEAR(textRows, 19 + ruleRows, 1) << "5 mm, stroked as wide as the rule";
  describeFrame(0.5f);
  ruleAndText(2, 40);
  describeFrame(0.75f);
  clearframe_(&frame_);
  // Draws all segments again, made at 0.25 and 0.5 mm a pixel, now at 0.75.
  vDrawSeg(-1);
  const Image redrawn = seen();

  // Drawn anew, the rules come after text, whose own pen was the last before the change.
  clearframe_(&frame_);
  ruleAndText(-1, 10);
  ruleAndText(-2, 40);
  const Image fresh = seen();
  for (const int32_t rule : {kColours[0], kColours[2]}) EXPECT_NEAR(rowsOf(fresh, rule), ruleRows, 1);
  for (const int32_t text : {kColours[1], kColours[3]}) EXPECT_NEAR(rowsOf(fresh, text), textRows, 1);
  for (const int32_t colour : kColours) EXPECT_EQ(rowsOf(redrawn, colour), rowsOf(fresh, colour)) << std::hex << colour;
  EXPECT_EQ(largestDifference(redrawn, fresh), 0);
}

TEST_F(GuiWindow, PixelEnquiriesCountFromTheFramesOrigin) {
  describeFrame(0.25f, 100, 50);
  vSetLineColour(2);
  line(110, 60, 110, 60);
  const Image image = seen();
  // With a single red pixel in the picture, finding red at the enquired position proves that
  // position exact.
  ASSERT_EQ(image.count(kRed), 1);
  int pixel[2] = {-1, -1};
  // The pixel counts from the top left corner of the frame: 10 mm from the origin are 40 pixels,
  // so column 40 and row 260. The second enquiry goes the other way.
  vEnqPixelPos(110, 60, pixel);
  EXPECT_EQ(image.at(pixel[0], pixel[1]), kRed);
  VPoint2D position;
  vEnqPosOfPixel(pixel[0], pixel[1], &position);
  EXPECT_NEAR(position.x, 110, 0.01);
  EXPECT_NEAR(position.y, 60, 0.01);
}

TEST_F(GuiWindow, ALineKeepsItsWidthWhenItsEndsChange) {
  describeFrame();
  vSetLineColour(2);
  vSetLineWidth(5);
  // Goes back and forth, since a change of the ends in either direction might disturb the width.
  for (const int end : {0, 2, 0, 2}) {
    clearframe_(&frame_);
    vSetLineEnd(end);
    line(25, 40, 75, 40);
    const Image image = seen();
    // The line covers 50 by 5 mm, or 200 by 20 pixels. Round ends add two half circles of radius
    // 10, about 314 pixels.
    EXPECT_NEAR(image.count(kRed), 200 * 20 + (end == 2 ? 314 : 0), 230) << end;
    // The line starts at column 100, so this pixel lies 7 beyond it, inside a round end. It
    // decides the cases that the tolerance of the count leaves open.
    EXPECT_EQ(image.at(93, 140), end == 2 ? kRed : kGrey);
  }
}

TEST_F(GuiWindow, InAnIndexModeAColourBeyondThePaletteIsColourOne) {
  vSetColourInfo(0, 3);
  describeFrame();
  vDefineRGB(1, 0, 0, 1);
  vSetLineColour(2);
  line(0, 10, 10, 10);
  // The line already drawn must stay red: the new definition holds for later drawing only.
  vDefineRGB(2, 0, 1, 0);
  line(0, 20, 10, 20);
  // Colour 1 was made blue above, so that falling back to it can be recognised.
  vSetLineColour(900);
  line(0, 30, 10, 30);
  messages_.take();
  const Image image = seen();
  EXPECT_EQ((std::array{image.at(40, 260), image.at(40, 220), image.at(40, 180)}),
            (std::array{kRed, 0x00FF00, 0x0000FF}));
}

TEST_F(GuiWindow, StringsInPiecesStandWhereTheWholeWould) {
  describeFrame();
  vSetHardChars();
  vSetCharSize(4, 4);
  for (const int font : {0, 101, 102}) {
    vSetCharFont(font);
    std::array<VPoint3D, 2> ends;
    clearframe_(&frame_);
    vMoveTo2D(5, 30);
    vDisplayStr("Will   it fit");
    vEnqPicturePos(&ends[0]);
    const Image whole = seen();
    EXPECT_GT(whole.count(0), 50) << font;
    // The base line is at 30 mm, row 180, and no letter here reaches below it. From row 183 down
    // the frame must be bare.
    EXPECT_TRUE(
        std::all_of(whole.pixels.begin() + 183 * 401, whole.pixels.end(), [](int32_t p) { return p == kGrey; }));

    vMoveTo2D(5, 30);
    // The piece ends in blanks on purpose: they leave no ink, but must still move the point from
    // which the next piece starts.
    vDisplayStr("Will   ");
    vDisplayStr("it fit");
    vEnqPicturePos(&ends[1]);
    EXPECT_NEAR(ends[1].x, ends[0].x, 0.01) << font;
    if (font == 0) {
      // Font 0 gives each of the 13 characters the full 4 mm; the other two are proportional and
      // must stay well below that.
      EXPECT_NEAR(ends[0].x, 5 + 13 * 4, 0.01);
    } else {
      EXPECT_LT(ends[0].x, 5 + 13 * 2.5);
    }
  }
}

TEST_F(GuiWindow, PixelsAreDrawnReadCopiedAndStretched) {
  describeFrame();
  const std::array pixels = {0x1FF0000, 0x100FF00, 0x10000FF, 0x1010203};
  // Pixel areas are placed in pixels from the top left corner, while the cell array further down
  // is placed in millimetres.
  vDrawPixelArea(10, 20, 2, 2, 1, 1, 2, 2, pixels.data());
  vCopyPixelArea(0, 0, 10, 20, 2, 2, 50, 60);
  std::array<int, 4> read{};
  vGetPixelArea(50, 60, 2, 2, 1, 1, 2, 2, read.data());
  // Read back from the copy, so drawing, copying and reading are all tested; the bit that marks a
  // direct colour comes back too.
  EXPECT_EQ(read, pixels);

  vDrawCellArray(50, 30, 70, 10, 2, 2, 1, 1, 2, 2, pixels.data());
  const Image image = seen();
  EXPECT_EQ((std::array{image.at(10, 20), image.at(11, 21)}), (std::array{kRed, 0x010203}));
  // The array is 20 mm or 80 pixels on a side, so each of its four cells covers 40 by 40.
  EXPECT_NEAR(image.count(0x00FF00), 40 * 40, 90);
  EXPECT_EQ((std::array{image.at(220, 200), image.at(260, 240)}), (std::array{kRed, 0x010203}));
}

TEST_F(GuiWindow, DrawingTwiceByExclusiveOrLeavesNoTrace) {
  describeFrame();
  vSetLineColour(2);
  vSetPenType(10);
  line(5, 5, 60, 40);
  // Without this, a line that was never drawn would also leave no trace.
  EXPECT_GT(seen().count(kRed), 200);
  line(5, 5, 60, 40);
  EXPECT_EQ(seen().count(kGrey), 401 * 301);
}

TEST_F(GuiWindow, OnlyASuspendedDeviceKeepsItsPalette) {
  std::array<float, 3> colour;
  describeFrame();
  vDefineRGB(30, 1, 0.2f, 0);
  // Suspending comes first, because closing loses the palette that the first round needs. After
  // closing, colour 30 reads as black.
  for (const bool suspend : {true, false}) {
    (suspend ? vSuspendDevice : vCloseDevice)();
    vGuiwin();
    describeFrame();
    rgbenq_(in(30), &colour[0], &colour[1], &colour[2]);
    EXPECT_EQ(colour, (suspend ? std::array{1.0f, 0.2f, 0.0f} : std::array<float, 3>{}));
  }
}

TEST_F(GuiWindow, TheMouseAndTheKeysCanBeAsked) {
  addFrame(30, 40);
  describeFrame();
  std::array<int, 2> position;
  vSetMousePos(V_MOUSE_IN_WINDOW, 5, 6);
  vEnqMousePos(V_MOUSE_ON_DESKTOP, position.data());
  // The device now answers for the frame just added: 100 + 30 + 5 and 50 + 40 + 6 on the desktop.
  EXPECT_EQ(position, (std::array{kWindowLeft + 35, kWindowTop + 46}));
  vEnqMousePos(V_MOUSE_IN_WINDOW, position.data());
  EXPECT_EQ(position, (std::array{5, 6}));
  EXPECT_EQ(vEnqKeyState(1), 0);
  xdotool("mousedown 1");
  EXPECT_EQ(vEnqKeyState(1), 1);
}

}  // namespace
}  // namespace vexo::test
