/// The driver that the six CGM devices share. Its operations return false where they decline.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "cgm/codes.h"
#include "cgm/values.h"
#include "kernel/device/driver_support.h"
#include "kernel/state/cgm_encoding.h"
#include "kernel/state/device_block.h"

namespace vexo::cgm {

enum class VdcType : int32_t { Integer = 1, Real = 2 };

void nominate(std::string_view name, CgmEncoding encoding, VdcType vdcType);

/// The largest coordinate that either VDC type can hold.
inline constexpr float kLargestVdc = 32767;
/// With integer VDC. A reader takes elements of up to 4096 bytes, so real VDC allow half as many.
inline constexpr size_t kMaxPoints = 1020;
/// The cells of one CELL ARRAY.
inline constexpr int32_t kMaxCells = 1024;
inline constexpr int32_t kHighestColour = 255;
inline constexpr int32_t kFullIntensity = 1000;
inline constexpr float kDefaultPenWidth = 0.2f;  ///< millimetres

struct CellTransfer {
  PixelArea area;
  int32_t row = 0;  ///< rows received
  std::array<int32_t, kMaxCells> cells{};
};

struct DriverState {
  VdcType vdcType = VdcType::Integer;
  size_t pointLimit = kMaxPoints;

  /// The polyline being gathered. Its first point is the pen's position, so it is never empty.
  std::array<VdcPoint, kMaxPoints> pending{};
  size_t pendingCount = 1;
  int32_t lineMode = kLineModeSolid;  ///< of the pending points: solid, or a broken style that the device has

  std::array<std::optional<Components>, kHighestColour + 1> colours{};
  CellTransfer transfer;

  /// A polygon set spends a third of its room on edge flags.
  size_t fillLimit() const { return pointLimit * 2 / 3; }
};
inline DriverState cgmodriver_;

inline Vdc bothForms(float vdc) { return {vdc, nint(vdc)}; }
inline VdcPoint bothForms(Point2 vdc) { return {bothForms(vdc.x), bothForms(vdc.y)}; }
inline Vdc toVdc(float length) { return bothForms(vexo10_.resolution * length); }
inline VdcPoint toVdc(Point2 point) { return bothForms(vexo10_.resolution * point); }

// driver_document.cpp
void describeDevice();
void beginMetafile();
void nextPicture();
void endMetafile();

// driver_attributes.cpp
inline constexpr int32_t kBrokenStyles = 4;
inline constexpr int32_t kCharacterSizes = 16;
inline constexpr int32_t kDefaultCharacterSize = 2;

/// Sets an attribute, unless the device is not open yet.
void announce(Code attribute, std::initializer_list<Value> values);
void announceLineType();
void announceWidth(Code attribute, Vdc width);
void announcePenWidth();
void announcePenColour();
void selectPenColour(int32_t index);
void selectPenWidth(float width);
void selectHardwareSize(int32_t size, int32_t quarterTurns);
bool selectCharacterFrame();
void resetColours();
void writeColours();
bool defineColour(int32_t index);
bool enquireColour(int32_t index);

// driver_drawing.cpp
void flushPolyline();
void movePen();
bool drawStyledLine();
void drawSolidLine();
bool selectBrokenStyle();
bool drawArc();
bool fillRectangle();
bool fillPolygonSet();
void drawText(std::string_view text);

// driver_cells.cpp
bool transferCells(DriverOp op, TransferStage stage);

}  // namespace vexo::cgm
