// Filling, outlining and hitting the polygons of the polygon workspace.
#include "draw2d/fill_arguments.h"
#include "kernel/clip/polygon_workspace.h"
#include "kernel/fill/fill_record.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/current_point.h"
#include "kernel/stroke/pen.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

constexpr int32_t kHighestBoundaryStyle = 16;
constexpr int32_t kNoPolygonHit = -1;

// Workspace vertices carry no z, so the height of the transformed current point is used. With a
// transform in force the point is mapped back to user space; if that gives no result, the unmapped
// point is used instead.
Point3 userPoint(Point2 vertex) {
  Point3 point = withZ(vertex, vexo10_.tcur.z);
  return transformInForce() ? userPointAt(point).value_or(point) : point;
}

/// A replay transforms what it is given, so the vertices are recorded as user points.
void recordOutline(std::span<const Point2> vertices) {
  recordPoint(userPoint(vertices.front()), Pen::Up);
  // The index wraps to close the outline: with 4 vertices i runs from 1 to 4, and i = 4 draws back
  // to vertex 0.
  for (size_t i = 1; i <= vertices.size(); ++i) recordPoint(userPoint(vertices[i % vertices.size()]), Pen::Down);
}

// Recording and drawing are decided separately for each polygon, so one may be recorded without
// being drawn. Each polygon needs at least one vertex, because its last one is read unchecked.
void drawBoundaries(const PolygonSet& polygons) {
  std::vector<Point2> outline;
  for (const PolygonView polygon : polygons) {
    // A polygon wholly outside the clip limits is skipped for recording as well as for drawing.
    if (!polygon.box.overlaps(clipstate_.limits)) continue;
    // The outline starts at the last vertex, where capture left the pen.
    outline.assign(1, polygon.vertices.back());
    // Vertices A B C D become D A B C: the same ring with another starting point.
    outline.insert(outline.end(), polygon.vertices.begin(), polygon.vertices.end() - 1);
    if (segstorestate_.recording()) recordOutline(outline);
    if (!segstorestate_.withholdsDrawing() && vexo10_.windowmode != WindowMode::Outside)
      drawOutline(outline, vexo10_.tcur.z);
  }
  // The current point has not moved, and a line recorded next must still start there.
  if (!outline.empty()) recordPoint(vexo10_.ucur, Pen::Up);
}

// Squared distances are compared, which spares the square root. With an aperture of 0.5 the limit
// is 0.25, and an outline exactly 0.5 away is no hit. Of two equally near polygons the first one
// met wins.
int32_t nearestPolygon(Point2 point, float aperture) {
  int32_t nearest = kNoPolygonHit;
  double best = double{aperture} * aperture;
  for (const PolygonView polygon : selectedPolygons()) {
    const double distance = squaredDistanceToOutline(point, polygon.vertices);
    if (distance < best) {
      best = distance;
      nearest = polygon.ident;
    }
  }
  return nearest;
}

}  // namespace

void polbnd_(const int* line) {
  vexosc_(RoutineClass::Picture, "vDrawPolygonBound");
  const int32_t style = absOrWarn(*line, Message::NegativeFillLineStyle);
  savelinestyle_(0);
  // Style 0 or one above 16 selects nothing here, so the boundary is drawn in the line style
  // already in force.
  if (style >= 1 && style <= kHighestBoundaryStyle) linestyleout_(style);
  flushpen_();
  if (linestyles_.current.visible) drawBoundaries(selectedPolygons());
  vexo10_.movepending = MovePending::Yes;
  linestyleout_(0);
}

void polhit_(int* ident, const float* x, const float* y, const float* aperture) {
  vexosc_(RoutineClass::Picture, "vPolygonHit");
  // An empty workspace or an aperture of practically zero gives -1 without any search.
  const bool canHit = polyworkspace_.polygonCount > 0 && notnearlyequal_(*aperture, 0);
  *ident = canHit ? nearestPolygon({*x, *y}, absOrWarn(*aperture, Message::NegativeAperture)) : kNoPolygonHit;
}

void vfill_(const int* fill, const int* line, const int* boundary) {
  vexosc_(RoutineClass::Output, "vFillSelectedPolygons");
  const std::optional<FillStyle> style = checkedFillStyle(*fill, *line, *boundary);
  // An empty workspace ends the call only when no boundary was asked for.
  if (!style || (polyworkspace_.polygonCount == 0 && !style->boundary)) return;
  if (segstorestate_.recording()) recordWorkspaceFill(*style, selectedPolygons());
  // The fill has just been recorded as a whole, so recording stays off until return; otherwise its
  // drawing could be recorded a second time.
  const RecordingSuppressed quiet;
  fillselectedpolygons_(*style);
}
