/// Turns captured points into C polylines, in 2D or 3D.
#pragma once

#include "capi/convert.h"

namespace vexo {

/// `enquire(int* lengths, const Coordinates<Point>& at)` makes the call and returns the number of polylines held.
/// The result is the number that fitted whole.
template <class Point, class Polyline, class Enquire>
int capturedPolylines(int maxPoints, Point* points, int maxLines, Polyline* lines, Enquire enquire) {
  const Temporary<int> lengths(maxLines);
  const Coordinates<Point> at(maxPoints);
  if (!lengths || !at) return 0;
  const int available = std::min(enquire(lengths.data(), at), maxLines);

  int filled = 0;
  int used = 0;
  for (; filled < available && used + lengths[filled] <= maxPoints; ++filled) {
    lines[filled] = {lengths[filled], points + used};
    used += lengths[filled];
  }
  at.copyTo(points, used);
  return filled;
}

}  // namespace vexo
