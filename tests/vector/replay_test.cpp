// Saved drawings and metafiles drawn again, judged by the pixels of the same program drawn straight to the device.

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

// Within a pixel, so that a change in how lines are drawn does not count.
TEST_F(SavedReplay, FilesWrittenBeforeReplayAsTheyDid) {
  const std::pair<const char*, void (*)(const std::string&)> fixtures[] = {
      {"scene-6.0.sav", [](const std::string& name) { replayDrawing(name); }},
      {"scene-6.0.pic", replayPicture},
  };
  for (const auto& [file, replay] : fixtures) {
    const std::string name = std::string(VEXO_REPLAY_FIXTURES) + "/" + file;
    const Image then = loadImage(name + ".png");
    EXPECT_EQ(unmatchedPixels(then, png("now.png", [&] { replay(name); })), 0) << file;
    EXPECT_GT(inked(then), 10000) << file;
  }
  messages.take();
}

}  // namespace
}  // namespace vexo::test
