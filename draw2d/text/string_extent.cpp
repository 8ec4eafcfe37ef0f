/*
 * Finds the widths, height and character count of a string by following the pen through its pieces
 * without drawing. stringextent_ feeds each piece to a LineMeasure, which tracks scripts and
 * slant, and folds every finished line into the extent. Fonts are switched in the shared font
 * state while measuring, and the string's own font is selected again at the end. Character
 * attributes must be updated before a LineMeasure is made, since it reads the geometry at once.
 */
#include "draw2d/text/string_extent.h"

#include <algorithm>

#include "draw2d/text/string_attributes.h"
#include "kernel/geometry/numeric.h"
#include "kernel/state/character_state.h"
#include "kernel/state/font_state.h"
#include "kernel/state/string_style.h"
#include "kernel/text/text.h"

namespace vexo {
namespace {

constexpr float kEscapeSlantTangent = 0.2679490f;

/// Loads the widths of a font but not its strokes, which measuring does not need.
void useFontMetrics(int32_t font) {
  if (font == fontstate_.fontnumber) return;
  // The font and the mark must be set before the update, which works from them.
  fontstate_.stringfont = font;
  fontstate_.fontnumber = kStringFontMark;
  charupdate_.charstate = CharState::Changed;
  updatecharattributes_();
}

/// Follows the pen over one line without drawing.
class LineMeasure {
 public:
  // Starts with the reach of a full-size cell, so a line without characters still takes up height.
  LineMeasure() {
    reachAbove();
    reachBelow();
  }

  void add(std::string_view characters) {
    includeCell();
    width_ += stringwidth_(inOutputCodes(characters).view()) * widthFactor_;
  }

  void apply(StyleEscape style) {
    switch (style) {
      case StyleEscape::Overscript:
      case StyleEscape::Superscript:
      case StyleEscape::Subscript: openScript(style); break;
      case StyleEscape::Advance:
        // Scripts close first, so that width() compares positions on the baseline. If one script
        // ran from 20 to 32 and, after a Back, a second ends at 28, the text goes on from 32.
        closeScripts();
        scriptStart_ = width_ = width();
        farthest_ = 0;
        break;
      case StyleEscape::Back:
        closeScripts();
        farthest_ = width();
        width_ = scriptStart_;
        break;
      case StyleEscape::SlantLeft: slant_ = -kEscapeSlantTangent; break;
      case StyleEscape::SlantAsSet: slant_ = chargeometry_.geotan; break;
      case StyleEscape::SlantRight: slant_ = kEscapeSlantTangent; break;
      default: break;
    }
  }

  void closeScripts() {
    // Takes out the sideways shift that the rise of the scripts added along the slant.
    width_ -= slant_ * offset_;
    offset_ = 0;
    widthFactor_ = heightFactor_ = 1;
  }

  float width() const { return std::max(width_, farthest_); }
  float above() const { return above_; }
  float below() const { return below_; }

 private:
  void openScript(StyleEscape style) {
    const bool nested = !nearlyequal_(offset_, 0);
    if (!nested) scriptStart_ = width_;
    const float rise = scriptShift(style, nested, {chargeometry_.geowidth, chargeometry_.geoheight}).y;
    width_ += rise * slant_;
    offset_ += rise;
    // An overscript stands over the character before it, so its characters add no width.
    widthFactor_ = style == StyleEscape::Overscript ? 0 : stringstyle_.expwidth;
    heightFactor_ = stringstyle_.expheight;
    includeCell();
  }

  // With an emsize of 200, a height of 8 and a factor of 0.5, 50 glyph units give 1.
  float inCurrentSize(float glyphUnits) const {
    return glyphUnits / fontstate_.emsize * heightFactor_ * chargeometry_.geoheight;
  }
  void reachAbove() { above_ = std::max(above_, inCurrentSize(fontstate_.ascent + fontstate_.emsize) + offset_); }
  void reachBelow() {
    const float depth = std::max(fontstate_.descent, fontstate_.underdepth);
    below_ = std::max(below_, inCurrentSize(depth) - offset_);
  }
  // A raised script is tested upwards, anything else downwards; the constructor has already
  // counted the full-size cell both ways.
  void includeCell() { offset_ > 0 ? reachAbove() : reachBelow(); }

  float width_ = 0;        ///< where the pen is
  float scriptStart_ = 0;  ///< where a Back escape returns to
  float farthest_ = 0;     ///< the end of the longest script that a Back escape has left
  float offset_ = 0;       ///< height of the open scripts' baseline
  float widthFactor_ = 1;
  float heightFactor_ = 1;
  float slant_ = chargeometry_.geotan;
  float above_ = 0;
  float below_ = 0;
};

}  // namespace

StringExtent stringextent_(std::string_view text) {
  StringScan scan(text);
  updatecharattributes_();
  scan.startIn(fontstate_.fontnumber);

  StringExtent extent;
  float depth = 0;
  LineMeasure line;
  // At height 10 and interline 1.5 the third line drops 30: a reach of 2 below it makes the depth
  // 32, while 14 above it becomes -16 and leaves the top alone. The drop uses lineCount before it
  // is incremented. Resetting `line` also returns the slant to the set one.
  const auto finishLine = [&] {
    const float drop = static_cast<float>(extent.lineCount) * fontstate_.interline * chargeometry_.geoheight;
    extent.top = std::max(extent.top, line.above() - drop);
    depth = std::max(depth, line.below() + drop);
    extent.widest = std::max(extent.widest, line.width());
    extent.lineWidths[extent.lineCount++] = line.width();
    line = {};
  };

  while (!scan.endflag) {
    const TextPiece piece = stringescapes_(scan);
    // The flag means that the line broke before this piece's characters, so the old line is closed
    // before they are added.
    if (piece.newlineflag) finishLine();
    if (!piece.characters.empty()) {
      useFontMetrics(scan.stringfont);
      line.add(piece.characters.view());
      extent.characterCount += static_cast<int32_t>(piece.characters.view().size());
    }
    line.apply(piece.style);
  }
  line.closeScripts();
  finishLine();
  extent.height = extent.top + depth;
  useFontMetrics(scan.ownFont);
  return extent;
}

}  // namespace vexo
