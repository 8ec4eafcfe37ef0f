// Pixels on their way into and out of a graphics frame.

#include <cstdlib>

#include "platform/screen/menu/application.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

constexpr int32_t kTrueColourMode = 4;
constexpr int32_t kTrueColourBit = 0x1000000;
constexpr int64_t kMostPixels = int64_t{kLargestSide} * kLargestSide;

bool isTrueColourMode(int32_t mode) { return mode == kTrueColourMode || mode == -kTrueColourMode; }

Colour colourOf(int32_t value, int32_t mode = 0) {
  if (isTrueColourMode(mode) || (value & kTrueColourBit) != 0) return value & kWhite;
  return app().palette[value >= 0 && value < std::ssize(app().palette) ? value : 1];
}

int32_t valueOf(Colour colour, int32_t mode) {
  if (isTrueColourMode(mode)) return kTrueColourBit | static_cast<int32_t>(colour);
  const auto distance = [wanted = ColourBytes::of(colour)](Colour entry) {
    const auto [red, green, blue] = ColourBytes::of(entry);
    return std::abs(red - wanted.red) + std::abs(green - wanted.green) + std::abs(blue - wanted.blue);
  };
  return static_cast<int32_t>(std::ranges::min_element(app().palette, {}, distance) - app().palette.begin());
}

std::span<Colour> rowOf(Transfer& transfer, int32_t row) {
  const auto [width, height] = transfer.size;
  if (row < 0 || row >= height) return {};
  return std::span(transfer.pixels).subspan(static_cast<size_t>(height - 1 - row) * width, width);
}

Transfer transferOf(int32_t x, int32_t y, int32_t width, int32_t height, int32_t mode) {
  const int64_t count = int64_t{width} * height;
  if (width > 0 && height > 0 && count <= kMostPixels)
    return {{x, y}, {width, height}, mode, std::vector<Colour>(count)};
  complain("an image is empty, or has more than 8192 by 8192 pixels");
  return {};
}

void beginDrawing(int32_t x, int32_t y, int32_t width, int32_t height, int32_t mode) {
  app().imageIn = transferOf(x, y, width, height, mode);
}

void takeRow(int32_t row, int32_t mode, const int32_t* values) {
  for (Colour& pixel : rowOf(app().imageIn, row)) pixel = colourOf(*values++, mode);
}

void takeAllRows(const int32_t* values) {
  for (Colour& pixel : app().imageIn.pixels) pixel = colourOf(*values++, app().imageIn.colourMode);
}

void endDrawing(int32_t width, int32_t height) {
  const Transfer image = std::exchange(app().imageIn, {});
  if (Frame* frame = selectedFrame()) {
    frame->canvas.drawImage(Area::at(image.corner, {width, height}), image.size, image.pixels);
  }
}

void endDump(const int32_t* values) {
  takeAllRows(values);
  endDrawing(app().imageIn.size.width, app().imageIn.size.height);
}

void drawRun(int32_t x, int32_t y, int32_t count, const int32_t* values) {
  Frame* frame = selectedFrame();
  if (frame == nullptr) return;
  const Area run = Area::at({x, y}, {count, 1}).within(frame->canvas.bounds());
  if (run.empty()) return;
  for (int32_t at = run.left; at <= run.right; ++at) frame->canvas.setPixel({at, y}, colourOf(values[int64_t{at} - x]));
}

void beginReading(int32_t x, int32_t y, int32_t width, int32_t height) {
  app().areaOut = Area::at({x, y}, {width, height});
}

void giveRow(int32_t row, int32_t mode, int32_t* values) {
  const Area area = app().areaOut;
  if (area.empty() || row < 0 || row >= area.height()) return;
  std::fill_n(values, area.width(), 0);
  const Frame* frame = selectedFrame();
  if (frame == nullptr) return;
  const int32_t y = area.bottom - row;
  const Area inside = Area{area.left, y, area.right, y}.within(frame->canvas.bounds());
  if (inside.empty()) return;
  for (int32_t x = inside.left; x <= inside.right; ++x) {
    values[int64_t{x} - area.left] = valueOf(frame->canvas.pixel({x, y}), mode);
  }
}

Frame* frameOrSelected(int32_t identifier) {
  if (identifier == 0) return selectedFrame();
  std::optional<Frame>& frame = item(identifier).frame;
  return frame ? &*frame : nullptr;
}

void copyArea(int32_t source, int32_t target, int32_t x, int32_t y, int32_t width, int32_t height, int32_t targetX,
              int32_t targetY) {
  const Frame* from = frameOrSelected(source);
  Frame* to = frameOrSelected(target);
  if (from && to) to->canvas.copyFrom(from->canvas, Area::at({x, y}, {width, height}), {targetX, targetY});
}

using enum MenuOp;
constexpr Operation kOperations[] = {
    {DrawBmpPixel, run<[](int32_t x, int32_t y, int32_t value) { drawRun(x, y, 1, &value); }>},
    {DrawBmpPixels, run<drawRun>},
    {ImageDrawInit, run<beginDrawing>},
    {ImageDrawData, run<takeRow>},
    {ImageDrawFastData, run<takeAllRows>},
    {ImageDrawEnd, run<endDrawing>},
    {ImageDrawDumpInit,
     run<[](int32_t x, int32_t y, int32_t width, int32_t height) { beginDrawing(x, y, width, height, 0); }>},
    {ImageDrawDumpEnd, run<endDump>},
    {ImageGetInit, run<beginReading>},
    {ImageGetData, run<giveRow>},
    {ImageGetEnd, run<[] { app().areaOut = {}; }>},
    {ImageCopy, run<copyArea>},
};

}  // namespace

Operations imageOperations() { return kOperations; }

}  // namespace vexo::screen::menu
