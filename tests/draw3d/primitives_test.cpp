// Lines, fills, arcs and curves in space.

#include "draw3d/primitives/arcs.h"
#include "draw3d/vectors.h"
#include "kernel/geometry/polygon.h"
#include "tests/draw3d/space.h"

namespace vexo::test {
namespace {

using Path = std::vector<Point3>;

/// The user points that a 3D device was told to draw to, which are then forgotten.
Path takePath(RecordingDevice& device) {
  // Only the lines drawn are collected, so a pen-up move leaves no trace here. Clearing the device
  // afterwards makes the next call return only what was drawn since this one.
  Path path;
  for (const DeviceCall& call : device.calls(DriverOp::LineTo3D)) path.push_back(call.position);
  device.clear();
  return path;
}

// Looks at the vertices alone, not at the chords between them, so a point expected on a curve has
// to be one of its computed points.
bool passesThrough(const Path& path, Point3 p) {
  return std::ranges::any_of(path, [p](Point3 q) { return length(p - q) < 1e-3f; });
}

// The moves end at (2, 2, 2). Each relative step starts where the last one ended: the line gives
// (2, 2, 3), then the polyline adds (1, 2, 3) and (4, 5, 6) in turn to give (3, 4, 6) and (7, 9,
// 12).
TEST_F(Device3D, LinesAndPolylinesFollowPointsAndOffsets) {
  VPoint3D points[] = {{1, 2, 3}, {4, 5, 6}};
  const VPolyline3D set[] = {{2, points}, {0, nullptr}, {2, points}};
  vMoveTo3D(1, 1, 1);
  vMoveBy3D(1, 1, 1);
  vDrawLineBy3D(0, 0, 1);
  vDrawPolylineBy3D(2, points);
  vDraw3(9, 9, 9, 1, 1);
  vDrawPolylineTo3D(1, points);
  // In a set, the first point of each polyline is moved to and the empty entry draws nothing, so
  // three entries give just two lines to (4, 5, 6).
  vDrawPolylineSet3D(3, set);
  EXPECT_EQ(takePath(device), (Path{{2, 2, 3}, {3, 4, 6}, {7, 9, 12}, {9, 9, 9}, {1, 2, 3}, {4, 5, 6}, {4, 5, 6}}));
  vDrawPolylineTo3D(-1, points);
  EXPECT_EQ(messages.take(), Reports{error(Message::NegativePointCount)});
}

TEST_F(FlatDevice, PolymarkersAreRecordedWholeAndLeaveRecordingOn) {
  const VPoint3D steps[] = {{50, 50, 1}, {10, 0, 1}};
  const ListeningStore store;
  vDrawPolymarkerBy3D(2, steps, -3);
  EXPECT_EQ(messages.take(), Reports{warning(Message::NegativeMarker)});
  // The markers stand at (50, 50, 1) and (60, 50, 2), so this line ends at (61, 50, 2). Its Draw
  // would be missing from the store if the markers had left recording switched off.
  vDrawLineBy3D(1, 0, 0);
  using enum StoreOp;
  EXPECT_EQ(store.ops(), (std::vector{Move, Marker, Move, Marker, Draw}));
  EXPECT_EQ(store.requests.back().reals, (Reals{61, 50, 2}));
}

TEST_F(Device3D, FillsDropRepeatedVerticesAndReachTheDeviceInSpace) {
  const VPoint3D steps[] = {{0, 0, 0}, {0, 0, 4}, {3, 0, 0}};
  vMoveTo3D(1, 1, 1);
  // From (1, 1, 1) the zero step gives that same point, then (1, 1, 5) and (4, 1, 5). The point is
  // held once in the polygon, and the current point is (1, 1, 1) afterwards, not the last vertex.
  vFillPolygonBy3D(-2, 0, 0, 3, steps);
  EXPECT_EQ(messages.take(), Reports{warning(Message::BadFillStyle)});
  const DeviceCall fill = device.last(DriverOp::PolygonFill3D);
  EXPECT_EQ(fill.ints, (Ints{2, 3}));
  EXPECT_EQ(fill.polygons3, (std::vector<Path>{{{1, 1, 1}, {1, 1, 5}, {4, 1, 5}}}));
  EXPECT_EQ(vexo10_.ucur, (Point3{1, 1, 1}));

  std::vector<VPoint3D> many(2048);
  // A different z for each point keeps them from being dropped as repeated vertices.
  for (size_t i = 0; i < many.size(); ++i) many[i].z = static_cast<float>(i);
  const VPolyline3D set[] = {{2048, many.data()}, {1, many.data()}, {-1, many.data()}};
  vFillPolygonSet3D(0, 0, 0, 1, set);
  vFillPolygonSet3D(0, 0, 0, 2, set);
  vFillPolygonSet3D(0, 0, 0, 3, set);
  vFillPolygonTo3D(0, 0, 0, 2048, many.data());
  EXPECT_EQ(messages.take(), (Reports{151, 182, 151}));
  vFillPolygonSet3D(0, 0, 0, 2, set + 1);  // the counts add up to nothing
  vFillPolygonSet3D(0, 0, 0, -1, set);
  EXPECT_EQ(messages.take(), (Reports{182, 182}));
  // One is the triangle above. Of the later calls, then, a single one reached the device.
  EXPECT_EQ(device.count(DriverOp::PolygonFill3D), 2);
}

TEST_F(FlatDevice, FillIsTheProjectionAndTheNextLineStartsAfresh) {
  const VPoint3D corners[] = {{20, 0, 0}, {30, 20, 0}, {10, 20, 0}};
  vShift3D(50, 50, 0);
  vRotate3D(2, 60);
  vMoveTo3D(-5, 0, 0);
  vDrawLineTo3D(0, 0, 0);
  vFillPolygonTo3D(0, 0, 0, 3, corners);
  EXPECT_NEAR(std::abs(signedArea(device.last(DriverOp::PolygonFill).polygons.at(0))), 200, 0.1);
  device.clear();
  // The fill has come between this line and the last, so the device must be told the starting
  // point again before it draws.
  vDrawLineTo3D(0, -5, 0);
  EXPECT_EQ(device.ops().at(0), DriverOp::MoveTo) << testing::PrintToString(device.ops());
}

TEST_F(Device3D, ArcTakesTheWayRoundThatItsDirectionGives) {
  // The arcs start at (1, 0, 0) about the origin. `via` has to be among the computed points,
  // `last` is where the arc ends on the circle, and `eighths` is its number of chords, each
  // spanning 45 degrees.
  struct Case {
    Point3 end, direction, via, last;
    size_t eighths;
  };
  const float h = std::sqrt(0.5f);
  // In order: an end off the circle is pulled onto it, (0, 5, 0) becoming (0, 1, 0); the opposite
  // direction goes the long way, 270 degrees in 6 chords; a zero direction takes the short way; an
  // end in line with the start gives a full circle; an end straight across leaves the plane to the
  // direction.
  const Case cases[] = {
      {{0, 5, 0}, {0, 1, 0}, {h, h, 0}, {0, 1, 0}, 2},   {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, 6},
      {{0, 0, 1}, {0, 0, 0}, {h, 0, h}, {0, 0, 1}, 2},   {{5, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, 8},
      {{-3, 0, 0}, {0, 1, 1}, {0, h, h}, {-1, 0, 0}, 4},
  };
  vSetArcIncrement(8);
  for (const auto& [end, v, via, last, eighths] : cases) {
    vMoveTo3D(1, 0, 0);
    vDrawArcTo3D(0, 0, 0, end.x, end.y, end.z, v.x, v.y, v.z);
    const Path path = takePath(device);
    EXPECT_EQ(path.size(), eighths);
    EXPECT_TRUE(passesThrough(path, via));
    EXPECT_TRUE(near(vexo10_.ucur, last));

    vMoveTo3D(3, 2, 2);
    // The same arc moved by (2, 2, 2), with the centre and the end given relative to the start (3,
    // 2, 2). The current point moves to the end, but nothing is drawn.
    vIrcby3(-1, 0, 0, end.x - 1, end.y, end.z, v.x, v.y, v.z);
    EXPECT_TRUE(near(vexo10_.ucur, last + Point3{2, 2, 2}));
    EXPECT_EQ(takePath(device), Path{});
  }

  // No arc is defined by these: the centre is the start, the end is the centre, or a coordinate is
  // not a number. In the last two the end lies straight across and the direction is along that
  // same line or zero, so no plane is fixed.
  vMoveTo3D(1, 0, 0);
  vDrawArcTo3D(1, 0, 0, 5, 5, 5, 0, 1, 0);
  vDrawArcTo3D(0, 0, 0, 0, 0, 0, 0, 1, 0);
  vDrawArcTo3D(0, 0, NAN, 1, 1, 0, 0, 1, 0);
  vDrawArcTo3D(0, 0, 0, -3, 0, 0, 1, 0, 0);
  vDrawArcTo3D(0, 0, 0, -3, 0, 0, 0, 0, 0);
  EXPECT_EQ(messages.take(), (Reports{41, 41, 40, 40}));
  EXPECT_EQ(takePath(device), Path{});
}

TEST_F(FlatDevice, ArcLiesOnItsCircleInEitherOrderAndWithTheTransformationOff) {
  const auto expectCircle = [this](Point2 centre, float radius) {
    vMoveTo3D(30, 20, 0);
    device.clear();
    // The centre is (20, 20), the radius 10 and the end (20, 30). Setting off downwards from (30,
    // 20) takes the long way round.
    vDrawArcBy3D(-10, 0, 0, -10, 10, 0, 0, -1, 0);
    ASSERT_GT(device.lines().size(), 8u);
    for (const DrawnLine& line : device.lines()) {
      // Only the ends of a chord lie on the circle; its middle falls inside.
      EXPECT_NEAR(length(line.from - centre), radius, 0.01);
      EXPECT_NEAR(length(line.to - centre), radius, 0.01);
    }
  };
  vShift3D(40, 10, 0);
  vScale3D(2, 2, 2);
  // Scaling first and shifting after takes the centre to (20 * 2 + 40, 20 * 2 + 10) = (80, 50) and
  // doubles the radius. The mode set next does not alter the matrix already built.
  expectCircle({80, 50}, 20);
  vSetTransformMode(V_PREMULTIPLY);
  expectCircle({80, 50}, 20);
  vSetTransform(0);
  expectCircle({20, 20}, 10);
  EXPECT_FALSE(vexo10_.transon);
}

TEST_F(Device3D, ArcIsOneRecordThatReplaysAlike) {
  vMoveTo3D(10, 3, 4);
  const ListeningStore store;
  vDrawArcTo3D(1, 2, 3, -4, 9, 0, 0, -1, 0);
  const Path live = takePath(device);
  ASSERT_EQ(store.ops(), std::vector{StoreOp::Arc3D});
  EXPECT_EQ(store.requests[0].value, 1);
  const Arc3 arc = arc3OfRecord(std::span(store.requests[0].reals).first<kArc3RecordReals>());
  EXPECT_EQ(arc.start, (Point3{10, 3, 4}));
  // The record holds its own start, so a replay moves there first. The move is not collected by
  // takePath, and the points must then match the live ones exactly.
  movedraw_(arc.start, Pen::Up);
  arcout3_(arc, Pen::Down);
  EXPECT_EQ(takePath(device), live);
}

TEST_F(Device3D, BezierKeepsItsShapeThroughAChangeOfDegree) {
  // The fourth place is room for the point that raising the degree adds.
  VPoint3D control[4] = {{0, 0, 0}, {1, 2, 4}, {2, 0, 0}};
  int count = 3;
  vSetArcIncrement(4);
  vDrawBezierTo3D(count, control);
  const Path quadratic = takePath(device);
  ASSERT_EQ(quadratic.size(), 12u);
  // The sixth of 12 points is halfway along: a quarter of each end plus half of the middle control
  // point is (1, 1, 2). With four control points there are 16, so the eighth is halfway.
  EXPECT_TRUE(near(quadratic[5], {1, 1, 2}));

  vElevateBezier3D(&count, control);
  ASSERT_EQ(count, 4);
  vDrawBezierTo3D(count, control);
  EXPECT_TRUE(near(takePath(device).at(7), {1, 1, 2}));
  vReduceBezier3D(&count, control);
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(near(pointOf(control[1]), {1, 2, 4}));

  const std::vector<VPoint3D> steps(60, {0, 0, 1});  // evenly spaced on a line, so the curve's speed is constant
  vDrawBezierBy3D(60, steps.data());
  EXPECT_TRUE(near(takePath(device).at(119), {2, 0, 30}));
}

TEST_F(Device3D, SplineMeetsItsPointsAndHandsBackItsFreeEnd) {
  const VPoint3D points[] = {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}};
  // The start slope is (1, 2, 3) and is held by the 1 passed to the spline; the 0 frees the end,
  // whose slope is computed. As the points lie evenly on a line, it also comes out as (1, 2, 3)
  // and replaces the zeros given here.
  vSetCurveAttribs3D(1, 2, 3, 0, 0, 0, 7, 8, 9, 10, 11, 12);
  vDrawSplineTo3D(3, points, 1, 0);
  const Path path = takePath(device);
  ASSERT_EQ(path.size(), 30u);
  EXPECT_EQ(path[14], (Point3{1, 2, 3}));
  Reals d(6);
  VPoint3D before, after;
  vEnqCurveAttribs3D(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &before, &after);
  EXPECT_THAT(d, testing::Pointwise(testing::FloatNear(1e-4f), Reals{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ((Path{pointOf(before), pointOf(after)}), (Path{{7, 8, 9}, {10, 11, 12}}));

  vDrawSplineBy3D(3, points, 0, 0);
  // The steps add up from (2, 4, 6), where the last curve ended: (0, 0, 0), (1, 2, 3) and (2, 4,
  // 6) lead to (5, 10, 15).
  EXPECT_TRUE(near(vexo10_.ucur, {5, 10, 15}));
  vDrawSplineBy3D(2, points, 0, 0);
  EXPECT_EQ(messages.take(), Reports{error(Message::TooFewCurvePoints)});
}

TEST_F(FlatDevice, CapturedPointsAndCrossingsHaveThreeCoordinates) {
  const VPoint3D points[] = {{0, 10, 20}, {2, 14, 28}};
  vSetWorkspaceLimit(1000);
  vDefinePointWorkspace(400);
  vSetPointMode(V_POINTS_BEFORE_TRANSFORM);
  vMoveTo3D(1, 2, 3);
  vDrawPolylineTo3D(2, points);
  VPoint3D captured[5];
  VPolyline3D lines[2];
  int pointCount = 0, lineCount = 0;
  ASSERT_EQ(vReturnInternalPoints3D(5, captured, 2, lines, &pointCount, &lineCount), 1);
  // The point moved to counts as the first of the line, ahead of the two drawn.
  EXPECT_EQ(pointCount, 3);
  EXPECT_EQ(pointOf(lines[0].points[2]), (Point3{2, 14, 28}));

  // The middle of the segment between the two points. Fixing any one of its coordinates must give
  // back the other two, in axis order.
  const float middle[] = {1, 12, 24};
  const Reals others[] = {{12, 24}, {1, 24}, {1, 12}};
  for (int axis = 1; axis <= 3; ++axis) {
    Reals found(2);
    EXPECT_EQ(vInterpolateData3D(axis, middle[axis - 1], 2, points, 1, &found[0], &found[1]), 1);
    EXPECT_EQ(found, others[axis - 1]);
  }
  // With no points to search, the count must still be written, so it starts at a value that cannot
  // be a result.
  int axis = 1, room = 1, count = -5, none = 0;
  float a = 0;
  pt3int_(&axis, middle, &a, &a, &room, &count, middle, middle, middle, &none);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace vexo::test
