/*
 * Builds the strokes that stand in for a font's glyphs when fontform asks for a draft.
 * formReplacesGlyphs tells whether they apply, and buildformglyphs_ joins the enlarged built-in
 * shape and the box into one list, sized by the metrics in fontstate_, which must be loaded first.
 */
#include "kernel/text/glyph_forms.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/geometry/point.h"
#include "kernel/text/builtin_font.h"

namespace vexo {
namespace {

/// A form is twice its kind of box, plus 1 if it shows the built-in shape too.
enum class FormBox { None, Body, Cell, Column };

// Form 5 is a Cell box (5 / 2 = 2) with the shape, form 4 the same box alone, and form 1 the shape
// without a box.
bool formHasShape() { return fontstate_.fontform % 2 == 1; }

std::array<GlyphPoint, 5> outlineOf(const Box2& box) {
  return {{{box.xmin, box.ymin, true},
           {box.xmax, box.ymin, false},
           {box.xmax, box.ymax, false},
           {box.xmin, box.ymax, false},
           {box.xmin, box.ymin, false}}};
}

std::array<GlyphPoint, 5> formOutline(FormBox box, const GlyphMetrics& glyph) {
  const FontState& font = fontstate_;
  if (box == FormBox::Body) return outlineOf({0, static_cast<float>(glyph.glyphwidth), 0, font.emsize});
  const float depth = std::trunc(std::max(font.underdepth, font.descent));
  // Column drops the bearings, so its box spans the glyph's width rather than its advance.
  return cellOutline(box == FormBox::Cell ? glyph : GlyphMetrics{.glyphwidth = glyph.glyphwidth}, depth);
}

}  // namespace

bool formReplacesGlyphs() {
  // Latin shapes would misrepresent the Greek fonts, and whatever the higher numbers hold.
  const int32_t font = fontstate_.effectivefont;
  const bool latin = font <= 8 || (font >= 11 && font <= 20);
  // Font 9 keeps its own glyphs under form 3 but is replaced under form 2, a bare box.
  return fontstate_.fontform > 0 && (latin || !formHasShape());
}

GlyphStrokes buildformglyphs_(int index) {
  static std::vector<GlyphPoint> points;
  points.clear();
  const GlyphMetrics& glyph = fontstate_.glyphs[index];
  if (formHasShape()) {
    // Whole steps keep the shape inside the glyph: a width of 18 gives 4, so 4 units cover 16. A
    // width below 4 gives 0 and flattens the shape to a vertical line.
    const float gridX = std::trunc(static_cast<float>(glyph.glyphwidth) / kBuiltinGlyphWidth);
    const float gridY = std::trunc(fontstate_.emsize / kBuiltinGlyphHeight);
    for (const GlyphPoint p : builtinGlyph(index)) points.push_back({gridX * p.x, gridY * p.y, p.starts});
  }
  if (const auto box = static_cast<FormBox>(fontstate_.fontform / 2); box != FormBox::None) {
    for (const GlyphPoint p : formOutline(box, glyph)) points.push_back(p);
  }
  return points;
}

std::array<GlyphPoint, 5> cellOutline(const GlyphMetrics& glyph, float depth) {
  const auto left = static_cast<float>(glyph.leftbearing);
  return outlineOf({-left, static_cast<float>(glyph.advance()) - left, -depth, fontstate_.ascent + fontstate_.emsize});
}

}  // namespace vexo
