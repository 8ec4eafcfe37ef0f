/// Posting fills to the segment store.
#pragma once

#include <cstdint>

#include "kernel/fill/polygon_fill.h"

namespace vexo {

/// The style word of a fill record: nine bits for the line style, nine for the fill style plus 1, then these flags.
inline constexpr int32_t kStyleFieldValues = 512;
inline constexpr int32_t kBoundaryBit = 1 << 18;
inline constexpr int32_t kUserCoordinatesBit = 1 << 19;  ///< without it, flat polygons are already transformed

constexpr int32_t styleWordOf(FillStyle style) {
  return (style.fill + 1) * kStyleFieldValues + style.line + (style.boundary ? kBoundaryBit : 0);
}

constexpr FillStyle fillStyleOf(int32_t word) {
  return {word / kStyleFieldValues % kStyleFieldValues - 1, word % kStyleFieldValues, (word & kBoundaryBit) != 0};
}

/// The integers are the fill mode and the style word; the reals are the lower left and the upper right corner.
void recordRectangleFill(FillStyle style, const Box2& rectangle);

/// For polygons in user coordinates. The integers are their number and the style word.
void recordPolygonFill(FillStyle style, const PolygonSet& polygons);
void recordPolygonFill(FillStyle style, const PolygonSet3& polygons);

/// The same for polygons in transformed coordinates.
void recordWorkspaceFill(FillStyle style, const PolygonSet& polygons);

}  // namespace vexo
