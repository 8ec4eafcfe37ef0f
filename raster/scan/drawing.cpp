#include "raster/scan/drawing.h"

#include <algorithm>
#include <span>

#include "kernel/colour/colour_table.h"
#include "kernel/state/device_description.h"
#include "raster/scan/bands.h"
#include "raster/scan/dither.h"
#include "raster/scan/second_level.h"

namespace vexo {
namespace {

/// What is left of the area that PixelDraw is sending.
PixelArea pendingRows;

int32_t withinReach(int64_t coordinate) {
  return static_cast<int32_t>(std::clamp<int64_t>(coordinate, 0, kFarthestPixel));
}

/// The long way round, for a page that is turned or a point that is off it.
[[gnu::noinline]] Pixel anyPixelAt(Point2 scaled) {
  const RasterState& raster = rasterstate_;
  const int64_t x = nint(scaled.x);
  const int64_t y = nint(scaled.y);
  switch (vexo10_.turned) {
    case kTurnedSideways: return {withinReach(y), withinReach(x)};
    case kTurnedUpsideDown: return {withinReach(raster.width - x), withinReach(y)};
    default: return {withinReach(x), withinReach(raster.height - y)};
  }
}

Point2 inPixels(Point2 point) { return {vexo10_.resolution * point.x, rasterstate_.yResolution * point.y}; }
Box2 pageInPixels() { return {0, static_cast<float>(rasterstate_.width), 0, static_cast<float>(rasterstate_.height)}; }

/// For a point on an upright page, whose last row is `bottom`.
Pixel uprightPixel(Point2 scaled, int32_t bottom) { return {nint(scaled.x), bottom - nint(scaled.y)}; }

Pixel pixelAt(Point2 point) {
  const Point2 scaled = inPixels(point);
  if (vexo10_.turned != kTurnedUpright || !pageInPixels().contains(scaled)) return anyPixelAt(scaled);
  return uprightPixel(scaled, rasterstate_.height);
}

/// Where a pixel of an area lies on the page.
Pixel turnedPixel(int32_t column, int32_t row) {
  const RasterState& raster = rasterstate_;
  switch (vexo10_.turned) {
    case kTurnedSideways: return {raster.width - row, column};
    case kTurnedUpsideDown: return {raster.width - column, raster.height - row};
    default: return {column, row};
  }
}

void movePen(Pixel to) {
  rasterstate_.pen = to;
  rasterstate_.lowestRow = std::max(rasterstate_.lowestRow, to.y);
}

int32_t indexOf(int32_t colour) { return colour >= 0 && colour <= kMostIndexedColours ? colour : 1; }

/// What the writer stores for a colour.
int32_t pixelValueOf(int32_t colour) {
  // The pen that a device starts with is an index in every colour mode.
  if (vexo46_.takesTrueColour()) return isTrueColour(colour) ? colour : devicecolour_(colour);
  return rasterstate_.colourMap[indexOf(colour)];
}

bool needsDither() { return rasterstate_.writerColours < kMostIndexedColours - 1 && !vexo46_.takesTrueColour(); }
bool isMonochrome() { return rasterstate_.writerColours <= 1; }

int32_t dithered(int32_t colour, Pixel at) {
  const Rgb rgb = colourtable_.entries[indexOf(colour)];
  return isMonochrome() ? dithermono_(rgb, at) : dithercolour_(rgb, at);
}

/// Whether the pixel can be put straight into the writer's store.
bool isLent(Pixel p) {
  const RasterState& raster = rasterstate_;
  return raster.lentStore.contains(p) && p.x <= raster.width && p.y < raster.bandHeight;
}

void rastersetpixel_(Pixel at, int32_t colour) {
  const RasterState& raster = rasterstate_;
  if (at.x > raster.width) at.x = raster.width - 1;
  callWriter({at.x, std::min(at.y, raster.bandHeight - 1), pixelValueOf(colour), RasterOp::SetPixel});
}

/// Fills from four to four times `kBlock` pixels with four blocks, the last ones overlapping as the count requires.
template <int32_t kBlock>
void fillFourBlocks(int32_t* first, int32_t count, int32_t value) {
  for (int32_t i = 0; i < 4; ++i) std::fill_n(first + std::min(i * kBlock, count - kBlock), kBlock, value);
}

/// Most spans of a fill are short, and of a length that no processor can predict, so those are filled without a loop,
/// in blocks no wider than the span needs.
inline void fillSpan(int32_t* first, int32_t count, int32_t value) {
  if (count < 4) {
    first[0] = first[count / 2] = first[count - 1] = value;
  } else if (count <= 16) {
    fillFourBlocks<4>(first, count, value);
  } else if (count <= 32) {
    fillFourBlocks<8>(first, count, value);
  } else if (count <= 64) {
    fillFourBlocks<16>(first, count, value);
  } else {
    std::fill_n(first, count, value);
  }
}

/// The same pixels as rastersegment_ gives, for a line that lies in the lent store.
void drawInLentStore(Pixel from, Pixel to, int32_t value) {
  const PixelSurface store = rasterstate_.lentStore;
  if (from.y == to.y) return fillSpan(store.row(to.y) + std::min(from.x, to.x), magnitude(to.x - from.x) + 1, value);

  const LineWalk line = LineWalk::between(from, to);
  const auto [shorter, longer] = std::minmax({line.across(), line.down()});
  const int32_t straightStep = line.across() < line.down() ? store.width : line.step();
  const int32_t sideStep = store.width + line.step() - straightStep;
  int32_t* pixel = &store[line.upper];
  *pixel = value;
  for (int32_t left = longer, error = line.error; left > 0; --left) {
    const int32_t diagonal = -(error >= 0);  // all bits set or none: a branch here would be guessed wrongly
    pixel += straightStep + (sideStep & diagonal);
    error += 2 * (shorter - (longer & diagonal));
    *pixel = value;
  }
}

[[gnu::noinline]] void drawThroughWriter(Pixel from, Pixel to) {
  LineWalk line = LineWalk::between(from, to);
  if (rasterstate_.bandCount > 0) return storeForBands(line, vexo18_.colour);
  rastersegment_(line, vexo18_.colour, 0);
}

void drawRow(int32_t column, int32_t row, std::span<const int32_t> colours) {
  const Pixel first = turnedPixel(column, row);
  const Pixel last = turnedPixel(column + static_cast<int32_t>(colours.size()) - 1, row);
  rasterstate_.lowestRow = std::max(rasterstate_.lowestRow, last.y);
  if (vexo10_.turned == kTurnedUpright && !needsDither() && isLent(first) && isLent(last)) {
    std::ranges::transform(colours, &rasterstate_.lentStore[first], pixelValueOf);
    return;
  }
  for (int32_t colour : colours) {
    const Pixel at = turnedPixel(column++, row);
    if (needsDither()) colour = isMonochrome() ? ditherthreshold16_(colour, at) : dithered(colour, at);
    rastersetpixel_(at, colour);
  }
}

}  // namespace

void rasterMove(Point2 to) { movePen(pixelAt(to)); }

void rasterline_(Point2 point) {
  const Pixel from = rasterstate_.pen;
  const Pixel to = pixelAt(point);
  movePen(to);
  if (rasterstate_.bandCount > 0 || !isLent(from) || !isLent(to) || needsDither()) return drawThroughWriter(from, to);
  drawInLentStore(from, to, pixelValueOf(vexo18_.colour));
}

void paintRows(std::span<const DeviceRow> rows) {
  const RasterState& raster = rasterstate_;
  const bool direct = vexo10_.turned == kTurnedUpright && raster.bandCount == 0 && !needsDither() &&
                      isLent({raster.width, raster.height});
  // These are copied because, for all the compiler knows, writing a pixel could change them.
  const PixelSurface store = raster.lentStore;
  const Box2 page = pageInPixels();
  const int32_t bottom = raster.height;
  const int32_t value = pixelValueOf(vexo18_.colour);
  for (const auto& [from, to, y] : rows) {
    const Point2 start = inPixels({from, y});
    const Point2 end = inPixels({to, y});
    if (direct && page.contains(start) && page.contains(end)) {
      const Pixel a = uprightPixel(start, bottom);
      const Pixel b = uprightPixel(end, bottom);
      const auto [left, right] = std::minmax(a.x, b.x);
      fillSpan(store.row(b.y) + left, right - left + 1, value);
      movePen(b);
    } else {
      rasterMove({from, y});
      rasterline_({to, y});
    }
  }
}

bool rastersegment_(LineWalk& line, int32_t colour, int32_t top) {
  const bool dithering = needsDither();
  return line.walkRows(top, top + rasterstate_.bandHeight - 1, rasterstate_.width, [=](Pixel at) {
    at.y -= top;
    rastersetpixel_(at, dithering ? dithered(colour, at) : colour);
  });
}

bool rasterpixelrows_(TransferStage stage) {
  if (rasterstate_.bandCount > 0) return false;
  if (stage == TransferStage::Start) pendingRows = vexo10_.values.area;
  if (stage == TransferStage::Row && pendingRows.width > 0) {
    drawRow(pendingRows.x, pendingRows.y++, std::span(drivercall_.ivalues).first(pendingRows.width));
  }
  return true;
}

}  // namespace vexo
