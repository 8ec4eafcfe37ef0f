/*
 * Checks the text that vDebug writes to trace.txt as requests pass through to a device. A test
 * installs the trace before it creates its device or driver, makes requests, and compares what was
 * added to the file with what the device received. The fixture remembers how far the file has been
 * read, so asking for the listing also consumes it, and the order of those calls decides which
 * requests a check covers.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "kernel/fill/polygon_reader.h"
#include "kernel/state/event_record.h"
#include "tests/support/files.h"
#include "tests/support/recording_device.h"
#include "vexo.h"

namespace vexo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class DriverTrace : public testing::Test {
 protected:
  void install(int detail) { vDebug(vFopen("trace.txt", "w"), detail); }

  /// What has been listed since this was last asked.
  std::string listing() {
    const std::string all = readFile("trace.txt");
    // The exchange yields the old length as the start and stores the new one: after 120 characters
    // have been seen, a file of 150 gives the last 30. An unchanged file gives an empty string.
    return all.substr(std::exchange(seen_, all.size()));
  }

 private:
  size_t seen_ = 0;
};

TEST_F(DriverTrace, FollowsADeviceFromItsNominationToItsEnd) {
  install(0);
  RecordingDevice device;
  device.start();
  const std::string opening = listing();
  EXPECT_THAT(opening, testing::StartsWith("\n\n SET DEFAULTS\n DEBUG VEXO INITIALISED\n    CHANNEL "));
  EXPECT_THAT(opening,
              HasSubstr(" INITIALISE DEVICE\n    CHANNEL   0         DEVICE NUMBER      0\n"
                        "    SPEED     1200 BAUD  CHANNEL LIMIT      0\n\n\n"
                        "    DEVICE ATTRIBUTES SELECTED     0\n    UNITS. 1 CURRENT UNIT (CU)  =      1.000 MM\n"));
  EXPECT_THAT(opening, Not(HasSubstr("CIRCLE TOLERANCE")));

  vMoveTo2D(1, 2);
  vDrawLineTo2D(30, 40);
  // The device refuses the first line request, so the move and the line are listed again.
  EXPECT_EQ(listing(),
            " MOVTO2   (      1.00,      2.00,       .00)\n"
            " LINTO2   (     30.00,     40.00,       .00)\n"
            " ** REQUEST FAILED  ENTRY =     2    2\n"
            " MOVTO2   (      1.00,      2.00,       .00)\n"
            " LINTO2   (     30.00,     40.00,       .00)\n");

  vSetDebugSwitch(2);
  vDrawLineTo2D(50, 40);
  EXPECT_THAT(listing(), testing::AllOf(HasSubstr("LINTO2"), Not(HasSubstr("FAILED"))));
  vSetDebugSwitch(0);
  vDrawLineTo2D(60, 40);
  vCloseDevice();
  // Covers the line to (60, 40) as well: with the switch at 0 it left no entry, and only the
  // closing is listed.
  EXPECT_EQ(listing(), " DEVEND\n\n\n\n");
  // One line for each of the three draw calls: the refused request adds none, and the silenced
  // trace loses none.
  EXPECT_EQ(device.lines().size(), 3);

  vSetDebugSwitch(1);
  vDummy();
  // Turning the switch on again brings nothing back once the device has been closed.
  EXPECT_EQ(listing(), "");
}

TEST_F(DriverTrace, DetailAddsTheDescriptionAndChangedLimitsOnce) {
  install(1);
  RecordingDevice device(DeviceKind::Capable);
  device.start();
  EXPECT_THAT(listing(), testing::AllOf(HasSubstr("    HARDWARE ARCS ARE AVAILABLE\n"),
                                        HasSubstr(" PICEXT  (    0)\n    LINE MODE         SOLID\n")));
  const VLimits2D window = {10, 20, 30, 40};
  vSetWindow2D(&window);
  vFlushGraphics();
  EXPECT_THAT(listing(), HasSubstr(" CURRENT CLIPPING LIMITS\n XMIN,XMAX =      10.00,     20.00\n"));
  // The limits have not changed since the last flush, so they must not be listed again.
  vFlushGraphics();
  EXPECT_THAT(listing(), Not(HasSubstr("LIMITS")));
}

TEST_F(DriverTrace, EveryListedCodeReachesTheDeviceOnceAndNoOtherDoes) {
  std::set<int32_t> listed = {99, 102, 104, 159, 161, 171, 172, 173, 174, 180};
  for (int32_t code = 1; code <= 90; ++code) listed.insert(code);
  for (int32_t code = 200; code <= 211; ++code) listed.insert(code);
  // Must follow the loops, which put these five in. That leaves 85 codes up to 90 which, with the
  // twelve from 200 and the ten named first, make 107.
  for (const int32_t code : {23, 32, 60, 75, 79}) listed.erase(code);

  install(1);
  // Static, so that the driver below can use them without a capture.
  static int arrivals;
  static bool accepting;
  setinstalleddriver_([] { ++arrivals, vexo10_.done = accepting; });
  // Small operands select every branch; a format that did not suit its values would end in mid-line.
  for (int32_t operand = 0; operand <= 7; ++operand) {
    // Operands 0 to 6 are accepted; the last round has the driver refuse everything, so offer must
    // return false even for listed codes.
    accepting = operand != 7;
    vexo46_.colourMode = 3 + operand % 2;
    for (int32_t code = -1; code < 220; ++code) {
      // Left out because nothing more is listed once a device has ended, as the first test shows.
      if (DriverOp{code} == DriverOp::DeviceEnd) continue;
      vexo10_.ival = vexo10_.ipar1 = vexo10_.ipar2 = vexo10_.linemode = vexo10_.values.area.width = operand;
      drivercall_.ivalues[0] = drivercall_.ivalues[1] = drivercall_.naux1 = drivercall_.naux2 = vfeven_.count = operand;
      // NaN for even operands and a huge negative number for odd ones strain the number formats.
      vexo10_.rval = vexo10_.xpos = drivercall_.rvalues[0] = operand % 2 == 0 ? NAN : -1e30f;
      arrivals = 0;
      EXPECT_EQ(offer(DriverOp{code}, operand - 1), accepting && listed.contains(code)) << code;
      // The bool compares as 1 or 0, so a request passed on twice fails as surely as one that is
      // lost.
      EXPECT_EQ(arrivals, listed.contains(code)) << code;
      const std::string lines = listing();
      EXPECT_EQ(lines.find("UNASSIGNED") == std::string::npos, listed.contains(code)) << code;
      if (DriverOp{code} != DriverOp::Facet) {
        EXPECT_THAT(lines, testing::EndsWith("\n")) << code;
      }
    }
  }
}

TEST_F(DriverTrace, AnswersAndTheirAbsenceAreListed) {
  install(0);
  RecordingDevice device;
  device.start();
  // Discards the opening, so that the exact comparisons below see only the events.
  listing();
  send(DriverOp::Event);
  EXPECT_EQ(listing(), " EVENT   ( * )\n ** REQUEST FAILED  ENTRY =    36   36\n");
  device.answer(DriverOp::Event, [] {
    vexo10_.ival = codeOf(EventType::Characters);
    // The two characters are listed by their codes, 104 and 105. These values come from the
    // device, so the trace can list them only after it has answered.
    vfeven_ = {.keyImplement = kKeyboardImplement, .count = 2, .data = {'h', 'i'}};
    return true;
  });
  send(DriverOp::Event);
  EXPECT_EQ(listing(),
            " EVENT   (    5)\n         NO. CHARACTERS =     2\n            104     105\n"
            "         IMPLEMENT GENERATING KEY CODE =   100\n");
}

TEST_F(DriverTrace, LeavesThePolygonsOfAFillForTheDevice) {
  install(0);
  RecordingDevice device(DeviceKind::Full3D);
  int32_t verticesRead = 0;
  device.answer(DriverOp::PolygonFill3D, [&] {
    // Reading moves on through the polygons. The trace lists vertices too, so it must leave the
    // reader at the start for the device to get them.
    verticesRead = nextpolygon3_().count;
    for (int32_t i = 0; i < verticesRead; ++i) nextvertex3_();
    return true;
  });
  const VPoint2D otherCorners[] = {{50, 10}, {30, 40}};
  vMoveTo2D(10, 10);
  vFillPolygonTo2D(0, 0, 0, 2, otherCorners);
  // The current position (10, 10) is the first corner, and otherCorners adds two.
  EXPECT_EQ(verticesRead, 3);
  EXPECT_THAT(listing(), HasSubstr("NO. VERTICES =     3 CONCAVE =  0\n         VERTEX =      10.00,     10.00,"));
}

}  // namespace
}  // namespace vexo::test
