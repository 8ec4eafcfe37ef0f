#include "segments/store/archive.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <vector>

#include "draw3d/render/materials.h"
#include "kernel/colour/colour_table.h"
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
  int32_t colours = 0;  ///< definitions that follow the pages; archives of older libraries have none
  std::array<int32_t, kStorePageWords - 9> zeros{};
};

/// A colour that the segments use as the program defined it.
struct ArchivedColour {
  int32_t index = 0;
  Rgb rgb;
};
constexpr int32_t kColoursPerRecord = kStorePageWords / 4;
using ColourRecord = std::array<ArchivedColour, kColoursPerRecord>;
static_assert(sizeof(ColourRecord) == kStorePageWords * sizeof(int32_t));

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

/// The indexes that the segments draw in. Those that a line style or a fill's line style brings are left to the
/// style's definition, which the archive does not keep either.
std::bitset<kColourTableSize> coloursUsed() {
  std::bitset<kColourTableSize> used;
  const auto use = [&](int32_t colour) {
    if (isColourIndex(colour)) used.set(colour);
  };
  for (const int32_t segment : segmentsInCreationOrder()) {
    const SegmentHeader header = headerOf(segment);
    use(header.hue);
    use(header.attributes.line.colour);
    use(header.attributes.materials.frontColour);
    use(header.attributes.materials.backColour);
    RecordReader reader(segment);
    for (Record record; reader.next(record);) {
      Operands data(record);
      if (record.type == RecordType::Colour) use(record.count);
      if (record.type == RecordType::Line) use(data.take<StoredLine>().colour);
      if (record.type == RecordType::Material && record.count == codeOf(MaterialRecord::Colours)) {
        use(data.take());
        use(data.take());
      }
    }
  }
  return used;
}

/// Those of the used colours that differ from the library's own. Colour 0 is the background, which is the device's.
std::vector<ArchivedColour> coloursToArchive() {
  static constexpr ColourTable kLibraryColours;
  const std::bitset<kColourTableSize> used = coloursUsed();
  std::vector<ArchivedColour> colours;
  for (int32_t index = 1; index < kColourTableSize; ++index) {
    const Rgb rgb = colourtable_.entries[index];
    if (used[index] && rgb != kLibraryColours.entries[index]) colours.push_back({index, rgb});
  }
  return colours;
}

bool isArchivedColour(const ArchivedColour& colour) {
  const auto intensity = [](float value) { return std::isfinite(value) && value >= 0 && value <= 1; };
  return colour.index >= 1 && colour.index < kColourTableSize && intensity(colour.rgb.red) &&
         intensity(colour.rgb.green) && intensity(colour.rgb.blue);
}

std::optional<std::vector<ArchivedColour>> readColours(int32_t unit, int32_t firstRecord, int32_t count) {
  if (count < 0 || count >= kColourTableSize) return std::nullopt;
  std::vector<ArchivedColour> colours;
  ColourRecord record;
  for (int32_t at = 0; at < count; ++at) {
    if (at % kColoursPerRecord == 0 && !read(unit, firstRecord + at / kColoursPerRecord, record)) return std::nullopt;
    const ArchivedColour colour = record[at % kColoursPerRecord];
    if (!isArchivedColour(colour)) return std::nullopt;
    colours.push_back(colour);
  }
  return colours;
}

/// On the device in use, before anything is drawn in them. The program's enquiry of colour -1 is left alone.
void defineColours(std::span<const ArchivedColour> colours) {
  const Rgb enquired = vexo46_.rgb;
  for (const auto& [index, rgb] : colours) definecolour_(index, rgb);
  vexo46_.rgb = enquired;
}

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
  const std::optional<std::vector<ArchivedColour>> colours =
      readColours(unit, kFirstPageRecord + pages, archive.colours);
  if (!colours) return Message::BadSegmentArchive;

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
  defineColours(*colours);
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
  const std::vector<ArchivedColour> colours = coloursToArchive();
  const ArchiveHeader archive = {.lowestNumbered = store.lowestNumbered,
                                 .kind = codeOf(segstorestate_.kind),
                                 .base = store.base,
                                 .capacity = store.capacity,
                                 .freePages = store.freePages,
                                 .highWater = store.highWater,
                                 .firstCreated = store.firstCreated,
                                 .lastCreated = store.lastCreated,
                                 .colours = static_cast<int32_t>(colours.size())};
  if (!write(unit, kHeaderRecord, archive)) return false;
  const int32_t pages = std::max(pagesTaken(), 1);
  if (pagesTaken() == 0 && !write(unit, kFirstPageRecord, Page{})) return false;
  for (int32_t index = 0; index < pagesTaken(); ++index) {
    if (!writeArchivePage(unit, index)) return false;
  }
  // After the pages, where a reader of older archives does not look.
  for (int32_t first = 0; first < std::ssize(colours); first += kColoursPerRecord) {
    ColourRecord record{};
    std::copy_n(colours.begin() + first, std::min<ptrdiff_t>(kColoursPerRecord, std::ssize(colours) - first),
                record.begin());
    if (!write(unit, kFirstPageRecord + pages + first / kColoursPerRecord, record)) return false;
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
