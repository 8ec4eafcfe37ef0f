/*
 * Writes and reads records as runs of words that may cross from page to page. Each starts with a
 * header word whose sign bit is set, and the reader works out from its type and count, for text,
 * fills and facets also from the first data words, how many words follow. appendRecords() writes
 * over the old End, links new pages as it goes, and sets a new End and the positions last.
 * Impossible lengths or broken links stop the reader and mark it damaged.
 */
#include "segments/store/records.h"

#include <optional>

#include "draw2d/arcs.h"
#include "draw2d/text/escapes.h"
#include "draw2d/text/text_records.h"
#include "draw3d/primitives/arcs.h"
#include "draw3d/render/facets.h"
#include "draw3d/render/materials.h"
#include "kernel/frame/errors.h"
#include "kernel/state/driver_call.h"
#include "segments/store/directory.h"

namespace vexo {
namespace {

template <class Value>
constexpr size_t kWordsOf = sizeof(Value) / sizeof(float);

// By item. The counts that no table has stand for the whole snapshot.
constexpr SnapshotFields kCharacterFields[] = {{6, 2}, {8, 1}, {9, 1}, {}, {}, {}, {0, 10}, {5, 1}};
// First word and number of words of each item: {1, 5} makes item 2 the five words from word 1.
// Counts outside the table give entry 0, the whole snapshot.
constexpr SnapshotFields kFontFields[] = {{0, 9}, {0, 1}, {1, 5}, {6, 1}, {7, 1}, {8, 1}};
constexpr SnapshotFields kTextBlockFields[] = {{0, 10}, {3, 4}, {7, 1}, {0, 1}, {1, 1}, {2, 1}, {8, 2}};

SnapshotFields itemOf(std::span<const SnapshotFields> table, int32_t item) {
  return table[item >= 0 && item < std::ssize(table) ? item : 0];
}

/// The data words of the records whose header alone decides them; nothing for a header that no record has.
std::optional<size_t> dataWords(RecordType type, int32_t count) {
  using enum RecordType;
  constexpr auto kUnused1 = static_cast<RecordType>(1), kUnused3 = static_cast<RecordType>(3);
  if (type == kUnused1 || type == kUnused3) return 0;
  switch (type) {
    case BrokenLine:
    case Colour:
    case PenOrStyle:
    case EndOrVisible:
    case PenNumber:
    case Switch: return 0;
    case Width:
    case Reference:
    case Tag: return 1;
    case Material:
    case TextPlace: return 2;
    case Characters:
    case Font:
    case TextBlock: return fieldsOf(type, count).count;
    case Polyline: return kWordsOf<Point3> * count;
    case Arc: return kArcRecordReals;
    case Arc3D: return kArc3RecordReals;
    case Dot: return kWordsOf<Point3> + 1;
    case Marker: return kWordsOf<Point3>;
    case Line: return kWordsOf<StoredLine>;
    case Matrix: return count == kSegmentMatrixUse ? kWordsOf<PlaneMatrix> : kWordsOf<Matrix4>;
    case FacetStyle:
      if (count == codeOf(FacetAttributeRecord::TextureMode)) return 2;
      return count == codeOf(FacetAttributeRecord::FillStyle) ? 1 : 1 + kWordsOf<FaceProperties>;
    default: return std::nullopt;
  }
}

int32_t integerAt(const Words& words, size_t index) { return std::bit_cast<int32_t>(words[index]); }

// 254 at the start of a page, 0 on the place for the marker, -1 on the link behind it.
int32_t roomInPage(int32_t position) { return kPageDataWords - offsetInPage(position); }

/// Writes words page by page and returns the position behind them. `following` gives the page that comes after one.
int32_t writeAlong(int32_t position, std::span<const float> words, int32_t (*following)(int32_t page)) {
  while (!words.empty()) {
    // A page is turned only when a word is waiting, so words that just fill a page take no new
    // one, and the position returned is then the place for the marker.
    if (roomInPage(position) == 0) position = following(pageStartOf(position));
    const auto part = words.first(std::min<size_t>(words.size(), roomInPage(position)));
    storeBytes(position, std::as_bytes(part));
    position += static_cast<int32_t>(part.size());
    words = words.subspan(part.size());
  }
  return position;
}

struct PageLink {
  int32_t marker = headerWord(RecordType::Continuation);
  int32_t next = 0;
};

int32_t continueOnNewPage(int32_t page) {
  const int32_t next = segmentpagealloc_();
  storeAt(page + kPageDataWords, PageLink{.next = next});
  return next;
}

}  // namespace

// A character count also carries the hardware size above the item, so only the remainder selects.
SnapshotFields fieldsOf(RecordType type, int32_t count) {
  if (type == RecordType::Characters) return itemOf(kCharacterFields, count % kKindsInCount);
  return type == RecordType::Font ? itemOf(kFontFields, count) : itemOf(kTextBlockFields, count);
}

RecordBuffer& RecordBuffer::addText(std::string_view text) {
  for (size_t first = 0; first < text.size(); first += 4) {
    uint32_t word = 0;
    // A short last word is filled with zeros: "ABCDE" gives ABCD, then E and three zeros. Without
    // the cast a negative character would set the bits above it.
    for (size_t i = first; i < first + 4; ++i) word = word << 8 | (i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    add(word);
  }
  return *this;
}

RecordReader::RecordReader(int32_t segment) : position_(segment + kHeaderWords), pagesLeft_(pagesTaken()) {}

bool RecordReader::next(Record& record) {
  record.data.clear();
  damaged_ = damaged_ || !readHeader(record) || (record.type != RecordType::End && !readData(record));
  return !damaged_ && record.type != RecordType::End;
}

bool RecordReader::nextOrReport(Record& record) {
  const bool found = next(record);
  if (damaged_) vexoer_(Message::SegmentStoreDamaged);
  return found;
}

bool RecordReader::turnPage() {
  const int32_t next = pageAfter(pageStartOf(position_));
  // The number of pages bounds the walk, so links that form a ring end as damage: with three pages
  // taken, two turns succeed and the third fails.
  if (next == 0 || --pagesLeft_ <= 0) return false;
  position_ = next;
  return true;
}

/// Words without the header flag, which is the sign, are passed over.
bool RecordReader::readHeader(Record& record) {
  int32_t word = 0;
  while (word >= 0) {
    // An End may stand in the marker's place when the records just fill a page; it has to be
    // recognised there, as there is no page to turn to.
    if (roomInPage(position_) <= 0 && loadAt(position_) != headerWord(RecordType::End) && !turnPage()) return false;
    record.position = position_;
    word = loadAt(position_++);
  }
  record.type = static_cast<RecordType>(word & ((1 << kRecordTypeBits) - 1));
  record.count = word >> kRecordTypeBits & kLargestCount;
  return true;
}

// Appends to `into`, growing it only by what the page holds, so a damaged count cannot demand all
// its memory at once. A negative count reads nothing and fails, which readFill() relies on for its
// vertex counts.
bool RecordReader::read(int64_t count, Words& into) {
  while (count > 0) {
    if (roomInPage(position_) == 0 && !turnPage()) return false;
    const auto part = static_cast<int32_t>(std::min<int64_t>(count, roomInPage(position_)));
    into.resize(into.size() + part);
    loadBytes(position_, std::as_writable_bytes(std::span(into).last(part)));
    position_ += part;
    count -= part;
  }
  return count == 0;
}

bool RecordReader::readData(Record& record) {
  switch (record.type) {
    case RecordType::Text: return readText(record);
    case RecordType::Fill: return readFill(record, kWordsOf<Point2>);
    case RecordType::Fill3D: return readFill(record, kWordsOf<Point3>);
    case RecordType::Facet: return readFacet(record);
    default:
      const std::optional<size_t> words = dataWords(record.type, record.count);
      return words && read(static_cast<int64_t>(*words), record.data);
  }
}

bool RecordReader::readText(Record& record) {
  const auto kind = static_cast<TextKind>(record.count % kKindsInCount);
  const size_t length = record.count / kKindsInCount;
  if (length > kMaxStringLength || !read(1 + (length + 3) / 4 + kWordsOf<Point3>, record.data)) return false;
  if (kind == TextKind::Fitted) return read(2 * kWordsOf<Point2>, record.data);
  if (kind != TextKind::PolylineTo && kind != TextKind::PolylineBy) return true;
  // For a path the first word, elsewhere the fit mode, is the number of points, with an x and a y
  // each.
  const int64_t points = integerAt(record.data, 0);
  return points >= 1 && read(2 * points, record.data);
}

bool RecordReader::readFill(Record& record, int64_t vertexWords) {
  constexpr int64_t kPolygonHeadWords = 2 + kWordsOf<Box2>;
  const int32_t polygons = record.count / 2;
  if (!read(1, record.data) || integerAt(record.data, 0) < 0) return false;
  if (polygons == 0 && record.type == RecordType::Fill) return read(2 * kWordsOf<Point2>, record.data);
  for (int32_t i = 0; i < polygons; ++i) {
    // An index and not a pointer, since the next read may move the data.
    const size_t head = record.data.size();
    if (!read(kPolygonHeadWords, record.data)) return false;
    if (!read(vertexWords * integerAt(record.data, head), record.data)) return false;
  }
  return true;
}

bool RecordReader::readFacet(Record& record) {
  const auto kind = static_cast<FacetKind>(record.count);
  if (kind < FacetKind::Plain || kind > FacetKind::ShadedPolyline || !read(2, record.data)) return false;
  const int64_t vertices = integerAt(record.data, 0);
  // Computed in 64 bits, so a damaged vertex count cannot overflow before the test below.
  const int64_t reals = vertices * static_cast<int64_t>(realsPerVertex(kind));
  if (vertices < 1 || reals > int64_t{kRealOperands}) return false;
  return read(reals + (kind == FacetKind::Coloured ? vertices : 0), record.data);
}

// Gives 0 where an End stands in the marker's place or the link leads to no taken page.
int32_t pageAfter(int32_t page) {
  const auto link = loadAt<PageLink>(page + kPageDataWords);
  return link.marker == PageLink{}.marker && isTakenPage(link.next) ? link.next : 0;
}

bool appendRecords(int32_t segment, std::span<const float> words) {
  auto records = loadAt<RecordPositions>(segment + kRecordPositionsOffset);
  if (records.end < 1 || !isTakenPage(pageStartOf(records.end)) || roomInPage(records.end) < 0) return false;
  const int64_t overflow = std::ssize(words) - roomInPage(records.end);
  // Asked before anything is written, so a refusal leaves the segment whole. 300 words with room
  // for 100 need (200 + 253) / 254 = 1 page; if they fit, the division gives 0.
  if (!hasRoomFor((overflow + kPageDataWords - 1) / kPageDataWords)) return false;

  records.end = writeAlong(records.end, words, continueOnNewPage);
  records.lastPage = pageStartOf(records.end);
  // May land in the marker's place; the next append then writes the link over it.
  storeAt(records.end, headerWord(RecordType::End));
  storeAt(segment + kRecordPositionsOffset, records);
  return true;
}

// `words` must be as long as the record, header included; a longer run would spoil the record
// behind it.
void overwriteRecord(const Record& record, std::span<const float> words) {
  writeAlong(record.position, words, pageAfter);
}

}  // namespace vexo
