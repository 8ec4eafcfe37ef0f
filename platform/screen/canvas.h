/// A picture in memory, and the drawing on it.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/screen/types.h"

namespace vexo::screen {

/// Everything but text has hard edges, so that drawing it again in the background colour removes it without a trace.
/// Any coordinates are safe: what lies outside is cut off.
class Canvas {
 public:
  /// Each side is held to between 1 and kLargestSide.
  explicit Canvas(Size size = {1, 1}, Colour background = kWhite);

  Size size() const { return size_; }
  Area bounds() const { return Area::at({}, size_); }
  /// Row after row, from the top.
  std::span<const Colour> pixels() const { return pixels_; }
  std::span<Colour> pixels() { return pixels_; }

  /// The part that has been drawn on since this was last asked.
  Area takeChanges() { return std::exchange(changes_, {}); }

  /// Limits lines, fills and text.
  void setClip(const Area& area) { clip_ = area.within(bounds()); }

  void clear(Colour colour);
  /// Both end pixels belong to the line.
  void line(Pixel from, Pixel to, const Pen& pen);
  void fillRectangle(const Area& area, const Pen& pen);
  /// The pixels on the outlines belong to the area.
  void fillPolygons(const Outlines<Pixel>& outlines, const Pen& pen);
  /// Latin-1 text whose baseline starts at the pixel.
  void text(Pixel start, std::string_view latin1, const TextStyle& style, const Pen& pen);

  /// Stretches an image, given row after row from the top, over the target.
  void drawImage(const Area& target, Size size, std::span<const Colour> image);
  void setPixel(Pixel p, Colour colour) { drawImage(Area::spanning(p, p), {1, 1}, {&colour, 1}); }
  /// Black outside the canvas.
  Colour pixel(Pixel p) const { return bounds().contains(p) ? pixels_[indexOf(p)] & kWhite : kBlack; }
  /// The source may be this canvas, and the two areas may overlap.
  void copyFrom(const Canvas& source, const Area& area, Pixel target);

 private:
  size_t indexOf(Pixel p) const { return static_cast<size_t>(p.y) * size_.width + p.x; }
  Area claim(const Area& area);
  void thinLine(Pixel from, Pixel to, const Pen& pen);
  template <class Draw>
  void stamp(const Area& extent, const Pen& pen, Draw draw);

  Size size_;
  std::vector<Colour> pixels_;
  Area clip_;
  Area changes_;
};

}  // namespace vexo::screen
