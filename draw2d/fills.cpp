/*
 * Checks fills given by a program, records them and draws them, and keeps the table of hatch
 * styles. An exported routine passes its entry check first. Then the styles are made valid, the
 * vertices gathered in a shared buffer, and recordAndFill stores the polygons before it draws
 * them. Flat polygons use vertexbuffer_ and spatial ones a buffer of this file's own, and both are
 * cleared and refilled by the next fill. rfill_ alone bypasses the buffers and passes on a
 * rectangle. The hatch routines draw nothing and work only on hatchstyles_.
 */
#include "draw2d/fills.h"

// Filling polygons and rectangles, and the hatch styles.
#include "draw2d/fill_arguments.h"
#include "kernel/fill/fill_record.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/current_point.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

PolygonSet3 spatialVertexBuffer;

bool checkHatchStyle(int32_t style) {
  const bool valid = style >= 1 && style <= kHighestStyle;
  if (!valid) vexoer_(Message::BadHatchStyle);
  return valid;
}

// Recording comes first and ends before the drawing, which runs with recording suppressed;
// otherwise whatever the fill itself draws could be stored a second time. When drawing is
// withheld, the fill is still recorded.
template <class Point>
void recordAndFill(FillStyle style, const BasicPolygonSet<Point>& polygons) {
  recordPolygonFill(style, polygons);
  if (segstorestate_.withholdsDrawing()) return;
  const RecordingSuppressed quiet;
  if constexpr (std::is_same_v<Point, Point3>) {
    polygonsetfill3_(style, polygons);
  } else {
    fillpolygonset_(style, polygons);
  }
}

// z is read only for spatial points, so a flat fill may come without a z array.
template <class Point>
Point vertexAt(const CoordinateArrays& points, size_t i) {
  Point vertex = {points.x[i], points.y[i]};
  if constexpr (std::is_same_v<Point, Point3>) vertex.z = points.z[i];
  return vertex;
}

// The polygon begins at the vertex passed in, ahead of the given points. From (1, 1), the relative
// points (2, 0) and (0, 3) give (1, 1), (3, 1), (3, 4). A count below 1 leaves just the starting
// vertex.
template <class Point>
void fillFrom(Point vertex, BasicPolygonSet<Point>& buffer, FillStyle style, const CoordinateArrays& points,
              int32_t count, Addressing addressing) {
  buffer.clear();
  buffer.start(vertex);
  for (int32_t i = 0; i < count; ++i) {
    const Point given = vertexAt<Point>(points, i);
    // The running vertex advances even if the buffer then drops it as a repeat, so later relative
    // points still add up.
    vertex = addressing == Addressing::Absolute ? given : vertex + given;
    extendUnlessRepeated(buffer, vertex);
    // Tested as the buffer grows, so it stops at one vertex over the limit. Nothing has been
    // recorded or drawn by then.
    if (buffer.vertexCount() > kMaxFillVertices) return vexoer_(Message::TooManyPoints);
  }
  recordAndFill(style, buffer);
}

// The polygons lie one after another in the arrays: counts of 3 and 4 take points 0 to 2 and 3 to
// 6. A count of 0 starts no polygon and uses up no point.
template <class Point>
void fillSet(BasicPolygonSet<Point>& buffer, FillStyle style, const CoordinateArrays& points,
             std::span<const int32_t> counts) {
  buffer.clear();
  size_t next = 0;
  for (const int32_t count : counts) {
    if (count > 0) buffer.start(vertexAt<Point>(points, next++));
    for (int32_t i = 1; i < count; ++i) extendUnlessRepeated(buffer, vertexAt<Point>(points, next++));
  }
  if (!buffer.empty()) recordAndFill(style, buffer);
}

}  // namespace

void fillFromCurrentPoint(FillStyle given, const CoordinateArrays& points, int32_t count, Addressing addressing) {
  const std::optional<FillStyle> style = checkedFillStyle(given.fill, given.line, given.boundary);
  if (!style) return;
  // A z array is what makes the fill spatial; the start is then the whole current point, not just
  // its x and y.
  if (points.z) return fillFrom(vexo10_.ucur, spatialVertexBuffer, *style, points, count, addressing);
  fillFrom(vexo10_.ucur.xy(), vertexbuffer_, *style, points, count, addressing);
}

void fillPolygonSet(FillStyle given, const CoordinateArrays& points, const int32_t* counts, int32_t polygonCount) {
  // The counts are checked before the style, so an empty set returns with no warning about styles.
  const std::span<const int32_t> checked = checkedPolygonCounts(polygonCount, counts);
  if (checked.empty()) return;
  const std::optional<FillStyle> style = checkedFillStyle(given.fill, given.line, given.boundary);
  if (!style) return;
  if (points.z) return fillSet(spatialVertexBuffer, *style, points, checked);
  fillSet(vertexbuffer_, *style, points, checked);
}

}  // namespace vexo

using namespace vexo;

void filswi_(const int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vSetFillMode");
  hatchstyles_.softwareFill = *mode != 0;
}

void hatdef_(const int* style, const float* spacing, const float* angle, const float* offsetAlong,
             const float* offsetAcross, const float* secondAngle, const int* crossed) {
  vexosc_(RoutineClass::NominatedDevice, "vDefineHatchStyle");
  // A bad style number ends the call here, so neither the table nor the flags change.
  if (!checkHatchStyle(*style)) return;
  if (*spacing < 0) warn(Message::NegativeHatchSpacing);
  hatchstyles_.style(*style) = {*spacing, *angle, *offsetAlong, *offsetAcross, *secondAngle, *crossed != 0};
  hatchstyles_.definedByProgram.set(static_cast<size_t>(*style));
}

void hatenq_(const int* style, float* spacing, float* angle, float* offsetAlong, float* offsetAcross,
             float* secondAngle, int* crossed) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqHatchStyle");
  // After a bad style number the outputs are still written, from a default hatch.
  const HatchStyle hatch = checkHatchStyle(*style) ? hatchstyles_.style(*style) : HatchStyle{};
  *spacing = hatch.spacing;
  *angle = hatch.angle;
  *offsetAlong = hatch.offsetAlong;
  *offsetAcross = hatch.offsetAcross;
  *secondAngle = hatch.secondAngle;
  *crossed = hatch.crossed;
}

void pofby2_(const int* fill, const int* line, const int* boundary, const float* dx, const float* dy, const int* n) {
  vexosc_(RoutineClass::Output, "vFillPolygonBy2D");
  fillFromCurrentPoint({*fill, *line, *boundary != 0}, {dx, dy}, *n, Addressing::Relative);
}

void pofto2_(const int* fill, const int* line, const int* boundary, const float* x, const float* y, const int* n) {
  vexosc_(RoutineClass::Output, "vFillPolygonTo2D");
  fillFromCurrentPoint({*fill, *line, *boundary != 0}, {x, y}, *n, Addressing::Absolute);
}

void psfto2_(const int* fill, const int* line, const int* boundary, const int* n, const int* counts, const float* x,
             const float* y) {
  vexosc_(RoutineClass::Output, "vFillPolygonSet2D");
  fillPolygonSet({*fill, *line, *boundary != 0}, {x, y}, counts, *n);
}

void rfill_(const int* fill, const int* line, const float* x1, const float* y1, const float* x2, const float* y2) {
  vexosc_(RoutineClass::Output, "vFillPictureRect");
  const std::optional<FillStyle> style = checkedFillStyle(*fill, *line);
  const Box2 rectangle = Box2::spanning({*x1, *y1}, {*x2, *y2});
  // A rectangle that shares no area with the clip limits is dropped before it is recorded, so the
  // store does not hold it either.
  if (!style || std::isnan(*x2) || std::isnan(*y2) || !shareArea(rectangle, clipstate_.limits)) return;
  recordRectangleFill(*style, rectangle);
  if (segstorestate_.withholdsDrawing()) return;
  const RecordingSuppressed quiet;
  rectfill_(*style, rectangle);
}

// The rectangle becomes a polygon of its corners and takes the polygon path, without the test
// against the clip limits that rfill_ makes.
void rtfill_(const int* fill, const int* line, const float* x1, const float* y1, const float* x2, const float* y2) {
  vexosc_(RoutineClass::Output, "vFillRect");
  const std::optional<FillStyle> style = checkedFillStyle(*fill, *line);
  if (!style || std::isnan(*x2) || std::isnan(*y2)) return;
  vertexbuffer_.clear();
  vertexbuffer_.add(cornersOf(Box2::spanning({*x1, *y1}, {*x2, *y2})));
  recordAndFill(*style, vertexbuffer_);
}
