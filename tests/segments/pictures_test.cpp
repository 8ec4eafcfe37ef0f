// Stored segments drawn again, moved, copied, archived and printed give the pixels of the live drawing.

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "kernel/state/segment_state.h"
#include "tests/segments/stage.h"
#include "tests/support/files.h"
#include "tests/support/image.h"
#include "tests/support/judging.h"
#include "tests/support/message_catcher.h"
#include "tests/support/segment_scene.h"
#include "vexo.h"

namespace vexo::test {
namespace {

using Drawing = std::function<void()>;

/// The picture that the PNG device makes of `draw`, under a nomination of its own.
Image png(const std::string& name, const Drawing& draw) {
  vPng();
  vSetDeviceFilename(name.c_str(), 0);
  draw();
  vCloseDevice();
  return loadImage(name);
}

/// The EPS device's picture of `draw` on an A4 sheet, as Ghostscript renders it at 300 pixels an inch.
Image eps(const std::string& name, const Drawing& draw) {
  vEps(4, 0, 0, 210, 297, 200, 280);
  vSetDeviceFilename((name + ".eps").c_str(), 0);
  draw();
  vCloseDevice();
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -dNOEPS -sDEVICE=ppmraw -r300 -g2480x3508 -o " + name + ".ppm " + name + ".eps";
  if (std::system(command.c_str()) != 0) throw std::runtime_error(name + ".eps does not render");
  return loadImage(name + ".ppm");
}

testing::AssertionResult samePixels(const Image& got, const Image& wanted) {
  if (got.width != wanted.width || got.height != wanted.height) {
    return testing::AssertionFailure() << got.width << " by " << got.height << " pixels, not " << wanted.width << " by "
                                       << wanted.height;
  }
  int differ = 0;
  size_t first = 0;
  for (size_t i = got.pixels.size(); i-- > 0;) {
    if (got.pixels[i] != wanted.pixels[i]) ++differ, first = i;
  }
  if (differ == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differ << " pixels differ, the first at (" << first % got.width << ", "
                                     << first / got.width << ")";
}

/// Text that a store must place line by line, starting at (x, y).
struct Text {
  const char* name;
  void (*draw)(float x, float y);
};
const Text kTexts[] = {
    {"lines",
     [](float x, float y) {
       vMoveTo2D(x, y);
       vDisplayStr("Line one*NLine two*NLine three");
     }},
    {"centred",
     [](float x, float y) {
       vSetStrJustify(0);
       vMoveTo2D(x, y);
       vDisplayStr("Centred*Non three*Nlines");
       vSetStrJustify(-1);
     }},
    {"block",
     [](float x, float y) {
       vStartTextBlock(x, y);
       vDisplayStr("A block*Nof text");
       vMoveToNextLine();
       vDisplayStr("goes on");
     }},
};

class Pictures : public testing::Test {
 protected:
  explicit Pictures(StoreKind store = StoreKind::File) {
    vOpenVexo();
    vSetErrorMode(0);
    if (store == StoreKind::Memory) {
      vSetWorkspaceLimit(120000);
      vDefineSegWorkspace(100000);
    }
    emptyStore();
  }
  /// Segment routines need a device, and the pictures are each made under their own.
  static void emptyStore() {
    vDummy();
    vSetSegMode(-1);
    vSetSegMode(2);
  }
  ~Pictures() override { vCloseVexo(); }

  MessageCatcher messages;
};

TEST_F(Pictures, EveryLineOfATextIsRedrawnMovedAndCopiedWithTheFirst) {
  for (const auto& [name, draw] : kTexts) {
    SCOPED_TRACE(name);
    const auto inSegment = [&](int number, float x, float y) {
      vOpenSeg(number);
      draw(x, y);
      vCloseSeg();
    };
    const Image redrawn = png("redrawn.png", [&] {
      inSegment(1, 20, 200);
      messages.take();
      vDrawSeg(1);
      EXPECT_EQ(messages.take(), Reports{}) << "the program heard of a missing text block when it drew";
    });
    const Image moved = png("moved.png", [&] {
      inSegment(2, 20, 200);
      vMoveSegBy2D(2, 150, -120);
    });
    const Image copied = png("copied.png", [&] {
      inSegment(3, 20, 200);
      vOpenSeg(4);
      vMoveTo2D(170, 80);
      vCopySeg(3, 0);
      vCloseSeg();
    });
    emptyStore();
    const Image once = png("once.png", [&] { draw(20, 200); });
    const Image elsewhere = png("elsewhere.png", [&] { draw(170, 80); });
    // Drawn one after the other, the second would go on in the block of the first; a copy keeps its own.
    Image twice = once;
    for (size_t i = 0; i < twice.pixels.size(); ++i) {
      if (twice.pixels[i] == kWhitePixel) twice.pixels[i] = elsewhere.pixels[i];
    }
    EXPECT_FALSE(samePixels(once, elsewhere));
    EXPECT_TRUE(samePixels(redrawn, once));
    EXPECT_TRUE(samePixels(moved, elsewhere));
    EXPECT_TRUE(samePixels(copied, twice));
    emptyStore();
  }
}

TEST_F(Pictures, APrintedPictureLeavesTheArchiveToTheProgram) {
  const auto draw = [] {
    vMoveTo2D(20, 20);
    vDrawLineTo2D(200, 150);
  };
  const Image live = png("live.png", draw);
  for (const char* picture : {"first.png", "first.jpg"}) {
    SCOPED_TRACE(picture);
    std::string(picture).ends_with("png") ? vPng() : vJpeg();
    vSetDeviceFilename(picture, 0);
    vOpenSeg(1);
    draw();
    vCloseSeg();
    vNewDrawing();
    VSegAttribs attributes;
    vEnqSegAttribs(1, &attributes);  // starts the new picture, which writes the first
    EXPECT_GT(loadImage(picture).count(kBlackPixel), 150);
    archive("segments.arc");
    emptyStore();
    // The new picture hid the segment, and the archive keeps it so.
    const Image retrieved = png("retrieved.png", [] {
      retrieve("segments.arc");
      vSetSegVis(1, 1);
    });
    EXPECT_EQ(messages.take(), Reports{});
    EXPECT_TRUE(samePixels(retrieved, live));
    emptyStore();
  }
}

TEST_F(Pictures, SegmentsPrintedToEpsAreTheLiveEpsDrawing) {
  const auto draw = [] {
    const VPoint2D outline[] = {{60, 20}, {60, 60}, {20, 60}, {20, 20}};
    vMoveTo2D(20, 20);
    vDrawPolylineTo2D(4, outline);
    vSetLineWidth(1.5f);
    vMoveTo2D(80, 20);
    vDrawPolylineTo2D(3, outline);
  };
  const Image live = eps("live", draw);
  for (void (*first)() : {vPng, vDummy}) {
    first();
    vOpenSeg(1);
    draw();
    vCloseSeg();
    EXPECT_TRUE(samePixels(eps("printed", [] { vDrawSeg(-1); }), live));
    emptyStore();
  }
}

/// Draws on PNG and archives the store in a process of its own, which ends there, so that what retrieves the archive
/// has none of its state. A nomination forgets the colours, so the archive is written while the device is in use.
void archiveInAChild(const char* name, const Drawing& draw) {
  EXPECT_EXIT(
      {
        png("first.png", [&] {
          draw();
          archive(name);
        });
        _exit(0);
      },
      testing::ExitedWithCode(0), "");
}

class Scene : public Pictures, public testing::WithParamInterface<StoreKind> {
 protected:
  Scene() : Pictures(GetParam()) {}

  /// Draws the scene in segments on the PNG device, and prints it.
  static void recordAndPrint() {
    png("first.png", [] { drawSegmentScene(true); });
  }
};
INSTANTIATE_TEST_SUITE_P(Stores, Scene, testing::Values(StoreKind::File, StoreKind::Memory));

TEST_P(Scene, IsRetrievedRedrawnMovedAndPrintedAsItWasDrawn) {
  const Image live = png("live.png", [] { drawSegmentScene(false); });
  const Image liveMoved = png("moved-live.png", [] { drawSegmentScene(false, {5, 5}); });
  EXPECT_FALSE(samePixels(live, liveMoved));
  EXPECT_EXIT(
      {
        recordAndPrint();
        messages.take();
        archive("scene.arc");
        _exit(messages.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  emptyStore();

  struct Case {
    const char* name;
    void (*before)();
    void (*draw)();
    const Image& wanted;
  };
  const Case cases[] = {
      {"archived in another process", [] {},
       [] {
         retrieve("scene.arc");
         vDrawSeg(-1);
       },
       live},
      {"retrieved alone", [] {}, [] { retrieve("scene.arc"); }, live},
      {"after a print", recordAndPrint, [] { vDrawSeg(-1); }, live},
      {"moved", recordAndPrint,
       [] {
         vDrawSeg(-1);
         vMoveSegBy2D(3, 5, 5);
       },
       liveMoved},
  };
  for (const auto& [name, before, draw, wanted] : cases) {
    SCOPED_TRACE(name);
    before();
    messages.take();
    EXPECT_TRUE(samePixels(png("seen.png", draw), wanted));
    EXPECT_EQ(messages.take(), Reports{});
    emptyStore();
  }

  const Image liveEps = eps("live", [] { drawSegmentScene(false); });
  recordAndPrint();
  EXPECT_TRUE(samePixels(eps("printed", [] { vDrawSeg(-1); }), liveEps));
}

/// A hexagon and a wide outline, under a turn in a stretched viewport.
void stretchedView() {
  VPoint2D paper = {100, 80};
  vSetDrawingLimits(&paper, 0);
  const VLimits2D user = {0, 100, 0, 80}, picture = {0, 100, 0, 60};
  vSetViewportMode(2);
  vSetViewport2D(&user, &picture);
  vSetViewportMode(0);
}

/// A hexagon turned a little off the axes, so that its edges cross pixels at many slopes.
void fillHexagon(VPoint2D centre, float radius) {
  std::array<VPoint2D, 6> hexagon;
  for (int i = 0; i < 6; ++i) {
    const float angle = 0.3f + static_cast<float>(i) * 3.14159265f / 3;
    hexagon[i] = {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
  }
  vMoveTo2D(hexagon[5].x, hexagon[5].y);
  vFillPolygonTo2D(0, 0, 0, 6, hexagon.data());
}

void drawShapesToRetrieve() {
  stretchedView();
  vShift2D(25, -12);
  vRotate2D(25);
  segment(1, [] { fillHexagon({40, 40}, 13.7f); });
  segment(2, [] {
    vSetLineWidth(2.3f);
    const VPoint2D outline[] = {{71.3f, 32.6f}, {83.1f, 87.9f}, {28.4f, 91.7f}};
    vMoveTo2D(21.3f, 32.6f);
    vFillPolygonTo2D(-1, 0, 0, 3, outline);
  });
}

TEST_F(Pictures, ARetrieveWithoutAWorkspaceDrawsAsTheLiveDrawingWithOne) {
  vSetWorkspaceLimit(20000);
  const Image live = png("live.png", drawShapesToRetrieve);
  png("first.png", [] {
    drawShapesToRetrieve();
    archive("shapes.arc");
  });
  // A program that only retrieves has no reason to set a workspace.
  vCloseVexo();
  vOpenVexo();
  const Image retrieved = png("retrieved.png", [] {
    vSetSegMode(2);
    stretchedView();
    retrieve("shapes.arc");
  });
  EXPECT_TRUE(samePixels(retrieved, live));
  EXPECT_EQ(messages.take(), Reports{});
}

TEST_F(Pictures, AHiddenSegmentOfASavedDrawingLeavesNoTraceOnThePaper) {
  vSavdra();
  vSetDeviceFilename("hidden.sav", 0);
  vSetSegMode(0);
  segment(1, [] { line(20, 20, 120, 60); });
  segment(2, [] {
    vSetLineWidth(1.5f);
    line(20, 100, 120, 140);
  });
  vSetSegVis(2, 0);
  vCloseDevice();
  const Image replayed = png("replayed.png", [] {
    vSetSegMode(2);
    VStream file = vFopen("hidden.sav", "r");
    vGetDrawing(file, -1, 0, 0);
    vGetend();
    vFclose(file);
  });
  const Image live = png("live.png", [] { segment(1, [] { line(20, 20, 120, 60); }); });
  EXPECT_GT(replayed.count(kBlackPixel), 100);
  EXPECT_EQ(replayed.count(kBlackPixel) + replayed.count(kWhitePixel), std::ssize(replayed.pixels));
  EXPECT_LE(strayPixels(replayed, live), 0);

  // A colour 0 of the program's own is still the one that erases.
  const Image own = png("own.png", [] {
    vDefineRGB(0, 0, 0, 1);
    segment(3, [] {
      vSetLineWidth(1.5f);
      line(20, 100, 120, 140);
    });
    vSetSegVis(3, 0);
  });
  EXPECT_GT(own.count(0x0000FF), 1000);
  EXPECT_EQ(own.count(kBlackPixel), 0);
}

TEST_P(Scene, ARetrieveDrawsFillsAndWideCornersAsARedrawDoes) {
  struct View {
    VLimits2D user, picture;
    bool window;
    float shift, turn, scale;
  };
  static const View views[] = {
      {{0, 340, 0, 260}, {0, 340, 0, 260}, false, 0, 0, 1},
      {{0, 100, 0, 100}, {10.3f, 300.7f, 5.1f, 240.9f}, false, 0, 0, 1},
      {{0, 100, 0, 100}, {10.3f, 300.7f, 5.1f, 240.9f}, true, 3.3f, 17, 0.5f},
      {{0, 200, 0, 150}, {10, 310, 10, 235}, true, 3.3f, 0, 1},
      {{0, 200, 0, 150}, {10, 310, 10, 235}, false, 0, 30, 0.5f},
      {{0, 340, 0, 260}, {0, 340, 0, 260}, true, 1.3f, 0, 0.5f},
  };
  static size_t v;
  for (v = 0; v < std::size(views); ++v) {
    const auto setView = [] {
      vSetViewport2D(&views[v].user, &views[v].picture);
      if (views[v].window) {
        const VLimits2D w = {5, 95, 5, 95};
        vSetWindow2D(&w);
      }
    };
    const auto draw = [&] {
      setView();
      vShift2D(views[v].shift, views[v].shift);
      vRotate2D(views[v].turn);
      vScale2D(views[v].scale, views[v].scale);
      segment(1, [] { fillHexagon({60, 70}, 23.7f); });
      segment(2, [] {
        vSetLineWidth(2.3f);
        const VPoint2D outline[] = {{71.3f, 32.6f}, {83.1f, 87.9f}, {28.4f, 91.7f}, {21.3f, 32.6f}};
        vMoveTo2D(21.3f, 32.6f);
        vDrawPolylineTo2D(4, outline);
        vMoveTo2D(5, 5);
        vDrawLineTo2D(30, 8);
        vSetLineColour(1);
        vDrawLineTo2D(20, 25);
        vSetLineWidth(2.3f);
        vDrawLineTo2D(40, 25);
        vSetLineWidth(1.7f);
        vSetLineColour(3);
        const VPoint2D outline2[] = {{91.3f, 12.6f}, {93.1f, 37.9f}, {78.4f, 41.7f}};
        vMoveTo2D(71.3f, 12.6f);
        vFillPolygonTo2D(-1, 0, 0, 3, outline2);
        vSetLineColour(vTrueCol(0.2f, 0.5f, 0.7f));
        vMoveTo2D(41.3f, 12.6f);
        vFillPolygonTo2D(0, 0, 0, 3, outline2);
        vMoveTo2D(11.3f, 52.6f);
        vFillPolygonTo2D(3, 0, 0, 3, outline2);
        vSetLineWidth(0);
        vMoveTo2D(81.3f, 72.6f);
        vFillPolygonTo2D(-1, 0, 0, 3, outline2);
      });
    };
    const Image live = png("live.png", draw);
    archiveInAChild("shapes.arc", draw);
    emptyStore();
    EXPECT_TRUE(samePixels(png("retrieved.png", [] { retrieve("shapes.arc"); }), live)) << v;
    EXPECT_TRUE(samePixels(png("retrieved2.png",
                               [&] {
                                 setView();
                                 retrieve("shapes.arc");
                               }),
                           live))
        << v;
    EXPECT_TRUE(samePixels(png("redrawn.png",
                               [&] {
                                 setView();
                                 vDrawSeg(-1);
                               }),
                           live))
        << v;
    emptyStore();
  }
}

TEST_F(Pictures, AnArchiveOfAnEarlierLibraryIsRetrievedAsItWasDrawn) {
  const Image live = png("live.png", [] { drawSegmentScene(false); });
  messages.take();
  EXPECT_TRUE(samePixels(png("retrieved.png", [] { retrieve(VEXO_SEGMENT_FIXTURES "/scene-6.0.arc"); }), live));
  EXPECT_EQ(messages.take(), Reports{});
}

/// Segments in colours that the program defines, one of them a predefined colour that it changes.
void drawInDefinedColours() {
  vDefineRGB(20, 0.9f, 0.1f, 0.5f);
  vDefineHSV(300, 200, 0.8f, 0.7f);
  vDefineRGB(3, 0.1f, 0.6f, 0.3f);
  vDefineRGB(21, 0.2f, 0.4f, 0.9f);  // used by no segment
  segment(1, [] {
    vSetLineColour(20);
    vSetLineWidth(1.5f);
    line(20, 20, 120, 40);
    const VLimits2D box = {130, 180, 20, 60};
    vFillRect(0, 0, &box);
  });
  segment(2, [] {
    vSetLineColour(3);
    line(20, 80, 120, 120);
    vSetLineColour(300);
    vMoveTo2D(150, 100);
    vDisplayStr("Three hundred");
  });
}

TEST_P(Scene, AnArchiveKeepsTheColoursThatItsSegmentsUse) {
  archiveInAChild("colours.arc", drawInDefinedColours);
  const Image retrieved = png("retrieved.png", [] {
    retrieve("colours.arc");
    VColour defined, unused;
    vEnqRGB(20, &defined);
    vEnqRGB(21, &unused);
    EXPECT_EQ(std::tie(defined.red, defined.green, defined.blue), std::tuple(0.9f, 0.1f, 0.5f));
    EXPECT_EQ(std::tie(unused.red, unused.green, unused.blue), std::tuple(0.0f, 0.0f, 0.0f));
  });
  const Image live = png("live.png", drawInDefinedColours);
  EXPECT_TRUE(samePixels(retrieved, live));
  EXPECT_EQ(messages.take(), Reports{});

  // The header, two pages and the definitions of 3, 20 and 300, each an index and three intensities.
  const std::string good = readFile("colours.arc");
  ASSERT_EQ(good.size(), 4 * 1024u);
  const auto word = [&](size_t at) {
    int32_t value;
    std::memcpy(&value, &good[4 * at], 4);
    return value;
  };
  EXPECT_EQ(word(8), 3);
  EXPECT_EQ((std::array{word(768), word(772), word(776), word(780)}), (std::array{3, 20, 300, 0}));
  EXPECT_EQ(std::bit_cast<float>(word(773)), 0.9f);
  const auto damaged = [&](size_t at, int32_t value) {
    std::string bytes = good;
    std::memcpy(&bytes[4 * at], &value, 4);
    return bytes;
  };
  for (const std::string& bytes :
       {good.substr(0, 3 * 1024), damaged(8, 2000), damaged(8, -1), damaged(772, 1024),
        damaged(773, std::bit_cast<int32_t>(NAN)), damaged(774, std::bit_cast<int32_t>(2.0f))}) {
    writeFile("bad.arc", bytes);
    vDummy();
    retrieve("bad.arc");
    EXPECT_EQ(messages.take(), Reports{175});
  }
}

/// About two millimetres of the paper to a unit, so that lengths in units are not the paper's.
void twoMillimetreUnits() {
  const VLimits2D user = {0, 170, 0, 130}, picture = {0, 340, 0, 260};
  vSetViewport2D(&user, &picture);
}

/// Segments in broken-line and hatch styles that the program defines: one above 16 of each kind, and a predefined
/// one of each that it changes.
void drawInDefinedStyles() {
  twoMillimetreUnits();
  const VBrokenLine longDash = {1, 8, 5, 0}, dotted = {-2, 6, 2, 0.5f}, idleDash = {1, 3, 1, 0};
  vDefineBrokenLineStyle(31, &longDash);
  vDefineBrokenLineStyle(3, &dotted);
  vDefineBrokenLineStyle(40, &idleDash);  // used by no segment
  const VHatchStyle crossed = {3, 30, 0, 0, 0, 1}, steep = {1.5f, 80, 0, 0.4f, 0, 0}, idle = {1, 10, 0, 0, 0, 0};
  vDefineHatchStyle(20, &crossed);
  vDefineHatchStyle(5, &steep);
  vDefineHatchStyle(21, &idle);  // used by no segment
  vDefineRGB(20, 0.9f, 0.1f, 0.5f);
  segment(1, [] {
    vSetLineColour(20);
    vSetBrokenLine(31);
    line(10, 10, 150, 30);
    vSetBrokenLine(3);
    line(10, 40, 150, 60);
  });
  segment(2, [] {
    const VLimits2D box = {10, 70, 70, 120};
    vFillRect(20, 0, &box);
    const VPoint2D triangle[] = {{150, 70}, {120, 120}};
    vMoveTo2D(90, 70);
    vFillPolygonTo2D(5, 0, 0, 2, triangle);
  });
}

TEST_P(Scene, AnArchiveKeepsTheBrokenLineAndHatchStylesThatItsSegmentsUse) {
  archiveInAChild("styles.arc", drawInDefinedStyles);
  // Under the archiving program's units the styles come back as they were defined; under the paper's they keep their
  // size on the paper. A style that no segment uses keeps its meaning.
  const Image same = png("same.png", [] {
    twoMillimetreUnits();
    retrieve("styles.arc");
    VBrokenLine defined, unused;
    vEnqBrokenLineStyle(31, &defined);
    vEnqBrokenLineStyle(40, &unused);
    EXPECT_EQ(std::tie(defined.kind, defined.length1, defined.length2), std::tuple(1, 8.0f, 5.0f));
    EXPECT_NEAR(unused.length1, 1, 1e-4f);
    VHatchStyle hatch, idle;
    vEnqHatchStyle(5, &hatch);
    vEnqHatchStyle(21, &idle);
    EXPECT_EQ(std::tie(hatch.spacing, hatch.angle, hatch.param2), std::tuple(1.5f, 80.0f, 0.4f));
    EXPECT_EQ(std::tie(idle.angle, idle.flag), std::tuple(0.0f, 1));
    EXPECT_NEAR(idle.spacing, 1, 1e-4f);
  });
  const Image paper = png("paper.png", [] {
    retrieve("styles.arc");
    VBrokenLine dotted;
    vEnqBrokenLineStyle(3, &dotted);
    EXPECT_EQ(dotted.kind, -2);
    EXPECT_NEAR(dotted.length1, 12, 1e-4f);
    EXPECT_NEAR(dotted.length2, 4, 1e-4f);
    EXPECT_NEAR(dotted.length3, 1, 1e-5f);
    VHatchStyle crossed;
    vEnqHatchStyle(20, &crossed);
    EXPECT_NEAR(crossed.spacing, 6, 1e-4f);
  });
  const Image live = png("live.png", drawInDefinedStyles);
  EXPECT_TRUE(samePixels(same, live));
  // Converted twice, to the paper's units and back to the segments' own, a dash may end a pixel away.
  EXPECT_EQ(unmatchedPixels(paper, live), 0);
  EXPECT_EQ(messages.take(), Reports{});

  // After the pages: the record of the colour, then those of the broken lines and the hatches, in the program's units
  // with the millimetres of one of them.
  const std::string good = readFile("styles.arc");
  const auto word = [&](size_t at) {
    int32_t value;
    std::memcpy(&value, &good[4 * at], 4);
    return value;
  };
  const auto real = [](float value) { return std::bit_cast<int32_t>(value); };
  const size_t records = word(5) / 256 + 5, brokenLines = 256 * (records - 2), hatches = 256 * (records - 1);
  ASSERT_EQ(good.size(), 1024 * records);
  EXPECT_EQ((std::array{word(8), word(9), word(10)}), (std::array{1, 2, 2}));
  EXPECT_EQ(word(256 * (records - 3)), 20);
  const auto entry = [&](size_t at) {
    std::array<int32_t, 8> words;
    for (size_t i = 0; i < words.size(); ++i) words[i] = word(at + i);
    return words;
  };
  // The PNG paper is a little smaller than 340 by 260 mm, so a unit is nearly 2 mm.
  const int32_t unit = word(brokenLines + 5);
  EXPECT_NEAR(std::bit_cast<float>(unit), 2, 1e-4f);
  using Entry = std::array<int32_t, 8>;
  EXPECT_EQ(entry(brokenLines), (Entry{3, -2, real(6), real(2), real(0.5f), unit, 0, 0}));
  EXPECT_EQ(entry(brokenLines + 8), (Entry{31, 1, real(8), real(5), 0, unit, 0, 0}));
  EXPECT_EQ(word(brokenLines + 16), 0);
  EXPECT_EQ(entry(hatches), (Entry{5, real(1.5f), real(80), 0, real(0.4f), 0, 0, unit}));
  EXPECT_EQ(entry(hatches + 8), (Entry{20, real(3), real(30), 0, 0, 0, 1, unit}));

  const auto damaged = [&](size_t at, int32_t value) {
    std::string bytes = good;
    std::memcpy(&bytes[4 * at], &value, 4);
    return bytes;
  };
  for (const std::string& bytes :
       {good.substr(0, good.size() - 1024), damaged(9, 257), damaged(9, -1), damaged(10, 257), damaged(brokenLines, 0),
        damaged(brokenLines + 1, 3), damaged(brokenLines + 2, real(NAN)), damaged(brokenLines + 3, real(-1)),
        damaged(brokenLines + 5, 0), damaged(hatches + 8, 257), damaged(hatches + 1, real(INFINITY)),
        damaged(hatches + 6, 2), damaged(hatches + 7, real(-2))}) {
    writeFile("bad.arc", bytes);
    vDummy();
    retrieve("bad.arc");
    EXPECT_EQ(messages.take(), Reports{175});
  }
}

/// The whole paper of the PNG device in yellow, drawn outside any segment.
void yellowPaper() {
  vSetLineColour(4);
  const VLimits2D paper = {0, 340, 0, 260};
  vFillRect(0, 0, &paper);
  vSetLineColour(1);
}

TEST_P(Scene, ADeviceIsNotErasedOfWhatAnEarlierOneShowed) {
  const auto farLine = [] { line(150, 150, 200, 200); };
  segment(9, farLine);
  archive("line.arc");
  emptyStore();
  recordAndPrint();
  archive("scene.arc");
  const Image yellow = png("yellow.png", yellowPaper);
  const Image yellowAndLine = png("both.png", [&] {
    yellowPaper();
    farLine();
  });
  struct Case {
    const char* name;
    void (*draw)();
    const Image& wanted;
  };
  const Case cases[] = {
      {"a number opened again", [] { vOpenSeg(1), vCloseSeg(); }, yellow},
      {"deleted", [] { vDeleteSeg(-1); }, yellow},
      {"hidden", [] { vSetSegVis(-1, 0); }, yellow},
      {"an archive retrieved", [] { retrieve("line.arc"); }, yellowAndLine},
  };
  for (const auto& [name, draw, wanted] : cases) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(samePixels(png("next.png",
                               [&] {
                                 yellowPaper();
                                 draw();
                               }),
                           wanted));
    retrieve("scene.arc");  // segments that a closed device showed, and this null device does not
  }
}

}  // namespace
}  // namespace vexo::test
