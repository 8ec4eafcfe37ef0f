/*
 * Draws through Vexo's C interface. openPage opens the library, nominates the device for the
 * format, names its file and defines the colours and font, in that order; the drawing functions
 * rely on that state. Paths go to the library as a move to the first point followed by a call for
 * the rest, without copying the points.
 */
#include "bench/painter.h"
#include "bench/vexo_run.h"

namespace bench {
namespace {

// The scene's 64 colours take the indices 16 to 79, which leaves those below 16 as the library has
// them.
constexpr int kFirstColour = 16;
constexpr int kSimplexRoman = 1;
constexpr int kSolid = 0;

bool nominate(std::string_view format) {
  constexpr VPoint2D kWholePage = {kPage.x, kPage.y};
  // The scenes place their points within 320 mm, so this narrower limit does not cut them.
  constexpr VPoint2D kWidestCgmPage = {327, kPage.y};
  if (format == "png") {
    vPng();
  } else if (format == "ps") {
    vEpsexp(kPage.x, kPage.y, 0, 0, 0, nullptr);
  } else if (format == "cgm") {
    vCgmbi();
    vSetDrawingLimits(&kWidestCgmPage, 0);
  } else if (format == "saved") {
    vSavdra();
    vSetDrawingLimits(&kWholePage, 0);
  } else {
    return false;
  }
  return true;
}

/// Moves to the first point and returns the others.
const VPoint2D* startPath(std::span<const Point> points, int colour) {
  // The points are handed over in place, so the two structs must match. The assertion checks only
  // their size; x and y must also stay in the same order.
  static_assert(sizeof(Point) == sizeof(VPoint2D));
  vSetLineColour(kFirstColour + colour);
  vMoveTo2D(points[0].x, points[0].y);
  // The first point is already the current position, so callers pass a count that is one less than
  // the span's.
  return reinterpret_cast<const VPoint2D*>(points.data() + 1);
}

}  // namespace

bool openPage(std::string_view format, const char* path) {
  openVexo();
  if (!nominate(format)) return false;
  vSetDeviceFilename(path, 0);
  for (int i = 0; i < kColourCount; ++i) {
    const auto [red, green, blue] = colourOf(i);
    vDefineRGB(kFirstColour + i, red, green, blue);
  }
  vSetSoftChars();
  vSetCharFont(kSimplexRoman);
  vSetCharSize(kCapitalHeight, kCapitalHeight);
  return true;
}

bool closePage() { return closeVexo(); }

void drawPolyline(std::span<const Point> points, int colour) {
  vDrawPolylineTo2D(static_cast<int>(points.size()) - 1, startPath(points, colour));
}

void fillPolygon(std::span<const Point> points, int colour) {
  vFillPolygonTo2D(kSolid, 0, 0, static_cast<int>(points.size()) - 1, startPath(points, colour));
}

void drawLabel(Point start, const char* text, int colour) {
  // Used here only to set the colour and the position. The pointer it returns lies past the single
  // point and must not be read.
  startPath({&start, 1}, colour);
  vDisplayStr(text);
}

}  // namespace bench
