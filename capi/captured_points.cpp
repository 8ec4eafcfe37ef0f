/*
 * Passes the point-capture routines on to the library, translating the mode constants on the way
 * in and back on the way out. Captured points arrive as separate coordinate arrays and leave as C
 * polylines that point into the caller's own array.
 */
#include "capi/captured_points.h"

using namespace vexo;

namespace {

constexpr int kBeforeTransform = 1;
constexpr int kAfterTransform = 2;

}  // namespace

void vDefinePointWorkspace(int words) { pntbuf_(&words); }

void vSetPointMode(int mode) {
  // A mode that is neither constant goes through unchanged, leaving the library to judge it.
  if (mode == V_POINTS_BEFORE_TRANSFORM) mode = kBeforeTransform;
  if (mode == V_POINTS_AFTER_TRANSFORM) mode = kAfterTransform;
  pntswi_(&mode);
}

void vEnqPointMode(int* mode) {
  pntenq_(mode);
  if (*mode == kBeforeTransform) *mode = V_POINTS_BEFORE_TRANSFORM;
  if (*mode == kAfterTransform) *mode = V_POINTS_AFTER_TRANSFORM;
}

int vReturnInternalPoints2D(int maxPoints, VPoint2D* points, int maxLines, VPolyline2D* lines, int* pointCount,
                            int* lineCount) {
  // Polylines are returned only whole: with room for 10 points and lengths 4, 5 and 3, the first
  // two fill 9 places and the result is 2.
  return capturedPolylines(maxPoints, points, maxLines, lines, [&](int* lengths, const Coordinates2D& at) {
    pt2enq_(lengths, &maxLines, at.x(), at.y(), &maxPoints, pointCount, lineCount);
    return *lineCount;
  });
}

int vInterpolateData2D(int mode, float value, int count, const VPoint2D* points, int maxResults, float* results) {
  // Stays 0 when the call is skipped, so the caller then reads no results.
  int found = 0;
  if (const Coordinates2D at(points, count); at)
    pt2int_(&mode, &value, results, &maxResults, &found, at.x(), at.y(), &count);
  return found;
}
