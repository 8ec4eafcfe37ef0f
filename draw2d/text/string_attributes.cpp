/*
 * Turns the escapes of a string into changes of size, slant, weight, underscore and font, and puts
 * the earlier values back at the end. A layout loop takes a piece from StyledString, draws its
 * characters and only then applies the style that ended it, so a style acts on the pieces that
 * follow. The constructor saves the values that later escapes, new lines and the destructor return
 * to.
 */
#include "draw2d/text/string_attributes.h"

#include "draw2d/text/attribute_changes.h"
#include "kernel/state/device_block.h"
#include "kernel/state/font_state.h"
#include "kernel/state/string_style.h"
#include "kernel/text/text.h"

namespace vexo {
namespace {

constexpr int32_t kBoldStep = 3;

// A German letter becomes kFirstGlyphCode plus its place in the list, so the second one gives
// kFirstGlyphCode + 1. The unsigned comparison matters where char is signed: codes from 128 up
// would be negative and pass as plain ones.
char strokedCode(char latin1) {
  constexpr std::string_view kGermanLetters = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC";
  constexpr char kCurrencySign = '\xA4';
  if (static_cast<unsigned char>(latin1) <= kLastGlyphCode) return latin1;
  if (latin1 == kCurrencySign) return kLastGlyphCode;
  const size_t index = kGermanLetters.find(latin1);
  return index == std::string_view::npos ? latin1 : static_cast<char>(kFirstGlyphCode + index);
}

// The sum is formed in 64 bits so that it cannot overflow before it is saturated. Callers pass the
// weight saved at the start, so repeated Bold escapes do not add up: 2 gives 5 each time.
int32_t bolder(int32_t weight) {
  if (weight == kWeightNotSet) return kBoldStep;
  return saturate(int64_t{weight} + kBoldStep);
}

/// Takes effect at once, so that a script that follows is offset along the new slant.
void slantBy(float degrees) {
  changeAttribute(charattribs_.italicangle, degrees);
  updatecharattributes_();
}

}  // namespace

// Maps -1, 0 and 1 to 0, 0.5 and 1.
float justifiedShare() { return static_cast<float>(fontstate_.justification - kJustifyLeft) / 2; }

ShortString inOutputCodes(std::string_view latin1) {
  if (vexo10_.hardchars == CharacterMode::Hardware) return ShortString(latin1);
  ShortString stroked;
  for (const char c : latin1) stroked.append(strokedCode(c));
  return stroked;
}

Point2 scriptShift(StyleEscape script, bool nested, Point2 size) {
  const auto [expwidth, expheight, subdrop, supraise] = stringstyle_;
  switch (script) {
    case StyleEscape::Overscript:
      // Centres the script over the character before the pen: at width 10 and expwidth 0.6 it
      // steps back 5 + 3 = 8.
      return nested ? Point2{-expwidth * size.x, expheight * size.y} : Point2{-0.5f * size.x * (1 + expwidth), size.y};
    case StyleEscape::Superscript: return {0, (nested ? (expheight + supraise - 1) / expheight : supraise) * size.y};
    default: return {0, -(nested ? subdrop / expheight : subdrop) * size.y};
  }
}

StyledString::StyledString(std::string_view text) : scan_(text) {
  // Measuring can load other fonts' metrics, so it precedes the update after which the size is
  // read.
  if (fontstate_.justification != kJustifyLeft) extent_ = stringextent_(scan_.text.view());
  updatecharattributes_();
  scan_.startIn(fontstate_.fontnumber);
  size_ = {chargeometry_.geowidth, chargeometry_.geoheight};
  // A device may have granted less than was asked for; it is the request that must come back.
  requestedSize_ = charupdate_.charstate == CharState::ExplicitSize
                       ? size_
                       : Point2{charattribs_.charwidth, charattribs_.charheight};
  italicangle_ = charattribs_.italicangle;
  weight_ = fontstate_.weight;
  underscore_ = fontstate_.underscore;
}

// Advance closes the scripts and restores underscore and weight; slant and font remain to be put
// back. A nonzero savedstringfont takes precedence over the font that the string started in.
StyledString::~StyledString() {
  apply(StyleEscape::Advance);
  changeAttribute(charattribs_.italicangle, italicangle_);
  changeAttribute(fontstate_.fontnumber, scan_.savedstringfont != 0 ? scan_.savedstringfont : scan_.ownFont);
}

TextPiece StyledString::nextPiece() {
  TextPiece piece = stringescapes_(scan_);
  changeAttribute(fontstate_.fontnumber, scan_.stringfont);
  // Weight and underscore carry over to the new line; only size and slant are reset.
  if (piece.newlineflag) {
    ++line_;
    endScripts();
    changeAttribute(charattribs_.italicangle, italicangle_);
  }
  return piece;
}

void StyledString::apply(StyleEscape style) {
  switch (style) {
    case StyleEscape::None: break;
    case StyleEscape::Overscript:
    case StyleEscape::Superscript:
    case StyleEscape::Subscript:
      // The size is a fraction of `size_`, not of the current size, so a nested script is no
      // smaller than the first.
      requestCharSize({stringstyle_.expwidth * size_.x, stringstyle_.expheight * size_.y});
      inScript_ = true;
      break;
    case StyleEscape::Advance:
      endScripts();
      fontstate_.underscore = underscore_;
      changeAttribute(fontstate_.weight, weight_);
      break;
    case StyleEscape::Back: endScripts(); break;
    case StyleEscape::Underscore: fontstate_.underscore = true; break;
    case StyleEscape::SlantLeft: slantBy(-kEscapeSlant); break;
    case StyleEscape::SlantAsSet: slantBy(italicangle_); break;
    case StyleEscape::SlantRight: slantBy(kEscapeSlant); break;
    case StyleEscape::Bold: changeAttribute(fontstate_.weight, bolder(weight_)); break;
  }
}

void StyledString::endScripts() {
  if (inScript_) requestCharSize(requestedSize_);
  inScript_ = false;
}

}  // namespace vexo
