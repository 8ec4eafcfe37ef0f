/// Filling polygon sets and rectangles, by the device where it can and by hatching where it cannot.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/device/driver_op.h"
#include "kernel/geometry/polygon_set.h"

namespace vexo {

/// How an area is to be filled.
struct FillStyle {
  int32_t fill = kSolidFill;  ///< `kOutlineFill`, `kSolidFill` or a hatch style
  int32_t line = 0;           ///< line style 1 to 256; 0 keeps the current attributes
  bool boundary = false;      ///< the window's outline is one more polygon: fill the outside
};

/// The most vertices that a drawing routine accepts for one fill.
inline constexpr int32_t kMaxFillVertices = 2048;

/// The words that one fill may use when it does not take its room from the work array.
inline constexpr int64_t kVertexBufferWords = 40960;

/// Where callers may assemble the polygons of a fill without allocating. No fill writes to it.
inline PolygonSet vertexbuffer_;

/// Fills polygons given in user coordinates. Records nothing; the line attributes are kept.
void fillpolygonset_(FillStyle style, const PolygonSet& polygons);

/// The same for polygons in space, which are projected unless the device takes them as they are.
void polygonsetfill3_(FillStyle style, const PolygonSet3& polygons);

/// Fills polygons given in transformed coordinates, with the line attributes as they stand:
/// `style.line` is not looked at (see `FillAttributes`).
void devicefill_(FillStyle style, const PolygonSet& polygons);

/// Fills polygons given in transformed coordinates as the polygon workspace does: the room comes
/// from the work array, and a device that declines a hatch style above 16 is asked to fill solid.
void fillWorkspacePolygons(FillStyle style, const PolygonSet& polygons);

/// Fills the selected polygons of the polygon workspace.
void fillselectedpolygons_(FillStyle style);

/// Fills a rectangle given in transformed coordinates; `style.boundary` is not looked at.
void rectfill_(FillStyle style, Box2 rectangle);

/// Offers the outline of a wide line (transformed coordinates) to the device as a solid area,
/// clipped and masked. False when the caller must fill it. Safe to call while hatching.
bool widelinefill_(std::span<const Point2> outline);

/// Draws a closed outline (transformed coordinates) with the current line attributes, and leaves a move pending.
void drawOutline(std::span<const Point2> vertices, float z);

/// Makes the line attributes of a fill current. When it ends the former ones return, and a move is
/// pending. It uses line style 0, so it cannot be nested.
class FillAttributes {
 public:
  explicit FillAttributes(FillStyle style);
  ~FillAttributes();
  FillAttributes(const FillAttributes&) = delete;
  FillAttributes& operator=(const FillAttributes&) = delete;
};

/// The polygons in the plane at this z. The result lasts until the next call.
const PolygonSet3& liftedTo(float z, const PolygonSet& polygons);

}  // namespace vexo
