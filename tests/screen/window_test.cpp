// What the graphics window and the OpenGL window both do: the plane, input, and their life.

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <future>

#include "kernel/frame/messages.h"
#include "tests/screen/windows.h"
#include "tests/support/pixel_scene.h"
#include "tests/support/segment_scene.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

// Runs one set of tests against two window devices, given as the rows of kKinds. A test nominates
// its device through the function pointers of GetParam() and draws with the shared library calls.
// It then compares pixels of a screenshot, mostly taken by look(), which flushes first. Input
// comes from xdotool in desktop pixels and is read back through the library's event queue or by
// polling. Window tests inherit a running desktop and an open library, while NoDisplay opens the
// library itself after the desktop is gone.
struct Kind {
  const char* name;
  const char* titleKey;
  int (*plain)(int, int);
  int (*placed)(int, int, int, int);
  int (*ifPossible)(int, int);
  int (*onRequest)(int, int, int, char*, int, char*, int, int, int*);
  int (*status)();
  friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
};
const auto kKinds = testing::Values(Kind{"Graphics", "MWINTITLE", vMwin, vMwinao, vMwinp, vMwinpp, vMwinst},
                                    Kind{"OpenGl", "WOGLTITLE", vWogl, vWoglao, vWogldp, vWoglpp, vWoglst});
const auto kKindName = [](const auto& test) { return test.param.name; };

class Window : public WindowFixture, public testing::WithParamInterface<Kind> {
 protected:
  /// 100 by 75 millimetres at (100, 50) on the desktop: the point (x, y) is the window's pixel (4x, 300 - 4y).
  void open() {
    // The extra pixel each way makes both edges addressable: x from 0 to 100 needs the columns 0
    // to 400, which are 401.
    GetParam().placed(100, 50, 401, 301);
    vFlushGraphics();
  }
  static int32_t at(const Image& image, float x, float y) {
    // The casts cut fractions off, so choose points on quarter millimetres: y = 15.75 gives row
    // 300 - 63 = 237 exactly.
    return image.at(static_cast<int>(4 * x), static_cast<int>(300 - 4 * y));
  }
  static std::string moveTo(int x, int y) {
    // Desktop pixels: the window's corner (100, 50) is added to its own pixel (4x, 300 - 4y),
    // hence 350. It holds only for a window placed there, and the trailing blank lets further
    // xdotool commands follow.
    return "mousemove " + std::to_string(100 + 4 * x) + " " + std::to_string(350 - 4 * y) + " ";
  }
  static VEventRecord awaitEvent(int expectedType) {
    int type = -1;
    // Blocks until an event arrives, so the input must already be on its way. Type 0 is what a
    // wait yields when there is no window to wait for.
    vWaitForEvent(&type);
    EXPECT_EQ(type, expectedType);
    VEventRecord record{};
    vGetEventRecord(type, &record);
    return record;
  }
};
INSTANTIATE_TEST_SUITE_P(Both, Window, kKinds, kKindName);

TEST_P(Window, DrawsTheSceneOfThePngDeviceWithinAPixel) {
  vPng();
  vSetDeviceFilename("scene.png", 0);
  drawPixelScene();
  GetParam().placed(0, 0, 400, 300);
  drawPixelScene();
  const Image seen = look();
  const Image expected = loadImage("scene.png");
  // Without this floor, two blank pictures would pass the comparisons below. Strays are sought in
  // both directions because one direction alone would miss what the window failed to draw.
  EXPECT_GT(expected.count(0x3366CC), 10000);
  EXPECT_THAT(strays(seen, expected), testing::IsEmpty());
  EXPECT_THAT(strays(expected, seen), testing::IsEmpty());
}

TEST_P(Window, ShowsThePictureOnlyAtAFlushAndKeepsItWhenCovered) {
  open();
  fill(kRed, {10, 30, 10, 30});
  // A plain screenshot does not flush, so the fill must still be unseen here.
  EXPECT_EQ(screenshot().count(kRedPixel), 0);
  const Image first = look();
  // 10 to 30 mm covers the columns 40 to 120, both included: 81 each way.
  EXPECT_EQ(first.count(kRedPixel), 81 * 81);
  coverAndUncover();
  // Uncovering alone does not bring the picture back; the flush inside look() does.
  EXPECT_NE(screenshot(), first);
  EXPECT_EQ(look(), first);

  vStartBatchUpdate();
  vDefineRGB(0, 0, 0, 1);
  vNewDrawing();
  // Even an explicit flush must not show the cleared blue page while the batch is open. Ending the
  // batch presents it without a flush, so the last check takes a bare screenshot.
  EXPECT_EQ(look(), first);
  vEndBatchUpdate();
  EXPECT_EQ(screenshot().count(kBluePixel), 401 * 301);
}

TEST_P(Window, TakesItsSizeFromTheNominationOrTheDrawingLimits) {
  const auto expectSize = [](int width, int height) {
    const Image image = look();
    EXPECT_EQ(std::pair(image.width, image.height), std::pair(width, height));
    EXPECT_EQ(windowCount(), 1);
  };
  GetParam().plain(0, 0);
  expectSize(800, 600);
  GetParam().placed(5, 5, 300, 200);
  // Nominated again before anything is drawn, so the later size must win and one window must
  // remain.
  GetParam().placed(5, 5, 320, 240);
  expectSize(320, 240);
  // An unusable size is answered with one warning and the default 800 by 600. The warning has to
  // be taken here, or TearDown fails the test.
  GetParam().placed(INT32_MIN, INT32_MAX, -4, INT32_MAX);
  EXPECT_EQ(messages.take(), Reports{warning(Message::BadWindowSize)});
  expectSize(800, 600);

  EXPECT_EQ(GetParam().ifPossible(0, 0), 0);
  const VPoint2D limits = {50, 25};
  vSetDrawingLimits(&limits, 0);
  // Limits of 50 by 25 mm at 4 pixels a millimetre, plus the closing edge: 4 * 50 + 1 = 201 and 4
  // * 25 + 1 = 101.
  expectSize(201, 101);
  vCloseDevice();
  EXPECT_EQ(windowCount(), 0);
}

TEST_P(Window, ANominationOnRequestNeedsTheRequestAndHoldsItsTextsTo256) {
  std::string text(300, 'x');
  char brief[] = "ab  #";
  // The third argument is the request. With 0 the texts are still treated, 300 characters being
  // cut to 256 and filled up with 44 blanks, but no window is nominated. The second text is passed
  // as 4 characters long, so the '#' behind it shows any write past that length.
  EXPECT_EQ(GetParam().onRequest(0, 0, 0, text.data(), 300, brief, 4, 0, nullptr), 0);
  EXPECT_EQ(text, std::string(256, 'x') + std::string(44, ' '));
  EXPECT_STREQ(brief, "ab  #");
  int state = 0, none = 0;
  vexenq_(&state, &none, &none);
  EXPECT_EQ(state, 1);
  // Null texts with lengths 0 and -1 must be accepted when the request is made.
  EXPECT_EQ(GetParam().onRequest(0, 0, 1, nullptr, 0, nullptr, -1, 0, nullptr), 0);
  EXPECT_EQ(look().width, 800);
}

// The sources are added from the weakest to the strongest, so each new title shows that its source
// overrides those before it.
TEST_P(Window, TitleIsTheProgramsThenTheEnvironmentsThenTheConfiguredThenTheBanner) {
  const auto titleOfNewWindow = [this] {
    open();
    return windowName();
  };
  // A title of blanks counts as none: here it falls through to the banner, and further down to the
  // configured title.
  setenv(GetParam().titleKey, "  ", 1);
  EXPECT_EQ(titleOfNewWindow(), getbanner_());
  vCloseVexo();
  // The file and the variable that points to its directory must be in place before the library
  // opens again.
  std::ofstream("VEXO.CON") << GetParam().titleKey << "=Configured\n";
  setenv("VEXO", ".", 1);
  vOpenVexo();
  messages.take();
  EXPECT_EQ(titleOfNewWindow(), "Configured");
  setenv(GetParam().titleKey, "Inherited", 1);
  EXPECT_EQ(titleOfNewWindow(), "Inherited");
  GetParam().plain(0, 0);
  // The program's text is Latin-1, where E9 is an accented e; the window's name comes back in
  // UTF-8, as the two bytes C3 A9.
  vSetDeviceTitle("Caf\xE9");
  vFlushGraphics();
  EXPECT_EQ(windowName(), "Caf\xC3\xA9");
}

TEST_P(Window, ASuspendedWindowKeepsItsPictureAndColoursUntilTheLibraryCloses) {
  open();
  vDefineRGB(30, 0, 1, 0);
  fill(kRed, {10, 20, 10, 20});
  vSuspendDevice();
  EXPECT_EQ(at(screenshot(), 15, 15), kRedPixel);
  // Nominating the same window again must resume it: the red square is still there, and colour 30
  // still means green without a new definition.
  open();
  fill(30, {30, 40, 10, 20});
  const Image image = look();
  EXPECT_EQ(at(image, 15, 15), kRedPixel);
  EXPECT_EQ(at(image, 35, 15), kGreenPixel);
  vSuspendDevice();
  vCloseVexo();
  EXPECT_EQ(windowCount(), 0);
}

TEST_P(Window, RedefiningThePensColourChangesThePenAndExclusiveOrUndoesItself) {
  open();
  fill(30, {0, 10, 0, 10});
  vDefineRGB(30, 0, 0, 1);
  // Index 30 was already the pen's colour when it was redefined, so selecting the same index again
  // must give blue, not the earlier green.
  fill(30, {20, 40, 20, 40});
  const Image before = look();
  EXPECT_EQ(at(before, 30, 30), kBluePixel);

  vSetLineColour(kRed);
  vSetPenType(V_PEN_EXCLUSIVE_OR);
  // The same strokes are drawn twice: the first pass shows red on white, the second restores what
  // was there. The line and the text also cross the blue square, so undoing is tested over a
  // coloured ground too.
  for (const bool shown : {true, false}) {
    line(0, 30, 90, 30);
    vMoveTo2D(25, 33);
    vDisplayStr("xor");
    EXPECT_EQ(at(look(), 80, 30), shown ? kRedPixel : kWhitePixel);
  }
  EXPECT_EQ(look(), before);
}

TEST_P(Window, HardwareTextFillsTheCellsThatTheLibraryExpectsAndErasesCleanly) {
  open();
  vSetCharSize(5, 6);
  for (const int font : {0, 101, 102}) {
    vSetCharFont(font);
    vMoveTo2D(10, 30);
    vDisplayStr("HIjkH");
    VPoint3D end;
    vEnqPicturePos(&end);
    const Image image = look();
    // The starting values lie outside the tolerances, so text that draws nothing fails instead of
    // passing.
    int left = 999, right = 0, top = 999;
    for (int i = 0; i < 401 * 301; ++i) {
      if (image.pixels[i] != kBlackPixel) continue;
      left = std::min(left, i % 401), right = std::max(right, i % 401), top = std::min(top, i / 401);
    }
    EXPECT_NEAR(left, 42, 3) << font;
    EXPECT_NEAR(right, 4 * end.x - 3, 4) << font;
    // The baseline at 30 plus the character height of 6 puts the top at 36 mm, which is row 300 -
    // 144 = 156.
    EXPECT_NEAR(top, 300 - 4 * 36, 3) << font;

    // Colour 0 is the background, so the repeated string erases the first. The strings below are
    // also drawn in it: they serve only to measure positions and leave the page white.
    vSetLineColour(0);
    vMoveTo2D(10, 30);
    vDisplayStr("HIjkH");
    std::array<VPoint3D, 2> ends;
    // Starts at `end`, where the erasing string stopped, so its end can be compared with the
    // pieces that start there after the move.
    vDisplayStr("HI  jkH");
    vEnqPicturePos(&ends[0]);
    vMoveTo2D(end.x, end.y);
    vDisplayStr("HI  ");
    vDisplayStr("jkH");
    vEnqPicturePos(&ends[1]);
    EXPECT_NEAR(ends[1].x, ends[0].x, 0.01) << "strings in pieces stand where the whole would, in font " << font;
    // Two blanks make the string longer than the same letters without them, so blanks must take up
    // room.
    EXPECT_GT(ends[0].x - end.x, end.x - 10) << font;
    // The next font would otherwise draw invisibly in colour 0.
    vSetLineColour(kBlack);
    EXPECT_EQ(look().count(kWhitePixel), 401 * 301) << font;
  }
}

TEST_P(Window, HardwareTextTurnsAnticlockwiseAndLeansForwards) {
  open();
  vSetCharFont(101);
  vSetFontWeight(3);
  vSetCharSize(20, 20);
  vSetStrAngle(90);
  vSetItalicAngle(45);
  vMoveTo2D(60, 10);
  vDisplayStr("I");
  const Image image = look();
  EXPECT_EQ(at(image, 58, 15.75f), kBlackPixel);
  EXPECT_EQ(at(image, 42, 31.75f), kBlackPixel);
  EXPECT_EQ(at(image, 42, 15.75f), kWhitePixel);
}

TEST_P(Window, RedrawsAndUnmarkingGiveThePixelsOfTheDrawing) {
  open();
  vSetSegMode(2);
  drawSegmentScene(true);
  messages.take();
  const Image drawn = look();
  EXPECT_GT(drawn.count(kBlackPixel), 1000);
  for (int redraw = 1; redraw <= 3; ++redraw) {
    vDrawSeg(-1);
    EXPECT_EQ(largestDifference(look(), drawn), 0) << "redraw " << redraw;
  }
  for (const int marked : {1, 0}) {
    for (int segment = 1; segment <= 3; ++segment) vMarkSeg(segment, marked);
    if (marked) {
      // With the three segments marked, no black may be left, which proves that the marking
      // reached the whole scene before it is undone.
      EXPECT_EQ(look().count(kBlackPixel), 0);
    }
  }
  EXPECT_EQ(largestDifference(look(), drawn), 0);
}

TEST_P(Window, ASegmentIsMarkedInTheWindowsOwnColourAfterAPrint) {
  // Leaves the segment unmarked, so it can be called again after the print with the same starting
  // state.
  const auto markedPixel = [] {
    vMarkSeg(1, 1);
    const int32_t colour = at(look(), 45, 20);
    vMarkSeg(1, 0);
    return colour;
  };
  open();
  vSetSegMode(2);
  vOpenSeg(1);
  line(10, 20, 80, 20);
  vCloseSeg();
  // The marking colour itself is not fixed here, only that it differs from pen and page and that
  // printing in between does not change it.
  const int32_t before = markedPixel();
  EXPECT_NE(before, kBlackPixel);
  EXPECT_NE(before, kWhitePixel);

  vEps(4, 0, 0, 210, 297, 200, 280);
  vSetDeviceFilename("print.eps", 0);
  vDrawSeg(-1);
  vCloseDevice();
  open();
  vDrawSeg(-1);
  EXPECT_EQ(markedPixel(), before);
}

// Neither window hides surfaces in a flat drawing, so the store repairs nothing by itself: the program redraws.
TEST_P(Window, HidingOrMarkingASegmentDamagesThoseOverItUntilARedraw) {
  open();
  vSetSegMode(2);
  vSetSegMarkColour(kGreen);
  vOpenSeg(1);
  fill(kRed, {10, 50, 10, 50});
  vCloseSeg();
  vOpenSeg(2);
  vSetLineColour(kBlue);
  vSetLineWidth(2);
  line(5, 30, 90, 30);
  vCloseSeg();
  ASSERT_EQ(at(look(), 30, 30), kBluePixel);

  struct Case {
    const char* name;
    void (*change)();
    int32_t damaged;
  };
  // The cases build on each other and must keep this order: each change starts from the segment
  // state that the one before left. Changing segment 1 repaints its square, 10 to 50, over the
  // line, so (30, 30) loses its blue while (70, 30), outside the square, keeps it.
  const Case cases[] = {
      {"hidden", [] { vSetSegVis(1, 0); }, kWhitePixel},
      {"shown again", [] { vSetSegVis(1, 1); }, kRedPixel},
      {"marked", [] { vMarkSeg(1, 1); }, kGreenPixel},
      {"unmarked", [] { vMarkSeg(1, 0); }, kRedPixel},
  };
  for (const auto& [name, change, damaged] : cases) {
    SCOPED_TRACE(name);
    change();
    const Image seen = look();
    EXPECT_EQ(at(seen, 30, 30), damaged) << "where the line crosses the segment";
    EXPECT_EQ(at(seen, 70, 30), kBluePixel) << "away from it";
    vDrawSeg(-1);
    EXPECT_EQ(at(look(), 30, 30), kBluePixel) << "after the redraw";
  }
}

TEST_P(Window, APickFindsOnlyWhatIsDrawnNotWhereThePenMovedUp) {
  open();
  vSetSegMode(2);
  vOpenSeg(1);
  // Only a pen movement reaches (10, 60). A pick that used the box around the pen's positions
  // would wrongly hit here and at (30, 20).
  vMoveTo2D(10, 60);
  line(60, 20, 80, 20);
  vCloseSeg();
  vSetSegHit(1, 1);
  const auto pickAt = [](float x, float y) {
    int picked = 0;
    vEnqSegHit(&picked, x, y, 1);
    return picked;
  };
  EXPECT_EQ(pickAt(70, 20.5f), 1);
  EXPECT_EQ(pickAt(30, 20), -1) << "on the line's extension, where the pen went only up";
  EXPECT_EQ(pickAt(10, 60), -1);
}

TEST_P(Window, PixelsAreDrawnStretchedCopiedAndReadBack) {
  open();
  const int cells[] = {kRed, kGreen, kBlue, vTrueCol(0.2f, 0.4f, 0.6f)};
  vDrawPixelArea(10, 20, 2, 2, 1, 1, 2, 2, cells);
  // Source and target overlap in pixel (11, 21), which receives red. Its old colour 0x336699 must
  // still arrive at (12, 22), so the copy has to act as if the source were read first.
  vCopyPixelArea(0, 0, 10, 20, 2, 2, 11, 21);
  vDrawPixel(12, 20, kBlack);
  int back[9] = {};
  vGetPixelArea(10, 20, 3, 3, 1, 1, 3, 3, back);
  const int32_t expected[] = {kRedPixel,   kGreenPixel, kBlackPixel, kBluePixel, kRedPixel,
                              kGreenPixel, kWhitePixel, kBluePixel,  0x336699};
  vDrawCellArray(50, 10, 70, 30, 2, 2, 1, 1, 2, 2, cells);
  const Image image = look();
  for (int i = 0; i < 9; ++i) {
    // Colours read back have bit 24 set above the RGB value, the form that vTrueCol gives: 0.2,
    // 0.4, 0.6 become 0x1336699.
    EXPECT_EQ(back[i], 0x1000000 | expected[i]) << i;
    EXPECT_EQ(image.at(10 + i % 3, 20 + i / 3), expected[i]) << i;
  }
  EXPECT_EQ(at(image, 50, 30), kRedPixel);
  EXPECT_EQ(at(image, 70, 10), 0x336699);
  // The cell array covers 81 by 81 pixels, and eight of the nine small pixels are coloured.
  EXPECT_EQ(image.count(kWhitePixel), 401 * 301 - 81 * 81 - 8);
  int value = 0;
  vGetPixel(12, 22, &value);
  EXPECT_EQ(value, cells[3]);
}

TEST_P(Window, ClicksAndKeysArriveWithPositionKeyAndImplement) {
  open();
  xdotool(moveTo(25, 60) + "click 3");
  int key = 0;
  VPoint2D position;
  vGetCursorEvent(&key, &position);
  EXPECT_EQ(key, V_KEY_RIGHT_BUTTON);
  EXPECT_NEAR(position.x, 25, 0.01);
  EXPECT_NEAR(position.y, 60, 0.01);

  vAddEventType(4);
  xdotool(moveTo(70, 5) + "click 1 key Q Left F2 ctrl+d Escape");
  // Mouse buttons report implement 400 and keys 100. Ctrl+D arrives as its control code 4, and
  // keys carry the pointer's position just as clicks do.
  const std::pair<int, int> expected[] = {{V_KEY_LEFT_BUTTON, 400}, {'Q', 100}, {V_KEY_LEFT, 100},
                                          {V_KEY_F1 + 1, 100},      {4, 100},   {V_KEY_ESCAPE, 100}};
  for (const auto& keyAndImplement : expected) {
    const VEventRecord event = awaitEvent(4);
    EXPECT_EQ(std::pair(event.key, event.keyImplement), keyAndImplement);
    EXPECT_NEAR(event.x, 70, 0.01);
    EXPECT_NEAR(event.y, 5, 0.01);
  }

  vAddEventType(1);
  xdotool("key z");
  EXPECT_EQ(awaitEvent(1).key, 'z');
  vAddEventType(5);
  // The backspace removes the x, and Return ends the text without being part of it.
  xdotool("key o x BackSpace k Return");
  const VEventRecord typed = awaitEvent(5);
  EXPECT_EQ(std::string(typed.data2, typed.data2 + typed.count), "ok");
}

TEST_P(Window, TheQueueTheMouseAndTheKeysCanBePolled) {
  open();
  int position[2] = {};
  vSetMousePos(V_MOUSE_IN_WINDOW, 30, 40);
  vEnqMousePos(V_MOUSE_ON_DESKTOP, position);
  // Window pixels plus the window's corner: 100 + 30 and 50 + 40.
  EXPECT_EQ(std::pair(position[0], position[1]), std::pair(130, 90));
  xdotool("mousemove 200 70 click 1 keydown shift mousedown 2");
  vEnqMousePos(V_MOUSE_IN_WINDOW, position);
  EXPECT_EQ(std::pair(position[0], position[1]), std::pair(100, 20));
  EXPECT_EQ(vEnqKeyState(V_KEY_MIDDLE_BUTTON), 1);
  EXPECT_EQ(vEnqKeyState(V_KEY_SHIFT), 1);
  // The left button was clicked and so is up again; codes that belong to no key must also answer
  // 0.
  for (const int up : {int{V_KEY_LEFT_BUTTON}, int{'a'}, INT32_MIN, INT32_MAX}) EXPECT_EQ(vEnqKeyState(up), 0);

  int length = 0;
  vEnqQueueLength(&length);
  // Three presses were sent, the click, Shift and the middle button, but only two entries are
  // expected.
  EXPECT_EQ(length, 2);
  vDeleteEventQueue();
  vEnqQueueLength(&length);
  EXPECT_EQ(length, 0);
}

TEST_P(Window, AClickPicksASegmentAndADragMovesIt) {
  GetParam().placed(100, 50, 401, 301);
  vSetSegMode(1);
  for (const int segment : {1, 2}) {
    const float x = 30.0f * static_cast<float>(segment);
    vOpenSeg(segment);
    vMoveTo2D(x, 20);
    fill(segment == 1 ? kRed : kBlue, {x - 5, x + 5, 15, 25});
    vCloseSeg();
    vSetSegHit(segment, 1);
  }
  vAddEventType(3);
  // The clicks are sent ahead. The first hits segment 2, the second hits nothing and gives -1, and
  // the third stays queued for vDragSeg, which moves the segment's start from (60, 20) to (80,
  // 50).
  xdotool(moveTo(61, 21) + "click 1 " + moveTo(5, 70) + "click 1 " + moveTo(80, 50) + "click 1");
  EXPECT_EQ(awaitEvent(3).segment, 2);
  EXPECT_EQ(awaitEvent(3).segment, -1);
  vDragSeg(2);
  const Image image = look();
  EXPECT_EQ(at(image, 60, 20), kWhitePixel);
  EXPECT_EQ(at(image, 80, 50), kBluePixel);
  EXPECT_EQ(at(image, 30, 20), kRedPixel);
}

TEST_P(Window, ARubberBandFollowsThePointerAndLeavesNoTrace) {
  open();
  vSetCursorPos(10, 10);
  vSetCursorAction(V_BAND_RECTANGLE, 0, nullptr);
  // vGetCursorEvent blocks this thread, so another one has to act as the user. It looks for the
  // band's right edge, x = 50 between y = 10 and 40, and clicks even after the deadline, since
  // otherwise the wait would never end.
  auto user = std::async(std::launch::async, [] {
    xdotool(moveTo(50, 40));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool seen = false;
    while (!seen && std::chrono::steady_clock::now() < deadline) seen = at(screenshot(), 50, 20) == kBlackPixel;
    xdotool("click 1");
    return seen;
  });
  int key = 0;
  VPoint2D position;
  vGetCursorEvent(&key, &position);
  EXPECT_TRUE(user.get());
  // No flush here: the band must have been removed by the time the call returns.
  EXPECT_EQ(screenshot().count(kWhitePixel), 401 * 301);
}

TEST_P(Window, ClosingItEndsEveryWait) {
  open();
  askWindowToClose();
  int key = -1;
  VPoint2D position;
  vGetCursorEvent(&key, &position);
  EXPECT_EQ(key, 0);
  vAddEventType(4);
  awaitEvent(0);
  // Drawing after the window is gone must do no harm and must not bring it back.
  line(0, 0, 10, 10);
  vFlushGraphics();
  EXPECT_EQ(windowCount(), 0);
}

TEST_P(Window, WildCoordinatesNeitherCrashNorBendLines) {
  open();
  vSetErrorMode(0);
  line(-1e9f, 30, 1e9f, 30);
  // Clipped to the window, the line is one pixel in each of the 401 columns.
  EXPECT_EQ(look().count(kBlackPixel), 401);
  for (const float wild : {1e30f, -1e30f, NAN, INFINITY, 1e7f}) {
    vSetLineWidth(wild);
    line(5, 5, wild, 20);
    vSetLineWidth(0);
    const VPoint2D corners[] = {{0, 0}, {wild, 5}, {5, wild}};
    vFillPolygonTo2D(0, 0, 0, 3, corners);
    vSetItalicAngle(wild);
    vSetStrAngle(wild);
    vMoveTo2D(wild, 5);
    vDisplayStr("a");
  }
  for (const int wild : {INT32_MIN, INT32_MAX, -1}) {
    vCopyPixelArea(0, 1, wild, 0, INT32_MAX, 9, 5, wild);
    vCopyPixelArea(0, 1, 0, 0, wild, wild, wild, 0);
    vSetMousePos(wild, wild, wild);
    vSetCursorType(wild, wild, wild);
    fill(wild, {1, 2, 1, 2});
  }
  messages.take();
  // The calls above are only required to return. This fill shows that the window still draws
  // correctly after them.
  fill(kGreen, {0, 100, 0, 75});
  EXPECT_EQ(look().count(kGreenPixel), 401 * 301);
}

/// A floor in red, seen in perspective from above, that runs from ahead of the eye to `near`, past the page's bottom
/// edge and, from 380 on, behind the eye.
void drawFloor(float near) {
  const VPoint2D paper = {300, 200};
  vSetDrawingLimits(&paper, 0);
  // The eye is at (0, 150, 300), looking along (0, -150, -300). A floor point at y = -10 is level
  // with it where 160 * 150 = 300 * (z - 300), so z = 380 divides ahead from behind.
  vDefinePerspView(0, 150, 300, 0, -150, -300, 335.4f);
  vPosViewCentre(150, 100);
  vUpdateView();
  vSetLineColour(kRed);
  const VPoint3D rest[] = {{-20, -10, -60}, {20, -10, -60}, {20, -10, near}};
  vMoveTo3D(-20, -10, near);
  vFillPolygonTo3D(0, 0, 0, 3, rest);
}

TEST_P(Window, AnAreaThatPassesBehindTheEyeCoversWhatItDoesOnPng) {
  // A share of the area, because the PNG and the window differ in pixel count.
  const auto share = [](const Image& image) {
    return static_cast<double>(image.count(kRedPixel)) / (static_cast<double>(image.width) * image.height);
  };
  for (const float near : {200.0f, 379.0f, 400.0f, 600.0f}) {
    vPng();
    vSetDeviceFilename("floor.png", 0);
    drawFloor(near);
    GetParam().plain(0, 0);
    drawFloor(near);
    const double seen = share(look());
    const double expected = share(loadImage("floor.png"));
    EXPECT_GT(expected, 0.05) << near;
    EXPECT_NEAR(seen, expected, 0.01 * expected) << near;
  }
}

TEST_P(Window, TheDrawingLimitsLeaveDepthUnbounded) {
  const auto drawFarLine = [] {
    const VPoint2D paper = {100, 50};
    vSetDrawingLimits(&paper, 0);
    vSetViewportClipSwitch(1);
    vSetWindowMode(3);
    vSetLineColour(kRed);
    vMoveTo3D(10, 25, 500);
    vDrawLineTo3D(90, 25, 500);
    VLimits3D box;
    VLimits2D picture;
    vEnqViewport3D(&box, &picture);
    return std::pair(box.zmin, box.zmax);
  };
  vPng();
  vSetDeviceFilename("line.png", 0);
  const auto onPaper = drawFarLine();
  GetParam().plain(0, 0);
  EXPECT_EQ(drawFarLine(), onPaper);
  EXPECT_GT(onPaper.second, 1e30f);
  // The line is 80 mm long, 4 * 80 + 1 = 321 pixels, and drawn although its depth of 500 far
  // exceeds the paper.
  EXPECT_EQ(look().count(kRedPixel), 321);
  EXPECT_GT(loadImage("line.png").count(kRedPixel), 0);
  if (std::string(GetParam().name) != "OpenGl") return;

  // Depths still spread over a range that tells a nearer facet from a farther one, in either order.
  vSetShadingMode(V_SHADING_FLAT, 0);
  const auto square = [](int colour, float x, float z) {
    const VPoint3D corners[] = {{x, 30, z}, {x + 20, 30, z}, {x + 20, 45, z}, {x, 45, z}};
    vSetLineColour(colour);
    vDrawFacet(4, corners, 0);
  };
  // The greater z is nearer. Green is drawn first on the left and last on the right, yet must hide
  // red both times, so the only red left is the line's 321 pixels.
  square(kGreen, 20, 50);
  square(kRed, 20, 0);
  square(kRed, 50, 0);
  square(kGreen, 50, 50);
  const Image seen = look();
  EXPECT_GT(seen.count(kGreenPixel), 2 * 79 * 59);
  EXPECT_EQ(seen.count(kRedPixel), 321);
}

// Not built on WindowFixture, whose SetUp starts a desktop and whose TearDown accepts no message.
class NoDisplay : public testing::TestWithParam<Kind> {};
INSTANTIATE_TEST_SUITE_P(Both, NoDisplay, kKinds, kKindName);

TEST_P(NoDisplay, IsOneErrorAndFileDevicesStillWork) {
  loseDesktop();
  // SDL could open a window on its offscreen driver, but that must not pass for a display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  MessageCatcher messages;
  vOpenVexo();
  EXPECT_EQ(GetParam().status(), error(Message::NoDisplay));
  EXPECT_EQ(GetParam().ifPossible(0, 0), error(Message::NoDisplay));
  GetParam().plain(0, 0);
  drawPixelScene();
  vNewDrawing();
  vDrawCube(10, 10, 0, 5, 0);
  vAddEventType(1);
  int type = -1;
  // Must return at once with type 0, as no window can ever deliver an event.
  vWaitForEvent(&type);
  EXPECT_EQ(type, 0);

  vPng();
  vSetDeviceFilename("scene.png", 0);
  drawPixelScene();
  vCloseVexo();
  // Several calls above met the missing display, but the program hears of it once. The list is
  // taken after closing, so messages from there count too.
  EXPECT_EQ(messages.take(), Reports{error(Message::NoDisplay)});
  EXPECT_GT(loadImage("scene.png").count(0x3366CC), 10000);
}

}  // namespace
}  // namespace vexo::test
