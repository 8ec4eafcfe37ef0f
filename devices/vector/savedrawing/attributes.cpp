/*
 * Sets font and character attributes through the request functions and records each change.
 * KeptAttributes copies the state as it is constructed, selects the default font, and puts
 * everything back in its destructor. Colours are the exception: they are saved one by one through
 * keepColour.
 */
#include "devices/vector/savedrawing/attributes.h"

#include <cmath>

#include "devices/vector/savedrawing/format.h"
#include "draw2d/line_attributes.h"
#include "draw2d/text/attribute_changes.h"
#include "draw2d/text/text_records.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/driver.h"
#include "kernel/text/text.h"

namespace vexo::savedrawing {
namespace {

void requestFont(const FontState& font) {
  using F = FontState;
  for (int32_t F::*setting : {&F::fontnumber, &F::fillstyle, &F::fgfill, &F::fgline, &F::bgfill, &F::bgline,
                              &F::fontform, &F::spacing, &F::weight}) {
    requestAttribute(fontstate_.*setting, font.*setting);
  }
  using enum FontItem;
  for (const FontItem item : {Number, FillStyle, Form, Spacing, Weight}) recordItem(item);
}

}  // namespace

void setCharacterFrame(RequestedCharMode mode, Point2 size, float angle, float italicAngle) {
  charupdate_.reqcharmode = mode;
  requestCharSize(size);
  // Brings the angle into 0 up to but not including 360: -90 becomes 270. The outer remainder is
  // needed for -360, which the addition turns into 360.
  charattribs_.strangle = std::fmod(std::fmod(angle, 360.0f) + (angle < 0 ? 360.0f : 0.0f), 360.0f);
  charattribs_.italicangle = std::clamp(italicAngle, -kSteepestSlant, kSteepestSlant);
  using enum CharacterItem;
  recordItem(Mode, codeOf(mode));
  for (const CharacterItem item : {Size, StringAngle, ItalicAngle}) recordItem(item);
}

KeptAttributes::KeptAttributes() { requestFont({}); }

KeptAttributes::~KeptAttributes() {
  for (const auto& [index, colour] : colours_) definecolour_(index, colour);
  restoreLine();
  requestFont(font_);
  setCharacterFrame(update_.reqcharmode, {characters_.charwidth, characters_.charheight}, characters_.strangle,
                    characters_.italicangle);
  if (update_.charstate == CharState::ExplicitSize) hardwarecharsize_(frame_.geohwsize, isRotated(frame_.geocase));
}

void KeptAttributes::restoreLine() const {
  brokenlines_ = dashes_;
  // The copy also brings back the saved flags, so each style is marked as changed afterwards.
  for (int32_t style = kDashedLineStyle; style <= kLastDefinedStyle; ++style) brokenlines_.style(style).changed = true;
  setPenNumber(pen_);
  setLineVisibility(line_.visible);
  setBrokenLine(line_.brokenStyle);
  selectPen(line_.colour, line_.width, line_.penType);
  setLineEnd(line_.lineEnd);
}

void KeptAttributes::keepColour(int32_t index) {
  // Only the first call for an index saves its colour; a later one would save the replay's own.
  if (!isColourIndex(index) || colours_.contains(index)) return;
  vexo10_.ival = index;
  // The library's table serves when the device declines to answer.
  colours_[index] = offer(DriverOp::ColourEnquire) ? vexo46_.rgb : colourtable_.entries[index];
}

}  // namespace vexo::savedrawing
