/// Bresenham's walk down a line, which can stop at the foot of one band and go on in the next.
#pragma once

#include <algorithm>
#include <cstdint>

#include "raster/scan/raster_state.h"

namespace vexo {

/// Coordinates are kept from 0 to this, so that an error term fits its word.
inline constexpr int32_t kFarthestPixel = 1 << 29;

struct LineWalk {
  Pixel upper;
  Pixel lower;
  int32_t x = 0;      ///< the column reached
  int32_t error = 0;  ///< at 0 or above, the next step is diagonal

  /// A level line is walked from `from`, any other from its upper end.
  static constexpr LineWalk between(Pixel from, Pixel to) {
    LineWalk walk = to.y < from.y ? LineWalk{to, from, to.x} : LineWalk{from, to, from.x};
    walk.error = 2 * std::min(walk.across(), walk.down()) - std::max(walk.across(), walk.down());
    return walk;
  }
  constexpr int32_t across() const { return std::max(lower.x - upper.x, upper.x - lower.x); }
  constexpr int32_t down() const { return lower.y - upper.y; }
  constexpr int32_t step() const { return lower.x >= upper.x ? 1 : -1; }

  /// Calls `plot(Pixel)` from row `top` to row `bottom`; true when the line ends there. Of the pixels of a row that
  /// lie right of `lastColumn`, only a few are plotted.
  template <class Plot>
  bool walkRows(int32_t top, int32_t bottom, int32_t lastColumn, Plot plot) {
    const bool steep = across() < down();
    const int32_t straight = 2 * (steep ? across() : down());
    const int32_t diagonal = straight - 2 * (steep ? down() : across());
    int32_t y = std::max(upper.y, top);
    do {
      plot(Pixel{x, y});
      if (!steep && x > lastColumn) skipAlongRow(lastColumn);
      if (steep ? y == lower.y : x == lower.x) return true;
      if (!steep || error >= 0) x += step();
      if (steep || error >= 0) ++y;
      error += error >= 0 ? diagonal : straight;
    } while (y <= bottom);
    return false;
  }

 private:
  /// Takes at once the straight steps that stay right of the column.
  void skipAlongRow(int32_t lastColumn) {
    int32_t steps = step() > 0 ? lower.x - x : x - std::max(lower.x, lastColumn + 1);
    if (down() > 0) steps = std::clamp(-error / (2 * down()), 0, steps);
    x += steps * step();
    error += steps * 2 * down();
  }
};

}  // namespace vexo
