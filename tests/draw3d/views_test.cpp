// 3D transformations, views, projections, windows and viewports.

#include <array>
#include <climits>
#include <functional>
#include <numbers>
#include <random>

#include "tests/draw3d/space.h"

namespace vexo::test {
namespace {

/// What a transformation should do, worked out on points and without any matrix.
using Mapping = std::function<Point3(Point3)>;

// Returns a reference so that axisVector can write through it. The sign of the axis is ignored,
// and any number other than 1 or 2 means z.
float& coordinate(Point3& p, int axis) { return std::abs(axis) == 1 ? p.x : std::abs(axis) == 2 ? p.y : p.z; }
// The vector must not be zero, as there is no length to divide by.
Point3 unit(Point3 v) { return v / std::sqrt(dot(v, v)); }

/// By splitting the point into its parts along and across the axis.
Point3 turned(Point3 p, Point3 axis, float degrees) {
  // The part along the axis stays put and the rest turns by the right-hand rule: (1, 0, 0) turned
  // 90 degrees about z becomes (0, 1, 0). The axis may have any length but zero.
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const Point3 along = unit(axis) * dot(unit(axis), p);
  return along + (p - along) * std::cos(radians) + cross(unit(axis), p) * std::sin(radians);
}

/// The point that an affine mapping takes to `target`, by Cramer's rule.
Point3 preimage(const Mapping& affine, Point3 target) {
  // The images of the origin and of the three unit points give the mapping's shift and its
  // columns, so no matrix is needed. The mapping must not flatten space, or the final division is
  // by zero.
  const Point3 origin = affine({});
  const Point3 a = affine({1, 0, 0}) - origin, b = affine({0, 1, 0}) - origin, c = affine({0, 0, 1}) - origin;
  const Point3 t = target - origin;
  return Point3{dot(t, cross(b, c)), dot(a, cross(t, c)), dot(a, cross(b, t))} / dot(a, cross(b, c));
}

Point3 axisVector(int axis) {
  Point3 v;
  // An axis of -2 gives (0, -1, 0).
  coordinate(v, axis) = axis < 0 ? -1 : 1;
  return v;
}

// A plain model of a view to compare with the library. `direction` must have length 1, because it
// is multiplied by distances; `up` may have any length and need not be square to it, but must not
// be parallel to it.
struct Camera {
  Point3 eye;
  Point3 direction;
  Point3 up = {0, 1, 0};
  float distance;

  /// x and y by similar triangles, about the centre of the view; z is the depth that the division by w leaves.
  Point3 seesInDepth(Point3 p) const {
    const Point3 right = unit(cross(direction, up));
    const Point3 ray = p - eye;
    // The scale is 1 on the view plane. With a distance of 20, a point at depth 40 is shown at
    // half size and gets the depth 20 * (0.5 - 1) = -10.
    const float scale = distance / dot(ray, direction);
    return {dot(ray, right) * scale, dot(ray, cross(right, direction)) * scale, distance * (scale - 1)};
  }
  /// About the middle of the paper.
  Point2 sees(Point3 p) const { return seesInDepth(p).xy() + Point2{100, 100}; }
  // The eye is a place and turns about the pivot. The direction and the up vector have no place,
  // so they only turn.
  void turn(Point3 pivot, Point3 axis, float degrees) {
    eye = pivot + turned(eye - pivot, axis, degrees);
    direction = turned(direction, axis, degrees);
    up = turned(up, axis, degrees);
  }
};

class Views : public FlatDevice {
 protected:
  // The generator has a fixed seed and each test gets a new fixture, so a test sees the same
  // numbers however many others run. A failing run number can therefore be repeated.
  float between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
  Point3 anyPoint(float size) { return {between(-size, size), between(-size, size), between(-size, size)}; }
  int anyAxis() { return std::array{1, 2, 3, -1, -2, -3}[random() % 6]; }

  // Makes one change to the library's transformation and returns the same change as a function of
  // a point, leaving the order of composing to the caller.
  Mapping applyRandomModifier() {
    const Point3 v = anyPoint(5);
    // Kept away from zero so that the scalings can be undone, as the tests of the inverse need.
    const float f = between(0.6f, 1.5f);
    const float degrees = between(-360, 360);
    const int a = anyAxis();
    // The axis after `a`, with a sign of its own: 3 leads to 3 % 3 + 1 = 1. Shears and view axes
    // are refused when both axes are the same, and this way they never are.
    const int b = (std::abs(a) % 3 + 1) * (random() % 2 ? 1 : -1);
    switch (random() % 6) {
      case 0: vShift3D(v.x, v.y, v.z); return [=](Point3 p) { return p + v; };
      case 1: vRotate3D(a, degrees); return [=](Point3 p) { return turned(p, axisVector(a), degrees); };
      case 2: vScale3D(f, -1, 1 / f); return [=](Point3 p) { return Point3{p.x * f, -p.y, p.z / f}; };
      case 3: vShear3D(a, b, f); return [=](Point3 p) { return p + axisVector(a) * (f * dot(p, axisVector(b))); };
      case 4:
        vSetViewAxis(a, b);
        return [right = axisVector(a), up = axisVector(b)](Point3 p) {
          return Point3{dot(p, right), dot(p, up), dot(p, cross(right, up))};
        };
      default:
        VMatrix3D m;
        vBuildMatrix3D(v.x, v.y, v.z, 1, 2, 3, degrees, 20, 30, f, 1, 0.5f, m);
        vModifyTransform3D(m);
        // Scales about the fixed point v, turns about x, y and z in that order, then goes back to
        // v and on by (1, 2, 3). Dividing by 2 is the scale 0.5 in z.
        return [=](Point3 p) {
          const Point3 scaled = {(p.x - v.x) * f, p.y - v.y, (p.z - v.z) / 2};
          return turned(turned(turned(scaled, {1, 0, 0}, degrees), {0, 1, 0}, 20), {0, 0, 1}, 30) + v + Point3{1, 2, 3};
        };
    }
  }

  // Each case makes one edit through the library and the matching one on the camera, so that both
  // stay in step.
  void editViewAtRandom(Camera& camera) {
    const Point3 v = anyPoint(5);
    const float d = between(20, 60);
    // Without its sign, since a view is not turned about a negative axis.
    const int axis = std::abs(anyAxis());
    switch (random() % 7) {
      case 0: vViewShift(v.x, v.y, v.z), camera.eye = camera.eye + v; break;
      case 1: vMoveViewCentre(v.x), camera.eye = camera.eye + camera.direction * v.x; break;
      // The eye stays and the plane moves. The default case is the reverse: the view centre stays
      // and the eye moves, so going from 40 to 30 brings it 10 forward. There the eye must be
      // worked out before the old distance is overwritten.
      case 2: vSetViewPlaneDistance(d), camera.distance = d; break;
      case 3: vSetViewUpDirection(v.x, v.y, v.z), camera.up = v; break;
      case 4: vViewTurn(1, 2, 3, v.x, v.y, v.z, d), camera.turn({1, 2, 3}, v, d); break;
      // The pivot lies on the line of sight, v.x away from the eye.
      case 5: vViewRotate(axis, d, v.x), camera.turn(camera.eye + camera.direction * v.x, axisVector(axis), d); break;
      default:
        vSetViewEyeDistance(d);
        camera.eye = camera.eye + camera.direction * (camera.distance - d);
        camera.distance = d;
    }
  }

  static std::array<float, 15> viewParams() {
    std::array<float, 15> params;
    vGetViewParams(params.data());
    return params;
  }

  std::mt19937 random{7};
};

TEST_F(Views, RandomModifiersComposeInEitherOrderAndInvert) {
  for (int run = 0; run < 200; ++run) {
    // Premultiplying makes the newest change act last, postmultiplying makes it act first. The
    // list is kept in the order of acting, so a new step goes to its end or to its front.
    const bool newLast = run % 2;
    vSetTransform(-1);
    vSetTransformMode(newLast ? V_PREMULTIPLY : V_POSTMULTIPLY);
    std::vector<Mapping> steps;
    for (int i = 0; i < 5; ++i) steps.insert(newLast ? steps.end() : steps.begin(), applyRandomModifier());

    const Point3 p = anyPoint(10);
    Point3 expected = p;
    for (const Mapping& step : steps) expected = step(expected);
    VPoint3D image, back;
    vTransformPoint3D(p.x, p.y, p.z, &image);
    ASSERT_TRUE(near(pointOf(image), expected)) << run;
    vUntransformPoint3D(image.x, image.y, image.z, &back);
    ASSERT_TRUE(near(pointOf(back), p)) << run;
  }
}

TEST_F(Views, RandomViewEditsMatchACameraHoweverTheViewIsBuilt) {
  for (int run = 0; run < 200; ++run) {
    vSetTransform(-1);
    // The remainders by 2 and by 4 together run through both modes with both ways of building the
    // view.
    vSetTransformMode(run % 2);
    Camera camera = {.eye = anyPoint(30), .direction = unit(anyPoint(1)), .distance = between(20, 60)};
    // Three times as long, to show that only the direction counts and not its length.
    const Point3 longer = camera.direction * 3;
    vDefinePerspView(camera.eye.x, camera.eye.y, camera.eye.z, longer.x, longer.y, longer.z, camera.distance);
    for (int i = 0; i < 4; ++i) editViewAtRandom(camera);
    run % 4 < 2 ? vUpdateView() : vGenerateView();

    const Point3 centre = camera.eye + camera.direction * camera.distance;
    ASSERT_TRUE(near(imageOf(centre), {100, 100, 0}, 5e-3)) << run;
    // At most 5 * sqrt(3), about 8.7, from the centre, while the eye is at least 20 away, so the
    // point stays in front of the eye.
    const Point3 p = centre + anyPoint(5);
    // Compares x and y only, as do the other checks that put 0 for z.
    ASSERT_TRUE(near(withZ(imageOf(p).xy(), 0), withZ(camera.sees(p), 0), 5e-3)) << run;

    VPoint3D image, back;
    float w = 0;
    vTransformHomogPoint3D(p.x, p.y, p.z, &image, &w);
    vUntransformHomogPoint3D(image.x, image.y, image.z, w, &back);
    ASSERT_TRUE(near(pointOf(back), p, 5e-3)) << run;
    // The test of w is as fine as rounding.
    EXPECT_THAT(messages.take(), testing::Each(warning(Message::HomogeneousPointNotImage)));
  }
}

TEST_F(Views, RandomViewsFoldIntoRandomTransformationsInEitherOrder) {
  for (int run = 0; run < 200; ++run) {
    const bool newLast = run % 2;
    vSetTransform(-1);
    vSetTransformMode(newLast ? V_PREMULTIPLY : V_POSTMULTIPLY);
    Mapping modifiers = [](Point3 p) { return p; };
    for (int i = 0; i < 4; ++i) {
      const Mapping step = applyRandomModifier();
      // The lambdas copy the mapping built so far. A reference would have the new one call itself
      // without end.
      modifiers = newLast ? Mapping([=](Point3 p) { return step(modifiers(p)); })
                          : Mapping([=](Point3 p) { return modifiers(step(p)); });
    }
    Camera camera = {.eye = anyPoint(30), .direction = unit(anyPoint(1)), .distance = between(20, 60)};
    vDefinePerspView(camera.eye.x, camera.eye.y, camera.eye.z, camera.direction.x, camera.direction.y,
                     camera.direction.z, camera.distance);
    for (int i = 0; i < 3; ++i) editViewAtRandom(camera);
    vGenerateView();

    // Acting last, the view looks at the transformed model. Acting first, the transformation moves the view's
    // picture, which is then shifted across so that the centre point stays in the middle.
    const Point3 middle = {100, 100, 0};
    const Point3 centre = camera.eye + camera.direction * camera.distance;
    const Point3 offset = anyPoint(5);
    if (newLast) {
      // The view sees the model after its transformation, so the point to look up is the one that
      // the modifiers carry to the centre.
      ASSERT_TRUE(near(imageOf(preimage(modifiers, centre)), middle, 1e-2)) << run;
      const Point3 image = imageOf(preimage(modifiers, centre + offset));
      ASSERT_TRUE(near(withZ(image.xy(), 0), withZ(camera.sees(centre + offset), 0), 1e-2)) << run;
    } else {
      ASSERT_TRUE(near(withZ(imageOf(centre).xy(), 0), middle, 1e-2)) << run;
      // The centre is the origin of the view's picture, and the modifiers would put it at
      // modifiers({}). The shift takes that to the middle across the paper but leaves the depth
      // alone, so the next check can compare all three coordinates.
      const Point3 shift = middle - withZ(modifiers({}).xy(), 0);
      ASSERT_TRUE(near(imageOf(centre + offset), modifiers(camera.seesInDepth(centre + offset)) + shift, 1e-2)) << run;
    }
  }
}

TEST_F(Views, GeneratedViewCombinesWithTheTransformationInOrder) {
  vPosViewCentre(40, 50);
  vDefineParallelView(-1, 0, 0, 1, 2, 3);
  vShift3D(7, 7, 0);
  vScale3D(2, 2, 2);
  vGenerateView();  // acts first, and the shift gives way to the centring
  EXPECT_TRUE(near(imageOf({1, 2, 3}), {40, 50, 0}));
  // Looking along -x, up is y and right is -z. The offset (0, 1, -1) is therefore one right and
  // one up, doubled by the scale.
  EXPECT_TRUE(near(imageOf({1, 3, 2}), {42, 52, 0}));

  vSetTransform(2);
  vSetTransformMode(V_PREMULTIPLY);
  vScale3D(2, 2, 2);
  vGenerateView();  // acts last
  // The model is scaled first here: (0.5, 1, 1.5) becomes (1, 2, 3), the view centre.
  EXPECT_TRUE(near(imageOf({0.5f, 1, 1.5f}), {40, 50, 0}));
}

TEST_F(Views, SceneThatPassesTheEyeIsTheSameByEitherRoad) {
  const auto scene = [this](void (*build)()) {
    vSetTransform(-1);
    vSetWindowMode(2);
    vDefinePerspView(0, 5, 20, 0.1f, -0.2f, -1, 60);
    build();
    device.clear();
    // The eye is at z = 20 and looks towards falling z. The floor runs past it to z = 50, the
    // hidden triangle lies wholly behind it, and the wall is in front.
    const VPoint3D floor[] = {{-20, 0, -30}, {20, 0, -30}, {20, 0, 50}, {-20, 0, 50}};
    VPoint3D hidden[] = {{0, 0, 40}, {5, 0, 40}, {0, 5, 40}};
    VPoint3D wall[] = {{-5, 0, 0}, {5, 0, 0}, {0, 5, 0}};
    const VPolyline3D set[] = {{3, hidden}, {3, wall}};
    vDrawFacet(4, floor, 0);
    vFillPolygonSet3D(0, 0, 0, 2, set);
    vMoveTo3D(-20, 0, 50);
    vDrawPolylineTo3D(4, floor);
    vMoveTo3D(8, 1, -10);
    // The end is the start, so this is a full circle. Its radius is about 21.5 around z = 10,
    // which takes it behind the eye as well.
    vDrawArcTo3D(0, 1, 10, 8, 1, -10, 1, 0, 0);

    std::vector<Point2> points;
    EXPECT_EQ(device.count(DriverOp::PolygonFill), 2);
    for (const DeviceCall& fill : device.calls(DriverOp::PolygonFill)) {
      // The hidden triangle must be dropped from the set, leaving the wall alone.
      EXPECT_EQ(fill.polygons.size(), 1u);
      points.insert(points.end(), fill.polygons[0].begin(), fill.polygons[0].end());
    }
    for (const DrawnLine& line : device.lines()) points.insert(points.end(), {line.from, line.to});
    return points;
  };
  const std::vector<Point2> updated = scene(vUpdateView);
  const std::vector<Point2> generated = scene(vGenerateView);
  // Makes sure there is something to compare, and the equal sizes below allow both lists to be
  // walked with one index.
  ASSERT_GT(updated.size(), 20u);
  ASSERT_EQ(updated.size(), generated.size());
  for (size_t i = 0; i < updated.size(); ++i) EXPECT_TRUE(near(withZ(updated[i], 0), withZ(generated[i], 0), 0.05));
}

TEST_F(Views, SphericalViewJustShowsTheSphere) {
  // The window is 160 wide and 80 high, so the height is what limits the sphere, which should just
  // touch y = 140.
  const VLimits2D window = {20, 180, 60, 140};
  vSetWindow2D(&window);
  // The radius -10 brings a warning, and the view is still that of a sphere of radius 10, as the
  // loop measures.
  vDefineSphericalView(1, 2, 3, -10, 0, 0, 2, -30);
  EXPECT_EQ(messages.take(), Reports{warning(Message::BadViewRadius)});
  vUpdateView();
  float highest = 0;
  // Walks the upper half circle in fine steps, because under perspective the highest point in the
  // picture is not the top of the sphere.
  for (float degrees = 0; degrees < 180; degrees += 0.25f) {
    highest = std::max(highest, imageOf(Point3{1, 2, 3} + turned({0, 0, -10}, {1, 0, 0}, degrees)).y);
  }
  EXPECT_NEAR(highest, 140, 0.01);
  EXPECT_GT(imageOf({2, 2, 3}).x, 100);
}

TEST_F(Views, ProjectionsInOneCall) {
  const float zero = 0, five = 5, ten = 10;
  proj3_(&zero, &zero, &ten);
  // Seen from z = 10 onto the plane z = 0, a point at z = 5 is halfway, so its three coordinates
  // are doubled.
  EXPECT_TRUE(near(imageOf({1, 1, 5}), {2, 2, 10}));
  vSetTransform(2);
  axon3_(&zero, &five, &zero);
  // Seen from along y: z runs down the picture and y becomes the depth.
  EXPECT_TRUE(near(imageOf({1, 2, 3}), {1, -3, 2}));
  vSetTransform(2);
  axon3_(&five, &five, &ten);
  // The point lies on the line of sight, so it shows at the origin with its whole length, sqrt(1 +
  // 1 + 4), as depth.
  EXPECT_TRUE(near(imageOf({1, 1, 2}), {0, 0, std::sqrt(6.0f)}));
  vSetTransform(2);
  from3_(&ten, &five, &zero);
  // From (10, 5, 0) towards the y axis at the same height, the point is halfway, so its offsets of
  // 1 to the right and 1 up are doubled: x is 2 and y is 5 + 2 = 7.
  EXPECT_TRUE(near(imageOf({5, 6, -1}), {2, 7, 10}));
  // This eye is on the y axis itself, so no direction is left to look in.
  from3_(&zero, &five, &zero);
  EXPECT_EQ(messages.take(), Reports{error(Message::ZeroViewDirection)});
}

TEST_F(Views, PointRoutinesWarnUnderPerspective) {
  vDefinePerspView(0, 0, 10, 0, 0, -1, 10);
  vUpdateView();
  VPoint3D p;
  vTransformPoint3D(1, 1, 5, &p);
  // The scale is 10 / 5 = 2, which gives the offset 2 from the middle (100, 100) and the depth 10
  // * (2 - 1).
  EXPECT_TRUE(near(pointOf(p), {102, 102, 10}, 5e-3));
  vUntransformPoint3D(1, 1, 5, &p);
  EXPECT_EQ(pointOf(p), Point3{});
  vUntransformHomogPoint3D(1, 1, 5, 1, &p);
  // The point is level with the eye, where w is 0. There is nothing to divide by, so the result is
  // the zero point with a report.
  vTransformPoint3D(1, 1, 10, &p);
  EXPECT_EQ(pointOf(p), Point3{});
  EXPECT_EQ(messages.take(), (Reports{-12, -12, -139, -15}));

  vInitView();
  EXPECT_TRUE(near(imageOf({1, 1, 5}), {1, 1, 5}));
}

TEST_F(Views, RefusedCallsChangeNothing) {
  vDefinePerspView(1, 2, 3, 0, 1, -1, 10);
  vRotate3D(1, 10);
  // Both the view parameters and a transformed point are kept, since a refused call must leave the
  // view and the transformation exactly as they were.
  const auto before = viewParams();
  const Point3 image = imageOf({1, 2, 3});
  // Its third column is zero, so it flattens space and has no inverse.
  const VMatrix3D flat = {{1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 1}};
  const VMatrix3D notFinite = {{NAN}};
  const std::pair<std::function<void()>, int> cases[] = {
      {[] { vRotate3D(INT_MIN, 1); }, 62},
      {[] { vRotate3D(1, NAN); }, 13},
      {[] { vScale3D(1, 1, 0); }, 65},
      {[] { vShear3D(2, -2, 1); }, 64},
      {[] { vSetViewAxis(1, 4); }, 66},
      {[&] { vModifyTransform3D(flat); }, 13},
      {[&] { vModifyView(notFinite); }, 13},
      {[] { vSetViewUpDirection(0, 0, 0); }, 121},
      {[] { vViewTurn(0, 0, 0, 0, NAN, 0, 1); }, 122},
      {[] { vSetViewPlaneDistance(0); }, 123},
      {[] { vViewRotate(-1, 1, 1); }, 124},
      {[] { vDefinePerspView(0, 0, 0, 0, 0, 0, 0); }, 125},
      {[] { vDefineParallelView(0, 0, 0, 1, 1, 1); }, 127},
      {[] { vDefineSphericalView(0, 0, 0, 0, 0, 0, 0, 1); }, 128},
      {[] { vViewShift(INFINITY, 0, 0); }, 13},
      {[] { vSetViewEyeDistance(NAN); }, 13},
      {[] { vPosViewCentre(NAN, 0); }, 13},
  };
  for (const auto& [call, number] : cases) {
    call();
    EXPECT_EQ(messages.take(), Reports{number});
    EXPECT_EQ(viewParams(), before) << number;
    EXPECT_EQ(imageOf({1, 2, 3}), image) << number;
  }
  vSetViewEyeDistance(0);
  vSetViewPlaneDistance(5);
  vViewRotate(1, 1, 1);
  EXPECT_EQ(messages.take(), (Reports{130, 130}));
}

TEST_F(Views, ViewStateRoundTripsAndDegenerateValuesStillBuild) {
  // Apart from the third, each value is its place counted from one, so a field that reads 7 came
  // from the seventh. This pins the layout: centre from 7, eye distance 10, view centre 11 and 12,
  // up vector 13 to 15.
  const std::array<float, 15> given = {1, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  vSetViewParams(given.data());
  EXPECT_EQ(viewParams(), given);
  VViewState state;
  vGetViewState(&state);
  EXPECT_EQ((Ints{state.kind, state.updateState, state.upVectorFlag}), (Ints{1, 2, 1}));
  EXPECT_EQ((Reals{state.centre[0], state.eyeDistance, state.viewCentre[1], state.up[2]}), (Reals{7, 10, 12, 15}));

  // The other values are zero, so there is neither a direction nor an up vector to build from, and
  // points come through unchanged.
  const float degenerate[15] = {1, 2};
  vSetViewParams(degenerate);
  vUpdateView();
  EXPECT_TRUE(near(imageOf({1, 2, 3}), {1, 2, 3}));
}

TEST_F(Views, ShadowMatrixFlattensAlongTheLight) {
  const VPoint3D floor[] = {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}};
  const VPoint3D light = {10, 0, 10};
  VMatrix3D shadow;
  vCreatePlanarShadowMatrix(floor, &light, shadow);
  vModifyView(shadow);
  // The light is a direction here, not a place: from z = 7 down to the floor at z = 2 is 5 along
  // (1, 0, 1), which takes x from 20 to 15.
  EXPECT_TRUE(near(imageOf({20, 30, 7}), {15, 30, 2}));
}

TEST_F(Views, WindowCutsLinesAtItsDepthAndViewportRoundTrips) {
  const VLimits3D box = {0, 10, 0, 10, 5, -5}, thin = {0, 10, 0, 10, 1, 1}, window = {10, 0, 0, 10, 1, -1};
  const VLimits2D picture = {0, 100, 0, 100};
  vSetViewport3D(&box, &picture);
  vSetViewport3D(&thin, &picture);
  EXPECT_EQ(messages.take(), Reports{error(Message::BadViewport)});
  VLimits3D held;
  VLimits2D heldPicture;
  vEnqViewport3D(&held, &heldPicture);
  // The depth limits were given as 5 and -5 and are held in rising order. The box without depth
  // was refused and has replaced nothing.
  EXPECT_EQ((Reals{held.xmax, held.zmin, held.zmax, heldPicture.ymax}), (Reals{10, -5, 5, 100}));

  vSetWindow3D(&window);
  vMoveTo3D(1, 5, -4);
  // Depth goes from -4 to 4 while x goes from 1 to 9, so the limits -1 and 1 cut the line at x = 4
  // and x = 6. The viewport makes these 40 and 60.
  vDrawLineTo3D(9, 5, 4);
  ASSERT_EQ(device.lines().size(), 1u);
  EXPECT_NEAR(device.lines()[0].from.x, 40, 0.01);
  EXPECT_NEAR(device.lines()[0].to.x, 60, 0.01);
}

TEST_F(Views, WindowWithoutADepthIsRefused) {
  const VLimits3D window = {0, 10, 0, 10, NAN, 1};
  vSetWindow3D(&window);
  EXPECT_EQ(messages.take(), Reports{warning(Message::WindowOutsideLimits)});
}

TEST_F(Device3D, ViewTransformModeChoosesWhoTransforms) {
  vShift3D(10, 0, 0);
  // In mode 1 the points are transformed before they reach the device, so it gets a flat line
  // ending at 5 + 10 = 15 and no line in space.
  vSetViewTransformMode(1);
  vDrawLineTo3D(5, 5, 0);
  EXPECT_EQ(device.count(DriverOp::LineTo3D), 0);
  EXPECT_NEAR(device.lines().at(0).to.x, 15, 0.01);

  device.clear();
  // An unknown mode is reported and taken as 0, which hands the work to the device: it is sent the
  // matrix, with the shift of 10 in the thirteenth real, and after that the points as the user
  // gave them.
  vSetViewTransformMode(7);
  EXPECT_EQ(messages.take(), Reports{warning(Message::BadTransformCode)});
  EXPECT_EQ(device.last(DriverOp::GlobalMatrix).reals[12], 10);
  int mode = -1;
  vEnqViewTransformMode(&mode);
  EXPECT_EQ(mode, 0);
  vDrawLineTo3D(6, 5, 0);
  EXPECT_EQ(device.last(DriverOp::LineTo3D).position, (Point3{6, 5, 0}));
}

}  // namespace
}  // namespace vexo::test
