#include "kernel/store/store_pages.h"

#include <cstring>

#include "kernel/frame/errors.h"
#include "kernel/state/segment_state.h"
#include "kernel/workspace/work_array.h"
#include "platform/units.h"

namespace vexo {
namespace {

bool inMemory() { return segstorestate_.kind == StoreKind::Memory; }

int32_t workWordOf(int32_t position) { return segstorestate_.header.base + position - 1; }

bool isPageEnd(int32_t position) { return position % kStorePageWords == kStorePageWords - 1; }

/// Whether a position is that of a data or page-end word which can be read now.
bool isReadable(int32_t position) {
  if (position < 1 || position % kStorePageWords == 0) return false;
  if (!inMemory()) return cachedPage(segpaging_.present).page != kNoPage;
  const int32_t base = segstorestate_.header.base;
  return base >= 1 && int64_t{base} - 1 + int64_t{storePageOf(position)} * kStorePageWords <= vexowork.size;
}

bool isPageStart(int32_t link) { return link % kStorePageWords == 1 && link <= segstorestate_.header.highWater; }

int32_t wordAt(int32_t position) {
  if (inMemory()) return workspacegetint_(workWordOf(position));
  return cachedPage(segpaging_.present).words[static_cast<size_t>((position - 1) % kStorePageWords)];
}

bool reportDamage() {
  segpaging_.failed = true;
  vexoer_(Message::SegmentStoreDamaged);
  return false;
}

/// Moves a position on to the next page if its own ends there; false when no word can be read.
bool followLink(int32_t& position) {
  segpaging_.failed = false;
  if (!isReadable(position)) return reportDamage();
  if (!isPageEnd(position) || wordAt(position) != kPageContinuation) return true;
  const int32_t link = wordAt(position + 1);
  if (!isPageStart(link) || !isReadable(link)) return reportDamage();
  if (!inMemory() && !segstorepage_(link, PageSlot::Reading)) return false;
  position = link;
  return true;
}

PageSlot mirrorOf(PageSlot slot) { return static_cast<PageSlot>(codeOf(slot) ^ 2); }

/// The slots that are written to may be newer than the file, so their mirrors always copy from them.
bool takesFromMirror(int32_t position, PageSlot slot) {
  const int32_t page = storePageOf(position);
  if (slot == PageSlot::ExaminedHeader && position == segstorestate_.header.openSegment) return true;
  if (cachedPage(mirrorOf(slot)).page != page) return false;
  return slot >= PageSlot::ExaminedHeader || cachedPage(slot).page != page;
}

bool readPage(int32_t page, CachedPage& into) {
  return platform::readRecord(segpaging_.unit, page, std::as_writable_bytes(std::span(into.words))) == 0;
}

void widen(std::span<float, 4> extent, const Box2& box) {
  extent[0] = std::min(extent[0], box.xmin);
  extent[1] = std::max(extent[1], box.xmax);
  extent[2] = std::min(extent[2], box.ymin);
  extent[3] = std::max(extent[3], box.ymax);
}

}  // namespace

bool segstorepage_(int32_t position, PageSlot slot) {
  CachedPage& cached = cachedPage(slot);
  const int32_t page = storePageOf(position);
  segpaging_.present = slot;
  segpaging_.failed = false;
  if (takesFromMirror(position, slot)) {
    cached.words = cachedPage(mirrorOf(slot)).words;
  } else if (position < 1 || (cached.page != page && !readPage(page, cached))) {
    cached = {};
    return reportDamage();
  }
  cached.page = page;
  return true;
}

int32_t segstoregetint_(int32_t& position) { return followLink(position) ? wordAt(position++) : 0; }

float segstoregetreal_(int32_t& position) {
  if (!followLink(position)) return 0;
  const int32_t at = position++;
  return isPageEnd(at) ? 0 : std::bit_cast<float>(wordAt(at));  // a page's end holds markers, never a real
}

void segstoreputreal_(float value, int32_t position) { workspaceputreal_(value, workWordOf(position)); }

void widensegmentextent_(const Box2& box) {
  if (!segdrawmode_.widensExtent() || segstorestate_.kind == StoreKind::None) return;
  if (inMemory()) {
    const int32_t header = segstorestate_.extentOwner;
    if (isReadable(header)) widen(workspaceWords(workWordOf(header + kExtentOffset), 4).first<4>(), box);
    return;
  }
  int32_t* words = &cachedPage(PageSlot::DrawnHeader).words[kExtentOffset];
  std::array<float, 4> extent;
  std::memcpy(extent.data(), words, sizeof extent);
  widen(extent, box);
  std::memcpy(words, extent.data(), sizeof extent);
}

void widensegmentextent_(std::span<const Point2> points) {
  if (points.empty()) return;
  Box2 box = Box2::spanning(points[0], points[0]);
  for (const Point2 point : points) box.widen(point);
  widensegmentextent_(box);
}

}  // namespace vexo
