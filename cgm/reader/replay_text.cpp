/// Text, which is laid out a character at a time so that it can take any path and spacing.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "cgm/reader/replay.h"
#include "cgm/string_marks.h"
#include "draw2d/text/text_output.h"
#include "draw2d/text/text_records.h"
#include "kernel/frame/entry_check.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/scoped.h"
#include "kernel/state/string_anchor.h"
#include "kernel/text/kept_characters.h"
#include "kernel/text/text.h"
#include "kernel/transform/transform.h"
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
  float slant = 0;     ///< of the letters, degrees
  /// The metafile marks the string's elements and its point: all of them keep their offsets from that point.
  bool anchored = false;

  Point2 placed(Point2 p) const { return placedStart + letterOffset(p - fileStart, baseline, slant); }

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
/// From that text to the string's point, which lies off the picture when this is not zero.
Point2 anchorOffset;
/// A mark has said that the next text is the point of a line, this far from the point of the line it steps from.
std::optional<Point2> lineStepFollows;
/// The last line that a text block put, by the program's start of the block or by a step: the block's next line steps
/// from its point.
std::optional<TextRun> blockLine;

/// Where the point `from` of the picture is drawn, which a text block steps from by `step`: the point of the block's
/// last line, if it is that one.
std::optional<Point2> placedBlockPoint(Point2 from, Point2 step) {
  constexpr float kSamePoint = 0.05f;  // of the step, for the file's rounding
  if (!blockLine || length(from - blockLine->fileStart) > kSamePoint * length(step)) return std::nullopt;
  return blockLine->placedStart;
}

/// `N` pairs of numbers, each pair a point, and nothing after them.
template <size_t N>
std::optional<std::array<Point2, N>> pointsIn(std::string_view numbers) {
  std::array<Point2, N> points;
  const char* at = numbers.data();
  const char* const end = at + numbers.size();
  for (size_t i = 0; i < 2 * N; ++i) {
    float& number = i % 2 == 0 ? points[i / 2].x : points[i / 2].y;
    if (i > 0 && (at == end || *at++ != ' ')) return std::nullopt;
    const auto read = std::from_chars(at, end, number);
    if (read.ec != std::errc{} || !std::isfinite(number)) return std::nullopt;
    at = read.ptr;
  }
  if (at != end) return std::nullopt;
  return points;
}

/// The two numbers that follow the mark of a string whose point lies off the picture.
std::optional<Point2> offsetIn(std::string_view numbers) {
  const std::optional<std::array<Point2, 1>> offset = pointsIn<1>(numbers);
  if (!offset) return std::nullopt;
  return (*offset)[0];
}

/// The characters of a marked string that the file keeps as strokes and fills, each after a mark with the cell that
/// it had: one whose cell the clip limits cut where the string is placed is left out whole, as a string's characters
/// are, and the lines that follow the characters, as an underline, run under those kept.
struct StringCells : KeptCharacters {
  float stringSlant = 0;  ///< of the letters where the string starts, which its own lines are placed by
};
std::optional<StringCells> cells;

/// The width of the lines that follow in a marked string is weighed for its characters' size on the file's paper: by
/// this boldness, at this many VDC units a millimetre of that size.
struct PenWeight {
  float boldness = 0;
  float vdcPerMillimetre = 1;
};
std::optional<PenWeight> penWeight;

/// How much wider than the program's width a boldness makes a line.
float widening(float boldness) { return boldness >= 0 ? 1 + boldness : 1 / (1 - boldness); }

/// Where the piece that starts at `start` in the picture is drawn, and the run that it then belongs to.
void placePiece(const UprightPlacement& upright, Point2 start, Point2 baseline, float height) {
  if (!textRun || !(textRun->anchored || textRun->continuesAt(start, baseline))) {
    textRun = TextRun{.fileStart = start,
                      .placedStart = upright(start),
                      .baseline = baseline,
                      .end = start,
                      .slant = cgmreplay_.text.slant};
  }
  textRun->height = std::max(textRun->height, height);
}

/// Draws the characters in the program's character mode, at its size and direction for them.
class LettersAsProgramsOwn {
 public:
  explicit LettersAsProgramsOwn(const Layout& layout, const TextStyle& style) : active_(lettersAsProgramsOwn()) {
    constexpr int kOff = 0;
    if (active_) chaswi_(&kOff);
    const float unit = active_ ? userLength(1) : 1;
    const Point2 cell = unit * layout.cell;
    const float radians = style.angle * kRadiansPerDegree;
    const Point2 direction = userDirection({std::cos(radians), std::sin(radians)});
    const float angle = active_ ? std::atan2(direction.y, direction.x) / kRadiansPerDegree : style.angle;
    chasiz_(&cell.x, &cell.y);
    chaang_(&angle);
    italic_(&style.slant);
  }
  ~LettersAsProgramsOwn() {
    constexpr int kOn = 1;
    if (active_) chaswi_(&kOn);
  }
  LettersAsProgramsOwn(const LettersAsProgramsOwn&) = delete;
  LettersAsProgramsOwn& operator=(const LettersAsProgramsOwn&) = delete;

 private:
  bool active_;
};

}  // namespace

void endTextRun() {
  textRun.reset();
  cells.reset();
  penWeight.reset();
  anchorFollows.reset();
  anchorOffset = {};
  lineStepFollows.reset();
}

void forgetTextLines() { blockLine.reset(); }

/// The step of a line, and how far off the picture its point lies if the mark says so.
void markLine(std::string_view mark) {
  if (!mark.starts_with(kNextLineBy)) return;
  mark.remove_prefix(kNextLineBy.size());
  std::optional<Point2> off;
  if (const size_t at = mark.find(kPointOffPicture); at != std::string_view::npos) {
    off = offsetIn(mark.substr(at + kPointOffPicture.size()));
    if (!off) return;
    mark = mark.substr(0, at);
  }
  const std::optional<Point2> step = offsetIn(mark);
  if (!step) return;
  lineStepFollows = step;
  if (off) anchorOffset = *off;
}

/// The cell of the character whose elements follow, which is left out if the clip cuts it where the string is placed.
void markCell(std::string_view mark) {
  if (!inMarkedString()) return;
  if (!cells) cells.emplace().stringSlant = textRun->slant;
  StringCells& marked = *cells;
  marked.leftOut = false;
  marked.inCell = false;
  textRun->slant = marked.stringSlant;
  const bool builtin = mark.starts_with(kBuiltinCellAt);
  if (!builtin && !mark.starts_with(kCellAt)) return;
  mark.remove_prefix(builtin ? kBuiltinCellAt.size() : kCellAt.size());
  const std::optional<std::array<Point2, 3>> corners = pointsIn<3>(mark);
  if (!corners) return;
  marked.inCell = true;
  const auto [start, end, top] = *corners;
  marked.measureFrom(start, end - start, textRun->baseline);
  const Point2 up = top - start;
  // The letters of a piece may lean otherwise than those where the string starts.
  if (const float height = cross(end - start, up); height != 0) {
    textRun->slant = std::atan(dot(end - start, up) / height) / kRadiansPerDegree;
  }
  const Point2 tested = builtin ? end - kBuiltinGlyphGap * (end - start) : end;
  const UprightPlacement upright(UprightPlacement::kCharacters);
  const auto place = [](Point2 p) {
    const Point4 transformed = transformpoint2_(textRun->placed(p));
    return Point2{transformed.x, transformed.y};
  };
  marked.take(start, end - start,
              cellInsideLimits(std::array{place(start), place(top), place(tested + up), place(tested)}));
}

/// A line after the string's characters, as its underline, cut to the reach of those kept; none if none is kept.
std::optional<std::pair<Point2, Point2>> underKept(Point2 from, Point2 to) {
  const StringCells& marked = *cells;
  if (!marked.runsAlong(from, to)) return std::pair{from, to};
  if (!marked.kept) return std::nullopt;
  from = marked.intoKept(from);
  to = marked.intoKept(to);
  if (from == to) return std::nullopt;
  return std::pair{from, to};
}

void markPenWeight(std::string_view mark) {
  penWeight.reset();
  if (!inMarkedString() || !mark.starts_with(kPenWeighedBy)) return;
  mark.remove_prefix(kPenWeighedBy.size());
  const size_t at = mark.find(kPenVdcPerMillimetre);
  if (at == std::string_view::npos) return;
  PenWeight weight;
  const std::string_view boldness = mark.substr(0, at), scale = mark.substr(at + kPenVdcPerMillimetre.size());
  const auto readBoldness = std::from_chars(boldness.data(), boldness.data() + boldness.size(), weight.boldness);
  const auto readScale = std::from_chars(scale.data(), scale.data() + scale.size(), weight.vdcPerMillimetre);
  const bool whole = readBoldness.ec == std::errc{} && readBoldness.ptr == boldness.data() + boldness.size() &&
                     readScale.ec == std::errc{} && readScale.ptr == scale.data() + scale.size();
  if (!whole || !std::isfinite(weight.boldness) || !(weight.vdcPerMillimetre > 0) ||
      !std::isfinite(weight.vdcPerMillimetre)) {
    return;
  }
  penWeight = weight;
}

/// The file's width of a string's weighed line, weighed again for the size that its characters have on the paper
/// where the program draws them as its own: in a stretched viewport they have another size there.
float weighedAgain(float width) {
  if (!penWeight || !lettersAsProgramsOwn()) return width;
  // As the kernel weighs the program's characters: a millimetre of the file's size, in the program's units, on the
  // paper.
  const float replayedPerFileMillimetre =
      userLength(penWeight->vdcPerMillimetre) * vexo10_.resolution / vexo10_.setupresolution * viewport_.scale.y;
  return width * widening(penWeight->boldness * replayedPerFileMillimetre) / widening(penWeight->boldness);
}

void markString(int32_t identifier, std::string_view mark) {
  if (identifier == kPenMarkIdentifier) return markPenWeight(mark);
  if (identifier == kCellMarkIdentifier) return markCell(mark);
  if (identifier == kLineMarkIdentifier) return markLine(mark);
  if (identifier != kStringMarkIdentifier) return;
  endTextRun();
  Point2 offset;
  if (const size_t off = mark.find(kPointOffPicture); off != std::string_view::npos) {
    const std::optional<Point2> given = offsetIn(mark.substr(off + kPointOffPicture.size()));
    if (!given) return;
    offset = *given;
    mark = mark.substr(0, off);
  }
  if (mark == kStringBegins || mark == kBlockLineBegins) {
    anchorFollows = mark == kBlockLineBegins;
    anchorOffset = offset;
  }
}

bool inMarkedString() { return textRun && textRun->anchored; }

bool drawInMarkedString(void (*draw)()) {
  if (!inMarkedString()) return false;
  if (cells && cells->leftOut) return true;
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
    if (cells && cells->leftOut) return true;
    // Underlines and slanted letters, which the library writes as lines.
    const UprightPlacement upright(UprightPlacement::kCharacters);
    {
      Measure& width = cgmreplay_.line.width;
      const ScopedValue weighed(width.value, weighedAgain(width.value));
      cgmlineattr_();
    }
    if (cells && cells->anyLeftOut && !cells->inCell && points.count == 2) {
      if (const auto kept = underKept(points[0], points[1])) {
        moveTo(textRun->placed(kept->first));
        lineTo(textRun->placed(kept->second));
      }
      return true;
    }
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
  const std::optional<Point2> step = std::exchange(lineStepFollows, std::nullopt);
  if (const std::optional<bool> untransformed = std::exchange(anchorFollows, std::nullopt);
      (untransformed || (step && inMarkedString())) && text.empty()) {
    const UprightPlacement upright(UprightPlacement::kCharacters);
    if (!lettersAsProgramsOwn()) return;
    const Point2 anchor = position + std::exchange(anchorOffset, {});
    if (!untransformed) {
      // The string goes on to a new line, which its text block puts a step from the block's last line, or, where the
      // string began the block, from a point of its own.
      const Point2 from = anchor - *step;
      const Point2 placedFrom = placedBlockPoint(from, *step).value_or(textRun->placed(from));
      textRun->placedStart = placedFrom + lineOffset(*step, textRun->baseline);
      textRun->fileStart = textRun->end = anchor;
      textRun->reach = 0;
      blockLine = textRun;
      return;
    }
    const float angle = style.angle * kRadiansPerDegree;
    textRun = TextRun{.fileStart = anchor,
                      .placedStart = *untransformed ? anchor : upright(anchor),
                      .baseline = {std::cos(angle), std::sin(angle)},
                      .end = anchor,
                      .slant = style.slant,
                      .anchored = true};
    if (!*untransformed) return;
    // A text block's next line steps from its line before, which the mark says is this far away.
    if (const std::optional<Point2> from = step ? placedBlockPoint(anchor - *step, *step) : std::nullopt) {
      textRun->placedStart = *from + lineOffset(*step, textRun->baseline);
    }
    blockLine = textRun;
    return;
  }
  const Layout layout = layOut(style, static_cast<float>(text.size()), restriction);
  const LettersAsProgramsOwn letters(layout, style);
  usePlainPen(style.colour);

  const Point2 baseline{std::cos(style.angle * kRadiansPerDegree), std::sin(style.angle * kRadiansPerDegree)};
  const Point2 up{-baseline.y, baseline.x};
  Point2 offset{-style.alignment.x * layout.box.x, -style.alignment.y * layout.box.y};
  if (runsBackwards(style.path)) offset = offset + layout.step;
  const auto inText = [&](Point2 origin, Point2 along) { return origin + along.x * baseline + along.y * up; };

  const UprightPlacement upright(UprightPlacement::kCharacters);
  const bool inRun = upright.active() || inMarkedString();
  if (!inRun) textRun.reset();
  if (inRun) placePiece(upright, inText(position, offset), baseline, layout.cell.y);
  const auto placed = [&](Point2 p) {
    return inRun ? textRun->placed(p) : position + letterOffset(p - position, baseline, style.slant);
  };
  for (const char character : text) {
    const int code = static_cast<uint8_t>(character);
    moveTo(placed(inText(position, offset)));
    drawCharacter(code);
    offset = offset + layout.step;
  }
  if (!textRun) return;
  textRun->end = inText(position, offset);
  textRun->reach = std::max(textRun->reach, dot(textRun->end - textRun->fileStart, baseline));
}

}  // namespace vexo::cgm::reader
