/// The DXF driver: its state, and the entities that it writes. File coordinates are millimetres.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "kernel/geometry/point.h"

namespace vexo::dxf {

inline constexpr int32_t kHighestColour = 255;

/// The pen is in vexo18_, whose colour is a DXF colour number.
struct DriverState {
  Point2 current;
  Point2 characterSize;
  bool squareEnds = false;  ///< wide lines run on by half their width
  std::array<int32_t, kHighestColour + 1> colourNumbers{};
};
inline DriverState dxfstate_;

/// Everything before the first entity, for a drawing of this size.
void putHead(Point2 size);
void putTail();

void moveTo();
void lineTo();
bool drawArc();
bool fillRectangle();
bool fillPolygonSet();
/// How a text lies about the second point of its entity.
enum class Alignment : int32_t { Left = 0, Centre = 1, Right = 2 };
struct Anchor {
  Alignment alignment = Alignment::Left;
  Point2 at;  ///< device units; unused for left-aligned text
};

/// A text at the current point.
void drawText(std::string_view text, const Anchor& anchor = {});
/// A whole string, anchored as it is justified.
void drawString(std::string_view text);

}  // namespace vexo::dxf
