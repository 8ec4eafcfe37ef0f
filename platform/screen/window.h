/// A window on the desktop, which shows a canvas and collects the keys and clicks that it gets.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/screen/canvas.h"

struct SDL_Window;
union SDL_Event;

namespace vexo::screen {

/// Connects to the display, once. False when there is none on which a window would be seen.
bool connectToDisplay();

/// There is no thread: a window repaints itself and takes input only while events are being handled.
class Window {
 public:
  /// Null when no window can be had. Titles are Latin-1.
  static std::unique_ptr<Window> open(std::string_view title, const Placement& placement);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Deals with what has happened to all the windows; with `wait`, after waiting until something has.
  static void handleEvents(bool wait);

  /// Shows a copy of the picture, from which the window is repainted after it was covered.
  void show(const Canvas& picture);
  void resize(Size size);
  void setTitle(std::string_view title);

  /// The user has closed it, and it is no longer seen.
  bool closed() const { return closed_; }
  /// Oldest first.
  std::deque<Input>& inputs() { return inputs_; }

  /// Where the pointer was last seen in the window, if it has been.
  std::optional<Pixel> lastPointer() const { return lastPointer_; }
  /// The pointer's position now, which may be outside the window.
  Pixel pointer() const;
  void movePointer(Pixel position);
  void setPointerShape(PointerShape shape);

  /// The top left corner on the desktop.
  Pixel origin() const;
  /// For the SDL calls that have no counterpart here.
  SDL_Window* handle() const { return handle_; }

 private:
  explicit Window(SDL_Window* handle) : handle_(handle) {}
  void take(const SDL_Event& event);
  void repaint();

  SDL_Window* handle_;
  Canvas shown_;
  std::deque<Input> inputs_;
  std::optional<Pixel> lastPointer_;
  bool closed_ = false;
};

}  // namespace vexo::screen
