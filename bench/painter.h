/// What the scenes ask of a graphics library. Each library's program is draw.cpp and one file that defines these.
#pragma once

#include <span>
#include <string_view>

namespace bench {

/// Millimetres from the lower left corner of the page.
struct Point {
  float x = 0;
  float y = 0;
};

struct Colour {
  float red, green, blue;
};

inline constexpr Point kPage = {338, 254};
inline constexpr int kPixelsAcross = 959;
inline constexpr int kPixelsDown = 721;
inline constexpr float kPointsPerMm = 72 / 25.4f;
inline constexpr float kCapitalHeight = 3;

/// The scenes use the 64 colours that have four levels of each primary.
inline constexpr int kColourCount = 64;
constexpr Colour colourOf(int index) {
  const auto level = [](int bits) { return static_cast<float>(bits & 3) / 3; };
  return {level(index >> 4), level(index >> 2), level(index)};
}

/// False when the library does not write the format.
bool openPage(std::string_view format, const char* path);

/// False when the library reported a failure.
bool closePage();

/// The thinnest line that the library draws.
void drawPolyline(std::span<const Point> points, int colour);

/// Solid, without an outline.
void fillPolygon(std::span<const Point> points, int colour);

/// In the Hershey simplex roman font.
void drawLabel(Point start, const char* text, int colour);

}  // namespace bench
