/// The words and pages of the segment store, as far as the kernel needs them. A store position counts words from 1. A
/// page holds 256: 254 of data, then the place for a continuation marker and for the position of the next page.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "kernel/geometry/point.h"

namespace vexo {

inline constexpr int32_t kStorePageWords = 256;
inline constexpr int32_t kPageContinuation = INT32_MIN + 29;  ///< the header word of record type 29
inline constexpr int32_t kExtentOffset = 122;                 ///< of xmin, xmax, ymin, ymax in a segment's header

/// The page of a data position, which is also its record in the file store.
constexpr int32_t storePageOf(int32_t position) { return position / kStorePageWords + 1; }

/// The file store's cache slots. The first two are written to, and the last two mirror them for reading.
enum class PageSlot { DrawnHeader = 0, Writing = 1, ExaminedHeader = 2, Reading = 3 };

inline constexpr int32_t kNoPage = -1;

struct CachedPage {
  int32_t page = kNoPage;
  std::array<int32_t, kStorePageWords> words{};
};
inline std::array<CachedPage, 4> segpagecache_;

inline CachedPage& cachedPage(PageSlot slot) { return segpagecache_[static_cast<size_t>(slot)]; }

struct StorePaging {
  int32_t unit = -1;                         ///< of the file store's scratch file; -1 while it is not open
  PageSlot present = PageSlot::DrawnHeader;  ///< the slot that reads come from
  bool failed = false;                       ///< the last read or page change reported error 157
};
inline StorePaging segpaging_;

/// File store: brings the page of a position into a slot, which becomes the present one. When the page cannot be read
/// it reports error 157, leaves the slot empty and returns false.
bool segstorepage_(int32_t position, PageSlot slot);

/// Read a word and advance the position, following a page link; in the file store its page must be present. A bad
/// position or link reports error 157, sets segpaging_.failed and gives 0 without advancing.
int32_t segstoregetint_(int32_t& position);
float segstoregetreal_(int32_t& position);

/// Memory store only.
void segstoreputreal_(float value, int32_t position);

/// Widen the extent of the segment being recorded or replayed, if there is one.
void widensegmentextent_(const Box2& box);
void widensegmentextent_(std::span<const Point2> points);

}  // namespace vexo
