/*
 * Changes settings after a save and checks what a restore brings back. Results are read from the
 * library's enquiries and shared state, from the message numbers a MessageCatcher collects, and
 * from the requests and lines a RecordingDevice receives. Saves come back last in, first out, so
 * the number and order of saves and restores matter within a test.
 */
#include <gmock/gmock.h>

#include "kernel/frame/entry_check.h"
#include "kernel/io/units.h"
#include "kernel/state/library_state.h"
#include "kernel/state/segment_state.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;

int lineColour() {
  int colour = 0;
  vEnqLineColour(&colour);
  return colour;
}

TEST(SavedState, IsAStackThatAnOpeningEmpties) {
  MessageCatcher messages;
  vDummy();
  // Leaves colour 9 current, which is never saved, so a restore that did nothing would show up as
  // 9.
  const auto saveWithColour = [](int colour) {
    vSetLineColour(colour);
    vSaveVexoState();
    vSetLineColour(9);
  };
  // The comma makes the restore finish before the colour is asked for.
  const auto restoredColour = [] { return vRestoreVexoState(1), lineColour(); };
  saveWithColour(2);
  saveWithColour(3);
  EXPECT_EQ(restoredColour(), 3);
  saveWithColour(4);
  EXPECT_EQ(restoredColour(), 4);
  EXPECT_EQ(restoredColour(), 2);
  EXPECT_TRUE(messages.empty());
  // The stack is empty by now: this restore leaves colour 2 in place and accounts for the first
  // 200. The restore after the library is opened again gives the second.
  EXPECT_EQ(restoredColour(), 2);

  vSaveVexoState();
  vOpenVexo();
  vDummy();
  vRestoreVexoState(1);
  EXPECT_THAT(messages.take(), ElementsAre(200, 200));
}

TEST(SavedState, ReportsAScratchFileThatFails) {
  MessageCatcher messages;
  vDummy();
  // Setting the number here tells the test which unit to pass to vfclf_. Of the three calls, only
  // the save and the restore that follow vfclf_ are expected to report.
  unitnumbers_.nfstat = 30;
  vSaveVexoState();
  vfclf_(30);
  vSaveVexoState();
  vRestoreVexoState(1);
  EXPECT_THAT(messages.take(), ElementsAre(201, 201));
}

TEST(SavedState, DrawingGoesOnAsIfNothingHadHappenedBetween) {
  const auto draw = [](bool interrupted) {
    RecordingDevice device;
    const VLimits2D window = {10, 150, 10, 150}, mask = {60, 80, 0, 200}, small = {0, 1, 0, 2},
                    paper = {0, 200, 0, 200};
    vSetWindow2D(&window);
    vSetMask2D(&mask);
    vRotate2D(10);
    vSetLineColour(3);
    vSetBrokenLine(1);
    vSetCharSize(8, 9);
    vMoveTo2D(20, 20);
    if (interrupted) {
      vSaveVexoState();
      vSetTransform(-1);
      vSetViewport2D(&small, &paper);
      vSetWindow2D(&small);
      vSetMask2D(&small);
      vSetLineColour(5);
      vSetBrokenLine(0);
      vSetCharFont(3);
      // The string drawn afterwards begins with A, so an escape character left in place would
      // matter there.
      vSetEscapeChar('A');
      vDrawLineTo2D(1, 1);
      vRestoreVexoState(1);
    }
    device.clear();
    // Starts from the current position, which the interruption moved to (1, 1) and the restore
    // must put back to (20, 20).
    vDrawLineTo2D(190, 30);
    vMoveTo2D(100, 100);
    vDisplayStr("AB");
    vDrawArcBy2D(10, 0, 0, 0, 0);
    return device.lines();
  };
  const std::vector<DrawnLine> plain = draw(false), restored = draw(true);
  // Keeps the comparison from passing on two nearly empty drawings. The sizes are asserted equal
  // next because the loop indexes both lists.
  ASSERT_GT(plain.size(), 20);
  ASSERT_EQ(restored.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_NEAR(restored[i].from.x, plain[i].from.x, 0.01);
    EXPECT_NEAR(restored[i].to.y, plain[i].to.y, 0.01);
    EXPECT_EQ(restored[i].pen.colour, 3);
  }
}

TEST(SavedState, TheDeviceIsToldWhatChangedBack) {
  RecordingDevice device(DeviceKind::Capable);
  vDrawLineTo2D(10, 10);
  vSaveVexoState();
  vSetBrokenLine(1);
  vSetLineEnd(2);
  vDefineRGB(2, 0, 0, 1);
  vDrawLineTo2D(50, 50);
  device.clear();
  vRestoreVexoState(1);
  vDrawLineTo2D(20, 10);
  EXPECT_EQ(device.last(DriverOp::BrokenLine).linemode, kLineModeSolid);
  EXPECT_EQ(device.last(DriverOp::LineEnd).ival, 0);
  // Index 2 is the third definition received, so the table must be sent again from entry 0; entry
  // 2 is back from (0, 0, 1) to (1, 0, 0).
  EXPECT_EQ(device.calls(DriverOp::ColourDefine).at(2).rgb, (Rgb{1, 0, 0}));
  EXPECT_NEAR(device.lines().at(0).from.x, 10, 0.01);
}

TEST(SavedState, MovesToAnotherDeviceScaledOrAsItWas) {
  RecordingDevice first;
  // Saved twice because each pass of the loop below takes one state off the stack.
  vSaveVexoState();
  vSaveVexoState();
  RecordingDevice second(DeviceKind::Plotter, [] {
    vexo10_.paperwid = vexo10_.paperhgt = 400;
    vexo46_.colourCount = 7;
  });
  for (const auto& [mode, end] : {std::pair{0, 200.0}, {1, 100.0}}) {
    second.start();
    vRestoreVexoState(mode);
    vDrawLineTo2D(100, 100);
    // Mode 0 turns 100 into 200, a factor of two, while mode 1 leaves it at 100.
    EXPECT_NEAR(second.lines().back().to.x, end, 0.01);
    // With a colourCount of 7 the entries run from 0 to 7, hence eight definitions.
    EXPECT_EQ(second.count(DriverOp::ColourDefine), 8);
    EXPECT_EQ(vexo10_.paperwid, 400);
    EXPECT_EQ(vexo46_.colourCount, 7);
  }
}

TEST(SavedState, LeavesLiveBookkeepingAlone) {
  RecordingDevice device(DeviceKind::Capable, [] { vexo10_.devnumber = 150; });
  const int identifiers[] = {1, 2};
  vSetWorkspaceLimit(4000);
  vDefinePolygonWorkspace(500);
  vSelectPolygons(identifiers, 2);
  vSaveVexoState();

  // From here the live polygon list, workspace and segment differ from what they were at the save.
  // A restore that brought the old values back would describe things that no longer exist.
  vSelectPolygons(identifiers, 0);
  vDefinePolygonWorkspace(0);
  vexo10_.segcode = DriverOp::SegmentBegin;
  vexo10_.segnum = 6;
  vexosc_(RoutineClass::SegmentOpening);
  segstorestate_.header.highWater = 512;
  // The first line drawn in this test comes after the save, so the saved state belongs to a page
  // with nothing on it.
  vDrawLineTo2D(10, 10);
  vRestoreVexoState(1);

  EXPECT_EQ(vexo10_.libstate, LibraryState::SegmentOpen);
  EXPECT_EQ(vexo10_.cursegment, 6);
  EXPECT_EQ(segdrawmode_.mode, SegmentDrawMode::Normal);
  EXPECT_EQ(segstorestate_.header.highWater, 512);
  int polygons, vertices, freeWords, identifier, listed, list[2];
  vEnqPolygonWorkspace(&polygons, &vertices, &freeWords, &identifier);
  vEnqPolygonList(list, 2, &listed);
  EXPECT_EQ(freeWords, 0);
  EXPECT_EQ(listed, 0);

  vNewDrawing();
  vDrawLineTo2D(10, 10);
  EXPECT_EQ(device.count(DriverOp::ScreenClear), 1) << "the page was drawn on, so it must be ended";
}

}  // namespace
}  // namespace vexo::test
