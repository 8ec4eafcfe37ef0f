/*
 * Keeps segments in two linked lists, by number and by creation, whose links lie in the stored
 * headers and whose ends lie in the store header. A map in memory mirrors the number list, so
 * adding, removing and renumbering change both together. Removal takes a segment out of both lists
 * before its pages are freed. The segments shown on the present device are remembered apart from
 * the store.
 */
#include "segments/store/directory.h"

#include <map>
#include <set>

#include "kernel/frame/errors.h"
#include "kernel/frame/segment_numbers.h"
#include "kernel/state/device_description.h"
#include "segments/store/records.h"

namespace vexo {
namespace {

/// From numbers to header positions, so that nothing need walk the stored list.
using SegmentIndex = std::map<int32_t, int32_t>;

/// Never destroyed, because a program may close the library from an exit handler.
SegmentIndex& segmentIndex() {
  static auto* const index = new SegmentIndex;
  return *index;
}

/// The segments that the device nominated last shows, by header position. A new device shows none of them yet.
struct ShownSegments {
  int32_t nomination = 0;
  std::set<int32_t> segments;
};

// A new nomination is noticed only here, by comparing counts, so the set must be reached through
// this function.
std::set<int32_t>& shownSegments() {
  static auto* const shown = new ShownSegments;
  if (shown->nomination != segstorestate_.nominations) {
    shown->segments.clear();
    shown->nomination = segstorestate_.nominations;
  }
  return shown->segments;
}

/// Sets a link of a segment or, when there is no segment, the end of the list that stands for it.
void setLink(int32_t segment, int32_t SegmentHeader::*link, int32_t& listEnd, int32_t target) {
  if (isTakenPage(segment)) {
    editHeader(segment, [&](SegmentHeader& header) { header.*link = target; });
  } else {
    listEnd = target;
  }
}

/// Makes the stored number list lead to this place of the index.
void linkUpTo(SegmentIndex::iterator place) {
  // At the end of the index, the last segment's link becomes 0, or the list head does when the
  // index is empty.
  const SegmentIndex& index = segmentIndex();
  const int32_t previous = place == index.begin() ? 0 : std::prev(place)->second;
  const int32_t target = place == index.end() ? 0 : place->second;
  setLink(previous, &SegmentHeader::nextByNumber, segstorestate_.header.lowestNumbered, target);
}

void linkByNumber(int32_t segment, int32_t number) {
  const auto place = segmentIndex().emplace(number, segment).first;
  // With 3 and 9 in the index, adding 5 links 3 to 5 and then 5 to 9.
  linkUpTo(place);
  linkUpTo(std::next(place));
}

void unlinkByNumber(int32_t number) {
  const auto place = segmentIndex().find(number);
  if (place != segmentIndex().end()) linkUpTo(segmentIndex().erase(place));
}

void freePages(int32_t page, int32_t lastPage) {
  for (int32_t left = pagesTaken(); left > 0 && page != 0; --left) {
    // The next page is read first because freeing can write a free-list link over this one. The
    // count bounds the walk even if the chain loops.
    const int32_t next = page == lastPage ? 0 : pageAfter(page);
    segmentpagefree_(page);
    page = next;
  }
}

void selectRange(int64_t first, int64_t last, std::vector<int32_t>& selected) {
  if (first > last) return;
  const SegmentIndex& index = segmentIndex();
  for (auto at = index.lower_bound(saturate(first)); at != index.end() && at->first <= last; ++at) {
    selected.push_back(at->second);
  }
}

}  // namespace

int32_t findSegment(int32_t number) {
  const auto place = segmentIndex().find(number);
  return place == segmentIndex().end() ? 0 : place->second;
}

std::vector<int32_t> segmentselect_(int32_t selector) {
  const int32_t number = magnitude(selector);
  SegmentRange named = findsegmentgroup_(number);
  // Where 7 names no group, selector 7 gives just 7, and -7 gives 1 to 6 and 8 up to the highest.
  if (named.first <= 0) named = {number, number};
  if (selector == -1) named = {};

  std::vector<int32_t> selected;
  if (selector >= 0) {
    selectRange(named.first, named.last, selected);
  } else {
    selectRange(1, named.first - 1, selected);
    // Widening before adding 1 keeps a range that ends at the largest integer from overflowing.
    selectRange(int64_t{named.last} + 1, vexo08_.highestSegment, selected);
  }
  return selected;
}

std::vector<int32_t> selectOrWarn(int32_t selector) {
  std::vector<int32_t> selected = segmentselect_(selector);
  if (selected.empty()) warn(Message::NoSuchSegment);
  return selected;
}

std::vector<int32_t> segmentsInCreationOrder() {
  std::vector<int32_t> segments;
  int32_t segment = segstorestate_.header.firstCreated;
  // The size of the index limits the walk if damaged links form a ring.
  for (; isTakenPage(segment) && segments.size() < segmentIndex().size(); segment = headerOf(segment).nextCreated) {
    segments.push_back(segment);
  }
  return segments;
}

int32_t addSegment(SegmentHeader header) {
  StoreHeader& store = segstorestate_.header;
  const int32_t segment = segmentpagealloc_();
  header.previousCreated = store.lastCreated;
  header.records = {segment + kHeaderWords, segment, segment + kHeaderWords};
  storeAt(segment, header);
  storeAt(header.records.end, headerWord(RecordType::End));

  // The header must be stored by now, since linking edits it in the store; storing the local copy
  // later would wipe out its link by number.
  linkByNumber(segment, header.number);
  setLink(store.lastCreated, &SegmentHeader::nextCreated, store.firstCreated, segment);
  store.lastCreated = segment;
  return segment;
}

void removeSegment(int32_t segment) {
  StoreHeader& store = segstorestate_.header;
  const SegmentHeader header = headerOf(segment);
  unlinkByNumber(header.number);
  setLink(header.previousCreated, &SegmentHeader::nextCreated, store.firstCreated, header.nextCreated);
  setLink(header.nextCreated, &SegmentHeader::previousCreated, store.lastCreated, header.previousCreated);
  freePages(segment, header.records.lastPage);
  // A later segment may get the same position, and must not count as shown because of this one.
  shownSegments().erase(segment);
}

void renumberSegment(int32_t segment, int32_t number) {
  // The index is keyed by the old number, so unlinking must come before the header changes.
  // Position and creation order stay as they are.
  unlinkByNumber(headerOf(segment).number);
  editHeader(segment, [&](SegmentHeader& header) { header.number = number; });
  linkByNumber(segment, number);
}

void indexSegment(int32_t segment) { segmentIndex().emplace(headerOf(segment).number, segment); }

void noteShown(int32_t segment, bool shown) {
  if (shown) {
    shownSegments().insert(segment);
  } else {
    shownSegments().erase(segment);
  }
}

bool isShown(int32_t segment) { return shownSegments().contains(segment); }

void emptyStore() {
  StoreHeader& store = segstorestate_.header;
  // Base and capacity describe the room, not its contents, so they are carried over.
  store = {.base = store.base, .capacity = store.capacity};
  segstorestate_.openSegmentVisible = true;
  segmentIndex().clear();
  shownSegments().clear();
  forgetPages();
}

}  // namespace vexo
