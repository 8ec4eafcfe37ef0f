/*
 * Grows the box in segstorestate_ that bounds a segment's drawing; points go through the box form
 * singly, and erasing or drawing outside a segment changes nothing.
 */
#include "kernel/store/store_pages.h"

#include "kernel/state/segment_state.h"

namespace vexo {

void widensegmentextent_(const Box2& box) {
  if (!segdrawmode_.widensExtent()) return;
  Box2& extent = segstorestate_.drawnExtent;
  extent = {std::min(extent.xmin, box.xmin), std::max(extent.xmax, box.xmax), std::min(extent.ymin, box.ymin),
            std::max(extent.ymax, box.ymax)};
}

void widensegmentextent_(std::span<const Point2> points) {
  for (const Point2 point : points) widensegmentextent_(Box2::spanning(point, point));
}

}  // namespace vexo
