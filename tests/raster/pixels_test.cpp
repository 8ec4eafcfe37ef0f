/*
 * Draws small numbered arrays on a recording device and checks which value lands on which raster
 * pixel. Most tests set the packing, transform or replication, draw through sixAt or a library
 * call, and let takeDrawn rebuild the picture from the recorded rows. ReferenceArea works out the
 * same result pixel by pixel, as a check on random combinations. Settings last from one call to
 * the next within a test, so the order of the calls matters. The final test uses a real PNG page
 * and asks only that wild arguments leave it usable.
 */
#include <climits>
#include <cmath>
#include <numeric>
#include <random>

#include "tests/raster/page.h"
#include "tests/support/recording_device.h"

namespace vexo::test {
namespace {

using Rows = std::vector<std::vector<int>>;

const int kSix[] = {1, 2, 3, 4, 5, 6};

/// On a device of 201 x 201 pixels that takes rows.
class Pixels : public testing::Test {
 protected:
  Pixels() {
    device.accept({DriverOp::PixelDraw});
    device.start();
  }
  ~Pixels() override { EXPECT_EQ(messages.take(), Reports{}); }

  /// The rectangle that the rows sent since the last look cover, with 0 in its gaps; its corner goes to `corner`.
  Rows takeDrawn() {
    // Keyed by row and then column, so the map runs in reading order and a later pixel replaces an
    // earlier one at the same place.
    std::map<std::pair<int, int>, int> pixels;
    PixelArea area;
    for (const DeviceCall& call : device.calls(DriverOp::PixelDraw)) {
      // The start call brings the position and width, and each row call after it lies one line
      // further down.
      if (call.icode == codeOf(TransferStage::Start)) area = call.values.area;
      if (call.icode != codeOf(TransferStage::Row)) continue;
      for (int i = 0; i < area.width; ++i) pixels[{area.y, area.x + i}] = call.ints.at(i);
      ++area.y;
    }
    device.clear();
    if (pixels.empty()) return {};
    // The first and last keys are opposite corners only if the pixels fill a rectangle or leave
    // gaps inside it. A pixel further left than the first one makes the at() below throw.
    const auto [top, left] = pixels.begin()->first;
    const auto [bottom, right] = pixels.rbegin()->first;
    corner = {left, top};
    Rows rows(bottom - top + 1, std::vector<int>(right - left + 1));
    for (const auto& [at, value] : pixels) rows.at(at.first - top).at(at.second - left) = value;
    return rows;
  }

  Rows sixAt(int x, int y) {
    vDrawPixelArea(x, y, 3, 2, 1, 1, 3, 2, kSix);
    return takeDrawn();
  }

  MessageCatcher messages;
  // Colours go up to 255 here, which is why 256 and 300 are reported in the test of bad arguments.
  RecordingDevice device{DeviceKind::Plotter, [] { vexv40_.pixelColours = 255; }};
  // Column and row of the top left pixel. It keeps its old value when takeDrawn finds nothing, so
  // check for an empty result first.
  std::pair<int, int> corner;
};

TEST_F(Pixels, KindsAndTurnsOrderTheArray) {
  // Odd kinds store the array by rows and even kinds by columns; the rest are their mirror images.
  // Kind 2 puts 1 and 2 below each other in the first column, and kind 5 is kind 1 upside down.
  const Rows byKind[] = {{{1, 2, 3}, {4, 5, 6}}, {{1, 3, 5}, {2, 4, 6}}, {{3, 2, 1}, {6, 5, 4}},
                         {{2, 4, 6}, {1, 3, 5}}, {{4, 5, 6}, {1, 2, 3}}, {{5, 3, 1}, {6, 4, 2}},
                         {{6, 5, 4}, {3, 2, 1}}, {{6, 4, 2}, {5, 3, 1}}};
  for (int kind = 1; kind <= 8; ++kind) {
    vDefinePixelPacking(0, 0, 0, 0, kind);
    Rows expected = byKind[kind - 1];
    for (int turn = 0; turn < 4; ++turn) {
      vSetPixelTransform(turn, 1, 1);
      EXPECT_EQ(sixAt(7, 9), expected) << "kind " << kind << ", turn " << turn;
      EXPECT_EQ(corner, std::pair(7, 9));
      Rows turned(expected[0].size());
      for (const std::vector<int>& row : expected) {
        // A quarter turn anticlockwise makes the last column the top row: {1, 2, 3}, {4, 5, 6}
        // becomes {3, 6}, {2, 5}, {1, 4}.
        for (size_t x = 0; x < row.size(); ++x) turned[row.size() - 1 - x].push_back(row[x]);
      }
      expected = turned;
    }
  }
}

TEST_F(Pixels, ScalesRepeatAndDropAtRoundedMultiplesOfTheIndex) {
  // At scale 1.5 the array pixels start at 0, 1.5, 3, 4.5 and 6, rounded to 0, 2, 3, 5 and 6, so
  // value 1 fills two columns and value 2 one. The count starts at the array's edge and not at the
  // first pixel drawn, hence the single 2 in the second case. At 0.5, values 2 and 4 get no
  // column.
  const struct {
    int turn;
    float xScale, yScale;
    int first, width;
    Rows expected;
  } cases[] = {{0, 1.5f, 1.5f, 1, 4, {{1, 1, 2, 3, 3, 4}}},
               {0, 1.5f, 2, 2, 4, {{2, 3, 3, 4, 5, 5}, {2, 3, 3, 4, 5, 5}}},
               {2, 1.5f, 1, 1, 4, {{4, 4, 3, 2, 2, 1}}},
               {0, 0.5f, 1, 1, 5, {{1, 3}}},
               {0, 0.1f, 1, 1, 5, {}}};
  for (const auto& c : cases) {
    vSetPixelTransform(c.turn, c.xScale, c.yScale);
    vDrawPixelArea(0, 0, 6, 1, c.first, 1, c.width, 1, kSix);
    EXPECT_EQ(takeDrawn(), c.expected);
  }
}

TEST_F(Pixels, ReplicationTilesItsExtentInEitherDirection) {
  vSetPixelReplication(7, 3);
  EXPECT_EQ(sixAt(10, 10), (Rows{{1, 2, 3, 1, 2, 3, 1}, {4, 5, 6, 4, 5, 6, 4}, {1, 2, 3, 1, 2, 3, 1}}));
  // A negative extent runs left and up from the given pixel, which shows the last corner of a
  // copy. Ten columns back from 3 would reach -6, and the raster keeps columns 0 to 3.
  vSetPixelReplication(-10, -3);
  EXPECT_EQ(sixAt(3, 10), (Rows{{6, 4, 5, 6}, {3, 1, 2, 3}, {6, 4, 5, 6}}));
  EXPECT_EQ(corner, std::pair(0, 8));
  vSetPixelReplication(INT_MAX, 1);
  // Column 0 lies 2000000000 pixels into the copies, and the remainder by 3 is 2, which is the
  // third value.
  EXPECT_EQ(sixAt(-2000000000, 0).at(0).at(0), 3);
  EXPECT_EQ(sixAt(201, 0), Rows{});
  EXPECT_EQ(messages.take(), Reports{error(Message::PixelOutsideRaster)});
}

/// Where a copy of a w x h area lands, worked out pixel by pixel: which copy covers a raster pixel, where in that copy
/// it lies, and which array pixel the turn brings there.
struct ReferenceArea {
  int x, y, w, h, turn, scale, xExtent, yExtent;

  /// The place within the copies along one axis, or -1 where none reaches.
  static int placeIn(int pixel, int start, int size, int extent) {
    if (extent == 0) return pixel >= start && pixel < start + size ? pixel - start : -1;
    if (extent > 0) return pixel >= start && pixel < start + extent ? (pixel - start) % size : -1;
    // The start pixel holds the last place of a copy and the count goes backwards. With start 3
    // and size 3, pixel 3 gives 2, pixel 1 gives 0 and pixel 0 gives 2 again.
    return pixel <= start && pixel > start + extent ? size - 1 - (start - pixel) % size : -1;
  }

  /// The array value, counted from 1 in rows of w, that shows at a raster pixel; 0 for none.
  int valueAt(int column, int row) const {
    const bool quarter = turn % 2 == 1;
    // A quarter turn swaps the sides, so a copy of a 3 x 2 area is 2 wide and 3 high before
    // scaling.
    const int across = (quarter ? h : w) * scale, down = (quarter ? w : h) * scale;
    const int c = placeIn(column, x, across, xExtent), r = placeIn(row, y, down, yExtent);
    if (c < 0 || r < 0) return 0;
    const int dc = c / scale, dr = r / scale;
    // One pair of array column and row for each turn. For turn 1 the top left pixel, 0 and 0,
    // comes from column w - 1 of the first row, the value 3 in a 3 x 2 array. The pairs not chosen
    // may lie outside the array.
    const std::pair<int, int> turned[] = {{dc, dr}, {w - 1 - dr, dc}, {w - 1 - dc, h - 1 - dr}, {dr, h - 1 - dc}};
    return turned[turn].second * w + turned[turn].first + 1;
  }
};

TEST_F(Pixels, TurnedScaledAndRepeatedAreasLandWhereArithmeticPutsThem) {
  std::mt19937 random(4);
  const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
  std::vector<int> array(16);
  std::iota(array.begin(), array.end(), 1);
  // With a window on, areas cut by the raster give no warning, so the only report left to expect
  // is the one checked at the end of each round.
  vSetWindowMode(2);
  for (int round = 0; round < 300; ++round) {
    ReferenceArea a = {
        between(-40, 240), between(-40, 240), between(1, 4), between(1, 4), between(0, 3), between(1, 3), 0, 0};
    // One round in four keeps both extents at 0, which draws a single copy. Otherwise neither is
    // 0, so testing xExtent alone is enough further down.
    if (round % 4 != 0) {
      a.xExtent = between(1, 70) * (random() % 2 ? 1 : -1);
      a.yExtent = between(1, 70) * (random() % 2 ? 1 : -1);
    }
    vSetPixelReplication(a.xExtent, a.yExtent);
    vSetPixelTransform(a.turn, static_cast<float>(a.scale), static_cast<float>(a.scale));
    vDrawPixelArea(a.x, a.y, a.w, a.h, 1, 1, a.w, a.h, array.data());
    const Rows drawn = takeDrawn();
    int shown = 0;
    for (int row = 0; row < 201; ++row) {
      for (int column = 0; column < 201; ++column) {
        const int expected = a.valueAt(column, row);
        const int dx = column - corner.first, dy = row - corner.second;
        const bool inDrawn =
            !drawn.empty() && dy >= 0 && dy < std::ssize(drawn) && dx >= 0 && dx < std::ssize(drawn[0]);
        ASSERT_EQ(inDrawn ? drawn[dy][dx] : 0, expected) << "round " << round << " at " << column << ", " << row;
        shown += expected != 0;
      }
    }
    const Reports reports = messages.take();
    // An area that misses the raster altogether is an error only when it is replicated; a single
    // copy vanishes silently in this window mode.
    EXPECT_EQ(shown == 0 && a.xExtent != 0, reports == Reports{error(Message::PixelOutsideRaster)}) << round;
  }
}

TEST_F(Pixels, TheRasterCutsAnAreaAndWarnsUnlessAWindowIsOn) {
  // The raster has columns and rows 0 to 200, so three pixels from 198 just fit. An area cut on
  // two sides still gives one number: at 199, 200 it loses its right column and lower row but
  // reports only -23.
  const struct {
    int x, y;
    Rows expected;
    Reports reports;
  } cases[] = {{198, 199, {{1, 2, 3}, {4, 5, 6}}, {}},
               {-2, 0, {{3}, {6}}, {-21}},
               {199, 0, {{1, 2}, {4, 5}}, {-22}},
               {199, 200, {{1, 2}}, {-23}},
               {-1, -1, {{5, 6}}, {-24}},
               {INT_MAX, -1, {}, {-22}},
               {INT_MIN, INT_MAX, {}, {-23}}};
  for (const auto& c : cases) {
    EXPECT_EQ(sixAt(c.x, c.y), c.expected);
    EXPECT_EQ(messages.take(), c.reports);
  }
  vSetWindowMode(2);
  EXPECT_EQ(sixAt(-2, 0), (Rows{{3}, {6}}));
}

TEST_F(Pixels, ADeepZoomSendsOnlyWhatShows) {
  vSetWindowMode(2);
  // The scaled area would be 1500000000 pixels wide, so the library has to work out the visible
  // part before it sends rows.
  vSetPixelTransform(0, 5e8f, 5e8f);
  const Rows rows = sixAt(-500000000 + 100, -500000000 + 50);
  ASSERT_EQ(rows.size(), 201u);
  // The position puts the edge between values 1 and 2 at column 100 and the edge between the
  // array's rows at row 50, so these four pixels surround the point where four cells meet.
  EXPECT_EQ((Rows{{rows[49][99], rows[49][100]}, {rows[50][99], rows[50][100]}}), (Rows{{1, 2}, {4, 5}}));
}

TEST_F(Pixels, ACellArrayFillsItsRectangleExactly) {
  vSetPixelReplication(100, 100);
  // Both corner pixels belong to the rectangle: 10 to 15 is six columns and 10 to 13 four rows,
  // two by two for each cell. The corners may come in either order, and the replication has no
  // effect.
  vDrawCellArray(15, 13, 10, 10, 3, 2, 1, 1, 3, 2, kSix);
  EXPECT_EQ(takeDrawn(), (Rows{{1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}, {4, 4, 5, 5, 6, 6}, {4, 4, 5, 5, 6, 6}}));
  // Heights count from the bottom and rows from the top, so height 13 is row 200 - 13 = 187.
  EXPECT_EQ(corner, std::pair(10, 187));
  // The quarter turn applies to a cell array, but the scales of 9 do not, as the rectangle alone
  // sets the size.
  vSetPixelTransform(1, 9, 9);
  vDrawCellArray(10, 10, 13, 12, 3, 2, 1, 1, 3, 2, kSix);
  EXPECT_EQ(takeDrawn(), (Rows{{3, 3, 6, 6}, {2, 2, 5, 5}, {1, 1, 4, 4}}));

  // For some of these, cells * (pixels / cells) rounds to just under the pixels.
  vSetPixelTransform(0, 1, 1);
  const std::vector<int> cells(41, 1);
  for (size_t pixels = 1; pixels <= 200; ++pixels) {
    // Below 41 pixels some cells have to be dropped, yet the row must still be exactly as wide as
    // the rectangle.
    vDrawCellArray(0, 0, static_cast<float>(pixels - 1), 0, 41, 1, 1, 1, 41, 1, cells.data());
    EXPECT_EQ(takeDrawn().at(0).size(), pixels);
  }
}

TEST_F(Pixels, ADeviceThatScalesGetsTheCellsAndTheirTarget) {
  device.accept({DriverOp::CellDraw});
  vSetPixelTransform(0, 2, 3);
  vSetPixelReplication(14, 6);
  vDrawPixelArea(20, 30, 3, 2, 1, 1, 3, 2, kSix);
  // A copy measures 6 x 6, so an extent of 14 x 6 holds two whole ones. Each takes four calls, two
  // of them rows, and one further call comes ahead of both.
  EXPECT_EQ(device.count(DriverOp::CellDraw), 1 + 2 * 4);
  const std::vector<DeviceCall> calls = device.calls(DriverOp::CellDraw);
  // Calls 1 to 4 belong to the first copy, so 5 starts the second one, 6 columns to the right, and
  // 7 is its second row.
  const PixelArea second = calls.at(5).values.area;
  EXPECT_EQ((std::vector{second.x, second.y, second.width, second.height, second.targetWidth, second.targetHeight}),
            (std::vector{26, 30, 3, 2, 6, 6}));
  EXPECT_EQ(calls.at(7).ints, (std::vector{4, 5, 6}));
  // The two columns left over, 14 - 2 * 6, are a cut copy, which comes as ready-scaled pixel rows
  // instead.
  EXPECT_EQ(takeDrawn(), (Rows{{1, 1}, {1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}}));
}

TEST_F(Pixels, OutlinesAndDotsStandInWhateverTheViewport) {
  const VLimits2D user = {0, 1, 0, 1}, picture = {50, 150, 50, 150};
  vSetViewport2D(&user, &picture);
  vSetPixelDisplayMode(0);
  EXPECT_EQ(sixAt(10, 20), Rows{});
  vSetPixelDisplayMode(2);
  vDrawPixelArea(10, 20, 3, 2, 1, 1, 3, 2, kSix);
  EXPECT_EQ(device.count(DriverOp::PixelDraw), 0);
  device.decline({DriverOp::PixelDraw});
  vDrawPixel(7, 0, 1);
  // Four ends trace the outline clockwise from the top left, where row 20 is height 200 - 20 =
  // 180. The fifth is the single pixel, drawn as a dot since the device now declines pixels.
  const std::vector<Point2> ends = {{13, 180}, {13, 178}, {10, 178}, {10, 180}, {7, 200}};
  ASSERT_EQ(device.lines().size(), ends.size());
  for (size_t i = 0; i < ends.size(); ++i) EXPECT_LT(length(device.lines()[i].to - ends[i]), 0.01f);

  VPoint2D position;
  int pixel[2];
  // The conversion also has to work for a pixel outside the raster, there and back. Column 100 is
  // the middle of the viewport from 50 to 150, hence 0.5.
  vEnqPosOfPixel(100, -7, &position);
  EXPECT_NEAR(position.x, 0.5, 1e-4);
  vEnqPixelPos(position.x, position.y, pixel);
  EXPECT_EQ(std::pair(pixel[0], pixel[1]), std::pair(100, -7));
}

TEST_F(Pixels, PackedFieldsAreReadInEitherOrderAndWrittenWithinBounds) {
  const int words[] = {0x11223344, 0x55667788};
  vDefinePixelPacking(8, 4, 4, 1, 1);
  // Fields of 4 bits lie 8 bits apart, four to a word. Rows do not start on a new word: the second
  // row begins with the last field of the first word.
  vDrawPixelArea(0, 0, 3, 2, 1, 1, 3, 2, words);
  EXPECT_EQ(takeDrawn(), (Rows{{1, 2, 3}, {4, 5, 6}}));
  // Now each word is read from its low end, giving 4, 3, 2 and then 1, 8, 7 as rows. Drawing from
  // the second column leaves 3, 2 and 8, 7.
  vDefinePixelPacking(8, 4, 4, -5, 1);
  vDrawPixelArea(0, 0, 3, 2, 2, 1, 2, 2, words);
  EXPECT_EQ(takeDrawn(), (Rows{{3, 2}, {8, 7}}));

  int target[] = {0x11223344};
  vGetPixelArea(0, 0, 4, 1, 2, 1, 2, 1, target);
  EXPECT_EQ(target[0], 0x11223344) << "the device declines";
  device.answer(DriverOp::PixelGet, [] {
    // The values 0xFFFA0 and 0xFFFA1 are wider than a field, so any bits not cut off would spill
    // into the neighbours.
    std::iota(drivercall_.ivalues.begin(), drivercall_.ivalues.begin() + 2, 0xFFFA0);
    return true;
  });
  vDefinePixelPacking(8, 8, 4, 1, 3);
  vGetPixelArea(0, 0, 4, 1, 2, 1, 2, 1, target);
  // Only fields 2 and 3 were asked for, so 11 and 44 survive. Kind 3 runs from right to left,
  // which puts A1 before A0.
  EXPECT_EQ(target[0], 0x11A1A044);
  // Reading a single pixel ignores the packing and returns the whole value.
  vGetPixel(1, 1, target);
  EXPECT_EQ(target[0], 0xFFFA0);
}

TEST_F(Pixels, BadArgumentsGetTheirNumbers) {
  // Static, because lambdas that turn into plain function pointers cannot capture a local array.
  static int array[6] = {-1, 300, 3, 4, 5, 6};
  const std::pair<void (*)(), Reports> cases[] = {
      {[] { vDrawPixel(201, 0, 1); }, {187}},
      {[] { vGetPixel(0, -1, array); }, {187}},
      {[] { vDrawPixel(0, 0, 256); }, {-193}},
      {[] { vDrawPixelArea(0, 0, 3, 2, 1, 1, 3, 2, array); }, {-193}},
      {[] { vDrawPixelArea(0, 0, 3, 2, 0, 1, 3, 2, array); }, {185}},
      {[] { vDrawPixelArea(0, 0, 3, 2, INT_MAX, 1, 3, 2, array); }, {186}},
      {[] { vDrawCellArray(0, 0, 9, 9, 3, 2, 1, 1, 0, 2, array); }, {185}},
      {[] { vGetPixelArea(199, 0, 3, 2, 1, 1, 3, 2, array); }, {187}},
      {[] { vGetPixelArea(INT_MAX, 0, 3, 2, 1, 1, 3, 2, array); }, {188}},
      {[] { vCopyPixelArea(0, 2, 0, 0, 1, 1, 0, 0); }, {197}},
      {[] { vCopyPixelArea(0, 2, 0, 0, 0, 1, 0, 0); }, {}},
      {[] { vDefinePixelPacking(8, 8, 5, 1, 1); }, {-191}},
      {[] { vDefinePixelPacking(2, 2, INT_MAX, 1, 1); }, {-191}},
      {[] { vDefinePixelPacking(8, 9, 4, 1, 1); }, {-192}},
      {[] { vSetPixelTransform(7, 2, NAN); }, {-190, -189}},
      {[] { vSetPixelDisplayMode(3); }, {-195}},
  };
  for (const auto& [call, reports] : cases) {
    call();
    EXPECT_EQ(messages.take(), reports);
  }
  // Colours out of range are still drawn, with -1 as 0 and 300 as 255. Calls refused with an error
  // have left nothing behind, or the rectangle would be larger.
  EXPECT_EQ(takeDrawn(), (Rows{{0, 255, 3}, {4, 5, 6}}));
}

TEST(PixelsOnAnImage, WildArgumentsAreHarmless) {
  MessageCatcher messages;
  // Extremes sit beside ordinary values, so that overflowing sums and products turn up in many
  // combinations; the fixed seed makes a failure repeatable.
  const int ints[] = {INT_MIN, -40, -1, 0, 1, 2, 3, 40, INT_MAX};
  const float reals[] = {NAN, INFINITY, -1e30f, 0, 1e-30f, 0.4f, 1, 7.5f, 1e9f, 1e30f};
  std::mt19937 random(1);
  const auto i = [&] { return ints[random() % std::size(ints)]; };
  const auto r = [&] { return reals[random() % std::size(reals)]; };
  vSetErrorMode(0);
  startImage(vPng, "out.png", {12, 12});
  for (int round = 0; round < 3000; ++round) {
    vDefinePixelPacking(0, 0, 0, 0, 1 + round % 8);
    vSetPixelTransform(i(), r(), r());
    vSetPixelReplication(i(), i());
    vSetPixelDisplayMode(i());
    vDrawPixelArea(i(), i(), 3, 2, 1, 1, 3, 2, kSix);
    vDrawPixelArea(0, 0, 3, 2, i(), i(), i(), i(), kSix);
    vDrawCellArray(r(), r(), r(), r(), 3, 2, 1, 1, 3, 2, kSix);
    vDrawPixel(i(), i(), i());
  }
  // After all the rounds an ordinary pixel must still reach the file, which shows that the page
  // and the device have survived.
  vDrawPixel(34, 34, vTrueCol(0, 0, 1));
  EXPECT_EQ(finishImage("out.png").at(34, 34), kBluePixel);
}

}  // namespace
}  // namespace vexo::test
