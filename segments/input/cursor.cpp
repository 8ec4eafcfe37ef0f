// The cursor, the mouse and the state of the keys.

#include "segments/input/cursor.h"

#include <algorithm>

#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/cursor_state.h"
#include "kernel/state/event_record.h"
#include "segments/input/hot_keys.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Returned for the mouse position and the key state when the device declines the enquiry.
constexpr int32_t kUnknown = -1;

// A bad count draws a warning but is still used after clamping, which keeps the loop inside the
// anchor array. A count of 0 or less keeps no anchors.
void keepAnchors(int32_t count, const float* x, const float* y) {
  if (count < 1 || count > kMaxCursorAnchors) warn(Message::BadAnchorCount);
  cursorstate_.anchorCount = std::clamp(count, 0, kMaxCursorAnchors);
  for (int32_t i = 0; i < cursorstate_.anchorCount; ++i) cursorstate_.anchors[i] = {x[i], y[i]};
}

void sendCursorAction() {
  drivercall_.naux1 = cursorstate_.anchorCount;
  float* operand = &drivercall_.rvalues[kCursorAnchorOffset];
  // Each anchor takes two reals, x then y, starting at kCursorAnchorOffset. If the viewport maps x
  // to 2x + 10, an anchor of 3 gives 16 - 10 = 6.
  for (int32_t i = 0; i < cursorstate_.anchorCount; ++i) {
    // Anchors are displacements: the viewport scales them but does not shift them.
    const Point2 anchor = usertodevice_(cursorstate_.anchors[i]) - usertodevice_({0, 0});
    *operand++ = anchor.x;
    *operand++ = anchor.y;
  }
  offer(DriverOp::CursorAction, cursorstate_.action);
}

}  // namespace

void cursor_(int* key, float* x, float* y) {
  vexosc_(RoutineClass::Picture, "vGetCursorEvent");
  const CursorAnswer answer = requestCursor();
  // With hot keys defined, the key starts as one past their count, which means that none matched:
  // 4 when there are 3. A declined or abandoned request returns this value too, with the position
  // (0, 0).
  const bool hasHotKeys = vexo10_.hotkeycount > 0;
  *key = hasHotKeys ? vexo10_.hotkeycount + 1 : 0;
  *x = *y = 0;
  if (answer == CursorAnswer::Declined) vexoer_(Message::NoCursor);
  if (answer != CursorAnswer::Key) return;

  // The lookup has to run before the key is read, because its outcome decides whether the starting
  // value is replaced.
  if (hasHotKeys) hotkeylookup_();
  if (!hasHotKeys || vfeven_.key != kNoHotKey) *key = vfeven_.key;
  const Point2 position = devicetouser_(vfeven_.position);
  *x = position.x;
  *y = position.y;
}

// Only records the starting point in device units, without calling the driver. A point outside the
// device window is replaced by the window's centre.
void curpos_(const float* x, const float* y) {
  vexosc_(RoutineClass::Picture, "vSetCursorPos");
  Point2 start = usertodevice_({*x, *y});
  if (!vexo10_.devicewindow.contains(start)) {
    warn(Message::CursorOffDevice);
    start = vexo10_.devicewindow.centre();
  }
  vexo10_.cursorx = start.x;
  vexo10_.cursory = start.y;
}

void curtyp_(const int* type, const int* foreground, const int* background) {
  vexosc_(RoutineClass::Picture, "vSetCursorType");
  cursorstate_.type = *type;
  // The colours are both remembered for curtyq_ and placed as operands, which must be set before
  // the offer. The remembered type stands even if the device declines it.
  drivercall_.ivalues[0] = cursorstate_.foreground = *foreground;
  drivercall_.ivalues[1] = cursorstate_.background = *background;
  drivercall_.nints = 2;
  offer(DriverOp::CursorType, *type);
}

void curtyq_(int* type, int* foreground, int* background) {
  vexosc_(RoutineClass::Picture, "vEnqCursorType");
  *type = cursorstate_.type;
  *foreground = cursorstate_.foreground;
  *background = cursorstate_.background;
}

void curact_(const int* action, const int* n, const float* x, const float* y) {
  vexosc_(RoutineClass::Picture, "vSetCursorAction");
  // A refused action leaves the previous action and its anchors in force.
  if (*action < kAnchoredCursorAction || *action > kLastCursorAction) return warn(Message::BadCursorAction);
  cursorstate_.action = *action;
  // Cleared first, so that an action without anchors does not send those of an earlier one; n, x
  // and y are read only for the anchored action.
  cursorstate_.anchorCount = 0;
  if (*action == kAnchoredCursorAction) keepAnchors(*n, x, y);
  sendCursorAction();
}

void curacq_(int* action, int* n, float* x, float* y) {
  vexosc_(RoutineClass::Picture, "vEnqCursorAction");
  *action = cursorstate_.action;
  *n = cursorstate_.anchorCount;
  // The anchors come back in user units, as they were given. The caller's arrays need room for up
  // to kMaxCursorAnchors values each.
  for (int32_t i = 0; i < cursorstate_.anchorCount; ++i) {
    x[i] = cursorstate_.anchors[i].x;
    y[i] = cursorstate_.anchors[i].y;
  }
}

void mouset_(const int* frame, const int* x, const int* y) {
  vexosc_(RoutineClass::Picture, "vSetMousePos");
  // The frame and both coordinates go to the device as given, without conversion from user units.
  vexo10_.ival = *frame;
  vexo10_.ipar1 = *x;
  vexo10_.ipar2 = *y;
  send(DriverOp::MouseSet);
}

void mouenq_(const int* frame, int* x, int* y) {
  vexosc_(RoutineClass::Picture, "vEnqMousePos");
  vexo10_.ival = *frame;
  // The offer must come before ipar1 and ipar2 are read, since an accepting device leaves the
  // position there.
  const bool known = offer(DriverOp::MouseEnquire);
  *x = known ? vexo10_.ipar1 : kUnknown;
  *y = known ? vexo10_.ipar2 : kUnknown;
}

void keysta_(const int* key, int* state) {
  vexosc_(RoutineClass::Picture, "vEnqKeyState");
  // The key goes out in ival and its state comes back in ipar1.
  vexo10_.ival = *key;
  *state = offer(DriverOp::KeyState) ? vexo10_.ipar1 : kUnknown;
}
