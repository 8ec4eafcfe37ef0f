/*
 * Keeps the index of the font file and the fonts loaded from it in one store. readfontindex_
 * resets that store and reads the two tables; fileFont then loads a font on first request, and
 * readFont rejects it whole if any glyph fails its checks. The pointers that fileFont returns last
 * until readfontindex_ runs again, which frees the fonts.
 */
#include "kernel/text/font_file.h"

#include <limits>
#include <memory>
#include <span>
#include <utility>

#include "kernel/frame/errors.h"
#include "platform/units.h"

namespace vexo {
namespace {

static_assert(kGlyphCount == kFontRecordWords, "a header record has one word for each glyph");

struct FontStore {
  int32_t unit = -1;
  bool warningDue = true;  ///< there is no index, and nobody has been told
  FontTable fontindex{};
  FontTable fonttypes{};  ///< a font that proves damaged is struck out here
  std::array<std::unique_ptr<const FileFont>, kHighestFileFont> fonts;
};

/// Never destroyed: a program may still draw from an exit handler.
FontStore& fontstore_() {
  static FontStore& store = *new FontStore;
  return store;
}

/// Fills `words`, a whole number of records, from record `first` on.
bool readRecords(int32_t first, std::span<int32_t> words) {
  for (; !words.empty(); words = words.subspan(kFontRecordWords)) {
    const auto record = std::as_writable_bytes(words.first(kFontRecordWords));
    if (platform::readRecord(fontstore_().unit, first++, record) != 0) return false;
  }
  return true;
}

/// False if the glyph has no end mark.
bool parseGlyph(std::span<const int32_t> words, int descent, std::vector<GlyphPoint>& glyph) {
  bool starts = true;
  for (const int32_t word : words) {
    const Halves point = unpackhalves_(word);
    if (point == kGlyphEnd) return true;
    // Half an end mark only takes the pen away.
    const bool lifts = point == kPenLift || point.high == kGlyphEnd.high || point.low == kGlyphEnd.low;
    // The file counts y from the bottom of the cell, so with a descent of 7 a stored 16 becomes 9
    // above the baseline.
    if (!lifts) glyph.push_back({static_cast<float>(point.high), static_cast<float>(point.low - descent), starts});
    starts = lifts;
  }
  return false;
}

std::unique_ptr<const FileFont> readFont(int32_t firstRecord, int32_t endRecord, int32_t type) {
  // The subtraction is done in 64 bits because damaged entries could overflow 32. Entries 5 and 12
  // give 7 records: 3 of header and 4 of points, or 412 words.
  const int64_t records = int64_t{endRecord} - firstRecord;
  if (firstRecord < kFirstFontRecord || records <= kFontHeaderRecords ||
      records > kFontHeaderRecords + kMaxStrokeRecords) {
    return nullptr;
  }
  std::vector<int32_t> words(records * kFontRecordWords);
  if (!readRecords(firstRecord, words)) return nullptr;

  const auto points = std::span(words).subspan(kFontHeaderRecords * kFontRecordWords);
  auto font = std::make_unique<FileFont>();
  font->type = fontType(type);
  for (int i = 0; i < kGlyphCount; ++i) {
    const int32_t width = words[i];
    const Halves bearings = unpackhalves_(words[kFontRecordWords + i]);
    const int32_t glyphstart = words[2 * kFontRecordWords + i];
    if (width < 0 || width > std::numeric_limits<int16_t>::max()) return nullptr;
    if (glyphstart < 1 || glyphstart > std::ssize(points)) return nullptr;
    // The span runs to the end of the font, not to the next glyph's start, so only the end mark
    // closes a glyph.
    if (!parseGlyph(points.subspan(glyphstart - 1), font->type.descent, font->glyphs[i])) return nullptr;
    font->metrics[i] = {.leftbearing = bearings.high, .glyphwidth = width, .rightbearing = bearings.low};
  }
  return font;
}

}  // namespace

void readfontindex_(int32_t unit) {
  FontStore& store = fontstore_();
  // The unit has to be in the store before readRecords, which takes it from there.
  store = {.unit = unit};
  const bool usable = unit >= 1 && readRecords(kFontIndexRecord, store.fontindex) &&
                      store.fontindex[kFontTypesMarkEntry] == kFontTypesMark &&
                      readRecords(kFontTypesRecord, store.fonttypes);
  // A failed read may have filled part of the table. With all types 0, fileFont finds no font to
  // load.
  if (!usable) store.fonttypes = {};
  store.warningDue = !usable;
}

void warnIfNoFontFile() {
  if (std::exchange(fontstore_().warningDue, false)) warn(Message::NoFontFile);
}

const FileFont* fileFont(int32_t number) {
  if (number < 1 || number > kHighestFileFont) return nullptr;
  FontStore& store = fontstore_();
  auto& font = store.fonts[number - 1];
  int32_t& type = store.fonttypes[number - 1];
  if (!font && type >= 1) {
    // The entry after a font's own tells where it ends, so font 1 runs from entry 0 up to entry 1.
    font = readFont(store.fontindex[number - 1], store.fontindex[number], type);
    // Clearing the type keeps later calls from reading the damaged font again.
    if (!font) type = 0;
  }
  return font.get();
}

}  // namespace vexo
