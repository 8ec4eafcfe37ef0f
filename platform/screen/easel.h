/// A window together with the picture that is being drawn for it.
#pragma once

#include <memory>
#include <optional>

#include "platform/screen/entries.h"
#include "platform/screen/window.h"

namespace vexo::screen {

class Easel {
 public:
  /// Opens the window, or takes over the one that is open. False when none can be had.
  bool open(const WindowRequest& request);
  void clear(Size size, Colour background);

  Window& window() { return *window_; }
  Size size() const { return canvas_.size(); }
  /// The picture counts as changed from here on.
  Canvas& canvas() {
    shown_ = false;
    return canvas_;
  }

  /// Brings the window up to date with the picture and with what has happened to it.
  void show();
  void setVisible(bool visible);
  std::optional<Input> awaitInput(const CursorRequest& request);

 private:
  void showCursor(const CursorRequest& request, Pixel pointer);

  std::unique_ptr<Window> window_;
  Canvas canvas_;
  Colour background_ = kWhite;
  bool shown_ = false;
  bool visible_ = true;
};

}  // namespace vexo::screen
