// Saved drawings and metafiles drawn again, judged by the pixels of the same program drawn straight to the device.

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>

#include "tests/cgm/interpreting.h"
#include "tests/support/image.h"
#include "tests/support/judging.h"
#include "tests/vector/scene.h"

namespace vexo::test {
namespace {

void fillQuad(float x, float y, float width, float height) {
  const VPoint2D corners[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  vMoveTo2D(corners[3].x, corners[3].y);
  vFillPolygonTo2D(0, 0, 0, 4, corners);
}

class SavedReplay : public VectorDeviceTest {};

// The kernel gives the device its pen before the picture starts, and again at each frame; a picture skips the segment
// header, so the body must carry it.
TEST_F(SavedReplay, PensSetOutsideSegmentsReachEveryReader) {
  const auto frames = [](bool separate) {
    return [separate] {
      vDefineRGB(30, 0.2f, 0.6f, 0.5f);
      vSetLineColour(kRed);
      fillQuad(10, 10, 40, 30);
      if (separate) vPiccle();
      vSetLineColour(kBlue);
      vSetLineWidth(2);
      fillQuad(60, 60, 40, 30);
      vDrawLineTo2D(150, 20);
      vOpenSeg(1);
      vDrawLineTo2D(150, 40);
      vCloseSeg();
      vSetLineColour(30);
      vSetBrokenLine(2);
      vOpenSeg(2);
      vMoveTo2D(20, 150);
      vDrawLineTo2D(150, 160);
      vCloseSeg();
      if (separate) vNewDrawing();
      vSetLineColour(kGreen);
      vSetBrokenLine(0);
      fillQuad(110, 110, 40, 30);
    };
  };
  drawOn(vSavdra, "frames.sav", frames(true));
  drawOn(vSavpic, "frames.pic", frames(true));
  const std::vector<Image> live = eps("live.eps", frames(true));
  ASSERT_EQ(live.size(), 3u);
  for (const Image& page : live) EXPECT_GT(inked(page), 100);
  for (const char* name : {"frames.sav", "frames.pic"}) {
    const std::vector<Image> replayed = eps("replayed.eps", [name] { replayDrawing(name); });
    ASSERT_EQ(replayed.size(), live.size()) << name;
    for (size_t page = 0; page < live.size(); ++page) EXPECT_EQ(unmatchedPixels(live[page], replayed[page]), 0) << name;
    // A picture starts no frame, so its three frames meet in one.
    EXPECT_EQ(unmatchedPixels(png("together.png", frames(false)), png("included.png", [name] { replayPicture(name); })),
              0)
        << name;
  }
  messages.take();  // the segments that a PNG or an EPS page keeps in the library
}

// vGetPicture must still take the caller's pen when the program set none.
TEST_F(SavedReplay, APictureThatSetsNoPenTakesTheCallersPen) {
  drawOn(vSavpic, "plain.pic", [] { fillQuad(10, 10, 40, 30); });
  const auto inBlue = [](const Draw& draw) {
    return [draw] {
      vSetLineColour(kBlue);
      draw();
    };
  };
  const Image live = png("live.png", inBlue([] { fillQuad(10, 10, 40, 30); }));
  EXPECT_EQ(unmatchedPixels(live, png("replayed.png", inBlue([] { replayPicture("plain.pic"); }))), 0);
  EXPECT_GT(live.count(0x0000FF), 1000);
}

TEST_F(SavedReplay, ColoursAboveTheFirst256AreKept) {
  const Draw draw = [] {
    vDefineRGB(300, 0.9f, 0.45f, 0.1f);
    vDefineRGB(1023, 0.1f, 0.45f, 0.9f);
    vOpenSeg(1);
    vSetLineColour(300);
    fillQuad(10, 10, 40, 30);
    vSetLineColour(1023);
    fillQuad(60, 10, 40, 30);
    vCloseSeg();
  };
  drawOn(vSavdra, "colours.sav", draw);
  vSavdra();
  int count = 0, mode = 0;
  vEnqColourInfo(&count, &mode);
  EXPECT_EQ(count, 1023);
  const Image live = png("live.png", draw);
  EXPECT_EQ(unmatchedPixels(live, png("replayed.png", [] { replayDrawing("colours.sav"); })), 0);
  EXPECT_GT(inked(live), 2000);
  messages.take();
}

// Each true colour takes an entry of the table that the file carries, as a metafile's do, so a gradient keeps every
// step; the table ends at 1023, and the colours after that come back as the nearest ones that it holds.
TEST_F(SavedReplay, TrueColoursComeBackAsDrawn) {
  const Draw draw = [] {
    vDefineRGB(300, 0.9f, 0.45f, 0.1f);
    for (int step = 0; step < 40; ++step) {
      const float t = static_cast<float>(step) / 39;
      vSetLineColour(vTrueCol(t, 0.8f - 0.6f * t, 0.3f + 0.5f * t));
      fillQuad(5 + 4.5f * static_cast<float>(step), 10, 4, 60);
      vSetLineColour(vTrueCol(1 - t / 4, 1 - t / 8, 1));  // light colours, near white
      drawLine(5 + 4.5f * static_cast<float>(step), 80, 9 + 4.5f * static_cast<float>(step), 120);
    }
    vSetLineColour(300);
    fillQuad(5, 130, 40, 20);
  };
  drawOn(vSavdra, "true.sav", draw);
  drawOn(vSavpic, "true.pic", draw);
  const Image live = png("live.png", draw);
  std::set<int32_t> colours(live.pixels.begin(), live.pixels.end());
  EXPECT_GT(colours.size(), 80u);
  EXPECT_EQ(unmatchedPixels(live, png("drawing.png", [] { replayDrawing("true.sav"); })), 0);
  EXPECT_EQ(unmatchedPixels(live, png("picture.png", [] { replayPicture("true.pic"); })), 0);
  EXPECT_EQ(unmatchedPixels(live, png("included.png", [] { replayPicture("true.sav"); })), 0);

  // More true colours than the table holds: those that find no free entry come back as the nearest one it holds.
  const Draw many = [] {
    for (int step = 0; step < 1100; ++step) {
      vSetLineColour(vTrueCol(static_cast<float>(step % 11) / 10, static_cast<float>(step / 11 % 10) / 9,
                              static_cast<float>(step / 110) / 9));
      fillQuad(5 + static_cast<float>(step % 40) * 4.5f, 5 + static_cast<float>(step / 40) * 6, 4, 5);
    }
  };
  drawOn(vSavdra, "many.sav", many);
  const Image replayed = png("replayed.png", [] { replayDrawing("many.sav"); });
  colours = {replayed.pixels.begin(), replayed.pixels.end()};
  EXPECT_GE(colours.size(), 1013u) << "entries 11 to 1023, and white";
  EXPECT_LT(colours.size(), 1100u);
  messages.take();
}

// A pen field that the program set is written even where it equals the device's start, or a picture would come back in
// the caller's colour, width and dashes.
TEST_F(SavedReplay, APictureKeepsThePenThatItsProgramSet) {
  const Draw program = [] {
    vSetLineColour(kBlack);
    vSetLineWidth(0);
    vSetBrokenLine(0);
    drawLine(10, 10, 150, 60);
    fillQuad(20, 80, 30, 20);
    vOpenSeg(1);
    drawLine(10, 120, 150, 150);
    vCloseSeg();
  };
  const auto fromCaller = [](const Draw& draw) {
    return [draw] {
      vSetLineColour(kBlue);
      vSetLineWidth(2);
      vSetBrokenLine(3);
      draw();
    };
  };
  drawOn(vSavpic, "pen.pic", program);
  drawOn(vSavdra, "pen.sav", program);
  const Image live = png("live.png", fromCaller(program));
  EXPECT_GT(live.count(kBlackPixel), 500);
  EXPECT_EQ(live.count(0x0000FF), 0);
  for (const char* name : {"pen.pic", "pen.sav"}) {
    EXPECT_EQ(unmatchedPixels(live, png("replayed.png", fromCaller([name] { replayPicture(name); }))), 0) << name;
  }
  messages.take();
}

// A replay fills what the live drawing filled, and draws text in outline fonts, without a workspace of the program's.
TEST_F(SavedReplay, FillsReplayWithoutTheProgramsWorkspace) {
  const Draw draw = [] {
    fillSquareWithHole();
    fillQuad(60, 10, 40, 30);
    vSetCharFont(11);
    vSetCharSize(8, 10);
    drawText(20, 100, "Outline");
  };
  drawOn(vSavdra, "fills.sav", draw);
  const auto noWorkspace = [](const Draw& replay) {
    return [replay] {
      vPng();
      vSetDeviceFilename("replayed.png", 0);
      replay();
      vCloseVexo();
    };
  };
  const Image live = png("live.png", draw);
  EXPECT_GT(inked(live), 3000);
  noWorkspace([] { replayDrawing("fills.sav"); })();
  EXPECT_EQ(messages.take(), Reports{});
  EXPECT_EQ(unmatchedPixels(live, loadImage("replayed.png")), 0);
  noWorkspace([] { replayPicture("fills.sav"); })();
  EXPECT_EQ(messages.take(), Reports{});
  EXPECT_EQ(unmatchedPixels(live, loadImage("replayed.png")), 0);
}

// A frame that changes the paper starts one picture, as a frame that keeps it does.
TEST_F(SavedReplay, FramesOnOtherPaperGiveAPictureEach) {
  const Draw frames = [] {
    setPaper({150, 100});
    fillQuad(10, 10, 40, 30);
    vPiccle();
    setPaper({100, 150});
    drawLine(5, 5, 95, 145);
    vPiccle();
    setPaper({150, 100});
    drawLine(5, 95, 145, 5);
  };
  drawOn(vSavdra, "frames.sav", frames);
  EXPECT_EQ(eps("replayed.eps", [] { replayDrawing("frames.sav", 0, 1); }).size(), 3u);
  const std::pair<void (*)(), int> devices[] = {{vCgmbi, kBinary}, {vCgmchi, kCharacter}};
  for (const auto& [nominate, encoding] : devices) {
    drawOn(nominate, "live.cgm", frames);
    drawOn(nominate, "replayed.cgm", [] { replayDrawing("frames.sav", 0, 1); });
    int pictures = 0;
    png("live.png", [&] { pictures = interpretMetafile("live.cgm", encoding); });
    EXPECT_EQ(pictures, 3) << encoding;
    png("replayed.png", [&] { pictures = interpretMetafile("replayed.cgm", encoding); });
    EXPECT_EQ(pictures, 3) << encoding;
  }
  messages.take();
}

// The file holds the definitions of styles up to 16 only; the higher ones that the program defined come back as they
// were drawn, and those it left alone as the built-in patterns that they repeat.
TEST_F(SavedReplay, StylesAbove16ThatTheProgramDefinedComeBackAsDrawn) {
  const Draw draw = [] {
    const VBrokenLine dots = {1, 3, 0.6f, 0};
    vDefineBrokenLineStyle(31, &dots);
    const VHatchStyle steel = {1.5f, 45, 0, 0, 0, 0};
    vDefineHatchStyle(20, &steel);
    vSetBrokenLine(31);
    drawLine(10, 10, 150, 40);
    vOpenSeg(1);
    drawLine(10, 50, 150, 80);
    vSetBrokenLine(17);  // still the built-in pattern of style 1
    drawLine(10, 90, 150, 120);
    vSetBrokenLine(0);
    const VPoint2D corners[] = {{10, 130}, {60, 130}, {35, 170}};
    vMoveTo2D(35, 170);
    vFillPolygonTo2D(20, 0, 0, 3, corners);
    const VLimits2D box = {70, 120, 130, 170}, solid = {130, 150, 130, 150};
    vFillRect(20, 0, &box);
    vFillRect(0, 0, &solid);
    vSetBrokenLine(31);
    vCloseSeg();
    vSetLineColour(kRed);
    drawLine(160, 10, 190, 170);
  };
  drawOn(vSavdra, "styles.sav", draw);
  drawOn(vSavpic, "styles.pic", draw);
  const Image live = png("live.png", draw);
  EXPECT_GT(inked(live), 3000);
  EXPECT_EQ(unmatchedPixels(live, png("drawing.png", [] { replayDrawing("styles.sav"); })), 0);
  EXPECT_EQ(unmatchedPixels(live, png("picture.png", [] { replayPicture("styles.pic"); })), 0);
  EXPECT_EQ(unmatchedPixels(live, png("included.png", [] { replayPicture("styles.sav"); })), 0);
  messages.take();
}

// Under a transformation, the dashes and hatch lines of a style that the program defined keep their size and
// direction on the paper, as the program's own do, so the file carries the definition and not the strokes. A style
// that keeps its built-in pattern goes by number, however the lengths of the table were rescaled by the paper.
TEST_F(SavedReplay, StylesThatTheProgramDefinedKeepTheirSizeUnderATransformation) {
  const Draw draw = [] {
    const VBrokenLine dots = {1, 3, 0.6f, 0};
    vDefineBrokenLineStyle(31, &dots);
    vDefineBrokenLineStyle(3, &dots);
    const VHatchStyle steel = {1.5f, 30, 0, 0, 0, 1};
    vDefineHatchStyle(20, &steel);
    vDefineHatchStyle(4, &steel);
    for (const int style : {31, 3}) {
      vSetBrokenLine(style);
      drawLine(10, 10 + static_cast<float>(style), 140, 40 + static_cast<float>(style));
    }
    vSetBrokenLine(0);
    const float left[] = {10, 50, 90, 120};
    const int fills[] = {20, 4, 21, 37};
    for (size_t i = 0; i < std::size(fills); ++i) {
      const VLimits2D box = {left[i], left[i] + 25, 55, 90};
      vFillRect(fills[i], 0, &box);
    }
  };
  const auto onPaper = [](bool turned, const Draw& then) {
    return [turned, then] {
      setPaper({150, 100});
      if (turned) {
        vShift2D(30, 5);
        vRotate2D(20);
        vScale2D(0.5f, 0.5f);
      }
      then();
    };
  };
  const auto placed = [&](const Draw& then) { return onPaper(true, then); };
  drawOn(vSavdra, "styles.sav", onPaper(false, draw));
  drawOn(vSavpic, "styles.pic", onPaper(false, draw));
  const Image live = png("live.png", placed(draw));
  EXPECT_GT(inked(live), 1500);
  EXPECT_EQ(unmatchedPixels(live, png("drawing.png", placed([] { replayDrawing("styles.sav"); }))), 0);
  EXPECT_EQ(unmatchedPixels(live, png("picture.png", placed([] { replayPicture("styles.pic"); }))), 0);
  EXPECT_EQ(unmatchedPixels(live, png("included.png", placed([] { replayPicture("styles.sav"); }))), 0);
  messages.take();
}

// A picture drawn in a viewport that scales it: a built-in broken-line style keeps its size on the paper there, as the
// caller's own does, on lines and on hatch lines alike, while a style that the picture's program defined is in the
// picture's units, which the viewport scales, as the caller's definition made after its viewport would be.
TEST_F(SavedReplay, APictureInAViewportKeepsTheBuiltInDashesOnThePaper) {
  const Draw draw = [] {
    const VBrokenLine dots = {1, 3, 0.6f, 0};
    vDefineBrokenLineStyle(3, &dots);
    const int styles[] = {9, 3, 5, 11, 15};
    for (size_t i = 0; i < std::size(styles); ++i) {
      vSetBrokenLine(styles[i]);
      const float y = 10 + 8 * static_cast<float>(i);
      drawLine(10, y, 130, y + 12);
    }
    vSetBrokenLine(1);
    const VLimits2D box = {20, 90, 60, 95};
    vFillRect(9, 0, &box);
    vSetBrokenLine(0);
  };
  const auto onPaper = [](bool scaled, const Draw& then) {
    return [scaled, then] {
      setPaper({150, 100});
      if (scaled) {
        const VLimits2D user = {0, 187.5f, 0, 125}, picture = {0, 150, 0, 100};
        vSetViewport2D(&user, &picture);
      }
      then();
    };
  };
  drawOn(vSavpic, "dashes.pic", onPaper(false, draw));
  drawOn(vSavdra, "dashes.sav", onPaper(false, draw));
  const Image live = png("live.png", onPaper(true, draw));
  EXPECT_GT(inked(live), 1500);
  EXPECT_EQ(unmatchedPixels(live, png("picture.png", onPaper(true, [] { replayPicture("dashes.pic"); }))), 0);
  EXPECT_EQ(unmatchedPixels(live, png("included.png", onPaper(true, [] { replayPicture("dashes.sav"); }))), 0);
}

// Under a turn a cell array covers the upright rectangle between the two corners that the program gave, so the file
// says which two of its rectangle's corners those were.
TEST_F(SavedReplay, CellsUnderATurnCoverTheRectangleOfTheCornersGiven) {
  constexpr int kMillimetre = 3;
  for (const bool falling : {false, true}) {
    const Draw cells = [falling] {
      const int values[] = {2, 5, 7, 4, 3, 6};
      const float top = falling ? 60 : 30, bottom = falling ? 30 : 60;
      vDrawCellArray(20, top, 70, bottom, 3, 2, 1, 1, 3, 2, values);
    };
    const auto turned = [](const Draw& then) {
      return [then] {
        vShift2D(60, -20);
        vRotate2D(30);
        then();
      };
    };
    drawOn(vSavdra, "cells.sav", cells);
    drawOn(vSavpic, "cells.pic", cells);
    const Image live = png("live.png", turned(cells));
    EXPECT_GT(inked(live), 400);
    EXPECT_EQ(unmatchedPixels(live, png("drawing.png", turned([] { replayDrawing("cells.sav"); })), kMillimetre), 0)
        << falling;
    EXPECT_EQ(unmatchedPixels(live, png("picture.png", turned([] { replayPicture("cells.pic"); })), kMillimetre), 0)
        << falling;
  }
  messages.take();
}

// A pixel of the file has 256 values, and the colour table 1024 entries: a cell in a colour above 255 comes back in the
// colour below 256 that holds it, else the nearest, with a warning; an image read for the device takes no index that
// its pixels lack.
TEST_F(SavedReplay, CellsAndImagesKeepTheirColoursAbove255) {
  constexpr int kMillimetre = 3;
  const Draw cells = [] {
    vDefineRGB(300, 0.9f, 0.45f, 0.1f);
    vDefineRGB(40, 0.9f, 0.45f, 0.1f);
    vDefineRGB(700, 0.2f, 0.6f, 0.5f);
    vDefineRGB(41, 0.2f, 0.6f, 0.5f);
    const int values[] = {300, 2, 700, 7, 700, 300};
    vDrawCellArray(20, 20, 110, 80, 3, 2, 1, 1, 3, 2, values);
  };
  drawOn(vSavdra, "cells.sav", cells);
  EXPECT_EQ(messages.take(), Reports{});
  const Image live = png("live.png", cells);
  EXPECT_EQ(unmatchedPixels(live, png("replayed.png", [] { replayDrawing("cells.sav"); }), kMillimetre), 0);
  EXPECT_GT(live.count(0xE6731A), 1000);
  EXPECT_EQ(messages.take(), Reports{});
  drawOn(vSavdra, "nearest.sav", [] {
    vDefineRGB(300, 0.9f, 0.45f, 0.1f);
    const int orange[] = {300};
    vDrawCellArray(20, 20, 110, 80, 1, 1, 1, 1, 1, 1, orange);
  });
  EXPECT_EQ(messages.take(), Reports{warning(Message::PixelValueClamped)});
  const Image nearest = png("replayed.png", [] { replayDrawing("nearest.sav"); });
  EXPECT_GT(nearest.count(0xFF8000), 10000) << "orange, colour 3";
  EXPECT_EQ(nearest.count(kBlackPixel), 0);

  // A smooth field of 30,000 colours, as a photograph has.
  Image photo = {200, 150, std::vector<int32_t>(200 * 150)};
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x)
      photo.pixels[y * photo.width + x] = (x * 255 / 199) << 16 | (y * 255 / 149) << 8 | 128;
  }
  savePpm("photo.ppm", photo);
  run("(pnmtopng photo.ppm > photo.png)");
  std::vector<int> pixels(photo.pixels.size());
  int highest = 0;
  drawOn(vSavdra, "photo.sav", [&] {
    int width = 0, height = 0;
    vGetImageFile(5, "photo.png", 1, 16, 0, &width, &height, static_cast<int>(pixels.size()), pixels.data());
    highest = *std::ranges::max_element(pixels);
    vDrawPixelArea(0, 0, width, height, 1, 1, width, height, pixels.data());
  });
  EXPECT_LE(highest, 255);
  EXPECT_EQ(messages.take(), Reports{});
  const Image replayed = png("replayed.png", [] { replayDrawing("photo.sav"); });
  // Each colour covers as much of the replay as its index does of the array, where clamping would give one of them
  // far more.
  const auto largestShare = [](const auto& values, int32_t leaveOut) {
    std::map<int32_t, int> counts;
    for (const int32_t value : values) counts[value] += value != leaveOut;
    int largest = 0, all = 0;
    for (const auto& [value, count] : counts) {
      largest = std::max(largest, count);
      all += count;
    }
    return static_cast<double>(largest) / all;
  };
  EXPECT_NEAR(largestShare(replayed.pixels, kWhitePixel), largestShare(pixels, -1), 0.01);
  std::set<int32_t> counts(replayed.pixels.begin(), replayed.pixels.end());
  EXPECT_GT(counts.size(), 200u);
  messages.take();
}

// A surface that reaches past the paper is clipped quietly when it is drawn; its replay draws the file's lines, and
// says once, not for each line, that they reach past the paper.
TEST_F(SavedReplay, AReplayBeyondThePaperWarnsOnce) {
  const Draw surface = [] {
    setPaper({200, 200});
    constexpr int kSide = 20;
    std::vector<VPoint3D> grid(kSide * kSide);
    for (int i = 0; i < kSide; ++i) {
      for (int j = 0; j < kSide; ++j) {
        grid[i * kSide + j] = {static_cast<float>(i) * 10.5f - 50, static_cast<float>(j) * 10.5f,
                               5 * std::sin(static_cast<float>(i) / 2)};
      }
    }
    vSetFacetFillStyle(-1);
    vDrawSplineSurface(kSide, kSide, grid.data(), V_STEPS_1, 19, V_STEPS_2, 19, 0);
  };
  const Image live = png("live.png", surface);
  EXPECT_EQ(messages.take(), Reports{});
  EXPECT_GT(inked(live), 3000);
  drawOn(vSavdra, "surface.sav", surface);
  EXPECT_EQ(messages.take(), Reports{});
  const Image replayed = png("replayed.png", [] {
    setPaper({200, 200});
    replayDrawing("surface.sav");
  });
  EXPECT_EQ(messages.take(), Reports{warning(Message::BeyondLeftLimit)});
  EXPECT_EQ(unmatchedPixels(live, replayed), 0);
}

/// Where a replay is asked to land, and the live drawing with it.
struct Placement {
  const char* name;
  void (*place)();
  bool reshapes = false;  ///< turns or scales
};
constexpr Placement kPlacements[] = {
    {"none", [] {}},
    {"shift", [] { vShift2D(30, -20); }},
    {"turn",
     [] {
       vShift2D(60, -40);
       vRotate2D(30);
     },
     true},
    {"half", [] { vScale2D(0.5f, 0.5f); }, true},
};

Draw placed(const Placement& placement, const Draw& draw) {
  return [&placement, draw] {
    placement.place();
    draw();
  };
}

// Each escape starts a piece of the string from a point of its own in the file, but only the string's start follows
// the transformation.
TEST_F(SavedReplay, StringsInPiecesStayWholeUnderATransformation) {
  const Draw draw = [] {
    vSetCharSize(4, 5);
    vMoveTo2D(20, 100);
    vDisplayStr("plain *Stext*A x*E2*A *I2*A end");
    vMoveTo2D(20, 80);
    vDrawLineTo2D(60, 80);
  };
  drawOn(vSavpic, "text.pic", draw);
  for (const Placement& placement : kPlacements) {
    const Image live = png("live.png", placed(placement, draw));
    const std::pair<const char*, Draw> replays[] = {
        {"picture", [] { replayPicture("text.pic"); }},
        {"drawing", [] { replayDrawing("text.pic"); }},
        {"numbers", [] { replayDrawing("text.pic", 3); }},
    };
    for (const auto& [name, replay] : replays) {
      EXPECT_EQ(unmatchedPixels(live, png("replayed.png", placed(placement, replay))), 0)
          << placement.name << ' ' << name;
    }
  }
  messages.take();  // a picture read as a drawing
}

// A cell array is saved as the writer's pixels, and goes where the transformation takes its corners. Those pixels are a
// millimetre wide, so the edges of its cells may come back a millimetre away.
TEST_F(SavedReplay, CellArraysFollowTheTransformation) {
  constexpr int kMillimetre = 3;
  const Draw draw = [] {
    const int cells[] = {2, 2, 7, 5, 5, 7, 1, 2, 7, 7, 5, 1};
    vDrawCellArray(130, 100, 170, 130, 4, 3, 1, 1, 4, 3, cells);
    fillQuad(100, 100, 20, 20);
  };
  drawOn(vSavpic, "cells.pic", draw);
  for (const Placement& placement : kPlacements) {
    const Image live = png("live.png", placed(placement, draw));
    const Image picture = png("picture.png", placed(placement, [] { replayPicture("cells.pic"); }));
    const Image drawing = png("drawing.png", placed(placement, [] { replayDrawing("cells.pic"); }));
    EXPECT_EQ(unmatchedPixels(live, picture, kMillimetre), 0) << placement.name;
    EXPECT_EQ(unmatchedPixels(live, drawing, kMillimetre), 0) << placement.name;
  }
  messages.take();
}

// A device that the replay opens must open on the drawing's paper, or a metafile begins with an empty picture, which
// an interpreter passes over but another program shows.
TEST_F(SavedReplay, OwnPaperGivesOnePictureForOnePage) {
  const Draw draw = [] {
    setPaper({150, 100});
    fillQuad(10, 10, 40, 30);
    drawLine(5, 95, 145, 5);
  };
  drawOn(vSavdra, "paper.sav", draw);
  const std::pair<void (*)(), int> devices[] = {{vCgmbi, kBinary}, {vCgmchi, kCharacter}};
  for (const auto& [nominate, encoding] : devices) {
    drawOn(nominate, "live.cgm", draw);
    drawOn(nominate, "replayed.cgm", [] { replayDrawing("paper.sav", 0, 1); });
    int pictures = 0, replayedPictures = 0;
    const Image live = png("live.png", [&] { pictures = interpretMetafile("live.cgm", encoding); });
    const Image replayed = png("replayed.png", [&] { replayedPictures = interpretMetafile("replayed.cgm", encoding); });
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(replayedPictures, 1) << encoding;
    EXPECT_GT(inked(live), 1000) << encoding;
    EXPECT_EQ(unmatchedPixels(live, replayed), 0) << encoding;
  }
  const Image live = png("live.png", draw);
  EXPECT_EQ(live.width, 426);  // 150 mm at 72 pixels an inch
  EXPECT_EQ(live, png("replayed.png", [] { replayDrawing("paper.sav", 0, 1); }));
}

// Slanted lines from points on a grid of half millimetres, which at 72 pixels an inch fall on the edges of pixels, so
// that a point a hair away from where it was drawn moves whole rows of pixels. The real devices keep a point within
// 1/65536 mm and must come back exactly; the integer ones round it to a hundredth of a millimetre, and a pixel may
// move.
TEST_F(SavedReplay, SlantedLinesComeBackFromEveryMetafileDeviceAsDrawn) {
  const Draw draw = [] {
    vScale2D(0.5f, 0.5f);
    for (int i = 0; i < 40; ++i) {
      const auto x = static_cast<float>(4 * i + 5);
      drawLine(x, 10, x + 2 + 0.75f * static_cast<float>(i), 190);
      const float angle = 0.16f * static_cast<float>(i) + 0.05f;
      drawLine(200, 200, 200 + 180 * std::cos(angle), 200 + 180 * std::sin(angle));
    }
  };
  const Image live = png("live.png", draw);
  EXPECT_GT(inked(live), 5000);
  struct Device {
    const char* name;
    void (*nominate)();
    int encoding;
    int reach;
  };
  const Device devices[] = {{"CGMBR", vCgmbr, kBinary, 0},
                            {"CGMCHR", vCgmchr, kCharacter, 0},
                            {"CGMBI", vCgmbi, kBinary, 1},
                            {"CGMCHI", vCgmchi, kCharacter, 1}};
  for (const Device& device : devices) {
    drawOn(device.nominate, "lines.cgm", draw);
    const Image replayed = png("replayed.png", [&device] { interpretMetafile("lines.cgm", device.encoding); });
    EXPECT_EQ(unmatchedPixels(live, replayed, device.reach), 0) << device.name;
  }
}

/// Within a pixel, each metafile device's file of a drawing replays as the drawing's live picture.
void expectEveryMetafileGives(const Image& live, const Draw& draw) {
  for (const MetafileDevice& device : kMetafileDevices) {
    drawOn(device.nominate, "drawing.cgm", draw);
    const Image replayed = png("replayed.png", [&device] { interpretMetafile("drawing.cgm", device.encoding); });
    EXPECT_EQ(unmatchedPixels(live, replayed, 1), 0) << device.name;
  }
}

/// Writes `draw` into each metafile device's file, on square paper of `side`, and expects each replay at true size to
/// match `live`.
void expectMetafilesOnSquarePaperMatch(const Image& live, float side, const Draw& draw, const std::string& context) {
  for (const MetafileDevice& device : kMetafileDevices) {
    drawOn(device.nominate, "cut.cgm", [side, &draw] {
      VPoint2D paper = {side, side};
      vSetDrawingLimits(&paper, 0);
      draw();
    });
    const Image replayed = png("replayed.png", [&device] { interpretMetafile("cut.cgm", device.encoding); });
    EXPECT_EQ(unmatchedPixels(live, replayed, 1), 0) << context << device.name;
  }
}

// A metafile device strokes its wide lines itself, but what the paper's edge cuts of a line is its stroke: a line whose
// centre runs just off the paper still shows the inner side of its width. The file's paper is smaller than the image's,
// so that its edges lie inside the replay, where the live drawing has a viewport of the same size.
TEST_F(SavedReplay, WideLinesJustOffThePaperComeBackFromEveryMetafileDeviceAsDrawn) {
  constexpr float kSide = 150;
  const auto lines = [] {
    vSetWindowMode(2);  // the lines leave the paper on purpose
    vSetLineWidth(2);
    drawLine(kSide + 0.6f, 20, kSide + 0.6f, 130);  // its centre off the paper, 0.4 mm of it on
    drawLine(20, kSide + 0.3f, 130, kSide + 0.3f);
    vMoveTo2D(130, 30);
    vDrawLineTo2D(kSide + 5, 60);  // leaves the paper and comes back
    vDrawLineTo2D(125, 90);
  };
  int column[2];
  const Image live = png("live.png", [&lines, &column] {
    const VLimits2D area = {0, kSide, 0, kSide};
    vSetViewportMode(2);
    vSetViewport2D(&area, &area);
    lines();
    vEnqPixelPos(kSide - 0.2f, 50, column);
  });
  int edgeColumn = 0;
  for (int y = 0; y < live.height; ++y) {
    for (int x = column[0] - 1; x <= column[0] + 1; ++x) edgeColumn += live.at(x, y) != kWhitePixel;
  }
  EXPECT_GT(edgeColumn, 250);  // the line off the paper's edge, 110 mm long, shows
  expectMetafilesOnSquarePaperMatch(live, kSide, lines, "");
}

// Where a wide line's centre crosses the paper's edge, the device's stroke ends square to the line, but the width goes
// on to the edge: at a shallow angle a long wedge of it lies beyond the stroke's end, on the paper.
TEST_F(SavedReplay, WideLinesAcrossThePaperEdgeKeepTheirWidthUpToIt) {
  constexpr float kSide = 150;
  struct Crossing {
    const char* name;
    std::vector<VPoint2D> points;
  };
  const Crossing crossings[] = {
      {"leaving", {{120, 20}, {kSide + 2, 130}}},
      {"coming on", {{kSide + 2, 20}, {120, 130}}},
      {"on and off again", {{60, kSide + 1}, {kSide + 1, 140}}},
      {"off along the edge and back", {{146, 20}, {kSide + 0.6f, 60}, {kSide + 0.6f, 80}, {146, 120}}},
  };
  for (const Crossing& crossing : crossings) {
    const auto line = [&crossing] {
      vSetWindowMode(2);  // the line leaves the paper on purpose
      vSetLineWidth(2);
      vMoveTo2D(crossing.points[0].x, crossing.points[0].y);
      for (size_t i = 1; i < crossing.points.size(); ++i) vDrawLineTo2D(crossing.points[i].x, crossing.points[i].y);
    };
    const Image live = png("live.png", [&line] {
      const VLimits2D area = {0, kSide, 0, kSide};
      vSetViewportMode(2);
      vSetViewport2D(&area, &area);
      line();
    });
    EXPECT_GT(inked(live), 500) << crossing.name;
    expectMetafilesOnSquarePaperMatch(live, kSide, line, std::string(crossing.name) + " on ");
  }
}

// A metafile holds each channel in thousandths, and the nearest thousandth can lie across a half step of the image's
// 256 levels from the colour itself: such colours must still show the step that the live image shows. Brown is the
// standard one.
TEST_F(SavedReplay, ColoursComeBackFromEveryMetafileDeviceAsDrawn) {
  const Draw draw = [] {
    for (int index = 11; index < 256; ++index) {
      // Steps of a 1/255 channel with a fraction just beyond a half, which the nearest thousandth rounds down.
      const auto channel = [index](int shift) { return (static_cast<float>((index * shift) % 255) + 0.5012f) / 255; };
      vDefineRGB(index, channel(1), channel(7), channel(13));
      vSetLineColour(index);
      fillQuad(5 + static_cast<float>((index - 11) % 20) * 9.5f, 5 + static_cast<float>((index - 11) / 20) * 11, 8, 10);
    }
    vSetLineColour(9);
    fillQuad(5, 150, 40, 20);
  };
  const Image live = png("live.png", draw);
  EXPECT_GT(std::set<int32_t>(live.pixels.begin(), live.pixels.end()).size(), 200u);
  expectEveryMetafileGives(live, draw);
}

// A program that defines the last entry of a metafile's table leaves the entries below it free, and true colours take
// those, as they take the entries above the highest one defined.
TEST_F(SavedReplay, TrueColoursTakeTheEntriesBelowAProgramsLast) {
  const Draw draw = [] {
    vDefineRGB(255, 0.9f, 0.1f, 0.8f);
    for (int step = 0; step < 20; ++step) {
      const float t = static_cast<float>(step) / 19;
      vSetLineColour(vTrueCol(0.16f, 0.2f + 0.5f * t, 0.7f));
      fillQuad(5 + 9.5f * static_cast<float>(step), 10, 8, 40);
    }
    vSetLineColour(255);
    fillQuad(5, 60, 40, 20);
  };
  const Image live = png("live.png", draw);
  EXPECT_GE(std::set<int32_t>(live.pixels.begin(), live.pixels.end()).size(), 22u);
  expectEveryMetafileGives(live, draw);
}

/// True colours after the program defined the last entry and two below it, the first free one and one that lies
/// nearest to the first true colours; then fills in the program's entries, which must keep their colours.
Draw trueColoursAroundTheProgramsEntries(int last) {
  return [last] {
    vDefineRGB(last, 0.53f, 0.27f, 0.71f);
    vDefineRGB(11, 0.1f, 0.6f, 0.3f);
    vDefineRGB(173, 0.98f, 0.5f, 0.45f);
    for (int step = 0; step < 20; ++step) {
      const float t = static_cast<float>(step) / 19;
      vSetLineColour(vTrueCol(0.97f, 0.45f + 0.3f * t, 0.22f));
      fillQuad(5 + 9.5f * static_cast<float>(step), 10, 8, 40);
    }
    const int programs[] = {11, 173, last};
    for (int i = 0; i < 3; ++i) {
      vSetLineColour(programs[i]);
      fillQuad(5 + 45 * static_cast<float>(i), 60, 40, 20);
    }
  };
}

// A program that defines the last entry leaves the entries below it free: true colours take those that the file
// defines no colour in, never one that the program defined, even where that one is the nearest.
TEST_F(SavedReplay, TrueColoursNeverTakeTheProgramsEntries) {
  const Draw draw = trueColoursAroundTheProgramsEntries(1023);
  drawOn(vSavdra, "last.sav", draw);
  drawOn(vSavpic, "last.pic", draw);
  const Image live = png("live.png", draw);
  EXPECT_GE(std::set<int32_t>(live.pixels.begin(), live.pixels.end()).size(), 24u);
  EXPECT_EQ(unmatchedPixels(live, png("drawing.png", [] { replayDrawing("last.sav"); })), 0);
  EXPECT_EQ(unmatchedPixels(live, png("picture.png", [] { replayPicture("last.pic"); })), 0);

  const Draw metafile = trueColoursAroundTheProgramsEntries(255);
  expectEveryMetafileGives(png("metafile.png", metafile), metafile);
  messages.take();
}

/// A scene that shows whether a fitted picture keeps its shape: a frame round the drawing area, a circle and a string.
void drawShapes(float textScale, bool cells = false) {
  vMoveTo2D(20, 20);
  for (const VPoint2D corner : {VPoint2D{180, 20}, {180, 180}, {20, 180}, {20, 20}}) vDrawLineTo2D(corner.x, corner.y);
  vMoveTo2D(150, 100);
  vDrawArcTo2D(100, 100, 150, 100, V_ANTICLOCKWISE);
  vSetCharSize(8 * textScale, 10 * textScale);
  drawText(40, 30, "FIT 25");
  if (!cells) return;
  const int colours[] = {2, 7, 5, 7, 2, 5};
  vDrawCellArray(120, 130, 168, 162, 3, 2, 1, 1, 3, 2, colours);
}

// Both stores keep cells as pixels a millimetre wide, so their edges may come back a millimetre (3 pixels) away: these
// are the pixels of the cells at three quarters of their size on 200 x 150 mm of paper.
constexpr Leeway kCellsFitted = {{250, 76, 362, 153}, 3, true};

/// The scene fitted by each reader, written with the 200 x 200 mm of paper that the saved drawing and the metafile
/// devices begin with.
void writeShapes(bool cells = false) {
  drawOn(vSavdra, "shapes.sav", [cells] { drawShapes(1, cells); });
  drawOn(vCgmbi, "shapes.cgm", [cells] { drawShapes(1, cells); });
}
const std::pair<const char*, Draw> kFits[] = {
    {"drawing", [] { replayDrawing("shapes.sav", 2); }},
    {"metafile", [] { interpretMetafile("shapes.cgm", kBinary, kFitWindow); }},
};

// The saved-drawing device lets drawing reach a paper's width beyond its paper, but a fitted picture goes on the paper.
TEST_F(SavedReplay, FittingOntoASavedDrawingFillsItsPaper) {
  writeShapes();
  const Image live = png("live.png", [] { drawShapes(1); });
  EXPECT_GT(inked(live), 1500);
  for (const auto& [name, fit] : kFits) {
    drawOn(vSavdra, "fitted.sav", fit);
    EXPECT_EQ(unmatchedPixels(live, png("replayed.png", [] { replayDrawing("fitted.sav"); })), 0) << name;
  }
}

// One window gives one size: the part of it on the paper, here 200 x 150 mm, which the scene fills at three quarters.
// A stretched viewport gives user units of other shapes, but the fitted picture keeps its own.
TEST_F(SavedReplay, FittingFillsThePartOfTheWindowOnThePaperWithOneScale) {
  writeShapes(true);
  const Image live = png("live.png", [] {
    setPaper({200, 150});
    vScale2D(0.75f, 0.75f);
    drawShapes(0.75f, true);  // a transformation leaves the size of characters alone
  });
  const std::pair<const char*, Draw> placements[] = {
      {"window beyond the paper",
       [] {
         const VLimits2D window = {0, 400, 0, 300};
         vSetWindow2D(&window);
       }},
      {"stretched viewport",
       [] {
         vSetViewportMode(2);
         const VLimits2D user = {0, 100, 0, 100}, picture = {0, 200, 0, 150};
         vSetViewport2D(&user, &picture);
       }},
  };
  for (const auto& [placement, place] : placements) {
    for (const auto& [name, fit] : kFits) {
      const Image replayed = png("replayed.png", [&place, &fit] {
        setPaper({200, 150});
        place();
        fit();
      });
      EXPECT_EQ(unmatchedPixels(live, replayed, 1, {kCellsFitted}), 0) << placement << ' ' << name;
    }
  }
}

/// A saved drawing fitted with one scale into a viewport that stretches its user units, on paper 200 x 150.
Image fittedIntoAStretchedViewport(const char* file) {
  return png("replayed.png", [file] {
    setPaper({200, 150});
    vSetViewportMode(2);
    const VLimits2D user = {0, 100, 0, 100}, picture = {0, 200, 0, 150};
    vSetViewport2D(&user, &picture);
    replayDrawing(file, 2);
  });
}

// A dot is round on the paper. Fitted with one scale into a stretched viewport, it must stay round, where a circle in
// the viewport's user units would be an ellipse.
TEST_F(SavedReplay, FittedDotsStayRoundInAStretchedViewport) {
  const auto dots = [](float scale) {
    vSetCharSize(6 * scale, 6 * scale);
    for (const float x : {40.0f, 100.0f}) {
      vMoveTo2D(x, 100);
      vDrawMarker(0);
    }
    vMoveTo2D(150, 60);
    vDot(5 * scale);
  };
  drawOn(vSavdra, "dots.sav", [&dots] { dots(1); });
  const Image live = png("live.png", [&dots] {
    setPaper({200, 150});
    vScale2D(0.75f, 0.75f);
    dots(0.75f);  // a transformation leaves the size of markers and dots alone
  });
  EXPECT_GT(inked(live), 400);
  EXPECT_EQ(unmatchedPixels(live, fittedIntoAStretchedViewport("dots.sav")), 0);
}

// The file keeps the angle of its font-0 strings on its paper; fitted with one scale into a stretched viewport, where a
// string angle runs in user coordinates, they must keep that angle on the paper, a block's lines with them.
TEST_F(SavedReplay, FittedTextKeepsItsAngleInAStretchedViewport) {
  const auto draw = [](float scale) {
    vSetCharSize(6 * scale, 8 * scale);
    vSetStrAngle(40);
    drawText(40 * scale, 40 * scale, "Turned 40");
    vSetStrAngle(-49);
    vStartTextBlock(120 * scale, 170 * scale);
    vDisplayStr("Two");
    vMoveToNextLine();
    vDisplayStr("lines");
  };
  drawOn(vSavdra, "turned.sav", [&draw] { draw(1); });
  const Image live = png("live.png", [&draw] {
    setPaper({200, 150});
    draw(0.75f);
  });
  EXPECT_GT(inked(live), 400);
  EXPECT_EQ(unmatchedPixels(live, fittedIntoAStretchedViewport("turned.sav")), 0);
}

// A dot marker is as wide as the plus beside it, in a metafile at a millimetre a unit and at a hundredth of one.
TEST_F(SavedReplay, DotMarkersInAMetafileAreAsLargeAsTheLiveOnes) {
  const Image live = png("live.png", [] {
    vSetCharSize(6, 6);
    for (const auto& [x, marker] : {std::pair{20.0f, 0}, {40.0f, 3}}) {
      vMoveTo2D(x, 50);
      vDrawMarker(marker);
    }
  });
  // A size is scaled by a hundredth of the extent, and the scale factor is a float.
  const std::string markers = element(cgm::Code::MarkerSize, {3, 0}) + element(cgm::Code::MarkerType, {1});
  const std::string plus = element(cgm::Code::MarkerType, {2});
  const std::string hundredths =
      element(cgm::Code::ScaleMode, {1, 0x3C23, 0xD70A}) + element(cgm::Code::VdcExt, {0, 0, 20000, 20000});
  const std::pair<std::string, std::string> cases[] = {
      {"", markers + element(cgm::Code::Marker, {20, 50}) + plus + element(cgm::Code::Marker, {40, 50})},
      {hundredths,
       markers + element(cgm::Code::Marker, {2000, 5000}) + plus + element(cgm::Code::Marker, {4000, 5000})},
  };
  for (const auto& [picture, body] : cases) {
    writeFile("in.cgm", binaryMetafile({.picture = picture, .body = body}));
    EXPECT_EQ(unmatchedPixels(live, png("replayed.png", [] { interpretMetafile("in.cgm", kBinary); })), 0)
        << picture.size();
  }
  EXPECT_GT(inked(live), 50);
}

// The next frame shows the kept segments again, and so whether the metafile became a part of one.
TEST_F(SavedReplay, AMetafileReplayedIntoAnOpenSegmentStaysInIt) {
  const Draw metafile = [] {
    fillQuad(20, 20, 30, 20);
    drawLine(10, 60, 90, 90);
  };
  drawOn(vCgmbi, "in.cgm", metafile);
  const auto intoSegment = [](const Draw& draw) {
    return [draw] {
      vOpenSeg(4);
      drawLine(5, 100, 50, 150);
      draw();
      int open = 0;
      vEnqOpenSeg(&open);
      EXPECT_EQ(open, 4);
      vCloseSeg();
      vNewDrawing();
      drawLine(150, 10, 150, 150);
    };
  };
  const std::vector<Image> live = eps("live.eps", intoSegment(metafile));
  const Reports liveMessages = messages.take();
  const std::vector<Image> replayed = eps("replayed.eps", intoSegment([] { interpretMetafile("in.cgm", kBinary); }));
  EXPECT_EQ(messages.take(), liveMessages);
  ASSERT_EQ(live.size(), 2u);
  ASSERT_EQ(replayed.size(), live.size());
  for (size_t page = 0; page < live.size(); ++page) EXPECT_EQ(unmatchedPixels(live[page], replayed[page]), 0) << page;
  EXPECT_GT(inked(live[1]), 100);
}

// Every encoding carries the same coordinates, and the scale beside them must not round them another way.
TEST_F(SavedReplay, MetafileLinesLandOnTheLivePixels) {
  const Draw draw = [] {
    for (int i = 0; i < 40; ++i)
      drawLine(10 + 4.1f * static_cast<float>(i), 10, 30 + 4.1f * static_cast<float>(i), 150);
  };
  const Image live = png("live.png", draw);
  for (const MetafileDevice& device : kMetafileDevices) {
    drawOn(device.nominate, "lines.cgm", draw);
    const Image replayed = png("replayed.png", [&device] { interpretMetafile("lines.cgm", device.encoding); });
    EXPECT_EQ(largestDifference(live, replayed), 0) << device.name;
  }
  EXPECT_GT(inked(live), 4000);
}

/// Colours set before the first output and between segments, one above 255, wide and dashed lines, a hatch, a string
/// with escapes, markers of every figure and a cell array. The fixture files are an earlier build's saves of it.
/// A metafile has colours up to 255, and draws in `highColour` where the scene asks for colour 300.
void drawReplayScene(int highColour = 300) {
  vDefineRGB(300, 0.9f, 0.45f, 0.1f);
  vDefineRGB(21, 0.2f, 0.6f, 0.5f);
  vSetLineColour(kRed);
  fillQuad(10, 10, 40, 30);
  vSetLineWidth(1.5f);
  drawLine(10, 50, 90, 70);
  vOpenSeg(1);
  vSetLineColour(21);
  vSetBrokenLine(3);
  drawLine(10, 80, 120, 95);
  vSetBrokenLine(0);
  vSetLineColour(kBlue);
  const VLimits2D box = {100, 150, 10, 50};
  vFillRect(2, 0, &box);
  vCloseSeg();
  vSetLineColour(highColour);
  vSetLineWidth(0.8f);
  vOpenSeg(2);
  vSetCharSize(4, 5);
  drawText(20, 120, "plain *Stext*A x*E2*A end");
  vSetCharSize(6, 6);
  for (int marker = 0; marker <= 8; ++marker) {
    vMoveTo2D(20 + 12 * static_cast<float>(marker), 150);
    vDrawMarker(marker);
  }
  const int cells[12] = {2, 2, 7, 21, 21, 5, 5, 2, 7, 7, 21, 1};
  vDrawCellArray(130, 100, 170, 130, 4, 3, 1, 1, 4, 3, cells);
  vCloseSeg();
}

/// The pixels around two of the scene's points, as the transformation places them.
PixelBox aroundOnDevice(VPoint2D from, VPoint2D to, int margin) {
  VPoint2D low, high;
  vTransformPoint2D(from.x, from.y, &low);
  vTransformPoint2D(to.x, to.y, &high);
  int a[2], b[2];
  vEnqPixelPos(low.x, low.y, a);
  vEnqPixelPos(high.x, high.y, b);
  return {std::min(a[0], b[0]) - margin, std::min(a[1], b[1]) - margin, std::max(a[0], b[0]) + margin,
          std::max(a[1], b[1]) + margin};
}

struct Judge {
  Image image;
  PixelBox cells;    ///< whose millimetre pixels may come back that far away
  PixelBox markers;  ///< which a metafile holds as lines
};

Judge liveScene(const Placement& placement, int highColour = 300) {
  constexpr int kCellMargin = 4, kMarkerMargin = 20;
  Judge judge;
  judge.image = png("live.png", [&] {
    setPaper({200, 200});
    placement.place();
    drawReplayScene(highColour);
    judge.cells = aroundOnDevice({130, 100}, {170, 130}, kCellMargin);
    judge.markers = aroundOnDevice({20, 150}, {116, 150}, kMarkerMargin);
  });
  return judge;
}

TEST_F(SavedReplay, TheSceneComesBackFromEveryReaderUnderEveryTransformation) {
  constexpr int kMillimetre = 3;
  const Draw scene = [] { drawReplayScene(); };
  drawOn(vSavdra, "scene.sav", scene);
  drawOn(vSavpic, "scene.pic", scene);
  for (const MetafileDevice& device : kMetafileDevices) drawOn(device.nominate, device.name, scene);
  const Judge unplaced = liveScene(kPlacements[0]);
  EXPECT_GT(inked(unplaced.image), 10000);

  struct Reader {
    const char* name;
    Draw replay;
    bool transformed;  ///< or judged by the drawing without the transformation, which the reader ignores
  };
  const Reader readers[] = {
      {"drawing at true size", [] { replayDrawing("scene.sav", 0); }, true},
      {"drawing at its numbers", [] { replayDrawing("scene.sav", 3); }, true},
      {"drawing fitted", [] { replayDrawing("scene.sav", 2); }, false},
      {"drawing as a picture", [] { replayPicture("scene.sav"); }, true},
      {"picture", [] { replayPicture("scene.pic"); }, true},
  };
  for (const Placement& placement : kPlacements) {
    const Judge live = liveScene(placement);
    for (const Reader& reader : readers) {
      const Judge& judge = reader.transformed ? live : unplaced;
      const Image replayed = png("replayed.png", [&] {
        setPaper({200, 200});
        placement.place();
        reader.replay();
      });
      EXPECT_EQ(unmatchedPixels(judge.image, replayed, 1, {{judge.cells, kMillimetre}}), 0)
          << placement.name << ", " << reader.name;
    }
  }
  // Half the fit into a viewport twice the drawing's paper puts the drawing where it was, about the viewport's centre.
  const auto aboutTheCentre = [](const Draw& draw) {
    return [draw] {
      setPaper({400, 400});
      const VLimits2D user = {-200, 200, -200, 200}, picture = {0, 400, 0, 400};
      vSetViewport2D(&user, &picture);
      draw();
    };
  };
  PixelBox cells;
  const Image centred = png("live.png", aboutTheCentre([&cells] {
                              drawReplayScene();
                              cells = aroundOnDevice({130, 100}, {170, 130}, 4);
                            }));
  const Image halfFitted = png("replayed.png", aboutTheCentre([] { replayDrawing("scene.sav", 4); }));
  EXPECT_EQ(unmatchedPixels(centred, halfFitted, 1, {{cells, kMillimetre}}), 0) << "drawing fitted about its origin";
  EXPECT_GT(inked(centred), 10000);

  // Kept by the interpreter, the program's transformation places a metafile's text and cell arrays as it places its
  // own. The library writes markers into a metafile as lines, and those turn and shrink with it; elsewhere every
  // pixel is held to the live drawing's.
  for (const MetafileDevice& device : kMetafileDevices) {
    const Judge inBlack = liveScene(kPlacements[0], kBlack);
    const Image atTrueSize = png("replayed.png", [&device] {
      setPaper({200, 200});
      interpretMetafile(device.name, device.encoding);
    });
    EXPECT_EQ(unmatchedPixels(inBlack.image, atTrueSize, 1, {{inBlack.cells, kMillimetre}}), 0) << device.name;
    for (const Placement& placement : kPlacements) {
      const Judge live = liveScene(placement, kBlack);
      const Image replayed = png("replayed.png", [&] {
        setPaper({200, 200});
        placement.place();
        interpretMetafile(device.name, device.encoding, kKeepTransform);
      });
      const int markerReach = placement.reshapes ? 2 * kMillimetre : 1;
      const Leeway underCells{live.cells, kMillimetre, true}, markers{live.markers, markerReach};
      EXPECT_EQ(unmatchedPixels(live.image, replayed, 1, {underCells, markers}), 0)
          << device.name << ", " << placement.name;
    }
  }
  messages.take();  // the segments that a PNG leaves to the library, and the metafiles' doubtful values
}

// Where the program has its characters follow the transformation, a metafile's do too, and turn as a whole with it.
TEST_F(SavedReplay, MetafileTextTurnsWhereTheProgramsCharactersDo) {
  const Draw text = [] {
    vSetCharSize(4, 5);
    drawText(20, 120, "plain x*E2*A end");
  };
  const Draw turnCharacters = [] {
    setPaper({200, 200});
    vSetCharTransformMode(1);
    vShift2D(60, -40);
    vRotate2D(30);
  };
  drawOn(vCgmbi, "text.cgm", [&] {
    setPaper({200, 200});
    text();
  });
  const Image live = png("live.png", [&] {
    turnCharacters();
    text();
  });
  const Image replayed = png("replayed.png", [&] {
    turnCharacters();
    interpretMetafile("text.cgm", kBinary, kKeepTransform);
  });
  EXPECT_EQ(unmatchedPixels(live, replayed), 0);
  EXPECT_GT(inked(live), 150);
  messages.take();
}

/// Strings as programs write them: each is placed by its own start and anchor, whatever the file keeps of them.
struct TextCase {
  const char* name;
  Draw draw;
};
const TextCase kTextCases[] = {
    {"two strings",
     [] {
       drawText(20, 120, "first");
       drawText(30, 90, "second");
     }},
    {"centred",
     [] {
       vSetStrJustify(0);
       drawText(100, 120, "centred *Sunder*A");
     }},
    {"right",
     [] {
       vSetStrJustify(1);
       drawText(150, 100, "right x*E2*A");
       drawText(150, 80, "and again");
     }},
    {"italic", [] { drawText(20, 120, "up */slant*| up"); }},
    {"three lines",
     [] {
       vMoveTo2D(20, 130);
       vDisplayStr("one*Ntwo*Nthree");
     }},
    {"outline font",
     [] {
       vSetCharFont(11);
       vSetStrJustify(0);
       drawText(100, 120, "Filled");
     }},
    {"strokes",
     [] {
       vSetSoftChars();
       vSetStrJustify(1);
       drawText(150, 120, "stroked *Sunder*A");
       vSetStrJustify(-1);
       drawText(150, 120, "on");
     }},
    {"block",
     [] {
       vStartTextBlock(30, 140);
       vDisplayStr("block");
       vMoveToNextLine();
       vDisplayStr("next");
     }},
    {"new line in a block",
     [] {
       vStartTextBlock(30, 140);
       vDisplayStr("block");
       vSetStrJustify(1);
       drawText(120, 110, "right*Nnext line");
     }},
    {"new lines of a block that a string started",
     [] {
       drawText(20, 150, "first*Nline");
       vSetStrAngle(40);
       drawText(120, 110, "turned*Nnext");
       vMoveToNextLine();
       vDisplayStr("then");
       vSetStrAngle(0);
     }},
};

void drawTextCase(const TextCase& text) {
  setPaper({200, 200});
  vSetCharSize(4, 5);
  text.draw();
}

// Under a turn and a half scale, a program's strings keep their size and direction and only their anchors move: the
// replays must place each string, each piece and each line of it where the live drawing did.
// The move to a block's next line comes before the string of the line above is closed; the next line must start from
// it as the file has it, and not from where the replay's transformation took the pen, or a stroke runs there.
TEST_F(SavedReplay, ABlocksNextLineStartsWhereTheBlockPutsIt) {
  const Draw block = [] {
    vSetCharFont(5);
    vSetCharSize(3, 3.7f);
    vSetStrAngle(-69);
    vStartTextBlock(30.6f, 55.6f);
    vDisplayStr("M*Ok*A 12");
    vMoveToNextLine();
    vDisplayStr("Two*Nlines");
  };
  const auto placed = [](const Draw& then) {
    return [then] {
      const VLimits2D user = {0, 125, 0, 100}, picture = {0, 100, 0, 80};
      vSetViewport2D(&user, &picture);
      vShift2D(8, -6);
      then();
    };
  };
  drawOn(vSavdra, "block.sav", block);
  drawOn(vSavpic, "block.pic", block);
  const Image live = png("live.png", placed(block));
  EXPECT_GT(inked(live), 150);
  EXPECT_EQ(unmatchedPixels(live, png("drawing.png", placed([] { replayDrawing("block.sav", 3); }))), 0);
  EXPECT_EQ(unmatchedPixels(live, png("picture.png", placed([] { replayPicture("block.pic"); }))), 0);
  EXPECT_EQ(unmatchedPixels(live, png("included.png", placed([] { replayPicture("block.sav"); }))), 0);
  messages.take();
}

/// On paper 200 mm square, where a viewport takes the user's square to the lower `pictureHeight` mm of it, under
/// `placement`.
Draw inStretchedViewport(float pictureHeight, const Placement& placement, Draw then) {
  return [pictureHeight, &placement, then = std::move(then)] {
    setPaper({200, 200});
    const VLimits2D user = {0, 200, 0, 200}, picture = {0, 200, 0, pictureHeight};
    vSetViewportMode(2);
    vSetViewport2D(&user, &picture);
    placement.place();
    then();
  };
}

Draw onSquarePaper(Draw then) {
  return [then = std::move(then)] {
    setPaper({200, 200});
    then();
  };
}

/// Saves `text` on square paper as the drawing `stem`.sav and the picture `stem`.pic, and expects both, replayed at
/// the file's numbers and as a picture by `replayedIn`, to match `live`.
void expectStretchedReplaysMatch(const Image& live, const Draw& text, const std::string& stem,
                                 const std::function<Draw(Draw)>& replayedIn, const std::string& context = {}) {
  drawOn(vSavdra, stem + ".sav", onSquarePaper(text));
  drawOn(vSavpic, stem + ".pic", onSquarePaper(text));
  const std::pair<const char*, Draw> replays[] = {
      {"numbers", [stem] { replayDrawing(stem + ".sav", 3); }},
      {"picture", [stem] { replayPicture(stem + ".pic"); }},
  };
  for (const auto& [name, replay] : replays) {
    EXPECT_EQ(unmatchedPixels(live, png("replayed.png", replayedIn(replay))), 0) << context << ' ' << name;
  }
}

/// As `expectStretchedReplaysMatch`, for each placement in a viewport that squeezes the paper's height to 120 of 200,
/// where the live drawing must ink more than `leastInk` pixels.
void expectStretchedReplaysMatchUnderEveryPlacement(const Draw& text, int leastInk) {
  for (const Placement& placement : kPlacements) {
    const auto stretched = [&placement](Draw then) { return inStretchedViewport(120, placement, std::move(then)); };
    const Image live = png("live.png", stretched(text));
    EXPECT_GT(inked(live), leastInk) << placement.name;
    expectStretchedReplaysMatch(live, text, "text", stretched, placement.name);
  }
}

// A file keeps a string of a stroked or an outline font as the strokes and fills of its letters. Replayed in a
// stretched viewport at the file's numbers, they must stand upright along the direction that the string's angle gives
// there, as wide and as high as the program's own, slanted pieces and a block's later lines too, and not be sheared
// by the viewport's two scales.
TEST_F(SavedReplay, LettersStandUprightInAStretchedViewport) {
  const Draw text = [] {
    vSetCharSize(5, 7);
    vSetCharFont(3);
    vSetStrAngle(33);
    vMoveTo2D(20, 90);
    vDisplayStr("Edge */slanted*| text");
    vSetCharFont(11);
    vSetStrAngle(70);
    vSetStrJustify(0);
    vStartTextBlock(110, 60);
    vDisplayStr("Two*Nlines");
    vMoveToNextLine();
    vDisplayStr("*Sunder*A end");
    vSetStrJustify(1);
    vSetStrAngle(-50);
    vMoveTo2D(60, 150);
    vDisplayStr("right");
  };
  const auto stretched = [](const Placement& placement, const Draw& then) {
    return inStretchedViewport(120, placement, then);
  };
  for (const Placement& placement : {kPlacements[0], kPlacements[2]}) {
    const Image live = png("live.png", stretched(placement, text));
    EXPECT_GT(inked(live), 1500) << placement.name;
    expectStretchedReplaysMatch(
        live, text, "text", [&](Draw replay) { return stretched(placement, std::move(replay)); }, placement.name);
  }
  // Characters that follow the transformation are stretched with the rest, the replayed ones too.
  const auto following = [&stretched](const Draw& then) {
    return stretched(kPlacements[0], [then] {
      vSetCharTransformMode(1);
      then();
    });
  };
  const Image sheared = png("live.png", following(text));
  EXPECT_GT(unmatchedPixels(sheared, png("upright.png", stretched(kPlacements[0], text))), 500);
  EXPECT_EQ(unmatchedPixels(sheared, png("replayed.png", following([] { replayDrawing("text.sav", 3); }))), 0);
  messages.take();
}

// A new line where no block was started starts one at the pen, and later strings go on with it: its lines move with
// the string that started it, and in a stretched viewport stand where its letters put them.
TEST_F(SavedReplay, ABlockThatANewLineStartedMovesWithItsStringInAStretchedViewport) {
  const Draw text = [] {
    vSetCharSize(5, 7);
    vSetCharFont(3);
    vSetStrAngle(33);
    vMoveTo2D(20, 90);
    vDisplayStr("first*Nline");
    vMoveTo2D(110, 60);
    vDisplayStr("more*Nnext");
    vMoveToNextLine();
    vDisplayStr("then");
  };
  expectStretchedReplaysMatchUnderEveryPlacement(text, 500);
  messages.take();
}

// Each line of a block steps from the line before square to its own characters, which may run at another angle than
// the earlier lines' or, at angle 0, come with no direction in the file: in a stretched viewport the replays must
// step from where they placed the line before.
TEST_F(SavedReplay, ABlocksLinesStepFromTheLineBeforeInAStretchedViewport) {
  const Draw text = [] {
    vSetCharSize(4, 5);
    vSetCharFont(11);
    vSetStrAngle(-80);
    vStartTextBlock(40, 160);
    vDisplayStr("Ab*Ncd");
    vSetCharFont(3);
    vSetStrAngle(0);
    vMoveTo2D(100, 60);
    vDisplayStr("Two*Nlines");
    vSetStrAngle(50);
    vMoveToNextLine();
    vDisplayStr("end");
  };
  expectStretchedReplaysMatchUnderEveryPlacement(text, 300);
  messages.take();
}

// A string's underline and weighted strokes are a step of weight thicker for each 8 mm of the characters' size on the
// paper. A replay that scales the drawing, as a stretched viewport at the file's numbers or as a picture does, draws
// the characters at another size there, and must give their lines the weight of that size, not the file's width scaled.
void expectWeightedTextReplays(const Draw& setPen) {
  const Draw text = [setPen] {
    setPen();
    vSetCharSize(9, 12);
    vMoveTo2D(20, 150);
    vDisplayStr("*Sunder*A lined");
    vSetCharFont(3);
    vSetFontWeight(3);
    vMoveTo2D(20, 80);
    vDisplayStr("*Sheavy*A");
    vSetFontWeight(-2);
    vMoveTo2D(20, 30);
    vDisplayStr("light");
  };
  const auto stretched = [](Draw then) { return inStretchedViewport(110, kPlacements[0], std::move(then)); };
  const Image live = png("live.png", stretched(text));
  EXPECT_GT(inked(live), 1500);
  expectStretchedReplaysMatch(live, text, "weight", stretched);
  // At true size the characters keep their size, and so do the file's widths.
  const Image plain = png("plain.png", onSquarePaper(text));
  EXPECT_EQ(unmatchedPixels(plain, png("replayed.png", onSquarePaper([] { replayDrawing("weight.sav", 0); }))), 0);
}

TEST_F(SavedReplay, UnderlinesAndWeightedStrokesTakeTheWeightOfTheReplayedSize) {
  // The weight thickens the program's width, or a nominal pen where the string is drawn in the thinnest line.
  const std::pair<const char*, Draw> pens[] = {
      {"wide", [] { vSetLineWidth(1.5f); }},
      {"thinnest", [] { vSetLineWidth(0); }},
  };
  for (const auto& [pen, setPen] : pens) {
    SCOPED_TRACE(pen);
    expectWeightedTextReplays(setPen);
  }
  messages.take();
}

// The file gives a string's own widths, of its strokes and underline, inside the string, and the widths that the
// program sets after it outside: those are the program's, drawn under the transformation and never weighed as a
// string's. A fitted replay draws the characters smaller, and weighs the string's own widths for that size.
TEST_F(SavedReplay, TheProgramsWidthsAfterAStringStayTheProgramsAndTheStringsAreWeighed) {
  const Draw drawing = [] {
    vSetLineWidth(1.5f);
    vSetCharSize(9, 12);
    vMoveTo2D(70, 170);
    vDisplayStr("*Sunder*A lined");
    // On from where the string ends, in the program's width.
    vSetLineWidth(0);
    vDrawLineTo2D(180, 130);
    // An outline font's block, then a thin line.
    vSetCharFont(12);
    vSetLineWidth(0.74f);
    vSetCharSize(6, 7.6f);
    vSetStrJustify(1);
    vStartTextBlock(124, 96);
    vDisplayStr("Gr*:o*:s*:se");
    vMoveToNextLine();
    vDisplayStr("*F3serif*FR back");
    vSetStrJustify(-1);
    vSetCharFont(0);
    vSetLineWidth(0);
    const VPoint2D thin[] = {{19, 17}, {49, 6}, {4, 14}};
    vMoveTo2D(83, 77);
    vDrawPolylineTo2D(3, thin);
    vSetCharFont(3);
    vSetFontWeight(3);
    vSetCharSize(9, 12);
    vSetLineWidth(0.8f);
    vMoveTo2D(80, 60);
    vDisplayStr("*Sheavy*A");
    vSetLineWidth(2.5f);
    vMoveTo2D(70, 50);
    vDrawLineTo2D(180, 30);
  };
  drawOn(vSavdra, "widths.sav", onSquarePaper(drawing));
  for (const Placement& placement : kPlacements) {
    const Image live = png(std::string("live-") + placement.name + ".png", onSquarePaper(placed(placement, drawing)));
    EXPECT_GT(inked(live), 3000) << placement.name;
    const Image replayed = png(std::string("replayed-") + placement.name + ".png",
                               onSquarePaper(placed(placement, [] { replayDrawing("widths.sav", 0); })));
    EXPECT_EQ(unmatchedPixels(live, replayed), 0) << placement.name;
  }
  // Fitted into 150 mm of the paper's 200, at three quarters of its size.
  const VLimits2D user = {0, 200, 0, 200}, area = {0, 150, 0, 150};
  const Image live = png("live.png", onSquarePaper([&] {
                           vSetViewportMode(1);
                           vSetViewport2D(&user, &area);
                           drawing();
                         }));
  const Image fitted = png("fitted.png", onSquarePaper([&] {
                             vSetViewportMode(2);
                             vSetViewport2D(&user, &area);
                             vSetViewportMode(0);
                             replayDrawing("widths.sav", 2);
                           }));
  EXPECT_EQ(unmatchedPixels(live, fitted), 0);
  messages.take();
}

TEST_F(SavedReplay, StringsKeepTheirAnchorsUnderATransformation) {
  for (const TextCase& text : kTextCases) {
    const Draw draw = [&text] { drawTextCase(text); };
    drawOn(vSavdra, "text.sav", draw);
    drawOn(vSavpic, "text.pic", draw);
    drawOn(vCgmbi, "text.cgm", draw);
    drawOn(vCgmchi, "text.cgmc", draw);
    drawOn(vCgmbr, "text.cgmr", draw);
    for (const Placement& placement : kPlacements) {
      const Image live = png("live.png", [&] {
        setPaper({200, 200});
        placement.place();
        vSetCharSize(4, 5);
        text.draw();
      });
      const std::pair<const char*, Draw> replays[] = {
          {"picture", [] { replayPicture("text.pic"); }},
          {"drawing", [] { replayDrawing("text.sav"); }},
          {"numbers", [] { replayDrawing("text.sav", 3); }},
          {"binary metafile", [] { interpretMetafile("text.cgm", kBinary, kKeepTransform); }},
          {"character metafile", [] { interpretMetafile("text.cgmc", kCharacter, kKeepTransform); }},
          {"real metafile", [] { interpretMetafile("text.cgmr", kBinary, kKeepTransform); }},
      };
      for (const auto& [name, replay] : replays) {
        const Image replayed = png("replayed.png", [&] {
          setPaper({200, 200});
          placement.place();
          replay();
        });
        EXPECT_EQ(unmatchedPixels(live, replayed), 0) << text.name << ", " << placement.name << ", " << name;
      }
      EXPECT_GT(inked(live), 100) << text.name;
    }
  }
  messages.take();
}

// A move that the program makes after a string is its own, and the transformation places it, however near the
// string's baseline it lies: it must not be taken for the pen that the string left, which goes with the string.
TEST_F(SavedReplay, AMoveAfterAStringIsTheProgramsOwn) {
  const Draw draw = [] {
    vSetCharSize(4, 5);
    vSetStrJustify(1);
    vSetStrAngle(-60);
    drawText(60, 70, "right justified");
    vMoveTo2D(45, 96);  // on the string's baseline
    vDrawLineTo2D(150, 150);
    vSetStrJustify(-1);
    vSetStrAngle(0);
    drawText(20, 30, "left");
    vMoveTo2D(30, 30);
    vDrawLineTo2D(120, 20);
  };
  drawOn(vSavdra, "move.sav", onSquarePaper(draw));
  drawOn(vSavpic, "move.pic", onSquarePaper(draw));
  const Placement& turn = kPlacements[2];
  const Image live = png("live.png", onSquarePaper(placed(turn, draw)));
  EXPECT_GT(inked(live), 400);
  const std::pair<const char*, Draw> replays[] = {
      {"drawing", [] { replayDrawing("move.sav"); }},
      {"numbers", [] { replayDrawing("move.sav", 3); }},
      {"picture", [] { replayPicture("move.pic"); }},
  };
  for (const auto& [name, replay] : replays) {
    EXPECT_EQ(unmatchedPixels(live, png("replayed.png", onSquarePaper(placed(turn, replay)))), 0) << name;
  }
  messages.take();
}

// Text is clipped by whole characters. A saved drawing or a metafile keeps the strokes and fills of fonts other than 0,
// and with them the cell of each character, so that a replay that takes a string across the edge leaves out the
// characters that the live drawing leaves out, and its underline runs under those that are left.
TEST_F(SavedReplay, StringsAcrossTheEdgeLoseWholeCharacters) {
  struct EdgeCase {
    const char* name;
    VPoint2D shift;
    Draw draw;
    bool inMetafiles = true;  ///< a metafile's underline under the reader's own letters runs on under those left out
  };
  const EdgeCase cases[] = {
      {"stroked, right edge",
       {60, 0},
       [] {
         vSetCharFont(3);
         drawText(120, 100, "across the edge");
       }},
      {"filled outlines, lower edge",
       {0, -60},
       [] {
         vSetCharFont(11);
         vSetStrAngle(-20);
         drawText(90, 70, "Filled letters");
       }},
      {"underlined, left edge",
       {-75, 0},
       [] {
         vSetCharFont(1);
         vSetStrJustify(1);
         drawText(100, 100, "*Sunder*A lined");
       }},
      {"built-in strokes, top edge",
       {0, 70},
       [] {
         vSetSoftChars();
         vSetStrAngle(60);
         drawText(100, 120, "built in");
       }},
      {"slanted and underlined",
       {70, 0},
       [] {
         vSetCharFont(5);
         drawText(120, 60, "*/slanted *Sunder*A*| end");
       }},
      // The file keeps these as text, which the replay's device draws, and their underline as lines after it.
      {"the device's characters, underlined, left edge",
       {-75, 0},
       [] {
         vSetStrJustify(1);
         drawText(100, 100, "*Sunder*A lined");
       },
       false},
  };
  for (const EdgeCase& edge : cases) {
    const Draw draw = [&edge] {
      setPaper({200, 200});
      vSetCharSize(4, 5);
      edge.draw();
    };
    drawOn(vSavdra, "text.sav", draw);
    drawOn(vSavpic, "text.pic", draw);
    for (const MetafileDevice& device : kMetafileDevices) drawOn(device.nominate, device.name, draw);
    const auto shifted = [&edge](const Draw& then) {
      return [&edge, then] {
        setPaper({200, 200});
        vShift2D(edge.shift.x, edge.shift.y);
        vSetCharSize(4, 5);
        then();
      };
    };
    const Image live = png("live.png", shifted(edge.draw));
    // Each string reaches across the edge, so that the live drawing loses part of it.
    EXPECT_LT(inked(live), inked(png("inside.png", draw)) * 0.9) << edge.name;
    const std::pair<const char*, Draw> replays[] = {
        {"picture", [] { replayPicture("text.pic"); }},
        {"drawing", [] { replayDrawing("text.sav"); }},
        {"numbers", [] { replayDrawing("text.sav", 3); }},
    };
    for (const auto& [name, replay] : replays) {
      EXPECT_EQ(unmatchedPixels(live, png("replayed.png", shifted(replay))), 0) << edge.name << ", " << name;
    }
    for (const MetafileDevice& device : edge.inMetafiles ? kMetafileDevices : std::span<const MetafileDevice>{}) {
      const Draw replay = [&device] { interpretMetafile(device.name, device.encoding, kKeepTransform); };
      EXPECT_EQ(unmatchedPixels(live, png("replayed.png", shifted(replay))), 0) << edge.name << ", " << device.name;
    }
  }
  messages.take();  // the sides that the strings pass
}

// The library writes its strings into a metafile in Latin-1, and the letters above 127 that font 0 draws come back
// as letters, under every placement, without a warning.
TEST_F(SavedReplay, MetafileLettersAbove127ComeBackAsDrawn) {
  const Draw draw = [] {
    vSetCharSize(4, 5);
    drawText(20, 120, "*:a*:o*:u *:A*:O*:U *:s");
  };
  const auto onPaper = [](const Placement& placement, const Draw& what) {
    return [&placement, what] {
      setPaper({200, 200});
      placement.place();
      what();
    };
  };
  for (const MetafileDevice& device : {kMetafileDevices[0], kMetafileDevices[2]}) {
    drawOn(device.nominate, device.name, onPaper(kPlacements[0], draw));
    for (const Placement& placement : kPlacements) {
      const Image live = png("live.png", onPaper(placement, draw));
      const Image replayed =
          png("replayed.png",
              onPaper(placement, [&device] { interpretMetafile(device.name, device.encoding, kKeepTransform); }));
      EXPECT_EQ(unmatchedPixels(live, replayed), 0) << device.name << ", " << placement.name;
      EXPECT_GT(inked(live), 150);
    }
  }
}

// Under option 3 a metafile's strings are drawn as the program draws its own: placed by their point even where that
// lies off the paper the file was written on, and in a stretched viewport with their letters in the shape that the
// program's have on the device, whole letters left out at the window's edge.
TEST_F(SavedReplay, MetafileStringsComeBackAsTheProgramDrawsItsOwn) {
  struct Case {
    const char* name;
    bool stretched;
    Draw draw;
  };
  const Case cases[] = {
      // The point of the string lies beyond the paper's right edge, and only the spaces lie there.
      {"point off the paper", false,
       [] {
         vSetCharFont(5);
         vSetStrJustify(1);
         drawText(212, 100, "edge     ");
       }},
      {"block line off the paper", false,
       [] {
         vSetCharFont(5);
         vStartTextBlock(120, 8);
         vDisplayStr("block");
         vMoveToNextLine();
         vDisplayStr("x*E*E*E*Eup");
       }},
      {"stroked letters at an angle", true,
       [] {
         vSetCharFont(3);
         vSetStrAngle(33);
         drawText(60, 90, "turned *Sunder*A x*E2*A");
       }},
      {"device letters at an angle", true,
       [] {
         vSetStrAngle(-40);
         drawText(40, 150, "device x*E2*A end");
       }},
      // Each piece's letters keep their own slant.
      {"upright letters after slanted ones", true,
       [] {
         vSetCharFont(12);
         vSetCharSize(8, 10);
         drawText(60, 90, "*/slanted*| up");
       }},
      // A wide pen's underline and strokes are weighed for the characters' size on the paper, which the viewport
      // changes.
      {"underlined in a wide pen", true,
       [] {
         vSetCharFont(0);
         vSetLineWidth(2);
         vSetCharSize(12, 16);
         drawText(20, 100, "*Sunder*A lined");
         vSetLineWidth(0);
       }},
      {"lines of a block at an angle", true,
       [] {
         vSetCharFont(5);
         vSetStrAngle(-50);
         vStartTextBlock(60, 150);
         vDisplayStr("block*Nin three");
         vMoveToNextLine();
         vDisplayStr("lines");
       }},
      // The block's position outlives it, and a string's new line steps from the block's last line.
      {"a string's new line after a block", false,
       [] {
         vStartTextBlock(30, 160);
         vDisplayStr("block");
         vMoveToNextLine();
         vDisplayStr("end");
         drawText(120, 100, "two*Nlines");
       }},
      {"across the window's edge", false,
       [] {
         vSetStrJustify(1);
         drawText(170, 60, "cut at the edge");
       }},
  };
  const auto onPaper = [](const Case& text, const Placement& placement, const Draw& what) {
    return [&text, &placement, what] {
      setPaper({200, 200});
      if (text.stretched) {
        const VLimits2D user = {0, 200, 0, 200}, picture = {0, 200, 0, 120};
        vSetViewportMode(2);
        vSetViewport2D(&user, &picture);
        vSetViewportMode(0);
      }
      placement.place();
      vSetCharSize(4, 5);
      what();
    };
  };
  for (const Case& text : cases) {
    for (const MetafileDevice& device : kMetafileDevices) {
      drawOn(device.nominate, device.name, [&] {
        setPaper({200, 200});
        vSetCharSize(4, 5);
        text.draw();
      });
      for (const Placement& placement : kPlacements) {
        const Image live = png("live.png", onPaper(text, placement, text.draw));
        const Image replayed = png("replayed.png", onPaper(text, placement, [&device] {
                                     interpretMetafile(device.name, device.encoding, kKeepTransform);
                                   }));
        EXPECT_EQ(unmatchedPixels(live, replayed), 0) << text.name << ", " << device.name << ", " << placement.name;
        if (&placement == &kPlacements[2]) {
          EXPECT_GT(inked(live), 100) << text.name << ", turned onto the paper";
        }
      }
    }
  }
  messages.take();  // warnings of text beyond the paper
}

/// The text fixtures were replayed under a turn.
void placeTurned() {
  setPaper({200, 200});
  kPlacements[2].place();
}

// Within a pixel, so that a change in how lines are drawn does not count.
TEST_F(SavedReplay, FilesWrittenBeforeReplayAsTheyDid) {
  struct Fixture {
    const char* file;
    void (*replay)(const std::string&);
    int leastInk;
  };
  // The text files hold strings of every justification, in pieces, slanted, in lines and in a text block: without
  // the marks of where each string is anchored, their pieces are grouped as before.
  const Fixture fixtures[] = {
      {"scene-6.0.sav", [](const std::string& name) { replayDrawing(name); }, 10000},
      {"scene-6.0.pic", replayPicture, 10000},
      {"text-6.0.sav",
       [](const std::string& name) {
         placeTurned();
         replayDrawing(name);
       },
       1000},
      {"text-6.0.cgm",
       [](const std::string& name) {
         placeTurned();
         interpretMetafile(name, kBinary, kKeepTransform);
       },
       1000},
  };
  for (const auto& [file, replay, leastInk] : fixtures) {
    const std::string name = std::string(VEXO_REPLAY_FIXTURES) + "/" + file;
    const Image then = loadImage(name + ".png");
    EXPECT_EQ(unmatchedPixels(then, png("now.png", [&] { replay(name); })), 0) << file;
    EXPECT_GT(inked(then), leastInk) << file;
  }
  messages.take();
}

}  // namespace
}  // namespace vexo::test
