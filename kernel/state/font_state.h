/// The font that a program asks for, its style, and the metrics of the font in use.
#pragma once

#include <array>
#include <cstdint>

namespace vexo {

/// A font has glyphs for the codes 25 to 127: seven German letters, then ASCII with the euro sign at 127.
inline constexpr int kFirstGlyphCode = 25;
inline constexpr int kLastGlyphCode = 127;
inline constexpr int kGlyphCount = kLastGlyphCode - kFirstGlyphCode + 1;

/// The entry of a character in the tables of a font; a code that has no glyph stands for a slash.
constexpr int glyphIndex(char character) {
  const int code = static_cast<unsigned char>(character);
  return (code >= kFirstGlyphCode && code <= kLastGlyphCode ? code : '/') - kFirstGlyphCode;
}

inline constexpr int32_t kHighestFileFont = 199;
inline constexpr int32_t kStringFontMark = 4711;  ///< as `fontnumber`: the next update takes `stringfont`
inline constexpr int32_t kWeightNotSet = -23;
inline constexpr int32_t kHighestFontForm = 7;
inline constexpr int32_t kHighestZeroStyle = 2;

/// The room that a glyph takes along the string, in glyph units.
struct GlyphMetrics {
  int32_t leftbearing = 0;
  int32_t glyphwidth = 0;
  int32_t rightbearing = 0;

  int64_t advance() const { return int64_t{leftbearing} + glyphwidth + rightbearing; }
};

struct FontState {
  // Set by the program.
  int32_t fontnumber = 0;
  int32_t fontform = 0;  ///< 0 the font's glyphs; 1 to 7 the built-in shapes (odd), boxes (above 1) or both
  int32_t spacing = 0;   ///< 1 fixed, 0 proportional
  int32_t weight = kWeightNotSet;
  int32_t zerostyle = 0;  ///< the built-in zero: 0 plain, 1 crossed, 2 with a tick
  int32_t fillstyle = 1;  ///< outline fonts: 1 filled, 2 filled and outlined, else outlined
  int32_t fgfill = 0;     ///< fill style of the glyphs; -1 none
  int32_t fgline = 0;     ///< their line style
  int32_t bgfill = -1;    ///< fill style of the cell behind each glyph; -1 none
  int32_t bgline = 0;
  bool underscore = false;
  int32_t justification = -1;  ///< -1 left, 0 centred, 1 right
  bool textblock = false;      ///< a text block has been started
  bool blockfrompen = false;   ///< by a new line, at the pen, where the program had started none
  float blockx = 0;            ///< start of its current line
  float blocky = 0;
  int32_t blocklines = 0;   ///< that it has stepped down since it started
  bool blockquiet = false;  ///< a recorded text is drawn again; a missing block was reported when it was drawn
  float interline = 2;      ///< line pitch in character heights
  int32_t stringfont = 0;   ///< stands for `fontnumber` while that is `kStringFontMark`

  // Set by `selectfont_` and `loadfont_`. Lengths are in glyph units.
  int32_t effectivefont = 0;                       ///< the font really used
  bool fixedpitch = false;                         ///< of the device's font
  bool proportional = false;                       ///< the glyphs are outlines, which can be filled
  float emsize = 6;                                ///< one character width, and one character height
  float descent = 2;                               ///< reach below the baseline
  float ascent = 0;                                ///< reach of accents above `emsize`
  float underdepth = 2.4f;                         ///< depth of the underscore below the baseline
  std::array<GlyphMetrics, kGlyphCount> glyphs{};  ///< by `glyphIndex`; not used by font 0

  int32_t weightOrNormal() const { return weight == kWeightNotSet ? 0 : weight; }
};
inline FontState fontstate_;

}  // namespace vexo
