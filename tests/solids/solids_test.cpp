/*
 * Draws solids through the C and Fortran entry points and checks the facets that reach the device.
 * A table pairs calls with known volumes, and several tests walk the whole of it, so a row added
 * there is also checked for closedness, outward normals and its effect on the transformation. The
 * Solids cases collect facets in world coordinates through the mesh fixture, while the projected
 * ones compare the polygons that a filling device receives. Options, transformation and view are
 * global to the library, so what one call leaves behind can reach the next.
 */
#include <climits>
#include <cmath>
#include <numbers>

#include "kernel/state/solid_options.h"
#include "tests/solids/mesh_fixture.h"

namespace vexo::test {
namespace {

using Solids = MeshTest;
constexpr double kPi = std::numbers::pi;

// Pairs of radius and height, with radius 0 at both ends so that the solid is closed. It is two
// cones of radius 3 with heights 2 and 4, so its volume is 6 pi + 12 pi = 18 pi.
const VPoint2D kSpindle[] = {{0, 0}, {3, 2}, {0, 6}};
// As Bezier control points these give the radius 8t(1 - t) at the height 6t, and integrating pi
// times the squared radius over the height gives 12.8 pi.
const VPoint2D kBezierSpindle[] = {{0, 0}, {4, 3}, {0, 6}};
// The three edges span 24, their triple product, and a wedge takes half of it. The axis has length
// 7, and kEnd is the point (1, 2, 3) of the table moved by that axis, so both forms describe the
// same direction and length.
const VPoint3D kEdgeA{0, 2, 0}, kEdgeB{-3, 0, 0}, kEdgeC{1, 1, 4}, kAxis{2, -3, 6}, kEnd{3, -1, 9};

// A row of the table. The volume is that of the exact shape, which round solids approach as steps
// grows; flat-sided ones ignore steps.
struct Solid {
  const char* name;
  std::function<void(int steps)> draw;
  double volume;
};

// clang-format off
const Solid kSolids[] = {
    {"rect", [](int) { vDrawRect3D(1, 3, 0, 1, 2, 6); }, 8},
    {"cube", [](int) { vDrawCube(1, 2, 3, 2, V_ANGLE_X, 20.0, V_STEPS_2, 3, V_ANGLE_Z, 70.0, 0); }, 8},
    {"box", [](int) { vDrawBox(1, 2, 3, V_WIDTH, 3.0, V_STEPS_1, 2, V_DEPTH, 5.0, V_STEPS_3, 4, 0); }, 15},
    {"box by edges", [](int) { vDrawBox(1, 2, 3, V_VECTOR_1, &kEdgeA, V_VECTOR_2, &kEdgeB, V_VECTOR_3, &kEdgeC, V_STEPS_2, 3, 0); }, 24},
    {"box to one end", [](int) { vDrawBox(1, 2, 3, V_VECTOR_3, &kEnd, V_TO_POINTS, 1, V_WIDTH, 2.0, 0); }, 12},
    {"wedge", [](int) { vDrawWedge(1, 2, 3, V_WIDTH, 3.0, V_HEIGHT, 4.0, V_ANGLE_Y, 30.0, 0); }, 6},
    {"wedge by edges", [](int) { vDrawWedge(1, 2, 3, V_VECTOR_1, &kEdgeA, V_VECTOR_2, &kEdgeB, V_VECTOR_3, &kEdgeC, 0); }, 12},
    {"cylinder", [](int n) { vDrawCylinder(1, 2, 3, 2, V_SOLID_HEIGHT, 5.0, V_STEPS_1, n, V_ANGLE_X, 40.0, 0); }, 20 * kPi},
    {"cylinder by axis", [](int n) { vDrawCylinder(1, 2, 3, 2, V_VECTOR_2, &kAxis, V_STEPS_1, n, 0); }, 28 * kPi},
    {"cone", [](int n) { vDrawCone(1, 2, 3, 3, 0, V_SOLID_HEIGHT, 4.0, V_STEPS_1, n, 0); }, 12 * kPi},
    {"cut cone", [](int n) { vDrawCone(1, 2, 3, 2, 1, V_VECTOR_2, &kEnd, V_TO_POINTS, 1, V_STEPS_1, n, 0); }, 49 * kPi / 3},
    {"sphere", [](int n) { vDrawSphere(1, 2, 3, 3, V_STEPS_1, n, V_STEPS_2, n, V_ANGLE_Z, 50.0, 0); }, 36 * kPi},
    {"volume", [](int n) { vDrawVolume(1, 2, 3, 3, kSpindle, V_STEPS_1, n, 0); }, 18 * kPi},
    {"volume by axis", [](int n) { vDrawVolume(1, 2, 3, 3, kSpindle, V_VECTOR_2, &kAxis, V_STEPS_1, n, 0); }, 18 * kPi},
    {"Bezier sphere", [](int n) { vDrawBezierSphere(1, 2, 3, 3, V_STEPS_1, n, V_STEPS_2, n, V_ANGLE_X, 50.0, 0); }, 36 * kPi},
    {"Bezier volume", [](int n) { vDrawBezierVolume(1, 2, 3, 3, kBezierSpindle, V_STEPS_1, n, V_STEPS_2, n, 0); }, 12.8 * kPi},
};
// clang-format on

TEST_F(Solids, AreClosedAndApproachTheirVolumes) {
  for (const Solid& solid : kSolids) {
    const Mesh mesh = meshOf([&] { solid.draw(9); });
    // The tolerance grows with the mesh because rounding errors in its coordinates do too.
    EXPECT_EQ(openEdges(mesh, 1e-4f * sizeOf(mesh)), 0) << solid.name;
    // A prism inscribed in a cylinder with 48 sides has lost about 0.3 % of the volume, so the
    // bound leaves room for solids that are approximated in two directions.
    EXPECT_NEAR(volumeOf(meshOf([&] { solid.draw(48); })) / solid.volume, 1, 0.006) << solid.name;
  }
}

TEST_F(Solids, HaveOutwardNormalsInEveryStyle) {
  for (const auto& [shading, texture] : {std::pair{1, 0}, {2, 0}, {1, 1}, {2, 1}}) {
    vSetShadingMode(shading, 0);
    vSetTextureMappingMode(texture, 0);
    for (const Solid& solid : kSolids) {
      for (const Face& face : meshOf([&] { solid.draw(12); })) {
        ASSERT_EQ(face.kind == FacetKind::Textured, texture == 1) << solid.name;
        // Facets that have shrunk to almost nothing, as beside a pole, have no reliable direction
        // to compare with.
        if (length(face.area()) < 1e-4f) continue;
        for (const Point3 normal : face.normals) {
          // In shading mode 1 a normal has to be within about 2.6 degrees of the facet's own. In
          // mode 2 it may lean away to follow the curved surface, and only has to stay clearly on
          // the outer side.
          ASSERT_GT(dot(normal, *unitVector(face.area())), shading == 1 ? 0.999f : 0.15f) << solid.name << shading;
        }
      }
    }
  }
}

TEST_F(Solids, SmoothNormalsOfATurnedSpherePointAwayFromItsCentre) {
  vSetShadingMode(2, 0);
  for (const auto draw : {vDrawSphere, vDrawBezierSphere}) {
    const Mesh mesh =
        meshOf([&] { draw(1, 2, 3, 5, V_STEPS_1, 24, V_STEPS_2, 24, V_ANGLE_X, 50.0, V_ANGLE_Y, 70.0, 0); });
    for (const Face& face : mesh) {
      for (size_t k = 0; k < face.points.size(); ++k) {
        // The offset from the centre divided by the radius 5 is the exact unit normal; the bound
        // allows about 5 degrees.
        ASSERT_LT(distance(face.normals[k], (face.points[k] - Point3{1, 2, 3}) / 5), 0.09f);
      }
    }
  }
}

TEST_F(Solids, TheTipOfASmoothConeKeepsTheSlopeOfItsSide) {
  vSetShadingMode(2, 0);
  const Mesh mesh = meshOf([] { vDrawCone(0, 0, 0, 1, 0, V_STEPS_1, 60, V_STEPS_2, 1, 0); });
  const Face& side = mesh.at(1);
  EXPECT_LT(distance(side.points[3], {0, 1, 0}), 1e-5f);
  // With radius and height 1 the side slopes at 45 degrees. The tip has no radius to take a
  // direction from, and a normal turned by half of the 6 degree step would already be 0.037 away
  // and fail.
  EXPECT_LT(distance(side.normals[3], Point3{1, 1, 0} / std::sqrt(2.0f)), 0.01f);
}

TEST_F(Solids, AxisFormsEndAtTheirSecondPointWhateverTheSpin) {
  const float one = 1, radius = 0.5f, zero = 0, heights[] = {0, 1}, radii[] = {1, 0};
  const int two = 2;
  for (const float spin : {0.0f, 65.0f}) {
    // The digits of i in base 3 choose a negative, zero or positive part for each coordinate: i =
    // 5 gives (2, 0, -4). This covers axes straight up and down as well as slanted ones, and i =
    // 13 is the zero axis skipped below.
    for (int i = 0; i < 27; ++i) {
      const Point3 axis{2.0f * static_cast<float>(i % 3 - 1), 3.0f * static_cast<float>(i / 3 % 3 - 1),
                        4.0f * static_cast<float>(i / 9 - 1)};
      if (axis == Point3{}) continue;
      const Point3 end = Point3{1, 1, 1} + axis;
      objang_(&one, &spin, &one);
      EXPECT_TRUE(hasVertex(meshOf([&] { cylto3_(&one, &one, &one, &radius, &end.x, &end.y, &end.z); }), end)) << i;
      EXPECT_TRUE(hasVertex(meshOf([&] { cylby3_(&one, &one, &one, &radius, &axis.x, &axis.y, &axis.z); }), end)) << i;
      EXPECT_TRUE(hasVertex(meshOf([&] { conto3_(&one, &one, &one, &one, &zero, &end.x, &end.y, &end.z); }), end)) << i;
      // Here the axis gives only the direction. The length comes from the heights, which run from
      // 0 to 1, so the tip lies one unit from the start.
      EXPECT_TRUE(hasVertex(meshOf([&] { volto3_(&one, &one, &one, radii, heights, &two, &end.x, &end.y, &end.z); }),
                            Point3{1, 1, 1} + *unitVector(axis)))
          << i;
    }
  }
  const VPoint3D up{0, 2, 0};
  const Mesh spun = meshOf([&] { vDrawCylinder(0, 0, 0, 1, V_VECTOR_2, &up, V_ANGLE_Y, 90.0, 0); });
  // The spin turns the solid about its own axis: a rim point at (1, 0, 0) goes to (0, 0, -1) after
  // 90 degrees.
  EXPECT_LT(distance(spun.at(0).points.back(), {0, 0, -1}), 1e-5f);
}

TEST_F(Solids, FacetCountsFollowTheOptions) {
  // The order matters: 2, 3 and 4 steps give 2 * (6 + 12 + 8) = 52 facets, and the rectangle,
  // which takes no options, still uses those steps. The next solid starts from the defaults again.
  // Steps below 1 count as 1, and the cone's 150 are cut to 100, giving 3 * 100 + 6 = 306.
  const std::pair<std::function<void()>, size_t> cases[] = {
      {[] { vDrawCube(0, 0, 0, 1, V_STEPS_1, 2, V_STEPS_2, 3, V_STEPS_3, 4, 0); }, 52},
      {[] { vDrawRect3D(0, 1, 0, 1, 0, 1); }, 52},
      {[] { vDrawWedge(0, 0, 0, 0); }, 5},
      {[] { vDrawBox(0, 0, 0, V_STEPS_1, 0, V_STEPS_2, INT_MIN, 0); }, 6},
      {[] { vDrawCylinder(0, 0, 0, 1, V_STEPS_2, 5, 0); }, 70},
      {[] { vDrawCone(0, 0, 0, 1, 2, V_STEPS_1, 3, V_STEPS_2, 150, 0); }, 306},
      {[] { vDrawSphere(0, 0, 0, 1, V_STEPS_2, 2, 0); }, 20},
      {[] { vDrawBezierSphere(0, 0, 0, 1, 0); }, 120},
      {[] { vDrawBezierSphere(0, 0, 0, 1, V_STEPS_1, 1, V_STEPS_2, 1, 0); }, 8},
      {[] {
         // The number of profile points is not cut as steps are: 3000 points give 2999 bands of
         // one facet each.
         vDrawVolume(0, 0, 0, 3000, std::vector<VPoint2D>(3000, {1, 1}).data(), V_STEPS_1, 1, 0);
       },
       2999},
      {[] { vDrawVolume(0, 0, 0, 1, kSpindle, 0); }, 0},
      {[] { vDrawVolume(0, 0, 0, INT_MIN, nullptr, 0); }, 0},
      {[] { vDrawBezierVolume(0, 0, 0, -1, nullptr, 0); }, 0},
  };
  for (const auto& [draw, count] : cases) EXPECT_EQ(meshOf(draw).size(), count);
}

TEST_F(Solids, TurnAboutZThenYThenX) {
  // The width runs from the corner to (5, 0, 0); the turn about z takes that to (0, 5, 0) and the
  // turn about x to (0, 0, 5). With x first the end would be at (10, 5, 0).
  const Mesh box = meshOf([] { vDrawBox(10, 0, 0, V_WIDTH, 5.0, V_ANGLE_Z, 90.0, V_ANGLE_X, 90.0, 0); });
  EXPECT_TRUE(hasVertex(box, {10, 0, 5}));
  // A cube is centred on its point, where a box starts at it. Quarter turns map this cube onto
  // itself, so leftover angles would not show here and are checked directly below.
  EXPECT_TRUE(hasVertex(meshOf([] { vDrawCube(0, 0, 0, 2, 0); }), {-1, 1, -1}));
  EXPECT_EQ(solidoptions_.angles, Point3{});
}

TEST_F(Solids, ForeignOptionsAreSteppedOver) {
  const Mesh mesh = meshOf([] {
    vDrawBox(0, 0, 0, V_SOLID_HEIGHT, 9.0, V_WIDTH, 2.0, V_LIGHT_POSITION, VPoint3D{7, 7, 7}, 12345, 7, V_STEPS_1, 2,
             V_HEIGHT, 3.0, 0);
  });
  // Two steps along the width give 2 * (2 + 2 + 1) = 10 facets, and 2 * 3 * 1 gives the volume 6.
  // Both need each foreign option to take exactly its own value from the argument list, or the
  // options after it would be misread.
  EXPECT_EQ(mesh.size(), 10u);
  EXPECT_NEAR(volumeOf(mesh), 6, 1e-4);
}

TEST_F(Solids, TexturesLieTheRightWayUp) {
  vSetTextureMappingMode(1, 0);
  const Mesh box = meshOf([] { vDrawBox(0, 0, 0, V_STEPS_1, 2, V_STEPS_3, 2, 0); });
  EXPECT_EQ(box.at(0).points, (std::vector<Point3>{{0, 0, 1}, {0.5f, 0, 1}, {0.5f, 1, 1}, {0, 1, 1}}));
  EXPECT_EQ(box.at(0).texture, (std::vector<Point3>{{0, 1, 0}, {0.5f, 1, 0}, {0.5f, 0, 0}, {0, 0, 0}}));
  for (const Face& face : box) {  // t runs downward, so an image that is not mirrored winds against its facet
    EXPECT_LT(Face({.points = face.texture}).area().z, 0);
  }

  for (const auto draw : {vDrawSphere, vDrawBezierSphere}) {
    for (const Face& face : meshOf([&] { draw(0, 0, 0, 1, V_STEPS_1, 12, 0); })) {
      for (size_t k = 0; k < face.points.size(); ++k) {
        const Point3 p = face.points[k];
        const double around = 2 * kPi * face.texture[k].x;
        // This equals the radius only if the point lies in the direction (cos, -sin) of its
        // texture angle: at x = 0.25 the point has to be at -z. At the poles both sides are 0, so
        // the coordinate is free there.
        EXPECT_NEAR(p.x * std::cos(around) - p.z * std::sin(around), std::hypot(p.x, p.z), 1e-3);
        // The bound admits a coordinate that is even in angle as well as one even in height, since
        // the two differ by at most about 0.105.
        EXPECT_NEAR(face.texture[k].y, (1 - p.y) / 2, 0.12);
      }
    }
  }
}

TEST_F(Solids, LieInsideTheTransformationInEitherOrderAndLeaveItAlone) {
  for (const int mode : {V_POSTMULTIPLY, V_PREMULTIPLY}) {
    // The second round expects the same 22 as the first, so it relies on this call to drop the
    // scaling left by the first.
    vSetTransform(2);
    vSetTransformMode(mode);
    vScale3D(2, 2, 2);
    const Matrix4 before = transforms_.current;
    const TransformOrder order = vexo10_.transorder;
    EXPECT_TRUE(hasVertex(meshOf([] { vDrawCube(10, 0, 0, 2, 0); }), {22, 2, 2}));
    EXPECT_TRUE(hasVertex(meshOf([] { vDrawCylinder(10, 0, 0, 1, V_STEPS_1, 4, 0); }), {20, 2, 2}));
    EXPECT_TRUE(hasVertex(meshOf([] { vDrawBezierSphere(10, 0, 0, 1, 0); }), {20, 2, 0}));
    // The rectangle does follow the order: under V_PREMULTIPLY the scaling comes before its own
    // placement, so its corner stays at 10 and is not doubled to 20.
    EXPECT_TRUE(
        hasVertex(meshOf([] { vDrawRect3D(10, 11, 0, 1, 0, 1); }), {mode == V_POSTMULTIPLY ? 20.0f : 10.0f, 0, 0}));
    EXPECT_EQ(transforms_.current, before);
    EXPECT_EQ(vexo10_.transorder, order);
  }
}

TEST_F(Solids, IgnoreATransformationThatIsOffAndLeaveTheIdentityOn) {
  for (const Solid& solid : kSolids) {
    const Point3 expected = meshOf([&] { solid.draw(4); }).at(0).points[0];
    vShift3D(50, 0, 0);
    vSetTransform(0);
    EXPECT_EQ(meshOf([&] { solid.draw(4); }).at(0).points[0], expected) << solid.name;
    // The next solid builds its expected point on this state; a shift that survived would move
    // that point by 50.
    EXPECT_TRUE(vexo10_.transon);
    EXPECT_EQ(transforms_.current, Matrix4{});
  }
}

TEST_F(Solids, SwitchTheViewOnBeforeTheirFirstFacet) {
  vDefineParallelView(-1, -1, -1, 0, 0, 0);
  vUpdateView();
  bool alwaysOn = true;
  // This replaces the fixture's answer, so no mesh is gathered in this test. One facet sent with
  // the transformation off clears the flag until the exchange below sets it again for the next
  // solid.
  device.answer(DriverOp::Facet, [&] {
    alwaysOn &= vexo10_.transon;
    return true;
  });
  for (const Solid& solid : kSolids) {
    vSetTransform(0);
    solid.draw(4);
    EXPECT_TRUE(std::exchange(alwaysOn, true)) << solid.name;
  }
}

TEST_F(Solids, RefuseAbsurdArgumentsOnce) {
  const VPoint3D lost{NAN, 0, 0};
  const std::pair<std::function<void()>, Message> cases[] = {
      {[] { vDrawCube(NAN, 0, 0, 1, 0); }, Message::SingularMatrix},
      {[] { vDrawWedge(0, 0, 0, V_ANGLE_Y, HUGE_VAL, 0); }, Message::SingularMatrix},
      {[&] { vDrawCone(0, 0, 0, 1, 1, V_VECTOR_2, &lost, 0); }, Message::SingularMatrix},
      {[] { vDrawBezierSphere(0, INFINITY, 0, 1, 0); }, Message::SingularMatrix},
      {[] { vDrawCube(0, 0, 0, 1, V_STEPS_1, INT_MAX, V_STEPS_2, INT_MAX, 0); }, Message::TooManyPoints},
      {[] { vDrawSphere(0, 0, 0, 1, V_STEPS_1, INT_MAX, 0); }, Message::TooManyPoints},
      {[] { vDrawBezierSphere(0, 0, 0, 1, V_STEPS_2, INT_MAX, 0); }, Message::TooManyPoints},
  };
  for (const auto& [draw, message] : cases) {
    EXPECT_TRUE(meshOf(draw).empty());
    // Taking the messages also empties the catcher, so each case has to report exactly once,
    // however many facets it would have had.
    EXPECT_EQ(messages.take(), Reports{error(message)});
    EXPECT_EQ(transforms_.current, Matrix4{});
  }
}

/// The polygons that a flat device is asked to fill.
std::vector<Point2> filledVertices(RecordingDevice& device, const std::function<void()>& draw) {
  // Forgets the earlier calls, so that only the polygons of this drawing are returned.
  device.clear();
  draw();
  std::vector<Point2> vertices;
  for (const DeviceCall& call : device.calls(DriverOp::PolygonFill)) {
    for (const auto& polygon : call.polygons) vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  }
  return vertices;
}

void expectSameVertices(const std::vector<Point2>& a, const std::vector<Point2>& b) {
  // Two empty drawings would otherwise agree. The size check has to come before the loop, which
  // indexes both lists with one counter.
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) ASSERT_LT(length(a[k] - b[k]), 0.01f) << k;
}

TEST(ProjectedSolids, LeaveThePerspectiveViewAsItWas) {
  std::vector<Point2> expected;
  for (void (*const applyView)() : {viewup_, view_}) {
    RecordingDevice device(DeviceKind::Filling);
    device.start();
    vSetFacetFillStyle(0);
    vDefineSphericalView(0, 0, 0, 50, -1, -1, -2, 100);
    applyView();
    const auto drawScene = [] { vDrawRect3D(-10, 10, -10, 10, -10, 300); };  // reaches behind the eye
    // Set in the first round only, so the second way of applying the view is held to the drawing
    // made under the first.
    if (expected.empty()) expected = filledVertices(device, drawScene);
    vDrawSphere(0, 0, 0, 5, 0);
    vDrawBezierSphere(0, 0, 0, 5, 0);
    expectSameVertices(filledVertices(device, drawScene), expected);
  }
}

TEST(ProjectedSolids, AreRedrawnWhereTheyWereDrawnInEitherOrder) {
  for (const int mode : {V_POSTMULTIPLY, V_PREMULTIPLY}) {
    RecordingDevice device(DeviceKind::Filling);
    vSetSegMode(2);
    vSetFacetFillStyle(0);
    vSetTransformMode(mode);
    // Unequal scaling does not commute with the turns below, so a redraw that combined them in
    // another order would move the vertices.
    vScale3D(2, 3, 2);
    vOpenSeg(1);
    const auto live = filledVertices(device, [] {
      vDrawCube(30, 30, 0, 10, V_ANGLE_X, 20.0, V_ANGLE_Y, 30.0, 0);
      vDrawCone(60, 30, 0, 10, 4, V_VECTOR_2, &kAxis, 0);
      vDrawRect3D(10, 20, 10, 20, 0, 5);
    });
    // The live polygons were taken while the segment was open; it is closed before being drawn
    // again from what it stored.
    vCloseSeg();
    expectSameVertices(filledVertices(device, [] { vDrawSeg(1); }), live);
  }
}

}  // namespace
}  // namespace vexo::test
