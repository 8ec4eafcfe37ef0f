/// The fonts of VEXO.FON: each is read and checked when first used, and then stays in memory.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kernel/state/font_state.h"
#include "kernel/text/font_format.h"
#include "kernel/text/glyph.h"

namespace vexo {

struct FileFont {
  FontType type;
  std::array<GlyphMetrics, kGlyphCount> metrics;
  /// Measured from the left edge of the glyph, not of its cell, and from the baseline.
  std::array<std::vector<GlyphPoint>, kGlyphCount> glyphs;
};

/// Forgets every font, then reads the index of the font file on `unit`, which must stay open.
/// A unit below 1 says that there is no such file.
void readfontindex_(int32_t unit);

/// Warns, once after the library opens, if there is no usable font file.
void warnIfNoFontFile();

/// Null if the file lacks the font, or if the font is damaged or too large.
const FileFont* fileFont(int32_t number);

}  // namespace vexo
