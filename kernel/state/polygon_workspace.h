/// The polygon workspace, which captures polygons from ordinary drawing, and its identifier lists.
#pragma once

#include <cstdint>

namespace vexo {

/// Each captured polygon is a header of this many words (vertex count, identifier, xmin, xmax, ymin,
/// ymax, two spare) followed by x, y pairs in transformed coordinates.
inline constexpr int32_t kPolygonHeaderWords = 8;

struct PolygonWorkspace {
  int32_t buffer = 0;  ///< slot of the work array; 0 while there is no workspace
  int32_t start = 0;   ///< first word in the work array
  int32_t size = 0;    ///< words
  int32_t polygonCount = 0;
  int32_t vertexCount = 0;
  int32_t headerOffset = kPolygonHeaderWords;  ///< where the current polygon's header ends
  int32_t nextFree = kPolygonHeaderWords;      ///< equals `headerOffset` while that polygon is empty
  bool captureOn = false;                      ///< between the start and the end of a polygon
  bool suspended = false;                      ///< capture was suspended outside a polygon
  bool suspendedInPolygon = false;             ///< lasts until the next start or end of a polygon
  bool reportOverflow = false;                 ///< armed by the entry check, cleared by the report
};
inline PolygonWorkspace polyworkspace_;

/// Polygon identifiers, one to a word, in a buffer of the work array.
struct IdentifierList {
  int32_t buffer = 0;  ///< slot of the work array; 0 while there is no list
  int32_t start = 0;
  int32_t length = 0;
};

struct PolygonLists {
  int32_t ident = 0;  ///< given to the polygons that end from now on
  IdentifierList selection;
  IdentifierList window;
  IdentifierList mask;
};
inline PolygonLists polylists_;

}  // namespace vexo
