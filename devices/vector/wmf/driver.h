/// The Windows metafile driver: its state, and the operations that its files share. Lengths are in metafile units,
/// and y grows downwards.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "devices/vector/wmf/records.h"
#include "kernel/device/driver_op.h"

namespace vexo::wmf {

inline constexpr int32_t kHighestColour = 255;
inline constexpr int32_t kCharacterSizes = 4;
inline constexpr float kCharacterSizeStep = 9.5f;
inline constexpr float kThinnestPen = 0.01f;
inline constexpr int32_t kNormalWeight = 400;
inline constexpr int32_t kCopyPen = 13;  ///< the raster operation that simply draws

struct Position {
  int32_t x = 0;
  int32_t y = 0;
};

constexpr int32_t toShort(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

struct Picture {
  bool placeable = false;
  int32_t unitsPerInch = 0;
  Position corner;  ///< top left
  Position last;    ///< the largest x and y, counted from the corner
};

/// The object table. A reader gives each new object the lowest free slot, so they must be made in this order.
enum Slot : int32_t {
  kBackgroundBrush,
  kDefaultFont,
  kDefaultPen,
  kDefaultBrush,
  kFont,
  kPen,
  kBrush,
  kSlotCount,
};

struct Face;

struct DriverState {
  Picture picture;
  Position current;
  Position pixel;  ///< the next row of an image
  int32_t imageWidth = 0;
  uint32_t colour = 0;                    ///< the colour reference of pens, brushes and text
  std::array<bool, kSlotCount> exists{};  ///< of the current font, pen and brush
  const Face* face = nullptr;             ///< none for the default
  int32_t weight = kNormalWeight;
  std::array<int32_t, kHighestColour + 1> palette{};  ///< as 0xRRGGBB
};
inline DriverState wmfstate_;

// document.cpp
/// Sets the frame, within what 16-bit coordinates can hold; false when it had to be adjusted.
bool placePicture(Position corner, int64_t width, int64_t height);
void describeDevice();
void beginMetafile();
void endMetafile();

// objects.cpp
void wmfpal_();
uint32_t wmfcol_(int32_t colour);
bool defineColour(int32_t index);
bool enquireColour(int32_t index);
void selectColour(int32_t colour);
void selectWidth(float width);
bool selectPenType(int32_t type);
void selectLineEnd(int32_t lineEnd);
void createPen(int32_t width);
void createBrush();
void selectObject(Slot slot);
/// Frees the slot of the current font, pen or brush for the object that is created next.
void vacate(Slot slot);
void replacePen();
void replaceBrush();

// drawing.cpp
void moveTo();
void lineTo();
bool fillRectangle();
bool fillPolygonSet();
void transferPixels(TransferStage stage);

// text.cpp
void listFonts();
void createFont();
/// Declined while the program asks for a slant that the faces lack.
bool selectHardwareSize(int32_t size, bool turned);
void useSizeNumber(int32_t size, bool turned);
bool selectCharacterFrame();
bool selectFace(int32_t identifier);
void answerFontWidths(int32_t metric);
void drawText(std::string_view text);

}  // namespace vexo::wmf
