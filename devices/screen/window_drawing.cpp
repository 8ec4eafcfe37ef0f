/*
 * Turns drawing operations into calls on the window module, converting points, pens, colours, text
 * styles and rows of pixels to what its entries take. carryOutDrawing chooses the method; pen,
 * position, text style and transfer area stay in windowdevice_ for the operations that follow.
 * Whatever paints goes through drawingEntries, which brings the module's clip area up to date and
 * marks the window as drawn on, while measuring and reading use entries() directly. Both need a
 * module to be present, which windowCanTake sees to before operations arrive here.
 */
#include "devices/screen/window_drawing.h"

#include <cmath>
#include <tuple>

#include "devices/screen/screen_driver.h"
#include "kernel/colour/colour_table.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"

namespace vexo {
namespace {

using screen::Area;
using screen::Pixel;

constexpr int32_t kExclusiveOrPen = 10;

const screen::WindowEntries& entries() { return *windowdevice_.entries; }

/// One pixel while the kernel builds wide lines from strokes and fills.
int32_t penPixels() {
  const LineWidthMode mode = linestyles_.widthMode;
  const bool ownWidths = vexv40_.widelines == WideLines::ByDevice &&
                         (mode == LineWidthMode::UnlessDeviceDoes || devicedelegation_.takesRawPoints());
  if (!ownWidths && mode != LineWidthMode::Never) return 1;
  // A requested width of 1.0 at 0.25 a pixel gives 4 pixels; the initial width of 0 is raised to
  // 1.
  return std::clamp(nint(windowdevice_.pen.width / vexv40_.pixelHeight), 1, screen::kLargestSide);
}

void reportPen() {
  vexo18_ = windowdevice_.pen;
  // The kernel is told the width as drawn, while windowdevice_.pen keeps the one asked for. When
  // the device makes its own widths, 0.6 at 0.25 a pixel becomes 2 pixels and is reported as 0.5.
  vexo18_.width = static_cast<float>(penPixels()) * vexv40_.pixelHeight;
}

template <class Value>
void changePen(Value& attribute, Value value) {
  attribute = value;
  kernelflags_.penUpdatePending = true;
}

void setPenWidth() {
  changePen(windowdevice_.pen.width, vexo10_.rval);
  reportPen();
}

void applyPen() {
  reportPen();
  kernelflags_.penUpdatePending = false;
}

// The exchange yields the old position as the start of this line and leaves its end as the start
// of the next.
void lineTo(Pixel end) { drawingEntries().lineentry_(std::exchange(windowdevice_.position, end), end, windowPen()); }

bool fillRectangle() {
  if (vexo10_.ival != kSolidFill) return false;
  const Box2& box = vexo10_.values.box;
  const Area area = Area::spanning(pixelOf(box.low()), pixelOf(box.high()));
  // drawingEntries() is evaluated before the arguments, so the clip area read here is already the
  // current one.
  drawingEntries().rfillentry_(area.within(windowdevice_.clip), windowPen());
  return true;
}

/// Keeps the part of a closed outline where `side` * (x or y - bound) is not negative.
void keepSide(const std::vector<Point2>& outline, std::vector<Point2>& kept, bool alongY, double bound, double side) {
  kept.clear();
  const auto distance = [&](Point2 p) { return side * (double{alongY ? p.y : p.x} - bound); };
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point2 a = outline[i];
    const Point2 b = outline[(i + 1) % outline.size()];
    const double from = distance(a);
    const double to = distance(b);
    if (from >= 0) kept.push_back(a);
    if ((from >= 0) == (to >= 0)) continue;
    // The ends lie on different sides here, so the divisor is not 0. Distances of 3 and -1 give t
    // = 0.75, three quarters of the way from a to b.
    const double t = from / (from - to);
    kept.push_back(
        {static_cast<float>(a.x + (double{b.x} - a.x) * t), static_cast<float>(a.y + (double{b.y} - a.y) * t)});
  }
}

/// The window's rasterizer is not exact for outlines that reach far beyond it, as the projection of an area that
/// passes behind the eye does, so each outline is cut to the window and a margin of its own size first. Cutting by a
/// rectangle leaves the even-odd cover inside it as it was.
const PolygonSet& cutNearWindow(const PolygonSet& polygons) {
  // Kept between calls to reuse their memory; the returned set holds until the next call
  // overwrites it.
  static PolygonSet cut;
  static std::vector<Point2> outline, kept;
  const Box2 window = Box2::spanning(vexo10_.devicewindow.low(), vexo10_.devicewindow.high());
  const Point2 margin = {window.width(), window.height()};
  // The cut area is three windows wide and high: a window from 0 to 200 is cut at -200 and 400.
  const Box2 near = Box2::spanning(window.low() - margin, window.high() + margin);
  cut.clear();
  for (const PolygonView polygon : polygons) {
    outline.clear();
    for (const Point2 vertex : polygon.vertices) outline.push_back(usertodevice_(vertex));
    for (const auto& [alongY, bound, side] : {std::tuple{false, near.xmin, 1}, std::tuple{false, near.xmax, -1},
                                              std::tuple{true, near.ymin, 1}, std::tuple{true, near.ymax, -1}}) {
      keepSide(outline, kept, alongY, bound, side);
      // Each pass cuts what the last one left. An outline wholly beyond one side becomes empty,
      // goes through the remaining passes without a step and is dropped below.
      std::swap(outline, kept);
    }
    if (!outline.empty()) cut.add(outline, polygon.ident);
  }
  return cut;
}

bool fillPolygonSet() {
  static GatheredPolygons<Pixel> polygons;
  if (vexo10_.ival != kSolidFill) return false;
  polygons.gather(cutNearWindow(fillPolygons()), pixelOf);
  drawingEntries().vfillentry_(polygons.outlines(), windowPen());
  return true;
}

void drawCharacters() {
  screen::TextStyle style = windowdevice_.text;
  // The direction comes from the current sine and cosine, so 1 and 0 give 90 degrees; it goes into
  // a copy, leaving the stored style alone.
  style.degrees = std::atan2(hardchar_.hcsin, hardchar_.hccos) / kRadiansPerDegree;
  drawingEntries().characterentry_(windowdevice_.position, characterOperand(), style, windowPen());
}

bool selectCharacterSize() {
  screen::TextStyle style = windowdevice_.text;
  style.width = vexo10_.charwid / vexv40_.pixelWidth;
  style.height = vexo10_.charhgt / vexv40_.pixelHeight;
  style.degrees = hardchar_.hcangle;
  style.slant = hardchar_.hctan;
  // Measuring an empty string asks the module whether it can provide this style. On refusal the
  // previous style stays in force and the kernel gets false.
  if (!entries().strlenentry_({}, style)) return false;
  windowdevice_.text = style;
  return true;
}

bool selectFont() {
  constexpr size_t kWeightOperand = 6;
  screen::TextStyle& style = windowdevice_.text;
  switch (vexo10_.ival) {
    case 0:
    case 100:
    case 170: style.face = screen::Typeface::Monospaced; break;
    case 101:
    case 150: style.face = screen::Typeface::SansSerif; break;
    case 102:
    case 151: style.face = screen::Typeface::Serif; break;
    // An unknown font is refused before the face, the weight or the reply is touched.
    default: return false;
  }
  style.bold = drivercall_.ivalues[kWeightOperand] > 0;
  drivervalues_.ints[0] = style.face == screen::Typeface::Monospaced;
  return true;
}

float pixelWidthOf(std::string_view text) { return entries().strlenentry_(text, windowdevice_.text).value_or(0); }

/// The widths are whole advances, so the bearings are 0.
void reportFontWidths() {
  constexpr int32_t kWidths = 1;
  for (int32_t code = ' '; code <= 127; ++code) {
    const auto character = static_cast<char>(code);
    drivervalues_.metricOf(code) = vexo10_.ival == kWidths ? nint(pixelWidthOf({&character, 1})) : 0;
  }
}

/// The pixel value of a colour: a true colour, or the nearest index in an indexed colour mode.
int32_t pixelValueOf(screen::Colour colour) { return devicecolour_(kTrueColourFlag | static_cast<int32_t>(colour)); }

void drawRow(int32_t row, std::span<const int32_t> values) {
  static std::vector<screen::Colour> colours;
  const PixelArea& area = windowdevice_.transfer;
  // Each row runs from its own top to the top of the next, so a stretched picture has neither gaps
  // nor overlaps: 3 rows on a target 10 high start at 0, 3 and 6 and are 3, 3 and 4 high. When the
  // target is lower than the source, some rows get a height of 0. The product is formed in 64
  // bits.
  const auto topOf = [&](int64_t n) { return saturate(area.y + n * area.targetHeight / area.height); };
  colours.resize(values.size());
  std::ranges::transform(values, colours.begin(), windowColour);
  // Subtracted in 64 bits, as two tops at opposite ends of the range differ by more than 32 bits
  // hold.
  const int32_t rows = saturate(int64_t{topOf(row + 1)} - topOf(row));
  drawingEntries().pixeldrawentry_(Area::at({area.x, topOf(row)}, {area.targetWidth, rows}), colours);
}

void readRow(int32_t row, std::span<int32_t> values) {
  static std::vector<screen::Colour> colours;
  const PixelArea& area = windowdevice_.transfer;
  colours.resize(values.size());
  entries().pixelgetentry_({area.x, saturate(int64_t{area.y} + row)}, colours);
  std::ranges::transform(colours, values.begin(), pixelValueOf);
}

void transferPixels(DriverOp op) {
  WindowDevice& device = windowdevice_;
  PixelArea& area = device.transfer;
  if (drivercall_.stage() == TransferStage::Start) {
    area = vexo10_.values.area;
    // Apart from CellDraw, one value stands for one pixel, so the target takes the size of the
    // source.
    if (op != DriverOp::CellDraw) area = {area.x, area.y, area.width, area.height, area.width, area.height};
    device.transferredRows = 0;
  }
  // Other stages and rows beyond the height are ignored. This also guarantees drawRow a height of
  // at least 1, by which it divides.
  if (drivercall_.stage() != TransferStage::Row || device.transferredRows >= area.height) return;
  const std::span values = std::span(drivercall_.ivalues).first(std::clamp<int64_t>(area.width, 0, kIntOperands));
  if (op == DriverOp::PixelGet) return readRow(device.transferredRows++, values);
  drawRow(device.transferredRows++, values);
}

/// Buffers 0 and 1 are both the window's one picture.
void copyPixels() {
  const PixelCopyOperand& copy = vexo10_.values.copy;
  drawingEntries().pixelcopyentry_(Area::at({copy.x, copy.y}, {copy.width, copy.height}), {copy.targetX, copy.targetY});
}

}  // namespace

Pixel pixelOf(Point2 point) {
  const Point2 offset = point - vexo10_.devicewindow.low();
  // Device y grows upwards and pixel rows grow downwards. With 600 rows of 0.25, an offset of 0
  // falls in row 599 and one of 149.75 in row 0. The row is computed in 64 bits so that points far
  // outside saturate instead of overflowing.
  return {nint(offset.x / vexv40_.pixelWidth),
          saturate(int64_t{vexv40_.rasterHeight} - 1 - nint(offset.y / vexv40_.pixelHeight))};
}

Point2 devicePointOf(Pixel pixel) {
  const float up = static_cast<float>(vexv40_.rasterHeight - 1) - static_cast<float>(pixel.y);
  return vexo10_.devicewindow.low() +
         Point2{static_cast<float>(pixel.x) * vexv40_.pixelWidth, up * vexv40_.pixelHeight};
}

screen::Colour windowColour(int32_t colour) {
  if (isColourIndex(colour)) return windowPalette[colour];
  // A number that is neither an index nor a positive true colour is drawn in colour 1.
  return colour > 0 && isTrueColour(colour) ? static_cast<screen::Colour>(colour) & screen::kWhite : windowPalette[1];
}

Area deviceClipArea() {
  if (!clipstate_.deviceClips || clipstate_.mode != ClippingMode::Device) return screen::kEverywhere;
  const Box3& limits = clipstate_.limits;
  // Limits with high below low enclose nothing, so they are answered before their corners could be
  // spanned into an area.
  if (limits.width() < 0 || limits.height() < 0) return {};
  return Area::spanning(pixelOf(usertodevice_(limits.low())), pixelOf(usertodevice_(limits.high())));
}

screen::Pen windowPen() {
  const WindowDevice& device = windowdevice_;
  screen::Pen pen = {.colour = windowColour(device.pen.colour), .width = penPixels()};
  if (device.lineEnd == kSquareEnd) pen.cap = screen::LineCap::Square;
  if (device.lineEnd == kRoundEnd) pen.cap = screen::LineCap::Round;
  if (device.pen.type == kExclusiveOrPen) pen.ink = screen::Ink::ExclusiveOr;
  return pen.over(backgroundColour());
}

const screen::WindowEntries& drawingEntries() {
  WindowDevice& device = windowdevice_;
  device.blank = false;
  const Area clip = deviceClipArea();
  // Stores the new area and sends it just when it differs from the old one. Code that opens or
  // clears the window must therefore send the stored area itself, as initialise and clearWindow
  // do.
  if (std::exchange(device.clip, clip) != clip) entries().windowentry_(clip);
  return entries();
}

void selectCharacterSizeNumber() {
  constexpr int32_t kDefaultSize = 2;
  constexpr int32_t kPixelsPerSize = 6;
  // 0 asks for the default, size 2 or 12 pixels, which is 3 units at 0.25 a pixel. Other numbers
  // are clamped, so -3 gives size 1.
  const int32_t size = vexo10_.ipar1 == 0 ? kDefaultSize : std::clamp(vexo10_.ipar1, 1, kCharacterSizeNumbers);
  screen::TextStyle& style = windowdevice_.text;
  style.width = style.height = static_cast<float>(size * kPixelsPerSize);
  style.slant = 0;
  vexo10_.charwid = style.width * vexv40_.pixelWidth;
  vexo10_.charhgt = style.height * vexv40_.pixelHeight;
}

void drawPixelPoint() {
  const Pixel pixel = {vexo10_.values.area.x, vexo10_.values.area.y};
  drawingEntries().pixeldrawentry_(Area::spanning(pixel, pixel), std::array{windowColour(vexo10_.ival)});
}

void readPixelPoint() {
  screen::Colour colour = 0;
  entries().pixelgetentry_({vexo10_.values.area.x, vexo10_.values.area.y}, {&colour, 1});
  vexo10_.ival = pixelValueOf(colour);
}

void measureString() { vexo10_.rval = pixelWidthOf(characterOperand()); }

bool carryOutDrawing(DriverOp op) {
  using enum DriverOp;
  const DeviceBlock& call = vexo10_;
  WindowDevice& device = windowdevice_;
  switch (op) {
    case MoveTo: device.position = pixelOf(devicePoint()); break;
    // A solid line is carried out as SolidLineTo; in any other mode the operation is declined and
    // the position stays where it was.
    case LineTo: return call.linemode == kLineModeSolid && carryOutDrawing(SolidLineTo);
    case SolidLineTo: lineTo(pixelOf(devicePoint())); break;
    // Draws nothing: the result just tells the kernel whether this line mode and dash style are
    // accepted.
    case BrokenLine: return call.linemode == kLineModeSolid && call.dashstyle >= 0;
    case RectangleFill: return fillRectangle();
    case PolygonFill: return fillPolygonSet();

    case LineColour: changePen(device.pen.colour, call.ival); break;
    case LineWidth: setPenWidth(); break;
    case PenType: changePen(device.pen.type, call.ipar1); break;
    case LineEnd: changePen(device.lineEnd, call.ival); break;
    case PenSet: applyPen(); break;

    case Characters:
    case StringCharacters: drawCharacters(); break;
    case HardCharacterSize: selectCharacterSizeNumber(); break;
    case CharacterSize: return selectCharacterSize();
    case SetFont: return selectFont();
    case FontWidths: reportFontWidths(); break;

    case PixelDraw:
    case CellDraw:
    case PixelGet: transferPixels(op); break;
    case PixelCopy: copyPixels(); break;
    default: return false;
  }
  return true;
}

}  // namespace vexo
