// The exported routines for curves in space, and for the points that drawing generates.

#include <cmath>

#include "draw2d/captured_points.h"
#include "draw2d/curves/curve_output.h"
#include "draw3d/vectors.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/curve_state.h"
#include "vexo_fortran.h"

using namespace vexo;

// The arguments arrive by address and none is read until the entry check has returned. The
// coordinates stay in the caller's three arrays and are handed on as they are.
void bezto3_(const float* x, const float* y, const float* z, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawBezierTo3D");
  drawBezier({{x, y, z}, *count, Addressing::Absolute});
}

// Differs from bezto3_ only in the addressing: the arrays hold displacements, and drawBezier
// resolves them.
void bezby3_(const float* dx, const float* dy, const float* dz, const int* count) {
  vexosc_(RoutineClass::Output, "vDrawBezierBy3D");
  drawBezier({{dx, dy, dz}, *count, Addressing::Relative});
}

// Works in the caller's own storage. A higher degree needs more control points than were given, so
// the arrays must have room beyond the count passed in.
void bezel3_(float* x, float* y, float* z, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vElevateBezier3D");
  elevateBezier({x, y, z}, *count);
}

// The inverse of bezel3_, again in place. In general a curve can only be approximated at a lower
// degree, so raising the result again need not restore the points.
void bezre3_(float* x, float* y, float* z, int* count) {
  vexosc_(RoutineClass::NominatedDevice, "vReduceBezier3D");
  reduceBezier({x, y, z}, *count);
}

// The two integer codes, one for each end, are combined by endConditions before the curve is
// drawn.
void splto3_(const float* x, const float* y, const float* z, const int* count, const int* start, const int* end) {
  vexosc_(RoutineClass::Output, "vDrawSplineTo3D");
  drawSpline({{x, y, z}, *count, Addressing::Absolute}, endConditions(*start, *end));
}

void splby3_(const float* dx, const float* dy, const float* dz, const int* count, const int* start, const int* end) {
  vexosc_(RoutineClass::Output, "vDrawSplineBy3D");
  drawSpline({{dx, dy, dz}, *count, Addressing::Relative}, endConditions(*start, *end));
}

// Sets both ends or neither: all twelve values are tested before the first is stored, so one bad
// value leaves the earlier attributes in force.
void curst3_(const float* startDx, const float* startDy, const float* startDz, const float* endDx, const float* endDy,
             const float* endDz, const float* beforeX, const float* beforeY, const float* beforeZ, const float* afterX,
             const float* afterY, const float* afterZ) {
  vexosc_(RoutineClass::Picture, "vSetCurveAttribs3D");
  // A direction or a point that is not finite would spoil the end section of every curve that takes it.
  for (const float* value :
       {startDx, startDy, startDz, endDx, endDy, endDz, beforeX, beforeY, beforeZ, afterX, afterY, afterZ}) {
    // Catches NaN as well as both infinities.
    if (!std::isfinite(*value)) return vexoer_(Message::NoCurveDirection);
  }
  // The binding must be a reference, since the assignments below write through it into the shared
  // state.
  auto& [start, end] = curveattributes_.ends3d;
  // Each end is replaced as a whole. Directions are kept as given, not scaled to unit length.
  start = {.direction = {*startDx, *startDy, *startDz}, .neighbour = {*beforeX, *beforeY, *beforeZ}};
  end = {.direction = {*endDx, *endDy, *endDz}, .neighbour = {*afterX, *afterY, *afterZ}};
}

void cureq3_(float* startDx, float* startDy, float* startDz, float* endDx, float* endDy, float* endDz, float* beforeX,
             float* beforeY, float* beforeZ, float* afterX, float* afterY, float* afterZ) {
  vexosc_(RoutineClass::Picture, "vEnqCurveAttribs3D");
  const auto& [start, end] = curveattributes_.ends3d;
  // The order of the results matches the arguments of curst3_, both directions and then both
  // neighbours, so a program can save the attributes and set them again.
  storePoint(start.direction, startDx, startDy, startDz);
  storePoint(end.direction, endDx, endDy, endDz);
  storePoint(start.neighbour, beforeX, beforeY, beforeZ);
  storePoint(end.neighbour, afterX, afterY, afterZ);
}

void pt3enq_(int* lengths, const int* maxLines, float* x, float* y, float* z, const int* maxPoints, int* pointCount,
             int* lineCount) {
  vexosc_(RoutineClass::Picture, "vReturnInternalPoints3D");
  // The two limits are the sizes of different arrays: maxPoints of x, y and z, maxLines of
  // lengths.
  const CaptureTotals totals = returnCapturedPoints({x, y, z}, *maxPoints, lengths, *maxLines);
  *pointCount = totals.points;
  *lineCount = totals.lines;
}

void pt3int_(int* axis, const float* value, float* first, float* second, const int* maxResults, int* resultCount,
             const float* x, const float* y, const float* z, const int* count) {
  vexosc_(RoutineClass::Picture, "vInterpolateData3D");
  // The loop below writes every crossing that comes back without a further test, so the limit on
  // results has to be kept by this call.
  const std::vector<Point3> crossings = interpolatePolyline({x, y, z}, *count, *axis, *value, *maxResults);
  // Only the two coordinates off the chosen axis are returned, in the order x, y, z. A crossing at
  // (2, 5, 7) gives 5 and 7 for axis 1, 2 and 7 for axis 2, and 2 and 5 for axis 3.
  for (const Point3& crossing : crossings) {
    *first++ = *axis == 1 ? crossing.y : crossing.x;
    *second++ = *axis == 3 ? crossing.y : crossing.z;
  }
  *resultCount = static_cast<int>(crossings.size());
}
