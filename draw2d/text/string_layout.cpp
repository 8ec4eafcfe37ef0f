// Strings on a straight baseline, and single centred characters.
#include <cmath>
#include <optional>

#include "draw2d/text/attribute_changes.h"
#include "draw2d/text/string_attributes.h"
#include "draw2d/text/string_extent.h"
#include "draw2d/text/string_pen.h"
#include "draw2d/text/text_output.h"
#include "kernel/state/device_block.h"
#include "kernel/state/font_state.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/state/scoped.h"
#include "kernel/state/string_style.h"
#include "kernel/text/text.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

/// Moves the pen to where each piece of a string belongs.
class StraightLayout {
 public:
  explicit StraightLayout(Point2 characterSize) : size_(characterSize) {}

  void newLine() {
    offset_ = {};
    mark_.reset();
    stringnewline_();
    // The program's block puts the line where it said, whatever the transformation did to the string's start; one
    // that a new line started moves with the string that it goes on from.
    if (inBlock_ && !textIsTransformed() && !anchorStringAtBlockOfPen()) anchorStringAgain(stringposition_(), true);
    lineBegun_ = false;
    justified_ = false;
  }

  /// Comes before each piece; the first of a measured line moves back by the part of it that lies before the pen.
  void beginPiece(std::optional<float> lineWidth) {
    if (lineWidth && !justified_) {
      anchor_ = stringposition_();
      lineStart_ = scriptStart_ = anchor_ - justifiedShare() * *lineWidth * chargeometry_.along();
      movePenTo(lineStart_);
      justified_ = true;
    } else if (!lineBegun_) {
      lineStart_ = scriptStart_ = stringposition_();
    }
    lineBegun_ = true;
  }

  void apply(StyleEscape style) {
    if (opensScript(style)) openScript(style);
    if (style == StyleEscape::Advance) advance();
    if (style == StyleEscape::Back) back();
  }

  /// Leaves the pen where the justification says that a string ends.
  void finish() {
    if (justified_) {
      movePenTo(fontstate_.justification == kJustifyCentre ? anchor_ : lineStart_);
    } else {
      advance();
    }
  }

 private:
  bool inScript() const { return notnearlyequal_(offset_.y, 0); }
  float reach(Point2 position) const { return length(position - lineStart_); }

  void openScript(StyleEscape script) {
    if (!inScript()) scriptStart_ = stringposition_();
    const Point2 shift = scriptShift(script, inScript(), size_);
    stringoffsetmove_(shift);
    offset_.y += shift.y;
    if (script == StyleEscape::Overscript) offset_.x = -0.5f * size_.x * (1 - stringstyle_.expwidth);
  }

  void returnToBaseline() {
    if (inScript()) stringoffsetmove_(-offset_);
    offset_ = {};
  }

  void advance() {
    returnToBaseline();
    if (mark_ && reach(*mark_) > reach(stringposition_())) movePenTo(*mark_);
    mark_.reset();
    scriptStart_ = stringposition_();
  }

  void back() {
    returnToBaseline();
    const Point2 pen = stringposition_();
    if (!mark_ || reach(pen) > reach(*mark_)) mark_ = pen;
    movePenTo(scriptStart_);
  }

  Point2 size_;
  Point2 offset_;  ///< of the pen, along and up, from where it will be when the open scripts end
  Point2 lineStart_ = stringposition_();
  Point2 scriptStart_ = lineStart_;
  Point2 anchor_;               ///< the point that the line is justified about
  std::optional<Point2> mark_;  ///< the farthest end of the scripts that a Back escape has left
  bool lineBegun_ = true;       ///< `lineStart_` belongs to the current line
  bool justified_ = false;      ///< the current line has been moved into place
  /// A new line goes where a block that was there before the string puts it, and not where one that it starts does.
  const bool inBlock_ = fontstate_.textblock;
};

/// Puts back what fitting a string changes.
class [[nodiscard]] SavedFitAttributes {
 public:
  SavedFitAttributes() = default;
  SavedFitAttributes(const SavedFitAttributes&) = delete;
  SavedFitAttributes& operator=(const SavedFitAttributes&) = delete;
  ~SavedFitAttributes() {
    requestAttribute(charattribs_, attributes_);
    if (explicitSize_) setuphardwarechars_(geometry_.geohwsize, isRotated(geometry_.geocase), false);
  }

 private:
  CharAttributes attributes_ = charattribs_;
  CharGeometry geometry_ = chargeometry_;
  bool explicitSize_ = charupdate_.charstate == CharState::ExplicitSize;
  ScopedValue<bool> textblock_{fontstate_.textblock};
  ScopedValue<bool> blockfrompen_{fontstate_.blockfrompen};
  ScopedValue<float> blockx_{fontstate_.blockx};
  ScopedValue<float> blocky_{fontstate_.blocky};
  ScopedValue<int32_t> blocklines_{fontstate_.blocklines};
};

}  // namespace

void drawLatin1(std::string_view characters) {
  updatecharattributes_();
  charsout_(inOutputCodes(characters).view());
}

void stringout_(std::string_view text) {
  const OneString whole;
  StyledString string(text);
  StraightLayout layout(string.size());
  while (!string.finished()) {
    const TextPiece piece = string.nextPiece();
    if (piece.newlineflag) layout.newLine();
    if (!piece.characters.empty()) {
      layout.beginPiece(string.lineWidth());
      drawLatin1(piece.characters.view());
      if (string.finished()) layout.finish();
    }
    layout.apply(piece.style);
    string.apply(piece.style);
  }
}

void fitstringout_(std::string_view text, Point2 from, Point2 to, int32_t mode) {
  constexpr float kVerticalTolerance = 1e-5f;
  const ShortString copy(text);
  const float widest = stringextent_(copy.view()).widest;
  if (!(widest > 0)) return;

  std::optional<TransformOff> untransformed;
  if (vexo10_.transon && !textIsTransformed()) {
    from = (vexo10_.composite * withZ(from, 0)).xyz().xy();
    to = (vexo10_.composite * withZ(to, 0)).xyz().xy();
    untransformed.emplace();
  }
  const Point2 span = to - from;
  const float fittedWidth = length(span) / widest * chargeometry_.geowidth;
  if (!std::isfinite(fittedWidth) || (mode == kFitScaled && fittedWidth == 0)) return;

  const SavedFitAttributes keep;
  const Point2 start = from + span * justifiedShare();
  movePenTo(start);
  startTextBlock(start);
  if (mode == kFitScaled) {
    requestCharSize({fittedWidth, fittedWidth * (charattribs_.charheight / charattribs_.charwidth)});
  }
  requestAttribute(charattribs_.strangle, directionOf(span, kVerticalTolerance));
  stringout_(copy.view());
}

void centredcharout_(char character) {
  const OneString aboutThePen;
  const std::string_view text(&character, 1);
  // The built-in glyphs fill only the first two thirds of their width.
  const Point2 centre = {stringwidth_(text) / (fontstate_.fontnumber == 0 ? 3.0f : 2.0f), chargeometry_.geoheight / 2};
  const Point2 origin = stringposition_() - chargeometry_.turn(centre);
  if (textIsTransformed()) {
    const ScopedValue uncaptured(polyworkspace_.suspendedInPolygon, true);
    movePenTo(origin);
  } else {
    vexo10_.tcur = withZ(origin, vexo10_.tcur.z);
    vexo10_.movepending = MovePending::Yes;
  }
  charsout_(text);
}

}  // namespace vexo
