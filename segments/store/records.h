/// The records of a segment: their format, and the one reader and writer of it. A record is a header word, which holds
/// a flag, a count and a type, followed by as many words as those two imply.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace vexo {

/// The comments give the count; then the data.
enum class RecordType : int32_t {
  Text = 0,           ///< TextKind + 8 * length; point count or fit mode, characters, start point, the kind's reals
  Polyline = 2,       ///< points; x, y, z of each
  Arc = 4,            ///< flags; see arcOfRecord
  Fill = 5,           ///< fill mode + 2 * polygons; style word, then the polygons, or two corners if there are none
  Dot = 6,            ///< 0; x, y, z, radius
  Marker = 7,         ///< marker; x, y, z
  BrokenLine = 8,     ///< style
  Colour = 9,         ///< colour
  Width = 10,         ///< 0 for the width, 1 for its scaling factor, kWidthUnit, kPixelGrowth; the value
  PenOrStyle = 11,    ///< 2 * pen type, or 2 * line style + 1
  Characters = 12,    ///< CharacterItem + 8 * mode; see fieldsOf
  EndOrVisible = 13,  ///< 2 * line end, or 2 * visibility + 1
  Reference = 14,     ///< 0; selector
  Line = 15,          ///< visibility; StoredLine
  Font = 16,          ///< FontItem; see fieldsOf
  TextBlock = 17,     ///< TextBlockItem; see fieldsOf
  Matrix = 18,        ///< MatrixUse; 16 reals. Or kSegmentMatrixUse; 6 reals
  PenNumber = 19,     ///< pen
  Arc3D = 20,         ///< 1 if drawn; see arc3OfRecord
  Tag = 21,           ///< 0; tag
  Switch = 22,        ///< the value of a StoreOp::TransformMode request + 1
  Fill3D = 23,        ///< as Fill, with a z for each vertex
  Material = 24,      ///< MaterialRecord; front, back
  Facet = 25,         ///< FacetKind; vertex count, option, any colours, vertices
  FacetStyle = 26,    ///< FacetAttributeRecord; the style, or the face and its FaceProperties
  TextPlace = 27,     ///< 1 if a text block is started; its line start less the start of the String text that follows
  Continuation = 29,  ///< at the end of a page, before the position of the next
  End = 30,
};

inline constexpr int kRecordTypeBits = 5;
inline constexpr int32_t kLargestCount = (1 << 26) - 1;

/// The count of a Width record that gives the scale of y (device units to a user unit) of the widths after it, which a
/// redraw under another viewport converts so that they keep their size on the device. A segment without one is
/// redrawn with its widths unchanged.
inline constexpr int32_t kWidthUnit = 2;
/// The count of a Width record that gives the device's pixel growth (pixelgrowth_) while the records after it were
/// made, when it was not 1. A redraw after the pixels have changed size scales their widths and text by the growth
/// since, so that they keep their pixels.
inline constexpr int32_t kPixelGrowth = 3;

/// The count of a Matrix record that is multiplied into the segment matrix.
inline constexpr int32_t kSegmentMatrixUse = 0;
/// The count of a Font record that holds the whole font.
inline constexpr int32_t kWholeFont = 6;
/// The count of a Switch record that only switches the transformation off.
inline constexpr int32_t kSwitchedOff = 1;
/// Text and Characters records keep their kind below this in the count.
inline constexpr int32_t kKindsInCount = 8;
/// A record is a run of words that each hold an integer or a real.
inline constexpr size_t kBytesOfWord = sizeof(float);

constexpr int32_t headerWord(RecordType type, int64_t count = 0) {
  const auto field = static_cast<int32_t>(std::clamp<int64_t>(count, 0, kLargestCount));
  return INT32_MIN + (field << kRecordTypeBits) + static_cast<int32_t>(type);
}

struct StoredLine {
  int32_t brokenStyle, colour, penType, lineEnd, pen;
  float width, widthScaling;
};

/// A Characters, Font or TextBlock record holds these words of its snapshot.
struct SnapshotFields {
  size_t first = 0;
  size_t count = 0;
};
SnapshotFields fieldsOf(RecordType type, int32_t count);

/// Words of either kind, as in the work array: an integer is held as its bits.
using Words = std::vector<float>;

/// Records being put together.
class RecordBuffer {
 public:
  void clear() { words_.clear(); }
  std::span<const float> words() const { return words_; }

  RecordBuffer& start(RecordType type, int64_t count = 0) { return add(headerWord(type, count)); }

  template <class Value>
  RecordBuffer& add(const Value& value) {
    return addAll(std::span(&value, 1));
  }

  template <class Values>
  RecordBuffer& addAll(const Values& values) {
    static_assert(sizeof(*values.data()) % kBytesOfWord == 0);
    const auto bytes = std::as_bytes(std::span(values));
    const size_t used = words_.size();
    words_.resize(used + bytes.size() / kBytesOfWord);
    if (!bytes.empty()) std::memcpy(&words_[used], bytes.data(), bytes.size());
    return *this;
  }

  /// Four characters to a word, the first in the top byte.
  RecordBuffer& addText(std::string_view text);

  /// A whole Characters, Font or TextBlock record.
  template <class Snapshot>
  void addFields(RecordType type, int32_t count, const Snapshot& snapshot) {
    const auto all = std::bit_cast<std::array<int32_t, sizeof snapshot / sizeof(int32_t)>>(snapshot);
    const SnapshotFields fields = fieldsOf(type, count);
    start(type, count).addAll(std::span(all).subspan(fields.first, fields.count));
  }

 private:
  Words words_;
};

struct Record {
  RecordType type = RecordType::End;
  int32_t count = 0;
  int32_t position = 0;  ///< of its header word
  Words data;

  /// The snapshot with the fields that this record holds put in.
  template <class Snapshot>
  Snapshot patched(const Snapshot& snapshot) const {
    auto all = std::bit_cast<std::array<float, sizeof snapshot / sizeof(float)>>(snapshot);
    std::ranges::copy(data, all.begin() + fieldsOf(type, count).first);
    return std::bit_cast<Snapshot>(all);
  }
};

/// Takes a record's data in order. The reader has made sure that all that its type implies is there.
class Operands {
 public:
  explicit Operands(const Record& record) : rest_(record.data) {}

  std::span<const float> reals(size_t count) {
    const std::span<const float> taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  template <class Value = int32_t>
  Value take() {
    std::array<float, sizeof(Value) / kBytesOfWord> words;
    std::ranges::copy(reals(words.size()), words.begin());
    return std::bit_cast<Value>(words);
  }

  std::span<const float> rest() const { return rest_; }

 private:
  std::span<const float> rest_;
};

/// Reads a segment's records in order. It trusts nothing: whatever the pages hold, it ends.
class RecordReader {
 public:
  explicit RecordReader(int32_t segment);

  /// False at the end marker, whose position the record then has, or at damage, which is not reported.
  bool next(Record& record);
  /// The same with error 157 at damage.
  bool nextOrReport(Record& record);
  bool damaged() const { return damaged_; }

 private:
  bool turnPage();
  bool readHeader(Record& record);
  bool read(int64_t count, Words& into);
  bool readData(Record& record);
  bool readText(Record& record);
  bool readFill(Record& record, int64_t vertexWords);
  bool readFacet(Record& record);

  int32_t position_;
  int32_t pagesLeft_;
  bool damaged_ = false;
};

/// The page that a page continues on, or 0.
int32_t pageAfter(int32_t page);

/// Adds records to a segment: all of them or, when the store is full, none.
[[nodiscard]] bool appendRecords(int32_t segment, std::span<const float> words);

/// Replaces a record that has been read by one of the same length.
void overwriteRecord(const Record& record, std::span<const float> words);

}  // namespace vexo
