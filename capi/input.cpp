// The cursor, events, hot keys, the mouse and the keyboard.
#include "capi/convert.h"
#include "kernel/state/cursor_state.h"

using namespace vexo;

void vGetCursorEvent(int* key, VPoint2D* position) { cursor_(key, &position->x, &position->y); }
void vSetCursorPos(float x, float y) { curpos_(&x, &y); }
void vSetCursorType(int type, int foreground, int background) { curtyp_(&type, &foreground, &background); }
void vEnqCursorType(int* type, int* foreground, int* background) { curtyq_(type, foreground, background); }

void vSetCursorAction(int action, int n, const VPoint2D* anchors) {
  // Missing anchors are none, which the routine reports as a bad count.
  int given = anchors ? n : 0;
  const int used = action == kAnchoredCursorAction ? std::min(given, kMaxCursorAnchors) : 0;
  if (Coordinates2D at(anchors, used); at) curact_(&action, &given, at.x(), at.y());
}

void vEnqCursorAction(int* action, int* n, VPoint2D* anchors) {
  if (Coordinates2D at(kMaxCursorAnchors); at) {
    curacq_(action, n, at.x(), at.y());
    at.copyTo(anchors, *n);
  }
}

void vCurstr(const char* keys) {
  const StringArgument string(keys);
  curstr_(string.text, string.length);
}

void vKeystr(const char* keys) {
  const StringArgument string(keys);
  keystr_(string.text, string.length);
}

void vAddEventType(int type) { eveset_(&type); }
void vRemoveEventType(int type) { evedel_(&type); }
void vWaitForEvent(int* type) { event_(type); }

void vGetEventRecord(int type, VEventRecord* record) {
  // Only the array that the type uses is written, and only as far as the count.
  eveenq_(&type, &record->key, &record->keyImplement, &record->dataImplement, &record->segment, &record->x, &record->y,
          &record->count, record->data1, record->data2);
}

void vEnqQueueLength(int* length) { queue_(length); }
void vDeleteEventQueue() { quedel_(); }
void vDragSeg(int selector) { drag_(&selector); }

void vSetMousePos(int frame, int x, int y) { mouset_(&frame, &x, &y); }
void vEnqMousePos(int frame, int position[2]) { mouenq_(&frame, &position[0], &position[1]); }

int vEnqKeyState(int key) {
  int state = 0;
  keysta_(&key, &state);
  return state;
}
