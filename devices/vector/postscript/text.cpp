/// Text in the printer's own fonts.
#include <algorithm>

#include "devices/vector/postscript/driver.h"
#include "devices/vector/postscript/output.h"
#include "kernel/device/driver_support.h"
#include "kernel/state/character_state.h"
#include "kernel/state/driver_call.h"

namespace vexo::postscript {
namespace {

constexpr size_t kEscapeLength = 4;

bool isAscii(char c) { return static_cast<unsigned char>(c) <= 127; }
bool needsEscape(char c) { return c == '(' || c == ')' || c == '\\'; }

void putFont() {
  TextState& state = psstate_.text;
  const ScaledFont& wanted = state.wanted;
  const ScaledFont& written = state.written;
  if (wanted.font == written.font && nearlyequal_(wanted.width, written.width) &&
      nearlyequal_(wanted.height, written.height) && nearlyequal_(wanted.shear, written.shear)) {
    return;
  }
  scaleFont();
  psroom_(32);
  psstrg_("/");
  psstrg_(wanted.font->name);
  psstrg_(" ff ");
  psroom_(55);
  psstrg_("[");
  psreal_(std::max(wanted.width, kSmallestScale));
  psstrg_(" 0 ");
  putReals({wanted.shear, std::max(wanted.height, kSmallestScale)});
  psstrg_(" 0 0] mf ");
  psstrg_("sf ");
  state.written = wanted;
}

/// An interpreter without glyphshow draws a slash.
void psglyp_(char code) {
  const std::string_view name = glyphName(static_cast<uint8_t>(code));
  if (name.empty()) return;
  for (const std::string_view word : {"/glyphshow where ", "{pop true} ", "{false} ifelse "}) psstrg_(word);
  psroom_(name.size() + 3);
  outBytes("{/");
  outBytes(name);
  outbyt_(' ');
  psstrg_("glyphshow} ");
  psstrg_("{(/) show} ifelse ");
}

/// How much of the text goes into one string. Where each record is a line, a string must not run on into the next.
size_t stringLength(std::string_view text) {
  const bool recordsAreLines = vexo10_.chanlimit < 0 || vexo10_.channel == 0;
  size_t columns = 2;  // the parentheses
  size_t length = 0;
  for (; length < text.size() && isAscii(text[length]); ++length) {
    columns += needsEscape(text[length]) ? kEscapeLength : 1;
    if (recordsAreLines && columns > kChannelRecordLength - 2) break;
  }
  return length;
}

/// Shows the first `length` characters.
void showString(std::string_view text, size_t length) {
  psroom_(kEscapeLength * static_cast<size_t>(std::ranges::count_if(text, needsEscape)) + text.size() + 8);
  outbyt_('(');
  for (const char c : text.substr(0, length)) {
    if (needsEscape(c)) {
      outBytes(c == '(' ? "\\050" : c == ')' ? "\\051" : "\\134");
    } else {
      outbyt_(c);
    }
  }
  outbyt_(')');
  if (!psstate_.text.outlined) return psstrg_(" show ");
  const bool moreFollows = length < text.size();
  psstrg_(moreFollows ? " false charpath currentpoint s m " : " false charpath s ");
  psstate_.path.startLost = !moreFollows;
}

void showText(std::string_view text) {
  const OwnColour colour;
  while (!text.empty()) {
    const size_t length = stringLength(text);
    if (length == 0) {
      psglyp_(text.front());
    } else {
      showString(text, length);
    }
    text.remove_prefix(std::max<size_t>(length, 1));
  }
}

/// The box of the string's glyphs, slanted and turned as the font is: from its start to the end of its last
/// character, less and more a tenth of the font's size for glyphs that overhang, and from below the descenders to
/// above the accents of capitals. A character beyond ASCII is allowed the whole font size, and one of a face that an
/// interpreter may lack at least the width of its usual stand-in, Courier.
void widenAroundString(std::string_view text) {
  constexpr float kFixedPitch = 600, kOverhang = 100, kDescent = -1000.0f / 3, kAscent = 1000;  // of 1000 to the size
  const ScaledFont& font = psstate_.text.wanted;
  float advance = 0;
  for (const char c : text) {
    const bool ascii = c >= ' ' && c <= '~';
    const float width = font.font->widths == nullptr ? kFixedPitch : ascii ? (*font.font->widths)[c - ' '] : 1000;
    advance += font.font->borrowed ? std::max(width, kFixedPitch) : width;
  }
  const Point2 along{hardchar_.hccos, hardchar_.hcsin};
  const Point2 up{-along.y, along.x};
  // An outline is stroked with the pen.
  const float pen = psstate_.text.outlined ? psstate_.pen.wanted.width / 2 : 0;
  for (const float x : {-kOverhang, advance + kOverhang}) {
    for (const float y : {kDescent, kAscent}) {
      const Point2 glyph = {(font.width * x + font.shear * y) / 1000, font.height * y / 1000};
      const Point2 corner = psstate_.path.current + along * glyph.x + up * glyph.y;
      widenExtents(corner - Point2{pen, pen});
      widenExtents(corner + Point2{pen, pen});
    }
  }
}

}  // namespace

void selectHardwareSize(int32_t size, int32_t quarterTurns) {
  constexpr float kSizeStep = 1.5f;  // millimetres
  if (size < 1 || size > kCharacterSizes) size = kDefaultCharacterSize;
  vexo10_.charwid = vexo10_.charhgt = kSizeStep * static_cast<float>(size) / deviceScale();
  hardchar_.hcangle = 90 * static_cast<float>(quarterTurns);
  scaleFont();
}

void scaleFont() {
  constexpr float kGlyphShareOfCell = 0.93f;
  ScaledFont& font = psstate_.text.wanted;
  const float factor = font.font->heightFactor * vexo10_.resolution * kGlyphShareOfCell;
  font.width = factor * vexo10_.charwid;
  font.height = factor * vexo10_.charhgt;
  font.shear = font.height * hardchar_.hctan;
}

bool selectFont(int32_t identifier) {
  constexpr size_t kFillingOperand = 1, kWeightOperand = 6;
  const auto& families = fontFamilies();
  const auto family = identifier == 0 ? families.begin() : std::ranges::find(families, identifier, &Family::identifier);
  if (family == families.end()) return false;
  const bool bold = drivercall_.ivalues[kWeightOperand] > 0 && !family->bold.name.empty();
  psstate_.text.wanted.font = bold ? &family->bold : &family->regular;
  psstate_.text.outlined = identifier != 0 && drivercall_.ivalues[kFillingOperand] == 0;
  drivervalues_.ints[0] = family->regular.widths == nullptr;
  return true;
}

bool answerFontWidths(int32_t metric) {
  constexpr int32_t kWidths = 1, kRightBearings = 3;
  const Font& font = *psstate_.text.wanted.font;
  if (font.widths == nullptr) return false;
  if (metric < kWidths || metric > kRightBearings) return true;

  const float scale = metric == kWidths ? font.heightFactor * 1200 / 27000 * deviceScale() * vexo10_.charwid : 0;
  int32_t code = ' ';
  for (const int16_t width : *font.widths) drivervalues_.metricOf(code++) = nint(width * scale);
  drivervalues_.metricOf(code) = 0;
  return true;
}

void drawText(std::string_view text) {
  TextState& state = psstate_.text;
  const float angle = hardchar_.hcangle;
  if (psstate_.path.startLost) psnumo_(psstate_.path.current, "m ");
  if (notnearlyequal_(angle, state.writtenAngle)) psnumo_(angle, "rotate ");
  putFont();
  widenAroundString(text);
  showText(text);

  const bool turned = notnearlyequal_(angle, 0);
  if (turned) psnumo_(-angle, "rotate ");
  state.writtenAngle = 0;
}

}  // namespace vexo::postscript
