/*
 * Exercises polygon and rectangle fills, hatching and clip regions end to end: shapes go in
 * through drawing calls, and the assertions look at what reached a recording device and which
 * messages were reported. The coverage tests compare random sample points with a plain
 * inside-or-outside reference, while the others use small shapes whose result can be worked out by
 * hand. The device can be told to decline an operation or answer it with a function, which steers
 * a fill between the device's own filling and the kernel's lines. Recorded calls pile up until
 * device.clear(), so a test that draws repeatedly clears before each drawing it inspects.
 */
#include <array>
#include <functional>
#include <limits>
#include <set>

#include "kernel/clip/region_clip.h"
#include "kernel/clip/viewport.h"
#include "kernel/fill/fill_record.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/line_state.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/pen.h"
#include "kernel/transform/transform.h"
#include "tests/fill/scene.h"

namespace vexo::test {
namespace {

using AreaFill = FillScene;
using Hatching = FillScene;
using Regions = FillScene;

// Base 40 and height 30 give it an area of 600.
const Outline kTriangle = {{10, 10}, {50, 10}, {30, 40}};
// A U, open at the top: the notch spans x 15 to 25 from y = 15 upwards, so a row above 15 crosses
// four edges and one below crosses two.
const Outline kConcave = {{5, 5}, {35, 5}, {35, 35}, {25, 35}, {25, 15}, {15, 15}, {15, 35}, {5, 35}};

/// The rectangular window of a case that has no polygonal one. The shapes lie within it.
constexpr VLimits2D kSurround = {0, 45, 0, 45};

// One clip set-up together with the reference answer for it. An empty window list means that no
// polygonal window applies, not that nothing shows.
struct RegionCase {
  Outlines window;
  Outlines mask;

  // Window polygons add up and so do mask polygons: a point in two overlapping windows shows just
  // as in one, and a single mask around it hides it. No even-odd rule applies here, unlike in the
  // shapes being filled.
  bool shows(double x, double y) const {
    return (window.empty() || enclosingCount(window, x, y) > 0) && enclosingCount(mask, x, y) == 0;
  }
  // Tells the samples too close to a border to judge, where rounding or the width of a line
  // decides. Without a polygonal window the border is that of kSurround, since the sweep sets that
  // rectangle instead.
  bool nearEdge(double x, double y, double margin) const {
    static const Outlines surround = {rectangle(kSurround.xmin, kSurround.xmax, kSurround.ymin, kSurround.ymax)};
    return nearAnEdge(window.empty() ? surround : window, x, y, margin) || nearAnEdge(mask, x, y, margin);
  }
};

// In order: no region, one window, a concave window whose left arm is cut in two by the mask, two
// separate windows, two overlapping windows, a concave mask, and two overlapping masks. The
// coordinates are multiples of 5, which the grid in the sweep relies on.
const std::vector<RegionCase> kRegionCases = {
    {{}, {}},
    {{rectangle(10, 30, 10, 30)}, {}},
    {{kConcave}, {rectangle(0, 20, 20, 25)}},
    {{rectangle(0, 15, 0, 40), {{20, 0}, {40, 0}, {30, 35}}}, {}},
    {{rectangle(5, 25, 5, 25), rectangle(15, 35, 15, 35)}, {}},
    {{}, {kConcave}},
    {{}, {rectangle(5, 25, 5, 25), {{15, 15}, {40, 20}, {20, 40}}}},
};

// Shares the sweep over the region cases and the sampling check between the coverage tests.
class Coverage : public FillScene {
 protected:
  // Runs the check for 7 regions, 2 grids and 24 trials, 336 drawings in all, each on a cleared
  // device. The check must draw and assert by itself; messages are looked at once, after the whole
  // sweep.
  void underEachRegion(const std::function<void(const RegionCase&, RandomShapes&)>& check) {
    reserveWorkspace();
    for (const RegionCase& region : kRegionCases) {
      // Names the failing case by its index in kRegionCases.
      SCOPED_TRACE(&region - kRegionCases.data());
      vClearPolygonWorkspace();
      setRegion(vSetPolygonWindow, region.window, 1);
      // Comes after setRegion() so that the rectangle is the window in force for a case without
      // polygons.
      if (region.window.empty()) vSetWindow2D(&kSurround);
      setRegion(vSetPolygonMask, region.mask, 2);
      // With a grid of 5 the vertices can fall exactly on the corners and edges of the regions,
      // which are multiples of 5 too; with 0 such coincidences are left to chance.
      for (const float grid : {0.0f, 5.0f}) {
        RandomShapes random(40, grid);
        // A failed ASSERT leaves just the lambda it stands in, so the loop has to look for
        // failures itself. One failure also skips the trials of the regions that follow.
        for (int trial = 0; trial < 24 && !HasFailure(); ++trial) {
          device.clear();
          check(region, random);
        }
      }
    }
    EXPECT_EQ(messages.take(), Reports{});
  }

  // Returns a count, not a yes or no, because the line test must tell a part drawn twice from one
  // drawn once.
  static long linesThrough(const std::vector<DrawnLine>& lines, double x, double y, double reach) {
    return std::ranges::count_if(lines,
                                 [&](const DrawnLine& l) { return distanceToSegment(l.from, l.to, x, y) < reach; });
  }

  // Fills random shapes and compares painted with visible at sample points. Lines longer than 1
  // must run at the given angle, whichever way the fill was produced.
  void checkFills(bool inSoftware, int style = 0, double degrees = 0) {
    vSetFillMode(inSoftware);
    int trial = 0;
    int filledByDevice = 0;
    underEachRegion([&](const RegionCase& region, RandomShapes& random) {
      // Every fourth trial fills the outside of the shapes, and every third has two shapes, so
      // trial 12 does both. The pattern repeats after 12 trials and thus fits evenly into each
      // block of 24.
      const bool boundary = ++trial % 4 == 0;
      Outlines shapes = {random.polygon()};
      if (trial % 3 == 0) shapes.push_back(random.polygon());
      fill(shapes, style, boundary);
      const Outlines areas = filledOutlines();
      const std::vector<DrawnLine> lines = device.lines();
      filledByDevice += !areas.empty();
      for (const DrawnLine& line : lines) {
        const Point2 d = line.to - line.from;
        // The direction of a very short line is mostly rounding, too coarse for the 0.1 degree
        // allowed below. The remainder by 180 then accepts a line drawn backwards: at 30 degrees
        // wanted, -150 leaves -180, which folds to 0.
        if (dot(d, d) < 1) continue;
        ASSERT_NEAR(std::remainder(std::atan2(d.y, d.x) * 180 / std::numbers::pi - degrees, 180), 0, 0.1) << trial;
      }
      for (int sample = 0; sample < 40; ++sample) {
        const double x = random.uniform();
        const double y = random.uniform();
        if (region.nearEdge(x, y, 0.3) || nearAnEdge(shapes, x, y, 0.3)) continue;
        // Device areas and kernel lines both count as paint. The reach of 0.11 just exceeds half
        // of the 0.21 spacing used for slanted hatching, so a point midway between two
        // neighbouring lines, 0.105 from each, still counts as painted. The edge margin of 0.3 is
        // wider than the reach, so a line ending at an edge can't paint a sample outside it.
        const bool painted = enclosingCount(areas, x, y) % 2 == 1 || linesThrough(lines, x, y, 0.11) > 0;
        // Shapes follow the even-odd rule, so where two overlap there is a hole. Comparing with
        // the boundary flag by != swaps inside and outside for the trials that fill the
        // surroundings.
        ASSERT_EQ(painted, region.shows(x, y) && (enclosingCount(shapes, x, y) % 2 == 1) != boundary) << trial;
      }
    });
    // Guards against a run that passes by the wrong route: in software mode no trial may leave an
    // area to the device, otherwise at least one must.
    EXPECT_EQ(filledByDevice > 0, !inSoftware);
  }
};

TEST_F(Coverage, OfDeviceFillsIsTheVisibleArea) { checkFills(false); }
TEST_F(Coverage, OfHatchingIsTheVisibleArea) { checkFills(true); }

// Slanted lines meet the vertices of grid-aligned shapes at other places than rows do.
TEST_F(Coverage, OfSlantedHatchingIsTheVisibleArea) {
  const VHatchStyle dense = {0.21f, 30, 0, 0, 0, 0};  // just wider apart than the pen, so not solid
  vDefineHatchStyle(256, &dense);
  checkFills(true, 256, 30);
}

TEST_F(Coverage, OfLinesIsTheVisiblePartDrawnOnce) {
  underEachRegion([&](const RegionCase& region, RandomShapes& random) {
    const Point2 from = random.point();
    const Point2 to = random.point();
    vMoveTo2D(from.x, from.y);
    vDrawLineTo2D(to.x, to.y);
    const std::vector<DrawnLine> lines = device.lines();
    // Gives 25 samples, from 0.01 to 0.97, which keeps clear of both ends of the line.
    for (float t = 0.01f; t < 1; t += 0.04f) {
      const Point2 p = from + (to - from) * t;
      if (region.nearEdge(p.x, p.y, 0.05)) continue;
      // Compares a count with a truth value, so exactly one piece must cover a visible point. Two
      // overlapping pieces fail as surely as a gap.
      ASSERT_EQ(linesThrough(lines, p.x, p.y, 0.01), region.shows(p.x, p.y));
    }
  });
}

// A fifth point is allowed where it repeats the first. The third outline has just three distinct
// corners, the fourth covers a true rectangle but carries an extra point at (20, 10) and so stays
// a polygon, the fifth closes at the wrong place, and the sixth has a rectangle's corners in
// crossing order.
TEST_F(AreaFill, SendsOnlyTrueRectanglesAsRectangles) {
  for (const auto& [outline, isRectangle] :
       std::vector<std::pair<Outline, bool>>{{{{10, 10}, {30, 10}, {30, 20}, {10, 20}}, true},
                                             {{{10, 10}, {10, 20}, {30, 20}, {30, 10}, {10, 10}}, true},
                                             {{{10, 10}, {10, 20}, {30, 20}, {10, 10}}, false},
                                             {{{10, 10}, {10, 20}, {30, 20}, {30, 10}, {20, 10}}, false},
                                             {{{10, 10}, {10, 20}, {30, 20}, {30, 10}, {10, 5}}, false},
                                             {{{10, 10}, {30, 20}, {10, 20}, {30, 10}}, false}}) {
    device.clear();
    fill({outline}, 3);
    ASSERT_EQ(device.count(DriverOp::RectangleFill), isRectangle);
    ASSERT_EQ(device.count(DriverOp::PolygonFill), !isRectangle);
    // Without a rectangle call there is nothing for last() to look at.
    if (!isRectangle) continue;
    const DeviceCall call = device.last(DriverOp::RectangleFill);
    EXPECT_EQ(call.ival, 3);
    EXPECT_NEAR(call.values.box.xmax, 30, 0.01);
    EXPECT_NEAR(call.values.box.ymin, 10, 0.01);
  }
}

TEST_F(AreaFill, HatchesWhatPassesTheDevicesLimits) {
  struct Case {
    // Here -1 stands for no limit while 0 is a real one. The drawing has 2 polygons and 3 + 8 = 11
    // vertices, so limits of 2 and 11 just admit it, and 1 polygon or 10 vertices do not.
    int polygonLimit, vertexLimit;
    bool byDevice;
  };
  for (const Case c : {Case{-1, -1, true}, {2, 11, true}, {1, -1, false}, {2, 10, false}, {0, -1, false}}) {
    vexv40_.polygonLimit = c.polygonLimit;
    vexv40_.vertexLimit = c.vertexLimit;
    device.clear();
    fill({kTriangle, kConcave}, 1);
    EXPECT_EQ(device.count(DriverOp::PolygonFill), c.byDevice);
    EXPECT_EQ(device.lines().empty(), c.byDevice);
  }
}

// Styles above 16 repeat the first sixteen, so a device that only fills solid leaves them to the kernel's lines.
TEST_F(AreaFill, HatchesAHighStyleWithLinesWhereTheDeviceFillsOnlySolid) {
  for (const DriverOp op : {DriverOp::RectangleFill, DriverOp::PolygonFill}) {
    // The answer is whether the device takes the fill; the style offered is read from the shared
    // vexo10_ block.
    device.answer(op, [] { return vexo10_.ival == kSolidFill; });
  }
  const VLimits2D box = {20, 60, 20, 60};
  // Three ways in, for rectangles and for polygons, as each has to notice the refusal and turn to
  // lines.
  const std::function<void()> fills[] = {[&] { vRfill(21, 0, &box); }, [&] { vFillRect(21, 0, &box); },
                                         [] {
                                           fill({kTriangle, kConcave}, 40);
                                         }};
  for (const auto& draw : fills) {
    device.clear();
    draw();
    EXPECT_TRUE(filledOutlines().empty());
    EXPECT_GT(device.lines().size(), 5u);
  }
}

TEST_F(AreaFill, StartsAtTheCurrentPointAndLeavesThePenAsItWas) {
  // Steps add to the current point: (10, 10), (50, 10), (50, 10) again, then (30, 40). The zero
  // step in the middle leaves a repeated point, which is dropped, so 3 vertices remain.
  const VPoint2D steps[] = {{0, 0}, {40, 0}, {0, 0}, {-20, 30}};
  vMoveTo2D(10, 10);
  vFillPolygonBy2D(0, 5, 0, 4, steps);
  const DeviceCall call = device.last(DriverOp::PolygonFill);
  ASSERT_EQ(call.polygons.at(0).size(), 3u);
  // The size is 40 * 30 / 2; the sign also fixes which way round the outline is sent.
  EXPECT_NEAR(signedArea(call.polygons[0]), -600, 0.1);
  EXPECT_EQ(call.pen.colour, 5);

  // The next line starts at (10, 10) in colour 1, so the fill has moved neither the current point
  // nor the colour, although it was drawn in colour 5 itself.
  vDrawLineTo2D(60, 60);
  EXPECT_NEAR(device.lines().at(0).from.x, 10, 0.01);
  EXPECT_EQ(device.lines()[0].pen.colour, 1);
}

TEST_F(AreaFill, CutsPolygonsAtTheEye) {
  Matrix4 perspective;
  // w reaches 0 at y = 100. The first polygon, from 150 to 180, lies wholly beyond that and
  // vanishes; the second, from 10 to 160, keeps its near part.
  perspective(3, 1) = -0.01f;  // w is 1 - y / 100
  installTransform(perspective);
  fill({{{10, 150}, {20, 150}, {15, 180}}, {{10, 10}, {20, 10}, {20, 160}, {10, 160}}});
  const Outlines areas = filledOutlines();
  ASSERT_EQ(areas.size(), 1u);
  for (const double y : {5.0, 11.0, 40.0, 60.0}) {
    for (const double x : {9.0, 11.0, 19.0, 21.0}) {
      // Projects each sample as the transform does: (19, 60) has w = 0.4 and lands at (47.5, 150),
      // inside. The row y = 5 lies below the polygon and must stay outside.
      EXPECT_EQ(encloses(areas[0], x / (1 - y / 100), y / (1 - y / 100)), x > 10 && x < 20 && y > 10) << x << " " << y;
    }
  }
}

TEST_F(AreaFill, DropsAPolygonWithAVertexThatIsNotFiniteAndKeepsTheRest) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Outline small = {{1, 1}, {5, 1}, {3, 4}};  // area 6
  // Covers both the identity and a transform that changes the points; doubling makes the area 6 *
  // 4 = 24.
  for (const float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    Matrix4 scaling;
    scaling(0, 0) = scaling(1, 1) = scale;
    installTransform(scaling);
    device.clear();
    // The bad polygons stand before and after the good one, so neither skipping the first nor
    // stopping at the last may cost the good one a vertex.
    fill({{{2, 2}, {nan, 3}, {4, 2}}, small, {{1, 6}, {3, 6}, {2, std::numeric_limits<float>::infinity()}}});
    const Outlines areas = filledOutlines();
    ASSERT_EQ(areas.size(), 1u);
    ASSERT_EQ(areas[0].size(), small.size());
    EXPECT_NEAR(std::abs(signedArea(areas[0])), 6 * scale * scale, 0.01);
  }
}

TEST_F(AreaFill, ReportsBadArguments) {
  fill({kTriangle}, -2, 0, INT32_MIN);
  EXPECT_EQ(messages.take(), (Reports{-88, -89}));
  EXPECT_EQ(device.last(DriverOp::PolygonFill).ival, 2);
  // The empty polygon is passed over, and style 300 reaches the device as 0. Neither gives a
  // message, as the next take() shows.
  fill({{}, kTriangle}, 300);
  EXPECT_EQ(device.last(DriverOp::PolygonFill).ival, 0);

  std::vector<VPoint2D> points;
  // The heights alternate between 1 and 0, so no neighbouring points coincide and none can be
  // dropped as repeats.
  for (int i = 1; i <= 2048; ++i) points.push_back({0.05f * float(i), float(i % 2)});
  vFillPolygonTo2D(0, 0, 0, 2047, points.data());
  EXPECT_EQ(messages.take(), Reports{});
  device.clear();
  // One point more than the 2047 just accepted is refused.
  vFillPolygonTo2D(0, 0, 0, 2048, points.data());
  const int zero = 0;
  const int two = 2;
  // A negative count and two huge ones, whose sum would wrap to -2 in 32 bits. The coordinate
  // pointers are null, so the counts have to be refused before any point is read.
  for (const std::array<int, 2> counts : {std::array{5, -2}, std::array{INT32_MAX, INT32_MAX}}) {
    psfto2_(&zero, &zero, &zero, &two, counts.data(), nullptr, nullptr);
  }
  const VPolyline2D negative = {-3, nullptr};
  vFillPolygonSet2D(0, 0, 0, 1, &negative);
  vFillPolygonSet2D(0, 0, 0, 0, nullptr);
  // Four reports for five calls: a set of no polygons is accepted silently, even with a null list.
  EXPECT_EQ(messages.take(), (Reports{151, 182, 151, 182}));
  linevisout_(false);
  fill({kTriangle});
  // The device was last cleared before the refused fills, so this zero covers them as well as the
  // fill made with output switched off.
  EXPECT_EQ(device.count(DriverOp::PolygonFill), 0);
}

TEST_F(AreaFill, TakesAnInfiniteWindowOrMaskLimitAsTheLargestReal) {
  const float infinity = std::numeric_limits<float>::infinity();
  const VLimits2D window = {-infinity, infinity, -infinity, infinity};
  // The mask is open downwards: it hides (30, 20), but neither (45, 20) beside it nor (30, 30)
  // above it.
  const VLimits2D mask = {20, 40, -infinity, 25};
  vSetWindow2D(&window);
  vSetMask2D(&mask);
  fill({{{10, 10}, {50, 10}, {50, 40}, {10, 40}}});
  const Outlines areas = filledOutlines();
  ASSERT_FALSE(areas.empty());
  EXPECT_EQ(enclosingCount(areas, 30, 20), 0);
  EXPECT_EQ(enclosingCount(areas, 45, 20), 1);
  EXPECT_EQ(enclosingCount(areas, 30, 30), 1);
  EXPECT_EQ(messages.take(), Reports{});
}

TEST_F(AreaFill, ReportsADriverThatReadsTooMuch) {
  // Reads as a driver would from inside the fill: two polygons are announced, the triangle convex
  // and the U not, and a third read must return 0 and be reported.
  device.answer(DriverOp::PolygonFill, [] {
    EXPECT_EQ(startfillpolygons_(), 2);
    EXPECT_TRUE(nextpolygonconvex_().convex);
    EXPECT_FALSE(nextpolygonconvex_().convex);
    return nextpolygon_() == 0;
  });
  fill({kTriangle, kConcave});
  EXPECT_EQ(messages.take(), Reports{135});
}

TEST_F(AreaFill, FallsBackForRectanglesWithoutAWorkArray) {
  const VLimits2D box = {10, 30, 190, 210};
  device.decline({DriverOp::RectangleFill});
  vRfill(20, 0, &box);
  const std::vector<DeviceCall> offers = device.calls(DriverOp::RectangleFill);
  // The box is offered once, already cut from 210 to 200, and with its own style number. The lines
  // are drawn after the refusal.
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].ival, 20);
  EXPECT_NEAR(offers[0].values.box.ymax, 200, 0.01);
  EXPECT_FALSE(device.lines().empty());
  EXPECT_EQ(messages.take(), Reports{-24});
}

TEST_F(AreaFill, IsRecordedOnceAndWhole) {
  // Static so that the hook, which captures nothing, can reach it.
  static std::vector<std::array<int32_t, 2>> posted;
  setstorehook_([](const StoreRequest& request) {
    posted.push_back({codeOf(request.op), request.ints.size() > 1 ? request.ints[1] : 0});
  });
  // From here on drawing counts as stored. The hatch lines of software mode must not be posted in
  // place of the fill, and the box that merely touches x = 0 posts nothing, so two requests remain
  // for three fills.
  segstorestate_.kind = StoreKind::File;
  vSetFillMode(1);
  const VLimits2D box = {10, 30, 10, 30};
  const VLimits2D touching = {-10, 0, 10, 30};
  fill({kTriangle}, 2, 77, 3);
  vRfill(-1, 4, &box);
  vRfill(0, 0, &touching);
  segstorestate_.kind = StoreKind::None;
  EXPECT_EQ(posted, (std::vector<std::array<int32_t, 2>>{{23, 3 * 512 + 3 + (3 << 18)}, {22, 4}}));
}

TEST_F(Hatching, HasTheDirectionAndSpacingOfItsStyle) {
  vSetFillMode(1);
  for (const float angle : {0.0f, 0.5f, 30.0f, 90.0f, 135.0f, 180.0f, 270.0f, -45.0f, 400.0f}) {
    // The fourth value shifts the lines, which is why their distance from the origin is checked as
    // 1 plus a multiple of 3. The square's edges lie on halves, so no upright or level line runs
    // along one.
    const VHatchStyle hatch = {3, angle, 0, 1, 0, 0};
    vDefineHatchStyle(256, &hatch);
    device.clear();
    fill({rectangle(50.5f, 110.5f, 50.5f, 110.5f)}, 256);
    const double c = std::cos(angle * std::numbers::pi / 180);
    const double s = std::sin(angle * std::numbers::pi / 180);
    double length = 0;
    for (const DrawnLine& line : device.lines()) {
      // Signed distance of the line from the origin, measured across the hatch direction. Both
      // ends must share it, which proves the direction without regard to which way the line is
      // drawn.
      const double across = line.from.y * c - line.from.x * s;
      ASSERT_NEAR(line.to.y * c - line.to.x * s, across, 0.01) << angle;
      ASSERT_NEAR(std::remainder(across - 1, 3), 0, 0.01) << angle;
      length += std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
    }
    // Each line stands for a strip 3 wide, so length times spacing approximates the area of 60 *
    // 60. At angle 0 the lines run from y = 52 to 109: 20 of them, 60 long, make exactly 3600.
    EXPECT_NEAR(length * 3, 3600, 60) << angle;
  }
}

// The second family runs at angle + 90 - second angle, as far apart as the first.
TEST_F(Hatching, CrossesWithTheSpacingOfBothFamilies) {
  vSetFillMode(1);
  // Folds opposite directions together into 0 to 179. The remainder of a negative number is
  // negative in C++, hence the added 180: -50 becomes 130.
  const auto family = [](double degrees) { return (std::lround(degrees) % 180 + 180) % 180; };
  for (const auto& [angle, second] : {std::pair{20.0f, 30.0f}, {0.0f, 0.0f}, {-50.0f, 100.0f}, {135.0f, -60.0f}}) {
    // For angles 20 and 30 the second family runs at 20 + 90 - 30 = 80 degrees.
    const VHatchStyle hatch = {3, angle, 0, 0, second, 1};
    vDefineHatchStyle(256, &hatch);
    device.clear();
    fill({rectangle(50.5f, 110.5f, 50.5f, 110.5f)}, 256);
    std::map<long, double> lengths;
    for (const DrawnLine& line : device.lines()) {
      const Point2 d = line.to - line.from;
      const double length = std::hypot(d.x, d.y);
      if (length < 1) continue;
      // Measured across the line's own direction, since either family may have drawn it. Its sign
      // changes with the direction of travel, which does no harm as the lines lie at multiples of
      // 3 from the origin.
      const double across = (line.from.y * d.x - line.from.x * d.y) / length;
      ASSERT_NEAR(std::remainder(across, 3), 0, 0.01) << angle << " " << second;
      lengths[family(std::atan2(d.y, d.x) * 180 / std::numbers::pi)] += length;
    }
    ASSERT_EQ(lengths.size(), 2u) << angle << " " << second;
    EXPECT_NEAR(lengths[family(angle)] * 3, 3600, 120) << angle << " " << second;
    EXPECT_NEAR(lengths[family(angle + 90 - second)] * 3, 3600, 120) << angle << " " << second;
  }
}

TEST_F(Hatching, CrossesAtTheBuiltInAngles) {
  vSetFillMode(1);
  // The last entry, 24, must look like style 8.
  for (const auto& [style, expected] :
       std::map<int, std::set<long>>{{3, {135}}, {5, {0, 90}}, {6, {45, 135}}, {7, {30, 150}}, {8 + 16, {60, 120}}}) {
    device.clear();
    fill({kTriangle}, style);
    std::set<long> angles;
    for (const DrawnLine& line : device.lines()) {
      const Point2 d = line.to - line.from;
      if (dot(d, d) > 1) angles.insert((std::lround(std::atan2(d.y, d.x) * 180 / std::numbers::pi) + 180) % 180);
    }
    EXPECT_EQ(angles, expected) << style;
  }
}

TEST_F(Hatching, IncludesTheTopEdgeAndAlternates) {
  vSetFillMode(1);
  const VHatchStyle hatch = {2, 0, 0, 0, 0, 0};
  vDefineHatchStyle(1, &hatch);
  // The lines lie at 12, 14, 16, 18 and 20: the one along the bottom edge is left out and the one
  // along the top kept. Each then starts at the x where the one before ended, to spare pen travel.
  fill({rectangle(10, 20, 10, 20)}, 1);
  const std::vector<DrawnLine> lines = device.lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NEAR(lines[0].from.y, 12, 0.01);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].from.x, lines[i - 1].to.x);
}

// A vertex on a hatch line, or a rounding of it either side, gives the same lines: the line that only grazes it draws
// nothing, where a wide pen would leave a dot beside the polygon.
TEST_F(Hatching, IsTheSameWhetherAVertexLiesOnALineOrARoundingAway) {
  vSetFillMode(1);
  const VHatchStyle hatch = {2, 0, 0, 0, 0, 0};
  vDefineHatchStyle(1, &hatch);
  const auto heightsOfLines = [&](float tip) {
    device.clear();
    // The two sides at the tip spread by 2 and 4 for each unit of height, so a tip 5e-6 below the
    // line is crossed for 6 * 5e-6 = 3e-5.
    fill({{{30, tip}, {10, 20}, {50, 15}}}, 1);
    std::vector<long> heights;
    for (const DrawnLine& line : device.lines()) heights.push_back(std::lround(line.from.y * 100));
    return heights;
  };
  const std::vector<long> onTheLine = heightsOfLines(10);
  ASSERT_FALSE(onTheLine.empty());
  EXPECT_GT(onTheLine.front(), 1000);
  // The line then crosses for 3e-5, which no device can show.
  for (const float tip : {10 - 5e-6f, 10 + 5e-6f}) EXPECT_EQ(heightsOfLines(tip), onTheLine) << tip - 10;
}

// So does an edge along a hatch line at the bottom or the top of the polygon, or a rounding beside it, as a shift of
// the drawing or a saved drawing's replay gives it: the line along the bottom is left out and the one along the top
// drawn, at the edge and for its whole length.
TEST_F(Hatching, IsTheSameWhetherAnEdgeLiesOnALineOrARoundingAway) {
  vSetFillMode(1);
  const VHatchStyle hatch = {2, 0, 0, 0, 0, 0};
  vDefineHatchStyle(1, &hatch);
  // Rounding to hundredths makes 19.996 and 20 equal, so the comparison shows lines gained, lost
  // or shortened, not the tiny shift of the edge. Sorting the ends removes the alternating
  // direction.
  const auto linesOf = [&](float bottom, float top) {
    device.clear();
    fill({rectangle(10, 20, bottom, top)}, 1);
    std::vector<std::array<long, 3>> lines;  // in hundredths: the height and both ends
    for (const DrawnLine& line : device.lines()) {
      lines.push_back({std::lround(line.from.y * 100), std::lround(std::min(line.from.x, line.to.x) * 100),
                       std::lround(std::max(line.from.x, line.to.x) * 100)});
    }
    return lines;
  };
  const std::vector<std::array<long, 3>> onTheLines = linesOf(10, 20);
  ASSERT_EQ(onTheLines.size(), 5u);
  EXPECT_EQ(onTheLines.front()[0], 1200);
  EXPECT_EQ(onTheLines.back(), (std::array<long, 3>{2000, 1000, 2000}));
  // As far as a saved drawing's replay, 0.005 mm smaller, moves them.
  for (const float bottom : {10 - 4e-3f, 10 - 5e-6f, 10.0f, 10 + 5e-6f, 10 + 4e-3f}) {
    // Both edges move independently, 25 pairs in all. With the bottom at 9.996 the line at 10 lies
    // inside yet must stay out; with the top at 19.996 the line at 20 lies outside yet must be
    // drawn in full.
    for (const float top : {20 - 4e-3f, 20 - 1e-5f, 20.0f, 20 + 1e-5f, 20 + 4e-3f}) {
      EXPECT_EQ(linesOf(bottom, top), onTheLines) << bottom - 10 << ", " << top - 20;
    }
  }
}

TEST_F(Hatching, KeepsContinuousDashesInStep) {
  vSetFillMode(1);
  // A dash of 2 in a repeat of 4, centred on a multiple of 4, reaches 1 to either side, which
  // gives the bound of 1.01 below.
  definebrokenline_(1, {-1, 4, 2, 0});
  brokenlineout_(1);
  fill({kTriangle}, 1);
  ASSERT_GT(device.lines().size(), 50u);
  for (const DrawnLine& line : device.lines()) {
    // Dashes are centred on multiples of the repeat, whichever way the line runs.
    for (const float x : {line.from.x, line.to.x}) ASSERT_LE(std::abs(std::remainder(x, 4)), 1.01);
  }
  fill({kTriangle}, 5);
  // Hatching in two directions must leave the dash repeat of the current line style as it was.
  EXPECT_EQ(dashstate_.repeat, 4);
}

TEST_F(Hatching, CanUseWideLinesThatTheDeviceFills) {
  vSetFillMode(1);
  vSetLineWidth(1);
  fill({rectangle(50.5f, 70.5f, 50.5f, 70.5f)}, 13);
  const Outlines strokes = filledOutlines();
  EXPECT_EQ(strokes.size(), 10u);
  // Two strokes cross at the first point, and the second lies in a gap between them. The device
  // fills the strokes even though the hatching itself is done in software.
  EXPECT_EQ(enclosingCount(strokes, 60.2, 64.2), 2);
  EXPECT_EQ(enclosingCount(strokes, 62, 62), 0);
}

TEST_F(Hatching, SurvivesWildNumbers) {
  vSetFillMode(1);
  // Each value serves as the spacing alone, then as the four values after it, and in both cases as
  // a vertex coordinate. The lines of all these fills pile up and are checked together.
  for (const float wild : {NAN, INFINITY, -1e30f, 1e30f, 1e-30f}) {
    for (const VHatchStyle hatch : {VHatchStyle{wild, 30, 0, 0, 0, 1}, {2, wild, wild, wild, wild, 1}}) {
      vDefineHatchStyle(1, &hatch);
      fill({kTriangle, {{wild, 0}, {1, wild}, {2, 2}}}, 1);
    }
  }
  for (const DrawnLine& line : device.lines()) ASSERT_TRUE(isFinite(line.from) && isFinite(line.to));

  device.clear();
  // The triangle lies below the diagonal y = x, so the left end of each level line must have x
  // equal to its height. That holds to 0.01 although the vertices are 1e30 away.
  fill({{{-1e30f, -1e30f}, {1e30f, 1e30f}, {1e30f, -1e30f}}}, 9);
  ASSERT_GE(device.lines().size(), 49u);
  for (const DrawnLine& line : device.lines()) ASSERT_NEAR(std::min(line.from.x, line.to.x), line.from.y, 0.01);
}

TEST_F(Hatching, CanBeRepeatedThroughWordPositions) {
  vSetFillMode(1);
  vSetWorkspaceLimit(100);
  fill({kConcave}, 1);
  const size_t drawn = device.lines().size();
  const auto repeat = [&](int crossings, int capacity) {
    // Positions count from 1. The first five are 8 words apart, one word for each vertex of
    // kConcave, so the next free word is 33 + 8 = 41.
    const int words[] = {1, 9, 17, 25, 33, 8};
    int status = 0;
    device.clear();
    vfgen_(&words[0], &words[1], &words[2], &words[3], &words[4], &words[5], &crossings, &capacity, &status);
    return status;
  };
  EXPECT_EQ(repeat(41, 4), 0);
  EXPECT_EQ(device.lines().size(), drawn);
  // A row through both arms of the U has four crossings, so room for 2 fails where 4 sufficed.
  EXPECT_EQ(repeat(41, 2), -92);
  // Four words from 99 on would end at 102, past the workspace limit of 100.
  EXPECT_EQ(repeat(99, 4), 92);
}

TEST_F(AreaFill, CanBeClippedThroughWordPositions) {
  vSetWorkspaceLimit(100);
  device.answer(DriverOp::PolygonFill, [] {
    const int first = 1;
    startfillpolygons_();
    const int count = nextpolygon_();
    // The huge capacity would overflow 32 bits if it were simply added to the position. The two
    // calls together give one report.
    for (const int capacity : {INT32_MAX, 3}) vfkgn_(&first, &first, &capacity, &count);
    return true;
  });
  fill({{{10, 10}, {30, 40}, {50, 10}}});
  EXPECT_EQ(messages.take(), Reports{134});
  const int middleX = 8;
  const int middleLink = 10;
  // Reads the clipped result back out of the workspace: the real is the x of the vertex (30, 40).
  EXPECT_EQ(vfwsgr_(&middleX), 30);
  EXPECT_EQ(vfwsgi_(&middleLink), 1);
}

// The same scene on a device that can take points before they are transformed.
struct RawFill : FillScene {
  RawFill() : FillScene(DeviceKind::Full3D) {}
};

TEST_F(RawFill, GoesUntransformedUnlessTheDeviceDeclines) {
  Matrix4 shift;
  shift(0, 3) = 100;
  installTransform(shift);
  ASSERT_TRUE(devicedelegation_.takesRawPoints());
  fill({kTriangle}, 4);
  const DeviceCall call = device.last(DriverOp::PolygonFill3D);
  EXPECT_EQ(call.ints, (std::vector<int32_t>{4, 2}));
  // The shift of 100 is absent from the recorded point. After the refusal the kernel applies it,
  // so (30, 20) is found at (130, 20).
  EXPECT_EQ(call.polygons3.at(0).at(1), (Point3{50, 10, 0}));

  device.decline({DriverOp::PolygonFill3D});
  fill({kTriangle}, 4);
  EXPECT_EQ(enclosingCount(filledOutlines(), 130, 20), 1);
}

TEST_F(Regions, PassABoxThatIsInOneWindowPolygonAndClearOfTheMask) {
  reserveWorkspace();
  setRegion(vSetPolygonWindow, {kConcave, rectangle(50, 90, 0, 40)}, 1);
  setRegion(vSetPolygonMask, {rectangle(60, 65, 10, 15)}, 2);
  // The box 10 to 30 by 10 to 20 has all four corners in the U but spans its notch, and the box 55
  // to 70 surrounds the mask with every corner clear of it, so testing corners would not do.
  // Touching an edge passes, as does a box shrunk to a point; one with a limit that is not a
  // number is left out.
  for (const auto& [box, leftOut] : std::vector<std::pair<Box2, bool>>{{{5, 15, 5, 35}, false},
                                                                       {{10, 30, 10, 20}, true},
                                                                       {{20, 20, 30, 30}, true},
                                                                       {{10, 10, 30, 30}, false},
                                                                       {{65, 70, 10, 15}, false},
                                                                       {{55, 70, 5, 20}, true},
                                                                       {{NAN, 70, 30, 35}, true}}) {
    EXPECT_EQ(boxclipped_(cornersOf(box)), leftOut) << box.xmin << " " << box.ymin;
  }
}

TEST_F(Regions, ApplyToRectangleFills) {
  reserveWorkspace();
  setRegion(vSetPolygonWindow, {kTriangle}, 1);
  const VLimits2D page = {0, 100, 0, 100};
  vRfill(0, 0, &page);
  // The page is a rectangle but its visible part is a triangle, so it must not go to the device as
  // a rectangle. The lines end on the triangle's edges instead.
  EXPECT_EQ(device.count(DriverOp::RectangleFill), 0);
  ASSERT_FALSE(device.lines().empty());
  for (const DrawnLine& line : device.lines()) ASSERT_TRUE(nearAnEdge({kTriangle}, line.to.x, line.to.y, 0.01));
}

TEST_F(Regions, KeepTheirShapeInANewPicture) {
  reserveWorkspace();
  setRegion(vSetPolygonWindow, {kTriangle, rectangle(100, 110, 100, 110)}, 1);
  vNewDrawing();
  device.start();
  // Switching the window off and on again must bring back both polygons, not just their
  // surrounding box, as (70, 70) between them shows.
  vSetWindowMode(0);
  vSetWindowMode(1);
  fill({rectangle(0, 150, 0, 150)});
  const Outlines areas = filledOutlines();
  EXPECT_EQ(enclosingCount(areas, 30, 20) + enclosingCount(areas, 105, 105), 2);
  EXPECT_EQ(enclosingCount(areas, 70, 70), 0);
}

TEST_F(Regions, FallBackWhenTheyCannotBeBuilt) {
  // A polygon of 512 points with 510 of them in a fine zigzag, to outgrow the space reserved for
  // regions.
  Outline saw = {{150, 0}, {0, 0}};
  for (int i = 0; i < 510; ++i) saw.push_back({0.25f * float(i), float(5 + i % 2)});
  reserveWorkspace(5000, 4000);
  setRegion(vSetPolygonWindow, {saw}, 1);
  vSetWorkspaceLimit(20000);
  setRegion(vSetPolygonMask, {saw}, 2);
  // These points cross each other's edges, so this is no simple polygon.
  setRegion(vSetPolygonWindow, {{{-10, 10}, {30, 30}, {30, 10}, {-10, 30}}}, 3);
  EXPECT_EQ(messages.take(), (Reports{38, 165, 164}));
  // After the failures the window falls back to the rectangular limits and the mask is off, so
  // drawing goes on.
  EXPECT_EQ(vexo10_.windowmode, WindowMode::ClipLimits);
  EXPECT_FALSE(maskstate_.on());

  // Unlike the failures above, this window stays in force: it is far from the triangle, so both
  // fills leave nothing.
  setRegion(vSetPolygonWindow, {rectangle(300, 400, 0, 10)}, 4);
  EXPECT_EQ(messages.take(), Reports{-131});
  fill({kTriangle});
  fill({kTriangle}, -1);
  EXPECT_TRUE(filledOutlines().empty() && device.lines().empty());
}

TEST_F(Regions, ViewportKeepsTheSizeOfStoredLengths) {
  // The x limits come in reversed and are stored in order. The wider side, 100, sets a scale of
  // about 2 for both axes; the height of 50 then takes 100 of the 200 and is centred, which puts y
  // = 0 at 50.
  setviewport_({{100, 0, 0, 50}, -1, 1}, {0, 200, 0, 200});
  EXPECT_FLOAT_EQ(viewport_.scale.y, 200 / 100.001f);
  EXPECT_NEAR(usertodevice_({0, 0}).y, 50, 0.01);
  // Lengths are kept in user units, so the spacing of 2 is stored as 1 at this scale, while the
  // enquiry still answers 2.
  EXPECT_NEAR(hatchstyles_.style(1).spacing, 1, 1e-4);
  EXPECT_NEAR(hatchstyleenq_(1).spacing, 2, 1e-4);
  EXPECT_NEAR(brokenlines_.style(1).repeat, 3, 1e-4);
  EXPECT_EQ(Box2(clipstate_.limits), (Box2{0, 100, 0, 50}));

  // Each limit fits in a float but the width, 6e38, does not. The call is reported and the
  // previous viewport stays.
  setviewport_({{-3e38f, 3e38f, 0, 50}, -1, 1}, {0, 200, 0, 200});
  EXPECT_EQ(messages.take(), Reports{183});
  EXPECT_EQ(viewport_.userBox.xmax, 100);
}

}  // namespace
}  // namespace vexo::test
