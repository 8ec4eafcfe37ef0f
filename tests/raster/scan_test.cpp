// The scan converter in front of writers that no device has: short bands, few colours, a page that may be turned.

#include <map>
#include <random>

#include "kernel/io/units.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "raster/scan/second_level.h"
#include "tests/raster/page.h"

namespace vexo::test {
namespace {

using Canvas = std::map<std::pair<int, int>, int32_t>;

/// One pixel to the millimetre, on 100 x 100 mm.
struct TestWriter {
  int32_t bandHeight = 1000;
  int32_t colours = 256;
  int32_t orientation = kKeepOrientation;
  Point2 extents = {500, 300};

  int32_t bandTop = 0;
  Canvas canvas;
  std::vector<int> controls;
};
// A global, because the writer handed to nominateRasterDevice is a plain function without
// arguments. Tests may read its state after drawnOn returns, until the next run overwrites it.
TestWriter writer;

void initialise() {
  RasterState& raster = rasterstate_;
  raster.bandHeight = writer.bandHeight;
  raster.pixelsPerMm = {1, 1};
  raster.extents = writer.extents;
  raster.writerColours = writer.colours;
  // The map is the identity, so the values that reach the canvas can be compared directly with
  // colour indexes.
  for (int i = 0; i < 256; ++i) raster.colourMap[i] = i;
  vexo10_.paperwid = vexo10_.paperhgt = 100;
  vexo10_.turned = kTurnedUpright;
}

// Pixel rows are counted from the top of the current band, so bandTop turns them into rows of the
// page. With bands of 30 rows, row 4 of the second band is kept as row 34. Each control code is
// recorded and answered with the writer's orientation, whichever code it is.
void runTestWriter() {
  RasterCall& call = rastercall_;
  if (call.operation == RasterOp::Initialise) initialise();
  if (call.operation == RasterOp::SetPixel) writer.canvas[{call.x, writer.bandTop + call.y}] = call.value;
  if (call.operation != RasterOp::Control) return;
  writer.controls.push_back(call.x);
  call.value = writer.orientation;
  if (call.x == codeOf(RasterControl::RenderingDone)) writer.bandTop += writer.bandHeight;
}

// Assigning the whole writer first clears the canvas, the controls and bandTop of the run before,
// and has to precede the nomination because initialise() reads it. The canvas is copied only after
// vCloseDevice, as pixels may still be sent while the device closes.
template <class Draw>
Canvas drawnOn(const TestWriter& kind, Draw draw) {
  writer = kind;
  nominateRasterDevice("TEST", runTestWriter);
  draw();
  vCloseDevice();
  return writer.canvas;
}

struct Line {
  float x1, y1, x2, y2;
  int colour;
};

// The fixed seed gives the same lines on each call, and braces evaluate the calls from left to
// right. Coordinates are whole millimetres from 0 to 100 and colours run from 1 to 200, so 0 can
// stand for an untouched pixel and 201 is free for other lines.
std::vector<Line> randomLines(size_t count) {
  std::mt19937 random(5);
  const auto coordinate = [&] { return static_cast<float>(random() % 101); };
  std::vector<Line> lines(count);
  for (Line& line : lines) line = {coordinate(), coordinate(), coordinate(), coordinate(), int(random() % 200 + 1)};
  return lines;
}

void draw(const Line& line) {
  vSetLineColour(line.colour);
  drawLine(line.x1, line.y1, line.x2, line.y2);
}

TEST(ScanConverter, ALineIsOnePixelForEachStepAndStaysWithinHalfAPixel) {
  for (const Line& line : randomLines(60)) {
    const Canvas canvas = drawnOn({}, [&] { draw(line); });
    const float dx = line.x2 - line.x1, dy = line.y2 - line.y1, steps = std::max(std::abs(dx), std::abs(dy));
    // A line from (0, 0) to (10, 4) takes 10 steps and so 11 pixels; a line whose ends coincide
    // takes none and is one pixel. Canvas rows count downwards, hence 100 - y.
    EXPECT_EQ(canvas.size(), steps + 1);
    EXPECT_TRUE(canvas.contains({line.x1, 100 - line.y1}) && canvas.contains({line.x2, 100 - line.y2}));
    for (const auto& [at, value] : canvas) {
      // The cross product is the pixel's distance from the line along the shorter axis, multiplied
      // by steps. At most steps / 2 therefore means at most half a pixel, without a division that
      // would fail for a single point.
      EXPECT_LE(std::abs((float(at.first) - line.x1) * dy - (float(100 - at.second) - line.y1) * dx), steps / 2);
    }
  }
}

TEST(ScanConverter, ALentStoreGetsTheSamePixels) {
  std::vector<Line> lines = randomLines(150);
  // Horizontal lines of 1 to 20 pixels on rows of their own, to try short runs of every length in
  // that range.
  for (float length = 0; length < 20; ++length) lines.push_back({3, 2 * length, 3 + length, 2 * length, 201});
  const Canvas sent = drawnOn({}, [&] { std::ranges::for_each(lines, draw); });

  std::vector<int32_t> values(101 * 101);
  const Canvas unlent = drawnOn({}, [&] {
    // Lent inside the lambda, since drawnOn nominates the device before it calls draw. The store
    // needs 101 pixels each way because both edges of the 100 mm paper carry pixels.
    rasterstate_.lentStore = {values.data(), 101, 101};
    std::ranges::for_each(lines, draw);
  });
  EXPECT_TRUE(unlent.empty());
  Canvas lent;
  for (int i = 0; i < std::ssize(values); ++i) {
    // The store is row by row from the top: i = 205 is column 3 of row 2.
    if (values[i] != 0) lent[{i % 101, i / 101}] = values[i];
  }
  EXPECT_TRUE(lent == sent);
}

TEST(ScanConverter, AFillPaintedInBatchesIsTheFillSentLineByLine) {
  // Tangled polygons have more rows than a batch holds, and these reach over every edge of the paper.
  const auto fillTangles = [] {
    // Seeded inside the lambda, so the run in batches and the run line by line fill identical
    // polygons.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-15, 115);
    vSetErrorMode(0);
    for (int colour = 1; colour <= 5; ++colour) {
      std::array<VPoint2D, 30> points;
      for (VPoint2D& point : points) point = {coordinate(random), coordinate(random)};
      vSetLineColour(colour);
      vFillPolygonTo2D(0, 0, 0, points.size(), points.data());
    }
  };
  const auto drawn = [&](const TestWriter& kind, bool inBatches) {
    std::vector<int32_t> lent(101 * 101);
    const Canvas sent = drawnOn(kind, [&] {
      rasterstate_.lentStore = {lent.data(), 101, 101};
      // Without a painter to remove, both runs would take the same path and their agreement would
      // prove nothing.
      EXPECT_NE(rowPainter, nullptr);
      if (!inBatches) rowPainter = nullptr;
      fillTangles();
    });
    // Pixels are counted wherever they ended up, in the store or at the writer, so that two empty
    // pictures cannot pass as equal.
    EXPECT_GT(sent.size() + lent.size() - std::ranges::count(lent, 0), 5000u);
    return std::pair(lent, sent);
  };
  for (const TestWriter& kind : {TestWriter{}, TestWriter{.bandHeight = 30}, TestWriter{.colours = 16}}) {
    EXPECT_TRUE(drawn(kind, true) == drawn(kind, false)) << kind.bandHeight << " rows, " << kind.colours << " colours";
  }
}

TEST(ScanConverter, BandsGiveTheSamePixelsWithOlderLinesOnTop) {
  const std::vector<Line> lines = randomLines(200);
  // Where lines cross in a single band, the last one drawn stays. Drawing them backwards thus
  // leaves the oldest on top, which is what the banded runs must show when they draw forwards.
  const Canvas newestFirst = drawnOn({}, [&] { std::for_each(lines.rbegin(), lines.rend(), draw); });
  const std::optional<int> freeUnit = findFreeUnit();
  for (const int32_t height : {1, 7, 50, 100}) {
    EXPECT_TRUE(drawnOn({.bandHeight = height}, [&] { std::ranges::for_each(lines, draw); }) == newestFirst) << height;
  }
  // The same unit being free again shows that the banded runs left no file open on it.
  EXPECT_EQ(findFreeUnit(), freeUnit);
}

TEST(ScanConverter, ControlCodesFollowTheFramesAndTheBandsReached) {
  // The paper has rows 0 to 100, so 101 rows make one band. With 100, the line's end at y = 0
  // falls in row 100 and needs a second band, and the code 3 comes twice running.
  drawnOn({.bandHeight = 101}, [] {
    drawLine(0, 0, 9, 9);
    vNewDrawing();
    drawLine(0, 0, 9, 9);
  });
  EXPECT_EQ(writer.controls, (std::vector{1, 3, 4, 3, 5}));
  drawnOn({.bandHeight = 100}, [] { drawLine(0, 0, 9, 9); });
  EXPECT_EQ(writer.controls, (std::vector{1, 2, 3, 3, 5}));
}

TEST(ScanConverter, InBandsAPixelAreaShowsAsItsOutline) {
  const std::vector<int> area(100, 5);
  const Canvas canvas = drawnOn({.bandHeight = 16}, [&] { vDrawPixelArea(10, 10, 10, 10, 1, 1, 10, 10, area.data()); });
  // The outline runs from 10 to 20 each way, and 4 sides of 10 steps make 40 pixels.
  EXPECT_EQ(canvas.size(), 40u);
  EXPECT_TRUE(canvas.contains({10, 10}) && canvas.contains({20, 20}));
}

TEST(ScanConverter, APortraitPageIsTurnedOnALandscapeWriterThatAllowsIt) {
  MessageCatcher messages;
  const Canvas canvas = drawnOn({.orientation = 0}, [] {
    setPaper({200, 400});
    drawLine(10, 390, 11, 390);
  });
  // A page 200 wide and 400 high does not fit the 500 by 300 extents upright but does when turned.
  // The page's y then becomes the column and its x the row, so (10, 390) lands at column 390, row
  // 10.
  EXPECT_EQ(canvas, (Canvas{{{390, 10}, 1}, {{390, 11}, 1}}));
  EXPECT_TRUE(messages.empty());
}

TEST(ScanConverter, ColoursBeyondTheTableAreDeclinedOrBecomeColourOne) {
  writer = {};
  nominateRasterDevice("TEST", runTestWriter);
  // Calls the driver directly through the common blocks. The grey is put in beforehand, so an
  // enquiry that answers white must have written the colour itself.
  const auto carryOut = [](DriverOp op, int32_t index) {
    vexo10_.opcode = op;
    vexo10_.ival = index;
    vexo46_.rgb = {0.5f, 0.5f, 0.5f};
    rasterdrv_();
    return vexo10_.done;
  };
  for (const int32_t index : {-1, INT32_MIN, 256, 300}) {
    EXPECT_FALSE(carryOut(DriverOp::ColourEnquire, index)) << index;
    EXPECT_FALSE(carryOut(DriverOp::ColourDefine, index)) << index;
    EXPECT_TRUE(carryOut(DriverOp::LineColour, index));
    EXPECT_EQ(vexo18_.colour, 1) << index;
  }
  EXPECT_TRUE(carryOut(DriverOp::ColourEnquire, 0));
  EXPECT_EQ(vexo46_.rgb, (Rgb{1, 1, 1}));
  EXPECT_TRUE(carryOut(DriverOp::LineColour, 255));
  EXPECT_EQ(vexo18_.colour, 255);
  vCloseDevice();
}

// The four short lines cover a block of 4 by 4 pixels, and the counts are of those 16. Green at
// 0.25 beside full red gives 4 pixels of colour 4 and 12 of colour 2. Whole maps are compared, so
// a stray third colour fails too.
TEST(ScanConverter, DithersMixInProportion) {
  const struct {
    int32_t colours;
    Rgb rgb;
    std::map<int32_t, int> sixteenths;
  } cases[] = {{8, {1, 0, 0}, {{2, 16}}},
               {8, {1, 0.25f, 0}, {{2, 12}, {4, 4}}},
               {8, {0.5f, 0.5f, 0.5f}, {{0, 8}, {1, 8}}},
               {8, {0.1f, 0.75f, 1}, {{6, 12}, {7, 4}}},
               {1, {0, 0, 0}, {{1, 16}}},
               {1, {0, 1, 0}, {{0, 7}, {1, 9}}}};
  for (const auto& c : cases) {
    const Canvas canvas = drawnOn({.colours = c.colours}, [&] {
      vDefineRGB(12, c.rgb.red, c.rgb.green, c.rgb.blue);
      for (const float y : {10, 11, 12, 13}) draw({20, y, 23, y, 12});
    });
    std::map<int32_t, int> counts;
    for (const auto& [at, value] : canvas) ++counts[value];
    EXPECT_EQ(counts, c.sixteenths);
  }
  for (const int level : {1, 100, 255}) {
    const std::vector<int> grey(256, level);
    const Canvas canvas = drawnOn({.colours = 1}, [&] { vDrawPixelArea(3, 5, 16, 16, 1, 1, 16, 16, grey.data()); });
    // The count of ones falls as the level rises: all 256 pixels at level 1, 157 at level 100 and
    // 2 at level 255.
    EXPECT_EQ(std::ranges::count(canvas, 1, &Canvas::value_type::second), 257 - level);
  }
}

}  // namespace
}  // namespace vexo::test
