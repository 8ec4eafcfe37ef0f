/// The PostScript driver: its state, and the operations that its files share. Lengths are in device units of 1/1200
/// inch unless they are said to be in points.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "devices/vector/postscript/fonts.h"
#include "devices/vector/postscript/selection.h"
#include "kernel/device/driver_op.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_block.h"

namespace vexo::postscript {

inline constexpr float kUnitsPerMillimetre = 1200 / 25.4f;
inline constexpr float kPointsPerMillimetre = 2.8346457f;
inline constexpr float kPointsPerUnit = 72.0f / 1200;
inline constexpr float kThinnestLine = 1;
inline constexpr float kSmallestScale = 0.001f;  ///< what is written as 0.0 would make a matrix singular
inline constexpr int32_t kHighestColour = 255;
inline constexpr int32_t kCharacterSizes = 16;
inline constexpr int32_t kDefaultCharacterSize = 2;
inline constexpr int32_t kFillVertexLimit = 1500;  ///< the path of a level 1 printer holds fewer than this

/// Where the drawing lies on the page.
struct PageFrame {
  int32_t turns = 0;  ///< quarter turns anticlockwise
  Point2 origin;      ///< whole points
};

struct Document {
  PageFrame frame;
  Point2 paper;   ///< millimetres along the drawing's axes
  Point2 offset;  ///< points along the page's axes
  int32_t page = 1;
  bool passThrough = false;  ///< the printer hangs on a terminal
  std::string path;          ///< of the file, whatever the program does with its working directory

  static constexpr Box2 kNoMarks = {10000, 0, 10000, 0};
  Box2 extents = kNoMarks;          ///< of this page
  std::optional<Box2> boundingBox;  ///< of the marks of the finished pages, in points
};

struct Path {
  Point2 current;
  int32_t pointCount = 0;  ///< since the last stroke
  bool first = true;       ///< of the document
  bool startLost = true;   ///< the interpreter has no current point
  bool dotOnly = false;    ///< the pieces since the last move lie on one point of the file
  bool inked = false;      ///< a piece since the last move has length in the file
  DriverOp previousOp = DriverOp::None;
};

struct PenSettings {
  int32_t colour = 1;
  float width = kThinnestLine;
  int32_t cap = 0;
};

struct DashPattern {
  size_t count = 0;  ///< 0 for solid lines
  std::array<float, 4> lengths{};
  friend bool operator==(const DashPattern&, const DashPattern&) = default;
};

struct PenState {
  static constexpr PenSettings kUnknown = {-1, -1, -1};
  PenSettings wanted;
  PenSettings written = kUnknown;
  DashPattern wantedDash;
  DashPattern writtenDash;
  bool fittedDash = false;  ///< the kernel fits the pattern to each line, which a stroke cannot do
  bool thin = true;         ///< no width was asked for
  bool blackWritten = false;
  std::array<Rgb, kHighestColour + 1> colours{};
};

struct ScaledFont {
  const Font* font = nullptr;
  float width = 0;
  float height = 0;
  float shear = 0;
};

struct TextState {
  ScaledFont wanted;
  ScaledFont written;
  float writtenAngle = -1;
  bool outlined = false;
};

struct Image {
  PixelArea area;
  Box2 box;
};

struct DriverState {
  Settings settings;
  Document document;
  Path path;
  PenState pen;
  TextState text;
  Image image;
};
inline DriverState psstate_;

inline void widenExtents(Point2 p) { psstate_.document.extents.widen(p); }

void psdriv_();

// document.cpp
void describeDevice();
void beginDocument();
void nextPage();
void endDocument();

// drawing.cpp
/// Strokes the pending lines and starts the next path where they end.
void strokePath();
void moveTo();
void lineTo(const DashPattern& dash);
bool drawArc();
bool fillRectangle();
bool fillPolygonSet();
void setClipWindow();

// pen.cpp
void resetColours();
Rgb rgbOf(int32_t colour);
bool defineColour(int32_t index);
bool enquireColour(int32_t index);
void selectColour(int32_t colour);
void selectWidth(float width);
void selectLineEnd(int32_t lineEnd);
void writePen();
bool selectBrokenLine();
void writeDash(const DashPattern& dash);

/// Where thin lines are forced to black, text and areas drawn during its life still get the pen's own colour.
class OwnColour {
 public:
  OwnColour();
  OwnColour(const OwnColour&) = delete;
  OwnColour& operator=(const OwnColour&) = delete;
  ~OwnColour();
};

// text.cpp
void selectHardwareSize(int32_t size, int32_t quarterTurns);
void scaleFont();
bool selectFont(int32_t identifier);
bool answerFontWidths(int32_t metric);
void drawText(std::string_view text);

// images.cpp
void transferImage(TransferStage stage);

}  // namespace vexo::postscript
