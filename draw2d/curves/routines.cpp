// The 2D curve routines.

#include <cmath>

#include "draw2d/curves/curve_output.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/curve_state.h"
#include "vexo_fortran.h"

using namespace vexo;

// Arguments are pointers because Fortran passes them by reference. Giving only x and y leaves the
// z array null, which is what makes the curve 2D further down.
void akito2_(const float* x, const float* y, const int* count, const int* start, const int* end) {
  vexosc_(RoutineClass::Output, "vDrawAkimaTo2D");
  drawAkima({{x, y}, *count, Addressing::Absolute}, endConditions(*start, *end));
}

// The count is that of the offsets, and the minimum of three applies to it. Two offsets are
// refused although they would reach three points with the current one.
void akiby2_(const float* dx, const float* dy, const int* count, const int* start, const int* end) {
  vexosc_(RoutineClass::Output, "vDrawAkimaBy2D");
  drawAkima({{dx, dy}, *count, Addressing::Relative}, endConditions(*start, *end));
}

void splto2_(const float* x, const float* y, const int* count, const int* start, const int* end) {
  vexosc_(RoutineClass::Output, "vDrawSplineTo2D");
  drawSpline({{x, y}, *count, Addressing::Absolute}, endConditions(*start, *end));
}

void splby2_(const float* dx, const float* dy, const int* count, const int* start, const int* end) {
  vexosc_(RoutineClass::Output, "vDrawSplineBy2D");
  drawSpline({{dx, dy}, *count, Addressing::Relative}, endConditions(*start, *end));
}

// The end codes go through unconverted, because drawSmoothCurve accepts any sign and treats -1
// differently from other negative values. endConditions would turn unknown codes into free ends.
void curto2_(const float* x, const float* y, const int* count, const int* start, const int* end) {
  vexosc_(RoutineClass::Output, "vDrawCurveTo2D");
  drawSmoothCurve({{x, y}, *count, Addressing::Absolute}, *start, *end);
}

void curby2_(const float* dx, const float* dy, const int* count, const int* start, const int* end) {
  vexosc_(RoutineClass::Output, "vDrawCurveBy2D");
  drawSmoothCurve({{dx, dy}, *count, Addressing::Relative}, *start, *end);
}

void bezto2_(const float* x, const float* y, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawBezierTo2D");
  drawBezier({{x, y}, *count, Addressing::Absolute});
}

void bezby2_(const float* dx, const float* dy, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawBezierBy2D");
  drawBezier({{dx, dy}, *count, Addressing::Relative});
}

// The points and the count are overwritten, so both arrays need room for the larger polygon.
void bezel2_(float* x, float* y, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vElevateBezier2D");
  elevateBezier({x, y}, *count);
}

void bezre2_(float* x, float* y, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vReduceBezier2D");
  reduceBezier({x, y}, *count);
}

void splten_(const float* tension) {
  vexosc_(RoutineClass::Picture, "vSetSplineTension");
  constexpr float kSlackest = -1.9999f;  // at -2 the equations may have no solution
  // An interior equation has 4 + tension on its diagonal against neighbours that add up to 2, so
  // above -2 the diagonal still dominates: -1.9999 itself is refused, while -1.5 is kept. NaN
  // fails the comparison and is stored as 0 too.
  curveattributes_.tension = *tension > kSlackest ? *tension : 0;
}

void tenenq_(float* tension) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqSplineTension");
  *tension = curveattributes_.tension;
}

void curset_(const float* startDx, const float* startDy, const float* endDx, const float* endDy, const float* beforeX,
             const float* beforeY, const float* afterX, const float* afterY) {
  vexosc_(RoutineClass::Picture, "vSetCurveAttribs2D");
  // A direction or a point that is not finite would spoil the end section of every curve that takes it.
  for (const float* value : {startDx, startDy, endDx, endDy, beforeX, beforeY, afterX, afterY}) {
    // All eight values are checked before any is stored, so a refused call leaves both ends as
    // they were.
    if (!std::isfinite(*value)) return vexoer_(Message::NoCurveDirection);
  }
  curveattributes_.ends2d.start = {.direction = {*startDx, *startDy}, .neighbour = {*beforeX, *beforeY}};
  curveattributes_.ends2d.end = {.direction = {*endDx, *endDy}, .neighbour = {*afterX, *afterY}};
}

// The directions returned need not be those set by curset_: a 2D spline or smooth curve drawn
// since may have replaced them.
void curenq_(float* startDx, float* startDy, float* endDx, float* endDy, float* beforeX, float* beforeY, float* afterX,
             float* afterY) {
  vexosc_(RoutineClass::Picture, "vEnqCurveAttribs2D");
  // The binding goes by position, so it relies on start being declared before end in the state.
  const auto& [start, end] = curveattributes_.ends2d;
  *startDx = start.direction.x;
  *startDy = start.direction.y;
  *endDx = end.direction.x;
  *endDy = end.direction.y;
  *beforeX = start.neighbour.x;
  *beforeY = start.neighbour.y;
  *afterX = end.neighbour.x;
  *afterY = end.neighbour.y;
}
