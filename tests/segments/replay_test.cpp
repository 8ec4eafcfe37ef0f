// A redrawn segment is what was drawn, wherever it is put; and it is hit where it shows.

#include <random>

#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/event_record.h"
#include "kernel/state/hatch_styles.h"
#include "segments/store/snapshots.h"
#include "tests/segments/stage.h"

namespace vexo::test {
namespace {

/// What the program can find out about its drawing state, bit for bit.
std::string programState() {
  // Each element is filled before the bytes are copied: chaenq_ gives the first four values and
  // two modes, traenq_ the other three modes, and the last two values are set by hand. An element
  // left unset would make two equal states compare unequal.
  float values[6];
  int modes[5];
  chaenq_(&modes[0], &values[0], &values[1], &modes[1], &values[2], &values[3]);
  traenq_(&modes[2], &modes[3], &modes[4]);
  values[4] = hatchstyles_.style(1).spacing;
  values[5] = vexo10_.circletol;
  std::string bytes;
  // Appends the raw bytes of its arguments in order, so two states are equal only if their bits
  // are: 0 and -0 differ here.
  const auto add = [&](const auto&... parts) {
    (bytes.append(reinterpret_cast<const char*>(&parts), sizeof parts), ...);
  };
  add(values, modes, liveAttributes(), liveFrame(), liveView(), vexo10_.composite, vexo10_.ucur, vexo10_.tcur);
  add(hatchstyles_.softwareFill, vexo10_.cursegment);
  return bytes;
}

// Only defines the perspective. Each user follows it with vUpdateView or vGenerateView to bring it
// into force.
void lookFromAbove() { vDefinePerspView(70, 60, 400, 0, 0.05f, -1, 380); }

struct Setting {
  const char* name;
  void (*prepare)();
};
// The states a segment may be drawn in. Two entries switch the transformation off after setting
// it, so a replay has to keep both the matrix and the fact that it is off.
const Setting kSettings[] = {
    {"plain", [] {}},
    {"turned", [] { vRotate2D(10); }},
    {"turned but off", [] { vRotate2D(10), vSetTransform(0); }},
    {"view", [] { lookFromAbove(), vUpdateView(); }},
    {"view but off", [] { lookFromAbove(), vUpdateView(), vSetTransform(0); }},
    {"view in the matrix", [] { lookFromAbove(), vGenerateView(); }},
};

class Replay : public testing::TestWithParam<std::tuple<StoreKind, DeviceKind>> {
 protected:
  // Gives a fresh stage on each call. The tests that loop over kSettings take one per setting, so
  // that no transformation or view carries over to the next.
  static Stage stage() { return Stage(std::get<0>(GetParam()), std::get<1>(GetParam())); }
};
// Two stores by four devices, so every TEST_P of Replay runs eight times.
INSTANTIATE_TEST_SUITE_P(Stores, Replay,
                         testing::Combine(testing::Values(StoreKind::Memory, StoreKind::File),
                                          testing::Values(DeviceKind::Plotter, DeviceKind::Filling, DeviceKind::Capable,
                                                          DeviceKind::Full3D)));

TEST_P(Replay, GivesTheLiveDrawingAndLeavesTheStateAlone) {
  for (const auto& [name, prepare] : kSettings) {
    SCOPED_TRACE(name);
    Stage s = stage();
    prepare();
    const Picture live = s.pictureOf([] { segment(1, drawEverything); });
    // Colour, character size, fill mode, transformation and current point all change after the
    // drawing. A replay that used the present state would give another picture, and one that left
    // the recorded state behind would fail the comparison with before.
    vSetLineColour(6);
    vSetCharSize(2, 2);
    vSetFillMode(1);
    vShift2D(1, 1);
    vMoveTo2D(11, 12);
    const std::string before = programState();
    // Takes out what has been reported so far, so that the last check sees only reports of the
    // redrawing.
    s.messages.take();
    EXPECT_TRUE(samePicture(s.redrawn(1), live));
    EXPECT_TRUE(programState() == before);
    EXPECT_EQ(s.messages.take(), Reports{});
  }
}

TEST_P(Replay, ErasesAndMarksUnderTheViewAndFrameOfTheLastDrawing) {
  for (const auto& [name, prepare] : kSettings) {
    SCOPED_TRACE(name);
    Stage s = stage();
    const VLimits2D window = {45, 150, 20, 105}, mask = {62, 66, 0, 200}, user = {0, 37, 0, 37},
                    corner = {0, 90, 0, 90};
    // The window and mask set here are in force while the segment is drawn. They, the viewport and
    // the view are changed afterwards, so marking and deleting have to bring the old ones back to
    // touch the same places, and then restore the new ones.
    vSetWindow2D(&window);
    vSetMask2D(&mask);
    prepare();
    const Picture live = s.pictureOf([] { segment(1, [] { line(20, 50, 80, 55), vDrawPolylineTo2D(4, kArrow); }); });
    vSetMaskMode(0);
    vSetViewport2D(&user, &corner);
    vDefineParallelView(1, 1, -1, 0, 0, 0);
    vUpdateView();
    const std::string before = programState();
    // Marking repeats the live picture in colour 9 and deleting repeats it in colour 0. Marking
    // comes first because nothing is left to mark after the deletion.
    EXPECT_TRUE(samePicture(s.pictureOf([] { vMarkSeg(1, 1); }), inColour(live, 9)));
    EXPECT_TRUE(samePicture(s.pictureOf([] { vDeleteSeg(1); }), inColour(live, 0)));
    EXPECT_TRUE(programState() == before);
    EXPECT_EQ(vexo18_.colour, 1);
  }
}

/// An erased facet goes to the device as a facet of another kind, coloured with the background, so only that it comes
/// in its turn is compared.
Picture withoutFacetValues(Picture picture) {
  // The mark itself stays, so a missing, extra or misplaced facet still makes the pictures differ.
  // The picture is taken by value and the caller's own is not changed.
  for (Mark& mark : picture) {
    if (mark.op == DriverOp::Facet) mark.numbers.clear();
  }
  return picture;
}

TEST_P(Replay, MarksAndErasesEveryRecordInOneColour) {
  Stage s = stage();
  const Picture live = s.pictureOf([] { segment(1, drawEverything); });
  const Picture erased = withoutFacetValues(inColour(live, 0));
  // Hiding, showing, marking and deleting run on the same segment, so each step also relies on the
  // one before. Only the two that erase are compared without facet values; showing and marking
  // must match in full.
  EXPECT_TRUE(samePicture(withoutFacetValues(s.pictureOf([] { vSetSegVis(1, 0); })), erased));
  EXPECT_TRUE(samePicture(s.pictureOf([] { vSetSegVis(1, 1); }), live));
  EXPECT_TRUE(samePicture(s.pictureOf([] { vMarkSeg(1, 1); }), inColour(live, 9)));
  EXPECT_TRUE(samePicture(withoutFacetValues(s.pictureOf([] { vDeleteSeg(1); })), erased));
  EXPECT_EQ(s.messages.take(), Reports{});
}

// The fixture is itself the stage, so each test starts with its own. Only the kind of store
// varies.
class Segments : public testing::TestWithParam<StoreKind>, protected Stage {
 protected:
  Segments() : Stage(GetParam()) {}

  /// The shapes as they look under a transformation, drawn outside any segment.
  template <class Transform>
  Picture direct(Transform transform) {
    // The picture starts in colour 1 whatever the test set before, and colour and transformation
    // are reset at the end. The given transformation adds to the one in force, so a caller that
    // has left one behind must clear it with vSetTransform(-1) first.
    vSetLineColour(1);
    transform();
    Picture picture = pictureOf(drawShapes);
    vSetTransform(-1);
    vSetLineColour(1);
    return picture;
  }

  static int hit(float x, float y, float aperture = 0.5f) {
    // The tests expect -1 for a miss, so 0 would show that the inquiry gave no answer at all.
    int found = 0;
    vEnqSegHit(&found, x, y, aperture);
    return found;
  }
};

INSTANTIATE_TEST_SUITE_P(Stores, Segments, testing::Values(StoreKind::Memory, StoreKind::File));

TEST_P(Segments, MovesAndTransformationsMatchDirectDrawing) {
  const Picture live = pictureOf([] { segment(1, drawShapes); });
  const Picture shifted = direct([] { vShift2D(10, -5); });
  // A move first draws the old picture in colour 0, then the new one, and the device has to
  // receive both in that order.
  EXPECT_TRUE(samePicture(pictureOf([] { vMoveSegBy2D(1, 10, -5); }), inColour(live, 0) + shifted));
  // The target is for the reference point, which the shapes have at 50, 50. Going to 70, 40 is
  // therefore a shift of 20, -10 in all, and the earlier shift of 10, -5 is not added to it.
  vMoveSegTo2D(1, 70, 40);
  EXPECT_TRUE(samePicture(redrawn(1), direct([] { vShift2D(20, -10); })));

  vSetSegTransform(1, 1.5f, 0.5f, 30, 90, 60);
  // Read from right to left: the reference point 50, 50 goes to the origin, the shapes are scaled
  // and turned there, and the result is put at 90, 60. The earlier moves have no part in it, since
  // the new transformation replaces them.
  const Picture placed = direct([] { vShift2D(90, 60), vRotate2D(30), vScale2D(1.5f, 0.5f), vShift2D(-50, -50); });
  EXPECT_TRUE(samePicture(redrawn(1), placed));
  float sx, sy, degrees;
  VPoint2D position;
  vEnqSegTransform(1, &sx, &sy, &degrees, &position);
  EXPECT_EQ(std::tuple(sx, sy, degrees, position.x, position.y), std::tuple(1.5f, 0.5f, 30.0f, 90.0f, 60.0f));

  VMatrix2D matrix;
  // The matrix is read, the segment moved away, and the matrix set again. That must restore the
  // picture exactly and bring the reference point from 95 back to 90.
  vEnqSegTransform2D(1, matrix);
  vMoveSegBy2D(1, 5, 5);
  vSetSegTransform2D(1, matrix);
  EXPECT_TRUE(samePicture(redrawn(1), placed));
  vEnqSegTransform(1, &sx, &sy, &degrees, &position);
  // Once the transformation has been set as a matrix, the inquiry gives 0 for sy, not the 0.5 set
  // before.
  EXPECT_EQ(sy, 0);
  VSegAttribs attributes;
  vEnqSegAttribs(1, &attributes);
  EXPECT_NEAR(attributes.refX, 90, 1e-3);
  EXPECT_EQ(messages.take(), Reports{});
}

TEST_P(Segments, FillsInTransformedCoordinatesMoveWithTheirSegment) {
  // Puts dx into the coordinates themselves, so that fills(40) is what a move by 40 should look
  // like without using any transformation.
  const auto fills = [](float dx) {
    const VLimits2D rectangle = {100 + dx, 120 + dx, 100, 110}, upright = {150 + dx, 170 + dx, 100, 110};
    vFillRect(0, 0, &rectangle);
    vRfill(0, 0, &upright);
    vSetLineVis(0);
    vStartPolygon();
    vMoveTo2D(10 + dx, 10);
    vDrawLineBy2D(20, 0);
    vDrawLineBy2D(0, 20);
    vEndPolygon();
    vSetLineVis(1);
    vFillSelectedPolygons(0, 0, 0);
    vClearPolygonWorkspace();
  };
  segment(1, [&] { fills(0); });
  vSetSegHit(1, 1);
  vMoveSegBy2D(1, 40, 0);
  EXPECT_TRUE(samePicture(redrawn(1), pictureOf([&] { fills(40); })));
  // After the move the rectangle spans x 140 to 160 and the upright one 190 to 210. The triangle
  // has corners 50, 10 and 70, 10 and 70, 30, so 65, 15 is inside and 55, 25 is in its box but
  // above the slanting side. The point 110, 105 is where the rectangle used to be.
  EXPECT_EQ(std::tuple(hit(150, 105), hit(110, 105), hit(200, 105), hit(65, 15), hit(55, 25)),
            std::tuple(1, -1, 1, 1, -1));
  // Takes x to 300 - x: 100 to 120 becomes 180 to 200, and 150 to 170 becomes 130 to 150, with 160
  // in the gap. It applies to the coordinates as recorded, so the move by 40 is gone; with it, 190
  // would miss.
  const VMatrix2D mirror = {{-1, 0, 300}, {0, 1, 0}};
  vSetSegTransform2D(1, mirror);
  EXPECT_EQ(std::tuple(hit(190, 105), hit(160, 105), hit(140, 105)), std::tuple(1, -1, 1)) << "mirrored";
}

TEST_P(Segments, AFlatFillIsRedrawnAtTheDepthOfItsCurrentPoint) {
  const Picture live = pictureOf([] {
    segment(1, [] {
      vRotate3D(1, 30);
      // The two fills have the same points and differ only in the z of the current point, 20 and
      // then 0. The replay has to follow that point through the line and the move between them.
      vMoveTo3D(50, 50, 20);
      vFillPolygonTo2D(0, 0, 0, 4, kArrow);
      vDrawLineTo3D(60, 50, 20);
      vMoveTo3D(50, 50, 0);
      vFillPolygonTo2D(0, 0, 0, 4, kArrow);
    });
  });
  EXPECT_TRUE(samePicture(redrawn(1), live));
}

TEST_P(Segments, ACopyKeepsItsSourcesStateToItself) {
  vShift2D(5, 0);
  segment(1, drawShapes);
  vMoveSegBy2D(1, 0, 10);
  vSetTransform(-1);
  // The copy puts the source's reference point at the transformed current point: 50, 15 scaled by
  // 2 is 100, 30, which is 50, -20 from the shapes' own 50, 50. The scale and colour 7 of the open
  // segment do not reach the copied shapes.
  const Picture copy = direct([] { vShift2D(50, -20); });
  const Picture live = pictureOf([&] {
    vOpenSeg(2);
    vSetLineColour(7);
    vScale2D(2, 2);
    vMoveTo2D(50, 15);
    vCopySeg(1, 0);
    vDrawLineTo2D(10, 10);
    vCloseSeg();
  });
  // The line is drawn again with the scale and colour 7 still in force. It starts at 50, 15, so
  // the copy must have given back the current point as well as the state.
  ASSERT_TRUE(samePicture(live, copy + pictureOf([] { line(50, 15, 10, 10); })));
  // The copy holds its own records, so it outlives its source.
  vDeleteSeg(1);
  EXPECT_TRUE(samePicture(redrawn(2), live));
}

TEST_P(Segments, CopiesSkipTheOpenSegmentAndASingularSource) {
  segment(1, [] { line(10, 10, 20, 20); });
  segment(2, [] { line(30, 10, 40, 20); });
  const VMatrix2D flat = {{1, 0, 0}, {0, 0, 0}};
  vSetSegTransform2D(2, flat);
  // The range 1 to 9 takes in segment 3, which is open when it copies the group, and segment 2,
  // whose matrix flattens every y to 0. Only the line of 3 itself and the copy of 1 remain, with a
  // single report of 13.
  vDefineSegGroup(50, 1, 9);
  segment(3, [] { line(1, 1, 2, 2), vCopySeg(50, 1); });
  EXPECT_EQ(messages.take(), Reports{13});
  EXPECT_EQ(redrawn(3).size(), 2u);
}

TEST_P(Segments, AReferenceDrawsWithTheReferrersStateAndFollowsChanges) {
  lookFromAbove();
  vUpdateView();
  vSetTransform(0);
  segment(1, drawShapes);
  segment(2, [] { line(10, 10, 20, 10); });
  vDefineSegGroup(50, 1, 2);
  vSetTransform(-1);
  const Picture shapes = direct([] { vShift2D(10, 5); });
  const Picture live = pictureOf([] { segment(3, [] { vShift2D(10, 5), vInsertSegRef(50), line(0, 0, 5, 5); }); });
  const Picture last = pictureOf([] { line(0, 0, 5, 5); });
  // The shift made inside segment 3 is still in force here, so the two lines drawn for comparison
  // are shifted as well.
  EXPECT_TRUE(samePicture(live, shapes + pictureOf([] { line(10, 10, 20, 10); }) + last));
  EXPECT_TRUE(samePicture(redrawn(3), live));
  // The group is looked up when the reference is drawn, so deleting a member takes it out of
  // segment 3 without any change to that segment.
  vDeleteSeg(2);
  EXPECT_TRUE(samePicture(redrawn(3), shapes + last));

  vSetTransform(0);  // the shift of segment 3 is still there, but off
  const Picture off = pictureOf([] { segment(4, [] { vInsertSegRef(1); }); });
  EXPECT_TRUE(samePicture(off, direct([] { vSetTransform(0); })));
  EXPECT_TRUE(samePicture(redrawn(4), off));
}

TEST_P(Segments, MutualReferencesAreDrawnOnce) {
  segment(1, [] { line(1, 1, 2, 2), vInsertSegRef(2); });
  segment(2, [] { line(3, 3, 4, 4), vInsertSegRef(1); });
  // Segment 1 refers to 2 before 2 exists, so reports from the building are taken out first. The
  // redrawing then draws both lines, and the reference from 2 back to 1 ends with -159.
  messages.take();
  EXPECT_EQ(redrawn(1).size(), 2u);
  EXPECT_EQ(messages.take(), Reports{-159});
}

TEST_P(Segments, AnEditReplacesTheMatrixAfterItsTagOnly) {
  // A real with the bits of an end marker, and enough points to put the matrix across a page end.
  const float lookalike = std::bit_cast<float>(0x8000001Eu);
  segment(1, [&] {
    vMoveTo2D(1, 1);
    for (int i = 0; i < 39; ++i) vDrawLineTo3D(1, 1, lookalike);
    vInsertSegTag(4);
    vShift2D(1, 1);
    drawShapes();
    vInsertSegTag(5);
  });
  const Picture before = redrawn(1);
  // The 39 lines before tag 4 come first in the picture, one mark each. No edit may change them.
  const Picture start(before.begin(), before.begin() + 39);
  // The shift of 1, 1 made while recording is still in force and would otherwise be added to each
  // direct picture.
  vSetTransform(-1);
  const VMatrix2D shift = {{1, 0, 30}, {0, 1, 20}};
  vEditSeg2D(1, 4, shift, 0);
  // No transformation follows tag 5, so this edit changes nothing and the shapes keep the shift
  // from tag 4.
  vEditSeg2D(1, 5, shift, 0);
  EXPECT_TRUE(samePicture(redrawn(1), start + direct([] { vShift2D(30, 20); })));
  const VMatrix3D scale = {{0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}, {0, 0, 0, 1}};
  // A 3D matrix may take the place of a 2D one. It replaces the shift of 30, 20 and is not
  // combined with it.
  vEditSeg3D(1, 4, scale, 1);
  EXPECT_TRUE(samePicture(redrawn(1), start + direct([] { vScale(0.5f); })));
  // An unknown tag, a segment that does not exist and a negative segment number each give their
  // own report.
  vEditSeg2D(1, 6, shift, 0);
  vEditSeg2D(2, 4, shift, 0);
  vEditSeg2D(-1, 4, shift, 0);
  EXPECT_EQ(messages.take(), (Reports{-143, -81, 80}));

  // A copy begins with its placement, which is no transformation that an edit may replace.
  segment(2, [] { vInsertSegTag(9), vCopySeg(1, 1), line(5, 5, 6, 6); });
  const Picture copied = redrawn(2);
  vEditSeg2D(2, 9, shift, 0);
  EXPECT_TRUE(samePicture(redrawn(2), copied));
  EXPECT_EQ(messages.take(), Reports{});
}

TEST_P(Segments, AnEditReachesWhatFollowsASolid) {
  const auto cubeAndShapes = [] { vDrawCube(20, 20, 0, 10, V_ANGLE_Y, 30.0, 0), drawShapes(); };
  segment(1, [&] { vInsertSegTag(4), vShift3D(5, 5, 0), cubeAndShapes(); });
  const VMatrix3D scale = {{0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}, {0, 0, 0, 1}};
  vSetTransform(-1);
  vEditSeg3D(1, 4, scale, 1);
  vSetLineColour(1);
  // The scale stands in place of the shift by 5, 5, 0, for the cube and equally for the shapes
  // recorded after it.
  const Picture edited = pictureOf([&] { vScale(0.5f), cubeAndShapes(); });
  vSetTransform(-1);
  vSetLineColour(1);
  EXPECT_TRUE(samePicture(redrawn(1), edited));
  EXPECT_EQ(messages.take(), Reports{});
}

TEST_P(Segments, AnExtensionStartsAtTheCurrentPointWithTheStateInForce) {
  const Picture first = pictureOf([] { segment(1, [] { line(10, 10, 20, 20); }); });
  // All of this is set while no segment is open, so the extension has to record it when it begins.
  // Otherwise the redrawing would go on with the state in which the first part ended.
  vSetLineColour(5);
  vSetCharFont(2);
  vRotate2D(15);
  vMoveTo2D(60, 30);
  const Picture second = pictureOf([] { vExtendSeg(1), vDrawLineTo2D(70, 50), vDisplayStr("more"), vCloseSeg(); });
  EXPECT_TRUE(samePicture(redrawn(1), first + second));

  vSetSegVis(1, 0);
  EXPECT_TRUE(pictureOf([] { vExtendSeg(1), drawShapes(), vCloseSeg(), vDrawSeg(1); }).empty());
  // What was added while the segment was hidden drew nothing then but was recorded, so showing the
  // segment gives more than the two visible parts.
  EXPECT_GT(pictureOf([] { vSetSegVis(1, 1); }).size(), first.size() + second.size());
}

TEST_P(Segments, ARestoredTransformationThatIsOffStaysOff) {
  vShift2D(20, 20);
  vSetTransform(0);
  vSaveTransform();
  // The restore has to bring back the off state along with the matrix. With the matrix alone the
  // line would start at 25, 25 and not at 5, 5.
  const Picture live = pictureOf([] { segment(1, [] { vShift2D(1, 1), vRestoreTransform(), line(5, 5, 9, 9); }); });
  EXPECT_TRUE(samePicture(redrawn(1), live));
}

TEST_P(Segments, AVeryLongPolylineContinuesWhereItsRecordEnds) {
  vDefineSegWorkspace(0);
  // Most of it lies outside the window, or the device would keep every line.
  const VLimits2D window = {0, 50, 0, 50};
  vSetWindow2D(&window);
  const Picture live = pictureOf([] {
    vOpenSeg(1);
    vMoveTo2D(1, 1);
    // Only the last 15 points, from 174755 on, have x from 0 to 6 and fall inside the window. A
    // continuation that started from a wrong point or lost some points would show there.
    for (int i = 0; i < 174770; ++i) vDrawLineTo2D(i < 174755 ? 100 : i % 7, static_cast<float>(i % 40));
    vCloseSeg();
  });
  EXPECT_TRUE(samePicture(redrawn(1), live));
  EXPECT_EQ(messages.take(), Reports{});
}

TEST_P(Segments, HitsOnATurnedConcaveFillAgreeWithTheWindingNumber) {
  segment(1, [] { vMoveTo2D(60, 60), vFillPolygonTo2D(0, 0, 0, 4, kArrow); });
  vSetSegHit(1, 1);
  EXPECT_EQ(std::tuple(hit(65, 70), hit(75, 70), hit(95, 70)), std::tuple(-1, 1, -1));  // level with two vertices
  std::mt19937 random(1);
  std::uniform_real_distribution<float> around(60, 140);
  int inside = 0;
  for (const float degrees : {0, 45, 135, 250}) {
    vSetSegTransform(1, 1.2f, 1.5f, degrees, 100, 100);
    // Takes the corners from the device after the segment was redrawn, so the expected answer
    // rests on what shows and not on the kernel's own arithmetic.
    const std::vector<Point2> shown = device->last(DriverOp::PolygonFill).polygons.at(0);
    for (int i = 0; i < 600; ++i) {
      const Point2 p = {around(random), around(random)};
      float turn = 0;
      for (size_t k = 0; k < shown.size(); ++k) {
        const Point2 a = shown[k] - p, b = shown[(k + 1) % shown.size()] - p;
        // Adds up the signed angles under which the sides are seen from p. The sum is a full turn,
        // about 6.28 either way, inside and 0 outside, so 3 separates the two even where the
        // outline is concave.
        turn += std::atan2(cross(a, b), dot(a, b));
      }
      inside += std::abs(turn) > 3;
      // The aperture does not widen a fill: a point just outside an edge must miss.
      ASSERT_EQ(hit(p.x, p.y), std::abs(turn) > 3 ? 1 : -1) << degrees << ": " << p.x << ", " << p.y;
    }
  }
  // Makes sure that the agreement was not reached with misses alone.
  EXPECT_GT(inside, 50);
}

TEST_P(Segments, EachPrimitiveIsHitWhereItShows) {
  segment(1, [] { vMoveTo2D(30, 20), vDrawArcTo2D(20, 20, 20, 30, V_ANTICLOCKWISE); });
  vSetSegTransform(1, 2, 1, 90, 30, 40);  // now a quarter ellipse about 30, 20, from the top to the left
  segment(2, [] { vMoveTo2D(100, 20), vSetCharSize(4, 4), vSetStrAngle(90), vDisplayStr("upright"); });
  // The number is the radius: 152, 22 is 2.83 from the centre and hits, while 155, 20 is 5 away
  // and misses. The temporary array lives until the call returns.
  segment(3, [] { vMoveTo2D(150, 20), dot_(std::array{3.0f}.data()); });
  segment(4, [] { vDrawFacet(4, kSlope, 0); });
  // A pick on the referenced facet at 150, 95 names segment 5, which refers to it, and not 4. The
  // shift is cleared here so that the later segments are not moved.
  segment(5, [] { vShift2D(100, 0), vInsertSegRef(4), vSetTransform(-1); });
  segment(6, [] { line(30, 100, 70, 100); });
  segment(7, [] { vMoveTo2D(130, 60), vDrawArcTo2D(120, 60, 120, 70, V_CLOCKWISE); });  // three quarters
  segment(8, [] { vMoveTo2D(60, 100), dot_(std::array{2.0f}.data()); });                // on the line of 6
  // A segment cannot be hit until vSetSegHit allows it; -1 there stands for all segments.
  EXPECT_EQ(hit(150, 20), -1);
  vSetSegHit(-1, 1);
  const std::string before = programState();
  // First the arcs: on the first, inside it, and on the second beyond its ends but within its box. Then the line of
  // segment 6, beside and under the later dot, which gives way at the same depth.
  const struct {
    float x, y;
    int segment;
  } cases[] = {{22.9f, 34.1f, 1}, {26, 25, -1},       {112.93f, 52.93f, 7}, {127.07f, 67.07f, -1}, {35, 100.3f, 6},
               {35, 101, -1},     {60.5f, 100.2f, 6}, {98, 35, 2},          {110, 21, -1},         {152, 22, 3},
               {155, 20, -1},     {50, 95, 4},        {150, 95, 5}};
  for (const auto& [x, y, number] : cases) EXPECT_EQ(hit(x, y), number) << x << ", " << y;
  EXPECT_EQ(hit(50, 100), 4) << "the facet is nearer than the later line";
  EXPECT_TRUE(programState() == before);
  vSetSegVis(4, 0);
  // A hidden segment is passed over, so the line under the facet is found. With an aperture of 0
  // even a point exactly on that line finds nothing.
  EXPECT_EQ(hit(50, 100), 6);
  EXPECT_EQ(hit(50, 100, 0), -1);

  const VLimits2D mask = {45, 55, 90, 110};
  vSetMask2D(&mask);
  // Segment 6 is drawn again under the mask, which hides x 45 to 55. The hidden part can no longer
  // be hit, while 60, 100 still can.
  vDrawSeg(6);
  EXPECT_EQ(std::pair(hit(50, 100), hit(60, 100)), std::pair(-1, 6));
}

// A large far surface whose left edge slants steeply in depth: extrapolated along that edge to the pick, it would lie
// in front of the small near one.
TEST_P(Segments, APickTakesTheSurfaceNearestAtThePickItself) {
  // The left edge runs from 10, 10 to 11, 190, so z rises by 1.8 for each unit of x. Carried on
  // from -90.9 to x = 100 that gives about 71, in front of the small surface at 0, though the
  // large one really lies at -90 there.
  const auto far = [](float x, float y) { return VPoint3D{x, y, -90 + 0.01f * (y - 100)}; };
  const VPoint3D large[] = {far(10, 10), far(190, 10), far(190, 190), far(11, 190)};
  const VPoint3D small[] = {{95, 95, 0}, {105, 95, 0}, {105, 105, 0}, {95, 105, 0}};
  const std::pair<const char*, void (*)(const VPoint3D*)> ways[] = {
      {"facets", [](const VPoint3D* points) { vDrawFacet(4, points, 0); }},
      {"areas",
       [](const VPoint3D* points) {
         vMoveTo3D(points[0].x, points[0].y, points[0].z);
         vFillPolygonTo3D(0, 0, 0, 3, points + 1);
       }},
  };
  for (const auto& [name, draw] : ways) {
    vDeleteSeg(-1);
    // The small surface is drawn first, so it cannot win at 100, 100 merely by being the later
    // one.
    segment(1, [&] { draw(small); });
    segment(2, [&] { draw(large); });
    vSetSegHit(-1, 1);
    EXPECT_EQ(std::tuple(hit(100, 100), hit(150, 100), hit(20, 180)), std::tuple(1, 2, 2)) << name;
  }
}

// The segment's extent reaches beyond the line's end, but the pick is 11 mm past it, where nothing is drawn.
TEST_P(Segments, APickBeyondTheEndOfALineMissesIt) {
  segment(1, [] { line(10, 50, 60, 50), line(100, 20, 100, 80); });
  vSetSegHit(-1, 1);
  // The aperture of 2 reaches round the end of a line too: 61, 51 is 1.41 from the end at 60, 50
  // and hits, while 62.5, 50 is 2.5 away and misses.
  const struct {
    float x, y;
    int segment;
  } cases[] = {{71, 50, -1}, {62.5f, 50, -1}, {35, 50.3f, 1}, {61, 51, 1}, {98.5f, 79, 1}, {100, 60.5f, 1}};
  for (const auto& [x, y, number] : cases) EXPECT_EQ(hit(x, y, 2), number) << x << ", " << y;
}

TEST(Hits, FindWhatADeviceDrewFromRawPoints) {
  Stage s(StoreKind::Memory, DeviceKind::Full3D);
  segment(1, [] { vFillPolygonTo3D(0, 0, 0, 4, kSlope); });
  segment(2, [] { vShift2D(100, 0), vDrawFacet(4, kSlope, 0); });
  ASSERT_EQ(s.device->count(DriverOp::PolygonFill3D), 1);
  vSetSegHit(-1, 1);
  // Neither is measured by the kernel: the facet's extent comes from all of its corners, when drawn and when redrawn.
  for (const char* when : {"drawn", "redrawn"}) {
    int fill = 0, facet = 0;
    vEnqSegHit(&fill, 50, 100, 1);
    vEnqSegHit(&facet, 155, 105, 1);
    EXPECT_EQ(std::pair(fill, facet), std::pair(1, 2)) << when;
    vDrawSeg(-1);
  }
}

TEST_P(Segments, ADragMovesTheSegmentOnlyWhenAKeyDropsIt) {
  const Picture live = pictureOf([] { segment(1, drawShapes); });
  // Leaves the same value that the answer below gives for a key, while no cursor answer is set. A
  // value left over from before must not count as a drop.
  vexo10_.ipar1 = 1;
  vDragSeg(1);
  EXPECT_TRUE(samePicture(redrawn(1), live));
  device->answer(DriverOp::Cursor, [] {
    // Drops the segment 10 to the right of where the cursor was put, so the drag has to end as a
    // shift of 10, 0.
    vfeven_.position = {vexo10_.cursorx + 10, vexo10_.cursory};
    vexo10_.ipar1 = 1;
    return true;
  });
  vDragSeg(1);
  EXPECT_TRUE(samePicture(redrawn(1), direct([] { vShift2D(10, 0); })));
}

TEST(Drag, ThatNothingDropsGivesNoDropPoint) {
  // Works without a Stage, on the EPS driver, so it has to open and close the library itself. Such
  // a device has no key to drop the segment with.
  MessageCatcher messages;
  vOpenVexo();
  vEps(4, 0, 0, 210, 297, 200, 280);
  vSetDeviceFilename("drag.eps", 0);
  vSetSegMode(2);
  segment(1, [] { line(10, 10, 40, 40); });
  vDragSeg(1);
  VEventRecord event;
  vGetEventRecord(4, &event);
  EXPECT_EQ(std::tie(event.x, event.y), std::tuple(0.0f, 0.0f));
  EXPECT_EQ(messages.take(), Reports{});
  vCloseVexo();
}

}  // namespace
}  // namespace vexo::test
