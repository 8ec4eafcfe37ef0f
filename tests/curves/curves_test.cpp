/*
 * Curves are drawn through the library's public calls and judged by the points it captured, which
 * are compared with results worked out independently. A typical test sets end attributes or a
 * tension, calls draw() with a polyline and two end conditions, takes the captured polylines, and
 * then recovers derivatives from them or compares them with a known shape. Taking discards what
 * was captured, so one curve must be taken before the next is drawn. Expected reports must be
 * taken as well, because the fixture's destructor expects none to be left. The picture test works
 * differently: it draws to a PNG and compares pixels.
 */
#include <algorithm>
#include <climits>
#include <complex>
#include <limits>
#include <numbers>

#include "draw2d/curves/spline.h"
#include "tests/curves/capture_fixture.h"
#include "tests/support/image.h"

namespace vexo::test {
namespace {

using Curves = Capture;
using Complex = std::complex<double>;
using DrawCurve = void (*)(int, const VPoint2D*, int, int);

// Intervals drawn per section by the Akima and spline routines. Section i runs from point 15 i to
// point 15 i + 15 and shares that last point with section i + 1. Derivatives reads a section at
// its thirds, so the number must stay divisible by 3.
constexpr int kSteps = 15;
// The order must match kByRoutines, since the offsets test pairs the two tables by index.
constexpr DrawCurve kToRoutines[] = {vDrawAkimaTo2D, vDrawSplineTo2D, vDrawCurveTo2D};
constexpr DrawCurve kByRoutines[] = {vDrawAkimaBy2D, vDrawSplineBy2D, vDrawCurveBy2D};

// The abscissae increase strictly, so the Akima and spline routines treat these points as a
// function y(x). The two sets below turn back in x and are treated as parametric curves, and kLoop
// is also closed, since its last point equals its first.
const Polyline kRising = {{1, 2}, {2, 7}, {4.5f, 3}, {5, 4}, {9, 11}, {10, 1}};
const Polyline kWinding = {{1, 2}, {8, 3}, {9, 9}, {3, 7}, {5, 4}, {12, 6}};
const Polyline kLoop = {{1, 2}, {8, 3}, {9, 9}, {3, 7}, {-2, 5}, {1, 2}};

// The conditions used here are 0 for a free end, 1 for the direction in the curve attributes and
// -1 for the neighbouring point in them. For a routine that takes offsets, the count passed is the
// number of offsets, one less than the number of points on the curve.
void draw(DrawCurve routine, const Polyline& points, int start = 0, int end = 0) {
  routine(countOf(points), points.data(), start, end);
}

Complex complexOf(VPoint2D p) { return {p.x, p.y}; }

// Gives one offset fewer than there are points, and none for a single point. The start itself is
// lost, so the caller must move to points[0] before drawing the result.
Polyline offsetsOf(const Polyline& points) {
  Polyline offsets;
  for (size_t i = 1; i < points.size(); ++i) {
    offsets.push_back({points[i].x - points[i - 1].x, points[i].y - points[i - 1].y});
  }
  return offsets;
}

Polyline circle(int intervals, double radius) {
  Polyline points;
  for (int i = 0; i <= intervals; ++i) {
    // The remainder makes the last angle exactly 0 again, so the last point equals the first bit
    // for bit and the polyline counts as closed. Computing it from 2 pi would leave a rounding
    // error in y.
    const Complex p = std::polar(radius, 2 * std::numbers::pi * (i % intervals) / intervals);
    points.push_back({static_cast<float>(p.real()), static_cast<float>(p.imag())});
  }
  return points;
}

// A snapshot of the curve attributes at construction. Made after a draw, it shows the end
// directions that the curve left behind, so it must be made before another curve changes them.
struct Attributes {
  VPoint2D start, end, before, after;
  Attributes() { vEnqCurveAttribs2D(&start.x, &start.y, &end.x, &end.y, &before, &after); }
};

/// The first and second derivatives at both ends of the cubic that section `index` of a drawn curve samples.
/// Differences over four equally spaced points are exact for a cubic.
struct Derivatives {
  // The parameter runs from 0 to 1 over the section, so the four points are 1/3 apart. That gives
  // the divisor 6 / 3 = 2 for first derivatives and the factor 3 * 3 = 9 for second ones. For x =
  // t the points are 0, 1/3, 2/3 and 1, and leave is (6 - 6 + 2) / 2 = 1.
  Complex leave, arrive, bendAtStart, bendAtEnd;

  Derivatives(const Polyline& drawn, int index) {
    // With 15 steps, the thirds of section 2 are points 30, 35, 40 and 45. at() throws if the
    // curve has fewer sections than the test assumes.
    const auto p = [&](int third) { return complexOf(drawn.at(index * kSteps + third * kSteps / 3)); };
    leave = (-11.0 * p(0) + 18.0 * p(1) - 9.0 * p(2) + 2.0 * p(3)) / 2.0;
    arrive = (11.0 * p(3) - 18.0 * p(2) + 9.0 * p(1) - 2.0 * p(0)) / 2.0;
    bendAtStart = (2.0 * p(0) - 5.0 * p(1) + 4.0 * p(2) - p(3)) * 9.0;
    bendAtEnd = (2.0 * p(3) - 5.0 * p(2) + 4.0 * p(1) - p(0)) * 9.0;
  }
};

double slope(Complex direction) { return direction.imag() / direction.real(); }
// Dividing first and taking the argument afterwards keeps the result between 0 and pi. Subtracting
// two arguments could give nearly 2 pi for directions on either side of the negative x axis.
double angleBetween(Complex a, Complex b) { return std::abs(std::arg(a / b)); }

// Evaluates a Bezier curve by repeated interpolation in double precision, as an independent
// reference for the library. It needs at least one control point.
VPoint2D deCasteljau(const Polyline& control, double t) {
  std::vector<Complex> p;
  std::ranges::transform(control, std::back_inserter(p), complexOf);
  for (size_t n = p.size() - 1; n > 0; --n) {
    // Going upwards lets the work be done in place, because p[i + 1] still holds the value of the
    // previous round when p[i] is replaced.
    for (size_t i = 0; i < n; ++i) p[i] += (p[i + 1] - p[i]) * t;
  }
  return {static_cast<float>(p[0].real()), static_cast<float>(p[0].imag())};
}

TEST_F(Curves, HitEveryPointInOrderAtAnyScale) {
  for (const DrawCurve routine : kToRoutines) {
    for (const float scale : {0.001f, 1.0f, 1000.0f}) {
      for (Polyline points : {kRising, kWinding, kLoop}) {
        for (VPoint2D& p : points) p = {p.x * scale, p.y * scale};
        draw(routine, points);
        size_t hits = 0;
        // The count moves on only when the next expected point turns up, so reaching the full
        // number proves both presence and order. The comparison is exact: a curve that merely
        // passes close to a given point fails.
        for (const VPoint2D p : takeOne()) hits += hits < points.size() && complexOf(p) == complexOf(points[hits]);
        EXPECT_EQ(hits, points.size()) << "scale " << scale;
      }
    }
  }
}

TEST_F(Curves, OffsetsGiveTheSameCurveAsPoints) {
  for (size_t kind = 0; kind < std::size(kToRoutines); ++kind) {
    for (const Polyline& points : {kRising, kWinding, kLoop}) {
      draw(kToRoutines[kind], points);
      const Polyline absolute = takeOne();
      // The curve just drawn ended elsewhere, and the offsets count from the current point.
      vMoveTo2D(points[0].x, points[0].y);
      draw(kByRoutines[kind], offsetsOf(points));
      const Polyline relative = takeOne();
      ASSERT_EQ(relative.size(), absolute.size());
      for (size_t i = 0; i < absolute.size(); ++i) EXPECT_TRUE(near(relative[i], absolute[i].x, absolute[i].y));
    }
  }
}

TEST_F(Curves, LeaveAndArriveInTheGivenDirections) {
  // The first pair is the start direction and the second the end direction. Only their angles
  // matter to the curves below, not their lengths 5 and sqrt(5).
  vSetCurveAttribs2D(3, -4, 2, 1, 0, 0, 0, 0);
  for (const DrawCurve routine : {vDrawAkimaTo2D, vDrawSplineTo2D}) {
    for (const Polyline& points : {kRising, kWinding}) {
      draw(routine, points, 1, 1);
      const Polyline drawn = takeOne();
      EXPECT_LT(angleBetween(Derivatives(drawn, 0).leave, {3, -4}), 1e-3);
      EXPECT_LT(angleBetween(Derivatives(drawn, 4).arrive, {2, 1}), 1e-3);
    }
  }
  // The smooth curve chooses its own number of steps, so Derivatives cannot be used. The first and
  // last chords stand in for the tangents, hence the wider tolerance of 0.1 radians. The curve
  // starts at the origin, so its second point is itself the first chord.
  draw(vDrawCurveTo2D, {{0, 0}, {300, 100}}, 1, 1);
  const Polyline drawn = takeOne();
  EXPECT_LT(angleBetween(complexOf(drawn[1]), {3, -4}), 0.1);
  EXPECT_LT(angleBetween(complexOf(drawn.back()) - complexOf(drawn.end()[-2]), {2, 1}), 0.1);
  // Directions that were given come back as given and are not normalised.
  EXPECT_TRUE(near(Attributes().start, 3, -4));
  EXPECT_TRUE(near(Attributes().end, 2, 1));
}

TEST_F(Curves, FunctionSplineIsTheNaturalSplineOnUnevenKnots) {
  draw(vDrawSplineTo2D, kRising);
  const Polyline drawn = takeOne();
  const int last = countOf(kRising) - 2;
  // Sections have different lengths in x, so derivatives by the section parameter cannot be
  // compared directly. As x is linear in the parameter, y'' by x is the second derivative divided
  // by the squared length: by 1 for the section from 1 to 2, and by 6.25 for the one from 2 to
  // 4.5.
  const auto curvature = [](Complex bend, Complex along) { return bend.imag() / (along.real() * along.real()); };
  // A natural spline has no second derivative at its two ends.
  EXPECT_NEAR(Derivatives(drawn, 0).bendAtStart.imag(), 0, 1e-3);
  EXPECT_NEAR(Derivatives(drawn, last).bendAtEnd.imag(), 0, 1e-3);
  for (int i = 0; i < last; ++i) {
    const Derivatives a(drawn, i), b(drawn, i + 1);
    // This confirms that x advances evenly within a section, which the curvature formula above
    // relies on.
    EXPECT_NEAR(a.leave.real(), kRising[i + 1].x - kRising[i].x, 1e-4);
    EXPECT_NEAR(slope(a.arrive), slope(b.leave), 1e-3);
    EXPECT_NEAR(curvature(a.bendAtEnd, a.arrive), curvature(b.bendAtStart, b.leave), 1e-2);
  }
  // For a function the start attribute holds the pair (0, dy/dx) rather than a direction vector.
  EXPECT_TRUE(near(Attributes().start, 0, slope(Derivatives(drawn, 0).leave), 1e-3));
}

// Under tension t the second derivative jumps by 2 t times the first at every point.
TEST_F(Curves, ParametricSplinesAreSmoothAtEveryJoint) {
  for (const float tension : {0.0f, 3.0f, -1.5f}) {
    vSetSplineTension(tension);
    // These are an open curve, a closed one, and the shortest closed one, which goes out to a
    // single point and back.
    for (const Polyline& points : {kWinding, kLoop, Polyline{{0, 0}, {4, 1}, {0, 0}}}) {
      draw(vDrawSplineTo2D, points);
      const Polyline drawn = takeOne();
      const int sections = countOf(points) - 1;
      const bool closed = complexOf(points.front()) == complexOf(points.back());
      // A closed curve has one more joint, where the last section meets the first. The remainder
      // in the next line leads there: for kLoop, section 4 is compared with section 0.
      for (int i = 0; i < (closed ? sections : sections - 1); ++i) {
        const Derivatives a(drawn, i), b(drawn, (i + 1) % sections);
        EXPECT_LT(std::abs(a.arrive - b.leave), 1e-3);
        EXPECT_LT(std::abs(b.bendAtStart - a.bendAtEnd - 2.0 * tension * b.leave), 1e-2);
      }
      const Derivatives first(drawn, 0);
      if (!closed) {
        // At a free end the second derivative is t times the first, half of the jump at an inner
        // joint. Without tension this is the natural end condition.
        EXPECT_LT(std::abs(first.bendAtStart - 1.0 * tension * first.leave), 1e-2);
      }
      // For a parametric spline the attribute keeps the length of the derivative as well as its
      // direction.
      EXPECT_TRUE(near(Attributes().start, first.leave.real(), first.leave.imag(), 1e-3));
    }
  }
}

TEST_F(Curves, SplineTakesCentralDifferencesFromNeighbours) {
  // The last four values are the neighbours before the first and after the last point. The start
  // derivative is ((8, 3) - (-2, -1)) / 2 = (5, 2), and the end derivative is ((15, 10) - (5, 4))
  // / 2 = (5, 3).
  vSetCurveAttribs2D(0, 0, 0, 0, -2, -1, 15, 10);
  draw(vDrawSplineTo2D, kWinding, -1, -1);
  EXPECT_LT(std::abs(Derivatives(takeOne(), 4).arrive - Complex(5, 3)), 1e-3);
  EXPECT_TRUE(near(Attributes().start, 5, 2));
}

TEST_F(Curves, UnusableTensionIsStoredAsZero) {
  // The lowest tension that is kept lies between these first two values. NaN is replaced too,
  // which a test written only as "too small" would let through.
  for (const auto& [set, kept] : {std::pair{-1.9998f, -1.9998f}, {-1.9999f, 0.0f}, {7.0f, 7.0f}, {NAN, 0.0f}}) {
    float tension = 1;
    vSetSplineTension(set);
    vEnqSplineTension(&tension);
    EXPECT_EQ(tension, kept);
  }
}

TEST(Spline, TreatsZLikeX) {
  CurveEnds ends;
  // With z equal to x at the given points, z must follow x throughout: exactly in the sampled
  // point, and closely in the derivative.
  const CurvePoints curve{{{1, 0, 1}, {4, 2, 4}, {2, 9, 2}, {7, 3, 7}}};
  for (const CubicSection& section : parametricSpline(curve, {}, 1, ends)) {
    EXPECT_EQ(section.at(0.3f).z, section.at(0.3f).x);
    EXPECT_NEAR(section.derivative(1).z, section.arrive.x, 1e-5);
  }
}

TEST_F(Curves, LongCurvesAreDrawnInBlocksThatJoinSmoothly) {
  const struct {
    DrawCurve routine;
    int points;
    // The expected sections per block, which add up to the points minus one: 450 points give 199 +
    // 200 + 50 = 449. With 401 points Akima puts the last section into the second block, making
    // 201, whereas the spline does draw a block of one section.
    std::vector<int> intervals;
  } cases[] = {
      {vDrawAkimaTo2D, 450, {199, 200, 50}}, {vDrawAkimaTo2D, 401, {199, 201}}, {vDrawAkimaBy2D, 403, {200, 200, 2}},
      {vDrawSplineTo2D, 201, {199, 1}},      {vDrawSplineBy2D, 201, {200}},     {vDrawSplineBy2D, 301, {200, 100}},
  };
  for (const auto& [routine, count, intervals] : cases) {
    const Polyline points = circle(count - 1, 50);
    // The current point must be the first point of the circle for the routines that take offsets.
    vMoveTo2D(50, 0);
    draw(routine, std::ranges::count(kByRoutines, routine) ? offsetsOf(points) : points);
    const std::vector<Polyline> blocks = take();
    ASSERT_EQ(blocks.size(), intervals.size()) << count;
    for (size_t i = 0; i < blocks.size(); ++i) {
      ASSERT_EQ(countOf(blocks[i]), intervals[i] * kSteps + 1);
      for (const VPoint2D p : blocks[i]) ASSERT_NEAR(std::abs(complexOf(p)), 50, 1e-3);
      // The circle is closed, so the last block is also compared with the first. Sharing a tangent
      // there shows that the closure is recognised across blocks.
      const Polyline& next = blocks[(i + 1) % blocks.size()];
      EXPECT_LT(std::abs(Derivatives(blocks[i], intervals[i] - 1).arrive - Derivatives(next, 0).leave), 1e-3);
    }
  }
}

TEST_F(Curves, AkimaReproducesAParabolaAndDoesNotOvershootAStep) {
  Polyline parabola;
  // Small whole numbers are exact in float, so the loop gives exactly the eight points from -3 to
  // 4.
  for (float x = -3; x <= 4; ++x) parabola.push_back({x, x * x});
  draw(vDrawAkimaTo2D, parabola);
  for (const VPoint2D p : takeOne()) EXPECT_NEAR(p.y, p.x * p.x, 1e-4);
  // The slope at x = -3 is -6, and Akima stores the direction (1, -6) divided by its length
  // sqrt(37). The free end can reproduce it because the missing neighbours are extrapolated from a
  // parabola.
  EXPECT_TRUE(near(Attributes().start, 1 / std::sqrt(37), -6 / std::sqrt(37)));

  draw(vDrawAkimaTo2D, {{0, 0}, {1, 0}, {2, 0}, {3, 5}, {4, 5}, {5, 5}});
  // The flat parts must be exactly flat. At (2, 0) the slope before has weight |0 - 5| = 5 and the
  // slope after has weight |0 - 0| = 0, so the tangent is exactly 0. The shared points belong to
  // the flat parts, which allows strict limits between them.
  for (const VPoint2D p : takeOne()) EXPECT_TRUE(p.x <= 2 ? p.y == 0 : p.x >= 3 ? p.y == 5 : p.y > 0 && p.y < 5);
}

TEST_F(Curves, AkimaWeighsEachChordByTheTurnOnTheOtherSide) {
  // Chords (7, 1), (1, 6), (-6, -2), (2, -3): the turns are 41 before the third point and 22 after it.
  draw(vDrawAkimaTo2D, kWinding);
  const Complex leave = Derivatives(takeOne(), 2).leave;
  // The chord before the point is weighted with the turn after it and the reverse, giving the
  // direction (-224, 50).
  EXPECT_LT(angleBetween(leave, 22.0 * Complex(1, 6) + 41.0 * Complex(-6, -2)), 1e-4);
  // The derivative takes its length from the chord of the section, here sqrt(40).
  EXPECT_NEAR(std::abs(leave), std::hypot(6, 2), 1e-3);

  // Slopes 0 (from the neighbour), 5 and -1.6, and -5 by extrapolation.
  vSetCurveAttribs2D(0, 0, 0, 0, -1, 2, 0, 0);
  draw(vDrawAkimaTo2D, kRising, -1, 0);
  // Slope 0 has the weight |-1.6 - 5| = 6.6 and slope 5 has the weight |0 - (-5)| = 5, so the
  // result is 25 / 11.6, about 2.155.
  EXPECT_NEAR(slope(Derivatives(takeOne(), 0).leave), (6.6 * 0 + 5 * 5) / (6.6 + 5), 1e-3);
}

TEST_F(Curves, DegenerateDataStillGiveFinitePoints) {
  // In these four sets x is constant, so a chord taken as a function has no finite slope. They add
  // large coordinates, chords of length zero, and turns straight back. Any computed x other than
  // the given one is an error, hence the exact comparison below.
  const Polyline straightRun = {{3, 9}, {3, 7}, {3, 5}, {3, 3}, {3, 1}};
  const Polyline largeEqualAbscissae = {{1e6f, 0}, {1e6f, 1}, {1e6f, 3}, {1e6f, 4}};
  const Polyline repeated = {{3, 1}, {3, 1}, {3, 1}, {3, 4}, {3, 4}, {3, 8}, {3, 8}};
  const Polyline reversal = {{3, 1}, {3, 5}, {3, 1}, {3, 7}};
  for (const DrawCurve routine : kToRoutines) {
    for (const Polyline& points : {straightRun, largeEqualAbscissae, repeated, reversal}) {
      draw(routine, points);
      for (const VPoint2D p : takeOne()) ASSERT_TRUE(p.x == points[0].x && std::isfinite(p.y));
    }
  }
  // The neighbour lies straight above the first point, so the chord between them has no finite
  // slope although the points themselves form a function.
  vSetCurveAttribs2D(0, 0, 0, 0, kRising[0].x, 9, 0, 0);
  draw(vDrawAkimaTo2D, kRising, -1, 0);
  for (const VPoint2D p : takeOne()) ASSERT_TRUE(std::isfinite(p.y));
}

TEST_F(Curves, UnknownConditionsAreFreeEnds) {
  for (const DrawCurve routine : {vDrawAkimaTo2D, vDrawSplineTo2D}) {
    draw(routine, kWinding);
    const Polyline free = takeOne();
    draw(routine, kWinding, 3, INT_MIN);
    EXPECT_TRUE(std::ranges::equal(takeOne(), free, {}, complexOf, complexOf));
  }
}

TEST_F(Curves, SmoothCurveFollowsACircleWithinTheTolerance) {
  const Polyline points = circle(12, 400);
  const auto pointsDrawn = [&](float tolerance) {
    vSetArcTolerance(tolerance);
    // The neighbours are the points on either side of the seam, so the tangent at both ends is
    // that of the closed circle.
    vSetCurveAttribs2D(0, 0, 0, 0, points[11].x, points[11].y, points[1].x, points[1].y);
    draw(vDrawCurveTo2D, points, -1, -1);
    const Polyline drawn = takeOne();
    for (size_t i = 1; i < drawn.size(); ++i) {
      EXPECT_NEAR(std::abs(complexOf(drawn[i])), 400, 0.1);
      // Half the sum of two successive points is the middle of their chord, where a chord lies
      // furthest inside the circle. Its distance from the true curve may not exceed the tolerance,
      // plus the 0.1 allowed for the points themselves.
      EXPECT_GT(std::abs(complexOf(drawn[i]) + complexOf(drawn[i - 1])) / 2, 400 - 0.1 - tolerance);
    }
    return static_cast<double>(drawn.size());
  };
  const double coarse = pointsDrawn(0.6f);
  // The gap between chord and arc grows with the square of the step, so half the tolerance needs
  // sqrt(2) times as many points.
  EXPECT_NEAR(pointsDrawn(0.3f) / coarse, std::numbers::sqrt2, 0.1);
  EXPECT_TRUE(near(Attributes().start, 0, 1));
  EXPECT_TRUE(near(Attributes().end, 0, 1));

  vScale2D(4, 4);  // by sqrt(3 / 33), since z is not scaled
  // The scale factor is sqrt(33 / 3) = sqrt(11), and the number of points grows with its square
  // root, 11 to the power 1/4 or about 1.82. The points are captured before the transformation, so
  // the radius tested is still 400.
  EXPECT_NEAR(pointsDrawn(0.6f) / coarse, std::pow(11, 0.25), 0.15);
}

TEST_F(Curves, SmoothCurveTakesFreeEndsFromTheParabola) {
  draw(vDrawCurveTo2D, {{-1, 1}, {0, 0}, {1, 1}});
  // The three points lie on y = x * x, whose slopes at the ends are -2 and 2. The smooth curve
  // stores them as unit vectors.
  EXPECT_TRUE(near(Attributes().start, 1 / std::sqrt(5), -2 / std::sqrt(5)));
  EXPECT_TRUE(near(Attributes().end, 1 / std::sqrt(5), 2 / std::sqrt(5)));
}

TEST_F(Curves, SmoothCurveNeedsMoreThanOnePlainInterval) {
  const struct {
    Polyline points;
    int start, end;
    Reports reports;
    int drawn;  ///< 0 nothing, 2 a line, 3 a curve
  } cases[] = {
      {{{5, 5}, {5, 5}}, 0, 0, {43}, 0},
      {{{5, 5}}, -1, 0, {44}, 0},
      {{{5, 5}}, -1, -1, {}, 0},
      {{{5, 5}, {65, 5}}, 0, 1, {44}, 2},
      {{{5, 5}, {65, 5}}, -2, 0, {44}, 2},
      {{{5, 5}, {65, 5}}, 1, 7, {}, 3},
      {{{5, 5}, {65, 5}}, -1, 0, {}, 3},
      {{{5, 5}, {65, 5}}, 0, -1, {}, 3},
      {{{5, 5}, {NAN, 1}, {65, 5}}, 0, 0, {43}, 0},
  };
  for (const auto& [points, start, end, reports, drawn] : cases) {
    for (const bool relative : {false, true}) {
      SCOPED_TRACE(testing::Message() << points.size() << " points, " << start << ", " << end << ", " << relative);
      Polyline offsets = offsetsOf(points);
      // The extra zero offset repeats the last point and must change neither the reports nor the
      // drawing. It also gives the single-point cases one offset to pass, where the list would
      // otherwise be empty.
      offsets.push_back({0, 0});
      vSetCurveAttribs2D(0, 1, 0, -1, -20, -40, 90, -40);
      vMoveTo2D(5, 5);
      draw(relative ? vDrawCurveBy2D : vDrawCurveTo2D, relative ? offsets : points, start, end);
      EXPECT_EQ(messages.take(), reports);
      const std::vector<Polyline> lines = take();
      // Curves may have any number of points from 3 upwards, so larger counts are cut to 3 to
      // match the table.
      EXPECT_EQ(lines.empty() ? 0 : std::min(countOf(lines[0]), 3), drawn);
    }
  }
}

TEST_F(Curves, SmoothCurveEndsWhenItsStepCannotAdvance) {
  vScale2D(1e18f, 1e18f);
  draw(vDrawCurveTo2D, kWinding);
  // At this scale the step the tolerance asks for is too small to move along the curve. The count
  // shows that no intermediate points are added and that the routine still comes to an end.
  EXPECT_EQ(takeOne().size(), kWinding.size());
}

TEST_F(Curves, BezierAgreesWithDeCasteljauAtAnyDegree) {
  vSetArcIncrement(3);
  for (const int count : {2, 4, 40, 1200}) {
    Polyline control;
    for (int i = 0; i < count; ++i)
      control.push_back({static_cast<float>(i * 37 % 101), static_cast<float>(i * i % 89)});
    // An arc increment of 3 gives three steps per control point, so the curve has 3 * count + 1
    // points.
    vDrawBezierTo2D(count, control.data());
    const Polyline drawn = takeOne();
    ASSERT_EQ(countOf(drawn), 3 * count + 1);
    // Only a few steps are compared, because the reference takes quadratic time: with 1200 control
    // points the stride is 601 and six steps are tested.
    for (int j = 0; j <= 3 * count; j += 1 + count / 2) {
      const VPoint2D expected = deCasteljau(control, static_cast<float>(j) / static_cast<float>(3 * count));
      EXPECT_TRUE(near(drawn[j], expected.x, expected.y)) << count << " points, step " << j;
    }
    // The tolerance 0 requires the last control point to be hit exactly.
    EXPECT_TRUE(near(drawn.back(), control.back().x, control.back().y, 0));
  }
}

TEST_F(Curves, BezierByStartsAtTheCurrentPointAndTakesAtMost200Offsets) {
  const Polyline offsets(250, {0.5f, 0.25f});
  vMoveTo2D(3, 4);
  vDrawBezierBy2D(250, offsets.data());
  EXPECT_EQ(messages.take(), Reports{-100});
  const Polyline drawn = takeOne();
  ASSERT_EQ(countOf(drawn), 200 * kSteps + 1);
  // Equal offsets make the curve a straight line run through evenly. Halfway along the 200 offsets
  // it is at (3 + 50, 4 + 25), and at the end at (3 + 100, 4 + 50).
  EXPECT_TRUE(near(drawn[100 * kSteps], 53, 29));
  EXPECT_TRUE(near(drawn.back(), 103, 54));
}

TEST_F(Curves, ElevationKeepsTheCurveAndReductionUndoesIt) {
  Polyline control = kWinding;
  int count = countOf(control);
  // Elevation works in place and needs room for one more point than it is given.
  control.emplace_back();
  vElevateBezier2D(&count, control.data());
  ASSERT_EQ(count, 7);
  for (const double t : {0.0, 0.2, 0.7, 1.0}) {
    EXPECT_TRUE(near(deCasteljau(control, t), deCasteljau(kWinding, t).x, deCasteljau(kWinding, t).y));
  }
  vReduceBezier2D(&count, control.data());
  ASSERT_EQ(count, 6);
  for (int i = 0; i < count; ++i) EXPECT_TRUE(near(control[i], kWinding[i].x, kWinding[i].y));

  // The two recursions give (0, 6) and (4, 3).
  Polyline cubic = {{0, 0}, {0, 4}, {4, 2}, {4, 0}};
  // The assignment resets the count and yields the variable itself, whose address is passed. The
  // inner points from the two directions, (3 * P1 - P0) / 2 = (0, 6) and (3 * P2 - P3) / 2 = (4,
  // 3), are averaged to (2, 4.5).
  vReduceBezier2D(&(count = 4), cubic.data());
  EXPECT_TRUE(near(cubic[1], 2, 4.5));
}

TEST_F(Curves, DegreeChangesLeaveCountsOutOfRangeAlone) {
  Polyline control(202, {1, 2});
  for (const auto change : {vElevateBezier2D, vReduceBezier2D}) {
    for (const int given : {INT_MIN, -1, 0, 201}) {
      int count = given;
      change(&count, control.data());
      EXPECT_EQ(count, given);
      // A count that is too large is reported, while zero and negative ones are ignored silently.
      EXPECT_EQ(messages.take(), given > 200 ? Reports{100} : Reports{});
    }
  }
  int count = 2;
  // Two points are already a straight line, which is left as it is without a report.
  vReduceBezier2D(&count, control.data());
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(near(control[0], 1, 2));
}

TEST_F(Curves, BadCountsDrawNothing) {
  for (const DrawCurve routine : {vDrawAkimaTo2D, vDrawAkimaBy2D, vDrawSplineTo2D, vDrawSplineBy2D}) {
    for (const int count : {0, INT_MIN, 1, 2}) routine(count, kRising.data(), 0, 0);
    // Four counts give three reports per routine. Two offsets are refused like two points,
    // although together with the current point they would make three.
    EXPECT_EQ(messages.take(), (Reports{42, 172, 172}));
  }
  for (const int count : {0, -1}) {
    vDrawCurveTo2D(count, kRising.data(), 0, 0);
    vDrawCurveBy2D(count, kRising.data(), 0, 0);
    vDrawBezierTo2D(count, kRising.data());
    vDrawBezierBy2D(count, kRising.data());
  }
  vDrawBezierTo2D(1, kRising.data());
  EXPECT_EQ(messages.take(), Reports(4, 42));
  EXPECT_TRUE(take().empty());
}

/// Every family of curves through points, 2D and 3D alike, as one call on a polyline.
struct Family {
  const char* name;
  // Lambdas without captures convert to this plain pointer. The families by offsets start from the
  // current point, so callers must move to points[0] first.
  void (*draw)(const Polyline& points);
};

std::vector<VPoint3D> inSpace(const Polyline& points) {
  std::vector<VPoint3D> spatial;
  for (const VPoint2D p : points) spatial.push_back({p.x, p.y, 0});
  return spatial;
}

const Family kFamilies[] = {
    {"Akima", [](const Polyline& p) { draw(vDrawAkimaTo2D, p); }},
    {"spline", [](const Polyline& p) { draw(vDrawSplineTo2D, p); }},
    {"smooth curve", [](const Polyline& p) { draw(vDrawCurveTo2D, p); }},
    {"Bezier", [](const Polyline& p) { vDrawBezierTo2D(countOf(p), p.data()); }},
    {"Akima by offsets", [](const Polyline& p) { draw(vDrawAkimaBy2D, offsetsOf(p)); }},
    {"spline by offsets", [](const Polyline& p) { draw(vDrawSplineBy2D, offsetsOf(p)); }},
    {"smooth curve by offsets", [](const Polyline& p) { draw(vDrawCurveBy2D, offsetsOf(p)); }},
    {"Bezier by offsets", [](const Polyline& p) { vDrawBezierBy2D(countOf(p) - 1, offsetsOf(p).data()); }},
    {"spline in space", [](const Polyline& p) { vDrawSplineTo3D(countOf(p), inSpace(p).data(), 0, 0); }},
    {"Bezier in space", [](const Polyline& p) { vDrawBezierTo3D(countOf(p), inSpace(p).data()); }},
};

Image pictureAtScale(const Family& family, const Polyline& shape, float scale) {
  const VPoint2D paper = {200, 150};
  // The window grows with the points, so the scale cancels out in the mapping to paper and the
  // picture should not change.
  const VLimits2D user = {-1 * scale, 13 * scale, -6 * scale, 19 * scale};  // room for every overshoot
  const VLimits2D picture = {10, 190, 10, 140};
  Polyline points = shape;
  for (VPoint2D& p : points) p = {p.x * scale, p.y * scale};
  vPng();
  vSetDeviceFilename("curve.png", 0);
  vSetDrawingLimits(&paper, 0);
  vSetViewport2D(&user, &picture);
  vMoveTo2D(points[0].x, points[0].y);
  family.draw(points);
  // The device must be closed before the picture is read back. The next call reuses the same file
  // name.
  vCloseDevice();
  return loadImage("curve.png");
}

TEST(CurveScale, EveryFamilyDrawsTheSamePictureAtAnyScale) {
  MessageCatcher messages;
  for (const Family& family : kFamilies) {
    for (const Polyline& shape : {kRising, kWinding}) {
      const Image unit = pictureAtScale(family, shape, 1);
      // A blank picture would match another blank one, so the reference must contain something.
      EXPECT_LT(unit.count(kWhitePixel), unit.width * unit.height) << family.name;
      for (const float scale : {1e-6f, 1e9f}) {
        const Image scaled = pictureAtScale(family, shape, scale);
        EXPECT_EQ(messages.take(), Reports{}) << family.name << " at " << scale;
        // Stray pixels are counted in both directions, since a line missing from one picture shows
        // up only when the other is compared with it.
        EXPECT_EQ(strayPixels(scaled, unit), 0) << family.name << " at " << scale;
        EXPECT_EQ(strayPixels(unit, scaled), 0) << family.name << " at " << scale;
        // Nor does the thinnest pen turn into a wider one.
        EXPECT_EQ(scaled.count(kWhitePixel), unit.count(kWhitePixel)) << family.name << " at " << scale;
      }
    }
  }
  vCloseVexo();
  EXPECT_EQ(messages.take(), Reports{});
}

TEST_F(Curves, AnEndAttributeThatIsNotFiniteIsRefusedAndTheOldOnesStay) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kGood2D[8] = {0, 1, 1, 0, -1, 2, 3, 4};
  constexpr float kGood3D[12] = {0, 1, 0, 1, 0, 0, -1, 2, 0, 3, 4, 0};
  const auto set2D = [](const float* v) { vSetCurveAttribs2D(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); };
  const auto set3D = [](const float* v) {
    vSetCurveAttribs3D(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
  };
  const auto enquire2D = [] {
    std::array<float, 8> v{};
    // A point is passed as two adjacent floats of the array, so that the attributes can be
    // compared as one flat list. The 3D version does the same with three.
    vEnqCurveAttribs2D(&v[0], &v[1], &v[2], &v[3], reinterpret_cast<VPoint2D*>(&v[4]),
                       reinterpret_cast<VPoint2D*>(&v[6]));
    return v;
  };
  const auto enquire3D = [] {
    std::array<float, 12> v{};
    vEnqCurveAttribs3D(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], reinterpret_cast<VPoint3D*>(&v[6]),
                       reinterpret_cast<VPoint3D*>(&v[9]));
    return v;
  };
  set2D(kGood2D);
  set3D(kGood3D);
  for (const float bad : {kNaN, std::numeric_limits<float>::infinity()}) {
    for (size_t i = 0; i < 12; ++i) {
      std::array<float, 12> values{};
      std::ranges::copy(kGood3D, values.begin());
      values[i] = bad;
      set3D(values.data());
      EXPECT_EQ(messages.take(), Reports{error(Message::NoCurveDirection)}) << "3D value " << i;
      // One bad value refuses the whole call: the seven or eleven good values passed with it are
      // not stored either.
      EXPECT_TRUE(std::ranges::equal(enquire3D(), kGood3D)) << "3D value " << i;
      // The 2D call takes only the first eight values.
      if (i >= 8) continue;
      std::ranges::copy(kGood2D, values.begin());
      values[i] = bad;
      set2D(values.data());
      EXPECT_EQ(messages.take(), Reports{error(Message::NoCurveDirection)}) << "2D value " << i;
      EXPECT_TRUE(std::ranges::equal(enquire2D(), kGood2D)) << "2D value " << i;
    }
  }
}

TEST_F(Curves, APointThatIsNotFiniteIsReportedByEveryFamily) {
  vSetCurveAttribs2D(1, 0, 1, 0, 0, 0, 0, 0);
  vSetCurveAttribs3D(1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  for (const Family& family : kFamilies) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
      Polyline points = kWinding;
      points[2].y = bad;
      vMoveTo2D(points[0].x, points[0].y);
      family.draw(points);
      EXPECT_EQ(messages.take(), Reports{error(Message::NoCurveDirection)}) << family.name;
      // A lone point may remain from the move or from a start that was abandoned, but no line may
      // be drawn.
      for (const Polyline& drawn : take()) EXPECT_LE(drawn.size(), 1U) << family.name;
      // The failed curve must not leave NaN or infinity in the attributes, where a later curve
      // could pick it up.
      const Attributes after;
      for (const float value : {after.start.x, after.start.y, after.end.x, after.end.y}) {
        EXPECT_TRUE(std::isfinite(value)) << family.name;
      }
    }
  }
}

}  // namespace
}  // namespace vexo::test
