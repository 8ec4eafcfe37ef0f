/*
 * Captures polygons through the public calls and checks what the workspace then holds, reports and
 * draws. Most tests start from two triangles with idents 3 and 5, and read the outcome from the
 * fills and lines that the test device records, from the messages, or from the shared
 * `polyworkspace_` counters. Taking the messages also marks the order in which the calls were
 * refused, so the sequence of calls matters.
 */
#include "kernel/state/polygon_workspace.h"

#include "kernel/store/store_request.h"
#include "kernel/transform/transform.h"
#include "tests/fill/scene.h"

namespace vexo::test {
namespace {

const Outline kLeft = {{10, 10}, {50, 10}, {30, 40}};
const Outline kRight = {{60, 10}, {100, 10}, {80, 40}};

// The triangles do not touch: the left one ends at x = 50 and the right one begins at x = 60,
// which the hit tests rely on.
struct CapturedPolygons : FillScene {
  CapturedPolygons() {
    reserveWorkspace(1000, 100);
    capture(kLeft, 3);
    capture(kRight, 5);
  }

  static int hit(float x, float y, float aperture) {
    int ident = 0;
    vPolygonHit(&ident, x, y, aperture);
    return ident;
  }
};

using PolygonBuffer = FillScene;

TEST_F(PolygonBuffer, ReportsWhatCannotBeDone) {
  vStartPolygon();
  vDefinePolygonWorkspace(20);
  vSelectPolygons(nullptr, 0);
  vSetWorkspaceLimit(100);
  for (const int words : {-1, 101, 20}) vDefinePolygonWorkspace(words);
  vSelectPolygons(nullptr, -1);
  vSetPolygonIdent(INT32_MIN);
  EXPECT_EQ(messages.take(), (Reports{158, 39, 39, 29, 38, 34, -36}));

  capture(kLeft, 1);
  vDefinePolygonWorkspace(21);
  vDefinePolygonWorkspace(101);
  vStartPolygon();
  const float x[] = {1, 2, 3};
  const int n = 3;
  polto2_(x, x, &n);
  EXPECT_EQ(messages.take(), (Reports{31, 30, 16}));
  // The three points refused above have left the captured triangle as it was.
  EXPECT_EQ(polyworkspace_.vertexCount, 3);
}

TEST_F(CapturedPolygons, AreFilledWhenSelected) {
  const int idents[] = {5, 7, 9};
  vSelectPolygons(idents, 3);
  vFillSelectedPolygons(0, 0, 0);
  EXPECT_EQ(enclosingCount(filledOutlines(), 30, 20), 0);
  EXPECT_EQ(enclosingCount(filledOutlines(), 80, 20), 1);

  std::array<int, 3> listed{};
  int length = 0;
  // There is room for two idents only, so the third element stays 0 while the length still tells
  // the full 3. Idents without a polygon, such as 7, remain in the list.
  vEnqPolygonList(listed.data(), 2, &length);
  EXPECT_EQ(listed, (std::array{5, 7, 0}));
  EXPECT_EQ(length, 3);

  // An empty selection stands for all polygons, so both are filled.
  vSelectPolygons(nullptr, 0);
  vFillSelectedPolygons(0, 0, 0);
  EXPECT_EQ(device.last(DriverOp::PolygonFill).polygons.size(), 2u);
}

TEST_F(CapturedPolygons, AreHatchedWithLinesWhenAHighHatchIsDeclined) {
  device.answer(DriverOp::PolygonFill, [] { return vexo10_.ival == 0; });
  vFillSelectedPolygons(17, 0, 0);
  EXPECT_TRUE(filledOutlines().empty());
  EXPECT_GT(device.lines().size(), 10u);
}

TEST_F(CapturedPolygons, AreOutlinedInEitherFillMode) {
  for (const int mode : {0, 1}) {
    vSetFillMode(mode);
    device.clear();
    vFillSelectedPolygons(-1, 0, 0);
    // Two triangles with three edges each make six lines, closing edges included.
    EXPECT_EQ(device.lines().size(), 6u);
  }
}

TEST_F(CapturedPolygons, DoNotDriftWhenHatchedAgain) {
  vSetFillMode(1);
  vFillSelectedPolygons(7, 0, 0);
  const std::vector<DrawnLine> first = device.lines();
  device.clear();
  vFillSelectedPolygons(7, 0, 0);
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(std::ranges::equal(first, device.lines(), {}, &DrawnLine::to, &DrawnLine::to));
}

TEST_F(CapturedPolygons, NeedRoomInTheWorkArray) {
  vDefinePolygonWorkspace(990);
  vFillSelectedPolygons(0, 0, 0);
  EXPECT_EQ(messages.take(), (Reports{-134, 92}));
  vDefinePolygonWorkspace(1000);
  vFillSelectedPolygons(0, 0, 0);
  EXPECT_EQ(messages.take(), (Reports{38, 92}));
}

TEST_F(CapturedPolygons, LeaveOutTheStrokesOfText) {
  vSetSoftChars();
  vSetPolygonIdent(9);
  vStartPolygon();
  vMoveTo2D(kLeft[0].x, kLeft[0].y);
  vDisplayStr("Hi");
  for (const Point2 vertex : {kLeft[1], kLeft[2]}) vMoveTo2D(vertex.x, vertex.y);
  vEndPolygon();
  EXPECT_FALSE(device.lines().empty());
  // Six vertices come from the fixture and three from this triangle; strokes of the text would
  // raise the count.
  EXPECT_EQ(polyworkspace_.vertexCount, 9);
}

TEST_F(CapturedPolygons, AreHitNearTheirOutlines) {
  EXPECT_EQ(hit(30, 10, 1), 3);
  // Both outlines are within reach, at distances 4 and 6, and the nearer wins. At x = 55 both are
  // 5 away and the one captured first is given.
  EXPECT_EQ(hit(56, 10, 20), 5);
  EXPECT_EQ(hit(55, 10, 20), 3);
  // The point is inside the triangle but 10 from its nearest edge: only the outline can be hit.
  EXPECT_EQ(hit(30, 20, 1), -1);
  EXPECT_EQ(hit(30, 10, 0), -1);
  EXPECT_EQ(hit(80, 40.5f, -1), 5);
  EXPECT_EQ(messages.take(), Reports{-137});
}

TEST_F(CapturedPolygons, SurviveClearingWhileSuspendedButNotARelease) {
  vSetPolygonMode(0);
  capture(kLeft, 9);
  vClearPolygonWorkspace();
  // While suspended, the third capture added nothing and the clearing removed nothing.
  EXPECT_EQ(polyworkspace_.polygonCount, 2);

  vSetPolygonMode(1);
  vDefinePolygonWorkspace(0);
  vDefinePolygonWorkspace(14);
  capture(kRight, 8);
  EXPECT_EQ(hit(30, 10, 1), -1);
  EXPECT_EQ(hit(80, 10, 1), 8);
}

TEST_F(CapturedPolygons, HaveTheirBoundariesRecordedAsUserPoints) {
  // Static storage lets the hook below use the vector without a capture.
  static std::vector<float> drawnTo;
  Matrix4 shift;
  shift(0, 3) = 100;
  installTransform(shift);
  setstorehook_([](const StoreRequest& request) {
    if (request.op == StoreOp::Draw) drawnTo.push_back(request.reals[0]);
  });
  segstorestate_.kind = StoreKind::File;
  vDrawPolygonBound(2);
  segstorestate_.kind = StoreKind::None;
  // The recorded x values are those before the shift by 100, as 10 - 100 = -90, while the device
  // still gets 10. The first stroke ends at the first vertex, so each outline starts from its last
  // one.
  EXPECT_EQ(drawnTo, (std::vector<float>{-90, -50, -70, -40, 0, -20}));
  ASSERT_EQ(device.lines().size(), 6u);
  EXPECT_NEAR(device.lines()[0].to.x, 10, 0.01);
  EXPECT_EQ(device.lines()[0].pen.colour, 2);
}

}  // namespace
}  // namespace vexo::test
