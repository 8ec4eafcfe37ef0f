/*
 * Carries out a window's input operations: carryOutInput takes its arguments from the shared
 * blocks vexo10_ and drivercall_, calls the window module and leaves the answers in vexo10_ and
 * vfeven_. Cursor and event requests both wait in awaitInput, which uses the rubber band,
 * crosshair and contrast that earlier cursor operations stored in windowdevice_.input. An event
 * type has to be added before an event is requested, because a request with none enabled is
 * declined.
 */
#include "devices/screen/window_input.h"

#include <utility>

#include "devices/screen/window_drawing.h"
#include "kernel/state/cursor_state.h"
#include "kernel/state/event_record.h"

namespace vexo {
namespace {

const screen::WindowEntries& entries() { return *windowdevice_.entries; }
bool enabled(EventType type) { return windowdevice_.input.enabled[codeOf(type)]; }

// Starts at the kernel's cursor position, turned from device units into pixels. An empty result
// means that the wait ended without input.
std::optional<screen::Input> awaitInput() {
  const WindowInput& input = windowdevice_.input;
  const screen::Pixel start = pixelOf({vexo10_.cursorx, vexo10_.cursory});
  return entries().cursorentry_({start, input.band, input.polyline, input.crosshair, input.contrast});
}

/// Leaves the record's segment alone: a drag keeps its own there.
void recordInput(const screen::Input& input) {
  vfeven_.key = input.key;
  vfeven_.keyImplement = input.fromMouse ? kMouseImplement : kKeyboardImplement;
  vfeven_.dataImplement = kMouseImplement;
  vfeven_.position = devicePointOf(input.position);
  vfeven_.count = 0;
}

void requestCursor() {
  carryOutDrawing(DriverOp::PenSet);
  const std::optional<screen::Input> input = awaitInput();
  if (input) recordInput(*input);
  // Failure is reported here and not by declining the operation; the event record then keeps its
  // former contents.
  vexo10_.ipar1 = input ? 1 : -1;
  vexo10_.ival = codeOf(input ? EventType::PositionAndKey : EventType::None);
}

/// Adds a key to the line that is being typed; true when it ends the line.
bool typeIntoLine(int32_t key) {
  constexpr int32_t kLastCharacter = 0xFF;
  EventRecord& record = vfeven_;
  if (key == '\b' && record.count > 0) --record.count;
  const bool fits = std::cmp_less(record.count, record.data.size());
  // A backspace lies below the space and so is not stored itself: after "ab" it lowers count from
  // 2 to 1, and the next character replaces the b. Characters that no longer fit are dropped, but
  // a return still ends the line.
  if (key >= ' ' && key <= kLastCharacter && fits) record.data[record.count++] = key;
  if (key == '\r') record.dataImplement = kKeyboardImplement;
  return key == '\r';
}

/// The keyboard prefers to give keys, and the mouse positions.
EventType typeFor(const screen::Input& input) {
  using enum EventType;
  // Typed keys go to the line even if Key is enabled too. Otherwise the first enabled choice wins,
  // so a mouse button is reported as Key if only Key is enabled.
  if (!input.fromMouse && enabled(Characters)) return Characters;
  const std::array choices = input.fromMouse ? std::array{PositionAndKey, Key} : std::array{Key, PositionAndKey};
  const auto choice = std::ranges::find_if(choices, enabled);
  return choice != choices.end() ? *choice : None;
}

// Input of a type that is not enabled is passed over and the wait goes on. The count is cleared
// once, before the loop, so that a line can grow from turn to turn until it is ended.
EventType awaitEvent() {
  vfeven_.count = 0;
  while (const std::optional<screen::Input> input = awaitInput()) {
    const EventType type = typeFor(*input);
    if (type == EventType::None || (type == EventType::Characters && !typeIntoLine(input->key))) continue;
    // recordInput sets the count to 0, which would lose the line just typed.
    if (type != EventType::Characters) recordInput(*input);
    vfeven_.position = devicePointOf(input->position);
    vexo10_.cursorx = vfeven_.position.x;
    vexo10_.cursory = vfeven_.position.y;
    return type;
  }
  return EventType::None;
}

bool requestEvent() {
  const WindowInput& input = windowdevice_.input;
  if (input.picking || input.enabled.none()) return false;
  vexo10_.ival = codeOf(awaitEvent());
  return true;
}

bool picksSegment(EventType type) { return type == EventType::Segment || type == EventType::SegmentAndKey; }
bool isOwnEvent(EventType type) {
  return type == EventType::Key || type == EventType::PositionAndKey || type == EventType::Characters;
}

// A segment type is declined, yet it still sets picking, and requestEvent then declines until
// another type is added or picking is removed.
bool addEventType(EventType type) {
  windowdevice_.input.picking = picksSegment(type);
  if (isOwnEvent(type)) windowdevice_.input.enabled.set(codeOf(type));
  return isOwnEvent(type);
}

void removeEventType(EventType type) {
  const bool all = codeOf(type) == -1;
  WindowInput& input = windowdevice_.input;
  if (all || picksSegment(type)) input.picking = false;
  if (all) input.enabled.reset();
  // The test also keeps the code -1, which means all types, from being used as a bit number.
  if (isOwnEvent(type)) input.enabled.reset(codeOf(type));
}

bool selectCursorType(int32_t type) {
  if (type < 0 || type >= kCursorTypes) return false;
  WindowInput& input = windowdevice_.input;
  input.crosshair = type == kCursorTypes - 1;
  // Exclusive-or with this value turns either colour into the other: 0x00FF00 and 0x0000FF give
  // 0x00FFFF.
  input.contrast = windowColour(drivercall_.ivalues[0]) ^ windowColour(drivercall_.ivalues[1]);
  // Types 0 to 4 are cast as they are, so PointerShape has to keep their order; 5 is the
  // crosshair.
  entries().cursortypeentry_(input.crosshair ? screen::PointerShape::Cross : static_cast<screen::PointerShape>(type));
  return true;
}

bool selectCursorAction(int32_t action) {
  if (action < kAnchoredCursorAction || action > kLastCursorAction) return false;
  WindowInput& input = windowdevice_.input;
  input.band = static_cast<screen::RubberBand>(action);
  input.polyline.clear();
  for (int32_t i = 0; i < std::min(drivercall_.naux1, kMaxCursorAnchors); ++i) {
    const float* offset = &drivercall_.rvalues[kCursorAnchorOffset + 2 * i];
    // Pixel y runs against device y, hence the sign: with pixels of 0.25 units, the offset (1, 2)
    // becomes (4, -8).
    input.polyline.push_back({nint(offset[0] / vexv40_.pixelWidth), -nint(offset[1] / vexv40_.pixelHeight)});
  }
  return true;
}

/// A program that polls must see its picture just as one that waits does.
const screen::WindowEntries& shownEntries() {
  if (!windowdevice_.inBatch) entries().flushgraphentry_();
  return entries();
}

void enquireMouse() {
  const screen::Pixel pointer = shownEntries().getmouseposentry_(vexo10_.ival == 0);
  vexo10_.ipar1 = pointer.x;
  vexo10_.ipar2 = pointer.y;
}

}  // namespace

bool carryOutInput(DriverOp op) {
  using enum DriverOp;
  DeviceBlock& call = vexo10_;
  switch (op) {
    case Cursor: requestCursor(); break;
    case Event: return requestEvent();
    case EventAdd: return addEventType(static_cast<EventType>(call.ival));
    case EventRemove: removeEventType(static_cast<EventType>(call.ival)); break;
    case QueueLength: call.ival = shownEntries().queueentry_(); break;
    case QueueDelete: entries().queuedelentry_(); break;
    case CursorType: return selectCursorType(drivercall_.icode);
    case CursorAction: return selectCursorAction(drivercall_.icode);
    case KeyState: call.ipar1 = shownEntries().getkeystateentry_(call.ival); break;
    case MouseSet: entries().setmouseposentry_(call.ival == 0, {call.ipar1, call.ipar2}); break;
    case MouseEnquire: enquireMouse(); break;
    default: return false;
  }
  return true;
}

}  // namespace vexo
