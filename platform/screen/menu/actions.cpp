// Turns what the user does into the program's action codes.

#include <SDL.h>

#include "platform/screen/keys.h"
#include "platform/screen/menu/application.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

using Clock = std::chrono::steady_clock;

// Queues nothing when the item has no code for the event or is disabled, so callers needn't check
// either.
void post(int32_t identifier, int32_t event, Pixel position = {}, int32_t detail = 0) {
  const Item& source = item(identifier);
  const int32_t code = source.codes[event];
  if (code != 0 && source.enabled) app().actions.push_back({code, identifier, event, position, detail});
}

/// Gives an event to the topmost frame under the pointer that asked for it, or else to the window.
void postAt(int32_t window, int32_t event, Pixel pointer, int32_t detail = 0) {
  // Reverse iterators rather than a reversed view, which not every compiler of this standard library can read.
  const auto& items = app().items;
  for (auto at = items.rbegin(); at != items.rend(); ++at) {
    const auto& [identifier, child] = *at;
    // A frame without a code for this event is passed over, and one beneath it may take it.
    if (!child.frame || child.codes[event] == 0 || windowOf(identifier) != window) continue;
    const Pixel corner = child.frame->position;
    if (Area::at(corner, sizeOf(child)).contains(pointer)) {
      // Positions count from the frame's corner: a pointer at (120, 80) over a frame at (100, 50)
      // is reported as (20, 30).
      return post(identifier, event, {pointer.x - corner.x, pointer.y - corner.y}, detail);
    }
  }
  post(window, event, pointer, detail);
}

void postInput(int32_t window, const Input& input) {
  const auto hotKey = app().hotKeys.find(input.key);
  // The lookup is made for mouse buttons too, so they have to be ruled out here. A hot key with
  // code 0 counts as none. A match bypasses post, so it is reported even when the window is
  // disabled.
  if (!input.fromMouse && hotKey != app().hotKeys.end() && hotKey->second != 0) {
    return app().actions.push_back({hotKey->second, window, VEXO_GUI_KEY, input.position, input.key});
  }
  postAt(window, input.fromMouse ? VEXO_GUI_CLICK : VEXO_GUI_KEY, input.position, input.key);
}

void postResize(int32_t identifier) {
  const Size size = sizeOf(item(identifier));
  post(identifier, VEXO_GUI_RESIZE, {size.width, size.height});
}

/// False when the size is as it was.
bool followSize(int32_t window, DesktopWindow& desktop) {
  Size size;
  SDL_GetWindowSize(desktop.window->handle(), &size.width, &size.height);
  // Stores the new size while comparing, so a second call without a further change gives false and
  // ends the loop in collectFrom.
  if (std::exchange(desktop.size, size) == size) return false;
  postResize(window);
  for (auto& [identifier, child] : app().items) {
    if (!child.frame || windowOf(identifier) != window) continue;
    Canvas& canvas = child.frame->canvas;
    Canvas resized(child.frame->sizeIn(size), app().palette[0]);
    if (resized.size() == canvas.size()) continue;
    // The old picture is carried over to the new canvas's corner; what it doesn't cover keeps the
    // first palette colour.
    resized.copyFrom(canvas, canvas.bounds(), {});
    canvas = std::move(resized);
    postResize(identifier);
  }
  return true;
}

void followFocus(int32_t window, DesktopWindow& desktop) {
  const bool focused = SDL_GetKeyboardFocus() == desktop.window->handle();
  if (std::exchange(desktop.focused, focused) == focused) return;
  for (const auto& [identifier, child] : app().items) {
    const bool shown = child.frame || child.desktop.window;
    if (shown && windowOf(identifier) == window) post(identifier, focused ? VEXO_GUI_GAIN : VEXO_GUI_LOSE);
  }
}

// Size and focus are followed before pointer and input, so a resize is queued ahead of clicks and
// keys gathered in the same round. A frozen window still has its pointer recorded and its inputs
// thrown away, so nothing done meanwhile is reported later.
void collectFrom(int32_t window, DesktopWindow& desktop) {
  // Showing a window handles events, among which there may be the next resize.
  while (followSize(window, desktop)) showWindow(window);
  followFocus(window, desktop);
  const std::optional<Pixel> pointer = desktop.window->lastPointer();
  const bool moved = std::exchange(desktop.pointer, pointer) != pointer;
  std::deque<Input>& inputs = desktop.window->inputs();
  if (!desktop.frozen) {
    if (moved) postAt(window, VEXO_GUI_MOVE, *pointer);
    for (const Input& input : inputs) postInput(window, input);
  }
  inputs.clear();
}

/// False when no window is open.
bool collectActions() {
  // Removal waits until the loop is over, since erasing an item would disturb the walk through the
  // items. If several windows are closed, the last one found is taken.
  std::optional<Action> closing;
  bool anyOpen = false;
  for (auto& [identifier, candidate] : app().items) {
    if (candidate.type != ItemType::Window) continue;
    anyOpen = true;
    collectFrom(identifier, candidate.desktop);
    if (candidate.desktop.window->closed()) closing = {candidate.codes[VEXO_GUI_CLOSE], identifier, VEXO_GUI_CLOSE};
  }
  // What the user did before closing a window is reported first, while its items still exist.
  if (closing && app().actions.empty()) {
    removeItem(closing->item);
    // Pushed without post, so a close is reported even if its code is 0 or the window was
    // disabled.
    app().actions.push_back(*closing);
  }
  return anyOpen;
}

/// Waits for an event, or posts the timer's action when that is due.
void waitForSomething() {
  std::optional<Timer>& timer = app().timer;
  if (!timer) return Window::handleEvents(true);
  // Rounded up: 0.4 ms left becomes 1, where rounding down would give 0 and post the timer early.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(timer->due - Clock::now());
  if (left.count() > 0) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
    return Window::handleEvents(false);
  }
  app().actions.push_back({.code = timer->code, .event = VEXO_GUI_TIMER});
  // Counted from now and not from the last due time, so a late program gets one action and not a
  // burst of them.
  timer->due = Clock::now() + timer->interval;
}

// Hands out the oldest queued action, and collects or waits only when there is none. Without a
// display, or once no window is open and nothing is queued, the outputs keep their values.
void nextAction(int32_t* code, int32_t* identifier, int32_t* event, int32_t* x, int32_t* y, int32_t* detail) {
  std::deque<Action>& actions = app().actions;
  if (!hasDisplay()) return;
  showAllWindows();
  while (actions.empty() && collectActions() && actions.empty()) waitForSomething();
  if (actions.empty()) return;

  const Action action = actions.front();
  actions.pop_front();
  *code = action.code;
  *identifier = app().lastActionItem = action.item;
  *event = action.event;
  *x = action.position.x;
  *y = action.position.y;
  *detail = action.detail;
}

void describeLastAction(int32_t* window, int32_t* width, int32_t* height, int32_t* waiting) {
  *waiting = static_cast<int32_t>(app().actions.size());
  const int32_t identifier = app().lastActionItem;
  // The item may have been removed since, as a closed window is; then only the waiting count is
  // set.
  if (identifier == 0 || findItem(identifier) == nullptr) return;
  *window = windowOf(identifier);
  *width = sizeOf(item(identifier)).width;
  *height = sizeOf(item(identifier)).height;
}

template <int32_t kEvent>
void setCode(int32_t identifier, int32_t code) {
  item(identifier).codes[kEvent] = code;
}

void setMainCode(int32_t identifier, int32_t code) {
  Item& target = item(identifier);
  target.codes[VEXO_GUI_CHOSEN] = code;
  // A frame reports keys under its main code, anything else its closing.
  target.codes[target.frame ? VEXO_GUI_KEY : VEXO_GUI_CLOSE] = code;
}

void setTimer(int32_t milliseconds, int32_t code) {
  const std::chrono::milliseconds interval(milliseconds);
  // Resetting first lets 0 milliseconds or code 0 switch the timer off.
  app().timer.reset();
  if (milliseconds > 0 && code != 0) app().timer = {interval, Clock::now() + interval, code};
}

void choose(int32_t identifier) { post(identifier == 0 ? app().master : identifier, VEXO_GUI_CHOSEN); }

void changeStatus(int32_t identifier, int32_t request, int32_t* status) {
  Item* found = findItem(identifier);
  // Any other request only asks: the status is 1 or 0, or -1 when there is no such item.
  if (found != nullptr && (request == 0 || request == 1)) found->enabled = request == 1;
  *status = found != nullptr ? found->enabled : -1;
}

Window& selectedWindow() { return *item(windowOf(app().selectedFrame)).desktop.window; }

/// Where in the selected frame's window pointer positions count from: the screen's corner for area 0, else the frame's.
Pixel cornerOf(int32_t area, const Frame& frame) {
  const Pixel origin = selectedWindow().origin();
  // With the window at (200, 100) the corner for area 0 is (-200, -100), so a pointer at (50, 30)
  // in the window reads as (250, 130) on the screen.
  return area != 0 ? frame.position : Pixel{-origin.x, -origin.y};
}

void movePointer(int32_t area, int32_t x, int32_t y) {
  const Frame* frame = selectedFrame();
  if (frame == nullptr) return;
  const Pixel corner = cornerOf(area, *frame);
  // Held to 16 bits, because adding a corner to a number near the int32_t limit could overflow.
  const auto held = [](int32_t n) { return std::clamp<int32_t>(n, INT16_MIN, INT16_MAX); };
  selectedWindow().movePointer({corner.x + held(x), corner.y + held(y)});
}

void getPointer(int32_t area, int32_t* x, int32_t* y) {
  const Frame* frame = selectedFrame();
  if (frame == nullptr) return;
  const Pixel pointer = selectedWindow().pointer();
  const Pixel corner = cornerOf(area, *frame);
  *x = pointer.x - corner.x;
  *y = pointer.y - corner.y;
}

using enum MenuOp;
// A key's state is asked for only with a display, which isKeyDown requires; otherwise the answer
// is 0.
constexpr Operation kOperations[] = {
    {WinAction, run<nextAction>},
    {GetActionInfo, run<describeLastAction>},
    {SetCallback, run<setMainCode>},
    {SetCallMove, run<setCode<VEXO_GUI_MOVE>>},
    {SetCallSelect, run<setCode<VEXO_GUI_CLICK>>},
    {SetCallGain, run<setCode<VEXO_GUI_GAIN>>},
    {SetCallLose, run<setCode<VEXO_GUI_LOSE>>},
    {SetCallExpose, run<setCode<VEXO_GUI_RESIZE>>},
    {SetCallTime, run<setTimer>},
    {RegHotKey, run<[](int32_t key, int32_t code) { app().hotKeys[key] = code; }>},
    {WindowAction, run<choose>},
    {ActivateWidget, run<choose>},
    {WidgetStatus, run<changeStatus>},
    {GetKeyState, run<[](int32_t key, int32_t* state) { *state = hasDisplay() && isKeyDown(key); }>},
    {SetMousePos, run<movePointer>},
    {GetMousePos, run<getPointer>},
};

}  // namespace

Operations actionOperations() { return kOperations; }

}  // namespace vexo::screen::menu
