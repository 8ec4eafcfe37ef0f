// The 2D curve routines of the C interface.

#include "capi/convert.h"

using namespace vexo;

namespace {

// Works on a copy of the points, split into separate x and y arrays, and shares one write-back
// path between elevation and reduction. The routine changes *count in place, so the entry value is
// held in `given`; it is the only way to tell afterwards whether the degree moved.
void changeDegree(void (*change)(float*, float*, int*), int* count, VPoint2D* points) {
  const int given = *count;
  const Coordinates2D at(points, given, 1);
  // Returning here leaves both *count and the points as the caller had them.
  if (!at) return;
  change(at.x(), at.y(), count);
  // The new count governs how many points go back, so the caller's array must have room for it.
  // Elevating a cubic with 4 points gives 5, and 5 are written. With an unchanged count the
  // caller's points are not touched.
  if (*count != given) at.copyTo(points, *count);
}

}  // namespace

// The Fortran routine takes its arguments by address, so it gets the addresses of this function's
// own copies of the three ints. When the coordinate arrays are not usable, the call is skipped and
// nothing is drawn.
void vDrawAkimaTo2D(int count, const VPoint2D* points, int start, int end) {
  if (const Coordinates2D at(points, count); at) akito2_(at.x(), at.y(), &count, &start, &end);
}

void vDrawAkimaBy2D(int count, const VPoint2D* offsets, int start, int end) {
  if (const Coordinates2D at(offsets, count); at) akiby2_(at.x(), at.y(), &count, &start, &end);
}

void vDrawSplineTo2D(int count, const VPoint2D* points, int start, int end) {
  if (const Coordinates2D at(points, count); at) splto2_(at.x(), at.y(), &count, &start, &end);
}

void vDrawSplineBy2D(int count, const VPoint2D* offsets, int start, int end) {
  if (const Coordinates2D at(offsets, count); at) splby2_(at.x(), at.y(), &count, &start, &end);
}

void vDrawCurveTo2D(int count, const VPoint2D* points, int start, int end) {
  if (const Coordinates2D at(points, count); at) curto2_(at.x(), at.y(), &count, &start, &end);
}

void vDrawCurveBy2D(int count, const VPoint2D* offsets, int start, int end) {
  if (const Coordinates2D at(offsets, count); at) curby2_(at.x(), at.y(), &count, &start, &end);
}

void vDrawBezierTo2D(int count, const VPoint2D* points) {
  if (const Coordinates2D at(points, count); at) bezto2_(at.x(), at.y(), &count);
}

void vDrawBezierBy2D(int count, const VPoint2D* offsets) {
  if (const Coordinates2D at(offsets, count); at) bezby2_(at.x(), at.y(), &count);
}

// Raising the degree by one adds one control point, so the array must be larger than *count on
// entry.
void vElevateBezier2D(int* count, VPoint2D* points) { changeDegree(bezel2_, count, points); }
void vReduceBezier2D(int* count, VPoint2D* points) { changeDegree(bezre2_, count, points); }

void vSetSplineTension(float tension) { splten_(&tension); }
void vEnqSplineTension(float* tension) { tenenq_(tension); }

void vSetCurveAttribs2D(float startDx, float startDy, float endDx, float endDy, float beforeX, float beforeY,
                        float afterX, float afterY) {
  curset_(&startDx, &startDy, &endDx, &endDy, &beforeX, &beforeY, &afterX, &afterY);
}

// Both points are written through their members, so neither `before` nor `after` may be null.
void vEnqCurveAttribs2D(float* startDx, float* startDy, float* endDx, float* endDy, VPoint2D* before, VPoint2D* after) {
  curenq_(startDx, startDy, endDx, endDy, &before->x, &before->y, &after->x, &after->y);
}
