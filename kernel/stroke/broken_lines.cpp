// Defining broken-line styles, and agreeing with the device on who draws them.

#include <cmath>

#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/stroke/pen.h"

namespace vexo {
namespace {

constexpr int32_t kKindWithDot = 2;

bool isInTable(int32_t style) { return style >= kDashedLineStyle && style <= kHighestStyle; }

/// Hands a style's pattern to the line generator; false when it has no gaps, and so is solid.
bool preparePattern(const BrokenLineStyle& style) {
  if (style.kind == 0) return false;
  const int32_t gaps = magnitude(style.kind);
  const float gap = (style.repeat - style.dash - style.dot) / static_cast<float>(gaps);
  if (!(gap >= kSmallestPositiveReal) || std::isinf(gap)) return false;

  dashstate_.kind = style.kind;
  dashstate_.repeat = style.repeat;
  dashstate_.fractions = {style.dash / style.repeat, gap / style.repeat, style.dot / style.repeat, gap / style.repeat};
  dashstate_.elementCount = 2 * gaps;
  return true;
}

bool offerLineMode(int32_t mode, DashAccepted ifTaken) {
  vexo10_.linemode = mode;
  const bool taken = offer(DriverOp::BrokenLine);
  vexo10_.dashaccepted = ifTaken;
  return taken;
}

bool offerPattern() {
  vexo10_.dashstyle = dashstate_.kind;
  vexo10_.dashlen = {lengthtodevice_(dashstate_.repeat), dashstate_.fractions};
  return offerLineMode(magnitude(dashstate_.kind), DashAccepted::AsPattern);
}

bool offerStyleNumber(int32_t style) {
  return offerLineMode(saturate(int64_t{style} + kLineModeChained), DashAccepted::ByNumber);
}

/// Prepares a style and offers it to the device; false when the device is to draw solid lines.
bool delegateStyle(int32_t number) {
  if (number > kHighestStyle) return offerStyleNumber(number);
  BrokenLineStyle& style = brokenlines_.style(number);
  style.changed = false;
  if (!preparePattern(style) || brokenlines_.alwaysSoftware) return false;
  return offerPattern() || (number >= 1 && offerStyleNumber(number));
}

/// A device answers with another line mode to say that it wants dashes from the kernel.
void makeDeviceSolid() {
  offerLineMode(kLineModeSolid, DashAccepted::No);
  DeviceDelegation& device = devicedelegation_;
  if (vexo10_.linemode != kLineModeSolid) {
    device.mask &= ~kDelegateBrokenLines;
  } else if (!brokenlines_.alwaysSoftware) {
    device.mask |= device.capabilities & kDelegateBrokenLines;
  }
}

}  // namespace

void brokenlineout_(int32_t style) {
  if (style < kDashedLineStyle) return;
  const bool redefined = isInTable(style) && brokenlines_.style(style).changed;
  if (style == linestyles_.current.brokenStyle && !redefined) return;

  linestyles_.current.brokenStyle = style;
  dashstate_.kind = 0;
  if (!delegateStyle(style)) makeDeviceSolid();
  vexo10_.movepending = MovePending::Yes;
}

void definebrokenline_(int32_t style, const BrokenLineStyle& definition) {
  if (!isInTable(style)) return;
  if (definition.kind == 0) {
    brokenlines_.style(style) = {};
    return;
  }
  if (magnitude(definition.kind) > kKindWithDot) return warn(Message::BadBrokenLineKind);
  if (definition.repeat < 0 || definition.dash < 0 || definition.dot < 0) warn(Message::NegativeDashLength);

  const BrokenLineStyle checked = {definition.kind, magnitude(definition.repeat), magnitude(definition.dash),
                                   magnitude(definition.kind) == kKindWithDot ? magnitude(definition.dot) : 0};
  if (!(checked.dash + checked.dot <= checked.repeat)) return warn(Message::DashExceedsRepeat);
  brokenlines_.style(style) = checked;
}

BrokenLineStyle enqbrokenstyle_(int32_t style) {
  return isInTable(style) && brokenlines_.style(style).kind != 0 ? brokenlines_.style(style) : BrokenLineStyle{};
}

}  // namespace vexo
