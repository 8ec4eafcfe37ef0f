/*
 * Reads, writes and allocates the pages of the segment store, which lie either in the work array
 * or in a direct-access file. File pages pass through a cache of four slots, and a changed page
 * reaches the file only when its slot is given to another. Freed pages form a list linked through
 * their first words, and allocation takes from it before extending the store.
 */
#include "segments/store/pages.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "kernel/frame/errors.h"
#include "kernel/state/segment_state.h"
#include "kernel/workspace/work_array.h"
#include "platform/units.h"

namespace vexo {
namespace {

constexpr int32_t kNoPage = -1;

struct CachedPage {
  int32_t index = kNoPage;
  bool changed = false;  ///< newer than the file
  uint64_t lastUse = 0;
  Page words{};
};
std::array<CachedPage, 4> segpagecache_;
uint64_t cacheUses = 0;

/// The memory store's free list, which is in ascending order, as a set in which a page's neighbours are found at once.
/// Never destroyed, because a program may close the library from an exit handler.
std::set<int32_t>& freePageIndex() {
  static auto* const pages = new std::set<int32_t>;
  return *pages;
}

bool inMemory() { return segstorestate_.kind == StoreKind::Memory; }

/// Gives a slot to another page.
void reassign(CachedPage& slot, int32_t index) {
  if (slot.changed &&
      platform::writeRecord(segpaging_.unit, slot.index + 1, std::as_bytes(std::span(slot.words))) != 0) {
    vexoer_(Message::SegmentStoreDamaged);
  }
  slot = {.index = index};
}

enum class Contents : bool { Overwritten, Needed };

// The reference holds only until the next call, which may give the slot to another page. After a
// failed read the slot has no page: loads then see zeros and stores are dropped.
CachedPage& segstorepage_(int32_t position, Contents contents) {
  const int32_t index = pageIndexOf(position);
  auto slot = std::ranges::find(segpagecache_, index, &CachedPage::index);
  if (slot == segpagecache_.end()) {
    // Uses are counted from 1, so slots never used, at 0, are taken before the least recently used
    // page.
    slot = std::ranges::min_element(segpagecache_, {}, &CachedPage::lastUse);
    reassign(*slot, index);
    if (contents == Contents::Overwritten) {
      // The fresh slot is all zeros, so storing a zero page would compare equal and never be
      // marked. Marking it here makes sure that it reaches the file.
      slot->changed = true;
    } else if (platform::readRecord(segpaging_.unit, index + 1, std::as_writable_bytes(std::span(slot->words))) != 0) {
      *slot = {};
      vexoer_(Message::SegmentStoreDamaged);
    }
  }
  slot->lastUse = ++cacheUses;
  return *slot;
}

float* inWorkArray(int32_t position) { return workspaceWords(segstorestate_.header.base + position - 1, 1).data(); }

int32_t takeFreePage() {
  StoreHeader& store = segstorestate_.header;
  const int32_t page = store.freePages;
  if (inMemory()) {
    std::set<int32_t>& pages = freePageIndex();
    pages.erase(page);
    store.freePages = pages.empty() ? 0 : *pages.begin();
  } else {
    const int32_t next = loadAt(page);
    // A link that is not the start of a page within the store ends the list.
    store.freePages = isTakenPage(next) ? next : 0;
  }
  return page;
}

}  // namespace

int32_t pagesTaken() {
  // Freed pages count too, since freeing leaves the high-water mark alone.
  const int32_t highWater = segstorestate_.header.highWater;
  return highWater == 0 ? 0 : pageIndexOf(highWater) + 1;
}

bool isTakenPage(int32_t position) {
  return position >= 1 && offsetInPage(position) == 0 && position <= segstorestate_.header.highWater;
}

void loadBytes(int32_t position, std::span<std::byte> bytes) {
  const void* source = inMemory() ? static_cast<void*>(inWorkArray(position))
                                  : &segstorepage_(position, Contents::Needed).words[offsetInPage(position)];
  std::memcpy(bytes.data(), source, bytes.size());
}

void storeBytes(int32_t position, std::span<const std::byte> bytes) {
  if (inMemory()) {
    std::memcpy(inWorkArray(position), bytes.data(), bytes.size());
    return;
  }
  CachedPage& page = segstorepage_(position, bytes.size() == sizeof(Page) ? Contents::Overwritten : Contents::Needed);
  int32_t* target = &page.words[offsetInPage(position)];
  // Most redraws leave a header as it was, and need not write to the file.
  if (page.index == kNoPage || std::memcmp(target, bytes.data(), bytes.size()) == 0) return;
  std::memcpy(target, bytes.data(), bytes.size());
  page.changed = true;
}

bool hasRoomFor(int64_t pages) {
  const int32_t capacity = inMemory() ? segstorestate_.header.capacity : kLargestInteger;
  // With room for 10 pages, 7 taken and 2 of those free, 5 more fit. For a file the set of free
  // pages stays empty.
  return pages <= capacity / kStorePageWords - pagesTaken() + std::ssize(freePageIndex());
}

int32_t segmentpagealloc_() {
  StoreHeader& store = segstorestate_.header;
  // Room is not checked here, so callers ask `hasRoomFor` first.
  const int32_t page = store.freePages != 0 ? takeFreePage() : startOfPage(pagesTaken());
  store.highWater = std::max(store.highWater, page);
  storeAt(page, Page{});
  return page;
}

void segmentpagefree_(int32_t page) {
  int32_t& head = segstorestate_.header.freePages;
  if (!inMemory()) {
    storeAt(page, head);
    head = page;
    return;
  }
  std::set<int32_t>& pages = freePageIndex();
  // With pages A and C free, freeing B between them links B to C and A to B.
  const auto place = pages.insert(page).first;
  storeAt(page, std::next(place) == pages.end() ? 0 : *std::next(place));
  if (place != pages.begin()) storeAt(*std::prev(place), page);
  head = *pages.begin();
}

void forgetPages() {
  // Changed pages are dropped without being written to the file.
  segpagecache_ = {};
  freePageIndex().clear();
  segstorestate_.header.freePages = segstorestate_.header.highWater = 0;
}

}  // namespace vexo
