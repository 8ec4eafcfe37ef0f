/*
 * Checks the arguments of fill routines: style codes are brought into range, and polygon counts
 * are accepted as a whole or refused with an empty span.
 */
#include "draw2d/fill_arguments.h"

#include <numeric>

#include "kernel/frame/errors.h"
#include "kernel/state/line_state.h"

namespace vexo {

std::optional<FillStyle> checkedFillStyle(int32_t fill, int32_t line, int32_t boundary) {
  if (fill != kOutlineFill) fill = absOrWarn(fill, Message::BadFillStyle);
  line = absOrWarn(line, Message::NegativeFillLineStyle);
  // Tested after both codes, so bad ones are warned about even when nothing will be drawn.
  if (!linestyles_.current.visible) return std::nullopt;
  return FillStyle{fill > kHighestStyle ? kSolidFill : fill, line > kHighestStyle ? 0 : line, boundary != 0};
}

std::span<const int32_t> checkedPolygonCounts(int32_t polygons, const int32_t* counts) {
  // A negative number is raised to 0 first, as it would otherwise convert to an enormous size.
  const std::span all(counts, static_cast<size_t>(std::max(polygons, 0)));
  if (polygons < 0 || std::ranges::any_of(all, [](int32_t count) { return count < 0; })) {
    vexoer_(Message::NegativePolygonCount);
    return {};
  }
  // The 64-bit starting value keeps the sum from overflowing.
  if (std::accumulate(all.begin(), all.end(), int64_t{0}) > kMaxFillVertices) {
    vexoer_(Message::TooManyPoints);
    return {};
  }
  return all;
}

}  // namespace vexo
