// From moves and draws to driver operations: clipping, dashes and wide lines.

#include <functional>
#include <random>
#include <string>
#include <utility>

#include "kernel/geometry/line_piece.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "tests/lines/drawing.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

using enum DriverOp;

// Even-odd rule: counts the edges that cross the ray from p to the right. The test of y is true
// for one end of an edge and false for the other, so a shared corner isn't counted twice and a
// horizontal edge is passed over before it could divide by zero. In the triangle (30, 20), (90,
// 20), (60, 100), the point (60, 60) has one crossing on its right, at x = 75, and is inside. The
// polygon must not be empty; its last point is joined to its first.
bool encloses(const std::vector<Point2>& polygon, Point2 p) {
  bool inside = false;
  Point2 a = polygon.back();
  for (const Point2 b : polygon) {
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    a = b;
  }
  return inside;
}

/// Everything that a device has drawn or filled.
class Ink {
 public:
  // Takes copies, so clearing the device later doesn't change it. Fills that the device declined
  // are left out. The polygons of one fill are kept as separate areas, so one that cuts a hole in
  // another would still count as covered.
  explicit Ink(const RecordingDevice& device) : lines_(device.lines()) {
    for (const DeviceCall& call : device.calls()) {
      if (call.done && call.op == PolygonFill) areas_.insert(areas_.end(), call.polygons.begin(), call.polygons.end());
      if (call.done && call.op == RectangleFill) boxes_.push_back(call.values.box);
    }
  }

  // The radius widens the lines but not the fills. Most tests of wide lines pass 0.11, half the
  // device's pen of 0.2 and a little slack; with 0, a point beside a line counts only if a fill
  // covers it.
  bool covers(Point2 p, float penRadius) const {
    return std::ranges::any_of(lines_,
                               [&](auto& line) { return distanceToLine(p, line.from, line.to) <= penRadius; }) ||
           std::ranges::any_of(areas_, [&](auto& area) { return encloses(area, p); }) ||
           std::ranges::any_of(boxes_, [&](auto& box) { return box.contains(p); });
  }

 private:
  std::vector<DrawnLine> lines_;
  std::vector<std::vector<Point2>> areas_;
  std::vector<Box2> boxes_;
};

/// The dashes of horizontal lines at y = 50, by their ends.
void expectDashes(const RecordingDevice& device, const std::vector<std::pair<float, float>>& spans) {
  std::vector<DrawnLine> expected;
  for (const auto& [from, to] : spans) expected.push_back({{from, 50}, {to, 50}});
  expectLines(device, expected);
}

void useFineSteps() { vexo10_.devicestep = 0.01f; }

TEST(Lines, AMoveReachesTheDeviceOnlyInFrontOfALine) {
  RecordingDevice device(DeviceKind::Capable);
  device.start();
  drawLine({1, 1}, {2, 2});
  device.clear();
  // The two moves add up to (10, 20), and just that place is sent, once a line needs it. The later
  // lines start where the device already is, so they need no MoveTo. The last one has no length
  // and is still sent, which makes a dot.
  vMoveTo2D(5, 5);
  vMoveBy2D(5, 15);
  vDrawLineBy2D(10, 0);
  vDraw2(20, 40, 1, 1);
  vDrawLineBy2D(0, 0);
  EXPECT_EQ(device.ops(), (Ops{MoveTo, LineTo, LineTo, LineTo}));
  expectLines(device, {{{10, 20}, {20, 20}}, {{20, 20}, {20, 40}}, {{20, 40}, {20, 40}}});
}

TEST(Lines, InvisibleLinesOnlyMove) {
  RecordingDevice device;
  device.start();
  const StoreListener store;
  vSetLineVis(0);
  vDrawLineTo2D(10, 10);
  // With visibility 0 the store gets a move in place of the draw, and the position still advances
  // to (10, 10). Any other value tried here, such as 7, counts as visible. The relative line is
  // then posted with its absolute end, z included.
  EXPECT_EQ(store.requests.back().op, StoreOp::Move);
  vSetLineVis(7);
  vDrawLineBy2D(5, 0);
  EXPECT_EQ(store.requests.back().op, StoreOp::Draw);
  EXPECT_EQ(store.requests.back().reals, (std::vector<float>{15, 10, 0}));
  expectLines(device, {{{10, 10}, {15, 10}}});
}

TEST(Lines, PolylinesAndTheirSets) {
  RecordingDevice device;
  MessageCatcher messages;
  device.start();
  VPoint2D points[] = {{10, 10}, {20, 10}, {20, 30}};
  // The first polyline starts at the current position, (0, 0), not at its first point. The
  // relative one adds (10, 10) to (20, 10) and ends at (30, 20). A count of 0 is allowed even with
  // a null pointer, while -1 is an error.
  vDrawPolylineTo2D(2, points);
  vDrawPolylineBy2D(1, points);
  vDrawPolylineTo2D(0, nullptr);
  expectLines(device, {{{0, 0}, {10, 10}}, {{10, 10}, {20, 10}}, {{20, 10}, {30, 20}}});
  EXPECT_TRUE(messages.empty());
  vDrawPolylineBy2D(-1, points);
  EXPECT_EQ(messages.take(), Reports{error(Message::NegativePointCount)});

  device.clear();
  // In a set, unlike above, each line begins with a move to its own first point. The entries with
  // counts 0 and -9 draw nothing, so their null pointers do no harm.
  const VPolyline2D set[] = {{2, points}, {0, nullptr}, {-9, nullptr}, {2, points + 1}};
  vDrawPolylineSet2D(4, set);
  expectLines(device, {{{10, 10}, {20, 10}}, {{20, 10}, {20, 30}}});

  device.clear();
  const int lineCount = 3, counts[] = {2, 0, 2};  // from Fortran the empty line takes a point
  const float x[] = {1, 2, 3, 4, 5}, y[] = {6, 7, 8, 9, 10};
  plsto2_(&lineCount, counts, x, y);
  // The empty line uses up (3, 8), so the last line begins at the fourth point, (4, 9).
  expectLines(device, {{{1, 6}, {2, 7}}, {{4, 9}, {5, 10}}});
}

TEST(Lines, ADeviceThatTransformsGetsUserPoints) {
  RecordingDevice device(DeviceKind::Full3D);
  device.start();
  vScale(2);
  drawLine({1, 2}, {3, 4});
  EXPECT_EQ(device.last(GlobalMatrix).reals[0], 2);
  device.clear();
  // The matrix has gone to the device, so the points arrive without the factor 2, and 700 isn't
  // clipped here. The line to NaN produces no call.
  drawLine({5, 6}, {700, 8});
  vDrawLineTo2D(kNaN, 0);
  EXPECT_EQ(device.ops(), (Ops{MoveTo3D, LineTo3D}));
  expectLines(device, {{{5, 6}, {700, 8}}});
}

TEST(Lines, BadEndsAreDroppedAndDrawingGoesOn) {
  RecordingDevice device;
  device.start();
  vSetWindowMode(2);
  for (const float bad : {kNaN, kInfinity, -kInfinity}) {
    device.clear();
    // The bad end drops this line and also leaves no valid start for the next one, so the draw to
    // (30, 30) acts as a move. The draw after it is the first to show.
    drawLine({10, 10}, {bad, 20});
    vDrawLineTo2D(30, 30);
    vDrawLineTo2D(40, 30);
    expectLines(device, {{{30, 30}, {40, 30}}});
  }
}

TEST(Clipping, WarnsOnceForEachLimitWhileThereIsNoWindow) {
  RecordingDevice device;
  MessageCatcher messages;
  device.start();
  // Style 1 cuts the line into dashes, and the warnings must still come once for the line and not
  // for each dash. The second round expects both again, so they aren't limited to the first line
  // that leaves.
  for (const int style : {0, 1}) {
    vSetBrokenLine(style);
    drawLine({100, 100}, {1e30f, -1e30f});
    EXPECT_EQ(messages.take(), (Reports{warning(Message::BeyondRightLimit), warning(Message::BeyondBottomLimit)}));
  }
  // Window mode 2 clips, and then leaving the limits is no cause for a warning.
  vSetWindowMode(2);
  drawLine({100, 100}, {-500, 500});
  EXPECT_TRUE(messages.empty());
}

TEST(Clipping, WarnsOfDepthsOffTheDeviceWithinWhicheverLimitsHoldLast) {
  RecordingDevice device(DeviceKind::Plotter, [] {
    vexo10_.devicewindow.zmin = -10;
    vexo10_.devicewindow.zmax = 10;
  });
  MessageCatcher messages;
  device.start();
  // Sets depth limits of -depth to depth around the same picture. Limits of 5 lie within the
  // device's 10 and need no check of their own; limits of 100 do. What was found for the narrow
  // ones must not outlive them.
  const auto viewDepths = [](float depth) {
    const VLimits3D box = {0, 200, 0, 200, -depth, depth};
    const VLimits2D picture = {0, 200, 0, 200};
    vSetViewport3D(&box, &picture);
  };
  const auto drawTo = [](float z) {
    vMoveTo3D(100, 100, 0);
    vDrawLineTo3D(120, 100, z);
  };
  // Each leaves depth limits wider than the device's, some after a time within them.
  const std::vector<std::pair<std::string, std::function<void()>>> setups = {
      {"the first viewport", [] {}},
      {"a deeper viewport",
       [&] {
         viewDepths(5);
         drawTo(0);
         viewDepths(100);
       }},
      {"a restored state",
       [&] {
         viewDepths(100);
         vSaveVexoState();
         viewDepths(5);
         drawTo(0);
         vRestoreVexoState(1);
       }},
  };
  for (const auto& [name, setup] : setups) {
    setup();
    EXPECT_TRUE(messages.empty()) << name;
    // A depth of 50 is within the viewport's limits but beyond the device's 10, so it must warn,
    // while 8 is within both. The round before leaves its state behind, so each set-up starts from
    // the one above.
    drawTo(50);
    EXPECT_EQ(messages.take(), Reports{warning(Message::BeyondUpperZLimit)}) << name;
    drawTo(8);
    EXPECT_TRUE(messages.empty()) << name;
  }
}

TEST(Clipping, LimitsOnTheDeviceLeaveTheRangeWarningsAsTheyWere) {
  // Ends at and about the corners of the limits, under viewports whose mappings round: knowing that the limits lie on
  // the device must never hide a warning that the check of each point gives.
  RecordingDevice device;
  MessageCatcher messages;
  device.start();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  // The next float above or below, the smallest step by which an end can miss a limit.
  const auto near = [&](float value) { return std::nextafter(value, unit(random) < 0.5f ? -kInfinity : kInfinity); };
  int knownOnDevice = 0, warned = 0;
  for (int trial = 0; trial < 200; ++trial) {
    // The size runs from 2^-10 to 2^20, so the mapping to the paper rounds differently from trial
    // to trial.
    const float low = unit(random) * 1e3f - 500, size = std::exp2(unit(random) * 30 - 10);
    const VLimits2D user = {low, low + size, -low, -low + size * (0.5f + unit(random))};
    // The whole paper, or a part of it; without clipping at the user box, the limits are the paper mapped back.
    const float inset = trial % 2 == 0 ? 0 : 20;
    const VLimits2D picture = {unit(random) * inset, 200 - unit(random) * inset, unit(random) * inset,
                               200 - unit(random) * inset};
    vSetViewportMode(trial % 3);
    vSetViewportClipSwitch(trial % 4 < 2);
    vSetViewport2D(&user, &picture);
    knownOnDevice += clipstate_.limitsOnDevice;
    // A copy, because warningsOf sets the viewport again and with it clipstate_.
    const Box3 limits = clipstate_.limits;
    for (const Point2 corner : {limits.low(), limits.high(), Point2{limits.xmin, limits.ymax}}) {
      for (const Point2 end : {corner, Point2{near(corner.x), near(corner.y)}}) {
        // Sets the viewport anew so that both runs start from the same state. With false the flag
        // is forced off and each point is checked; with true it stays as the viewport set it, and
        // is not switched on where the kernel had it off.
        const auto warningsOf = [&](bool mayKnow) {
          vSetViewport2D(&user, &picture);
          clipstate_.limitsOnDevice = clipstate_.limitsOnDevice && mayKnow;
          drawLine(Box2(limits).centre(), end);
          return messages.take();
        };
        const Reports checked = warningsOf(false);
        EXPECT_EQ(warningsOf(true), checked) << "trial " << trial;
        warned += !checked.empty();
      }
    }
  }
  // Guards against a test that proves nothing: some trials must have had the flag set, and some
  // ends must have warned.
  EXPECT_GT(knownOnDevice, 0);
  EXPECT_GT(warned, 0);
}

TEST(Clipping, AFarEndDoesNotBendWhatShows) {
  const Box2 box = {0, 100, 0, 100};
  // The slope is 1/2, so 60 to the left of (60, 50) the line is 30 lower and enters at (0, 20).
  // With the far end at -2e30, working from that end would lose the small numbers to rounding.
  const auto left = clipsegmentxy_({{-2e30f, -1e30f, 0}, {60, 50, 0}}, box);
  ASSERT_TRUE(left);
  EXPECT_TRUE(isAt(left->from.xy(), {0, 20}));
  // Both ends are outside and the line passes the corner: at y = 100 it is at x = -5, so nothing
  // is left.
  EXPECT_FALSE(clipsegmentxy_({{-10, 95, 0}, {10, 115, 0}}, box));
  // Depth rises by 1 for each unit of x, from -10 at x = 0, so depths 0 to 10 lie between x = 10
  // and x = 20.
  EXPECT_EQ(clipsegmentz_({{0, 0, -10}, {40, 0, 30}}, 0, 10), (LinePiece{{10, 0, 0}, {20, 0, 10}}));
}

// Looks at points on a circle of radius 0.1 about p. If one of them differs from p, a border is so
// close that rounding could decide the outcome, and the caller leaves p out.
bool isNearBoundary(Point2 p, const std::function<bool(Point2)>& shows) {
  for (float angle = 0; angle < kTwoPi; angle += 0.3f) {
    if (shows(p + Point2{std::cos(angle), std::sin(angle)} * 0.1f) != shows(p)) return true;
  }
  return false;
}

/// Draws random polylines, half of them on a grid, and compares the ink along them with `shows`.
void expectShowsWhere(RecordingDevice& device, const std::function<bool(Point2)>& shows) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 200; ++trial) {
    // Odd trials use multiples of 10 from 0 to 120, which puts points and whole lines on the edges
    // and corners of the test windows. Even trials use hundredths from 0 to 119.99.
    const auto coordinate = [&] { return trial % 2 ? (random() % 13) * 10.0f : (random() % 12000) / 100.0f; };
    std::array<Point2, 4> path;
    for (Point2& p : path) p = {coordinate(), coordinate()};
    device.clear();
    vMoveTo2D(path[0].x, path[0].y);
    for (size_t i = 1; i < path.size(); ++i) vDrawLineTo2D(path[i].x, path[i].y);

    const Ink ink(device);
    for (size_t i = 1; i < path.size(); ++i) {
      for (int step = 0; step <= 40; ++step) {
        const Point2 p = path[i - 1] + (path[i] - path[i - 1]) * (step / 40.0f);
        if (isNearBoundary(p, shows)) continue;
        ASSERT_EQ(ink.covers(p, 0.01f), shows(p)) << "trial " << trial << " at " << p.x << ", " << p.y;
      }
    }
    // The samples above lie on the path, so they can't see ink elsewhere. This asks the reverse:
    // the middle of each line drawn must lie on some part of the path.
    for (const DrawnLine& line : device.lines()) {
      const Point2 middle = (line.from + line.to) / 2;
      float nearest = kInfinity;
      for (size_t i = 1; i < path.size(); ++i)
        nearest = std::min(nearest, distanceToLine(middle, path[i - 1], path[i]));
      ASSERT_LT(nearest, 0.01f) << "a stray line in trial " << trial;
    }
  }
}

// The outline is given by draws, and visibility 0 keeps them from showing on the device.
// Afterwards visibility is set to 1, whatever it was before. A second capture with the same number
// adds another outline to it, as number 1 does with two separate areas.
void capturePolygon(int ident, const std::vector<Point2>& polygon) {
  vSetLineVis(0);
  vSetPolygonIdent(ident);
  vStartPolygon();
  for (const Point2 p : polygon) vDrawLineTo2D(p.x, p.y);
  vEndPolygon();
  vSetLineVis(1);
}

TEST(Clipping, RectangularWindowAndMask) {
  RecordingDevice device;
  // Limits may come in either order: 100, 20 is the range 20 to 100, and the mask's 70, 30 is 30
  // to 70.
  setWindow({100, 20, 10, 90});
  setMask({40, 60, 70, 30});
  expectShowsWhere(device, [](Point2 p) {
    return Box2{20, 100, 10, 90}.contains(p) && !Box2{40, 60, 30, 70}.contains(p);
  });
}

TEST(Clipping, PolygonalWindowAndMaskSurviveBeingSwitched) {
  RecordingDevice device;
  MessageCatcher messages;
  vSetWorkspaceLimit(20000);
  vDefinePolygonWorkspace(1000);
  // The notch reaches down to (60, 40), so one line can enter and leave this window more than
  // once.
  const std::vector<Point2> concave = {{10, 10}, {110, 10}, {110, 80}, {60, 40}, {10, 80}};
  const std::vector<Point2> apart = {{40, 90}, {80, 90}, {60, 110}};
  const std::vector<Point2> hole = {{30, 20}, {90, 20}, {60, 100}};
  capturePolygon(1, concave);
  capturePolygon(1, apart);
  capturePolygon(2, hole);
  const int windowIdent = 1, maskIdent = 2;
  vSetPolygonWindow(&windowIdent, 1);
  vSetPolygonMask(&maskIdent, 1);
  // Switches both off and on again in a different order. The polygons aren't given a second time,
  // so the modes must bring back the ones chosen above.
  vSetMaskMode(0);
  vSetWindowMode(0);
  vSetWindowMode(1);
  vSetMaskMode(1);
  vClearViewport();
  expectShowsWhere(device,
                   [&](Point2 p) { return (encloses(concave, p) || encloses(apart, p)) && !encloses(hole, p); });
  EXPECT_TRUE(messages.empty());
}

TEST(Dashes, AFittedPatternIsCentredAndShortLinesGetOneRepeat) {
  RecordingDevice device(DeviceKind::Plotter, useFineSteps);
  device.start();
  setDashes({1, 10, 5, 0});
  drawLine({10, 50}, {44, 50});
  vDrawLineBy2D(4, 0);
  // The 34 units hold dashes and gaps of 5, and what is left over is shared between the two end
  // dashes: 4.5 + 5 + 5 + 5 + 5 + 5 + 4.5. The line of 4 is shorter than a repeat, so one repeat
  // is shrunk to fit: half a dash, a gap, half a dash, or 2.5, 5, 2.5 times 0.4.
  expectDashes(device, {{10, 14.5f}, {19.5f, 24.5f}, {29.5f, 34.5f}, {39.5f, 44}, {44, 45}, {47, 48}});

  device.clear();
  vSetBrokenLine(3);
  drawLine({10, 50}, {20, 50});
  expectDashes(device, {{10, 13}, {14.5f, 15.5f}, {17, 20}});
}

TEST(Dashes, AContinuousPatternRunsOnUntilAMove) {
  RecordingDevice device;
  device.start();
  setDashes({-1, 10, 5, 0});
  drawLine({10, 50}, {13, 50});
  vDrawLineBy2D(5, 0);
  vDrawLineBy2D(1, 0);
  vDrawLineBy2D(8, 0);
  drawLine({100, 50}, {107, 50});
  // The second line finishes the dash begun by the first, 3 + 2 = 5, and goes into the gap. The
  // third lies within that gap and draws nothing, and the fourth waits 1 more for its dash. The
  // move to x = 100 starts the pattern afresh.
  expectDashes(device, {{10, 13}, {13, 15}, {20, 25}, {100, 105}});
}

TEST(Dashes, LeavingOutWhatCannotShowKeepsThePhase) {
  RecordingDevice device(DeviceKind::Plotter, useFineSteps);
  setWindow({0, 30, 0, 100});
  setDashes({-1, 10, 5, 0});
  drawLine({-100003, 50}, {1000, 50});
  // At x = 0 the line is 100003 long, 3 into a repeat of 10, so 2 of the dash remain. The part
  // outside the window isn't drawn but still has to be counted.
  expectDashes(device, {{0, 2}, {7, 12}, {17, 22}, {27, 30}});

  device.clear();
  vDrawLineTo2D(0.5f, 50);  // 101003 long so far, so a dash begins 7 further on
  expectDashes(device, {{30, 28}, {23, 18}, {13, 8}, {3, 0.5f}});

  device.clear();
  setDashes({1, 10, 5, 0});
  drawLine({-100000, 50}, {24, 50});
  // A fitted pattern depends on the whole length. 100024 leaves the same remainder of 4 as the 34
  // above, so the last dash is again 4.5.
  expectDashes(device, {{0, 4.5f}, {9.5f, 14.5f}, {19.5f, 24}});
}

TEST(Dashes, FarEndsAndTinyRepeatsTakeBoundedWork) {
  RecordingDevice device;
  vSetWindowMode(2);
  for (const int clipping : {1, -1}) {
    vSetClippingMode(clipping);
    for (const int kind : {1, -1}) {
      setDashes({kind, 10, 5, 0});
      for (const auto& [from, to] : {std::pair{0.0f, 1e30f}, {-1e30f, 200}, {-3e38f, 3e38f}, {1e12f, -1e20f}}) {
        device.clear();
        drawLine({from, 50}, {to, 50});
        // About 20 repeats fit across the 200 units of paper. The count must stay near that
        // however far off the ends are, with either way of clipping.
        EXPECT_NEAR(device.lines().size(), 22, 4) << kind << ": " << from << " to " << to;
      }
    }
  }
  device.clear();
  setDashes({1, 1e-20f, 5e-21f, 0});
  drawLine({10, 50}, {90, 50});
  drawLine({0, 50}, {1e-17f, 50});
  // Some 8e21 repeats would fall on the first line, so it comes out as one solid piece. The second
  // is too short to see and still makes one line.
  expectDashes(device, {{10, 90}, {0, 0}});
}

TEST(Dashes, AreLeftToADeviceThatCanDrawThem) {
  RecordingDevice device(DeviceKind::Capable);
  device.start();
  vSetBrokenLine(1);
  drawLine({10, 50}, {70, 50});
  EXPECT_EQ(device.count(LineTo), 1);
  EXPECT_EQ(device.count(SolidLineTo), 0);
  // Mode 1 has the kernel make the dashes, which go out as SolidLineTo. Nothing is cleared in
  // between, so the LineTo still counted is the first line's.
  vSetBrokenLineMode(1);
  drawLine({10, 50}, {70, 50});
  EXPECT_EQ(device.count(LineTo), 1);
  EXPECT_EQ(device.count(SolidLineTo), 11);
}

class WideLinesMadeBy : public testing::TestWithParam<WideLines> {
 protected:
  // GetParam is static, so the lambda needs no capture. Each TEST_P below runs once for each of
  // the three ways.
  RecordingDevice device{DeviceKind::Filling, [] { vexv40_.widelines = GetParam(); }};
};
INSTANTIATE_TEST_SUITE_P(Kernel, WideLinesMadeBy,
                         testing::Values(WideLines::NestedOutlines, WideLines::ParallelStrokes,
                                         WideLines::FilledOutline));

/// How far a point lies outside a line of this half width and end; negative inside.
float outside(Point2 p, Point2 from, Point2 to, float half, int lineEnd) {
  // Round ends are simply a distance from the segment. The others are measured along and across
  // the line: end 0 stops at the end point and end 1 goes on by half the width. For a line from
  // (50, 50) to (60, 50) with half 3, the point (62, 50) gives 2 for end 0, outside, and -1 for
  // end 1, inside. Those two ends need a line with some length, or along divides by zero.
  if (lineEnd == 2) return distanceToLine(p, from, to) - half;
  const float length = distance(from, to);
  const Point2 along = (to - from) / length;
  const Point2 offset = p - (from + to) / 2;
  return std::max(std::abs(cross(along, offset)) - half, std::abs(dot(along, offset)) - length / 2 - lineEnd * half);
}

TEST_P(WideLinesMadeBy, CoverTheirShapeWithEveryEndAndDirection) {
  vSetLineWidth(6);
  for (const int lineEnd : {0, 1, 2}) {
    vSetLineEnd(lineEnd);
    for (const Point2 to : {Point2{60, 50}, {50, 40}, {58, 53}, {47, 59}}) {
      device.clear();
      drawLine({50, 50}, to);
      const Ink ink(device);
      for (float x = 38; x < 66; x += 0.61f) {
        for (float y = 34; y < 66; y += 0.59f) {
          const float beyond = outside({x, y}, {50, 50}, to, 3, lineEnd);
          // Points within 0.3 of the rim are skipped, since strokes and polygons meet the exact
          // shape only roughly there.
          if (std::abs(beyond) < 0.3f) continue;
          ASSERT_EQ(ink.covers({x, y}, 0.11f), beyond < 0) << "end " << lineEnd << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST_P(WideLinesMadeBy, KeepTheirWidthWhenShorterThanThePen) {
  // The device's pen is 0.2: a piece shorter than that, a hair off the axes or not, is as wide as a long one.
  vSetLineWidth(6);
  for (const Point2 along : {Point2{1e-4f, 0.1f}, {0, 0.1f}, {0.1f, -1e-4f}, {0.05f, 0.087f}}) {
    device.clear();
    drawLine({50, 50}, Point2{50, 50} + along);
    const Ink ink(device);
    const Point2 middle = Point2{50, 50} + along / 2;
    // A unit vector at right angles to the line. Offsets up to 2.5 stay inside the half width of
    // 3.
    const Point2 across = Point2{-along.y, along.x} / length(along);
    for (const float offset : {-2.5f, -1.0f, 1.0f, 2.5f}) {
      EXPECT_TRUE(ink.covers(middle + across * offset, 0.11f)) << along.x << ", " << along.y << " at " << offset;
    }
  }
}

TEST_P(WideLinesMadeBy, LeaveThePenReadyForAThinLine) {
  for (const float length : {20, 0}) {
    vSetLineWidth(4);
    drawLine({10, 10}, {10 + length, 10});
    vSetLineWidth(0);
    device.clear();
    // Making a wide line can leave the device's pen somewhere else. The thin line must still start
    // at the end of the wide one, also when that had no length.
    vDrawLineTo2D(50, 50);
    expectLines(device, {{{10 + length, 10}, {50, 50}}});
  }
}

TEST_P(WideLinesMadeBy, KeepTheirWidthBetweenFarEnds) {
  vSetWindowMode(2);
  vSetLineWidth(6);
  drawLine({-1e30f, 50}, {1e30f, 50});
  drawLine({100, 100}, {1e30f, 1e30f});
  const Ink ink(device);
  // The bands are 3 to each side. On the diagonal the distance is the difference of the
  // coordinates over the root of 2: 3.5 gives 2.5, inside, and 5 gives 3.5, outside.
  for (const Point2 p : {Point2{20, 52.5f}, {180, 47.5f}, {150, 153.5f}}) EXPECT_TRUE(ink.covers(p, 0.11f)) << p.x;
  for (const Point2 p : {Point2{20, 53.5f}, {150, 155}}) EXPECT_FALSE(ink.covers(p, 0.11f)) << p.x;

  device.clear();
  vSetLineWidth(1e30f);
  drawLine({10, 10}, {20, 30});
  EXPECT_LT(device.calls().size(), 10000u);
}

TEST_P(WideLinesMadeBy, ShowWhenOnlyTheirEdgeIsInTheWindow) {
  // The middle of the line, y = 50, is outside the window, but the band from 47 to 53 reaches into
  // it. Clipping the middle line alone would lose that strip.
  setWindow({0, 100, 0, 49});
  vSetLineWidth(6);
  drawLine({10, 50}, {90, 50});
  EXPECT_TRUE(Ink(device).covers({50, 48}, 0.11f));
  EXPECT_FALSE(Ink(device).covers({50, 49.5f}, 0.11f));
}

TEST(WideLines, StayDashedOnADeviceThatDashesOnlyThinLines) {
  RecordingDevice device(DeviceKind::Capable, [] { vexv40_.widelines = WideLines::FilledOutline; });
  vSetLineWidth(4);
  setDashes({-1, 10, 5, 0});
  drawLine({10, 50}, {13, 50});
  vDrawLineTo2D(40, 50);
  const Ink ink(device);
  // The points lie 1 off the middle line and the radius is 0, so only wide fills count. Dashes
  // cover 10 to 15 and 20 to 25; 14 is in the second draw, so the pattern must run on past the
  // joint at 13.
  for (const float x : {11, 14, 22}) EXPECT_TRUE(ink.covers({x, 51}, 0)) << x;
  for (const float x : {16, 19, 27}) EXPECT_FALSE(ink.covers({x, 51}, 0)) << x;
}

TEST(WideLines, AVeryWideRoundEndIsStillRound) {
  RecordingDevice device(DeviceKind::Filling);
  vSetLineWidth(80);
  vSetLineEnd(2);
  drawLine({80, 100}, {120, 100});
  EXPECT_EQ(device.last(PolygonFill).polygons.at(0).size(), 200u);
  // The radius is 40, so the end reaches x = 160. A polygon with few corners could cut off this
  // point.
  EXPECT_TRUE(Ink(device).covers({159.5f, 100}, 0));
}

TEST(WideLines, TheWidthModeSaysWhoMakesThem) {
  RecordingDevice device(DeviceKind::Capable);
  vSetLineWidth(4);
  // Modes 0 and 1 leave the width to this device, which gets one LineTo. Mode 2 has the kernel
  // fill the shape, so there is no LineTo.
  for (const auto& [mode, fills] : {std::pair{0, 0}, {1, 0}, {2, 1}}) {
    vSetLineWidthMode(mode);
    device.clear();
    drawLine({10, 10}, {40, 30});
    EXPECT_EQ(device.count(PolygonFill), fills);
    EXPECT_EQ(device.count(LineTo), 1 - fills);
  }
}

TEST(Lines, ALineFarWiderThanThePaperIsStrokedOnlyWhereItShows) {
  MessageCatcher messages;
  RecordingDevice device(DeviceKind::Plotter, [] { vexv40_.widelines = WideLines::ParallelStrokes; });
  vSetLineWidth(1e6f);
  vMoveTo2D(10, 100);
  vDrawLineTo2D(190, 100);
  // Spread over the whole width, the strokes would be too many to make and too few to cover the paper.
  EXPECT_NEAR(device.lines().size(), 200 / 0.2, 5);
}

TEST(Lines, NoMixOfExtremeValuesSendsTheDeviceOffThePaper) {
  MessageCatcher messages;
  vSetErrorMode(-1);
  std::mt19937 random(11);
  const auto real = [&] {
    // Ordinary sizes are mixed with values that vanish or overflow when multiplied, and with
    // infinity and NaN.
    constexpr float kValues[] = {0, 1, 3, 7, 40, 150, -20, 1e-3f, 1e-30f, 1e9f, -1e30f, 3e38f, kInfinity, kNaN};
    return kValues[random() % std::size(kValues)];
  };
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int trial = 0; trial < 300; ++trial) {
    RecordingDevice device(DeviceKind::Filling, [&] { vexv40_.widelines = static_cast<WideLines>(below(4)); });
    if (below(3) == 0) setWindow({real(), real(), real(), real()});
    if (below(3) == 0) setMask({real(), real(), real(), real()});
    if (below(3) == 0) vScale2D(real(), real());
    if (below(3) == 0) vRotate2D(real());
    vSetLineWidth(real());
    vSetLineEnd(below(4));
    setDashes({below(5) - 2, real(), real(), real()});
    // C++ doesn't fix the order in which these arguments are evaluated, and they share one
    // generator. The seed is fixed, but another compiler may draw other values for the same trial
    // number.
    for (int i = 0; i < 4; ++i) vDraw2(real(), real(), below(2), below(4));
    for (const DrawnLine& line : device.lines()) {
      // Whatever was asked for, both ends of each line drawn must lie on the device. Calls that
      // are refused or draw nothing pass.
      ASSERT_TRUE(vexo10_.devicewindow.contains(line.from) && vexo10_.devicewindow.contains(line.to)) << trial;
    }
  }
}

}  // namespace
}  // namespace vexo::test
