#include "draw2d/point_output.h"

#include "kernel/frame/errors.h"
#include "kernel/state/line_state.h"
#include "kernel/state/segment_state.h"

namespace vexo {

void pointout_(Point3 target, Pen pen) {
  if (segstorestate_.recording()) recordPoint(target, linestyles_.current.visible ? pen : Pen::Up);
  movedraw_(target, pen);
}

void drawPolyline(const CoordinateArrays& points, int32_t count, Addressing addressing) {
  if (count < 0) return vexoer_(Message::NegativePointCount);
  for (int32_t i = 0; i < count; ++i) pointout_(points.target(i, addressing), Pen::Down);
}

void drawPolylineSet(const CoordinateArrays& points, const int32_t* counts, int32_t lineCount) {
  size_t next = 0;
  for (int32_t line = 0; line < lineCount; ++line) {
    pointout_(points.target(next++, Addressing::Absolute), Pen::Up);
    for (int32_t i = 1; i < counts[line]; ++i) pointout_(points.target(next++, Addressing::Absolute), Pen::Down);
  }
}

}  // namespace vexo
