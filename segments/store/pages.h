/// The pages of the segment store, in the work array or in a scratch file. A store position counts words from 1. A page
/// holds 256: 254 of data, then the place for a continuation marker and for the position of the next page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "kernel/store/store_pages.h"

namespace vexo {

inline constexpr int32_t kPageDataWords = kStorePageWords - 2;

using Page = std::array<int32_t, kStorePageWords>;

constexpr int32_t offsetInPage(int32_t position) { return (position - 1) % kStorePageWords; }
constexpr int32_t pageStartOf(int32_t position) { return position - offsetInPage(position); }
/// Pages are counted from 0.
constexpr int32_t pageIndexOf(int32_t position) { return (position - 1) / kStorePageWords; }
constexpr int32_t startOfPage(int32_t index) { return index * kStorePageWords + 1; }

/// The pages up to the high-water mark, whether in use or free.
int32_t pagesTaken();
bool isTakenPage(int32_t position);

// Transfers within one page, which must lie in the store. A scratch file that fails reports error 157 and gives zeros.
void loadBytes(int32_t position, std::span<std::byte> bytes);
void storeBytes(int32_t position, std::span<const std::byte> bytes);

template <class Words = int32_t>
Words loadAt(int32_t position) {
  Words words;
  loadBytes(position, std::as_writable_bytes(std::span(&words, 1)));
  return words;
}

template <class Words>
void storeAt(int32_t position, const Words& words) {
  storeBytes(position, std::as_bytes(std::span(&words, 1)));
}

/// Whether this many more pages can be taken; the file store never refuses.
bool hasRoomFor(int64_t pages);
/// The start of a zeroed page. There must be room for it.
int32_t segmentpagealloc_();
void segmentpagefree_(int32_t page);

/// Makes every page untaken again.
void forgetPages();

}  // namespace vexo
