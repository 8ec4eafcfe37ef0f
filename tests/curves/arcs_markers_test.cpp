/*
 * Draws arcs and markers through the public calls and checks what arrives at the far end:
 * polylines in a capture, operations at a recording device, or requests at the segment store's
 * hook. The device tests switch single operations off and on, to see when an arc or marker goes to
 * the device whole and when it is stroked or filled instead. Messages are part of the result, and
 * on the device fixture any that a test leaves untaken make it fail. Positions are mostly compared
 * with a small slack.
 */
#include <climits>
#include <numbers>
#include <set>

#include "draw2d/arcs.h"
#include "kernel/state/character_state.h"
#include "kernel/state/font_state.h"
#include "kernel/store/store_request.h"
#include "tests/curves/capture_fixture.h"

namespace vexo::test {
namespace {

using std::numbers::pi;
using Arcs = Capture;

constexpr double kSlack = 0.01;  ///< the default viewport is not quite one to one

testing::AssertionResult near(Point2 point, double x, double y) {
  return test::near(VPoint2D{point.x, point.y}, x, y, kSlack);
}

// The end direction is the starting point itself, which asks for a whole turn and not for an empty
// arc. The current position ends where it began, at the rightmost point.
void circleAbout(float x, float y, float radius, int direction = 1) {
  vMoveTo2D(x + radius, y);
  vDrawArcTo2D(x, y, x + radius, y, direction);
}

// Needs at least one line: at(0) throws on an empty list, which fails the test clearly. Pen width
// is not counted.
Box2 extentOf(const std::vector<DrawnLine>& lines) {
  Box2 box = Box2::spanning(lines.at(0).from, lines.at(0).to);
  for (const DrawnLine& line : lines) {
    box.widen(line.from);
    box.widen(line.to);
  }
  return box;
}

/// Stands in for the segment store.
struct StoreLog {
  // Static because the hook captures nothing. The list therefore outlives a single log, and a test
  // that makes several has to clear it.
  static inline std::vector<StoreOp> ops;
  static inline std::vector<float> reals;  ///< of the last request
  static inline int32_t value;

  StoreLog() {
    setstorehook_([](const StoreRequest& request) {
      ops.push_back(request.op);
      // Copied, so the values can still be read once the request has gone.
      reals.assign(request.reals.begin(), request.reals.end());
      value = request.value;
    });
  }
  // Recording lasts as long as the log does; both values are put back when it leaves scope.
  ScopedValue<StoreKind> kind{segstorestate_.kind, StoreKind::Memory};
  ScopedValue<SegmentDrawMode> noExtents{segdrawmode_.mode, SegmentDrawMode::NoSegment};
};

TEST_F(Arcs, PointsLieOnTheCircleAndChordsWithinTheTolerance) {
  for (const float radius : {3.0f, 40.0f, 900.0f}) {
    for (const double sweep : {0.3, 1.0, pi, 4.4, 6.2}) {
      for (const int sense : {1, -1}) {
        vSetArcTolerance(0.2f);
        vMoveTo2D(7, radius - 2);
        // The last point just gives a direction from the centre: it lies 50 away whatever the
        // radius. The arc starts straight above the centre, hence -sin for x and cos for y.
        vDrawArcTo2D(7, -2, 7 - 50 * std::sin(sense * sweep), 50 * std::cos(sweep) - 2,
                     sense > 0 ? V_ANTICLOCKWISE : -5);
        const Polyline drawn = takeOne();
        double turned = 0;
        for (size_t i = 1; i < drawn.size(); ++i) {
          const double ax = drawn[i - 1].x - 7, ay = drawn[i - 1].y + 2, bx = drawn[i].x - 7, by = drawn[i].y + 2;
          EXPECT_NEAR(std::hypot(bx, by), radius, radius * 1e-6);
          // Measures the gap between the circle and the middle of the chord. The last chord may be
          // a tenth longer than the others, and as the gap grows with the square of the length its
          // limit is 0.2 * 1.1 * 1.1 = 0.242.
          EXPECT_LE(radius - std::hypot(ax + bx, ay + by) / 2, (i + 1 < drawn.size() ? 0.2 : 0.242) + radius * 1e-6);
          // Adding up signed turns tells a sweep of 4.4 from the shorter way round, which the end
          // point alone could not.
          turned += std::atan2(ax * by - ay * bx, ax * bx + ay * by);
        }
        EXPECT_NEAR(turned, sense * sweep, 1e-4);
        // Guards against needless chords. A gap s belongs to an angle of about sqrt(8 * s /
        // radius): for radius 40 that is 0.2, so a sweep of 1.0 may take 7 points.
        EXPECT_LE(drawn.size(), 2 + sweep / std::sqrt(8 * 0.2 / radius));
      }
    }
  }
}

TEST_F(Arcs, IncrementAndToleranceCancelEachOther) {
  int mode = 0, increment = 0;
  float standard = 0, tolerance = 0;
  vEnqArcState(&mode, &increment, &standard);
  vSetArcTolerance(2);
  for (const int chords : {3, 4, 21, 1000, 32000}) {
    vSetArcIncrement(chords);
    vMoveTo2D(30, 20);
    // Both offsets count from the current position, so the centre is (20, 20) and the direction
    // point (35, 20). That lies on the ray through the start, which makes a whole circle.
    vDrawArcBy2D(-10, 0, 5, 0, V_CLOCKWISE);
    const Polyline drawn = takeOne();
    EXPECT_EQ(countOf(drawn), chords + 1);
    EXPECT_TRUE(test::near(drawn[1], 20 + 10 * std::cos(2 * pi / chords), 20 - 10 * std::sin(2 * pi / chords)));
  }
  vEnqArcState(&mode, &increment, &tolerance);
  // Setting an increment brings back the standard tolerance, not the 2 set above. Setting a
  // tolerance below clears the increment in turn.
  EXPECT_EQ(tolerance, standard);

  vSetArcTolerance(1e-9f);
  vEnqArcState(&mode, &increment, &tolerance);
  EXPECT_EQ(increment, 0);
  // A tolerance finer than the device can show is raised to half its resolution.
  EXPECT_EQ(tolerance, devresolution_ / 2);
  // These lie just outside the usable range of 3 to 32000 and leave the increment at 0.
  for (const int unusable : {2, 32001}) {
    vSetArcIncrement(unusable);
    vEnqArcState(&mode, &increment, &tolerance);
    EXPECT_EQ(increment, 0);
  }
}

TEST_F(Arcs, DegenerateArcs) {
  vMoveTo2D(30, 20);
  // The centre is the starting point, so the radius is zero; this draws nothing and is no error.
  vDrawArcTo2D(30, 20, 50, 50, 1);
  EXPECT_TRUE(messages.empty());
  vDrawArcTo2D(10, 10, 10, 10, 1);
  vDrawArcTo2D(NAN, 10, 10, 10, 1);
  vDrawArcBy2D(10, 10, INFINITY, 10, 1);
  // The parentheses make three copies of 41, one for each bad call; braces would make a list of 3
  // and 41.
  EXPECT_EQ(messages.take(), Reports(3, 41));
  // Still starts from (30, 20), as the refused arcs did not move the position. It goes to the end
  // of the arc, (20, 30), without drawing.
  vIrcby2(-10, 0, -10, 99, 1);
  EXPECT_TRUE(near(vexo10_.ucur.xy(), 20, 30));
  EXPECT_TRUE(take().empty());

  // The chord count wanted here would be enormous, so it must stop at the limit.
  circleAbout(0, 0, 1e30f);
  EXPECT_EQ(countOf(takeOne()), kMostChords + 1);
}

class OnDevice : public testing::Test {
 protected:
  OnDevice() { device.start(); }
  // A test that provokes messages has to take them before it ends, or it fails here.
  ~OnDevice() override { EXPECT_EQ(messages.take(), Reports{}); }

  MessageCatcher messages;
  RecordingDevice device{DeviceKind::Capable};
};
using DeviceArcs = OnDevice;
using Markers = OnDevice;

TEST_F(DeviceArcs, AWholeCircleIsOneOperation) {
  circleAbout(100, 80, 30, 0);
  ASSERT_EQ(device.count(DriverOp::ArcTo), 1);
  const DeviceCall call = device.last(DriverOp::ArcTo);
  EXPECT_TRUE(call.fullcircle);
  EXPECT_EQ(call.arcsense, -1);
  EXPECT_TRUE(near(call.values.arc.start, 130, 80));
  EXPECT_TRUE(near(call.values.arc.centre, 100, 80));
  EXPECT_NEAR(call.values.arc.radius, 30, kSlack);
  EXPECT_TRUE(device.lines().empty());
}

TEST_F(DeviceArcs, OnlyThePiecesInsideTheDrawingAreaAreSent) {
  // A circle of radius 20 centred 10 from an edge loses 2 * acos(10 / 20), leaving 4 pi / 3. That
  // comes in two pieces when the start is inside, because the arc is also split there, and in one
  // when the start itself is cut off, as at (190, 100).
  const struct {
    Point2 centre;
    float radius;
    int pieces;
    double sweep;
    Reports reports;
  } cases[] = {
      {{10, 100}, 20, 2, 4 * pi / 3, {-21}},
      {{100, 10}, 20, 2, 4 * pi / 3, {-23}},
      {{100, 190}, 20, 2, 4 * pi / 3, {-24}},
      {{190, 100}, 20, 1, 4 * pi / 3, {-22}},
      {{100, 100}, 120, 4, 2 * pi - 8 * std::acos(100 / 120.0), {-21, -22, -23, -24}},
      {{-50, -50}, 20, 0, 0, {-21, -23}},
  };
  for (const auto& [centre, radius, pieces, sweep, reports] : cases) {
    for (const int direction : {0, 1}) {
      device.clear();
      circleAbout(centre.x, centre.y, radius, direction);
      EXPECT_EQ(messages.take(), reports);
      EXPECT_EQ(device.count(DriverOp::ArcTo), pieces);
      double total = 0;
      for (const DeviceCall& call : device.calls(DriverOp::ArcTo)) {
        const ArcOperand& arc = call.values.arc;
        // The angle of the middle of the piece. Testing that point shows that the inner part was
        // sent and not its complement, which has the same end points.
        const double half =
            std::atan2(arc.start.y - arc.centre.y, arc.start.x - arc.centre.x) + call.arcsense * arc.sweep / 2;
        EXPECT_TRUE(Box2(0, 200, 0, 200).contains(arc.centre + Point2(std::cos(half), std::sin(half)) * arc.radius));
        EXPECT_FALSE(call.fullcircle);
        total += arc.sweep;
      }
      EXPECT_NEAR(total, sweep, 1e-3);
      EXPECT_TRUE(near(vexo10_.ucur.xy(), centre.x + radius, centre.y));
    }
  }
}

TEST_F(DeviceArcs, WarnOfTheSidesOfTheDrawingAreaThatTheyCrossAsChordsDo) {
  const auto sidesWarned = [this] {
    // Turned into a set because order and repeats may differ between device arcs and chords.
    const Reports reports = messages.take();
    return std::set<int32_t>(reports.begin(), reports.end());
  };
  const std::set<int32_t> none, left = {-21}, below = {-23};
  const struct {
    Point2 centre, start, towards;
    int direction;
    std::set<int32_t> sides;
  } arcs[] = {{{100, 5}, {80, 5}, {120, 5}, 1, below},
              {{100, 5}, {80, 5}, {120, 5}, 0, none},
              {{100, 10}, {100, -5}, {100, 25}, 1, below},
              {{5, 100}, {-5, 100}, {5, 110}, 0, left},
              {{100, 100}, {90, 100}, {110, 100}, 1, none}};
  // The viewport shrinks everything to 0.6 of its size: y = -15 lands at 40 - 9 = 31, so no arc
  // reaches an edge any more and no warning may appear.
  const VLimits2D user = {0, 200, 0, 200}, insidePaper = {40, 160, 40, 160};
  for (const bool inViewport : {false, true}) {
    if (inViewport) vSetViewport2D(&user, &insidePaper);
    for (const auto& [centre, start, towards, direction, sides] : arcs) {
      SCOPED_TRACE(testing::Message() << centre.x << ", " << centre.y << " in a viewport: " << inViewport);
      std::set<int32_t> warned[2];
      for (const int chorded : {0, 1}) {
        device.clear();
        vSetArcMode(chorded);
        vMoveTo2D(start.x, start.y);
        vDrawArcTo2D(centre.x, centre.y, towards.x, towards.y, direction);
        EXPECT_EQ(device.count(DriverOp::ArcTo) > 0, chorded == 0);
        warned[chorded] = sidesWarned();
      }
      EXPECT_EQ(warned[0], inViewport ? none : sides) << "drawn by the device";
      EXPECT_EQ(warned[1], inViewport ? none : sides) << "in chords";
    }
  }
}

TEST_F(DeviceArcs, ChordsStandInWhenTheDeviceWouldDrawSomethingElse) {
  // True when the circle came as a closed run of lines. An arc drawn by the device leaves no
  // lines, so the result is then false.
  const auto stroked = [&] {
    device.clear();
    circleAbout(100, 80, 30);
    const std::vector<DrawnLine> lines = device.lines();
    return lines.size() > 5 && near(lines.back().to, lines.front().from.x, lines.front().from.y);
  };
  EXPECT_FALSE(stroked());
  vSetArcMode(1);
  EXPECT_TRUE(stroked());
  vSetArcMode(0);
  vSetArcIncrement(8);
  EXPECT_TRUE(stroked());
  vSetArcIncrement(0);
  EXPECT_FALSE(stroked());
  device.decline({DriverOp::ArcTo});
  EXPECT_TRUE(stroked());
  device.accept({DriverOp::ArcTo});
  // A shear, like the unequal scale below, makes an ellipse of the circle, and an arc operation
  // has just one radius.
  vShear2D(1, 0.1f);
  EXPECT_TRUE(stroked());
  vSetTransformMode(-1);
  vScale2D(1, 1.5f);
  EXPECT_TRUE(stroked());
}

TEST_F(DeviceArcs, AreSentWhereShiftsTurnsAndUniformScalesPutThem) {
  vShift2D(100, 50);
  vRotate2D(90);
  vScale2D(-2, 2);
  circleAbout(10, 20, 3);
  ASSERT_EQ(device.count(DriverOp::ArcTo), 1);
  const DeviceCall call = device.last(DriverOp::ArcTo);
  // Each new matrix acts first: (x, y) becomes (-2x, 2y), then (-2y, -2x), then (100 - 2y, 50 - 2x). The mirror
  // turns the sense.
  EXPECT_TRUE(near(call.values.arc.centre, 60, 30));
  // The start (13, 20) goes to (100 - 40, 50 - 26).
  EXPECT_TRUE(near(call.values.arc.start, 60, 24));
  EXPECT_NEAR(call.values.arc.radius, 6, kSlack);
  EXPECT_EQ(call.arcsense, -1);
  EXPECT_TRUE(device.lines().empty());
}

TEST_F(DeviceArcs, TheRecordHoldsTheArcAndNoneOfItsChords) {
  vSetArcMode(1);
  // Done before the log exists, so that the move is not among the recorded requests.
  vMoveTo2D(60, 50);
  const StoreLog store;
  // The start gives the radius of 10; the point (50, 55) just gives the direction straight up.
  // Clockwise from the right that is three quarters of a turn, the 1.5 * pi in the record.
  vDrawArcTo2D(50, 50, 50, 55, 0);
  EXPECT_EQ(store.ops, std::vector{StoreOp::Arc});
  EXPECT_THAT(store.reals, testing::Pointwise(testing::FloatEq(),
                                              std::vector<float>{10, 10, 0, 0, 10, 1.5 * pi, 50, 50, -1, 60, 50, 0}));
  EXPECT_EQ(store.value, 1);
}

TEST_F(Markers, TheDeviceIsGivenTheNumberAtEachPoint) {
  const VPoint2D offsets[] = {{10, 20}, {5, 0}, {5, 1}};
  vMoveTo2D(1, 2);
  // Offsets add up from (1, 2): (11, 22), (16, 22), (21, 23). The number -17 reaches the device as
  // 17. The counts 0 and -1 below add no marker.
  vDrawPolymarkerBy2D(3, offsets, -17);
  vDrawPolymarkerTo2D(0, offsets, -1);
  vDrawPolymarkerTo2D(-1, offsets, 1);
  EXPECT_EQ(messages.take(), (Reports{-69, 42}));
  ASSERT_EQ(device.count(DriverOp::Symbol), 3);
  EXPECT_EQ(device.last(DriverOp::Symbol).ival, 17);
  EXPECT_TRUE(near(device.last(DriverOp::Symbol).from.xy(), 21, 23));
}

TEST_F(Markers, StrokedFiguresIgnoreTheTransformationAndLineStyle) {
  device.decline({DriverOp::Symbol});
  vSetCharSize(6, 9);
  vSetLineWidth(3);
  vSetBrokenLine(2);
  vScale2D(2, 5);
  for (const auto& [marker, strokes] :
       {std::pair{1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 4}, {6, 4}, {7, 8}, {8, 4}, {23, 4}}) {
    device.clear();
    const VPoint2D at = {20, 10};
    vDrawPolymarkerTo2D(1, &at, marker);
    ASSERT_EQ(std::ssize(device.lines()), strokes) << marker;
    // The point is transformed to (40, 50) but the figure is not: it stays 4 by 6, two thirds of
    // the character size.
    EXPECT_TRUE(near(extentOf(device.lines()).low(), 38, 47));
    EXPECT_TRUE(near(extentOf(device.lines()).high(), 42, 53));
    EXPECT_LT(device.lines()[0].pen.width, 1);
  }
  // An ordinary line afterwards shows that width, dash pattern and transformation are in force
  // again.
  vDrawLineBy2D(10, 0);
  EXPECT_TRUE(near(device.lines().back().from, 40, 50));
  EXPECT_TRUE(near(device.lines().back().to, 60, 50));
  EXPECT_NEAR(device.lines().back().pen.width, 3, kSlack);
  EXPECT_NE(device.calls().back().linemode, kLineModeSolid);
}

TEST_F(Markers, ACharacterIsCentredUprightAndLeavesTheAttributesAlone) {
  vSetSoftChars();
  vSetCharSize(12, 18);
  vSetStrAngle(30);
  vMoveTo2D(100, 80);
  vDrawMarker(1000 + 'H');
  vDrawMarker('H');
  const Box2 box = extentOf(device.lines());
  EXPECT_NEAR(box.centre().x, 100, 1.5);
  EXPECT_NEAR(box.centre().y, 80, 0.5);
  // A 12 by 18 box turned by the string angle of 30 degrees would be about 21.6 high, so 18 shows
  // that the angle was ignored.
  EXPECT_NEAR(box.height(), 18, 1);
  EXPECT_TRUE(near(vexo10_.ucur.xy(), 100, 80));
  EXPECT_EQ(charattribs_.strangle, 30);
  EXPECT_EQ(fontstate_.fontnumber, 0);
  vDrawMarker(INT_MAX);
  // Whatever that number reports is dropped; the call just has to return.
  messages.take();
}

TEST_F(Markers, ADeclinedDotIsFilledOrElseAPoint) {
  vSetCharSize(6, 9);
  vMoveTo2D(100, 80);
  vDrawMarker(0);
  EXPECT_NEAR(device.last(DriverOp::Dot).rval, 2, kSlack);

  device.decline({DriverOp::Dot});
  vDot(2 * devresolution_);
  const std::vector<Point2> polygon = device.last(DriverOp::PolygonFill).polygons.at(0);
  EXPECT_EQ(polygon.size(), 10u);
  for (const Point2 p : polygon) EXPECT_NEAR(std::hypot(p.x - 100, p.y - 80), 2 * devresolution_, kSlack);

  // Radii too small for a polygon become a line of no length, which marks a single point.
  for (const float radius : {0.0f, 1e-9f, 0.4f * devresolution_}) {
    device.clear();
    vDot(radius);
    ASSERT_EQ(device.lines().size(), 1u);
    EXPECT_TRUE(near(device.lines()[0].from, 100, 80));
    EXPECT_TRUE(near(device.lines()[0].to, 100, 80));
  }
}

TEST_F(Markers, WarnOfEachLimitThatTheyCross) {
  vMoveTo2D(1, 199);
  // Covers -1 to 3 across and 197 to 201 up, so it passes the left and top edges; it is still sent
  // whole.
  vDot(2);
  EXPECT_EQ(messages.take(), (Reports{-21, -24}));
  EXPECT_EQ(device.count(DriverOp::Dot), 1);
  vSetLineVis(0);
  vDot(2);
  vDrawMarker(3);
  EXPECT_EQ(device.count(DriverOp::Dot) + device.count(DriverOp::Symbol), 1);
}

TEST_F(Markers, AreLeftOutWhereAWindowOrMaskWouldCutThem) {
  const VLimits2D window = {10, 100, 10, 100}, mask = {40, 60, 40, 60};
  // The figure reaches 2 to each side. At (11, 20) it would pass the window edge at 10, and at
  // (39, 50) it would enter the mask at 40, though both centres are allowed.
  const VPoint2D points[] = {{20, 20}, {11, 20}, {150, 20}, {39, 50}, {50, 50}};
  vSetCharSize(6, 6);
  vSetWindow2D(&window);
  vSetMask2D(&mask);
  vDrawPolymarkerTo2D(5, points, 4);
  ASSERT_EQ(device.count(DriverOp::Symbol), 1);
  EXPECT_TRUE(near(device.last(DriverOp::Symbol).from.xy(), 20, 20));
}

TEST_F(Markers, AreRecordedWholeAndNeverLeaveRecordingOff) {
  device.decline({DriverOp::Symbol});
  const VPoint2D points[] = {{10, 20}, {30, 40}};
  // Strokes markers before any log exists; the recordings below must still work after that.
  vDrawPolymarkerTo2D(2, points, 5);
  for (const int marker : {0, 5, 65}) {
    const StoreLog store;
    store.ops.clear();
    vDrawPolymarkerTo2D(2, points, marker);
    // The strokes that replace the declined symbol must not be recorded, just a move and a marker
    // for each point.
    EXPECT_EQ(store.ops, (std::vector{StoreOp::Move, StoreOp::Marker, StoreOp::Move, StoreOp::Marker}));
    EXPECT_EQ(store.reals, (std::vector<float>{30, 40, 0}));
    EXPECT_EQ(store.value, marker);
  }
}

}  // namespace
}  // namespace vexo::test
