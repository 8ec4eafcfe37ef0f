/*
 * Carries polygons through the current transformation into flat outlines, cutting away what lies
 * behind the eye. Each polygon is walked edge by edge into one shared scratch outline, which is
 * added to the result set if it is finite and fits the room. A flat set that needs none of this is
 * handed back untouched.
 */
#include "kernel/fill/projection.h"

#include <algorithm>

#include "kernel/frame/errors.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/geometry/polygon.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

Point4 transformed(Point2 vertex) { return transformpoint2_(vertex); }
Point4 transformed(Point3 vertex) { return transformPoint(vertex); }

// Interpolates in homogeneous coordinates and divides by w afterwards. With the plane at w = k,
// ends at w = 3k and w = -k give t = (k - 3k) / (-k - 3k) = 0.5. The ends must differ in w; the
// caller asks only when just one of them is behind the eye.
Point2 nearPlaneCrossing(const Point4& a, const Point4& b) {
  const double t = (double{kNearPlaneW} - a.w) / (double{b.w} - a.w);
  const auto at = [t](double from, double to) { return static_cast<float>((from + (to - from) * t) / kNearPlaneW); };
  return {at(a.x, b.x), at(a.y, b.y)};
}

/// Appends what an edge contributes to its outline: its start, and the place where it passes the eye.
void perspectiveedge_(const Point4& from, const Point4& to, std::vector<Point2>& outline) {
  if (!isBehindEye(from)) outline.push_back({from.x / from.w, from.y / from.w});
  if (isBehindEye(from) != isBehindEye(to)) outline.push_back(nearPlaneCrossing(from, to));
}

/// The outline of a polygon as it is seen. Untransformed, a flat one is seen as it is, and is not copied.
template <class Point>
std::span<const Point2> seenOutline(const BasicPolygonView<Point>& polygon, std::vector<Point2>& outline) {
  if constexpr (std::is_same_v<Point, Point2>) {
    if (!transformInForce()) return polygon.vertices;
  }
  outline.clear();
  const Point4 first = transformed(polygon.vertices.front());
  Point4 previous = first;
  for (const Point& vertex : polygon.vertices.subspan(1)) {
    const Point4 next = transformed(vertex);
    perspectiveedge_(previous, next, outline);
    previous = next;
  }
  // Closes the ring. A triangle whose third corner is behind the eye gives corner 1, then corner 2
  // and a crossing, and here the second crossing: four vertices.
  perspectiveedge_(previous, first, outline);
  return outline;
}

template <class Point>
bool project(const BasicPolygonSet<Point>& polygons, int64_t room, PolygonSet& result) {
  static std::vector<Point2> outline;
  // The result must be another set than the input, which would otherwise be emptied here before it
  // is read.
  result.clear();
  for (const BasicPolygonView<Point> polygon : polygons) {
    const std::span<const Point2> seen = seenOutline(polygon, outline);
    if (std::ranges::all_of(seen, [](Point2 p) { return isFinite(p); })) result.add(seen, polygon.ident);
    // Tested after the add because cutting can add vertices; the polygon that went over is taken
    // out whole.
    if (result.words() > room) {
      result.removeLast();
      vexoer_(Message::TooManyFillVertices);
      return false;
    }
  }
  return true;
}

bool allFinite(const PolygonSet& polygons) {
  for (const PolygonView polygon : polygons) {
    if (!std::ranges::all_of(polygon.vertices, [](Point2 p) { return isFinite(p); })) return false;
  }
  return true;
}

}  // namespace

bool projectPolygons(const PolygonSet& polygons, int64_t room, PolygonSet& result) {
  return project(polygons, room, result);
}

bool projectPolygons(const PolygonSet3& polygons, int64_t room, PolygonSet& result) {
  return project(polygons, room, result);
}

const PolygonSet& seenPolygons(const PolygonSet& polygons, int64_t room, PolygonSet& result) {
  // The room and finiteness tests keep back a set that projection would shorten.
  if (!transformInForce() && polygons.words() <= room && allFinite(polygons)) return polygons;
  projectPolygons(polygons, room, result);
  return result;
}

const PolygonSet& seenPolygons(const PolygonSet3& polygons, int64_t room, PolygonSet& result) {
  projectPolygons(polygons, room, result);
  return result;
}

}  // namespace vexo
