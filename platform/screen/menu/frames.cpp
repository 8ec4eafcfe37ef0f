// Graphics frames, and the lines, fills and text in them.

#include <cmath>
#include <numeric>

#include "platform/screen/lettering.h"
#include "platform/screen/menu/application.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

// Indexed by the system colour's number less kFirstSystemColour, so the order matters.
constexpr std::array<Colour, kLastSystemColour - kFirstSystemColour + 1> kSystemColours = {
    0xFFFFFF, 0xE0E0E0, 0xF8F8F8, 0x808080, 0x404040, 0x000000, 0x909090, 0x3070C0, 0xFFFFFF};

void addFrame(int32_t window, int32_t width, int32_t height, int32_t* identifier) {
  *identifier = addItem(ItemType::Frame, window);
  // Without a parent no frame is attached, and the selected frame stays as it was.
  if (*identifier == 0) return;
  Frame& frame = item(*identifier).frame.emplace();
  frame.position = app().registered.position;
  frame.wanted = {width, height};
  // Needs the position set above, because an open side runs from there to the window's edge: a
  // wanted 0 by 200 at x = 50 in a window 800 wide becomes 750 by 200. Going through windowOf
  // measures the enclosing window even when the parent is itself a frame or widget.
  frame.canvas = Canvas(frame.sizeIn(sizeOf(item(windowOf(window)))), app().palette[0]);
  app().selectedFrame = *identifier;
}

// Makes a plain frame; the four extra arguments are ignored.
void addFrame3D(int32_t window, int32_t width, int32_t height, int32_t, int32_t, int32_t, int32_t,
                int32_t* identifier) {
  addFrame(window, width, height, identifier);
}

void getSize(int32_t identifier, int32_t* width, int32_t* height) {
  const std::optional<Frame>& frame = item(identifier).frame;
  // An item without a frame leaves both results untouched.
  if (!frame) return;
  *width = frame->canvas.size().width;
  *height = frame->canvas.size().height;
}

void setScale(int32_t identifier, double pixelWidth, double pixelHeight, double x, double y) {
  if (auto& frame = item(identifier).frame) frame->scale = {pixelWidth, pixelHeight, x, y};
}

void getScale(int32_t identifier, double* pixelWidth, double* pixelHeight, double* x, double* y) {
  // std::tie cannot be assigned from an array, so tuple_cat first turns the scale into a tuple.
  // The order must match that in setScale.
  if (auto& frame = item(identifier).frame) std::tie(*pixelWidth, *pixelHeight, *x, *y) = std::tuple_cat(frame->scale);
}

void clear(int32_t identifier) {
  if (auto& frame = item(identifier).frame) frame->canvas.clear(app().palette[0]);
}

void update() {
  if (selectedFrame() != nullptr) showWindow(app().selectedFrame);
}

// Works on a copy, so that drawPixel can bring its own colour without changing the pen kept for
// later lines. The default argument is evaluated at each call and so follows the latest changePen.
Pen pen(Colour colour = app().pen.colour) {
  Pen coloured = app().pen;
  coloured.colour = colour;
  return coloured.over(app().palette[0]);
}

void drawLine(int32_t x, int32_t y) {
  // The position moves on even when no frame is selected. Successive calls join up: after a move
  // to (0, 0), lines to (10, 0) and (10, 5) draw two connected strokes.
  const Pixel from = std::exchange(app().penPosition, {x, y});
  if (Frame* frame = selectedFrame()) frame->canvas.line(from, {x, y}, pen());
}

void drawPixel(int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue) {
  const Colour colour = ColourBytes{red, green, blue}.packed();
  // The canvas includes both corners, so equal corners fill a single pixel.
  if (Frame* frame = selectedFrame()) frame->canvas.fillRectangle({x, y, x, y}, pen(colour));
}

void fillRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Frame* frame = selectedFrame();
  // A rectangle without width or height covers nothing; it has to leave here, since subtracting 1
  // below would put its right edge left of its left one.
  if (frame == nullptr || x1 == x2 || y1 == y2) return;
  const Area area = Area::spanning({x1, y1}, {x2, y2});
  // The program's right and bottom edges are exclusive, those of the canvas inclusive: (10, 10) to
  // (20, 15) fills columns 10 to 19 and rows 10 to 14.
  frame->canvas.fillRectangle({area.left, area.top, area.right - 1, area.bottom - 1}, pen());
}

void fillPolygons(const int32_t* coordinates, const int32_t* vertexCounts, int32_t polygons) {
  Frame* frame = selectedFrame();
  // Also keeps std::ranges::min below from an empty range, for which it is undefined.
  if (frame == nullptr || polygons < 1) return;
  const std::span counts(vertexCounts, polygons);
  // Must come before the sum, where a negative count would wrap round to a huge size_t.
  if (std::ranges::min(counts) < 0) return complain("a polygon has a negative number of vertices");
  std::vector<Pixel> vertices(std::accumulate(counts.begin(), counts.end(), size_t{0}));
  // Coordinates are x and y in turn, with the polygons one after another: counts of 3 and 4 make 7
  // vertices from 14 numbers.
  for (size_t n = 0; n < vertices.size(); ++n) vertices[n] = {coordinates[2 * n], coordinates[2 * n + 1]};
  frame->canvas.fillPolygons({vertices, counts}, pen());
}

TextStyle styleOf(int32_t width, int32_t height, int32_t tenths, int32_t font, int32_t weight) {
  // Angles come in tenths of a degree, so 900 is a right angle. A font other than 1 or 2 is
  // monospaced.
  return {.width = static_cast<float>(width),
          .height = static_cast<float>(height),
          .degrees = static_cast<float>(tenths) / 10,
          .face = font == 1   ? Typeface::SansSerif
                  : font == 2 ? Typeface::Serif
                              : Typeface::Monospaced,
          .bold = weight > 0};
}

void drawString(int32_t x, int32_t y, int32_t width, int32_t height, int32_t angle, int32_t font, int32_t weight,
                const char* text) {
  if (Frame* frame = selectedFrame())
    frame->canvas.text({x, y}, text, styleOf(width, height, angle, font, weight), pen());
}

// Gives the unrounded length, unlike measureCharacters and measureLabel, which go through
// wholeWidth.
void measureString(int32_t width, int32_t height, int32_t angle, int32_t font, int32_t weight, double* length,
                   const char* text) {
  *length = textWidth(text, styleOf(width, height, angle, font, weight));
}

int32_t wholeWidth(std::string_view text, const TextStyle& style) {
  return static_cast<int32_t>(std::lround(textWidth(text, style)));
}

void measureCharacters(int32_t width, int32_t height, int32_t font, int32_t weight, int32_t* advances) {
  for (int32_t n = 0; n < kMeasuredCharacters; ++n) {
    // Entry n belongs to character 32 + n, so "A", which is 65, is found at 33. The caller's array
    // must hold kMeasuredCharacters entries.
    const char character = static_cast<char>(' ' + n);
    advances[n] = wholeWidth({&character, 1}, styleOf(width, height, 0, font, weight));
  }
}

// Labels are measured as upright sans serif that is not bold, with the size serving as both width
// and height.
void measureLabel(int32_t size, int32_t* width, const char* text) {
  *width = wholeWidth(text, styleOf(size, size, 0, 1, 0));
}

void changePen(int32_t, int32_t red, int32_t green, int32_t blue) {
  // Red doubles as a switch: at this value green carries the width, at least 1, and blue is
  // ignored. The colour then stays as it was.
  if (red == kChangePenWidth) {
    app().pen.width = std::max(green, 1);
  } else {
    app().pen.colour = ColourBytes{red, green, blue}.packed();
  }
}

// A type other than exclusive-or goes back to plain painting.
void setPenType(int32_t type) { app().pen.ink = type == kExclusiveOrPenType ? Ink::ExclusiveOr : Ink::Paint; }

void defineColour(int32_t index, int32_t red, int32_t green, int32_t blue) {
  if (index < 0 || index >= std::ssize(app().palette)) return complain("a palette index is not between 0 and 255");
  // Entry 0 is also the background for clear, new frames and pens, so changing it affects their
  // later use.
  app().palette[index] = ColourBytes{red, green, blue}.packed();
}

void getSystemColour(int32_t index, int32_t* red, int32_t* green, int32_t* blue) {
  // An index outside the range leaves the three results untouched.
  if (index < kFirstSystemColour || index > kLastSystemColour) return;
  const auto bytes = ColourBytes::of(kSystemColours[index - kFirstSystemColour]);
  *red = bytes.red;
  *green = bytes.green;
  *blue = bytes.blue;
}

using enum MenuOp;
// GetBitmap only records the choice; whether the item has a frame is looked up at each drawing
// call. DrawPolygon is the case of one polygon, with its own count standing in for the array.
constexpr Operation kOperations[] = {
    {GraphicsFrame, run<addFrame>},
    {GraphicsFrame3D, run<addFrame3D>},
    {GetRender, run<[](int32_t frame, int32_t* renderer) { *renderer = item(frame).frame ? 0 : -1; }>},
    {GetBitmap, run<[](int32_t frame) { app().selectedFrame = frame; }>},
    {GetBitmapSize, run<getSize>},
    {SetFrameScale, run<setScale>},
    {GetFrameScale, run<getScale>},
    {ClearFrame, run<clear>},
    {UpdateFrame, run<update>},

    {DrawMove, run<[](int32_t x, int32_t y) {
       // Needs no selected frame, as it draws nothing.
       app().penPosition = {x, y};
     }>},
    {DrawLine, run<drawLine>},
    {DrawPixel, run<drawPixel>},
    {RectangleFill, run<fillRectangle>},
    {DrawPolygon, run<[](const int32_t* coordinates, int32_t count) { fillPolygons(coordinates, &count, 1); }>},
    {DrawPolyPolygon, run<fillPolygons>},
    {DrawString, run<drawString>},
    {DrawStringWidth, run<measureString>},
    {GetFontMetrics, run<measureCharacters>},
    {GetStringWidth, run<measureLabel>},

    {ChangePen, run<changePen>},
    {SetPenType, run<setPenType>},
    {SetBmpColour, run<defineColour>},
    {GetSysColour, run<getSystemColour>},
};

}  // namespace

Operations frameOperations() { return kOperations; }

}  // namespace vexo::screen::menu
