/// The segments that the store holds: their headers, their two lists, and finding them. A segment is known by the
/// position of its header, which starts its first page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "segments/store/pages.h"
#include "segments/store/snapshots.h"
#include "segments/store/store.h"

namespace vexo {

/// Where a segment's records are.
struct RecordPositions {
  int32_t first = 0;
  int32_t lastPage = 0;
  int32_t end = 0;  ///< of the end marker, where the next record goes
};

/// Part of the archive format. Links are header positions; 0 is none.
struct SegmentHeader {
  int32_t visible = 1;
  int32_t sensitive = 0;
  int32_t hue = 0;
  int32_t marked = 0;
  float intensity = 0;
  Matrix4 current;    ///< the transformation when the segment was opened
  ViewSnapshot view;  ///< of the last normal drawing, as is `frame`
  Point2 origin;
  SegmentPlacement placement;
  PlaneMatrix matrix = kPlaneIdentity;
  AttributeSnapshot attributes;  ///< when the segment was opened
  FrameSnapshot frame;
  int32_t number = 0;
  int32_t nextByNumber = 0;
  int32_t nextCreated = 0;
  int32_t previousCreated = 0;
  RecordPositions records;
  Box2 extent;
};

inline constexpr int32_t kHeaderWords = 126;
static_assert(sizeof(SegmentHeader) == kHeaderWords * sizeof(int32_t));
inline constexpr int32_t kRecordPositionsOffset = offsetof(SegmentHeader, records) / sizeof(int32_t);

inline SegmentHeader headerOf(int32_t segment) { return loadAt<SegmentHeader>(segment); }

/// Changes a header. No other change to it may happen meanwhile, as a redraw makes.
template <class Change>
void editHeader(int32_t segment, Change change) {
  SegmentHeader header = headerOf(segment);
  change(header);
  storeAt(segment, header);
}

/// 0 when no segment has the number.
int32_t findSegment(int32_t number);
/// The segments that a selector names, by ascending number.
std::vector<int32_t> segmentselect_(int32_t selector);
/// The same with warning 81 when there are none.
std::vector<int32_t> selectOrWarn(int32_t selector);
std::vector<int32_t> segmentsInCreationOrder();

/// Stores a header as the newest segment, without records. There must be room for a page and no segment of its number.
int32_t addSegment(SegmentHeader header);
/// Unlinks a segment and frees its pages.
void removeSegment(int32_t segment);
/// No segment may have the new number.
void renumberSegment(int32_t segment, int32_t number);
/// Makes a segment known that is linked in already, as those of an archive are.
void indexSegment(int32_t segment);

/// Whether the present device shows a segment: one that it has not drawn cannot be erased from it.
void noteShown(int32_t segment, bool shown);
[[nodiscard]] bool isShown(int32_t segment);

/// Forgets all segments and pages, the open segment too.
void emptyStore();

}  // namespace vexo
