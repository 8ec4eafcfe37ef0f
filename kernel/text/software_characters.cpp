// Text that the library draws, as strokes or as filled outlines.

#include <algorithm>
#include <optional>

#include "kernel/fill/polygon_fill.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/line_state.h"
#include "kernel/state/string_anchor.h"
#include "kernel/stroke/current_point.h"
#include "kernel/stroke/pen.h"
#include "kernel/text/builtin_font.h"
#include "kernel/text/font_file.h"
#include "kernel/text/glyph_forms.h"
#include "kernel/text/text_run.h"

namespace vexo {
namespace {

// The values of `fillstyle` that fill.
constexpr int32_t kFilled = 1;
constexpr int32_t kFilledAndOutlined = 2;

bool isTransformed() { return vexo10_.hardchars == CharacterMode::Transformed; }

/// A glyph at its place in a run.
struct PlacedGlyph {
  int index;
  GlyphStrokes strokes;
  Point2 origin;  ///< of the strokes: the left edge of the glyph, on the baseline
  Point2 along;   ///< one glyph unit
  Point2 up;

  Point2 place(GlyphPoint p) const { return origin + (p.x * along + p.y * up); }
};

/// Tells a device that keeps strokes which character they belong to, by the cell that the string clip tests.
void announceCell(Point2 origin, float advance) {
  const FontState& font = fontstate_;
  const Point2 up = chargeometry_.up() * glyphUnit().y;
  const float below = font.underscore ? std::max(font.descent, font.underdepth) : font.descent;
  const float above = font.ascent + font.emsize;
  const Point2 end = origin + advance * chargeometry_.along();
  stringanchor_.cell = CharacterCell{.start = usertodevice_(origin - below * up),
                                     .end = usertodevice_(end - below * up),
                                     .top = usertodevice_(origin + above * up),
                                     .baseline = below + above > 0 ? below / (below + above) : 0,
                                     .builtin = font.effectivefont == 0};
  ++stringanchor_.cellSerial;
}

/// Calls `draw` for each glyph that the window and the mask leave whole. Returns the length covered.
template <typename Draw>
float forEachGlyph(const TextRun& run, Draw draw) {
  const FontState& state = fontstate_;
  const FileFont* font = fileFont(state.effectivefont);
  const bool formed = font != nullptr && formReplacesGlyphs();
  const Point2 unit = glyphUnit();
  const float below = state.descent * unit.y;
  const float above = (state.ascent + state.emsize) * unit.y;
  PlacedGlyph glyph{.along = unit.x * chargeometry_.along(), .up = unit.y * chargeometry_.up()};

  float distance = 0;
  for (const char character : run.text) {
    const float advance = advanceOf(character);
    glyph.origin = run.at(distance);
    distance += advance;
    if (!isTransformed() && cellClipped(glyph.origin, advance, below, above)) continue;

    if (!isTransformed()) announceCell(glyph.origin, advance);

    glyph.index = glyphIndex(character);
    if (font == nullptr) {
      glyph.strokes = builtinGlyph(glyph.index);
    } else {
      glyph.strokes = formed ? buildformglyphs_(glyph.index) : font->glyphs[glyph.index];
      glyph.origin = glyph.origin + static_cast<float>(state.glyphs[glyph.index].leftbearing) * glyph.along;
    }
    draw(glyph);
  }
  if (stringanchor_.cell) {
    stringanchor_.cell.reset();
    ++stringanchor_.cellSerial;
  }
  return distance;
}

/// Adds a polygon for each stroke that can enclose an area.
void addContours(PolygonSet& polygons, GlyphStrokes strokes, const PlacedGlyph& glyph) {
  for (size_t i = 0; i < strokes.size(); ++i) {
    if (strokes[i].starts) {
      polygons.start(glyph.place(strokes[i]));
    } else {
      polygons.extend(glyph.place(strokes[i]));
    }
    const bool ends = i + 1 == strokes.size() || strokes[i + 1].starts;
    if (ends && polygons.last().vertices.size() < 3) polygons.removeLast();
  }
}

void fillGlyph(const PlacedGlyph& glyph) {
  const FontState& font = fontstate_;
  PolygonSet& polygons = vertexbuffer_;
  polygons.clear();
  addContours(polygons, glyph.strokes, glyph);
  if (font.bgfill >= 0) {  // by the even-odd rule the glyph is a hole in its cell
    addContours(polygons, cellOutline(font.glyphs[glyph.index], font.descent), glyph);
    fillpolygonset_({.fill = font.bgfill, .line = font.bgline}, polygons);
    polygons.removeLast();
  }
  if (font.fgfill >= 0 && !polygons.empty()) fillpolygonset_({.fill = font.fgfill, .line = font.fgline}, polygons);
}

float filledcharsout_(const TextRun& run) { return forEachGlyph(run, fillGlyph); }

/// Makes the pen solid, butt-ended and thin for as long as it lives; the colour stays.
struct [[nodiscard]] TextPen {
  const float lineWidth = linestyles_.current.width;  ///< as the program set it

  TextPen() {
    savelinestyle_(0);
    brokenlineout_(0);
    lineendout_(kButtEnd);
    if (!isTransformed()) linewidthout_(0);
  }
  TextPen(const TextPen&) = delete;
  TextPen& operator=(const TextPen&) = delete;
  ~TextPen() {
    weighedBy(std::nullopt);
    linestyleresend_(0);
  }

  /// Text that was asked to be stroked, in no particular weight, is drawn like any other line.
  static bool followsLine() {
    return fontstate_.weight == kWeightNotSet && charupdate_.reqcharmode == RequestedCharMode::Software;
  }

  /// How much a step of weight thickens characters of this size: once more for each 8 mm.
  static float boldnessAt(float size) {
    return size / 8 * vexo10_.resolution / vexo10_.setupresolution * viewport_.scale.y;
  }

  float widthFor(float boldness) const {
    const float base = lessornearlyequal_(lineWidth, 0) ? nominalPenWidth() : lineWidth;
    weighedBy(boldness != 0 ? std::optional(boldness) : std::nullopt);
    return boldness > 0 ? (boldness + 1) * base : boldness < 0 ? base / (1 - boldness) : 0;
  }

  static void weighedBy(std::optional<float> boldness) {
    if (stringanchor_.penBoldness == boldness) return;
    stringanchor_.penBoldness = boldness;
    ++stringanchor_.penSerial;
  }

  void takeGlyphWeight() const {
    float boldness = boldnessAt(static_cast<float>(fontstate_.weightOrNormal()) * chargeometry_.geowidth);
    if (fontstate_.proportional) boldness /= 2;  // an outline has two edges to each stem
    linewidthout_(followsLine() ? lineWidth : widthFor(boldness));
    if (followsLine() || boldness > 0) lineendout_(kRoundEnd);
  }

  void takeUnderscoreWeight() const {
    linewidthout_(followsLine() ? lineWidth : widthFor(boldnessAt(chargeometry_.geoheight)));
  }
};

float strokeGlyphs(const TextRun& run) {
  std::optional<TextPen> pen;
  if (!isTransformed()) {
    pen.emplace();
    if (fontstate_.fontform == 0) pen->takeGlyphWeight();
    flushpen_();
  }
  return forEachGlyph(run, [z = run.start.z](const PlacedGlyph& glyph) {
    for (const GlyphPoint p : glyph.strokes) movedraw_(withZ(glyph.place(p), z), p.starts ? Pen::Up : Pen::Down);
  });
}

}  // namespace

void softwareCharsOut(TextRun& run) {
  const FontState& font = fontstate_;
  const bool filled = font.proportional && font.fontform == 0 && linestyles_.current.visible &&
                      (font.fillstyle == kFilled || font.fillstyle == kFilledAndOutlined);
  if (filled) run.length = filledcharsout_(run);
  if (!filled || font.fillstyle == kFilledAndOutlined) run.length = strokeGlyphs(run);
  movedraw_(withZ(run.at(run.length), run.start.z), Pen::Up);
}

void underline(const TextRun& run) {
  const TextPen pen;
  if (!isTransformed() && fontstate_.fontform == 0) pen.takeUnderscoreWeight();
  flushpen_();
  const CharGeometry& frame = chargeometry_;
  const Point3 down =
      Point3{frame.geosin / frame.geostretch, -frame.geocos, 0} * (fontstate_.underdepth * glyphUnit().y);
  const Point3 end = withZ(run.at(run.length), run.start.z);
  movedraw_(run.start + down, Pen::Up);
  movedraw_(end + down, Pen::Down);
  movedraw_(end, Pen::Up);
}

}  // namespace vexo
