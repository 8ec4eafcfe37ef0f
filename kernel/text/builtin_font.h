/// Font 0, which is compiled into the library: glyphs 4 units wide and 6 high on a pitch of 6.
#pragma once

#include "kernel/text/glyph.h"

namespace vexo {

inline constexpr int kBuiltinGlyphWidth = 4;
inline constexpr int kBuiltinGlyphHeight = 6;
inline constexpr int kBuiltinAdvance = 6;

/// The glyph at a `glyphIndex`, measured from the left end of its baseline. The zero follows `zerostyle`.
GlyphStrokes builtinGlyph(int index);

}  // namespace vexo
