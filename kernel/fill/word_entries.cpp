// The two exported entries that reach the hatch sweep and the polygon clipper by positions in the work array.
#include "kernel/clip/region_clip.h"
#include "kernel/fill/hatching.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/frame/errors.h"
#include "kernel/state/device_block.h"
#include "kernel/workspace/work_array.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

/// A vertex record holds x, y and the number of the next record of its ring; the other words are spare.
constexpr int32_t kRecordWords = 7;

bool inWorkArray(int32_t first, int64_t words) {
  return first >= 1 && words >= 0 && first + words - 1 <= vexowork.size;
}

/// Writes one ring of records for each polygon, downwards from record `top`.
void writeRings(const PolygonSet& polygons, int32_t points, int32_t links, int32_t top) {
  for (const PolygonView polygon : polygons) {
    const int32_t ringStart = top;
    for (const Point2& vertex : polygon.vertices) {
      const int32_t offset = --top * kRecordWords;
      workspaceputreal_(vertex.x, points + offset);
      workspaceputreal_(vertex.y, points + offset + 1);
      workspaceputint_(&vertex == &polygon.vertices.back() ? ringStart : top, links + offset + 2);
    }
  }
}

void vfkgen_(int32_t points, int32_t links, int32_t capacity, int32_t count) {
  PolygonSet subject;
  subject.start(nextvertex_());
  for (int32_t i = 1; i < count; ++i) subject.extend(nextvertex_());

  PolygonSet result;
  if (clippolygonset_(subject, RegionKind::Window, INT64_MAX, result) == ClipStatus::SelfCrossing) {
    vexoer_(Message::SelfCrossingPolygon);
  } else if (result.vertexCount() > static_cast<size_t>(capacity)) {
    vexoer_(Message::NoRoomForClipping);
  } else {
    writeRings(result, points, links, capacity);
  }
}

}  // namespace

void vfgen_(const int* edges1, const int* edges2, const int* edges3, const int* edges4, const int* edges5,
            const int* edgeCount, const int* crossings, const int* capacity, int* status) {
  const auto holdsEdges = [&](const int* first) { return inWorkArray(*first, *edgeCount); };
  if (!std::ranges::all_of(std::array{edges1, edges2, edges3, edges4, edges5}, holdsEdges) ||
      !inWorkArray(*crossings, *capacity)) {
    *status = codeOf(Message::NoRoomForHatching);
  } else if (vexo10_.libstate == LibraryState::SegmentOpen && !vfagen_(*capacity)) {
    *status = -codeOf(Message::NoRoomForHatching);
  }
}

void vfkgn_(const int* points, const int* links, const int* capacity, const int* count) {
  const int64_t words = int64_t{*capacity} * kRecordWords;
  if (!inWorkArray(*points, words) || !inWorkArray(*links, words) || *count > *capacity) {
    vexoer_(Message::NoRoomForClipping);
  } else if (*count > 0) {
    vfkgen_(*points, *links, *capacity, *count);
  }
}
