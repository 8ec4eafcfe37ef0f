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

using namespace vexo;

namespace {

bool checkHatchStyle(int32_t style) {
  const bool valid = style >= 1 && style <= kHighestStyle;
  if (!valid) vexoer_(Message::BadHatchStyle);
  return valid;
}

void extendUnlessRepeated(Point2 vertex) {
  if (!coincide(vertex, vertexbuffer_.last().vertices.back())) vertexbuffer_.extend(vertex);
}

/// Records and fills the polygons in the vertex buffer.
void polygonfill2_(FillStyle style) {
  recordPolygonFill(style, vertexbuffer_);
  if (segstorestate_.withholdsDrawing()) return;
  const RecordingSuppressed quiet;
  fillpolygonset_(style, vertexbuffer_);
}

void fillFromCurrentPoint(FillStyle style, const float* x, const float* y, int32_t count, Addressing addressing) {
  Point2 vertex = vexo10_.ucur.xy();
  vertexbuffer_.clear();
  vertexbuffer_.start(vertex);
  for (int32_t i = 0; i < count; ++i) {
    vertex = addressing == Addressing::Absolute ? Point2{x[i], y[i]} : vertex + Point2{x[i], y[i]};
    extendUnlessRepeated(vertex);
    if (vertexbuffer_.vertexCount() > kMaxFillVertices) return vexoer_(Message::TooManyPoints);
  }
  polygonfill2_(style);
}

void fillPolygonSet(FillStyle style, std::span<const int32_t> counts, const float* x, const float* y) {
  vertexbuffer_.clear();
  for (const int32_t count : counts) {
    if (count > 0) vertexbuffer_.start({x[0], y[0]});
    for (int32_t i = 1; i < count; ++i) extendUnlessRepeated({x[i], y[i]});
    x += count;
    y += count;
  }
  if (!vertexbuffer_.empty()) polygonfill2_(style);
}

}  // namespace

void filswi_(const int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vSetFillMode");
  hatchstyles_.softwareFill = *mode != 0;
}

void hatdef_(const int* style, const float* spacing, const float* angle, const float* offsetAlong,
             const float* offsetAcross, const float* secondAngle, const int* crossed) {
  vexosc_(RoutineClass::NominatedDevice, "vDefineHatchStyle");
  if (!checkHatchStyle(*style)) return;
  if (*spacing < 0) warn(Message::NegativeHatchSpacing);
  hatchstyles_.style(*style) = {*spacing, *angle, *offsetAlong, *offsetAcross, *secondAngle, *crossed != 0};
}

void hatenq_(const int* style, float* spacing, float* angle, float* offsetAlong, float* offsetAcross,
             float* secondAngle, int* crossed) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqHatchStyle");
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
  if (const auto style = checkedFillStyle(*fill, *line, *boundary)) {
    fillFromCurrentPoint(*style, dx, dy, *n, Addressing::Relative);
  }
}

void pofto2_(const int* fill, const int* line, const int* boundary, const float* x, const float* y, const int* n) {
  vexosc_(RoutineClass::Output, "vFillPolygonTo2D");
  if (const auto style = checkedFillStyle(*fill, *line, *boundary)) {
    fillFromCurrentPoint(*style, x, y, *n, Addressing::Absolute);
  }
}

void psfto2_(const int* fill, const int* line, const int* boundary, const int* n, const int* counts, const float* x,
             const float* y) {
  vexosc_(RoutineClass::Output, "vFillPolygonSet2D");
  const std::span<const int32_t> checked = checkedPolygonCounts(*n, counts);
  if (checked.empty()) return;
  if (const auto style = checkedFillStyle(*fill, *line, *boundary)) fillPolygonSet(*style, checked, x, y);
}

void rfill_(const int* fill, const int* line, const float* x1, const float* y1, const float* x2, const float* y2) {
  vexosc_(RoutineClass::Output, "vFillPictureRect");
  const std::optional<FillStyle> style = checkedFillStyle(*fill, *line);
  const Box2 rectangle = Box2::spanning({*x1, *y1}, {*x2, *y2});
  if (!style || std::isnan(*x2) || std::isnan(*y2) || !shareArea(rectangle, clipstate_.limits)) return;
  recordRectangleFill(*style, rectangle);
  if (segstorestate_.withholdsDrawing()) return;
  const RecordingSuppressed quiet;
  rectfill_(*style, rectangle);
}

void rtfill_(const int* fill, const int* line, const float* x1, const float* y1, const float* x2, const float* y2) {
  vexosc_(RoutineClass::Output, "vFillRect");
  const std::optional<FillStyle> style = checkedFillStyle(*fill, *line);
  if (!style || std::isnan(*x2) || std::isnan(*y2)) return;
  vertexbuffer_.clear();
  vertexbuffer_.add(cornersOf(Box2::spanning({*x1, *y1}, {*x2, *y2})));
  polygonfill2_(*style);
}
