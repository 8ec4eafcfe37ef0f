/// What the parts of the text engine share: a run of characters, their cells, and the ways to draw them.
#pragma once

#include <string_view>

#include "kernel/state/character_state.h"
#include "kernel/state/font_state.h"

namespace vexo {

/// Characters on a baseline, in transformed coordinates; in user coordinates when text is transformed.
struct TextRun {
  std::string_view text;
  Point3 start;
  float length = 0;

  /// The point of the baseline at a distance from its start.
  Point2 at(float distance) const { return start.xy() + distance * chargeometry_.along(); }
};

/// The size of a glyph unit along the string (x) and up it (y).
inline Point2 glyphUnit() { return Point2{chargeometry_.geowidth, chargeometry_.geoheight} / fontstate_.emsize; }

/// The distance from a character's origin to that of the next.
inline float advanceOf(char character) {
  if (fontstate_.effectivefont == 0) return chargeometry_.geowidth;
  return static_cast<float>(fontstate_.glyphs[glyphIndex(character)].advance()) * glyphUnit().x;
}

/// Drops characters from both ends until the cells of those left lie inside the clip limits; false if none do.
bool clipstring_(TextRun& run);

/// Whether a polygonal window or a mask cuts a cell that reaches so far below and above the baseline.
bool cellClipped(Point2 origin, float advance, float below, float above);

/// Sends the run to the device and sets its length to what was covered; false if the device declines.
bool hardwarecharsout_(TextRun& run);

/// Strokes or fills the glyphs and sets the run's length to what they covered. The pen ends there.
void softwareCharsOut(TextRun& run);

/// The pen ends at the end of the run.
void underline(const TextRun& run);

}  // namespace vexo
