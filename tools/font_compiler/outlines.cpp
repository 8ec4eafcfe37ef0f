/*
 * Turns the characters of a TrueType font into polygons on the integer grid of the font file.
 * readOutlineFont derives a scale from the letter H, then lets FreeType walk each outline and call
 * the static functions of Flattener. These round the points to the grid and replace curves by
 * chords. A fresh Flattener serves each character, and its state reaches the callbacks through
 * their last argument.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "kernel/state/font_state.h"
#include "tools/font_compiler/typeface.h"

namespace vexo::tools {
namespace {

/// How far a chord may stray from its curve, in glyph units. Less would only follow the rounding to the grid.
constexpr double kTolerance = 0.4;

/// Turns the contours that FreeType walks into polygons on the grid.
struct Flattener {
  double scale;
  Glyph glyph{};
  // Kept in font units, so that a curve starts from the exact point and not from the rounded one.
  FT_Vector last{};

  void add(double x, double y) {
    const GridPoint p{static_cast<int>(std::lround(x * scale)), static_cast<int>(std::lround(y * scale))};
    Stroke& contour = glyph.strokes.back();
    // Neighbouring points often round to the same place, and a repeated one would add nothing to
    // the contour.
    if (contour.empty() || contour.back() != p) contour.push_back(p);
  }

  static int lineTo(const FT_Vector* to, void* self) {
    auto& flattener = *static_cast<Flattener*>(self);
    flattener.add(static_cast<double>(to->x), static_cast<double>(to->y));
    flattener.last = *to;
    return 0;
  }

  static int moveTo(const FT_Vector* to, void* self) {
    static_cast<Flattener*>(self)->glyph.strokes.emplace_back();
    return lineTo(to, self);
  }

  static int conicTo(const FT_Vector* control, const FT_Vector* to, void* self) {
    auto& flattener = *static_cast<Flattener*>(self);
    const FT_Vector from = flattener.last;
    // n equal steps along a parabola stay within |from - 2 control + to| / 4n² of it.
    const double bend = std::hypot(from.x - 2 * control->x + to->x, from.y - 2 * control->y + to->y);
    // A bend of 1600 units at a scale of 0.01 gives 16 / 1.6 = 10, whose root is rounded up to 4
    // steps. A bend of 0 gives no steps, and lineTo adds the end alone.
    const int steps = static_cast<int>(std::ceil(std::sqrt(bend * flattener.scale / (4 * kTolerance))));
    for (int i = 1; i < steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const auto blend = [t](double a, double b, double c) {
        return std::lerp(std::lerp(a, b, t), std::lerp(b, c, t), t);
      };
      flattener.add(blend(from.x, control->x, to->x), blend(from.y, control->y, to->y));
    }
    return lineTo(to, self);
  }

  /// TrueType has no cubic curves.
  static int cubicTo(const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return FT_Err_Invalid_Outline; }
};

}  // namespace

Typeface readOutlineFont(const std::filesystem::path& file, int capitalHeight) {
  const auto check = [&](FT_Error error) {
    if (error != 0) throw std::runtime_error("cannot read " + file.string());
  };
  FT_Library library = nullptr;
  check(FT_Init_FreeType(&library));
  // Releasing the library also releases the face opened from it, even when a check throws.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
  FT_Face source = nullptr;
  check(FT_New_Face(library, file.c_str(), 0, &source));

  check(FT_Load_Char(source, 'H', FT_LOAD_NO_SCALE));
  // H has a flat top on the baseline's far side, so its upper bearing is the height of a capital
  // in font units.
  const double scale = capitalHeight / static_cast<double>(source->glyph->metrics.horiBearingY);

  constexpr FT_Outline_Funcs kWalk{Flattener::moveTo, Flattener::lineTo, Flattener::conicTo, Flattener::cubicTo, 0, 0};
  Typeface face;
  for (int code = kFirstGlyphCode; code <= kLastGlyphCode; ++code) {
    check(FT_Load_Char(source, characterOf(code), FT_LOAD_NO_SCALE));
    Flattener flattener{.scale = scale};
    check(FT_Outline_Decompose(&source->glyph->outline, &kWalk, &flattener));
    Glyph& glyph = face[characterOf(code)] = flattener.glyph;
    glyph.advance = static_cast<int>(std::lround(static_cast<double>(source->glyph->metrics.horiAdvance) * scale));
    // Single points are anchors for accents, not ink.
    std::erase_if(glyph.strokes, [](const Stroke& contour) { return contour.size() < 3; });
  }
  return face;
}

}  // namespace vexo::tools
