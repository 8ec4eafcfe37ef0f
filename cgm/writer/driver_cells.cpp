/// Pixels and cell arrays on the CGM devices, whose pixel is a millimetre.
#include "cgm/writer/driver.h"
#include "cgm/writer/elements.h"
#include "kernel/device/driver.h"
#include "kernel/state/device_description.h"

namespace vexo::cgm {
namespace {

// The product is formed in 64 bits because two large 32-bit sides, say 70000 by 70000, would
// overflow and could pass for a small area.
bool fitsOneElement(const PixelArea& area) { return int64_t{area.width} * area.height <= kMaxCells; }

/// A position in pixels from the lower left corner, kept on the paper.
VdcPoint corner(float x, float y) {
  const auto onPaper = [](float pixels, float side) {
    return bothForms(std::max(0.0f, std::min(pixels * vexo10_.setupresolution, vexo10_.resolution * side)));
  };
  return {onPaper(x, vexo10_.paperwid), onPaper(y, vexo10_.paperhgt)};
}

// The corners passed are upper left, lower right and upper right, so the first row is the top one
// and later rows run downwards.
void writeCells(const Box2& pixels, int32_t columns, int32_t rows, const int32_t* cells) {
  cgmocellarray_(corner(pixels.xmin, pixels.ymax), corner(pixels.xmax, pixels.ymin), corner(pixels.xmax, pixels.ymax),
                 {.columns = columns, .rows = rows, .indexes = {cells, static_cast<size_t>(columns * rows)}});
}

/// The left edge of a column of cells, in pixels.
float columnEdge(const PixelArea& area, int32_t column) {
  // Each edge is worked out from the area's left side, not from the previous piece, so
  // neighbouring pieces of a row share an edge exactly. With x 10, width 50 and targetWidth 100,
  // column 25 starts at 10 + 100 * 25 / 50 = 60.
  return static_cast<float>(area.x + static_cast<double>(area.targetWidth) * column / area.width);
}

float heightAboveBottom(const PixelArea& area) { return static_cast<float>(int64_t{vexv40_.rasterHeight} - area.y); }

/// An area too large for one element goes out a row at a time, and a row too wide in pieces.
void writeRow(const PixelArea& area, int32_t row) {
  const float rowHeight = static_cast<float>(area.targetHeight) / static_cast<float>(area.height);
  const float middle = heightAboveBottom(area) - (static_cast<float>(row) + 2) * rowHeight;
  // The last piece takes what is left: a row of 2 * kMaxCells + 5 cells goes out as three
  // elements, the third 5 cells wide.
  for (int32_t first = 0; first < area.width; first += kMaxCells) {
    const int32_t columns = std::min(area.width - first, kMaxCells);
    const Box2 pixels{columnEdge(area, first), columnEdge(area, first + columns), middle - rowHeight / 2,
                      middle + rowHeight / 2};
    writeCells(pixels, columns, 1, drivercall_.ivalues.data() + first);
  }
}

void writeWhole(const PixelArea& area, const int32_t* cells) {
  const float top = heightAboveBottom(area) - 1;
  writeCells({columnEdge(area, 0), columnEdge(area, area.width), top - static_cast<float>(area.targetHeight), top},
             area.width, area.height, cells);
}

void start(CellTransfer& transfer, DriverOp op) {
  PixelArea area = vexo10_.values.area;
  if (op == DriverOp::PixelDraw) {
    area.targetWidth = area.width;
    area.targetHeight = area.height;
  }
  // Each row arrives in drivercall_.ivalues, so a width beyond kIntOperands could not be read from
  // there.
  const bool usable = area.width > 0 && area.height > 0 && static_cast<size_t>(area.width) <= kIntOperands;
  transfer.area = usable ? area : PixelArea{};
  transfer.row = 0;
  // Rows that never arrive keep index 0, because finish writes the whole area once a single row
  // has come in.
  if (usable && fitsOneElement(area)) std::fill_n(transfer.cells.begin(), area.width * area.height, 0);
}

void takeRow(CellTransfer& transfer) {
  const PixelArea& area = transfer.area;
  // Surplus rows are dropped; copying one would run past the area's cells.
  if (transfer.row >= area.height) return;
  if (fitsOneElement(area)) {
    std::copy_n(drivercall_.ivalues.begin(), area.width, transfer.cells.begin() + transfer.row * area.width);
  } else {
    writeRow(area, transfer.row);
  }
  ++transfer.row;
}

void finish(CellTransfer& transfer) {
  if (transfer.row > 0 && fitsOneElement(transfer.area)) writeWhole(transfer.area, transfer.cells.data());
  transfer.area = {};
  transfer.row = 0;
}

}  // namespace

// The area operand is read at Start and kept in the transfer, so Row and End work from that copy.
// Probe only answers and changes nothing.
bool transferCells(DriverOp op, TransferStage stage) {
  switch (stage) {
    case TransferStage::Probe: return fitsOneElement(vexo10_.values.area);
    case TransferStage::Start: start(cgmodriver_.transfer, op); return true;
    case TransferStage::Row: takeRow(cgmodriver_.transfer); return true;
    case TransferStage::End: finish(cgmodriver_.transfer); return true;
  }
  return false;
}

}  // namespace vexo::cgm
