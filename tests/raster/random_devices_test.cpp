/// Random scenes on BMP, XWD, Sun raster and EPS, each judged by the pixels of the same scene on PNG.
///
/// VEXO_SEEDS=<count> with VEXO_FIRST_SEED=<n> runs that many seeds, spread over the blocks; VEXO_SEED=<n> replays one,
/// in block 0; VEXO_JUDGE_DIR is where a failing seed's images go. For example:
///     VEXO_SEEDS=2000 ctest --test-dir build/test -j 8 -R RandomDevices
///     VEXO_SEED=417 build/test/bin/random_devices_test --gtest_filter='*Devices_0'
///
/// The raster devices run in their true-colour mode, which shows every colour that PNG shows; there the background is
/// black, so every device first fills the paper white, as the guide advises. EPS is read by Ghostscript on the PNG's
/// grid of pixels, without antialiasing. The tolerance is a pixel of line position: the devices share the kernel's
/// geometry and differ only in how they round a point to a pixel. A file of another size than the PNG fails, and its
/// common part is judged as well, so that what else it gets wrong shows too. EPS may differ further where the guide
/// says that it does, in the pixels of the elements concerned alone: see epsLeeways.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <span>

#include "tests/support/files.h"

#include "tests/support/judging.h"
#include "tests/support/message_catcher.h"
#include "tests/support/random_scene.h"
#include "tests/support/seed_judge.h"

namespace vexo::test {
namespace {

/// Seeds that found faults; block 0 runs them every time.
const std::vector<uint64_t> kFixedSeeds = {2,    7,    8,    44,   46,   1019, 1025, 1030, 1040, 1059, 1066, 1086,
                                           1097, 1109, 1118, 1136, 1151, 1153, 1176, 1194, 2056, 2067, 2072, 2081,
                                           2087, 2107, 1047, 1056, 1100, 1122, 1190, 2172, 2066, 2198, 2119, 2124};

/// Faults that seeds found and that are not mended yet; run such a seed alone with VEXO_SEED to see the fault.
constexpr std::array<OpenFault, 0> kOpenFaults = {};

constexpr int kBlocks = 8;
constexpr int kSeedsPerBlock = 6;
constexpr int kTrueColourMode = 4, kWhite = 10;

/// Where an element starts: the current point, and the start of the text block's line.
struct ElementStart {
  VPoint2D point;
  VPoint2D blockLine;
};

/// `starts` gets where each element starts; `arcTolerance`, in millimetres, replaces the device's own.
void whitePaperAndScene(const Scene& scene, std::vector<ElementStart>* starts = nullptr, float arcTolerance = 0) {
  const VLimits2D paper = {0, kScenePaper.x, 0, kScenePaper.y};
  VPoint2D size = kScenePaper;
  vSetDrawingLimits(&size, 0);
  if (arcTolerance > 0) vSetArcTolerance(arcTolerance);
  vSetLineColour(kWhite);
  vRfill(0, 0, &paper);
  SceneDrawing how = {.paper = false};
  if (starts != nullptr) {
    how.beforeElement = [starts](const SceneElement&) {
      VPoint3D point;
      vEnqSpacePos(&point);
      float x = 0, y = 0, interline = 0;
      vEnqTextBlockAttribs(&x, &y, &interline);
      starts->push_back({{point.x, point.y}, {x, y}});
    };
  }
  drawScene(scene, how);
}

uint32_t bigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes.at(i));
  return value;
}

/// A true-colour X window dump, read here: netpbm refuses the 24 bits an RGB value that its header gives, which the
/// guide admits ("Only this library reads its true-colour files"), and the library's own reader is no outside judge.
Image trueColourXwd(const std::string& name) {
  const std::string file = readFile(name);
  const auto field = [&](int index) { return bigEndian(file, 4 * static_cast<size_t>(index)); };
  enum {
    kHeaderSize = 0,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColours = 19
  };
  if (file.size() < 100 || field(kByteOrder) != 1 || field(kBitsPerPixel) < 24) return loadImage(name);
  const size_t start = field(kHeaderSize) + 12 * static_cast<size_t>(field(kColours));
  Image image = {static_cast<int>(field(kWidth)), static_cast<int>(field(kHeight)), {}};
  // The header may count 24 bits a pixel while each takes a word: the line's length says which.
  const size_t line = field(kBytesPerLine), size = line / std::max(image.width, 1);
  const auto channel = [](uint32_t pixel, uint32_t mask) {
    return mask == 0 ? 0u : (pixel & mask) >> std::countr_zero(mask) & 255;
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const size_t at = start + y * line + size * x;
      const uint32_t pixel = size == 4 ? bigEndian(file, at) : bigEndian(file, at - 1) & 0xFFFFFF;
      image.pixels.push_back(static_cast<int32_t>(channel(pixel, field(kRedMask)) << 16 |
                                                  channel(pixel, field(kGreenMask)) << 8 |
                                                  channel(pixel, field(kBlueMask))));
    }
  }
  return image;
}

constexpr float kPixelsPerMillimetre = 72 / 25.4f;

/// The pattern of a broken-line style, in the scene's units.
VBrokenLine patternOf(const Scene& scene, int style) {
  // The sixteen patterns that every style begins as (the guide to lines): all fitted, with repeat and dash.
  constexpr float kPatterns[16][2] = {{6, 4},       {4, 0.8f}, {10, 6}, {12, 8}, {8, 1.6f}, {20, 12},
                                      {1.5f, 0.5f}, {2, 1},    {3, 2},  {6, 5},  {10, 8},   {15, 12},
                                      {6, 3},       {8, 5},    {12, 8}, {16, 12}};
  VBrokenLine pattern = {1, kPatterns[(style - 1) % 16][0], kPatterns[(style - 1) % 16][1], 0};
  for (const SceneDash& defined : scene.dashes) {
    if (defined.style == style) pattern = defined.definition;
  }
  return pattern;
}

/// The longest gap of a broken-line style, in the scene's units.
float longestGap(const Scene& scene, int style) {
  const VBrokenLine pattern = patternOf(scene, style);
  return std::max(pattern.length1 - pattern.length2, 0.f);
}

/// The pixels round the element's points, under the current transformation if `transformed`, widened by `margin`
/// pixels; while the drawing is on its device.
PixelBox pixelsRound(const SceneElement& element, int margin, bool transformed) {
  PixelBox box = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  for (const VPoint2D& point : element.points) {
    VPoint2D placed = point;
    if (transformed) vTransformPoint2D(point.x, point.y, &placed);
    int pixel[2];
    vEnqPixelPos(placed.x, placed.y, pixel);
    box = {std::min(box.left, pixel[0]), std::min(box.top, pixel[1]), std::max(box.right, pixel[0]),
           std::max(box.bottom, pixel[1])};
  }
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

/// Pixels a scene unit, the larger of the two ways, under the current viewport.
float pixelsPerUnit() {
  VLimits2D user, picture;
  vEnqViewport2D(&user, &picture);
  int origin[2], across[2], up[2];
  vEnqPixelPos(user.xmin, user.ymin, origin);
  vEnqPixelPos(user.xmax, user.ymin, across);
  vEnqPixelPos(user.xmin, user.ymax, up);
  return std::max(std::abs(across[0] - origin[0]) / (user.xmax - user.xmin),
                  std::abs(up[1] - origin[1]) / (user.ymax - user.ymin));
}

/// Whether a side of a line in a fitted pattern falls so little short of a whole number of repeats that PNG, whose
/// step is a pixel, rounds it up to that number, and EPS, whose step is far finer, does not. The kernel measures
/// lengths in units of the viewport's y scale, with x brought to the same scale.
bool roundsUpOnPng(const Scene& scene, const SceneElement& line) {
  constexpr float kMargin = 0.02f;  // of a repeat, for the rounding of the points on their way
  const VBrokenLine pattern = patternOf(scene, line.pen.dash);
  if (pattern.kind <= 0 || !(pattern.length1 > 0)) return false;
  VLimits2D user, picture;
  vEnqViewport2D(&user, &picture);
  const float across = (picture.xmax - picture.xmin) / (user.xmax - user.xmin);
  const float up = (picture.ymax - picture.ymin) / (user.ymax - user.ymin);  // millimetres a unit
  const float halfStep = 0.5f / (kPixelsPerMillimetre * up) / pattern.length1;
  for (size_t i = 1; i < line.points.size(); ++i) {
    VPoint2D from, to;
    vTransformPoint2D(line.points[i - 1].x, line.points[i - 1].y, &from);
    vTransformPoint2D(line.points[i].x, line.points[i].y, &to);
    const float repeats = std::hypot((to.x - from.x) * across / up, to.y - from.y) / pattern.length1;
    if (repeats > 1 && std::ceil(repeats) - repeats < halfStep + kMargin) return true;
  }
  return false;
}

/// Corners of a rectangle that holds a string or a block: each character, escapes too, counted as wide as it is high,
/// and room above and below for scripts, accents and the lines after the first. Characters are not transformed, nor is
/// the start of a block; the start of a string is. A string's new line may continue the block at `blockLine`.
SceneElement textArea(SceneElement element, const std::optional<VPoint2D>& blockLine) {
  size_t longest = 0;
  for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
    end = element.text.find('\n', start);
    longest = std::max(longest, (end == std::string::npos ? element.text.size() : end) - start);
  }
  const float width = element.size * static_cast<float>(longest),
              turn = element.angle * std::numbers::pi_v<float> / 180;
  const VPoint2D along = {std::cos(turn), std::sin(turn)}, up = {-along.y, along.x};
  const float from = element.justify < 0 ? 0 : element.justify == 0 ? -width / 2 : -width, to = from + width;
  int lines = 1;
  for (size_t at = 0; at < element.text.size(); ++at) {
    lines += element.text[at] == '\n' || element.text.compare(at, 2, "*N") == 0;
  }
  const float below = element.size * 1.75f * static_cast<float>(lines), above = element.size * 1.5f;
  VPoint2D start = element.points.at(0);
  if (element.kind == ElementKind::Text) vTransformPoint2D(start.x, start.y, &start);
  element.points.clear();
  for (const VPoint2D line : {start, blockLine.value_or(start)}) {
    for (const float a : {from, to}) {
      for (const float b : {-below, above}) {
        element.points.push_back({line.x + a * along.x + b * up.x, line.y + a * along.y + b * up.y});
      }
    }
  }
  return element;
}

/// The square round an arc's circle, whose points are its start, centre and end.
SceneElement arcArea(SceneElement element) {
  const VPoint2D centre = element.points.at(1);
  const float radius = std::hypot(element.points[0].x - centre.x, element.points[0].y - centre.y);
  element.points = {{centre.x - radius, centre.y - radius},
                    {centre.x + radius, centre.y + radius},
                    {centre.x - radius, centre.y + radius},
                    {centre.x + radius, centre.y - radius}};
  return element;
}

/// The box of the points that each curve of the scene is drawn through, in user coordinates, found on the null device
/// with the points captured. A spline's swing beyond its points has no bound that they give: where two abscissae crowd
/// and their ordinates differ, a spline of kind 1, a function of x, runs far beyond them.
std::vector<std::optional<VLimits2D>> curveExtents(const Scene& scene) {
  constexpr int kRoom = 100000;  // points
  std::vector<std::optional<VLimits2D>> extents(scene.elements.size());
  std::vector<VPoint2D> points(kRoom);
  std::optional<size_t> curve;
  const auto take = [&] {
    constexpr int kLines = 100;
    VPolyline2D lines[kLines];
    int pointCount = 0, lineCount = 0;
    const int whole = vReturnInternalPoints2D(kRoom, points.data(), kLines, lines, &pointCount, &lineCount);
    int mode = 0;
    vEnqPointMode(&mode);
    if (curve && mode >= 0 && pointCount > 0 && whole == lineCount) {
      VLimits2D box = {1e9f, -1e9f, 1e9f, -1e9f};
      for (const VPoint2D& p : std::span(points).first(static_cast<size_t>(pointCount))) {
        box = {std::min(box.xmin, p.x), std::max(box.xmax, p.x), std::min(box.ymin, p.y), std::max(box.ymax, p.y)};
      }
      extents[*curve] = box;
    }
    vSetPointMode(-1);
  };
  vSetWorkspaceLimit(5 * kRoom);
  vDummy();
  vDefinePointWorkspace(4 * kRoom);
  VPoint2D size = kScenePaper;
  vSetDrawingLimits(&size, 0);
  drawScene(scene, {.paper = false, .beforeElement = [&](const SceneElement& element) {
                      take();
                      const bool isCurve = element.kind == ElementKind::Curve;
                      curve =
                          isCurve ? std::optional(static_cast<size_t>(&element - scene.elements.data())) : std::nullopt;
                      vSetPointMode(isCurve ? 1 : 0);
                    }});
  take();
  vCloseVexo();
  // The live drawing takes the work array that it always had.
  vSetWorkspaceLimit(0);
  return extents;
}

/// The box round the points that a curve was drawn through; without them, round its points and the current point that
/// it starts from, widened by half its larger side.
SceneElement curveArea(SceneElement element, VPoint2D start, const std::optional<VLimits2D>& drawn) {
  element.points.push_back(start);
  VLimits2D box = {1e9f, -1e9f, 1e9f, -1e9f};
  for (const VPoint2D& p : element.points) {
    box = {std::min(box.xmin, p.x), std::max(box.xmax, p.x), std::min(box.ymin, p.y), std::max(box.ymax, p.y)};
  }
  const float swing = drawn ? 0 : std::max(box.xmax - box.xmin, box.ymax - box.ymin) / 2;
  if (drawn) {
    box = {std::min(box.xmin, drawn->xmin), std::max(box.xmax, drawn->xmax), std::min(box.ymin, drawn->ymin),
           std::max(box.ymax, drawn->ymax)};
  }
  element.points = {{box.xmin - swing, box.ymin - swing},
                    {box.xmax + swing, box.ymax + swing},
                    {box.xmin - swing, box.ymax + swing},
                    {box.xmax + swing, box.ymin - swing}};
  return element;
}

/// A rectangle's four corners, where it holds two: under a turn, the other two lie beyond the box of the two.
SceneElement rectangleArea(SceneElement element) {
  const VPoint2D a = element.points.at(0), b = element.points.at(1);
  element.points = {a, {b.x, a.y}, b, {a.x, b.y}};
  return element;
}

/// Where EPS may differ from PNG as the guide says, found on the live drawing while it is on its device.
std::vector<Leeway> epsLeeways(const Scene& scene, const std::vector<ElementStart>& starts,
                               const std::vector<std::optional<VLimits2D>>& curves) {
  const float scale = pixelsPerUnit();
  std::vector<Leeway> leeways;
  bool blockBefore = false;
  for (const SceneElement& element : scene.elements) {
    const size_t index = static_cast<size_t>(&element - scene.elements.data());
    const ElementStart& start = starts.at(index);
    const bool text = element.kind == ElementKind::Text || element.kind == ElementKind::TextBlock;
    const bool newLine = element.kind == ElementKind::Text && element.text.find("*N") != std::string::npos;
    // "Otherwise the new line continues the previous block, wherever that was" (the guide to text).
    const std::optional<VPoint2D> blockLine =
        newLine && blockBefore ? std::optional<VPoint2D>(start.blockLine) : std::nullopt;
    blockBefore |= element.kind == ElementKind::TextBlock || newLine;
    const SceneElement extent = text                                 ? textArea(element, blockLine)
                                : element.kind == ElementKind::Arc   ? arcArea(element)
                                : element.kind == ElementKind::Curve ? curveArea(element, start.point, curves.at(index))
                                : element.kind == ElementKind::Rectangle ? rectangleArea(element)
                                                                         : element;
    const auto add = [&](int margin, int reach, bool edgesMove) {
      leeways.push_back({pixelsRound(extent, margin, !text), reach, edgesMove});
    };
    const int halfWidth = static_cast<int>(std::ceil(element.pen.wide * scale / 2)) + 1;
    // An area's edge may move by a pixel: PostScript inks every pixel that a shape touches, the library's scan
    // converter those that it covers, and on the image devices the butt-ended pieces of a wide line "miss single
    // pixels across the line where they meet" (the guide to lines). Outline fonts are filled areas too.
    const bool area =
        element.kind == ElementKind::Facet || element.kind == ElementKind::Cells ||
        ((element.kind == ElementKind::Polygon || element.kind == ElementKind::Rectangle) && element.style == 0) ||
        (text && element.font >= 11);
    if (area || element.pen.width == PenWidth::Wide) add(halfWidth, 1, true);
    // Marker 0 is "a dot", a filled circle, whose edge moves as an area's does. Markers keep their size under a
    // transformation and "span two thirds of the character size" (the guide to curves).
    constexpr int kDot = 0;
    if (element.kind == ElementKind::Marker && element.style == kDot) {
      add(static_cast<int>(std::ceil(element.size * scale)) + 1, 1, true);
    }
    // Hatch lines end on the area's edges, which each device rounds to its own grid: a line's end may move too.
    const bool hatched =
        (element.kind == ElementKind::Polygon || element.kind == ElementKind::Rectangle) && element.style != 0;
    if (hatched) add(halfWidth, 2, false);
    // A hatch line's end in a sliver of an area may be shorter than a pixel, and "Ghostscript leaves out about a
    // quarter of hairline pieces 0.1 mm long" (the guide to devices).
    if (hatched && element.pen.width != PenWidth::Wide) {
      leeways.push_back({pixelsRound(extent, halfWidth, true), 0, false, true});
    }
    // A fitted pattern fills each hatch line with whole repeats, so its dashes follow where that line ends.
    if (hatched && element.pen.dash != 0) {
      add(halfWidth, static_cast<int>(std::ceil(longestGap(scene, element.pen.dash) * scale)) + 1, false);
    }
    // "Cell arrays keep their own resolution, and the printer scales them" (the guide to devices): Ghostscript picks
    // its own cell for a pixel, and cells narrower than a pixel may show other colours than on PNG: a unit away.
    if (element.kind == ElementKind::Cells) add(1, static_cast<int>(std::ceil(scale)), true);
    // Where the cells are finer than the pixels, each reader shows some of them and not others.
    if (element.kind == ElementKind::Cells) {
      const PixelBox cells = pixelsRound(element, 0, true);
      const int columns = element.style, rows = static_cast<int>(element.cells.size()) / columns;
      if (cells.right - cells.left < columns || cells.bottom - cells.top < rows) {
        Leeway shown = {pixelsRound(element, 1, true)};
        for (const int cell : element.cells) {
          VColour colour;
          vEnqRGB(cell, &colour);
          const auto level = [](float channel) { return static_cast<int32_t>(std::lround(channel * 255)); };
          shown.colours.push_back(level(colour.red) << 16 | level(colour.green) << 8 | level(colour.blue));
        }
        leeways.push_back(shown);
      }
    }
    // "Arcs keep the printer's own pattern" (the guide to devices), and a curve is made of as many short lines as the
    // device's resolution needs, each of which a fitted pattern fills with a repeat of its own ("a curve made of many
    // short lines shows a much finer pattern than you asked for", the guide to lines): a dash may lie where PNG has
    // a gap, though no further from PNG's dashes than the pattern's longest gap.
    if ((element.kind == ElementKind::Arc || element.kind == ElementKind::Curve) && element.pen.dash != 0) {
      add(halfWidth, static_cast<int>(std::ceil(longestGap(scene, element.pen.dash) * scale)) + 1, false);
    }
    // A fitted line "that falls short of a whole number by less than half a step of the device gets that number: on an
    // image device, whose step is a pixel, such a line may carry one repeat more than in a PostScript file, its dashes
    // half a repeat along" (the guide to lines).
    if (element.kind == ElementKind::Line && element.pen.dash != 0 && roundsUpOnPng(scene, element)) {
      add(halfWidth, static_cast<int>(std::ceil(longestGap(scene, element.pen.dash) * scale)) + 1, false);
    }
    // "Text is set in the printer's fonts" (the guide to devices): font 0 is Courier there, whose glyphs are not
    // the library's, though each is set in the same cell. Its ink must still lie where PNG's does, within half the
    // character's height, less than the cell's width: over the printable ASCII characters in three directions,
    // Courier's ink lay at most 0.49 of the height from the library's glyph of the same character.
    if (text && element.font == 0) add(2, static_cast<int>(std::ceil(element.size * scale / 2)) + 1, false);
  }
  return leeways;
}

Image onRaster(void (*nominate)(), const std::string& name, const Scene& scene,
               std::vector<Leeway>* leeways = nullptr) {
  const std::vector<std::optional<VLimits2D>> curves =
      leeways != nullptr ? curveExtents(scene) : std::vector<std::optional<VLimits2D>>{};
  drawOn(nominate, name, [&] {
    vSetColourInfo(0, kTrueColourMode);
    std::vector<ElementStart> starts;
    whitePaperAndScene(scene, &starts);
    if (leeways != nullptr) *leeways = epsLeeways(scene, starts, curves);
  });
  return name.ends_with(".xwd") ? trueColourXwd(name) : loadImage(name);
}

// The page is the drawing, and its size is in the header.
void nominateEps() {
  const int options[] = {1, kTrueColourMode, 3, 0};
  vEpsexp(kScenePaper.x, kScenePaper.y, 0, 0, 4, options);
}

/// Ghostscript draws the figure on the PNG's grid of pixels, so that the two compare pixel for pixel: "There are always
/// 72 pixels to the inch: the paper's size is rounded to the nearest pixel, and there is one more each way because both
/// edges of the paper are drawn" (the guide to images). The paper's origin is then the centre of the bottom left pixel,
/// half a point in from the corner of the page. The box in the header is no part of this: the PostScript tests judge
/// it.
///
/// The default arc tolerance "is the device's own" (curves.md), finer on EPS than on PNG, and where the library chords
/// an arc, in a stretched viewport for one, or spaces a curve's points by it, each device's chords lie elsewhere: a
/// shallow chord that crosses a row a fraction of a pixel lower meets it pixels along. So EPS is given PNG's, as the
/// guide says to where devices must agree.
Image onEps(const Scene& scene) {
  static const float tolerance = defaultArcTolerance(vPng, kScenePaper);
  drawOn(nominateEps, "scene.eps", [&] { whitePaperAndScene(scene, nullptr, tolerance); });
  const long width = std::lround(kScenePaper.x * kPixelsPerMillimetre) + 1;
  const long height = std::lround(kScenePaper.y * kPixelsPerMillimetre) + 1;
  std::remove("scene.ppm");
  run("gs -q -dBATCH -dNOPAUSE -dNOEPS -sDEVICE=ppmraw -r72 -dFIXEDMEDIA -g" + std::to_string(width) + "x" +
      std::to_string(height) +
      " -o scene.ppm -c '<< /BeginPage {pop 0.5 0.5 translate} >> setpagedevice' -f scene.eps");
  return loadImage("scene.ppm");
}

/// The top left part that both images have.
Image cropped(const Image& image, int width, int height) {
  Image part = {width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) part.pixels.push_back(image.at(x, y));
  }
  return part;
}

class RandomDevices : public testing::TestWithParam<int> {
 protected:
  void TearDown() override { vCloseVexo(); }
  MessageCatcher messages;
};

TEST_P(RandomDevices, EveryDeviceDrawsTheSceneAsPngDoes) {
  const int block = GetParam();
  const std::vector<uint64_t> seeds = seedsOfBlock(block, kBlocks, kSeedsPerBlock, kFixedSeeds);
  if (seeds.empty()) GTEST_SKIP() << "VEXO_SEED runs in block 0 alone";
  const auto device = [this](Image (*draw)(const Scene&), bool eps = false) {
    return [this, draw, eps](const Scene& scene) {
      messages.take();
      Verdict verdict;
      verdict.live = onRaster(vPng, "scene.png", scene, eps ? &verdict.leeways : nullptr);
      const Reports live = messages.take();
      verdict.other = draw(scene);
      verdict.newErrors = newErrors(live, messages.take());
      if (verdict.other.width != verdict.live.width || verdict.other.height != verdict.live.height) {
        verdict.mismatch = std::to_string(verdict.other.width) + " x " + std::to_string(verdict.other.height) +
                           " pixels where PNG has " + std::to_string(verdict.live.width) + " x " +
                           std::to_string(verdict.live.height);
        const int width = std::min(verdict.live.width, verdict.other.width);
        const int height = std::min(verdict.live.height, verdict.other.height);
        verdict.live = cropped(verdict.live, width, height);
        verdict.other = cropped(verdict.other, width, height);
      }
      return verdict;
    };
  };
  const std::vector<std::pair<std::string, SceneJudge>> paths = {
      {"BMP", device([](const Scene& s) { return onRaster(vBmp, "scene.bmp", s); })},
      {"XWD", device([](const Scene& s) { return onRaster(vXwd, "scene.xwd", s); })},
      {"SUNRAS", device([](const Scene& s) { return onRaster(vSunras, "scene.ras", s); })},
      {"EPS", device(onEps, true)},
  };
  const auto replay = [](uint64_t seed) {
    return "VEXO_SEED=" + std::to_string(seed) +
           " random_devices_test --gtest_filter='RandomDevices.EveryDeviceDrawsTheSceneAsPngDoes/Devices_0'";
  };
  judgeSeedsButOpenFaults(seeds, paths, kOpenFaults, randomScene, VEXO_JUDGE_OUTPUT, replay);
}

INSTANTIATE_TEST_SUITE_P(, RandomDevices, testing::Range(0, kBlocks),
                         [](const auto& test) { return "Devices_" + std::to_string(test.param); });

}  // namespace
}  // namespace vexo::test
