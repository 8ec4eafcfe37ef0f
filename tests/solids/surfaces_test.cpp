/*
 * Draws spline and Bezier surfaces and compares the facets with surfaces whose height is known as
 * a formula. Grids are built from such a formula, the mesh fixture collects what the device
 * receives, and a shared helper checks that each vertex lies on the surface. The remaining cases
 * cover point and step counts, points that are not finite, and the routine named in the error.
 * Shading, texture and view direction are global settings, so the tests that need them set them
 * before drawing.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "tests/solids/mesh_fixture.h"

namespace vexo::test {
namespace {

using Surfaces = MeshTest;

/// Row i has x = i, and column j has y = j.
std::vector<VPoint3D> gridOf(int nu, int nv, const std::function<float(float, float)>& height) {
  std::vector<VPoint3D> grid;
  // The inner loop runs over y, so the point (i, j) is element i * nv + j.
  for (float x = 0; x < static_cast<float>(nu); ++x) {
    for (float y = 0; y < static_cast<float>(nv); ++y) grid.push_back({x, y, height(x, y)});
  }
  return grid;
}

void expectOnSurface(const Mesh& mesh, const std::function<float(float, float)>& height) {
  // Without this, a surface that drew nothing would pass.
  ASSERT_FALSE(mesh.empty());
  for (const Face& face : mesh) {
    for (const Point3 p : face.points) ASSERT_NEAR(p.z, height(p.x, p.y), 1e-3f);
  }
}

// Linear in x and in y, so a spline or a Bezier net over an even grid reproduces it exactly. Its
// slopes are y / 8 and x / 8, from which the expected normals below are made.
float saddle(float x, float y) { return x * y / 8; }

TEST_F(Surfaces, ASplinePassesThroughItsPoints) {
  const auto grid = gridOf(4, 6, [](float x, float y) { return std::sin(2 * x + y * y); });
  const Mesh mesh = meshOf([&] { vDrawSplineSurface(4, 6, grid.data(), 0); });
  // By default each interval between points gets 4 steps: 3 * 4 along the first count and 5 * 4
  // along the second. Whole steps per interval are what makes the given points vertices of the
  // mesh.
  EXPECT_EQ(mesh.size(), 12u * 20u);
  for (const VPoint3D& p : grid) EXPECT_TRUE(hasVertex(mesh, {p.x, p.y, p.z}));
}

TEST_F(Surfaces, ASmoothSplineHasTrueNormalsThatFaceTheViewer) {
  vSetShadingMode(2, 0);
  vSetTextureMappingMode(1, 0);
  const auto grid = gridOf(3, 5, saddle);
  for (const float side : {1.0f, -1.0f}) {
    // Looking down and then up at the same surface has to flip the normals, which is why the
    // expected one is multiplied by side.
    viewstate_.direction = {0, 0, -side};
    const Mesh mesh = meshOf([&] { vDrawSplineSurface(3, 5, grid.data(), 0); });
    expectOnSurface(mesh, saddle);
    for (const Face& face : mesh) {
      for (size_t k = 0; k < 4; ++k) {
        const Point3 p = face.points[k];
        ASSERT_LT(distance(face.normals[k], *unitVector({-p.y / 8, -p.x / 8, 1}) * side), 1e-4f);
        ASSERT_LT(distance(face.texture[k], {p.x / 2, 1 - p.y / 4, 0}), 1e-4f);
      }
    }
  }
}

TEST_F(Surfaces, SplineCountsAndStepsAreChecked) {
  const auto grid = gridOf(4, 4, saddle);
  // Steps are cut to a multiple of the intervals, which are one fewer than the points: with four
  // points, 10 becomes 9 and still gives 9 * 9 = 81 facets, while 2 becomes 0 and draws nothing.
  // Both report -233, whereas 0 steps or a count of 0 points pass in silence.
  const struct {
    int nu, nv, stepsU;
    size_t facets;
    Reports reports;
  } cases[] = {
      {4, 4, 9, 81, {}},      {4, 4, 10, 81, {-233}}, {4, 4, 2, 0, {-233}},      {4, 4, 0, 0, {}},
      {2, 4, 2048, 0, {232}}, {4, 4, -1, 0, {232}},   {4, 4, INT_MIN, 0, {232}}, {4, 4, INT_MAX, 0, {232}},
      {0, 4, 9, 0, {}},       {1, 4, 9, 0, {172}},    {4, 2, 9, 0, {172}},       {INT_MIN, -3, 9, 0, {42}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(meshOf([&] { vDrawSplineSurface(c.nu, c.nv, grid.data(), V_STEPS_1, c.stepsU, V_STEPS_2, 9, 0); }).size(),
              c.facets);
    EXPECT_EQ(messages.take(), c.reports) << c.nu << ' ' << c.nv << ' ' << c.stepsU;
  }
}

TEST_F(Surfaces, ABezierNetOfAnySizeReproducesABilinearSurface) {
  vSetShadingMode(2, 0);
  for (const auto& [nu, nv] : {std::pair{2, 2}, {3, 5}, {40, 25}}) {
    const auto net = gridOf(nu, nv, saddle);
    const Mesh mesh = meshOf([&] { vDrawBezierSurface(nu, nv, net.data(), V_STEPS_1, 30, V_STEPS_2, 20, 0); });
    ASSERT_EQ(mesh.size(), 600u);
    expectOnSurface(mesh, saddle);
    // Evenly spaced control points make x linear in the parameter, so one of the 30 steps covers
    // (nu - 1) / 30, or 1.3 for 40 points.
    EXPECT_NEAR(mesh[0].points[3].x, (nu - 1) / 30.0, 1e-5);
    for (const Face& face : mesh) {
      const Point3 p = face.points[0];
      ASSERT_LT(distance(face.normals[0], *unitVector({p.y / 8, p.x / 8, -1})), 0.25f);
    }
  }
}

TEST_F(Surfaces, CurvesSpanRuledSweptAndTabulatedSurfaces) {
  const VPoint3D parabola[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 4}};  // z = x * x
  const VPoint3D line[] = {{0, 1, 0}, {2, 1, 0}};
  const VPoint3D path[] = {{5, 5, 5}, {5, 6, 5}, {5, 7, 9}};
  const VPoint3D shift{0, 3, 3};
  const auto ruled = [](float x, float y) { return x * x * (1 - y); };
  expectOnSurface(meshOf([&] { vDrawRuledBezierSurface(3, parabola, 2, line, 0); }), ruled);
  expectOnSurface(meshOf([&] { vDrawRuledBezierSurface(2, line, 3, parabola, 0); }), ruled);
  // The path starts at (5, 5, 5), yet the surface starts at the curve: only the offsets from the
  // first path point count, and these form z = y * y.
  expectOnSurface(meshOf([&] { vDrawSweptBezierSurface(3, parabola, 3, path, 0); }),
                  [](float x, float y) { return x * x + y * y; });
  const Mesh tabulated = meshOf([&] { vDrawTabulatedBezierSurface(3, parabola, &shift, 0); });
  expectOnSurface(tabulated, [](float x, float y) { return x * x + y; });
  // The curve's end (2, 0, 4) moved by the whole shift (0, 3, 3).
  EXPECT_TRUE(hasVertex(tabulated, {2, 3, 7}));
}

TEST_F(Surfaces, APointThatIsNotFiniteIsAnErrorOfTheRoutineCalledAndDrawsNothing) {
  auto grid = gridOf(4, 4, saddle);
  // Element 5 is the point (1, 1). A curve that starts at p + 4 contains it, while one of three
  // points from p is finite, so each case has a single bad input.
  grid[5].z = NAN;
  const VPoint3D* const p = grid.data();
  const VPoint3D shift{0, 3, INFINITY};
  const VPoint2D profile[] = {{1, 0}, {2, 1}, {NAN, 2}};
  const std::pair<std::function<void()>, std::string_view> cases[] = {
      {[&] { vDrawSplineSurface(4, 4, p, 0); }, "vDrawSplineSurface"},
      {[&] { vDrawBezierSurface(4, 4, p, 0); }, "vDrawBezierSurface"},
      {[&] { vDrawRuledBezierSurface(4, p + 4, 3, p, 0); }, "vDrawRuledBezierSurface"},
      {[&] { vDrawSweptBezierSurface(3, p, 4, p + 4, 0); }, "vDrawSweptBezierSurface"},
      {[&] { vDrawTabulatedBezierSurface(3, p, &shift, 0); }, "vDrawTabulatedBezierSurface"},
      {[&] { vDrawBezierVolume(0, 0, 0, 3, profile, 0); }, "vDrawBezierVolume"},
      {[&] { vDrawBezierSphere(0, NAN, 0, 1, 0); }, "vDrawBezierSphere"},
  };
  for (const auto& [draw, routine] : cases) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(meshOf(draw).empty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Detected in call to " + std::string(routine)));
    EXPECT_EQ(messages.take(), Reports{13});
  }
}

TEST_F(Surfaces, SweepingMakesTheCallersPathRelative) {
  const float curve[] = {0, 1};
  float x[] = {5, 7}, y[] = {1, 1}, z[] = {-2, 2};
  const int two = 2;
  // The path arrays are overwritten: the first point is subtracted from both, so (7, 1, 2) becomes
  // (2, 0, 4).
  swebez_(curve, curve, curve, &two, x, y, z, &two);
  EXPECT_EQ((Point3{x[0], y[0], z[0]}), Point3{});
  EXPECT_EQ((Point3{x[1], y[1], z[1]}), (Point3{2, 0, 4}));
}

TEST_F(Surfaces, BezierSurfacesTakeDegenerateCounts) {
  vSetShadingMode(2, 0);
  const auto net = gridOf(2, 2, saddle);
  const VPoint3D* const p = net.data();
  // These counts draw nothing and also report nothing, since the check at the end of the test
  // expects a single message.
  for (const int n : {0, -2, INT_MIN}) {
    EXPECT_TRUE(meshOf([&] {
                  vDrawBezierSurface(n, n, p, 0);
                  vDrawRuledBezierSurface(2, p, n, p, 0);
                  vDrawSweptBezierSurface(n, p, 2, p, 0);
                  vDrawTabulatedBezierSurface(n, p, p, 0);
                }).empty());
  }
  // A net one point wide has no area and so no direction; its normals have to be zero and not NaN.
  const Mesh line = meshOf([&] { vDrawBezierSurface(1, 2, p, 0); });
  EXPECT_EQ(line.at(0).normals[0], Point3{});
  vDrawBezierSurface(2, 2, p, V_STEPS_1, INT_MAX, 0);
  EXPECT_EQ(messages.take(), Reports{error(Message::TooManyPoints)});
}

}  // namespace
}  // namespace vexo::test
