// Strings along a polyline: each character is turned to the direction of the path where it stands.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "draw2d/text/attribute_changes.h"
#include "draw2d/text/string_attributes.h"
#include "draw2d/text/string_pen.h"
#include "draw2d/text/text_output.h"
#include "kernel/state/device_block.h"
#include "kernel/state/font_state.h"
#include "kernel/text/text.h"

namespace vexo {
namespace {

/// A place on a path, whose segment i leads from point i to point i + 1.
struct PathPlace {
  Point2 position;
  size_t segment = 0;
};

/// A straight run towards a point of the path.
struct Leg {
  float rest = 0;   ///< length still free
  float angle = 0;  ///< degrees, 0 to below 360
};

Leg legBetween(Point2 from, Point2 to) {
  const float angle = directionOf(to - from, kRelativeTolerance);
  return {length(to - from), angle < 0 ? angle + 360 : angle};
}

bool fits(float width, const Leg& leg) {
  constexpr float kNearlyAll = 0.999f;  // rounding must not cost a right-justified string its last character
  return leg.rest >= kNearlyAll * width;
}

/// The direction in which a character reaches from `before`, round the corner at its end, onto a line that runs in
/// the direction of `after`; none if it would land beyond the end of `after`.
std::optional<float> bridgingAngle(const Leg& before, const Leg& after, float width) {
  const float corner = kLayoutPi * (180 - std::abs(before.angle - after.angle)) / 180;
  const float turn = kLayoutPi - corner - std::asin(before.rest * std::sin(corner) / width);
  if (!(width * std::sin(turn) / std::sin(corner) <= after.rest)) return std::nullopt;
  return before.angle + (after.angle < before.angle ? -turn : turn) * 180 / kLayoutPi;
}

/// Walks along a path a character at a time.
class PathWalker {
 public:
  explicit PathWalker(std::vector<Point2> points) : points_(std::move(points)) {}

  Point2 position() const { return position_; }
  PathPlace place() const { return {position_, leg_ ? target_ - 1 : target_}; }
  void stepBy(Point2 step) { position_ = position_ + step; }

  void goTo(PathPlace place) {
    position_ = place.position;
    target_ = place.segment;
    leg_.reset();
    angleAfterCorner_.reset();
  }

  /// Where a line starts so that `share` of the length that it leaves unused lies before it.
  PathPlace lineStart(float lineWidth, float share) const {
    double total = 0;
    for (size_t i = 0; i + 1 < points_.size(); ++i) total += length(points_[i + 1] - points_[i]);
    double lead = share * (total - lineWidth);
    for (size_t i = 0; lead > 0 && i + 1 < points_.size(); ++i) {
      const Point2 step = points_[i + 1] - points_[i];
      if (lead <= length(step)) return {points_[i] + step * static_cast<float>(lead / length(step)), i};
      lead -= length(step);
    }
    return {points_.front(), 0};
  }

  bool isBeyond(PathPlace a, PathPlace b) const {
    if (a.segment != b.segment) return a.segment > b.segment;
    return length(a.position - points_[a.segment]) > length(b.position - points_[a.segment]);
  }

  /// Takes the room for a character and returns its direction; none when the path is used up.
  std::optional<float> claim(float width) {
    if (!leg_ && !(leg_ = nextLeg())) return std::nullopt;
    if (angleAfterCorner_) leg_->angle = *std::exchange(angleAfterCorner_, std::nullopt);

    // Points that are nearer than the character is wide are passed over.
    std::optional<Leg> before;
    while (!fits(width, *leg_)) {
      before = std::exchange(leg_, nextLeg());
      if (!leg_) return std::nullopt;
    }
    if (const auto bridge = before ? bridgingAngle(*before, *leg_, width) : std::nullopt) {
      angleAfterCorner_ = leg_->angle;
      leg_.reset();
      --target_;
      return bridge;
    }
    leg_->rest -= width;
    return leg_->angle;
  }

 private:
  std::optional<Leg> nextLeg() {
    while (++target_ < points_.size()) {
      const Leg leg = legBetween(position_, points_[target_]);
      if (notnearlyequal_(leg.rest, 0)) return leg;
    }
    return std::nullopt;
  }

  std::vector<Point2> points_;
  Point2 position_;    ///< where the next character starts
  size_t target_ = 0;  ///< the point that `leg_` leads to; without a leg, the one before the next
  std::optional<Leg> leg_;
  std::optional<float> angleAfterCorner_;
};

/// Places the pieces of a string on a path. Scripts and later lines are offsets from the path, not moves of the pen.
class PathLayout {
 public:
  PathLayout(std::vector<Point2> points, Point2 characterSize) : walker_(std::move(points)), size_(characterSize) {}

  void newLine() {
    offset_ = {};
    marked_ = false;
    lineDrop_ += fontstate_.interline * size_.y;
    lineBegun_ = false;
  }

  /// Returns false when the path ends before the characters do.
  bool draw(std::string_view characters, float lineWidth) {
    if (!lineBegun_) beginLine(lineWidth);
    updatecharattributes_();
    return std::ranges::all_of(characters, [this](char c) { return drawCharacter({&c, 1}); });
  }

  void apply(StyleEscape style) {
    if (opensScript(style)) {
      const bool nested = notnearlyequal_(offset_.y, 0);
      if (!nested) scriptStart_ = walker_.place();
      offset_ = offset_ + scriptShift(style, nested, size_);
    } else if (style == StyleEscape::Advance) {
      if (marked_ && !walker_.isBeyond(walker_.place(), mark_)) walker_.goTo(mark_);
      marked_ = false;
      scriptStart_ = walker_.place();
      offset_ = {};
    } else if (style == StyleEscape::Back) {
      if (!marked_ || walker_.isBeyond(walker_.place(), mark_)) mark_ = walker_.place();
      marked_ = true;
      walker_.goTo(scriptStart_);
      offset_ = {};
    }
  }

 private:
  void beginLine(float lineWidth) {
    scriptStart_ = walker_.lineStart(lineWidth, justifiedShare());
    walker_.goTo(scriptStart_);
    marked_ = false;
    movePenTo(walker_.position());
    lineBegun_ = true;
  }

  bool drawCharacter(std::string_view character) {
    const float width = stringwidth_(inOutputCodes(character).view());
    const auto angle = walker_.claim(width);
    if (!angle) return false;
    changeAttribute(charattribs_.strangle, *angle);
    updatecharattributes_();
    movePenTo(walker_.position() + chargeometry_.turn({offset_.x, offset_.y - lineDrop_}));
    drawLatin1(character);
    walker_.stepBy(width * chargeometry_.along());
    return true;
  }

  PathWalker walker_;
  Point2 size_;
  Point2 offset_;       ///< of the open scripts, along and up the characters
  float lineDrop_ = 0;  ///< of the current line below the path
  PathPlace scriptStart_;
  PathPlace mark_;  ///< the farthest end of the scripts that a Back escape has left
  bool marked_ = false;
  bool lineBegun_ = false;
};

void layOutOnPath(std::string_view text, std::vector<Point2> points) {
  StyledString string(text);
  PathLayout layout(std::move(points), string.size());
  while (!string.finished()) {
    const TextPiece piece = string.nextPiece();
    if (piece.newlineflag) layout.newLine();
    if (!piece.characters.empty() && !layout.draw(piece.characters.view(), string.lineWidth().value_or(0))) return;
    layout.apply(piece.style);
    string.apply(piece.style);
  }
}

enum class PathPoints { Absolute, Offsets };

void drawAlongPath(std::string_view text, std::span<const float> x, std::span<const float> y, PathPoints given) {
  const ShortString copy(text);
  std::vector<Point2> points = {(vexo10_.transon ? vexo10_.ucur : vexo10_.tcur).xy()};
  for (size_t i = 0; i < x.size(); ++i) {
    points.push_back(Point2{x[i], y[i]} + (given == PathPoints::Offsets ? points.back() : Point2{}));
  }

  const float strangle = charattribs_.strangle;
  const bool chatransform = charattribs_.chatransform;
  // The path is in user coordinates, so its characters must go through the transformation with it.
  if (vexo10_.transon) changeAttribute(charattribs_.chatransform, true);
  layOutOnPath(copy.view(), std::move(points));
  changeAttribute(charattribs_.chatransform, chatransform);
  changeAttribute(charattribs_.strangle, strangle);
  updatecharattributes_();
}

}  // namespace

void stringpolylineto_(std::string_view text, std::span<const float> x, std::span<const float> y) {
  drawAlongPath(text, x, y, PathPoints::Absolute);
}

void stringpolylineby_(std::string_view text, std::span<const float> dx, std::span<const float> dy) {
  drawAlongPath(text, dx, dy, PathPoints::Offsets);
}

}  // namespace vexo
