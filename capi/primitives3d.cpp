// The C routines for lines, markers, fills, arcs and curves in space.

#include "capi/captured_points.h"
#include "capi/convert.h"

using namespace vexo;

namespace {

// Hands points, polylines and polygons in space to kernel routines that take every argument by
// address and each coordinate in an array of its own. Coordinates3D gathers an array of points
// into x, y and z arrays, and PointSet3D does so for several polylines together with their counts.
// An entry tests the gathering object first and makes no drawing call when the test fails. Results
// travel the other way: changeDegree alters the caller's points in place, and the two entries at
// the end fill arrays that the caller supplies.
void changeDegree(void (*change)(float*, float*, float*, int*), int* count, VPoint3D* points) {
  // The routine overwrites the count, so the old value is kept to gather the points and to tell
  // afterwards whether anything changed.
  const int given = *count;
  // A Bezier curve whose degree rises by one has one control point more: the 4 points of a cubic
  // become 5.
  const Coordinates3D at(points, given, 1);
  if (!at) return;
  change(at.x(), at.y(), at.z(), count);
  // With an unchanged count the caller's points stay as they were. When the count grows from 4 to
  // 5, five points are written, so the caller's array must have room for the extra one.
  if (*count != given) at.copyTo(points, *count);
}

}  // namespace

void vMoveTo3D(float x, float y, float z) { movto3_(&x, &y, &z); }
void vMoveBy3D(float dx, float dy, float dz) { movby3_(&dx, &dy, &dz); }
void vDrawLineTo3D(float x, float y, float z) { linto3_(&x, &y, &z); }
void vDrawLineBy3D(float dx, float dy, float dz) { linby3_(&dx, &dy, &dz); }
void vDraw3(float x, float y, float z, int absolute, int penDown) { draw3_(&x, &y, &z, &absolute, &penDown); }

void vDrawPolylineTo3D(int count, const VPoint3D* points) {
  // The object declared in the condition lives to the end of the if statement, so its arrays last
  // through the call.
  if (const Coordinates3D at(points, count); at) polto3_(at.x(), at.y(), at.z(), &count);
}

void vDrawPolylineBy3D(int count, const VPoint3D* offsets) {
  if (const Coordinates3D by(offsets, count); by) polby3_(by.x(), by.y(), by.z(), &count);
}

void vDrawPolylineSet3D(int count, const VPolyline3D* lines) {
  // The kept count, not the caller's, sizes the point set and goes to the routine, so that the
  // number of lines agrees with the gathered arrays.
  const NonEmptyPolylines kept(lines, count);
  const PointSet3D set(kept.lines.data(), kept.count);
  if (set) plsto3_(&kept.count, set.counts(), set.x(), set.y(), set.z());
}

void vDrawPolymarkerTo3D(int count, const VPoint3D* points, int marker) {
  if (const Coordinates3D at(points, count); at) symto3_(at.x(), at.y(), at.z(), &count, &marker);
}

void vDrawPolymarkerBy3D(int count, const VPoint3D* offsets, int marker) {
  if (const Coordinates3D by(offsets, count); by) symby3_(by.x(), by.y(), by.z(), &count, &marker);
}

void vFillPolygonTo3D(int fill, int line, int boundary, int n, const VPoint3D* points) {
  if (const Coordinates3D at(points, n); at) pofto3_(&fill, &line, &boundary, at.x(), at.y(), at.z(), &n);
}

void vFillPolygonBy3D(int fill, int line, int boundary, int n, const VPoint3D* steps) {
  if (const Coordinates3D by(steps, n); by) pofby3_(&fill, &line, &boundary, by.x(), by.y(), by.z(), &n);
}

void vFillPolygonSet3D(int fill, int line, int boundary, int n, const VPolyline3D* polygons) {
  constexpr int kNegative = -1;
  // This test comes before any points are gathered. A negative count in one polygon sends -1 as
  // the number of polygons with null arrays, in place of n.
  if (hasNegativeCount(polygons, n)) {
    return psfto3_(&fill, &line, &boundary, &kNegative, nullptr, nullptr, nullptr, nullptr);
  }
  const PointSet3D set(polygons, n);
  if (set) psfto3_(&fill, &line, &boundary, &n, set.counts(), set.x(), set.y(), set.z());
}

void vDrawArcTo3D(float xc, float yc, float zc, float xe, float ye, float ze, float vx, float vy, float vz) {
  arcto3_(&xc, &yc, &zc, &xe, &ye, &ze, &vx, &vy, &vz);
}

void vDrawArcBy3D(float dxc, float dyc, float dzc, float dxe, float dye, float dze, float vx, float vy, float vz) {
  arcby3_(&dxc, &dyc, &dzc, &dxe, &dye, &dze, &vx, &vy, &vz);
}

void vIrcto3(float xc, float yc, float zc, float xe, float ye, float ze, float vx, float vy, float vz) {
  ircto3_(&xc, &yc, &zc, &xe, &ye, &ze, &vx, &vy, &vz);
}

void vIrcby3(float dxc, float dyc, float dzc, float dxe, float dye, float dze, float vx, float vy, float vz) {
  ircby3_(&dxc, &dyc, &dzc, &dxe, &dye, &dze, &vx, &vy, &vz);
}

void vDrawBezierTo3D(int count, const VPoint3D* points) {
  if (const Coordinates3D at(points, count); at) bezto3_(at.x(), at.y(), at.z(), &count);
}

void vDrawBezierBy3D(int count, const VPoint3D* offsets) {
  if (const Coordinates3D by(offsets, count); by) bezby3_(by.x(), by.y(), by.z(), &count);
}

void vElevateBezier3D(int* count, VPoint3D* points) { changeDegree(bezel3_, count, points); }
void vReduceBezier3D(int* count, VPoint3D* points) { changeDegree(bezre3_, count, points); }

void vDrawSplineTo3D(int count, const VPoint3D* points, int start, int end) {
  if (const Coordinates3D at(points, count); at) splto3_(at.x(), at.y(), at.z(), &count, &start, &end);
}

void vDrawSplineBy3D(int count, const VPoint3D* offsets, int start, int end) {
  if (const Coordinates3D by(offsets, count); by) splby3_(by.x(), by.y(), by.z(), &count, &start, &end);
}

void vSetCurveAttribs3D(float startDx, float startDy, float startDz, float endDx, float endDy, float endDz,
                        float beforeX, float beforeY, float beforeZ, float afterX, float afterY, float afterZ) {
  curst3_(&startDx, &startDy, &startDz, &endDx, &endDy, &endDz, &beforeX, &beforeY, &beforeZ, &afterX, &afterY,
          &afterZ);
}

void vEnqCurveAttribs3D(float* startDx, float* startDy, float* startDz, float* endDx, float* endDy, float* endDz,
                        VPoint3D* before, VPoint3D* after) {
  // The results go straight into the members of the two points, so neither pointer may be null.
  cureq3_(startDx, startDy, startDz, endDx, endDy, endDz, &before->x, &before->y, &before->z, &after->x, &after->y,
          &after->z);
}

int vReturnInternalPoints3D(int maxPoints, VPoint3D* points, int maxLines, VPolyline3D* lines, int* pointCount,
                            int* lineCount) {
  // The lambda receives working arrays for the line lengths and coordinates, while the two totals
  // are written directly to the caller. The number of lines it returns is the one that the routine
  // has just stored in lineCount.
  return capturedPolylines(maxPoints, points, maxLines, lines, [&](int* lengths, const Coordinates3D& at) {
    pt3enq_(lengths, &maxLines, at.x(), at.y(), at.z(), &maxPoints, pointCount, lineCount);
    return *lineCount;
  });
}

int vInterpolateData3D(int mode, float value, int count, const VPoint3D* points, int maxResults, float* first,
                       float* second) {
  // Starting from 0 gives the caller an empty result when the points can't be gathered and the
  // routine isn't called. Otherwise first and second must each hold maxResults values.
  int found = 0;
  const Coordinates3D at(points, count);
  if (at) pt3int_(&mode, &value, first, second, &maxResults, &found, at.x(), at.y(), at.z(), &count);
  return found;
}
