/*
 * Connects SDL to a display and sorts the events of its single queue into repaints, inputs and
 * closings of the windows they belong to. open() stores a pointer to the Window inside the SDL
 * window; ownerOf() reads it back for an event, and take() then changes that window's state. A
 * picture is first copied to shown_, and repaint() converts it from there to the pixel format of
 * the desktop. show() and pointer() handle waiting events as well, so any window may change during
 * a call on another.
 */
#include "platform/screen/window.h"

#include <SDL.h>

#include <array>
#include <cstdlib>

#include "platform/screen/keys.h"
#include "platform/screen/lettering.h"

namespace vexo::screen {
namespace {

constexpr const char* kOwnerKey = "vexo";
/// A program that never reads its input must not grow for ever; the oldest is dropped.
constexpr size_t kMostInputs = 1024;

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as not set.
  return value != nullptr && *value != '\0';
}

/// Asked for by name, as SDL would otherwise fall back on a driver that shows nothing.
bool startVideo() {
  // The hints come before SDL_VideoInit, which reads some of them. Without this one SDL would turn
  // an interrupt into a quit event, which ownerOf() drops, and Ctrl+C would no longer end the
  // program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_PING, "0");  // a program that is computing has not hung
  // X11 is preferred; Wayland is tried only when there is no X display or connecting to it fails.
  if (isSet("DISPLAY") && SDL_VideoInit("x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
  }
  return isSet("WAYLAND_DISPLAY") && SDL_VideoInit("wayland") == 0;
}

Window* ownerOf(const SDL_Event& event) {
  uint32_t id = 0;
  switch (event.type) {
    case SDL_WINDOWEVENT: id = event.window.windowID; break;
    case SDL_KEYDOWN: id = event.key.windowID; break;
    case SDL_TEXTINPUT: id = event.text.windowID; break;
    case SDL_MOUSEMOTION: id = event.motion.windowID; break;
    case SDL_MOUSEBUTTONDOWN: id = event.button.windowID; break;
    default: return nullptr;
  }
  SDL_Window* handle = SDL_GetWindowFromID(id);
  // An SDL window that was not made by Window::open has nothing under this key and gives null, so
  // its events are dropped.
  return handle != nullptr ? static_cast<Window*>(SDL_GetWindowData(handle, kOwnerKey)) : nullptr;
}

// A negative coordinate, or one above 32767, leaves the choice to the desktop.
int coordinateFor(int32_t wanted) { return wanted >= 0 && wanted <= INT16_MAX ? wanted : SDL_WINDOWPOS_UNDEFINED; }
// A side of 0 becomes 1, and one of 10000 becomes 8192.
int sideFor(int32_t wanted) { return std::clamp(wanted, 1, kLargestSide); }

}  // namespace

bool connectToDisplay() {
  static bool connected = false;
  // Only success is remembered, so a failed attempt is repeated at the next call.
  if (!connected) connected = startVideo();
  return connected;
}

std::unique_ptr<Window> Window::open(std::string_view title, const Placement& placement) {
  if (!connectToDisplay()) return nullptr;
  const auto [position, size] = placement;
  SDL_Window* handle = SDL_CreateWindow(utf8Of(title).c_str(), coordinateFor(position.x), coordinateFor(position.y),
                                        sideFor(size.width), sideFor(size.height), 0);
  if (handle == nullptr) return nullptr;
  std::unique_ptr<Window> window(new Window(handle));
  // The pointer stays good because a Window can be neither copied nor moved; only its unique_ptr
  // changes hands.
  SDL_SetWindowData(handle, kOwnerKey, window.get());
  return window;
}

Window::~Window() { SDL_DestroyWindow(handle_); }

void Window::handleEvents(bool wait) {
  SDL_Event event;
  // Only the first fetch may wait. The rest poll until the queue is empty, so that a burst of
  // events is dealt with in one call.
  for (int got = wait ? SDL_WaitEvent(&event) : SDL_PollEvent(&event); got != 0; got = SDL_PollEvent(&event)) {
    if (Window* owner = ownerOf(event)) owner->take(event);
  }
}

void Window::take(const SDL_Event& event) {
  const bool click = event.type == SDL_MOUSEBUTTONDOWN;
  // The position is updated before the input is stored, so a click carries its own. A key gets the
  // last one seen, or 0, 0 if there was none.
  if (click) lastPointer_ = {event.button.x, event.button.y};
  if (event.type == SDL_MOUSEMOTION) lastPointer_ = {event.motion.x, event.motion.y};
  if (const int32_t key = keyOf(event)) {
    if (inputs_.size() == kMostInputs) inputs_.pop_front();
    inputs_.push_back({key, click, lastPointer_.value_or(Pixel{})});
  }
  if (event.type != SDL_WINDOWEVENT) return;
  if (event.window.event == SDL_WINDOWEVENT_EXPOSED) repaint();
  if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
    // The window is only hidden, so handle_ stays valid for the other methods until the
    // destructor; repaint() then does nothing.
    closed_ = true;
    SDL_HideWindow(handle_);
  }
}

void Window::show(const Canvas& picture) {
  shown_ = picture;
  repaint();
  handleEvents(false);
}

void Window::repaint() {
  // Fetched anew each time, since SDL invalidates the surface when the window changes size.
  SDL_Surface* surface = closed_ ? nullptr : SDL_GetWindowSurface(handle_);
  if (surface == nullptr) return;
  const Size size = shown_.size();
  // A tiling desktop gives a window the size that it likes.
  if (size != Size{surface->w, surface->h}) SDL_FillRect(surface, nullptr, 0);
  // Only the common part is copied: of an 800 by 600 picture on a 1024 by 500 surface, 800 by 500
  // pixels, with the 224 columns to the right left black.
  SDL_ConvertPixels(std::min(size.width, surface->w), std::min(size.height, surface->h), SDL_PIXELFORMAT_RGB888,
                    shown_.pixels().data(), size.width * static_cast<int>(sizeof(Colour)), surface->format->format,
                    surface->pixels, surface->pitch);
  SDL_UpdateWindowSurface(handle_);
}

void Window::resize(Size size) { SDL_SetWindowSize(handle_, sideFor(size.width), sideFor(size.height)); }

void Window::setTitle(std::string_view title) { SDL_SetWindowTitle(handle_, utf8Of(title).c_str()); }

Pixel Window::origin() const {
  Pixel corner;
  SDL_GetWindowPosition(handle_, &corner.x, &corner.y);
  return corner;
}

Pixel Window::pointer() const {
  handleEvents(false);
  Pixel onDesktop;
  SDL_GetGlobalMouseState(&onDesktop.x, &onDesktop.y);
  const Pixel corner = origin();
  // Left of or above the window this is negative: 90 on the desktop, with the corner at 100, gives
  // -10.
  return {onDesktop.x - corner.x, onDesktop.y - corner.y};
}

void Window::movePointer(Pixel position) {
  // X11 coordinates have 16 bits, so larger values are held at the limits instead of wrapping
  // round.
  const auto held = [](int32_t n) { return std::clamp<int32_t>(n, INT16_MIN, INT16_MAX); };
  SDL_WarpMouseInWindow(handle_, held(position.x), held(position.y));
}

void Window::setPointerShape(PointerShape shape) {
  // In the order of PointerShape, whose value is the index.
  constexpr std::array kShapes = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_HAND,
                                  SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_WAIT};
  static std::array<SDL_Cursor*, kShapes.size()> cursors;
  const auto index = static_cast<size_t>(shape);
  // A negative shape turns into a huge index and is refused here too.
  if (index >= cursors.size()) return;
  // Each cursor is made at its first use, then shared by all windows and kept.
  if (cursors[index] == nullptr) cursors[index] = SDL_CreateSystemCursor(kShapes[index]);
  SDL_SetCursor(cursors[index]);
}

}  // namespace vexo::screen
