#include "segments/store/archive.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <vector>

#include "draw3d/render/materials.h"
#include "kernel/colour/colour_table.h"
#include "kernel/fill/fill_record.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/hatch_styles.h"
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
  int32_t colours = 0;      ///< definitions that follow the pages; archives of older libraries have none
  int32_t brokenLines = 0;  ///< definitions that follow the colours' records
  int32_t hatches = 0;      ///< definitions that follow the broken lines' records
  std::array<int32_t, kStorePageWords - 11> zeros{};
};

/// A colour that the segments use as the program defined it.
struct ArchivedColour {
  int32_t index = 0;
  Rgb rgb;
};

/// Lengths are kept as the program's units had them, with the picture units of one of those (the scale of y), so that
/// a retrieve under the same viewport takes them exactly and one under another converts them to keep their size.
struct ArchivedBrokenLine {
  int32_t style = 0;
  int32_t kind = 0;
  float repeat = 0, dash = 0, dot = 0;
  float unit = 0;
  std::array<int32_t, 2> zeros{};
};

struct ArchivedHatch {
  int32_t style = 0;
  float spacing = 0, angle = 0, offsetAlong = 0, offsetAcross = 0, secondAngle = 0;
  int32_t crossed = 0;
  float unit = 0;
};

/// Definitions of one kind fill whole records, as many as a record holds; the last record is padded with zeros.
template <class Definition>
constexpr int32_t kPerRecord = static_cast<int32_t>(kStorePageWords * sizeof(int32_t) / sizeof(Definition));
template <class Definition>
using DefinitionRecord = std::array<Definition, kPerRecord<Definition>>;
static_assert(sizeof(DefinitionRecord<ArchivedColour>) == kStorePageWords * sizeof(int32_t));
static_assert(sizeof(DefinitionRecord<ArchivedBrokenLine>) == kStorePageWords * sizeof(int32_t));
static_assert(sizeof(DefinitionRecord<ArchivedHatch>) == kStorePageWords * sizeof(int32_t));

template <class Definition>
int32_t recordsFor(int32_t count) {
  return (count + kPerRecord<Definition> - 1) / kPerRecord<Definition>;
}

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

/// The colours, broken-line and hatch styles that the segments draw in. Those that a line style brings are left to the
/// style's definition, which the archive does not keep either.
struct DefinitionsUsed {
  std::bitset<kColourTableSize> colours;
  std::bitset<kHighestStyle + 1> brokenLines, hatches;

  void colour(int32_t index) {
    if (isColourIndex(index)) colours.set(index);
  }
  void brokenLine(int32_t style) {
    if (style >= 1 && style <= kHighestStyle) brokenLines.set(style);
  }
  void hatch(int32_t fill) {
    if (fill >= 1 && fill <= kHighestStyle) hatches.set(fill);
  }
  void font(const FontSnapshot& font) {
    hatch(font.glyphFill);
    hatch(font.cellFill);
  }
};

DefinitionsUsed definitionsUsed() {
  DefinitionsUsed used;
  for (const int32_t segment : segmentsInCreationOrder()) {
    const SegmentHeader header = headerOf(segment);
    used.colour(header.hue);
    used.colour(header.attributes.line.colour);
    used.brokenLine(header.attributes.line.brokenStyle);
    used.font(header.attributes.font);
    used.colour(header.attributes.materials.frontColour);
    used.colour(header.attributes.materials.backColour);
    RecordReader reader(segment);
    for (Record record; reader.next(record);) {
      Operands data(record);
      switch (record.type) {
        case RecordType::Colour: used.colour(record.count); break;
        case RecordType::BrokenLine: used.brokenLine(record.count); break;
        case RecordType::Line: {
          const auto line = data.take<StoredLine>();
          used.colour(line.colour);
          used.brokenLine(line.brokenStyle);
          break;
        }
        case RecordType::Fill:
        case RecordType::Fill3D: used.hatch(fillStyleOf(data.take()).fill); break;
        case RecordType::Font: used.font(record.patched(FontSnapshot{})); break;
        case RecordType::Material:
          if (record.count == codeOf(MaterialRecord::Colours)) {
            used.colour(data.take());
            used.colour(data.take());
          }
          break;
        default: break;
      }
    }
  }
  return used;
}

/// A length that went through a viewport's scale may come back a rounding away from the library's own.
bool sameLength(float a, float b) { return std::abs(a - b) <= 1e-5f * std::max(std::abs(a), std::abs(b)); }

/// Those of the used colours that differ from the library's own. Colour 0 is the background, which is the device's.
std::vector<ArchivedColour> coloursToArchive(const DefinitionsUsed& used) {
  static constexpr ColourTable kLibraryColours;
  std::vector<ArchivedColour> colours;
  for (int32_t index = 1; index < kColourTableSize; ++index) {
    const Rgb rgb = colourtable_.entries[index];
    if (used.colours[index] && rgb != kLibraryColours.entries[index]) colours.push_back({index, rgb});
  }
  return colours;
}

std::vector<ArchivedBrokenLine> brokenLinesToArchive(const DefinitionsUsed& used) {
  static constexpr BrokenLines kLibraryStyles;
  std::vector<ArchivedBrokenLine> styles;
  for (int32_t style = 1; style <= kHighestStyle; ++style) {
    const BrokenLineStyle& now = brokenlines_.style(style);
    const BrokenLineStyle& own = kLibraryStyles.entries[style - kDashedLineStyle];
    const bool same = now.kind == own.kind && sameLength(lengthtodevice_(now.repeat), own.repeat) &&
                      sameLength(lengthtodevice_(now.dash), own.dash) && sameLength(lengthtodevice_(now.dot), own.dot);
    const ArchivedBrokenLine archived = {style, now.kind, now.repeat, now.dash, now.dot, lengthtodevice_(1)};
    if (used.brokenLines[style] && !same) styles.push_back(archived);
  }
  return styles;
}

std::vector<ArchivedHatch> hatchesToArchive(const DefinitionsUsed& used) {
  static const std::array kLibraryStyles = defaultHatchStyles();
  std::vector<ArchivedHatch> styles;
  for (int32_t style = 1; style <= kHighestStyle; ++style) {
    const HatchStyle& now = hatchstyles_.style(style);
    const HatchStyle& own = kLibraryStyles[style - 1];
    const bool same = sameLength(lengthtodevice_(now.spacing), own.spacing) && now.angle == own.angle &&
                      sameLength(lengthtodevice_(now.offsetAlong), own.offsetAlong) &&
                      sameLength(lengthtodevice_(now.offsetAcross), own.offsetAcross) &&
                      now.secondAngle == own.secondAngle && now.crossed == own.crossed;
    const ArchivedHatch archived = {style,           now.spacing, now.angle,         now.offsetAlong, now.offsetAcross,
                                    now.secondAngle, now.crossed, lengthtodevice_(1)};
    if (used.hatches[style] && !same) styles.push_back(archived);
  }
  return styles;
}

bool isArchived(const ArchivedColour& colour) {
  const auto intensity = [](float value) { return std::isfinite(value) && value >= 0 && value <= 1; };
  return colour.index >= 1 && colour.index < kColourTableSize && intensity(colour.rgb.red) &&
         intensity(colour.rgb.green) && intensity(colour.rgb.blue);
}

bool isStyle(int32_t style) { return style >= 1 && style <= kHighestStyle; }
bool isUnit(float unit) { return std::isnormal(unit) && unit > 0; }

bool isArchived(const ArchivedBrokenLine& broken) {
  const auto length = [](float value) { return std::isfinite(value) && value >= 0; };
  return isStyle(broken.style) && broken.kind >= -2 && broken.kind <= 2 && length(broken.repeat) &&
         length(broken.dash) && length(broken.dot) && isUnit(broken.unit);
}

bool isArchived(const ArchivedHatch& hatch) {
  const auto finite = [](auto... values) { return (std::isfinite(values) && ...); };
  return isStyle(hatch.style) && (hatch.crossed == 0 || hatch.crossed == 1) && isUnit(hatch.unit) &&
         finite(hatch.spacing, hatch.angle, hatch.offsetAlong, hatch.offsetAcross, hatch.secondAngle);
}

/// `count` definitions from `firstRecord` on; none when one of them is damaged.
template <class Definition>
std::optional<std::vector<Definition>> readDefinitions(int32_t unit, int32_t firstRecord, int32_t count,
                                                       int32_t limit) {
  if (count < 0 || count > limit) return std::nullopt;
  std::vector<Definition> definitions;
  DefinitionRecord<Definition> record;
  for (int32_t at = 0; at < count; ++at) {
    const int32_t inRecord = at % kPerRecord<Definition>;
    if (inRecord == 0 && !read(unit, firstRecord + at / kPerRecord<Definition>, record)) return std::nullopt;
    if (!isArchived(record[inRecord])) return std::nullopt;
    definitions.push_back(record[inRecord]);
  }
  return definitions;
}

/// Returns the record after them, or 0 when one could not be written.
template <class Definition>
int32_t writeDefinitions(int32_t unit, int32_t firstRecord, const std::vector<Definition>& definitions) {
  int32_t next = firstRecord;
  for (int32_t first = 0; first < std::ssize(definitions); first += kPerRecord<Definition>, ++next) {
    DefinitionRecord<Definition> record{};
    std::copy_n(definitions.begin() + first,
                std::min<ptrdiff_t>(kPerRecord<Definition>, std::ssize(definitions) - first), record.begin());
    if (!write(unit, next, record)) return 0;
  }
  return next;
}

/// On the device in use, before anything is drawn in them. The program's enquiry of colour -1 is left alone.
void defineColours(std::span<const ArchivedColour> colours) {
  const Rgb enquired = vexo46_.rgb;
  for (const auto& [index, rgb] : colours) definecolour_(index, rgb);
  vexo46_.rgb = enquired;
}

/// In the units of the present viewport; each is prepared anew when it is selected.
void defineStyles(std::span<const ArchivedBrokenLine> brokenLines, std::span<const ArchivedHatch> hatches) {
  // Exactly 1 where the viewport is the archiving program's.
  const auto factor = [](float unit) { return unit / lengthtodevice_(1); };
  for (const ArchivedBrokenLine& b : brokenLines) {
    const float f = factor(b.unit);
    brokenlines_.style(b.style) = {b.kind, b.repeat * f, b.dash * f, b.dot * f};
  }
  for (const ArchivedHatch& h : hatches) {
    const float f = factor(h.unit);
    hatchstyles_.style(h.style) = {h.spacing * f,      h.angle,       h.offsetAlong * f,
                                   h.offsetAcross * f, h.secondAngle, h.crossed != 0};
  }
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
  const int32_t coloursRecord = kFirstPageRecord + pages;
  const auto colours = readDefinitions<ArchivedColour>(unit, coloursRecord, archive.colours, kColourTableSize - 1);
  if (!colours) return Message::BadSegmentArchive;
  const int32_t brokenLinesRecord = coloursRecord + recordsFor<ArchivedColour>(archive.colours);
  const auto brokenLines =
      readDefinitions<ArchivedBrokenLine>(unit, brokenLinesRecord, archive.brokenLines, kHighestStyle);
  if (!brokenLines) return Message::BadSegmentArchive;
  const int32_t hatchesRecord = brokenLinesRecord + recordsFor<ArchivedBrokenLine>(archive.brokenLines);
  const auto hatches = readDefinitions<ArchivedHatch>(unit, hatchesRecord, archive.hatches, kHighestStyle);
  if (!hatches) return Message::BadSegmentArchive;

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
  defineStyles(*brokenLines, *hatches);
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
  const DefinitionsUsed used = definitionsUsed();
  const std::vector<ArchivedColour> colours = coloursToArchive(used);
  const std::vector<ArchivedBrokenLine> brokenLines = brokenLinesToArchive(used);
  const std::vector<ArchivedHatch> hatches = hatchesToArchive(used);
  const ArchiveHeader archive = {.lowestNumbered = store.lowestNumbered,
                                 .kind = codeOf(segstorestate_.kind),
                                 .base = store.base,
                                 .capacity = store.capacity,
                                 .freePages = store.freePages,
                                 .highWater = store.highWater,
                                 .firstCreated = store.firstCreated,
                                 .lastCreated = store.lastCreated,
                                 .colours = static_cast<int32_t>(colours.size()),
                                 .brokenLines = static_cast<int32_t>(brokenLines.size()),
                                 .hatches = static_cast<int32_t>(hatches.size())};
  if (!write(unit, kHeaderRecord, archive)) return false;
  const int32_t pages = std::max(pagesTaken(), 1);
  if (pagesTaken() == 0 && !write(unit, kFirstPageRecord, Page{})) return false;
  for (int32_t index = 0; index < pagesTaken(); ++index) {
    if (!writeArchivePage(unit, index)) return false;
  }
  // After the pages, where a reader of older archives does not look; a reader that knows only the colours stops
  // after theirs.
  const int32_t brokenLinesRecord = writeDefinitions(unit, kFirstPageRecord + pages, colours);
  const int32_t hatchesRecord = brokenLinesRecord == 0 ? 0 : writeDefinitions(unit, brokenLinesRecord, brokenLines);
  return hatchesRecord != 0 && writeDefinitions(unit, hatchesRecord, hatches) != 0;
}

std::optional<Message> readArchive(int32_t unit) {
  emptyStore();
  const std::optional<Message> failure = load(unit);
  if (failure) emptyStore();
  return failure;
}

}  // namespace vexo
