/// Compiles VEXO.FON from the Hershey and DejaVu fonts. NOTICES.md has their acknowledgements.

#include <algorithm>
#include <climits>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "kernel/state/font_state.h"
#include "kernel/text/font_format.h"
#include "tools/font_compiler/typeface.h"

namespace vexo::tools {
namespace {

// fontType turns a type into the descent that encode adds and the capital height that outlines are
// scaled to. The type is also stored in the file, next to the index.
constexpr int32_t kHersheyType = 2;
constexpr int32_t kScriptType = 3;  // deeper descenders
constexpr int32_t kOutlineType = 9;

// Fonts are numbered from 1 in the order of these two tables. Stored drawings depend on the numbers.
constexpr struct {
  int32_t type;
  HersheyStyle style;
} kStrokedFonts[] = {
    {kHersheyType, {.name = "rowmans", .stemLines = 1}},
    {kHersheyType, {.name = "rowmand", .stemLines = 2}},
    {kHersheyType, {.name = "timesr", .stemLines = 2}},
    {kHersheyType, {.name = "rowmant", .stemLines = 3}},
    {kHersheyType, {.name = "timesi", .stemLines = 2, .slanted = true}},
    {kHersheyType, {.name = "timesib", .stemLines = 3, .slanted = true}},
    {kScriptType, {.name = "scripts", .stemLines = 1, .slanted = true}},
    {kHersheyType, {.name = "gothiceng", .stemLines = 3}},
    {kHersheyType, {.name = "greeks", .stemLines = 1, .latin = "rowmans"}},
    {kHersheyType, {.name = "greekc", .stemLines = 2, .latin = "timesr"}},
};
// These follow the ten stroked fonts, so they are numbers 11 to 13.
constexpr const char* kOutlineFonts[] = {"DejaVuSans.ttf", "DejaVuSerif.ttf", "DejaVuSansMono.ttf"};

// Each number has to fit a signed 16-bit half, as the casts drop whatever lies above.
int32_t pack(int high, int low) { return packHalves({static_cast<int16_t>(high), static_cast<int16_t>(low)}); }

/// The width is that of the ink; a blank is as wide as its advance.
GlyphMetrics measure(const Glyph& glyph) {
  // Without ink the limits below would keep their starting values, and their difference would
  // overflow.
  if (glyph.strokes.empty()) return {.glyphwidth = glyph.advance};
  int left = INT_MAX;
  int right = INT_MIN;
  for (const Stroke& stroke : glyph.strokes) {
    for (const GridPoint p : stroke) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
  }
  // The three parts add up to the advance: ink from 3 to 17 in an advance of 20 gives 3 + 14 + 3.
  return {.leftbearing = left, .glyphwidth = right - left, .rightbearing = glyph.advance - right};
}

/// The words of one font: whole records, the three of its header first.
std::vector<int32_t> encode(const Typeface& face, const FontType& type) {
  constexpr size_t kHeaderWords = kFontHeaderRecords * kFontRecordWords;
  std::vector<int32_t> words(kHeaderWords);
  for (int i = 0; i < kGlyphCount; ++i) {
    const Glyph& glyph = face.at(characterOf(kFirstGlyphCode + i));
    const GlyphMetrics metrics = measure(glyph);
    words[i] = metrics.glyphwidth;
    words[kFontRecordWords + i] = pack(metrics.leftbearing, metrics.rightbearing);
    // Starts count from 1 at the end of the header. If the first glyph is a blank, it takes just
    // its end mark and the second starts at 2.
    words[2 * kFontRecordWords + i] = static_cast<int32_t>(words.size() - kHeaderWords + 1);
    for (const Stroke& stroke : glyph.strokes) {
      if (&stroke != &glyph.strokes.front()) words.push_back(packHalves(kPenLift));
      // Ink starts at x = 0, since the left bearing is kept in the header, and y is raised by the
      // descent. With a bearing of 3 and a descent of 7, (5, 0) becomes (2, 7).
      for (const GridPoint p : stroke) words.push_back(pack(p.x - metrics.leftbearing, p.y + type.descent));
    }
    words.push_back(packHalves(kGlyphEnd));
  }
  while (words.size() % kFontRecordWords != 0) words.push_back(packHalves(kGlyphEnd));
  if (words.size() - kHeaderWords > kMaxStrokeRecords * kFontRecordWords) {
    throw std::runtime_error("a font has more points than the file format allows");
  }
  return words;
}

// Collects the fonts in memory. The order of the calls to add gives the fonts their numbers, and
// write comes after the last of them.
class FontFileWriter {
 public:
  void add(const Typeface& face, int32_t type) {
    const std::vector<int32_t> words = encode(face, fontType(type));
    fonts_.insert(fonts_.end(), words.begin(), words.end());
    types_[count_++] = type;
    // The division is exact because encode pads each font to whole records.
    const auto next = static_cast<int32_t>(kFirstFontRecord + fonts_.size() / kFontRecordWords);
    // The entry after the new font is where the next one will start. The unused entries get the
    // same value, so they describe fonts of no length.
    std::fill(index_.begin() + count_, index_.begin() + kHighestFileFont + 1, next);
  }

  void write(const std::filesystem::path& file) {
    index_[kFontTypesMarkEntry] = kFontTypesMark;
    std::ofstream out(file, std::ios::binary);
    using Words = std::span<const int32_t>;
    for (const Words words : {Words(index_), Words(types_), Words(fonts_)}) {
      out.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size_bytes()));
    }
    // A stream that failed to open or write stays failed, so this one test covers the steps above.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
  }

 private:
  // Sets entry 0, the start of the first font. The fill in add begins at entry 1.
  FontTable index_{kFirstFontRecord};
  FontTable types_{};
  std::vector<int32_t> fonts_;
  int count_ = 0;
};

void compile(const std::filesystem::path& hershey, const std::filesystem::path& dejavu,
             const std::filesystem::path& output) {
  FontFileWriter writer;
  for (const auto& font : kStrokedFonts) writer.add(readHersheyFont(hershey, font.style), font.type);
  for (const char* name : kOutlineFonts) {
    writer.add(readOutlineFont(dejavu / name, fontType(kOutlineType).emsize), kOutlineType);
  }
  // The output is opened here, after all fonts have been read, so a damaged source leaves an
  // existing file as it was.
  writer.write(output);
}

}  // namespace
}  // namespace vexo::tools

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: font_compiler HERSHEY_FOLDER DEJAVU_FOLDER OUTPUT\n";
    return 2;
  }
  // Besides the explicit errors this catches what at() and stoul throw on bad input.
  try {
    vexo::tools::compile(argv[1], argv[2], argv[3]);
  } catch (const std::exception& failure) {
    std::cerr << "font_compiler: " << failure.what() << '\n';
    return 1;
  }
}
