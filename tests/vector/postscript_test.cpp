/// The PostScript devices, judged by Ghostscript.
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <sstream>
#include <vector>

#include "kernel/device/driver.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/scoped.h"
#include "tests/support/image.h"
#include "tests/vector/scene.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Draws small figures through the library's PostScript devices, closes the device so that the file
// is complete, and then judges the text of the file or what Ghostscript makes of it. A test
// nominates a device, draws, and asks for the document's text, its rendered pages, the box that it
// declares or the box of its ink. The helpers for text, pages and declared box close the device
// themselves, but the one for the ink's box reads the file as it lies on disk, so something must
// have closed the device before it. Lengths are in millimetres in the drawing calls and in points
// in the boxes.
constexpr char kFile[] = "figure.eps";
constexpr float kPointsPerMillimetre = 72 / 25.4f;
constexpr int32_t kRedPixel = 0xFF0000, kGreenPixel = 0x00FF00, kBluePixel = 0x0000FF;
// Numbers of the options in the flat list of number and value pairs that `vEpsexp` takes. For
// `kBox` the tests expect 0 to put the whole plot's box in the header, 1 to put the ink's box in
// the trailer, and 2 to put the ink's box in the header.
enum Option : int { kColours = 1, kOrientation = 2, kBox = 3 };

/// 100 x 50 mm.
void nominateFigure(const std::vector<int>& options = {}, int channelMode = 0, VPoint2D margin = {}) {
  // The count is that of the integers, not of the pairs: `{kBox, 2}` passes 2. Without options it
  // is 0.
  vEpsexp(100, 50, margin.x, margin.y, static_cast<int>(options.size()), options.data());
  // A channel mode of 0 keeps the form that the device has already, which without a configuration
  // file ends its records with carriage returns; -1 asks for a listing, with line feeds.
  vSetDeviceFilename(kFile, channelMode);
}

std::string document(const std::string& name = kFile) {
  // The trailer, and with box 2 the header's final box, are there only once the device is closed.
  // Tests call this again after the device is closed, which just reads the file once more.
  vCloseDevice();
  return readFile(name);
}

/// The document as one line.
std::string program() {
  // The carriage returns are deleted and not replaced by spaces, so an expected string may run
  // across the end of a record without knowing where it falls.
  std::string text = document();
  std::erase(text, '\r');
  return text;
}

size_t occurrences(const std::string& text, std::string_view part) {
  size_t count = 0;
  // The search goes on one character after the last hit, so overlapping hits count too: "aa"
  // occurs twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

/// A figure's page at ten pixels to the millimetre.
struct Page {
  Image image;
  // The image's rows run downwards and the figure's y upwards. In an image 500 high, the point
  // (12, 12) is column 120 of row 499 - 120 = 379. A y of 50 would give row -1, so points must
  // stay below the top edge.
  int32_t at(float x, float y) const { return image.at(nint(10 * x), image.height - 1 - nint(10 * y)); }

  /// How many of the pixels along a level line are not white.
  int inkAlong(float x1, float x2, float y) const {
    int count = 0;
    // The pixel at the right end is not counted, so a solid line from 5 to 65 mm gives 600 and not
    // 601.
    for (int x = nint(10 * x1); x < nint(10 * x2); ++x) count += at(static_cast<float>(x) / 10, y) != kWhitePixel;
    return count;
  }
};

/// Ghostscript must have nothing to say about the file.
std::vector<Page> render() {
  vCloseDevice();
  // 254 dots to the inch are 10 to the millimetre, and 1000 x 500 pixels are therefore a page of
  // 100 x 50 mm. Whatever a larger figure draws beyond that is not in the image. Anything that the
  // command prints fails the test.
  EXPECT_EQ(run(std::string("gs -q -dBATCH -dNOPAUSE -dNOEPS -sDEVICE=ppmraw -r254 -g1000x500 -o page%d.ppm ") + kFile),
            "");
  std::vector<Page> pages;
  // The name is set inside the condition from the number of pages found so far, and each file is
  // removed once it is loaded. A page left behind would be counted by a later call whose document
  // has fewer pages.
  for (std::string name; fs::exists(name = "page" + std::to_string(pages.size() + 1) + ".ppm"); fs::remove(name)) {
    pages.push_back({loadImage(name)});
  }
  return pages;
}

// Reads on from where the stream stands, so repeated calls give the boxes of one page after
// another. The numbers come as left, bottom, right, top, while a `Box2` is initialised as xmin,
// xmax, ymin, ymax.
std::optional<Box2> boxAfter(std::istream& text, std::string_view comment) {
  Box2 box;
  for (std::string word; text >> word;) {
    if (word == comment && text >> box.xmin >> box.ymin >> box.xmax >> box.ymax) return box;
    // "(atend)" is no number and leaves the stream in a failed state. Without this the loop would
    // end there and never reach the box in the trailer.
    text.clear();
  }
  return std::nullopt;
}

Box2 declaredBox(const std::string& name = kFile) {
  // Reading the document closes the device, so where both boxes are wanted this one has to be
  // asked for before `inkedBox`. A document without a box in numbers makes `value()` throw, which
  // fails the test.
  std::istringstream text(document(name));
  return boxAfter(text, "%%BoundingBox:").value();
}

/// Round the marks of all the pages.
Box2 inkedBox(const std::string& name = kFile) {
  // The bbox device reports a box for each page and draws nothing. The first page's box is the
  // start, and the others widen it by their two corners.
  std::istringstream text(run("gs -q -dBATCH -dNOPAUSE -dNOEPS -sDEVICE=bbox " + name));
  Box2 box = boxAfter(text, "%%HiResBoundingBox:").value();
  while (const auto page = boxAfter(text, "%%HiResBoundingBox:")) {
    box.widen(page->low());
    box.widen(page->high());
  }
  return box;
}

/// The declared box may fall short by a point and half the widest line, which it ignores, and be too large by `slack`
/// points.
void expectBoxEnclosesInk(float slack, const std::string& name = kFile, float widestLine = 0) {
  const Box2 box = declaredBox(name);
  const Box2 ink = inkedBox(name);
  // Each entry is how far the declared box lies outside the ink on one side: positive where there
  // is room to spare, negative where ink sticks out.
  const std::array room = {ink.xmin - box.xmin, ink.ymin - box.ymin, box.xmax - ink.xmax, box.ymax - ink.ymax};
  const float shortfall = 1 + widestLine * kPointsPerMillimetre / 2;
  EXPECT_THAT(room, testing::Each(testing::AllOf(testing::Ge(-shortfall), testing::Le(slack))));
}

void drawCells(VLimits2D box) {
  // The cells go row by row from the top: red and green in the upper row, blue and black in the
  // lower. The limits are given as xmin, xmax, ymin, ymax.
  const int cells[] = {kRed, kGreen, kBlue, kBlack};
  vDrawCellArray(box.xmin, box.ymin, box.xmax, box.ymax, 2, 2, 1, 1, 2, 2, cells);
}

void useOutlinedHelvetica(float size) {
  const int outlined[] = {0, 0, 0, -1, 0};
  vSetCharFont(101);
  vSetFontFillStyle(outlined);
  vSetCharSize(size, size);
}

using PostScript = VectorDeviceTest;

TEST_F(PostScript, RendersATwoPageSceneInItsColours) {
  nominateFigure();
  vSetLineColour(kRed);
  fillSquareWithHole();
  vSetLineColour(kBlue);
  vSetLineWidth(1);
  vMoveTo2D(80, 25);
  // Clockwise from the right of the centre (70, 25) to its top is three quarters of a circle of
  // radius 10, by way of (70, 15) and (60, 25). The point (77.1, 32.1) lies on the quarter that is
  // left out and must stay white.
  vDrawArcTo2D(70, 25, 70, 35, V_CLOCKWISE);
  vSetBrokenLine(1);
  drawLine(5, 5, 65, 5);

  vNewDrawing();
  // Nothing is set anew after the page change, so this line shows whether colour, width and dashes
  // carry over to the next page.
  drawLine(5, 5, 65, 5);
  vSetBrokenLine(0);
  drawCells({60, 90, 20, 40});
  vSetLineWidth(0.2f);
  vSetLineColour(kGreen);
  useOutlinedHelvetica(15);
  drawText(5, 20, "I\xE9I");

  const std::vector<Page> pages = render();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].at(12, 12), kRedPixel);
  EXPECT_EQ(pages[0].at(25, 23), kWhitePixel);
  EXPECT_EQ(pages[0].at(70, 15), kBluePixel);
  EXPECT_EQ(pages[0].at(60, 25), kBluePixel);
  EXPECT_EQ(pages[0].at(77.1f, 32.1f), kWhitePixel);
  // The dashed line is 60 mm or 600 pixels long, and four sixths of it are 400.
  for (const Page& page : pages) {
    EXPECT_EQ(page.at(7, 5), kBluePixel);
    EXPECT_NEAR(page.inkAlong(0, 100, 5), 400, 20) << "dashes of 4 mm in 6";
  }
  EXPECT_EQ(pages[1].at(12, 12), kWhitePixel);
  EXPECT_EQ(pages[1].at(60.5f, 39.5f), kRedPixel);
  EXPECT_EQ(pages[1].at(89.5f, 39.5f), kGreenPixel);
  EXPECT_EQ(pages[1].at(60.5f, 20.5f), kBluePixel);
  EXPECT_EQ(pages[1].at(89.5f, 20.5f), kBlackPixel);
  EXPECT_EQ(pages[1].at(70, 41), kWhitePixel);
  EXPECT_EQ(pages[1].at(70, 19), kWhitePixel);
  // The strokes are 0.2 mm or 2 pixels wide, and Ghostscript inks each pixel that a stroke
  // touches, so one side of the letter takes about 3 pixels and the two sides 6.
  EXPECT_NEAR(pages[1].inkAlong(5, 10, 25), 6, 3) << "the two sides of a hollow I";
  EXPECT_NEAR(pages[1].inkAlong(22, 30, 25), 6, 3) << "the second I, beyond the accented letter";
}

TEST_F(PostScript, HatchesStylesAbove16AsTheFirstSixteen) {
  nominateFigure();
  const VLimits2D box = {10, 90, 10, 40};
  vRfill(21, 0, &box);  // style 5: crossed at 0 and 90 degrees, 2 mm apart
  const std::vector<Page> pages = render();
  ASSERT_EQ(pages.size(), 1u);
  int ink = 0;
  for (float y = 11; y < 39; y += 0.1f) ink += pages[0].inkAlong(11, 89, y);
  // The measured area is 78 x 28 mm, 218,400 pixels. Lines a pixel wide every 20 pixels in both
  // directions ink about a tenth of it. The limits of a fortieth and a quarter leave room for
  // thicker lines, but not for an empty or a solid fill.
  const int pixels = 780 * 280;
  EXPECT_GT(ink, pixels / 40);
  EXPECT_LT(ink, pixels / 4);
}

/// The runs of ink along a thin level line near `y` mm of an image with `perMillimetre` pixels to the millimetre, as
/// pairs of the first and the last column, in millimetres.
std::vector<std::pair<float, float>> inkRuns(const Image& image, float perMillimetre, float y) {
  std::vector<std::pair<float, float>> runs;
  // The level is rounded to a row, which may miss a thin line by one row, so this is only a first
  // guess.
  int row = image.height - 1 - nint(perMillimetre * y);
  const auto inkIn = [&image](int r) {
    int count = 0;
    for (int x = 0; x < image.width; ++x) count += image.at(x, r) != kWhitePixel;
    return count;
  };
  // Takes the row with the most ink among three. The list is built before `row` changes, so both
  // candidates are neighbours of the first guess, and a tie keeps the row chosen so far.
  for (const int nearby : {row - 1, row + 1}) row = inkIn(nearby) > inkIn(row) ? nearby : row;
  for (int x = 0; x < image.width; ++x) {
    if (image.at(x, row) == kWhitePixel) continue;
    const float at = static_cast<float>(x) / perMillimetre;
    // A pixel beside an inked one lengthens the current run. A run of one column has equal ends,
    // and a run's length is the distance between its columns, a pixel less than its ink.
    if (x > 0 && image.at(x - 1, row) != kWhitePixel) {
      runs.back().second = at;
    } else {
      runs.emplace_back(at, at);
    }
  }
  return runs;
}

// A fitted pattern puts whole repeats on a line, centred so that both ends have the same dash, as the image devices do.
TEST_F(PostScript, CentresTheWholeRepeatsOfAFittedPatternOnEachLine) {
  const auto draw = [] {
    vSetBrokenLine(1);  // dashes of 4 mm in 6
    drawLine(10, 25, 90, 25);
  };
  nominateFigure();
  draw();
  const Page page = render().at(0);
  const auto runs = inkRuns(page.image, 10, 25);
  // The 13 repeats give 12 whole dashes, 13 gaps and a half dash at either end. The half dashes of
  // 2 mm each take 1 mm of what is left over, which makes 3 mm: 12 x 4 + 13 x 2 + 2 x 3 = 80.
  ASSERT_EQ(runs.size(), 14u);
  // 80 mm hold 13 repeats and a third: the two ends share the 2 mm that are left beside 13 repeats.
  EXPECT_NEAR(runs.front().first, 10, 0.15);
  EXPECT_NEAR(runs.front().second - runs.front().first, 3, 0.2);
  EXPECT_NEAR(runs.back().second, 90, 0.15);
  EXPECT_NEAR(runs.back().second - runs.back().first, 3, 0.2);

  // The image device at 72 dots to the inch, and the figure as Ghostscript draws it at that resolution.
  constexpr float kDotsPerMillimetre = 72 / 25.4f;
  vPng();
  vSetDeviceFilename("figure.png", 0);
  setPaper({100, 50});
  draw();
  vCloseDevice();
  nominateFigure();
  draw();
  vCloseDevice();
  // The page of 283.46 x 141.73 points is rounded up to whole pixels, so that the right and top
  // edges are on it.
  run(std::string("gs -q -dBATCH -dNOPAUSE -dNOEPS -sDEVICE=ppmraw -r72 -g284x142 -o low.ppm ") + kFile);
  const auto png = inkRuns(loadImage("figure.png"), kDotsPerMillimetre, 25);
  const auto eps = inkRuns(loadImage("low.ppm"), kDotsPerMillimetre, 25);
  // The image device rounds each end to the nearest pixel, Ghostscript inks every pixel that the line touches.
  const float pixel = 1.01f / kDotsPerMillimetre;
  ASSERT_EQ(png.size(), eps.size());
  for (size_t i = 0; i < png.size(); ++i) {
    EXPECT_NEAR(png[i].first, eps[i].first, pixel) << i;
    EXPECT_NEAR(png[i].second, eps[i].second, pixel) << i;
  }
}

// A wide polyline is one path, joined at its corners, and costs hardly more than a thin one.
TEST_F(PostScript, JoinsTheSidesOfAWidePolyline) {
  // Sides 30 mm high go up and down 0.4 mm apart, so 200 of them reach from x = 10 to 90.
  const auto zigzag = [](float width, int sides) {
    vSetLineWidth(width);
    vMoveTo2D(10, 10);
    for (int i = 1; i <= sides; ++i) vDrawLineTo2D(10 + 0.4f * static_cast<float>(i), i % 2 == 0 ? 10.0f : 40.0f);
  };
  nominateFigure();
  vSetLineWidth(2);
  drawLine(10, 10, 50, 10);
  vDrawLineTo2D(50, 40);
  const Page page = render().at(0);
  // The first side ends at x = 50 and the second begins at y = 10, so (50.3, 9.7) lies in neither
  // and has ink only if the corner is joined. The joined corner's tip is at (51, 9), and the next
  // point lies beyond it.
  EXPECT_NE(page.at(50.3f, 9.7f), kWhitePixel) << "the outer corner";
  EXPECT_EQ(page.at(51.3f, 8.7f), kWhitePixel);

  nominateFigure();
  zigzag(0, 200);
  const size_t thin = document().size();
  nominateFigure();
  zigzag(2, 200);
  // Outlining or stroking the 200 sides one by one would cost far more than the 100 bytes allowed
  // here.
  EXPECT_LT(document().size(), thin + 100);
}

TEST_F(PostScript, KeepsEachLineInItsOwnPattern) {
  nominateFigure();
  vSetBrokenLine(1);
  // The printer dashes only the chords of an arc; a straight line in a fitted pattern is left to the kernel.
  const std::pair<DriverOp, Point2> steps[] = {{DriverOp::MoveTo, {5, 5}},  {DriverOp::LineTo, {65, 5}},
                                               {DriverOp::MoveTo, {5, 15}}, {DriverOp::SolidLineTo, {65, 15}},
                                               {DriverOp::MoveTo, {5, 25}}, {DriverOp::LineTo, {65, 25}}};
  // Gives the operations straight to the driver. With `onepath` unset a `LineTo` in this pattern
  // must be refused; with it set, as for a chord, each operation must be taken. The short circuit
  // keeps the other operations from being offered twice.
  for (const auto& [op, point] : steps) {
    setDevicePoint(point + Point2{0, 0.05f}, 0);
    EXPECT_FALSE(op == DriverOp::LineTo && offer(op));
    const ScopedValue chord(vexo10_.onepath, true);
    EXPECT_TRUE(offer(op));
  }
  // A unit of the page is 0.06 points, so a millimetre is 47.244 units: the dash of 4 mm is
  // 188.976, the gap of 2 mm is 94.488, and the point (5, 15.05) is 236 711. The pattern must be
  // switched off for the solid line and back on for the one after it.
  EXPECT_THAT(program(), ContainsRegex("\\[ 188.976   94.488\\] 0 setdash .* l 236 711 m s 236 711 m \\[\\] 0 setdash "
                                       ".* l 236 1183 m s 236 1183 m \\[ 188.976   94.488\\] 0 setdash "));
  const Page page = render().at(0);
  EXPECT_NEAR(page.inkAlong(0, 100, 5), 400, 20);
  EXPECT_NEAR(page.inkAlong(0, 100, 15), 600, 2);
  EXPECT_NEAR(page.inkAlong(0, 100, 25), 400, 20);
}

TEST_F(PostScript, DeclaresTheBoxOfTheInkInEveryOrientation) {
  for (const int box : {0, 1, 2}) {
    for (const int orientation : {-1, 0, 1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "box " << box << ", orientation " << orientation);
      nominateFigure({kOrientation, orientation, kBox, box});
      // Box 0 declares the whole plot whatever is drawn, so ink has to reach from corner to corner
      // for the box to fit it within the slack.
      if (box == 0) drawLine(0, 0, 100, 50);
      vSetLineWidth(2);
      vMoveTo2D(30, 20);
      vDrawArcTo2D(20, 20, 20, 30, V_CLOCKWISE);
      vNewDrawing();
      drawCells({60, 80, 25, 45});
      expectBoxEnclosesInk(1.1f, kFile, 2);
      EXPECT_EQ(occurrences(document(), "BoundingBox: (atend)"), box == 1 ? 1u : 0u);
    }
  }
}

// The whole figure is 283.46 x 141.73 points: rounded to the nearest point, its box would cut off the right side.
TEST_F(PostScript, KeepsTheFarEdgesOfTheWholeFigureInItsBox) {
  for (const int orientation : {0, 1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "orientation " << orientation);
    nominateFigure({kOrientation, orientation, kBox, 0});
    vMoveTo2D(0, 0);
    for (const VPoint2D corner : {VPoint2D{100, 0}, {100, 50}, {0, 50}, {0, 0}}) vDrawLineTo2D(corner.x, corner.y);
    const Box2 box = declaredBox();
    const Box2 ink = inkedBox();
    const std::array room = {ink.xmin - box.xmin, ink.ymin - box.ymin, box.xmax - ink.xmax, box.ymax - ink.ymax};
    // The box is the plot's: only half of the hairline along an edge may stray beyond it.
    constexpr float kHalfHairline = 0.5f * 72 / 1200;
    // Half the hairline is 0.03 points, so ink may stick out by 0.045. Rounding outwards to a
    // whole point adds at most 1 on the other side of the limit.
    EXPECT_THAT(room, testing::Each(testing::AllOf(testing::Ge(-1.5f * kHalfHairline), testing::Le(1))));
  }
}

TEST_F(PostScript, PutsOffsetsAndTurnedPagesIntoTheBox) {
  for (const auto [width, height] : {VPoint2D{200, 150}, VPoint2D{150, 200}}) {
    vEps(2, 30, 7, width, height, width - 40, height - 40);
    fillBox({5, 25, 60, 100});
    expectBoxEnclosesInk(1.1f, "EPS.OUT");

    // The same figure with a second page whose paper has its sides swapped. That page alone is
    // turned, hence the single "270 rotate", and one box must hold the ink of both.
    vEps(2, 30, 7, width, height, width - 40, height - 40);
    fillBox({5, 25, 60, 100});
    vNewDrawing();
    setPaper({height - 40, width - 40});
    fillBox({5, 25, 60, 100});
    expectBoxEnclosesInk(1.1f, "EPS.OUT");
    EXPECT_EQ(occurrences(document("EPS.OUT"), "270 rotate"), 1u);
  }
}

/// A string 6 mm high in the middle of a figure of 200 by 200 mm.
void drawTurnedText(int font, float angle, const char* text) {
  // The figure is larger than the page that `render` makes, so text drawn here is judged by its
  // boxes and not by pixels.
  vEpsexp(200, 200, 0, 0, 0, nullptr);
  vSetDeviceFilename(kFile, 0);
  vSetCharFont(font);
  vSetCharSize(6, 6);
  vSetStrAngle(angle);
  drawText(100, 100, text);
}

TEST_F(PostScript, EnclosesTextAtAnyAngleInEveryFont) {
  int angle = 0;
  for (const int font : {101, 0, 100, 102, 103, 104, 105, 106, 107, 108, 170, 171}) {
    SCOPED_TRACE(font);
    // Each font gets the next angle: twelve fonts in steps of 30 degrees go once round the circle,
    // from 0 to 330.
    drawTurnedText(font, static_cast<float>(std::exchange(angle, angle + 30)),
                   font == 101 ? "Mg\xC6\xC6\xC6\xC6" : "Wiggly Text");
    expectBoxEnclosesInk(15 * kPointsPerMillimetre);
  }
}

/// How far each side of the declared box lies outside the ink: left, bottom, right, top, in points.
std::array<float, 4> roomRoundInk(const std::string& name = kFile) {
  const Box2 box = declaredBox(name);
  const Box2 ink = inkedBox(name);
  return {ink.xmin - box.xmin, ink.ymin - box.ymin, box.xmax - ink.xmax, box.ymax - ink.ymax};
}

// The box holds the whole width of every stroke and is rounded outwards, so that a reader that crops to it keeps every
// mark; text is bounded by the extent of its string.
TEST_F(PostScript, DeclaresABoxThatHoldsWideStrokesAndHugsText) {
  nominateFigure();
  vSetLineWidth(2);
  drawLine(20, 20, 80, 20);
  // 20 and 80 mm are 56.69 and 226.77 points, and the line reaches from 19 to 21 mm: 53.86 to 59.53 points.
  EXPECT_EQ(declaredBox(), (Box2{56, 227, 53, 60}));

  for (const int lineEnd : {0, 1, 2}) {
    nominateFigure();
    vSetLineEnd(lineEnd);
    vSetLineWidth(1.5f);
    const VPoint2D frame[] = {{10, 10}, {90, 10}, {90, 40}, {10, 40}, {10, 10}};
    vMoveTo2D(frame[0].x, frame[0].y);
    // The first corner is where the pen already stands, so the path opens with a side of no
    // length, which must not upset the box.
    for (const VPoint2D corner : frame) vDrawLineTo2D(corner.x, corner.y);
    vSetLineWidth(3);
    drawLine(30, 25, 70, 30);
    EXPECT_THAT(roomRoundInk(), testing::Each(testing::AllOf(testing::Ge(0), testing::Le(1.5f)))) << lineEnd;
  }

  int angle = 0;
  for (const int font : {101, 0, 102, 103, 105, 170}) {
    SCOPED_TRACE(font);
    drawTurnedText(font, static_cast<float>(std::exchange(angle, angle + 50)),
                   font == 101 ? "Mg\xC6\xC6 jumps" : "Wiggly Text");
    // The string's box reaches from below the descenders to above the accents of capitals, a third of the font's size
    // more than many strings need, and its turned box adds that along both axes.
    EXPECT_THAT(roomRoundInk(), testing::Each(testing::AllOf(testing::Ge(0), testing::Le(7 * kPointsPerMillimetre))));
  }
}

TEST_F(PostScript, MeasuresTextAsThePrinterSetsIt) {
  constexpr char kText[] = "Hamburgefonstiv 0123, (WAVE) jumps";
  for (const int font : {100, 101, 102, 103, 105, 107, 108, 170, 171}) {
    for (const int weight : {0, 1}) {
      vEpsexp(200, 50, 0, 0, 0, nullptr);
      vSetDeviceFilename(kFile, 0);
      vSetCharFont(font);
      vSetFontWeight(weight);
      vSetCharSize(4, 4);
      drawText(10, 10, kText);
      VPoint3D end;
      // Where the pen stands after the string is the width that the library reckons with; the
      // right edge of the ink is what Ghostscript's font gives. It is asked for while the device
      // is still open, and the file is closed before the ink is measured.
      vEnqSpacePos(&end);
      vCloseDevice();
      EXPECT_NEAR(inkedBox().xmax / kPointsPerMillimetre, end.x, 0.025f * end.x) << font << ", weight " << weight;
    }
  }
}

TEST_F(PostScript, WritesItsHeaderPagesAndTrailer) {
  // The list is faulty on purpose: a box value of -4, an unknown option 99 and an option without
  // its value. The header must then hold the plot's box with its margins of 2 and 3 mm, rounded
  // outwards: -5.67, -8.50, 289.13 and 150.24 points become -6, -9, 290 and 151.
  nominateFigure({kBox, -4, 99, 1, kOrientation}, 0, {2, 3});
  vDevatt(102);
  setPaper({100, 50}, 3);
  // A new drawing is also asked for after the last line, and it must not add a page: the trailer
  // says 3.
  for (int page = 0; page < 3; ++page) {
    drawLine(0, 0, 1, 1);
    vNewDrawing();
  }
  const std::string text = document();
  EXPECT_THAT(text, StartsWith("\x1B[5i %!PS-Adobe-2.0\r%%Title: VEXO-F GRAPHICS.(PIXEL)\r%%CreationDate: "));
  EXPECT_THAT(text, HasSubstr("\r%%Pages: (atend)\r%%BoundingBox: -6 -9 290 151\r%%EndComments\r%%Page: page1 1\r"));
  EXPECT_THAT(text, HasSubstr("%End page\r%%Page: page3 3\r%Begin page\rstatusdict begin\r2 setpapertray \rend\r"
                              "0 0 translate 0.060 0.060 scale 1 setmiterlimit "));
  EXPECT_THAT(text, EndsWith("showpage \r%End page\r%%Trailer\r%%Pages: 3\r%%EOF\r\x1B[4i\r"));
  EXPECT_EQ(occurrences(program(), "/#copies 2 def showpage "), 3u);
  EXPECT_EQ(text.find('\n'), std::string::npos);

  // Setting a colour draws nothing, yet the file must still be a whole document with an empty box.
  nominateFigure();
  vSetLineColour(kRed);
  EXPECT_THAT(document(), testing::AllOf(StartsWith("%!"), EndsWith("%%BoundingBox: 0 0 0 0\r%%EOF\r")));
}

TEST_F(PostScript, ClaimsToBeEncapsulatedOnlyWithOnePage) {
  // Ghostscript's -dEPSCrop crops each page of an encapsulated figure to its box, and leaves a document's pages whole.
  const auto firstPageWidth = [] {
    run(std::string("gs -q -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pgmraw -r72 -o cropped%d.pgm ") + kFile);
    return loadImage("cropped1.pgm").width;
  };
  for (const int box : {1, 2}) {
    for (const int channelMode : {0, -1}) {
      for (const int pages : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "box " << box << ", channel " << channelMode << ", pages " << pages);
        nominateFigure({kBox, box}, channelMode);
        for (int page = 0; page < pages; ++page) {
          if (page > 0) vNewDrawing();
          drawLine(10, 10, 20, 20);
        }
        const std::string text = document();
        const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
        EXPECT_EQ(firstLine, pages == 1 ? "%!PS-Adobe-2.0 EPSF-2.0" : "%!PS-Adobe-2.0");
        EXPECT_EQ(occurrences(text, "%%BoundingBox: (atend)"), box == 1 ? 1u : 0u);
        // Only box 2 puts its numbers in the header; the rest of the loop compares those with the
        // cropped page.
        if (box == 1) continue;
        expectBoxEnclosesInk(1.1f);
        const float boxWidth = declaredBox().width();
        EXPECT_EQ(firstPageWidth() == nint(boxWidth), pages == 1) << boxWidth;
      }
    }
  }
}

TEST_F(PostScript, GivesBlankPagesTheEmptyBoxThatGhostscriptFinds) {
  for (const int box : {1, 2}) {
    // With margins that are not zero, a margin added to a box without ink would show.
    nominateFigure({kBox, box}, 0, {2, 3});
    vSetLineColour(kRed);
    vNewDrawing();
    const Box2 declared = declaredBox();
    EXPECT_EQ(declared, inkedBox()) << "box " << box;
    EXPECT_EQ(declared, Box2{}) << "box " << box;
  }
  // A blank page adds nothing to the box of the others.
  nominateFigure({kBox, 2});
  vNewDrawing();
  fillBox({60, 80, 25, 45});
  expectBoxEnclosesInk(1.1f);
}

TEST_F(PostScript, DescribesEachPreset) {
  const struct {
    void (*nominate)();
    const char* file;
    float width;
    const char* setUp;
  } presets[] = {{vLps40, "LPS40.OUT", 293, "0 831 translate 270 rotate"},
                 {vLn03r, "LN03R.OUT", 284.5f, "18 820 translate 270 rotate"},
                 {dl2150_, "DL2150.OUT", 290.5f, "14 823 translate 270 rotate"},
                 {vLaserw, "LASERW.OUT", 284.5f, "14 824 translate 270 rotate"}};
  for (const auto& preset : presets) {
    preset.nominate();
    VPoint2D size;
    int mode = 0;
    vEnqDrawingLimits(&size, &mode);
    EXPECT_EQ(size.x, preset.width);
    vSetLineColour(kRed);
    drawLine(0, 0, 1, 1);
    // The red line must come out as a grey of 0.2, since these presets do not write colours.
    EXPECT_THAT(document(preset.file), testing::AllOf(HasSubstr(preset.setUp), HasSubstr("0.200 0.200 0.200 sc")));
  }
}

TEST_F(PostScript, MapsAndClampsColourModes) {
  const auto colourMode = [] {
    int count = 0, mode = 0;
    vEnqColourInfo(&count, &mode);
    return mode;
  };
  // Pairs of the mode asked for and the mode reported: 0 becomes 1, -1 becomes -2, 4 stays, and 3
  // and 5 become 2.
  for (const auto& [given, taken] : {std::pair{0, 1}, {3, 2}, {-1, -2}, {4, 4}, {5, 2}}) {
    vEps(given, 0, 0, 100, 100, 100, 100);
    EXPECT_EQ(colourMode(), taken);
  }
  vPostgn(4, 0, 0, 10, 10, 10, 10);
  EXPECT_EQ(colourMode(), 4);

  nominateFigure({kColours, 7});
  vSetLineColour(vTrueCol(0.2f, 0.4f, 0.6f));
  fillBox({0, 10, 0, 10});
  const int cell = vTrueCol(0.6f, 0.4f, 0.2f);
  vDrawCellArray(20, 0, 30, 10, 1, 1, 1, 1, 1, 1, &cell);
  const Page page = render().at(0);
  // The shares 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153, or 33, 66 and 99 in hexadecimal. The
  // cell has them in reverse, so swapped channels would show.
  EXPECT_EQ(page.at(5, 5), 0x336699);
  EXPECT_EQ(page.at(25, 5), 0x996633);
}

TEST_F(PostScript, ForcesOnlyThinLinesToBlackInColourModeZero) {
  nominateFigure({kColours, 0});
  vMoveTo2D(0, 0);
  vexo46_.rgb = {1, 0, 0};
  vexo10_.ival = kRed;
  // The colour is defined and selected at the driver itself, so that it is the driver's own choice
  // between black and red that the text below shows.
  for (const DriverOp op : {DriverOp::ColourDefine, DriverOp::LineColour}) ASSERT_TRUE(offer(op));
  drawLine(0, 10, 1, 10);
  vDisplayStr("A");
  const int cells[] = {0, 255};
  vDrawCellArray(20, 0, 30, 10, 2, 1, 1, 1, 2, 1, cells);
  // The line to (1, 10) mm, 47 472 in the page's units, is black, while the letter after it is
  // red.
  EXPECT_THAT(program(), ContainsRegex("0.0 0.0 0.0 sc .* 47 472 l .* 1.0 0.0 0.0 sc .A. show 0.0 0.0 0.0 sc "));
  // An image of 2 columns, 1 row and 8 bits a sample: the cells 0 and 255 go out as the bytes 00
  // and ff.
  EXPECT_THAT(program(), HasSubstr("2 1 8 [2 0 0 -1 0 1] {<00ff>} image nxl restore "));
}

TEST_F(PostScript, TakesItsUnitAndFormFromTheConfiguration) {
  writeFile("VEXO.CON", "POSTSCRIPT=8\nLASERW=9\nPOSTFORMAT=YES\n");
  // A unit number leads to a file through the variable FORT and that number: unit 8 of POSTSCRIPT
  // writes "eight", and unit 9 of LASERW writes "nine".
  setenv("FORT8", "eight", 1);
  setenv("FORT9", "nine", 1);
  for (const auto nominate : {vLn03r, vLaserw}) {
    nominate();
    drawLine(0, 0, 1, 1);
  }
  for (const char* name : {"eight", "nine"}) EXPECT_THAT(document(name), StartsWith("%!PS-Adobe-2.0 EPSF-2.0\n"));

  // Naming the file keeps the form unless the program asks for another.
  for (const auto& [mode, lineEnd] : {std::pair{0, '\n'}, {-1, '\n'}, {1, '\r'}}) {
    vLaserw();
    vSetDeviceFilename(kFile, mode);
    drawLine(0, 0, 1, 1);
    EXPECT_THAT(document(), StartsWith(std::string("%!PS-Adobe-2.0 EPSF-2.0") + lineEnd)) << "mode " << mode;
  }
}

TEST_F(PostScript, AdjustsSizesThatCannotBe) {
  // The drawing area is 120 mm wide on a paper of 100 mm, so it has to be cut down and reported.
  vEps(2, 0, 0, 100, 150, 120, 130);
  drawLine(0, 0, 1, 1);
  EXPECT_EQ(messages.take(), Reports{error(Message::DrawingAreaReduced)});
  for (const float size : {0.0f, -1.0f, NAN, INFINITY, 1e30f}) {
    // The size serves as the margins too, and the option count is -1 with no list. One report is
    // expected for all of it, and a figure that can still be drawn on.
    vEpsexp(size, 50, size, size, -1, nullptr);
    vSetDeviceFilename(kFile, 0);
    EXPECT_EQ(messages.take(), Reports{error(Message::DrawingAreaReduced)});
    fillBox({0, 10, 0, 10});
    EXPECT_EQ(render().at(0).at(5, 5), kBlackPixel);
  }

  // Offsets that are not finite are taken as none, so the figure lands where it would without them.
  const auto drawOffset = [](float offset, const char* name) {
    vEps(2, offset, -offset, 200, 150, 160, 110);
    vSetDeviceFilename(name, 0);
    fillBox({5, 25, 60, 100});
    vCloseDevice();
  };
  drawOffset(0, "reference.eps");
  for (const float offset : {NAN, INFINITY, -1e30f}) {
    drawOffset(offset, kFile);
    EXPECT_EQ(messages.take(), Reports{error(Message::DrawingAreaReduced)}) << offset;
    // The boxes must be equal, not merely close: a bad offset has to leave no trace in the
    // placement.
    EXPECT_EQ(inkedBox(), inkedBox("reference.eps")) << offset;
  }
}

TEST_F(PostScript, TakesDefaultsForMissingOptions) {
  // Four entries are announced and none given. That is reported, and the defaults hold: colour,
  // upright, and the ink's box in the trailer.
  vEpsexp(100, 50, 0, 0, 4, nullptr);
  vSetDeviceFilename(kFile, 0);
  EXPECT_EQ(messages.take(), Reports{error(Message::BadItemRange)});
  vSetLineColour(kRed);
  fillBox({0, 10, 0, 10});
  EXPECT_EQ(render().at(0).at(5, 5), kRedPixel) << "in colour and upright";
  EXPECT_THAT(document(), HasSubstr("%%BoundingBox: (atend)"));
}

TEST_F(PostScript, SurvivesDegenerateDashesAndCharacters) {
  nominateFigure();
  // Repeats far below a unit of the page and far beyond its size. What counts is that Ghostscript
  // reads the file without a message and finds one page.
  for (const float repeat : {1e-9f, 1e30f}) {
    const VBrokenLine style{2, repeat, repeat / 4, repeat / 8};
    vDashed(&style);
    drawLine(0, 0, 50, 20);
  }
  vSetCharSize(1e-6f, 1e-6f);
  vDisplayStr("speck");
  EXPECT_EQ(render().size(), 1u);
}

TEST_F(PostScript, InksTheDotsThatThinLinesOfNoLengthMake) {
  nominateFigure();
  vMoveTo2D(20, 25);
  vDot(0);
  drawLine(40, 25, 40, 25);
  // At 47.244 units to the millimetre both ends round to 2835 1181, so in the file this line has
  // no length either.
  drawLine(60, 25, 60.005f, 25.005f);
  // No width is left to a wide line of no length.
  vSetLineWidth(1);
  drawLine(80, 25, 80, 25);
  const Page page = render().at(0);
  // Looks at the 3 x 3 pixels round the point, as the dot may be rounded to a neighbour.
  const auto inkNear = [&page](float x, float y) {
    int count = 0;
    for (const float dx : {-0.1f, 0.f, 0.1f}) {
      for (const float dy : {-0.1f, 0.f, 0.1f}) count += page.at(x + dx, y + dy) != kWhitePixel;
    }
    return count;
  };
  for (const float x : {20, 40, 60}) EXPECT_GT(inkNear(x, 25), 0) << "the dot at " << x;
  EXPECT_EQ(inkNear(80, 25), 0);
}

TEST_F(PostScript, AWideArcKeepsItsFittedDashesRoundTheCircle) {
  nominateFigure();
  vSetBrokenLine(3);  // a dash of 6 mm and a dot of 1 mm every 10 mm
  vSetLineWidth(0.5f);
  vMoveTo2D(70, 25);
  // The arc ends where it starts, which means the full circle: radius 20 mm, 125.7 mm round.
  vDrawArcTo2D(50, 25, 70, 25, 1);
  const Page page = render().at(0);

  // Round the middle of the line: about two runs of ink for each of the 12.6 repeats, as much ink as the pattern.
  constexpr int kSamples = 2000;
  int runs = 0;
  int inked = 0;
  // The walk starts and ends at the same point, so comparing with the pixel before counts a run
  // that crosses the start once. A step is 0.063 mm, less than a pixel, so no gap is jumped over.
  bool before = page.at(70, 25) != kWhitePixel;
  for (int i = 1; i <= kSamples; ++i) {
    const double angle = 2 * std::numbers::pi * i / kSamples;
    const bool ink = page.at(static_cast<float>(50 + 20 * std::cos(angle)),
                             static_cast<float>(25 + 20 * std::sin(angle))) != kWhitePixel;
    runs += ink && !before;
    inked += ink;
    before = ink;
  }
  EXPECT_GE(runs, 22);
  EXPECT_LE(runs, 27);
  // The pattern inks 7 mm of every 10; the ink of pixels only touched at the ends of dashes adds a
  // little to that.
  EXPECT_NEAR(static_cast<double>(inked) / kSamples, 0.75, 0.1);
}

TEST_F(PostScript, KeepsTheTitleInsideItsComment) {
  // A line end within the title would end the comment and leave the rest to be run as PostScript.
  // The long title must be cut to 69 characters, which the document of the last round shows.
  for (const std::string& title : {std::string("one\ntwo\rthree\ffour"), std::string(200, 'x')}) {
    nominateFigure();
    vSetDeviceTitle(title.c_str());
    drawLine(0, 0, 1, 1);
    EXPECT_EQ(render().size(), 1u);
  }
  EXPECT_THAT(document(), HasSubstr("\r%%Title: " + std::string(69, 'x') + "\r%%Cr"));
}

TEST_F(PostScript, WritesTextAndFontsOnceAndEscaped) {
  nominateFigure();
  vSetCharFont(101);
  drawText(10, 10, "a(b)c\\");
  vSetStrAngle(90);
  drawText(10, 20, "Caf\xE9\xC8s");
  const std::string text = program();
  // Brackets and backslash are written as octal escapes, since they have a meaning within a
  // PostScript string. The second string has no "/Helvetica ff" of its own, as the font is still
  // set.
  EXPECT_THAT(text, HasSubstr("0 rotate /Helvetica ff [181.899 0 0.0 181.899 0 0] mf sf (a\\050b\\051c\\134) show "));
  // Accented letters go by glyph name where the interpreter has `glyphshow`; where it does not, a
  // slash is shown in their place.
  EXPECT_THAT(text, HasSubstr("90 rotate (Caf) show /glyphshow where {pop true} {false} ifelse {/eacute glyphshow} "
                              "{(/) show} ifelse /glyphshow where {pop true} {false} ifelse {/Egrave glyphshow} "
                              "{(/) show} ifelse (s) show -90 rotate "));
  EXPECT_EQ(render().size(), 1u);
}

TEST_F(PostScript, DrawsEveryLatin1Character) {
  std::string latin1, expected;
  for (int code = 0xA1; code <= 0xFF; ++code) {
    latin1 += static_cast<char>(code);
    // The euro sign takes the place of the currency sign, and the soft hyphen shows as a hyphen.
    if (code == 0xA4) {
      expected += "\u20AC";
    } else if (code == 0xAD) {
      expected += '-';
    } else {
      // The two bytes of UTF-8, in which Ghostscript gives the text back: 0xE9 becomes 0xC0 | 3 =
      // 0xC3 and 0x80 | 0x29 = 0xA9.
      expected += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
    }
  }
  for (const int font : {0, 101, 102}) {
    SCOPED_TRACE(font);
    nominateFigure();
    vSetCharFont(font);
    vSetCharSize(1, 1);
    drawText(1, 20, latin1);
    vCloseDevice();
    const std::string shown = run("gs -q -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- " + std::string(kFile));
    EXPECT_THAT(shown, HasSubstr(expected));
  }
}

TEST_F(PostScript, DrawsTheEuroSign) {
  nominateFigure();
  vSetCharSize(20, 20);
  drawText(10, 10, "\xA4");
  EXPECT_GT(render().at(0).inkAlong(10, 30, 20), 0);
}

TEST_F(PostScript, LooksTheSameAsAListing) {
  std::vector<Image> images;
  for (const int channelMode : {0, -1}) {
    nominateFigure({kBox, 2}, channelMode);
    vSetCharSize(0.45f, 4);
    // Each bracket is written as an escape of four characters. With 0 to 3 letters before them the
    // escapes begin at all four offsets, so wherever a listing breaks its lines, a break inside an
    // escape would show as a difference.
    for (int shift = 0; shift < 4; ++shift) {
      drawText(1, 5.0f + 6 * shift, std::string(shift, 'x') + std::string(100, ')') + std::string(100, 'y'));
    }
    useOutlinedHelvetica(1);
    drawText(1, 40, std::string(50, '('));
    drawCells({60, 90, 30, 45});
    images.push_back(render().at(0).image);
  }
  EXPECT_GT(images[0].count(kBlackPixel), 20000);
  EXPECT_EQ(largestDifference(images[0], images[1]), 0);
  // The file left from the last round is the listing, so the box stands between line feeds. The
  // numbers may be padded with spaces.
  EXPECT_THAT(document(), ContainsRegex("\n%%BoundingBox:( +-?[0-9]+){4}\n%%EndComments"));
}

TEST_F(PostScript, BreaksLongPathsAndWritesEveryDigit) {
  vEpsexp(30000, 50, 0, 0, 0, nullptr);
  vSetDeviceFilename(kFile, -1);
  fillBox({0, 1, 0, 1});
  vMoveTo2D(25410, 0);
  for (int i = 1; i <= 2500; ++i) vDrawLineTo2D(25410, static_cast<float>(i % 50));
  // An x of 25410 mm is 1200472 units, so each point of the path shows "12004" once if all its
  // digits are written. The y values stay below 2400 and cannot match. The path has 2501 points:
  // the first move and 2500 sides.
  EXPECT_EQ(occurrences(document(), "12004"), 2501u + 3) << "each of three strokes repeats a point";
  EXPECT_EQ(render().size(), 1u);
}

TEST_F(PostScript, FillsAreasTooLargeForThePrinterWithLines) {
  std::vector<VPoint2D> circle;
  for (int i = 0; i < 1500; ++i)
    circle.push_back({25 + 5 * std::cos(i * kTwoPi / 1500), 25 + 5 * std::sin(i * kTwoPi / 1500)});
  nominateFigure();
  // The pen is set to 3 mm before the fill, to show that the lines that fill the area leave no
  // gaps whatever width was in use before.
  vSetLineWidth(3);
  drawLine(60, 10, 70, 10);
  const VPolyline2D polygon{1500, circle.data()};
  vFillPolygonSet2D(0, 0, 0, 1, &polygon);
  EXPECT_THAT(program(), Not(HasSubstr(" ef ")));
  const Page page = render().at(0);
  // At these heights the circle reaches at least 3 mm to either side of x = 25, so the 2 mm
  // between 24 and 26 must be solid: 20 pixels.
  for (const float y : {21.0f, 23.3f, 25.0f, 28.5f}) EXPECT_EQ(page.inkAlong(24, 26, y), 20);
}

TEST_F(PostScript, ClipsToAWindowOnRequest) {
  nominateFigure();
  vMoveTo2D(0, 0);
  vexo10_.ival = 1;
  vexo10_.values.box = {10, 20, 30, 40};
  ASSERT_TRUE(offer(DriverOp::Window));
  fillBox({0, 100, 0, 50});
  const Page page = render().at(0);
  // The window goes from 10 to 20 mm across and from 30 to 40 mm up: 100 x 100 pixels of the
  // filled page remain.
  EXPECT_NEAR(page.image.count(kBlackPixel), 10000, 300);
  EXPECT_EQ(page.at(15, 35), kBlackPixel);
}

TEST_F(PostScript, RewritesOnlyTheHeaderOfTheRealFile) {
  const auto draw = [](int box) {
    nominateFigure({kBox, box});
    // The title and the strings hold text that looks like the box comment, so a search for the
    // bare words would change the wrong place.
    vSetDeviceTitle("%%BoundingBox: (atend)");
    for (int i = 0; i < 3000; ++i) drawText(10, 10, "%%BoundingBox: 1 2 3 4");
  };
  writeFile("real.eps", "");
  fs::permissions("real.eps", fs::perms{0640});
  fs::create_symlink("real.eps", kFile);
  draw(1);
  std::string expected = document();
  // The expected file is made from the one with its box in the trailer: the last box line is taken
  // out there and put where the header defers it. The carriage return before the deferred comment
  // tells it from the title, where a space comes first.
  const size_t trailer = expected.rfind("%%BoundingBox:");
  const std::string line = expected.substr(trailer, expected.find('\r', trailer) + 1 - trailer);
  expected.erase(trailer, line.size());
  const std::string deferred = "\r%%BoundingBox: (atend)\r";
  expected.replace(expected.find(deferred) + 1, deferred.size() - 1, line);

  draw(2);
  fs::create_directory("elsewhere");
  // The file was opened by a relative name. Closing it from another directory shows that its
  // header is still found.
  fs::current_path("elsewhere");
  vCloseDevice();
  fs::current_path("..");
  // Compared as a truth value, so that a failure does not print two long documents. The link and
  // the permissions checked next would be lost if a new file took the old one's place.
  EXPECT_TRUE(readFile("real.eps") == expected);
  EXPECT_TRUE(fs::is_symlink(kFile));
  EXPECT_EQ(fs::status("real.eps").permissions(), fs::perms{0640});
  // The file, the link and the directory: no temporary file may be left.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator("."), {}), 3);
}

TEST_F(PostScript, ReportsABoxThatItCannotWrite) {
  const int options[] = {kBox, 2};
  run("mkfifo pipe");
  // Opened for reading and writing, so that neither this nor the device's own opening waits for
  // another process. It must live until the device is closed. Nobody reads from the pipe, so the
  // document has to be short enough for its buffer.
  const std::fstream reader("pipe");
  vEpsexp(100, 50, 0, 0, 2, options);
  vSetDeviceFilename("pipe", 0);
  drawLine(0, 0, 1, 1);
  vCloseDevice();
  EXPECT_EQ(messages.take(), Reports{error(Message::BoundingBoxNotWritten)});
  EXPECT_TRUE(fs::is_fifo("pipe"));

  // A listing does not replace its default file, so this one is not ours.
  const std::string other = "%!\n%%BoundingBox: (atend)\n";
  writeFile("EPSEXP.OUT", other);
  writeFile("VEXO.CON", "POSTFORMAT=YES\n");
  vCloseVexo();
  vEpsexp(100, 50, 0, 0, 2, options);
  drawLine(0, 0, 1, 1);
  // The file holds a deferred box comment that could be filled in, and it must come back
  // unchanged, because the device did not create it.
  EXPECT_EQ(document("EPSEXP.OUT"), other);
  EXPECT_EQ(messages.take(), (Reports{error(Message::FileNotCreated), error(Message::BoundingBoxNotWritten)}));
}

}  // namespace
}  // namespace vexo::test
