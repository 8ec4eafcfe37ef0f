/// Text, which is laid out a character at a time so that it can take any path and spacing.
#include <cmath>

#include "cgm/reader/replay.h"
#include "vexo_fortran.h"

namespace vexo::cgm::reader {
namespace {

/// In the text's own frame: x along the baseline, y up.
struct Layout {
  Point2 cell;  ///< the size of a character
  Point2 step;  ///< from one character to the next
  Point2 box;   ///< of the whole text; negative along a path that runs left or down
};

bool runsBackwards(TextPath path) { return path == TextPath::Left || path == TextPath::Down; }

Layout layOut(const TextStyle& style, float characters, Point2 restriction) {
  const bool vertical = style.path == TextPath::Up || style.path == TextPath::Down;
  // In character heights.
  const float pitch = style.spacing + (vertical ? 1 : style.expansion);
  const float breadth = vertical ? style.expansion : 1;
  const float roomAlong = vertical ? restriction.y : restriction.x;
  const float roomAcross = vertical ? restriction.x : restriction.y;

  float height = cgmreplay_.size(style.height);
  float along = pitch * height * characters;
  if (roomAlong > 0 && magnitude(along) > roomAlong) {
    along = roomAlong;
    height = roomAlong / (pitch * characters);
    if (roomAcross > 0 && breadth * height > roomAcross) height = roomAcross / breadth;
  }
  const float sense = runsBackwards(style.path) ? -1 : 1;
  const Point2 cell{style.expansion * height, height};
  if (vertical) return {cell, {0, sense * pitch * height}, {cell.x, sense * along}};
  return {cell, {sense * pitch * height, 0}, {sense * along, cell.y}};
}

}  // namespace

void cgmtext_(Point2 restriction, Point2 position) {
  const TextStyle& style = cgmreplay_.text;
  const std::string& text = cgmparams_.text;
  const Layout layout = layOut(style, static_cast<float>(text.size()), restriction);
  chasiz_(&layout.cell.x, &layout.cell.y);
  chaang_(&style.angle);
  italic_(&style.slant);
  usePlainPen(style.colour);

  const Point2 baseline{std::cos(style.angle * kRadiansPerDegree), std::sin(style.angle * kRadiansPerDegree)};
  const Point2 up{-baseline.y, baseline.x};
  Point2 offset{-style.alignment.x * layout.box.x, -style.alignment.y * layout.box.y};
  if (runsBackwards(style.path)) offset = offset + layout.step;
  for (const char character : text) {
    const int code = static_cast<uint8_t>(character);
    moveTo(position + offset.x * baseline + offset.y * up);
    chaasc_(&code);
    offset = offset + layout.step;
  }
}

}  // namespace vexo::cgm::reader
