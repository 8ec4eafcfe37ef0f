/// What the kernel does for the segment store: it opens the file for its pages, and measures what is drawn.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/geometry/point.h"

namespace vexo {

inline constexpr int32_t kStorePageWords = 256;

struct StorePaging {
  int32_t unit = -1;       ///< of the file store's scratch file; -1 while it is not open
  int32_t workBuffer = 0;  ///< the memory store's slot in the work array; 0 while there is none
};
inline StorePaging segpaging_;

/// Widen the extent of the segment being recorded or replayed, if there is one.
void widensegmentextent_(const Box2& box);
void widensegmentextent_(std::span<const Point2> points);

}  // namespace vexo
