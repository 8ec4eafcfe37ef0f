/*
 * Builds a stamp from the user's name and the time, and draws it just inside an edge of the
 * picture. Drawing borrows the shared character, window and clip state through scoped values, and
 * drawtitlestamp_ then derives again what depends on them. The character attributes and the clip
 * limits must be up to date before the origin is computed, because it is measured from both.
 */
#include "kernel/frame/title_stamp.h"

#include <cstdio>

#include "kernel/clip/regions.h"
#include "kernel/clip/viewport.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/font_state.h"
#include "kernel/state/scoped.h"
#include "kernel/system/services.h"
#include "kernel/text/text.h"

namespace vexo {
namespace {

// Keeps one character width free at the sides and half a height at the top and bottom. With xmax
// 100, width 2 and 10 characters, a right-hand stamp starts at 100 - 11 * 2 = 78 and ends at 98.
Point2 stampOrigin(const Box2& limits, StampColumn column, StampRow row, size_t length) {
  const float width = chargeometry_.geowidth;
  const float height = chargeometry_.geoheight;
  const auto characters = static_cast<float>(length);
  const float y = row == StampRow::Bottom ? limits.ymin + 0.5f * height : limits.ymax - 1.5f * height;
  if (column == StampColumn::Left) return {limits.xmin + width, y};
  if (column == StampColumn::Right) return {limits.xmax - (characters + 1) * width, y};
  return {(limits.xmin + limits.xmax - width * characters) * 0.5f, y};
}

/// Leaves the character frame and the clip limits for the caller to derive again.
void drawPlainAndUnclipped(std::string_view stamp, StampColumn column, StampRow row) {
  const ScopedValue requestedMode(charupdate_.reqcharmode);
  const ScopedValue untransformed(charattribs_.chatransform, false);
  const ScopedValue level(charattribs_.strangle, 0);
  const ScopedValue upright(charattribs_.italicangle, 0);
  const ScopedValue builtInFont(fontstate_.fontnumber, 0);
  charupdate_.charstate = CharState::Changed;
  updatecharattributes_();

  const ScopedValue noWindow(vexo10_.windowmode, WindowMode::Off);
  const ScopedValue wholePaper(viewport_.clips, false);
  // Has to follow the two switches above, so that the limits read for the origin are those without
  // window or viewport clipping.
  resetcliplimits_();
  windowregion_();

  vexo10_.tcur = withZ(stampOrigin(clipstate_.limits, column, row, stamp.size()), 0);
  // Makes the device move to the new current point before the text is drawn.
  vexo10_.movepending = MovePending::Yes;
  charsout_(stamp);
}

}  // namespace

std::string userdatestamp_(std::string_view user, const platform::LocalTime& time) {
  constexpr size_t kLongestStamp = 32;
  constexpr std::string_view kSeparator = " - ";
  constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Holds 29 characters with the terminator, which leaves room for the separator within the 32.
  char moment[kLongestStamp - kSeparator.size()];
  const int length = std::snprintf(moment, sizeof moment, "%02d.%02d, %s %d, %04d.", time.hours, time.minutes,
                                   kMonths[std::clamp(time.month, 1, 12) - 1], time.day, time.year);
  if (user.empty()) return moment;
  // snprintf returns the length it wanted, which may exceed the buffer, so it is capped to keep
  // the unsigned difference from wrapping. A moment of 20 characters leaves 9 for the name, and 9
  // + 3 + 20 = 32.
  const size_t room = sizeof moment - std::min<size_t>(length, sizeof moment);
  return std::string(user.substr(0, room)).append(kSeparator).append(moment);
}

std::string userdatestamp_() { return userdatestamp_(getusername_(), timeofday_()); }

void drawtitlestamp_(StampColumn column, StampRow row) {
  // Both are noted before drawing, which overwrites the character state and may change the
  // geometry.
  const bool explicitSize = charupdate_.charstate == CharState::ExplicitSize;
  const CharGeometry frame = chargeometry_;

  drawPlainAndUnclipped(userdatestamp_(), column, row);

  // Runs once the scoped values are back, so that the window is rebuilt from the caller's
  // settings.
  reestablishWindow();
  charupdate_.charstate = CharState::Changed;
  if (explicitSize) hardwarecharsize_(frame.geohwsize, isRotated(frame.geocase));
}

}  // namespace vexo
