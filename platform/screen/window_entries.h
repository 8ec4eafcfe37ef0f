/// The entries that `vmwin` and `vwogl` have in common.
#pragma once

#include "platform/screen/easel.h"
#include "platform/screen/keys.h"
#include "platform/screen/lettering.h"

namespace vexo::screen {

/// `easel` gives the current window, with everything drawn so far on its canvas. The entries that open and end a window
/// are left for the caller.
template <Easel& easel()>
constexpr WindowEntries commonEntries() {
  // The lambdas capture nothing, which is why `easel` is a template argument. They call it anew
  // each time, and so follow a change of the current window.
  return {
      .strlenentry_ = [](std::string_view text, const TextStyle& style) -> std::optional<float> {
        return isDrawable(style) ? std::optional(textWidth(text, style)) : std::nullopt;
      },
      .piccleentry_ = [](Size size, Colour background) { easel().clear(size, background); },
      .flushgraphentry_ = [] { easel().show(); },
      .graphicsvisentry_ = [](bool visible) { easel().setVisible(visible); },

      .windowentry_ = [](const Area& clip) { easel().canvas().setClip(clip); },
      .lineentry_ = [](Pixel from, Pixel to, const Pen& pen) { easel().canvas().line(from, to, pen); },
      .characterentry_ = [](Pixel start, std::string_view text, const TextStyle& style,
                            const Pen& pen) { easel().canvas().text(start, text, style, pen); },
      .rfillentry_ = [](const Area& area, const Pen& pen) { easel().canvas().fillRectangle(area, pen); },
      .vfillentry_ = [](const Outlines<Pixel>& set, const Pen& pen) { easel().canvas().fillPolygons(set, pen); },
      .pixeldrawentry_ =
          [](const Area& target, std::span<const Colour> row) {
            // The row is passed on as an image one pixel high.
            easel().canvas().drawImage(target, {static_cast<int32_t>(row.size()), 1}, row);
          },
      .pixelgetentry_ =
          [](Pixel first, std::span<Colour> row) {
            // Fetched once for the whole row, because `easel` may have work to do at each call.
            const Canvas& canvas = easel().canvas();
            // Keeps the counting below from overflowing: from INT32_MAX the first increment would,
            // while from 8192 there is ample room.
            first.x = std::min(first.x, kLargestSide);
            for (Colour& colour : row) colour = canvas.pixel({first.x++, first.y});
          },
      .pixelcopyentry_ = [](const Area& area, Pixel to) { easel().canvas().copyFrom(easel().canvas(), area, to); },

      .cursorentry_ = [](const CursorRequest& request) { return easel().awaitInput(request); },
      .cursortypeentry_ = [](PointerShape shape) { easel().window().setPointerShape(shape); },
      .queueentry_ =
          [] {
            // Inputs are collected only while events are handled, so without this the count would
            // miss recent keys and clicks.
            Window::handleEvents(false);
            return static_cast<int32_t>(easel().window().inputs().size());
          },
      .queuedelentry_ =
          [] {
            // Presses still waiting in SDL's queue are taken in first; otherwise they would turn
            // up after the clearing.
            Window::handleEvents(false);
            easel().window().inputs().clear();
          },
      .getkeystateentry_ = isKeyDown,
      .getmouseposentry_ =
          [](bool onDesktop) {
            // Relative to the window; the corner is added for a desktop position, so 30 in a
            // window at 100 gives 130.
            const Pixel pointer = easel().window().pointer();
            const Pixel origin = onDesktop ? easel().window().origin() : Pixel{};
            return Pixel{origin.x + pointer.x, origin.y + pointer.y};
          },
      .setmouseposentry_ =
          [](bool onDesktop, Pixel position) {
            const Pixel origin = onDesktop ? easel().window().origin() : Pixel{};
            // Clamping before the subtraction prevents an overflow: INT32_MAX with the corner at
            // -1 would leave the range, but 32767 + 1 does not. An ordinary 300 with the corner at
            // 100 gives 200.
            const auto less = [](int32_t a, int32_t b) { return std::clamp<int32_t>(a, INT16_MIN, INT16_MAX) - b; };
            easel().window().movePointer({less(position.x, origin.x), less(position.y, origin.y)});
          },
  };
}

}  // namespace vexo::screen
