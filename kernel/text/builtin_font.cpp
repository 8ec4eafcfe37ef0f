#include "kernel/text/builtin_font.h"

#include <array>
#include <string_view>

#include "kernel/state/font_state.h"

namespace vexo {
namespace {

/// A point is two digits, x then y, and a comma lifts the pen. Capitals are 6 high and small letters 4.
struct GlyphSource {
  std::string_view strokes;
  int lowering = 0;  ///< taken off every y, for the glyphs that reach below the baseline
};

// clang-format off
constexpr GlyphSource kSources[] = {
    /* ä */ {"14 34 43 40, 42 12 01 10 30 41, 16 15, 36 35"},
    /* ö */ {"01 03 14 34 43 41 30 10 01, 16 15, 36 35"},
    /* ü */ {"04 01 10 30 41, 44 40, 16 15, 36 35"},
    /* ß */ {"00 05 16 26 35 34 23 33 42 41 30 20"},
    /* Ä */ {"00 25 40, 12 32, 06 16, 36 46"},
    /* Ö */ {"01 04 15 35 44 41 30 10 01, 06 16, 36 46"},
    /* Ü */ {"05 01 10 30 41 45, 06 16, 36 46"},
    /*   */ {""},
    /* ! */ {"26 22, 21 20"},
    /* " */ {"16 14, 36 34"},
    /* # */ {"10 16, 36 30, 42 02, 04 44"},
    /* $ */ {"01 31 42 33 13 04 15 45, 26 20"},
    /* % */ {"00 46, 06 16 15 05 06, 40 30 31 41 40"},
    /* & */ {"40 04 05 16 25 24 02 01 10 20 42"},
    /* ' */ {"26 24"},
    /* ( */ {"36 24 22 30"},
    /* ) */ {"16 24 22 10"},
    /* * */ {"21 25, 04 42, 02 44"},
    /* + */ {"21 25, 03 43"},
    /* , */ {"21 11 12 22 21 10", 1},
    /* - */ {"03 43"},
    /* . */ {"10 20 21 11 10"},
    /* / */ {"00 46"},
    /* 0 */ {"01 05 16 36 45 41 30 10 01"},
    /* 1 */ {"15 26 20, 10 30"},
    /* 2 */ {"05 16 36 45 44 01 00 40"},
    /* 3 */ {"05 16 36 45 44 33 13, 33 42 41 30 10 01"},
    /* 4 */ {"30 36 02 42"},
    /* 5 */ {"46 06 04 34 43 41 30 10 01"},
    /* 6 */ {"36 16 05 01 10 30 41 43 34 14 03"},
    /* 7 */ {"06 46 10"},
    /* 8 */ {"13 04 05 16 36 45 44 33 13 02 01 10 30 41 42 33"},
    /* 9 */ {"10 30 41 45 36 16 05 03 12 32 43"},
    /* : */ {"13 23 24 14 13, 10 20 21 11 10"},
    /* ; */ {"14 24 25 15 14, 21 11 12 22 21 10", 1},
    /* < */ {"45 03 41"},
    /* = */ {"04 44, 02 42"},
    /* > */ {"05 43 01"},
    /* ? */ {"05 16 36 45 44 23 22, 21 20"},
    /* @ */ {"32 34 24 13 22 32 43 45 36 16 05 01 10 40"},
    /* A */ {"00 26 40, 13 33"},
    /* B */ {"33 44 45 36 06 00 30 41 42 33 03"},
    /* C */ {"45 36 16 05 01 10 30 41"},
    /* D */ {"00 06 36 45 41 30 00"},
    /* E */ {"46 06 00 40, 03 33"},
    /* F */ {"46 06 00, 03 33"},
    /* G */ {"45 36 16 05 01 10 30 41 43 23"},
    /* H */ {"00 06, 03 43, 46 40"},
    /* I */ {"16 36, 26 20, 10 30"},
    /* J */ {"26 46 41 30 10 01"},
    /* K */ {"00 06, 46 02, 13 40"},
    /* L */ {"06 00 40"},
    /* M */ {"00 06 22 46 40"},
    /* N */ {"00 06 40 46"},
    /* O */ {"01 05 16 36 45 41 30 10 01"},
    /* P */ {"00 06 36 45 44 33 03"},
    /* Q */ {"01 05 16 36 45 41 30 10 01, 22 40"},
    /* R */ {"00 06 36 45 44 33 03, 23 40"},
    /* S */ {"45 36 16 05 04 13 33 42 41 30 10 01"},
    /* T */ {"06 46, 26 20"},
    /* U */ {"06 01 10 30 41 46"},
    /* V */ {"06 20 46"},
    /* W */ {"06 10 24 30 46"},
    /* X */ {"00 46, 06 40"},
    /* Y */ {"06 23 46, 23 20"},
    /* Z */ {"06 46 00 40"},
    /* [ */ {"36 16 10 30"},
    /* \ */ {"06 40"},
    /* ] */ {"16 36 30 10"},
    /* ^ */ {"04 26 44"},
    /* _ */ {"00 40", 1},
    /* ` */ {"16 25"},
    /* a */ {"14 34 43 40, 42 12 01 10 30 41"},
    /* b */ {"06 00 30 41 43 34 04"},
    /* c */ {"44 14 03 01 10 40"},
    /* d */ {"46 40 10 01 03 14 44"},
    /* e */ {"02 42 43 34 14 03 01 10 30"},
    /* f */ {"10 15 26 46, 04 34"},
    /* g */ {"10 30 41 46 16 05 03 12 42", 2},
    /* h */ {"06 00, 04 34 43 40"},
    /* i */ {"14 24 20, 10 30, 25 26"},
    /* j */ {"00 20 31 36 26, 37 38", 2},
    /* k */ {"06 00, 34 01, 12 40"},
    /* l */ {"16 26 21 30"},
    /* m */ {"00 04 34 43 40, 24 20"},
    /* n */ {"00 04 34 43 40"},
    /* o */ {"01 03 14 34 43 41 30 10 01"},
    /* p */ {"00 06 36 45 43 32 02", 2},
    /* q */ {"40 46 16 05 03 12 42", 2},
    /* r */ {"00 04, 02 24 34 43"},
    /* s */ {"44 14 03 12 32 41 30 00"},
    /* t */ {"16 11 20 30 41, 04 34"},
    /* u */ {"04 01 10 40 44"},
    /* v */ {"04 20 44"},
    /* w */ {"04 10 23 30 44"},
    /* x */ {"00 44, 04 40"},
    /* y */ {"06 22, 46 10 00", 2},
    /* z */ {"04 44 00 40"},
    /* { */ {"36 25 24 13 22 21 30"},
    /* | */ {"27 20", 1},
    /* } */ {"16 25 24 33 22 21 10"},
    /* ~ */ {"03 14 32 43"},
    /* € */ {"46 26 15 11 20 40, 04 34, 02 32"},
    /* 0, crossed */     {"01 05 16 36 45 01 10 30 41 45"},
    /* 0, with a tick */ {"01 05 16 36 45 41 30 10 01, 24 46"},
};
// clang-format on

constexpr size_t kSourceCount = std::size(kSources);
constexpr int kZeroVariants = 2;
static_assert(kSourceCount == kGlyphCount + kZeroVariants);

template <typename Visitor>
constexpr void forEachPoint(const GlyphSource& glyph, Visitor visit) {
  const std::string_view text = glyph.strokes;
  bool starts = true;
  for (size_t at = 0; at < text.size();) {
    visit(GlyphPoint{static_cast<float>(text[at] - '0'), static_cast<float>(text[at + 1] - '0' - glyph.lowering),
                     starts});
    starts = text.substr(at + 2).starts_with(',');
    at += starts ? 4 : 3;
  }
}

/// Where each glyph begins in `kPoints`; one more entry closes the last.
constexpr auto kStarts = [] {
  std::array<size_t, kSourceCount + 1> starts{};
  for (size_t i = 0; i < kSourceCount; ++i) {
    starts[i + 1] = starts[i];
    forEachPoint(kSources[i], [&](GlyphPoint) { ++starts[i + 1]; });
  }
  return starts;
}();

constexpr auto kPoints = [] {
  std::array<GlyphPoint, kStarts.back()> points{};
  size_t count = 0;
  for (const GlyphSource& glyph : kSources) forEachPoint(glyph, [&](GlyphPoint p) { points[count++] = p; });
  return points;
}();

}  // namespace

GlyphStrokes builtinGlyph(int index) {
  const int32_t style = fontstate_.zerostyle;
  if (index == glyphIndex('0') && style >= 1 && style <= kZeroVariants) index = kGlyphCount + style - 1;
  return {kPoints.data() + kStarts[index], kPoints.data() + kStarts[index + 1]};
}

}  // namespace vexo
