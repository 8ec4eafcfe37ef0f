// Transformations, perspective, and the routines for the viewport, window and mask.

#include <climits>
#include <random>

#include "kernel/state/clip_state.h"
#include "kernel/stroke/current_point.h"
#include "kernel/transform/transform.h"
#include "kernel/transform/view.h"
#include "tests/lines/drawing.h"

namespace vexo::test {
namespace {

using enum DriverOp;

Point2 transformed(Point2 p) {
  VPoint2D result{};
  vTransformPoint2D(p.x, p.y, &result);
  return {result.x, result.y};
}

// The result starts at zero, so an answer of (0, 0) can also come from a call that wrote nothing.
Point2 untransformed(Point2 p) {
  VPoint2D result{};
  vUntransformPoint2D(p.x, p.y, &result);
  return {result.x, result.y};
}

/// Whether transformation is on, and its dimension.
std::pair<int, int> transformState() {
  int on = 0, dimension = 0, mode = 0;
  vEnqTransformState(&on, &dimension, &mode);
  return {on, dimension};
}

void setViewport(VLimits2D user, VLimits2D picture) { vSetViewport2D(&user, &picture); }

TEST(Transformations, TheModeIsEnquiredAsSetWhetherOrNotTransformationIsOn) {
  RecordingDevice device;
  const auto modeNow = [] {
    int on = -1, dimension = -1, mode = -1;
    vEnqTransformState(&on, &dimension, &mode);
    return std::pair(on, mode);
  };
  EXPECT_EQ(modeNow(), std::pair(0, int{V_POSTMULTIPLY}));
  vSetTransformMode(V_PREMULTIPLY);
  EXPECT_EQ(modeNow(), std::pair(0, int{V_PREMULTIPLY}));
  vShift2D(1, 2);
  EXPECT_EQ(modeNow(), std::pair(1, int{V_PREMULTIPLY}));
  vSetTransformMode(V_POSTMULTIPLY);
  EXPECT_EQ(modeNow(), std::pair(1, int{V_POSTMULTIPLY}));
}

TEST(Matrices, TheInverseUndoesAnyRegularMatrix) {
  std::mt19937 random(3);
  for (int trial = 0; trial < 100; ++trial) {
    Matrix4 m;
    for (float& element : m.elements) element = static_cast<float>(random() % 9) - 4;
    const auto inverse = inverseOf(m);
    if (lastpivot_(m) == 0) continue;
    ASSERT_TRUE(inverse);
    const Matrix4 product = m * *inverse;
    for (size_t i = 0; i < 16; ++i) ASSERT_NEAR(product.elements[i], Matrix4{}.elements[i], 1e-3f);

    // Row 1 becomes half of row 3, which makes the matrix singular. Halves of such small whole
    // numbers are exact in a float, so the last pivot can be expected to be exactly 0.
    for (int column = 0; column < 4; ++column) m(1, column) = 0.5f * m(3, column);
    EXPECT_EQ(lastpivot_(m), 0);
  }
}

TEST(Transformations, EachMapsPointsAsItsNameSays) {
  RecordingDevice device;
  static constexpr VMatrix2D kMatrix = {{1, 2, 3}, {4, 5, 6}};
  // In postmultiply mode the later call acts on the point first: vRotate2D(90), vShift2D(10, 0)
  // shifts (3, 4) to (13, 4) and then turns it to (-4, 13). Premultiplied, it is turned to (-4, 3)
  // and then shifted to (6, 3). vCentre drops the shift by 7 and sets the scaled (6, 8) off from
  // (100, 100). The premultiply case stands last, so its mode reaches no other case.
  const std::pair<void (*)(), Point2> cases[] = {
      {[] { vShift2D(10, 20); }, {13, 24}},
      {[] { vRotate2D(90); }, {-4, 3}},
      {[] { vScale2D(2, -1); }, {6, -4}},
      {[] { vShear2D(1, 2); }, {3, 10}},
      {[] { vShear2D(-2, 2); }, {-5, 4}},
      {[] { vShift2D(1, 1), vModifyTransform2D(kMatrix); }, {15, 39}},
      {[] { vShift2D(1, 1), vSetTransform2D(kMatrix); }, {14, 38}},
      {[] { vRotate2D(90), vShift2D(10, 0); }, {-4, 13}},
      {[] { vShift2D(7, 7), vScale2D(2, 2), vCentre(); }, {106, 108}},
      {[] { vSetTransformMode(V_PREMULTIPLY), vRotate2D(90), vShift2D(10, 0); }, {6, 3}},
  };
  for (const auto& [apply, expected] : cases) {
    vSetTransform(2);
    apply();
    EXPECT_TRUE(isAt(transformed({3, 4}), expected));
    EXPECT_TRUE(isAt(untransformed(expected), {3, 4}));
  }
}

TEST(Transformations, BuiltMatricesScaleAndTurnAboutTheReferencePoint) {
  RecordingDevice device;
  VMatrix2D m;
  vBuildMatrix2D(10, 20, 1, 2, 90, 2, 3, m);
  // The array is both input and output, so its old values must be used before they are
  // overwritten. The added shift acts first: from the reference point it leads (1, 1) away, which
  // is scaled to (2, 3) and turned to (-3, 2). Added to the (11, 22) of the first matrix, that
  // gives (8, 24).
  vCombineMatrix2D(m, 0, 0, 1, 1, 0, 1, 1, m);
  EXPECT_EQ(transformState(), std::pair(0, 0));
  vSetTransform2D(m);
  EXPECT_TRUE(isAt(transformed({10, 20}), {8, 24}));

  VMatrix3D whole;
  vGetTransform3D(whole);
  EXPECT_EQ(whole[1][3], m[1][2]);
  vSetTransform(0);
  vGetTransform2D(m);
  EXPECT_EQ(m[1][2], 0);
}

TEST(Transformations, ThePenStaysWhereItIs) {
  RecordingDevice device;
  vMoveTo2D(50, 60);
  vRotate2D(90);
  vScale2D(2, 2);
  // The pen keeps its place on the paper, and its user coordinates are worked back through the
  // inverse: (30, -25) doubles to (60, -50) and turns to (50, 60). A step of (5, 0) then runs 10
  // up the paper.
  EXPECT_TRUE(isAt(vexo10_.ucur.xy(), {30, -25}));
  vDrawLineBy2D(5, 0);
  vSetTransform(0);
  vDrawLineBy2D(5, 0);
  expectLines(device, {{{50, 60}, {50, 70}}, {{50, 70}, {55, 70}}});
}

TEST(Transformations, TheDimensionFollowsTheComposite) {
  RecordingDevice device;
  MessageCatcher messages;
  const auto stateWith = [](int row, int column, float value) {
    VMatrix3D m = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    m[row][column] = value;
    vSetTransform3D(m);
    return transformState().second;
  };
  // A millionth off the identity counts as no transformation. A shift in y makes the composite 2D,
  // a shift in z 3D, and a changed w row gives -3.
  EXPECT_EQ(stateWith(0, 0, 1.000001f), 0);
  EXPECT_EQ(stateWith(1, 3, 5), 2);
  EXPECT_EQ(stateWith(2, 3, 5), 3);
  EXPECT_TRUE(isAt(transformed({1, 2}), {1, 2}));
  EXPECT_EQ(stateWith(3, 3, 2), -3);
  EXPECT_TRUE(isAt(untransformed({1, 2}), {0, 0}));
  EXPECT_EQ(messages.take(), (Reports{-14, -12}));
}

TEST(Transformations, TheStackHoldsTenAndTheSlotKeepsTheSwitch) {
  RecordingDevice device;
  MessageCatcher messages;
  vSaveTransform();
  // The first ten pushes save shifts of 0 to 9; the eleventh is refused and reported. The pops
  // therefore bring back 9 down to 0, and one more finds the stack empty.
  for (int i = 0; i < 11; ++i) {
    vPushTransform();
    vShift2D(1, 0);
  }
  EXPECT_EQ(messages.take(), Reports{error(Message::TransformStackFull)});
  for (float shift = 9; shift >= 0; --shift) {
    vPopTransform();
    EXPECT_TRUE(isAt(transformed({0, 0}), {shift, 0}));
  }
  vPopTransform();
  EXPECT_EQ(messages.take(), Reports{error(Message::TransformStackEmpty)});
  vShift2D(1, 0);
  vRestoreTransform();
  EXPECT_EQ(transformState(), std::pair(0, 0));
}

TEST(Transformations, WhatIsRecordedRebuildsTheTransformation) {
  RecordingDevice device;
  device.start();
  const StoreListener store;
  vRotate2D(30);
  vPushTransform();
  vScale(4);
  vPopTransform();
  vCentre();
  vShift2D(3, 4);
  Matrix4 replayed;
  for (const auto& request : store.requests) {
    if (request.op != StoreOp::Matrix) continue;
    const Matrix4 m = matrixFromColumns(std::span(request.reals).first<16>());
    // Replace starts the product afresh; other uses multiply on the right, as the default
    // postmultiply mode does. A Matrix request must carry at least 16 reals, the matrix by
    // columns.
    replayed = request.value == codeOf(MatrixUse::Replace) ? m : replayed * m;
  }
  EXPECT_EQ(replayed, transforms_.current);
}

TEST(Transformations, BadArgumentsChangeNothing) {
  RecordingDevice device;
  MessageCatcher messages;
  static constexpr VMatrix2D kSingular = {{1, 1, 0}, {1, 1, 0}};
  static constexpr VMatrix3D kFlat = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}};
  // Each call must give exactly one report. A negative axis such as -2 is valid for vShear2D, but
  // INT_MIN has no positive counterpart in an int. A factor of 1e-8 is refused with the same
  // number as 0, and kFlat because it flattens z, though x and y are untouched.
  const std::pair<void (*)(), int32_t> cases[] = {
      {[] { vScale(0); }, 65},
      {[] { vScale2D(1, 1e-8f); }, 65},
      {[] { vShear2D(INT_MIN, 1); }, 63},
      {[] { vModifyTransform2D(kSingular); }, 13},
      {[] { vSetTransform2D(kSingular); }, 13},
      {[] { vSetTransform3D(kFlat); }, 13},
      {[] { vRotate2D(kInfinity); }, 13},
      {[] { vShift2D(kNaN, 0); }, 13},
      {[] { vSetTransform(4); }, 67},
      {[] {
         setViewport({1, 1, 0, 1}, {0, 10, 0, 10});
       },
       183},
      {[] {
         setViewport({0, kNaN, 0, 1}, {0, 10, 0, 10});
       },
       183},
      {[] {
         setViewport({0, 1, 0, 1}, {300, 310, 0, 10});
       },
       183},
      {[] { vSetViewportMode(3); }, -184},
      {[] { vSetWindowMode(4); }, 120},
      {[] { vSetMaskMode(2); }, 120},
      {[] { vSetMaskMode(1); }, -102},
      {[] {
         setMask({0, 50, 0, kNaN});
       },
       -131},
      {[] { vSetClippingMode(2); }, -199},
  };
  for (const auto& [call, number] : cases) {
    call();
    EXPECT_EQ(messages.take(), Reports{number});
  }
  // Arrives at its own coordinates only if no refused call left a matrix, viewport, window or mask
  // behind.
  drawLine({10, 20}, {30, 40});
  expectLines(device, {{{10, 20}, {30, 40}}});
}

/// A turned perspective view, centred on the paper, of a shifted model inside a scaled segment.
class PerspectiveScene : public testing::Test {
 protected:
  using Vector = std::array<double, 3>;

  PerspectiveScene() {
    device.start();
    vSetClippingMode(-1);
    vSetWindowMode(2);
    viewstate_ = {.direction = {-0.6f, 0, -0.8f},
                  .reference = {5, 6, 7},
                  .eyeDistance = 50,
                  .kind = ViewKind::Perspective,
                  .centring = ViewCentring::Window};
    transforms_.segment = translationMatrix({10, 20, 0}) * scalingMatrix({0.5f, 0.5f, 1});
    vShift2D(1, 2);
    // Comes after the view and the segment have been written straight into the state. The shift by
    // (1, 2) survives it, and seen() counts on that.
    vSetTransform(3);
  }

  /// x, y and w as the eye sees them.
  static Vector seen(Point3 p) {
    const double x = p.x + 1 - 5, y = p.y + 2 - 6, z = p.z - 7;
    return {0.8 * x - 0.6 * z, y, 1 - (0.6 * x + 0.8 * z) / 50};
  }
  static Point2 onPaper(Vector v) {
    return {static_cast<float>((v[0] / v[2] + 100) / 2 + 10), static_cast<float>((v[1] / v[2] + 100) / 2 + 20)};
  }
  static Point2 nearPlaneCut(Point3 front, Point3 behind) {
    const Vector a = seen(front), b = seen(behind);
    // x, y and w are linear along the line only before the division by w, so the cut is
    // interpolated there. From (10, 10, 0) with w = 1.04 to (40, 10, 70) with w = -0.44, the limit
    // 0.001 is met at t = 1.039 / 1.48, about 0.70.
    const double t = (a[2] - 0.001) / (a[2] - b[2]);
    return onPaper({std::lerp(a[0], b[0], t), std::lerp(a[1], b[1], t), 0.001});
  }

  RecordingDevice device;
};

TEST_F(PerspectiveScene, MatchesDoublePrecision) {
  const Point3 centre = {4, 4, 7}, corner = {30, -20, -15};
  movedraw_(centre, Pen::Up);
  movedraw_(corner, Pen::Down);
  expectLines(device, {{{60, 70}, onPaper(seen(corner))}});
}

TEST_F(PerspectiveScene, IsCutWhereItPassesTheEye) {
  const Point3 first = {10, 10, 0}, behind = {40, 10, 70}, alsoBehind = {60, -5, 60}, last = {0, 0, 0};
  movedraw_(first, Pen::Up);
  // Three strokes give two lines, because the middle one runs from w = -0.44 to w = -0.52, wholly
  // behind the eye.
  for (const Point3 p : {behind, alsoBehind, last}) movedraw_(p, Pen::Down);
  const std::vector<DrawnLine> lines = device.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(isAt(lines[0].from, onPaper(seen(first))));
  EXPECT_TRUE(isAt(lines[0].to, nearPlaneCut(first, behind), 0.2f));  // thousands of units away
  EXPECT_TRUE(isAt(lines[1].from, nearPlaneCut(last, alsoBehind), 0.2f));
  EXPECT_TRUE(isAt(lines[1].to, onPaper(seen(last))));
}

TEST(Perspective, TheCurrentPointSurvivesAwkwardMatrices) {
  RecordingDevice device;
  vMoveTo2D(20, 10);
  const VMatrix3D keystone = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0.01f, 0, 0, 1}};  // w ignores z
  vSetTransform3D(keystone);
  EXPECT_TRUE(isAt(vexo10_.ucur.xy(), {25, 12.5f}));

  Matrix4 shadow = shearMatrix(kAxisW, kAxisZ, -0.1f);  // onto z = 0, from a light at z = 10
  // Without a z row the matrix has no inverse, so the user point cannot be worked back and stays
  // (25, 12.5), while the pen stays at (20, 10) on the paper. The end (30, 40, 5) has w = 1 - 0.5
  // and lands on (60, 80).
  shadow(kAxisZ, kAxisZ) = 0;
  installTransform(shadow);
  EXPECT_TRUE(isAt(vexo10_.ucur.xy(), {25, 12.5f}));
  movedraw_({30, 40, 5}, Pen::Down);
  expectLines(device, {{{20, 10}, {60, 80}}});
}

TEST(Views, WithoutAnEyeDistanceOrAUsableUpVector) {
  RecordingDevice device;
  MessageCatcher messages;
  device.start();
  viewstate_ = {.direction = {0, -1, 0}, .kind = ViewKind::Perspective, .useUp = true};
  viewmatrix_(TellDevice::No);
  EXPECT_EQ(messages.take(), Reports{warning(Message::UpAlongViewDirection)});
  EXPECT_EQ(transformState(), std::pair(1, 3));
  EXPECT_EQ(transformPoint({1, 2, 3}).xyz(), (Point3{1, -3, 2}));

  device.clear();
  defaultview_(TellDevice::Yes);
  EXPECT_EQ(device.ops(), (Ops{DriverOp::Viewport, ViewingParameters, GlobalMatrix, SegmentMatrix}));
}

TEST(Viewports, FitByTheirMode) {
  RecordingDevice device;
  // A square of 2 by 2 units goes into 100 by 50. Mode 0 keeps one scale of 25 and centres the
  // square at x from 45 to 95, mode 1 keeps the scale but starts at the left edge, and mode 2
  // stretches x to 50 a unit. Limits given as 1 to -1 do not mirror the picture: (1, 1) still
  // lands top right.
  const DrawnLine diagonals[] = {{{45, 10}, {95, 60}}, {{20, 10}, {70, 60}}, {{20, 10}, {120, 60}}};
  for (int mode = 0; mode < 3; ++mode) {
    vSetViewportMode(mode);
    setViewport({1, -1, -1, 1}, {20, 120, 10, 60});
    device.clear();
    drawLine({-2, -2}, {1, 1});
    expectLines(device, {diagonals[mode]});

    int answered = -1, clips = 0;
    float corners[4] = {};
    vEnqViewportState(&answered, &clips, corners);
    EXPECT_EQ(std::pair(answered, clips), std::pair(mode, 1));
    EXPECT_TRUE(isAt({corners[1], corners[3]}, diagonals[mode].to));
  }
}

TEST(Windows, OneOutsideThePictureStopsDrawingUntilItIsSwitched) {
  RecordingDevice device;
  MessageCatcher messages;
  vMoveTo2D(10, 10);
  setWindow({300, 400, 0, 100});
  EXPECT_EQ(messages.take(), Reports{warning(Message::WindowOutsideLimits)});
  vDrawLineTo2D(50, 50);
  vSetWindowMode(0);
  // Starts at (10, 10) and not at (50, 50): while the window shuts out the whole picture, a line
  // does not move the pen either.
  vDrawLineTo2D(10, 30);
  expectLines(device, {{{10, 10}, {10, 30}}});
}

TEST(Windows, WindowAndMaskComeBackWhenSwitchedOn) {
  RecordingDevice device;
  setWindow({20, 80, 0, 100});
  setMask({40, 60, 0, 100});
  vSetWindowMode(0);
  vSetMaskMode(0);
  drawLine({0, 50}, {100, 50});
  vSetWindowMode(1);
  vSetMaskMode(1);
  drawLine({0, 50}, {100, 50});
  expectLines(device, {{{0, 50}, {100, 50}}, {{20, 50}, {40, 50}}, {{60, 50}, {80, 50}}});
}

TEST(Windows, ClearingFillsTheWholeViewportAndLeavesTheWindowAsItWas) {
  // Clearing has to reach past the window and then bring window and colour back. With the window
  // on, the later line is cut to start at x = 20; with it off, it starts at 10.
  for (const bool windowOn : {true, false}) {
    RecordingDevice device(DeviceKind::Filling, [windowOn] { kernelflags_.separateAttributes = windowOn; });
    setViewport({0, 100, 0, 100}, {0, 100, 0, 100});
    setWindow({20, 80, 0, 100});
    vSetWindowMode(windowOn);
    vSetLineColour(5);
    vClearViewport();
    const DeviceCall fill = device.last(RectangleFill);
    EXPECT_EQ(fill.pen.colour, 0);
    EXPECT_TRUE(isAt(fill.values.box.high(), {100, 100}));

    drawLine({10, 50}, {50, 50});
    expectLines(device, {{{windowOn ? 20.0f : 10.0f, 50}, {50, 50}}});
    EXPECT_EQ(device.lines().at(0).pen.colour, 5);
  }
}

}  // namespace
}  // namespace vexo::test
