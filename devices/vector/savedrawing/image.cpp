#include "devices/vector/savedrawing/image.h"

#include <algorithm>
#include <utility>

#include "devices/vector/savedrawing/lzw.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/pixel_output.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/transform/transform.h"

namespace vexo::savedrawing {
namespace {

/// An image's place along one axis of the raster, in device pixels.
class Axis {
 public:
  /// `origin` is where the writer's pixel 0 lies; the image has `count` pixels from `first`.
  Axis(int64_t origin, double scale, int32_t first, int32_t count, int32_t rasterSize, int32_t longest)
      : scale_(scale), start_(origin + nint(first * scale)), begin_(saturate(std::max<int64_t>(start_, 0))) {
    // Cut at the raster's edge, whose last pixel is drawn as a live cell array draws it.
    const int64_t end = std::min<int64_t>(start_ + nint(count * scale), rasterSize);
    size_ = saturate(std::clamp<int64_t>(end - begin_, 0, longest));
  }

  int32_t begin() const { return begin_; }
  int32_t size() const { return size_; }

  /// How many of the pixels that show are covered by the image's first `count`.
  int32_t coveredBy(int32_t count) const {
    return saturate(std::clamp<int64_t>(start_ + nint(count * scale_) - begin_, 0, size_));
  }

 private:
  double scale_;
  int64_t start_;
  int32_t begin_;
  int32_t size_ = 0;
};

Axis columnsOf(const ImageHeader& image, const Mapping& mapping) {
  const double pixels = viewport_.scale.x / vexv40_.pixelWidth;
  const int64_t origin = int64_t{nint(mapping.origin.x * pixels + viewport_.offset.x / vexv40_.pixelWidth)};
  return {origin, mapping.unit * mapping.stretch * pixels, image.x, image.width, vexv40_.rasterWidth, kLongestPixelRow};
}

Axis rowsOf(const ImageHeader& image, const Mapping& mapping) {
  const double pixels = viewport_.scale.y / vexv40_.pixelHeight;
  const int64_t top = nint(mapping.top * pixels + viewport_.offset.y / vexv40_.pixelHeight);
  return {vexv40_.rasterHeight - 1 - top, mapping.unit * pixels, image.y, image.height,
          vexv40_.rasterHeight,           kLargestInteger};
}

/// Under a transformation the image covers the upright rectangle between its transformed lower left and upper right
/// corners, or the other two where the program gave those, as a cell array does, since pixels are neither turned nor
/// slanted.
std::pair<Axis, Axis> placedByTransformation(const ImageHeader& image, const Mapping& mapping) {
  const auto transformed = [](double x, double y) {
    const auto narrowed = [](double value) {
      return static_cast<float>(std::clamp(value, -1.0 * kLargestReal, 1.0 * kLargestReal));
    };
    return transformpoint2_({narrowed(x), narrowed(y)}).xyz().xy();
  };
  const double across = mapping.unit * mapping.stretch;
  const double left = mapping.origin.x + image.x * across;
  const double top = mapping.top - image.y * mapping.unit;
  const double bottom = top - image.height * mapping.unit, right = left + image.width * across;
  const Box2 box = image.fallingCorners ? Box2::spanning(transformed(left, top), transformed(right, bottom))
                                        : Box2::spanning(transformed(left, bottom), transformed(right, top));
  const double columns = viewport_.scale.x / vexv40_.pixelWidth, rows = viewport_.scale.y / vexv40_.pixelHeight;
  const int64_t first = nint(box.xmin * columns + viewport_.offset.x / vexv40_.pixelWidth);
  const int64_t highest = nint(box.ymax * rows + viewport_.offset.y / vexv40_.pixelHeight);
  const auto scale = [](double size, int32_t count) { return count > 0 ? size / count : 0; };
  return {Axis(first, scale(box.width() * columns, image.width), 0, image.width, vexv40_.rasterWidth, kLongestPixelRow),
          Axis(vexv40_.rasterHeight - 1 - highest, scale(box.height() * rows, image.height), 0, image.height,
               vexv40_.rasterHeight, kLargestInteger)};
}

std::pair<Axis, Axis> placementOf(const ImageHeader& image, const Mapping& mapping) {
  if (transformInForce() && !vexo10_.perspective) return placedByTransformation(image, mapping);
  return {columnsOf(image, mapping), rowsOf(image, mapping)};
}

/// One image on its way to the device, which gets every row that it was promised.
class ImageOutput {
 public:
  ImageOutput(const Axis& columns, const Axis& rows) : columns_(columns), rows_(rows) {
    if (columns.size() < 1 || rows.size() < 1) return;
    const PixelArea area = {columns.begin(), rows.begin(), columns.size(), rows.size(), columns.size(), rows.size()};
    taken_ = offerPixelArea(DriverOp::PixelDraw, area);
    if (!taken_) drawPixelOutline(area.x, area.y, int64_t{area.x} + area.width, int64_t{area.y} + area.height);
  }

  void imagerowout_(int32_t row, std::string_view values) {
    const int32_t due = rows_.coveredBy(row + 1);
    if (!taken_ || due <= sent_) return;
    int32_t count = 0;
    int32_t filled = 0;
    for (const unsigned char value : values) {
      const int32_t covered = columns_.coveredBy(++count);
      if (covered > filled) std::fill_n(&drivercall_.ivalues[filled], covered - filled, deviceValueOf(value));
      filled = std::max(filled, covered);
    }
    sendRowsUpTo(due);
  }

  void finish() {
    if (!taken_) return;
    std::fill_n(drivercall_.ivalues.begin(), columns_.size(), devicecolour_(0));
    sendRowsUpTo(rows_.size());
    offer(DriverOp::PixelDraw, TransferStage::End);
    if (clamped_) warn(Message::PixelValueClamped);
  }

 private:
  int32_t deviceValueOf(int32_t value) {
    if (value <= vexv40_.pixelColours || vexo46_.takesTrueColour()) return devicecolour_(value);
    clamped_ = true;
    return vexv40_.pixelColours;
  }

  void sendRowsUpTo(int32_t count) {
    for (; sent_ < count; ++sent_) offer(DriverOp::PixelDraw, TransferStage::Row);
  }

  Axis columns_;
  Axis rows_;
  bool taken_ = false;
  bool clamped_ = false;
  int32_t sent_ = 0;
};

}  // namespace

bool readimagerows_(Tokenizer& tokens, const Mapping& mapping) {
  const std::optional<ImageHeader> image = tokens.imageOfRows();
  if (!image) return false;
  const auto [columns, rows] = placementOf(*image, mapping);
  ImageOutput output(columns, rows);
  LzwDecoder decoder;
  std::string values;
  bool sound = true;
  for (int32_t row = 0; row < image->height; ++row) {
    // Rows behind a bad code are still read, or they would be taken for commands.
    const std::optional<std::string_view> units = tokens.readImageRow();
    sound = sound && units && decoder.decodeRow(*units, image->width, values);
    if (!units) break;
    if (sound) output.imagerowout_(row, values);
  }
  output.finish();
  return sound;
}

bool skipImageRows(Tokenizer& tokens) {
  const std::optional<ImageHeader> image = tokens.imageOfRows();
  for (int32_t row = 0; image && row < image->height; ++row) {
    if (!tokens.readImageRow()) return false;
  }
  return image.has_value();
}

}  // namespace vexo::savedrawing
