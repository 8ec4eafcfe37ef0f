/// The plain values that pass between the library and the window module.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace vexo::screen {

/// Red, green and blue bytes as 0xRRGGBB; the top byte does not count.
using Colour = uint32_t;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;

/// Counted from the top left corner.
struct Pixel {
  int32_t x = 0;
  int32_t y = 0;
  friend constexpr bool operator==(Pixel, Pixel) = default;
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;
  friend constexpr bool operator==(Size, Size) = default;
};
inline constexpr Size kDefaultWindowSize = {800, 600};
inline constexpr int32_t kLargestSide = 8192;

/// A block of pixels, edges included; empty when a far edge lies before the near one.
struct Area {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = -1;
  int32_t bottom = -1;

  static constexpr Area spanning(Pixel a, Pixel b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  static constexpr Area at(Pixel corner, Size size) {
    const auto last = [](int64_t first, int64_t count) {
      return static_cast<int32_t>(std::clamp<int64_t>(first + count - 1, INT32_MIN, INT32_MAX));
    };
    if (size.width < 1 || size.height < 1) return {};
    return {corner.x, corner.y, last(corner.x, size.width), last(corner.y, size.height)};
  }
  constexpr bool empty() const { return right < left || bottom < top; }
  constexpr int64_t width() const { return int64_t{right} - left + 1; }
  constexpr int64_t height() const { return int64_t{bottom} - top + 1; }
  constexpr bool contains(Pixel p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr Area within(const Area& b) const {
    return {std::max(left, b.left), std::max(top, b.top), std::min(right, b.right), std::min(bottom, b.bottom)};
  }
  constexpr Area joinedTo(const Area& b) const {
    if (empty() || b.empty()) return empty() ? b : *this;
    return {std::min(left, b.left), std::min(top, b.top), std::max(right, b.right), std::max(bottom, b.bottom)};
  }
  friend constexpr bool operator==(const Area&, const Area&) = default;
};
inline constexpr Area kEverywhere = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

/// Where a window goes. A negative coordinate leaves that choice to the desktop.
struct Placement {
  Pixel position = {-1, -1};
  Size size = kDefaultWindowSize;
};

enum class Ink : int32_t {
  Paint,
  Erase,        ///< paint that also covers the soft edges of text completely
  ExclusiveOr,  ///< drawing twice restores the picture
};
enum class LineCap : int32_t { Butt, Square, Round };

struct Pen {
  Colour colour = kBlack;
  int32_t width = 1;  ///< pixels
  LineCap cap = LineCap::Butt;
  Ink ink = Ink::Paint;

  /// For drawing on a background: by exclusive or it then shows in its colour, and in the background's it erases.
  constexpr Pen over(Colour background) const {
    if (ink == Ink::ExclusiveOr) return {colour ^ background, width, cap, ink};
    return {colour, width, cap, colour == background ? Ink::Erase : ink};
  }
};

/// Polygons stored end to end, which bound one area by the even-odd rule.
template <class Point>
struct Outlines {
  std::span<const Point> vertices;
  std::span<const int32_t> counts;
};

enum class Typeface : int32_t { Monospaced, SansSerif, Serif };

struct TextStyle {
  float width = 12;   ///< pixels; the pitch of the monospaced face, and the width of an M in the others
  float height = 12;  ///< pixels, of a capital
  float degrees = 0;  ///< anticlockwise
  float slant = 0;    ///< the tangent of the lean to the right
  Typeface face = Typeface::Monospaced;
  bool bold = false;
};

/// A key that types a character has its Latin-1 code; these are the others.
enum Key : int32_t {
  kLeftButton = 1,
  kMiddleButton = 2,
  kRightButton = 3,
  kKeyLeft = 256,
  kKeyRight,
  kKeyUp,
  kKeyDown,
  kKeyPageUp,
  kKeyPageDown,
  kKeyHome,
  kKeyEnd,
  kKeyInsert,
  kKeyShift = 270,  ///< this and the next two have a state, but give no input
  kKeyControl,
  kKeyAlt,
  kKeyF1 = 281,
  kKeyF12 = 292,
};

/// A key or a mouse button that was pressed.
struct Input {
  int32_t key = 0;
  bool fromMouse = false;
  Pixel position;  ///< of the pointer at that moment
};

enum class PointerShape : int32_t { Arrow, Cross, Hand, TextBar, Busy };

}  // namespace vexo::screen
