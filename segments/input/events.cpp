// Events and drags: those of the device, and those that the library produces for a device that has none.

#include <algorithm>
#include <array>
#include <bit>

#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/segment_numbers.h"
#include "kernel/io/channel.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/event_record.h"
#include "kernel/state/segment_state.h"
#include "segments/input/cursor.h"
#include "segments/input/hot_keys.h"
#include "segments/store/store.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

constexpr int32_t kNoEmulation = -1;
constexpr int32_t kAllEventTypes = -1;
constexpr int32_t kNoKey = -1;
constexpr float kPickAperture = 2;  ///< device units

/// The parts of the event record, as bits.
enum Field {
  kKey = 1,
  kKeyImplement = 2,
  kDataImplement = 4,
  kSegment = 8,
  kPosition = 16,
  kReals = 32,
  kIntegers = 64
};

struct EventLayout {
  int fields = 0;
  int32_t fixedCount = 0;  ///< of data values; 0 when the record says

  constexpr bool has(Field field) const { return fields & field; }
};

/// By event type. Those after Integers are defined by the screen devices.
constexpr std::array<EventLayout, 14> kEventLayouts = {{
    {},
    {kDataImplement | kKey | kKeyImplement},
    {kDataImplement | kSegment},
    {kDataImplement | kKey | kKeyImplement | kSegment},
    {kDataImplement | kKey | kKeyImplement | kPosition},
    {kDataImplement | kIntegers},
    {kDataImplement | kReals},
    {kDataImplement | kIntegers},
    {kDataImplement | kPosition},
    {kDataImplement | kKey | kKeyImplement | kPosition},
    {kDataImplement | kKey | kReals, 2},
    {kDataImplement},
    {kDataImplement},
    {kDataImplement | kPosition | kIntegers, 1},
}};

void showAllOutput() {
  vexo10_.ipar1 = 1;
  send(DriverOp::Flush);
}

void readConsoleKey() {
  showAllOutput();
  vfeven_.key = readchannelkey_();
  if (vfeven_.key != kNoKey) vfeven_.keyImplement = kKeyboardImplement;
}

void readConsoleLine() {
  showAllOutput();
  readchannelline_();
  if (vfeven_.count >= 0) vfeven_.dataImplement = kKeyboardImplement;
}

bool readCursor() {
  if (requestCursor() != CursorAnswer::Key) return false;
  if (vfeven_.keyImplement == kNoImplement) vfeven_.keyImplement = kKeyboardImplement;
  if (vfeven_.dataImplement == kNoImplement) vfeven_.dataImplement = kMouseImplement;
  return true;
}

/// The segment at a position on the device, or kNoSegment.
int32_t segmentAt(Point2 position) {
  vexo10_.curx = position.x;
  vexo10_.cury = position.y;
  vexo10_.rval = kPickAperture;
  if (!segstorestate_.hidesSegmentsFromDevice() && offer(DriverOp::SegmentHit)) return vexo10_.ival;
  if (!storeIsReady()) return kNoSegment;
  return segmenthittest_(devicetouser_(position), magnitude(lengthtouser_(kPickAperture)));
}

bool pickSegment() {
  if (requestCursor() != CursorAnswer::Key) return false;
  vfeven_.segment = segmentAt(vfeven_.position);
  return true;
}

/// Fills the event record; false when no event of this type can be had.
bool emulate(EventType type) {
  const bool onConsole = channelcharacteristics_.interactive;
  // A listing of the console's output reads nothing.
  const bool readsConsole = channelReadsConsole();
  switch (type) {
    case EventType::Key:
      if (!onConsole) return readCursor();
      if (readsConsole) readConsoleKey();
      return readsConsole;
    case EventType::Segment:
    case EventType::SegmentAndKey: return pickSegment();
    case EventType::PositionAndKey: return readCursor();
    case EventType::Characters:
      if (readsConsole) readConsoleLine();
      return readsConsole;
    default: return false;
  }
}

int32_t waitForEvent() {
  vfeven_ = {};
  vexo10_.ival = codeOf(EventType::None);
  if (offer(DriverOp::Event)) return vexo10_.ival;
  const auto emulated = static_cast<EventType>(segstorestate_.enabledEventType);
  return codeOf(emulate(emulated) ? emulated : EventType::None);
}

void applyHotKeys(int32_t eventType) {
  if (eventType != codeOf(EventType::None) && vfeven_.key != 0 && vexo10_.hotkeycount > 0) hotkeylookup_();
}

/// What an event of this layout tells the program, with its position in user coordinates.
EventRecord eventAs(EventLayout layout) {
  EventRecord event{.data = vfeven_.data};
  if (layout.has(kKey)) event.key = vfeven_.key;
  if (layout.has(kKeyImplement)) event.keyImplement = vfeven_.keyImplement;
  if (layout.has(kDataImplement)) event.dataImplement = vfeven_.dataImplement;
  if (layout.has(kSegment)) event.segment = vfeven_.segment;
  // An empty record, as after no event, has no position to convert: (0, 0), as the cursor gives.
  if (layout.has(kPosition) && vfeven_ != EventRecord{}) event.position = devicetouser_(vfeven_.position);
  if (layout.has(kReals) || layout.has(kIntegers)) {
    event.count = layout.fixedCount ? layout.fixedCount : std::min<int32_t>(vfeven_.count, event.data.size());
  }
  return event;
}

}  // namespace

void eveset_(const int* type) {
  vexosc_(RoutineClass::Picture, "vAddEventType");
  segstorestate_.enabledEventType = kNoEmulation;
  if (*type < 0) return vexoer_(Message::BadEventType);
  vexo10_.ival = *type;
  if (!offer(DriverOp::EventAdd) && *type <= codeOf(EventType::Characters)) segstorestate_.enabledEventType = *type;
}

void evedel_(const int* type) {
  vexosc_(RoutineClass::Picture, "vRemoveEventType");
  if (*type < kAllEventTypes) return vexoer_(Message::BadEventType);
  if (*type == kAllEventTypes || *type == segstorestate_.enabledEventType)
    segstorestate_.enabledEventType = kNoEmulation;
  vexo10_.ival = *type;
  send(DriverOp::EventRemove);
}

void event_(int* type) {
  vexosc_(RoutineClass::Picture, "vWaitForEvent");
  *type = waitForEvent();
  applyHotKeys(*type);
}

void eveenq_(const int* type, int* key, int* keyImplement, int* dataImplement, int* segment, float* x, float* y,
             int* count, float* reals, int* integers) {
  vexosc_(RoutineClass::Picture, "vGetEventRecord");
  const bool known = *type >= 0 && *type < std::ssize(kEventLayouts);
  if (!known) vexoer_(Message::BadEventType);
  const EventLayout layout = known ? kEventLayouts[*type] : EventLayout{};
  const EventRecord event = eventAs(layout);
  *key = event.key;
  *keyImplement = event.keyImplement;
  *dataImplement = event.dataImplement;
  *segment = event.segment;
  *x = event.position.x;
  *y = event.position.y;
  *count = event.count;
  for (int32_t i = 0; i < event.count; ++i) {
    if (layout.has(kReals)) reals[i] = std::bit_cast<float>(event.data[i]);
    if (layout.has(kIntegers)) integers[i] = event.data[i];
  }
}

void queue_(int* length) {
  vexosc_(RoutineClass::Picture, "vEnqQueueLength");
  *length = offer(DriverOp::QueueLength) ? vexo10_.ival : 0;
}

void quedel_() {
  vexosc_(RoutineClass::Picture, "vDeleteEventQueue");
  send(DriverOp::QueueDelete);
}

// The drop point stays in device units like that of any event, so that eveenq_ converts it once.
void drag_(const int* selector) {
  vexosc_(RoutineClass::NoSegment, "vDragSeg");
  if (const int32_t check = codeOf(checksegnumber_(*selector)); check > 0) return reportNumber(check);
  vfeven_ = {.key = kNoKey, .segment = *selector};
  vexo10_.ival = -1;
  const bool dragged = !segstorestate_.hidesSegmentsFromDevice() && offer(DriverOp::Drag);
  if (!dragged && storeIsReady()) storedrag_();
  // Nothing dropped the segments: the record is that of no event, whose position is (0, 0) in user coordinates.
  if (vexo10_.ival == codeOf(EventType::None)) vfeven_ = {};
  applyHotKeys(vexo10_.ival);
  vexo10_.movepending = MovePending::Yes;
}
