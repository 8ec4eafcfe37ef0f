/// The font forms: boxes and the built-in shapes, which stand in for a font's glyphs in a draft.
#pragma once

#include <array>

#include "kernel/state/font_state.h"
#include "kernel/text/glyph.h"

namespace vexo {

/// Whether `fontform` replaces the glyphs of the file font in use.
bool formReplacesGlyphs();

/// The stand-in at a `glyphIndex`, measured like a glyph of the file. It lasts until the next call.
GlyphStrokes buildformglyphs_(int index);

/// The outline of a glyph's whole cell, from `depth` below the baseline to the top of the accents.
std::array<GlyphPoint, 5> cellOutline(const GlyphMetrics& glyph, float depth);

}  // namespace vexo
