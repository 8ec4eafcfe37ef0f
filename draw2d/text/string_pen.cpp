/*
 * Reads and moves the current point in the space that the characters in force use, and walks the
 * text block down from a line start kept in fontstate_. That line start is separate from the pen:
 * a step changes it and returns it, and the caller then moves the pen there. A block's place is
 * saved as an offset from the pen and put back from the pen, so a string can be drawn again
 * elsewhere.
 */
#include "draw2d/text/string_pen.h"

#include <cmath>
#include <optional>

#include "kernel/frame/errors.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/font_state.h"
#include "kernel/state/string_anchor.h"
#include "kernel/stroke/current_point.h"
#include "kernel/text/text.h"
#include "kernel/transform/transform.h"

namespace vexo {

bool textIsTransformed() { return vexo10_.hardchars == CharacterMode::Transformed; }

Point2 stringposition_() { return (textIsTransformed() ? vexo10_.ucur : vexo10_.tcur).xy(); }

void movePenTo(Point2 position) {
  std::optional<TransformOff> untransformed;
  // Built only for untransformed text, and destroyed on return, so it covers the whole move below.
  if (!textIsTransformed()) untransformed.emplace();
  movedraw_(withZ(position, vexo10_.ucur.z), Pen::Up);
}

void stringoffsetmove_(Point2 offset) { movePenTo(stringposition_() + chargeometry_.turn(offset)); }

Point2 stepTextBlock() {
  updatecharattributes_();
  if (!fontstate_.textblock) {
    if (!fontstate_.blockquiet) warn(Message::NoTextBlock);
    startTextBlock(stringposition_());
    // Must follow startTextBlock, which clears this flag.
    fontstate_.blockfrompen = true;
    anchorTextBlockAtPen();
  }
  // Square to the baseline on the device, as the characters stand, also in a stretched viewport.
  const float pitch = chargeometry_.geoheight * fontstate_.interline;
  // Taken before the line start moves, because the device step below is the difference of the two.
  const Point2 from = usertodevice_({fontstate_.blockx, fontstate_.blocky});
  // With a pitch of 3, upright text (sine 0, cosine 1) keeps blockx and lowers blocky by 3.
  fontstate_.blockx += chargeometry_.geosin / chargeometry_.geostretch * pitch;
  fontstate_.blocky -= chargeometry_.geocos * pitch;
  ++fontstate_.blocklines;
  if (!textIsTransformed()) {
    stringanchor_.lineStep = usertodevice_({fontstate_.blockx, fontstate_.blocky}) - from;
    ++stringanchor_.lineSteps;
  }
  return {fontstate_.blockx, fontstate_.blocky};
}

void startTextBlock(Point2 origin) {
  fontstate_.textblock = true;
  fontstate_.blockfrompen = false;
  fontstate_.blockx = origin.x;
  fontstate_.blocky = origin.y;
  fontstate_.blocklines = 0;
}

TextBlockPlace textBlockPlace() {
  return {fontstate_.textblock, Point2{fontstate_.blockx, fontstate_.blocky} - stringposition_()};
}

void placeTextBlock(TextBlockPlace place) {
  // With the pen at (10, 20) and the line start at (4, 26) the offset is (-6, 6); a replay at
  // (100, 50) puts the line start at (94, 56).
  const Point2 origin = stringposition_() + place.offset;
  fontstate_.textblock = place.started;
  fontstate_.blockfrompen = false;
  fontstate_.blockx = origin.x;
  fontstate_.blocky = origin.y;
}

float directionOf(Point2 step, float tolerance) {
  // Avoids dividing by a sideways step near zero; a step of no length gives 90.
  if (std::abs(step.x) < tolerance) return step.y < 0 ? 270 : 90;
  // The arctangent covers only the right half, so a leftward step adds a half turn: (-1, -1) gives
  // 45 + 180 = 225, and (1, -1) gives -45.
  return std::atan(step.y / step.x) * 180 / kLayoutPi + (step.x < 0 ? 180.0f : 0.0f);
}

}  // namespace vexo
