/// Text, which is laid out a character at a time so that it can take any path and spacing.
#include <cmath>
#include <optional>
#include <utility>

#include "cgm/reader/replay.h"
#include "cgm/string_marks.h"
#include "draw2d/text/text_output.h"
#include "draw2d/text/text_records.h"
#include "kernel/frame/entry_check.h"
#include "vexo_fortran.h"

namespace vexo::cgm::reader {
namespace {

/// In the text's own frame: x along the baseline, y up.
struct Layout {
  Point2 cell;  ///< the size of a character
  Point2 step;  ///< from one character to the next
  Point2 box;   ///< of the whole text; negative along a path that runs left or down
};

/// The library writes its strings in Latin-1, whose letters above 127 are drawn as a program's own strings draw them.
void drawCharacter(int code) {
  constexpr int kFirstLatin1Letter = 160;
  if (code < kFirstLatin1Letter) return chaasc_(&code);
  vexosc_(RoutineClass::Output);
  const char character = static_cast<char>(code);
  textstart_(TextKind::Characters, {&character, 1});
  drawLatin1({&character, 1});
}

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

/// The pieces of one string, which a metafile gives as texts of their own, each from where the one before ended, and
/// the line beneath them. When letters stay upright under the program's transformation, only the string's start
/// goes where the transformation takes it; its pieces and underline keep their offsets from it, as when it was drawn.
struct TextRun {
  Point2 fileStart;    ///< of the first piece, in the picture
  Point2 placedStart;  ///< where that is drawn, in the picture
  Point2 baseline;     ///< a unit vector
  Point2 end;          ///< where the last piece ended
  float height = 0;    ///< of the tallest piece
  float reach = 0;     ///< along the baseline from the start
  /// The metafile marks the string's elements and its point: all of them keep their offsets from that point.
  bool anchored = false;

  Point2 placed(Point2 p) const { return placedStart + (p - fileStart); }

  bool alongBaseline(Point2 direction) const {
    constexpr float kParallel = 1e-2f;
    return magnitude(cross(baseline, direction)) <= kParallel * length(direction);
  }

  /// Within half a height of the end along the baseline, and at most a height above or below it.
  bool continuesAt(Point2 start, Point2 direction) const {
    const Point2 gap = start - end;
    return alongBaseline(direction) && magnitude(dot(gap, baseline)) <= height / 2 &&
           magnitude(cross(baseline, gap)) <= height;
  }

  bool underlines(Point2 from, Point2 to) const {
    const Point2 start = from - fileStart;
    const float along = dot(start, baseline), otherEnd = dot(to - fileStart, baseline);
    const auto within = [&](float a) { return a >= -height && a <= reach + height; };
    return alongBaseline(to - from) && magnitude(cross(baseline, start)) <= height && within(along) && within(otherEnd);
  }
};
std::optional<TextRun> textRun;
/// A mark has said that the next text is the point of a string, and whether that point stays where it is.
std::optional<bool> anchorFollows;

/// Where the piece that starts at `start` in the picture is drawn, and the run that it then belongs to.
Point2 placePiece(const UprightPlacement& upright, Point2 start, Point2 baseline, float height) {
  if (!textRun || !(textRun->anchored || textRun->continuesAt(start, baseline))) {
    textRun = TextRun{.fileStart = start, .placedStart = upright(start), .baseline = baseline, .end = start};
  }
  textRun->height = std::max(textRun->height, height);
  return textRun->placed(start);
}

}  // namespace

void endTextRun() {
  textRun.reset();
  anchorFollows.reset();
}

void markString(int32_t identifier, std::string_view mark) {
  if (identifier != kStringMarkIdentifier) return;
  endTextRun();
  if (mark == kStringBegins || mark == kBlockLineBegins) anchorFollows = mark == kBlockLineBegins;
}

bool inMarkedString() { return textRun && textRun->anchored; }

bool drawInMarkedString(void (*draw)()) {
  if (!inMarkedString()) return false;
  // The filled letters of an outline font.
  const UprightPlacement upright(UprightPlacement::kCharacters);
  for (int32_t i = 0; i < cgmpoints_.count; ++i) {
    const Point2 p = textRun->placed(cgmpoints_[i]);
    cgmpoints_.x[static_cast<size_t>(i)] = p.x;
    cgmpoints_.y[static_cast<size_t>(i)] = p.y;
  }
  draw();
  return true;
}

bool drawUnderline(const PointList& points) {
  if (!textRun) return false;
  if (textRun->anchored) {
    // Underlines and slanted letters, which the library writes as lines.
    const UprightPlacement upright(UprightPlacement::kCharacters);
    cgmlineattr_();
    moveTo(textRun->placed(points[0]));
    for (int32_t i = 1; i < points.count; ++i) lineTo(textRun->placed(points[i]));
    return true;
  }
  if (points.count != 2 || !textRun->underlines(points[0], points[1])) return endTextRun(), false;
  const UprightPlacement upright(UprightPlacement::kCharacters);
  cgmlineattr_();
  moveTo(textRun->placed(points[0]));
  lineTo(textRun->placed(points[1]));
  return true;
}

void cgmtext_(Point2 restriction, Point2 position) {
  const TextStyle& style = cgmreplay_.text;
  const std::string& text = cgmparams_.text;
  if (const std::optional<bool> untransformed = std::exchange(anchorFollows, std::nullopt);
      untransformed && text.empty()) {
    const UprightPlacement upright(UprightPlacement::kCharacters);
    if (!upright.active()) return;
    const float angle = style.angle * kRadiansPerDegree;
    textRun = TextRun{.fileStart = position,
                      .placedStart = *untransformed ? position : upright(position),
                      .baseline = {std::cos(angle), std::sin(angle)},
                      .end = position,
                      .anchored = true};
    return;
  }
  const Layout layout = layOut(style, static_cast<float>(text.size()), restriction);
  chasiz_(&layout.cell.x, &layout.cell.y);
  chaang_(&style.angle);
  italic_(&style.slant);
  usePlainPen(style.colour);

  const Point2 baseline{std::cos(style.angle * kRadiansPerDegree), std::sin(style.angle * kRadiansPerDegree)};
  const Point2 up{-baseline.y, baseline.x};
  Point2 offset{-style.alignment.x * layout.box.x, -style.alignment.y * layout.box.y};
  if (runsBackwards(style.path)) offset = offset + layout.step;
  const auto inText = [&](Point2 origin, Point2 along) { return origin + along.x * baseline + along.y * up; };

  const UprightPlacement upright(UprightPlacement::kCharacters);
  if (!upright.active()) textRun.reset();
  const Point2 origin =
      upright.active() ? placePiece(upright, inText(position, offset), baseline, layout.cell.y) - inText({}, offset)
                       : position;
  for (const char character : text) {
    const int code = static_cast<uint8_t>(character);
    moveTo(inText(origin, offset));
    drawCharacter(code);
    offset = offset + layout.step;
  }
  if (!textRun) return;
  textRun->end = inText(position, offset);
  textRun->reach = std::max(textRun->reach, dot(textRun->end - textRun->fileStart, baseline));
}

}  // namespace vexo::cgm::reader
