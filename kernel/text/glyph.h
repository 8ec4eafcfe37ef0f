/// The strokes of one character.
#pragma once

#include <span>

namespace vexo {

/// In glyph units. The first point of a glyph always starts a stroke.
struct GlyphPoint {
  float x;
  float y;
  bool starts;  ///< reached with the pen up
};

using GlyphStrokes = std::span<const GlyphPoint>;

}  // namespace vexo
