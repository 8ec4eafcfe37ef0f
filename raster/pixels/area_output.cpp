#include "raster/pixels/area_output.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "kernel/colour/colour_table.h"
#include "kernel/frame/errors.h"
#include "raster/pixels/device_pixels.h"

namespace vexo {
namespace {

/// Device pixels from `begin` up to but not including `end`.
struct Stretch {
  int64_t begin = 0;
  int64_t end = 0;

  bool empty() const { return end <= begin; }
  int32_t size() const { return saturate(end - begin); }
  Stretch within(Stretch other) const { return {std::max(begin, other.begin), std::min(end, other.end)}; }
  friend bool operator==(Stretch, Stretch) = default;
};

/// The copies along one axis of the raster, numbered from 0 in the direction of the replication.
class Tiling {
 public:
  Tiling(const IndexRun& run, const AxisPlacement& placement, int32_t rasterSize)
      : run_(run), placement_(placement), raster_{0, rasterSize}, extent_(whole(0)) {
    const int64_t at = placement.position;
    if (placement.replication > 0) extent_ = {at, std::min(at + placement.replication, raster_.end)};
    if (placement.replication < 0) extent_ = {std::max<int64_t>(at + 1 + placement.replication, 0), at + 1};
  }

  const IndexRun& run() const { return run_; }
  bool missesRaster() const { return extent_.within(raster_).empty(); }

  Stretch whole(int64_t copy) const {
    const int64_t begin =
        placement_.position + (backwards() ? 1 - (copy + 1) * placement_.size : copy * placement_.size);
    return {begin, begin + placement_.size};
  }
  Stretch wanted(int64_t copy) const { return whole(copy).within(extent_); }
  Stretch shown(int64_t copy) const { return wanted(copy).within(raster_); }

  /// The numbers of the copies that show.
  Stretch shownCopies() const { return missesRaster() ? Stretch{} : copiesOver(extent_.within(raster_)); }
  Stretch lastCopy() const { return wanted(copiesOver(extent_).end - 1); }

  /// The offset in the array of what a copy shows at a device pixel. It is searched for, so that a deep zoom costs no
  /// more than the pixels that show.
  int64_t offsetAt(int64_t copy, int64_t pixel) const {
    const auto distance = static_cast<double>(pixel - whole(copy).begin);
    int32_t low = 0;
    for (int32_t high = run_.count - 1; low < high;) {
      const int32_t middle = low + (high - low) / 2;
      if (pixelsUpTo(middle) > distance) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return run_.offset(low);
  }

 private:
  bool backwards() const { return placement_.replication < 0; }

  Stretch copiesOver(Stretch pixels) const {
    const int64_t first = backwards() ? placement_.position - (pixels.end - 1) : pixels.begin - placement_.position;
    return {first / placement_.size, (first + pixels.end - pixels.begin - 1) / placement_.size + 1};
  }

  /// Boundaries lie at the rounded multiples of the array's own indexes, so neighbouring areas of one array fit.
  double boundary(int64_t index) const {
    constexpr float kLargestScale = 4e9f;
    return std::round(static_cast<float>(index) * std::min(placement_.scale, kLargestScale));
  }

  /// The device pixels that the run covers up to and including a place. A reduction never drops the first.
  double pixelsUpTo(int32_t place) const {
    const double before =
        placement_.scale < 1 ? boundary(run_.first) - run_.step : boundary(int64_t{run_.first} - run_.step);
    return (boundary(run_.index(place)) - before) * run_.step;
  }

  IndexRun run_;
  AxisPlacement placement_;
  Stretch raster_;
  Stretch extent_;  ///< of all the copies together
};

/// The edge of the raster that hides or cuts a copy.
std::optional<Message> edgeMet(Stretch x, Stretch y) {
  using enum Message;
  const int32_t width = vexv40_.rasterWidth, height = vexv40_.rasterHeight;
  const std::pair<bool, Message> byRank[] = {{y.begin >= height, BeyondBottomLimit}, {y.end <= 0, BeyondTopLimit},
                                             {x.begin >= width, BeyondRightLimit},   {x.end <= 0, BeyondLeftLimit},
                                             {y.begin < 0, BeyondTopLimit},          {x.begin < 0, BeyondLeftLimit},
                                             {y.end > height, BeyondBottomLimit},    {x.end > width, BeyondRightLimit}};
  for (const auto& [met, edge] : byRank) {
    if (met) return edge;
  }
  return std::nullopt;
}

/// The pixel values of an indexed device for the entries of the colour table beyond its pixels, each found once.
class IndexesBeyondLimit {
 public:
  PixelIndex operator()(int32_t value) {
    const int32_t limit = pixelstate_.valueLimit;
    if (value >= 0 && value <= limit) return {value};
    if (value < 0 || value >= kColourTableSize) return pixelindexof_(value, limit);
    if (found_.empty()) found_.resize(kColourTableSize);
    std::optional<PixelIndex>& index = found_[static_cast<size_t>(value)];
    if (!index) index = pixelindexof_(value, limit);
    return *index;
  }

 private:
  std::vector<std::optional<PixelIndex>> found_;
};

/// One call's drawing of an area.
class AreaOutput {
 public:
  AreaOutput(Scaler scaler, const int32_t* array, const Tiling& across, const Tiling& down)
      : scaler_(scaler), array_(array), across_(across), down_(down) {}

  void drawCopies() {
    const Stretch columns = across_.shownCopies(), rows = down_.shownCopies();
    for (int64_t column = columns.begin; column < columns.end; ++column) {
      for (int64_t row = rows.begin; row < rows.end; ++row) drawCopy(column, row);
    }
  }

 private:
  void drawCopy(int64_t column, int64_t row) {
    // A device can scale only the whole area, so a copy that the replication cuts short is scaled here.
    const bool byDevice = scaler_ == Scaler::Device && across_.wanted(column) == across_.whole(column) &&
                          down_.wanted(row) == down_.whole(row);
    const Stretch x = byDevice ? across_.whole(column) : across_.shown(column);
    const Stretch y = byDevice ? down_.whole(row) : down_.shown(row);
    PixelArea area = {saturate(x.begin),
                      saturate(y.begin),
                      byDevice ? across_.run().count : x.size(),
                      byDevice ? down_.run().count : y.size(),
                      x.size(),
                      y.size()};
    if (area.width > kLongestPixelRow) {
      warn(Message::PixelRowTooLong);
      area.width = kLongestPixelRow;
      if (!byDevice) area.targetWidth = area.width;
    }
    if (pixelstate_.display == PixelDisplay::Nothing) return;

    const DriverOp op = byDevice ? DriverOp::CellDraw : DriverOp::PixelDraw;
    if (pixelstate_.display == PixelDisplay::Outline || !offerPixelArea(op, area))
      return drawPixelOutline(x.begin, y.begin, x.end, y.end);
    columnOffsets_.resize(area.width);
    for (int32_t i = 0; i < area.width; ++i) {
      columnOffsets_[i] = byDevice ? across_.run().offset(i) : across_.offsetAt(column, x.begin + i);
    }
    sendRows(op, area.height,
             [&](int32_t i) { return byDevice ? down_.run().offset(i) : down_.offsetAt(row, y.begin + i); });
  }

  template <class RowOffset>
  void sendRows(DriverOp op, int32_t count, RowOffset rowOffset) {
    int64_t built = -1;
    for (int32_t i = 0; i < count; ++i) {
      if (const int64_t wanted = rowOffset(i); wanted != built) buildRow(built = wanted);
      offer(op, TransferStage::Row);
    }
    offer(op, TransferStage::End);
    if (!clamps_) clamps_ = !vexo46_.takesTrueColour() && holdsValueBeyondLimit();
    if (*clamps_) warn(Message::PixelValueClamped);
  }

  void buildRow(int64_t rowOffset) {
    const bool trueColours = vexo46_.takesTrueColour();
    std::ranges::transform(columnOffsets_, drivercall_.ivalues.begin(), [&](int64_t columnOffset) {
      const int32_t value = pixelOf(array_, rowOffset + columnOffset);
      return devicecolour_(trueColours ? value : indexes_(value).value);
    });
  }

  /// Also where it does not show, so that the warning does not come and go with the scale.
  bool holdsValueBeyondLimit() {
    for (int32_t y = 0; y < down_.run().count; ++y) {
      for (int32_t x = 0; x < across_.run().count; ++x) {
        if (indexes_(pixelOf(array_, down_.run().offset(y) + across_.run().offset(x))).changed) return true;
      }
    }
    return false;
  }

  Scaler scaler_;
  const int32_t* array_;
  Tiling across_;
  Tiling down_;
  std::vector<int64_t> columnOffsets_;
  std::optional<bool> clamps_;  ///< known once a copy has been sent
  IndexesBeyondLimit indexes_;
};

}  // namespace

Scaler scalerFor(const ArrayArea& area) {
  vexo10_.values.area = {.width = area.width, .height = area.height};
  return offer(DriverOp::CellDraw, TransferStage::Probe) ? Scaler::Device : Scaler::Library;
}

DrawnRuns drawnRunsOf(const ArrayArea& area) {
  const IndexRun x = area.xRun(), y = area.yRun();
  switch (pixelstate_.turn) {
    case PixelTurn::Anticlockwise: return {y, x.reversed()};
    case PixelTurn::Half: return {x.reversed(), y.reversed()};
    case PixelTurn::Clockwise: return {y.reversed(), x};
    default: return {x, y};
  }
}

void pixelareaout_(Scaler scaler, const DrawnRuns& runs, const int32_t* array, const AxisPlacement& across,
                   const AxisPlacement& down) {
  if (across.size < 1 || down.size < 1) return;
  const Tiling x(runs.across, across, vexv40_.rasterWidth);
  const Tiling y(runs.down, down, vexv40_.rasterHeight);
  const bool misses = x.missesRaster() || y.missesRaster();
  if (misses && across.replication != 0) return vexoer_(Message::PixelOutsideRaster);
  AreaOutput(scaler, array, x, y).drawCopies();

  // What a device scales it also clips, so there only a copy that misses altogether is worth a warning.
  const std::optional<Message> edge = edgeMet(x.lastCopy(), y.lastCopy());
  if (edge && (misses || scaler == Scaler::Library) && vexo10_.windowmode == WindowMode::Off) warn(*edge);
}

}  // namespace vexo
