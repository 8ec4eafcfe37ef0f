/// The records of text, fills and facets as values, for the replay and the hit test alike.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "draw2d/text/escapes.h"
#include "draw2d/text/text_records.h"
#include "draw3d/render/facets.h"
#include "kernel/fill/polygon_fill.h"
#include "segments/store/records.h"

namespace vexo {

struct TextRecord {
  TextKind kind;
  int32_t fitMode = 0;
  ShortString characters;
  Point3 start;
  std::span<const float> x, y;  ///< of a path
  Point2 from, to;              ///< of a fit
};
TextRecord textOf(const Record& record);

/// The shapes of a fill: a rectangle or flat polygons in transformed coordinates, or polygons in user coordinates.
enum class FillShape { Rectangle, Transformed, User, User3D };

/// Used again and again, it stops allocating.
struct FillRecord {
  FillShape shape = FillShape::Rectangle;
  FillStyle style;
  bool inSoftware = false;
  Box2 rectangle;
  PolygonSet polygons;
  PolygonSet3 polygons3;

  /// What is in transformed coordinates comes with the segment matrix applied.
  void decode(const Record& record);
};

/// The colours of the facet, if it has any, are kept in `colours`.
FacetRecord facetOf(const Record& record, std::vector<int32_t>& colours);

/// A user point in transformed coordinates, with its depth. One behind the eye lies out of all reach.
Point3 transformpoint_(Point3 point);

/// A device that takes facets leaves the kernel nothing to measure.
void widenExtentBy(const FacetRecord& facet);

}  // namespace vexo
