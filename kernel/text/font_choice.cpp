/*
 * Settles which font is drawn and by whom, in two steps whose order matters. selectfont_ reduces
 * the requested number to effectivefont, offers it to the device unless strokes are already
 * certain, and returns the resulting mode. From that its caller decides hardchars, which loadfont_
 * then reads to fill the metrics in fontstate_ from the device or from the strokes. Calling
 * loadfont_ earlier would load metrics for the previous choice.
 */
#include "kernel/text/font_choice.h"

#include <algorithm>

#include "kernel/device/driver.h"
#include "kernel/state/font_state.h"
#include "kernel/text/font_file.h"

namespace vexo {
namespace {

constexpr float kUnderscoreDepth = 0.4f;  // of a character height

bool offerFont() {
  const FontState& f = fontstate_;
  const std::array style = {f.spacing, f.fillstyle, f.fgfill, f.fgline, f.bgfill, f.bgline, f.weightOrNormal()};
  std::ranges::copy(style, drivercall_.ivalues.begin());
  drivervalues_.ints[0] = 1;  // fixed pitch, unless the device says otherwise
  vexo10_.ival = f.effectivefont;
  return offer(DriverOp::SetFont);
}

enum class FontMetric : int32_t { Widths = 1, LeftBearings = 2, RightBearings = 3 };

// The answers are copied out of drivervalues_ before the next metric is asked for. A refusal
// leaves the field as it was.
bool askDeviceFor(FontMetric metric, int32_t GlyphMetrics::*field) {
  vexo10_.ival = codeOf(metric);
  if (!offer(DriverOp::FontWidths)) return false;
  for (int code = ' '; code <= kLastGlyphCode; ++code) {
    fontstate_.glyphs[code - kFirstGlyphCode].*field = drivervalues_.metricOf(code);
  }
  return true;
}

void loadDeviceMetrics() {
  FontState& font = fontstate_;
  font.emsize = vexo10_.resolution * vexo10_.charwid;
  font.descent = font.emsize / 3;
  font.ascent = 0;
  font.proportional = true;
  font.glyphs = {};
  if (!font.fixedpitch && askDeviceFor(FontMetric::Widths, &GlyphMetrics::glyphwidth)) {
    // Neither result is tested: a device that tells widths but no bearings leaves the bearings as
    // they were cleared above.
    askDeviceFor(FontMetric::LeftBearings, &GlyphMetrics::leftbearing);
    askDeviceFor(FontMetric::RightBearings, &GlyphMetrics::rightbearing);
  } else {
    std::fill(font.glyphs.begin() + glyphIndex(' '), font.glyphs.end(), GlyphMetrics{.glyphwidth = nint(font.emsize)});
  }
}

void loadStrokedMetrics() {
  FontState& font = fontstate_;
  const FileFont* source = fileFont(font.effectivefont);
  if (source != nullptr) {
    // This is a copy, since fixSpacing rewrites the metrics while the loaded font stays in memory
    // for later selections.
    font.glyphs = source->metrics;
  } else {
    font.effectivefont = 0;  // the device took the font, and then would not draw it
  }
  const FontType type = source != nullptr ? source->type : kBuiltinFontType;
  font.emsize = type.emsize;
  font.descent = type.descent;
  font.ascent = type.ascent;
  font.proportional = type.outline;
}

/// Centres every glyph in a cell as wide as the widest. The cell becomes the character width.
void fixSpacing() {
  FontState& font = fontstate_;
  int32_t cell = truncate(font.emsize);
  // A glyph wider than the em widens the cell for the whole font.
  for (const GlyphMetrics& glyph : font.glyphs) cell = std::max(cell, glyph.glyphwidth);
  font.emsize = static_cast<float>(cell);
  for (GlyphMetrics& glyph : font.glyphs) {
    const int64_t extra = cell - glyph.advance();
    // In a cell of 21, a glyph 10 wide with a left bearing of 2 and an advance of 15 has 6 to
    // spare: its left bearing becomes 2 + 3 = 5 and its right 21 - 10 - 5 = 6. A glyph as wide as
    // the cell gets 0 on both sides.
    glyph.leftbearing = glyph.glyphwidth < cell ? saturate(glyph.leftbearing + extra / 2) : 0;
    glyph.rightbearing = saturate(int64_t{cell} - glyph.glyphwidth - glyph.leftbearing);
  }
}

/// The device's own spacing is no longer the one wanted.
void placeHardwareCharactersSingly() {
  const CharGeometry& frame = chargeometry_;
  CharUpdate& update = charupdate_;
  update.hwoffset = {};
  if (update.charstate == CharState::FixedSize) {
    update.hwoffset = {(frame.geowidth - update.hwcharwidth) * frame.along().x / 2,
                       (frame.geowidth - update.hwcharheight) * frame.along().y / 2};
  }
  // This state makes hardwarecharsout_ place the characters one by one at their advances instead
  // of sending the string whole.
  update.charstate = CharState::FixedSize;
}

}  // namespace

RequestedCharMode selectfont_() {
  FontState& font = fontstate_;
  if (font.fontnumber == kStringFontMark) font.fontnumber = font.stringfont;
  font.effectivefont = std::max(font.fontnumber, 0);
  font.fixedpitch = false;

  const RequestedCharMode mode = charupdate_.reqcharmode;
  const bool mayStroke = mode != RequestedCharMode::Hardware;
  const bool builtin = font.effectivefont == 0;
  if (!builtin && font.effectivefont <= kHighestFileFont && (mayStroke || charattribs_.chatransform)) {
    warnIfNoFontFile();
  }
  const bool canStroke = builtin || fileFont(font.effectivefont) != nullptr;
  if (mode == RequestedCharMode::Software || charattribs_.chatransform) {
    if (!canStroke) font.effectivefont = 0;
    return mode;
  }

  // With an explicit size the caller has already settled on the device, so a missing font may not
  // change the mode.
  const bool mayOverrule = charupdate_.charstate != CharState::ExplicitSize;
  const bool taken = offerFont();
  // A device without fonts of its own has no bold of its built-in font either; strokes can be made heavier.
  const bool boldLost = !taken && font.weightOrNormal() > 0;
  if (taken || (builtin && !(boldLost && mayStroke && mayOverrule))) {
    font.fixedpitch = drivervalues_.ints[0] != 0;
    // A font that only the device has turns the mode into Hardware, which lets settleWithDevice
    // accept unslanted or fixed-size characters rather than fall back to strokes.
    return !canStroke && mayOverrule ? RequestedCharMode::Hardware : mode;
  }
  if (mayStroke && canStroke && mayOverrule) return RequestedCharMode::Software;
  // Reached when the device refuses a font other than 0 and strokes are ruled out or cannot supply
  // it. Font 0 takes its place whatever the device answers.
  font.effectivefont = 0;
  offerFont();
  font.fixedpitch = true;
  return mode;
}

void loadfont_() {
  FontState& font = fontstate_;
  const bool fixedSpacing = font.spacing == 1;
  if (vexo10_.hardchars == CharacterMode::Hardware) {
    loadDeviceMetrics();
    // A device font of fixed pitch already has even spacing, unless its size only approximates the
    // cell asked for.
    if (fixedSpacing && (!font.fixedpitch || charupdate_.charstate == CharState::FixedSize)) {
      fixSpacing();
      placeHardwareCharactersSingly();
    }
  } else {
    loadStrokedMetrics();
    if (fixedSpacing && font.effectivefont != 0) fixSpacing();
  }
  // This comes last because fixSpacing may have changed emsize.
  font.underdepth = kUnderscoreDepth * font.emsize;
}

}  // namespace vexo
