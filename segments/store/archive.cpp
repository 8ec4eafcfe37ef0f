#include "segments/store/archive.h"

#include <algorithm>
#include <vector>

#include "platform/units.h"
#include "segments/store/directory.h"
#include "segments/store/records.h"

namespace vexo {
namespace {

constexpr int kHeaderRecord = 1;
constexpr int kFirstPageRecord = 2;

struct ArchiveHeader {
  int32_t lowestNumbered = 0;
  int32_t kind = 0;  ///< this, the base and the capacity describe the writer and do not bind the reader
  int32_t base = 0;
  int32_t capacity = 0;
  int32_t freePages = 0;
  int32_t highWater = 0;
  int32_t firstCreated = 0;
  int32_t lastCreated = 0;
  std::array<int32_t, kStorePageWords - 8> zeros{};
};

template <class Words>
bool write(int32_t unit, int record, const Words& words) {
  return platform::writeRecord(unit, record, std::as_bytes(std::span(&words, 1))) == 0;
}

template <class Words>
bool read(int32_t unit, int record, Words& words) {
  return platform::readRecord(unit, record, std::as_writable_bytes(std::span(&words, 1))) == 0;
}

/// Follows the lists through the pages that were read. No page may be met twice, which also rules out cycles.
class ArchiveCheck {
 public:
  bool passes(const ArchiveHeader& archive) {
    return numberListHolds(archive.lowestNumbered) && creationListHolds(archive) && freeListHolds(archive.freePages);
  }

  std::vector<int32_t> segments;
  std::vector<int32_t> freePages;

 private:
  enum class Use : uint8_t { None, Header, Other };

  bool claim(int32_t page, Use use) {
    return isTakenPage(page) && std::exchange(uses_[pageIndexOf(page)], use) == Use::None;
  }

  bool recordsHold(int32_t segment, const RecordPositions& records) {
    for (int32_t page = segment; page != records.lastPage;) {
      page = pageAfter(page);
      if (!claim(page, Use::Other)) return false;
    }
    RecordReader reader(segment);
    Record record;
    while (reader.next(record)) continue;
    return !reader.damaged() && records.first == segment + kHeaderWords && records.end == record.position &&
           pageStartOf(records.end) == records.lastPage;
  }

  bool numberListHolds(int32_t segment) {
    for (int32_t lastNumber = 0; segment != 0;) {
      if (!claim(segment, Use::Header)) return false;
      const SegmentHeader header = headerOf(segment);
      if (header.number <= lastNumber || !recordsHold(segment, header.records)) return false;
      segments.push_back(segment);
      lastNumber = header.number;
      segment = header.nextByNumber;
    }
    return true;
  }

  /// Every step must lead back to where it came from, so none can return to a segment.
  bool creationListHolds(const ArchiveHeader& archive) const {
    int32_t previous = 0;
    size_t count = 0;
    for (int32_t segment = archive.firstCreated; segment != 0; ++count) {
      if (!isTakenPage(segment) || uses_[pageIndexOf(segment)] != Use::Header) return false;
      const SegmentHeader header = headerOf(segment);
      if (header.previousCreated != previous) return false;
      previous = std::exchange(segment, header.nextCreated);
    }
    return count == segments.size() && previous == archive.lastCreated;
  }

  bool freeListHolds(int32_t page) {
    for (; page != 0; page = loadAt(page)) {
      if (!claim(page, Use::Other)) return false;
      freePages.push_back(page);
    }
    return true;
  }

  std::vector<Use> uses_ = std::vector<Use>(pagesTaken());
};

/// Into an empty store. Its lists stay empty until everything has been checked.
std::optional<Message> load(int32_t unit) {
  ArchiveHeader archive;
  if (!read(unit, kHeaderRecord, archive) || archive.highWater < 0) return Message::BadSegmentArchive;
  if (archive.highWater != 0 && offsetInPage(archive.highWater) != 0) return Message::BadSegmentArchive;
  const int32_t pages = archive.highWater / kStorePageWords + 1;
  if (!hasRoomFor(pages)) return Message::ArchiveTooLarge;
  for (int32_t index = 0; index < pages; ++index) {
    if (!readArchivePage(unit, index)) return Message::BadSegmentArchive;
  }

  StoreHeader& store = segstorestate_.header;
  store.highWater = archive.highWater;
  ArchiveCheck check;
  if (!check.passes(archive)) return Message::BadSegmentArchive;
  store.lowestNumbered = archive.lowestNumbered;
  store.firstCreated = archive.firstCreated;
  store.lastCreated = archive.lastCreated;
  std::ranges::for_each(check.segments, indexSegment);
  // Freed anew, because the two kinds of store order the list differently.
  std::for_each(check.freePages.rbegin(), check.freePages.rend(), segmentpagefree_);
  return std::nullopt;
}

}  // namespace

bool writeArchivePage(int32_t unit, int32_t index) {
  return write(unit, kFirstPageRecord + index, loadAt<Page>(startOfPage(index)));
}

bool readArchivePage(int32_t unit, int32_t index) {
  Page page;
  if (!read(unit, kFirstPageRecord + index, page)) return false;
  storeAt(startOfPage(index), page);
  return true;
}

bool writeArchive(int32_t unit) {
  const StoreHeader& store = segstorestate_.header;
  const ArchiveHeader archive = {
      store.lowestNumbered, codeOf(segstorestate_.kind), store.base,       store.capacity, store.freePages,
      store.highWater,      store.firstCreated,          store.lastCreated};
  if (!write(unit, kHeaderRecord, archive)) return false;
  if (pagesTaken() == 0) return write(unit, kFirstPageRecord, Page{});
  for (int32_t index = 0; index < pagesTaken(); ++index) {
    if (!writeArchivePage(unit, index)) return false;
  }
  return true;
}

std::optional<Message> readArchive(int32_t unit) {
  emptyStore();
  const std::optional<Message> failure = load(unit);
  if (failure) emptyStore();
  return failure;
}

}  // namespace vexo
