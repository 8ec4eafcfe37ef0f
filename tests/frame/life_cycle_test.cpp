/*
 * Checks how the library moves between its six states, from 0 for closed to 5 for an open segment.
 * The entry check vexosc_ drives this: from the class of the routine and the state in vexo10_ it
 * opens or ends the device, picture and segment as needed, reports what does not fit and sets the
 * new state. Tests bring the library to a state, make one call and compare the state, the driver
 * operations and the reports. Later tests cover segments, leaks, the reset at nomination and the
 * stamp on a picture.
 */
#include <gmock/gmock.h>

#include <map>

#include "kernel/frame/entry_check.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/frame/segment_numbers.h"
#include "kernel/frame/title_stamp.h"
#include "kernel/io/streams.h"
#include "kernel/io/units.h"
#include "kernel/state/error_state.h"
#include "kernel/state/library_state.h"
#include "kernel/state/materials.h"
#include "kernel/store/store_pages.h"
#include "kernel/store/store_request.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;

/// The operations that frame a drawing, a letter for each.
std::string framing(const RecordingDevice& device) {
  // Operations that are not listed are skipped, so a picture can be drawn freely without changing
  // the text; order and repeats are kept.
  const std::map<DriverOp, char> letters = {{DriverOp::InitialiseDevice, 'I'}, {DriverOp::ScreenClear, 'C'},
                                            {DriverOp::SegmentBegin, 'B'},     {DriverOp::SegmentExtend, 'X'},
                                            {DriverOp::SegmentEnd, 'E'},       {DriverOp::DeviceEnd, 'Z'}};
  std::string text;
  for (const DriverOp op : device.ops()) {
    if (letters.contains(op)) text += letters.at(op);
  }
  return text;
}

void openSegmentNumber(int32_t number) {
  // The entry check takes the segment's operation and number from vexo10_, so both have to be in
  // place before it is called.
  vexo10_.segcode = DriverOp::SegmentBegin;
  vexo10_.segnum = number;
  vexosc_(RoutineClass::SegmentOpening);
}

int connectedUnits() {
  int count = 0;
  for (int unit = kLowestUnit; unit <= kHighestUnit; ++unit)
    count += platform::isUnitConnected(unit) || holdsStream(unit);
  return count;
}

TEST(EntryCheck, EveryClassFromEveryState) {
  // The end state, the framing operations, then "!" and the number of each error.
  // clang-format off
  const char* const expected[15][6] = {
      {"1",     "1",     "2",    "3",   "4",   "5"},
      {"2!1",   "2!1",   "2",    "4",   "4",   "5"},
      {"2!1",   "2!1",   "2",    "3!9", "4!9", "5!9"},
      {"2!1",   "2!1",   "2",    "3",   "4!9", "5!9"},
      {"3!1",   "3!1",   "3I",   "3",   "4",   "5"},
      {"4!1",   "4!1",   "4I",   "4",   "4",   "5"},
      {"5!1",   "5!1",   "5IX",  "5X",  "5X",  "5"},
      {"5!1",   "5!1",   "5IX",  "5X",  "5X",  "5"},
      {"5!1",   "5!1",   "5IX",  "5X",  "5X",  "5EX"},
      {"4!1!3", "4!1!3", "4I!3", "4!3", "4!3", "4E"},
      {"3!1",   "3!1",   "3I",   "3",   "3",   "3E"},
      {"2",     "2",     "2IZ",  "2Z",  "2Z",  "2EZ"},
      {"1",     "1",     "1IZ",  "1Z",  "1Z",  "1EZ"},
      {"0",     "0",     "0IZ",  "0Z",  "0Z",  "0EZ"},
      {"4!1",   "4!1",   "4I",   "4",   "4",   "4E"},
  };
  // clang-format on
  using enum RoutineClass;
  // The class at each index takes a freshly nominated device, which is in state 2, to the state of
  // that number.
  constexpr RoutineClass kLeadsToState[] = {LibraryClosing, DeviceClosing, AnyState, OpenDevice, Picture, Output};
  MessageCatcher messages;
  for (int32_t routineClass = 0; routineClass < 15; ++routineClass) {
    for (int32_t state = 0; state < 6; ++state) {
      // Every cell gets its own device, so nothing carries over from the cell before.
      RecordingDevice device(DeviceKind::Capable);
      vexosc_(kLeadsToState[state]);
      ASSERT_EQ(codeOf(vexo10_.libstate), state);
      // Drops the operations used to reach the starting state, leaving those of the call under
      // test.
      device.clear();

      vexosc_(RoutineClass{routineClass}, "vTest");
      std::string outcome = std::to_string(codeOf(vexo10_.libstate)) + framing(device);
      for (const int32_t number : messages.take()) outcome += '!' + std::to_string(number);
      EXPECT_EQ(outcome, expected[routineClass][state]) << "class " << routineClass << " in state " << state;
      // Some classes leave the library closed, so it is reopened before the next round.
      vOpenVexo();
    }
  }
}

TEST(EntryCheck, ACorruptStateReopensTheLibrary) {
  MessageCatcher messages;
  vexo10_.libstate = LibraryState{-7};
  vDummy();
  // The bad state costs one error, and the nomination that uncovered it still goes through.
  EXPECT_EQ(messages.take(), Reports{error(Message::LibraryStateCorrupt)});
  EXPECT_EQ(vexo10_.libstate, LibraryState::DeviceNominated);
}

TEST(Frames, AClearIsSentOnlyBetweenPicturesThatHoldSomething) {
  const auto run = [](int32_t deviceNumber) {
    // The device number tells the kinds apart here: 1 is a screen, 150 uses paper and -112 writes
    // a file.
    RecordingDevice device(DeviceKind::Capable, [=] { vexo10_.devnumber = deviceNumber; });
    vPiccle();
    vDrawLineTo2D(1, 1);
    vPiccle();
    vPiccle();
    vDrawLineTo2D(2, 2);
    vNewDrawing();
    vCloseDevice();
    return framing(device);
  };
  // The second of two clears in a row adds nothing on any device. On paper the clear waits until
  // the next picture draws something, so the last new drawing ends its segment but sends no C.
  EXPECT_EQ(run(1), "ICXECXECZ") << "a screen is cleared at the start and at the end too";
  EXPECT_EQ(run(150), "IXECXEZ") << "no paper is wasted";
  EXPECT_EQ(run(-112), "IXECXEZ") << "nor a picture in a file";
}

TEST(Frames, AWindowOffTheNewPaperHidesEverything) {
  MessageCatcher messages;
  RecordingDevice device;
  const VLimits2D window = {150, 190, 150, 190};
  const VPoint2D smallPaper = {100, 100};
  vSetWindow2D(&window);
  vNewDrawing();
  vSetDrawingLimits(&smallPaper, 0);
  // The end point lies inside the window but off the paper of 100 by 100. The two do not overlap,
  // so nothing may be drawn; falling back to the whole paper would let part of this line through.
  vDrawLineTo2D(180, 180);
  EXPECT_EQ(messages.take(), Reports{warning(Message::WindowOutsideLimits)});
  EXPECT_TRUE(device.lines().empty());
}

TEST(Segments, ABadNumberOpensTheImplicitSegment) {
  MessageCatcher messages;
  RecordingDevice device(DeviceKind::Capable, [] { vexo08_.highestSegment = 100; });
  // 50 now names a group holding segments 1 to 9, so it cannot be a segment's own number as well.
  seggroups_.slots[3] = {50, {1, 9}};
  // One number is below the range, one just above it and one is taken by the group. Each leaves
  // the implicit segment open and no SegmentBegin is sent, while 100, the highest allowed, works.
  for (const int32_t number : {-1, 101, 50}) {
    openSegmentNumber(number);
    EXPECT_EQ(messages.take(), Reports{error(Message::BadSegmentNumber)});
    EXPECT_EQ(vexo10_.cursegment, kImplicitSegment);
  }
  EXPECT_EQ(device.count(DriverOp::SegmentBegin), 0);
  openSegmentNumber(100);
  EXPECT_EQ(device.last(DriverOp::SegmentBegin).ival, 100);
}

TEST(Segments, ADeviceWithoutSegmentsKeepsTheImplicitOneOpen) {
  RecordingDevice device;
  device.start();
  vexosc_(RoutineClass::SegmentClosing);
  // Without segments on the device there is nothing to close, so the state stays where it was and
  // the device hears nothing.
  EXPECT_EQ(vexo10_.libstate, LibraryState::SegmentOpen);
  EXPECT_EQ(framing(device), "");
}

TEST(Segments, TheStoreAloneHearsOfThemInStoreOnlyMode) {
  // Static because the hook is a lambda without captures and cannot reach a local variable.
  static std::vector<StoreOp> requests;
  RecordingDevice device(DeviceKind::Capable);
  segstorestate_.mode = SegmentMode::StoreOnly;
  setstorehook_([](const StoreRequest& request) { requests.push_back(request.op); });
  openSegmentNumber(1);
  openSegmentNumber(2);
  // The number is copied while the store is open, so that the same unit can be checked after the
  // library has closed.
  const int32_t scratchUnit = segpaging_.unit;
  EXPECT_TRUE(platform::isUnitConnected(scratchUnit));
  vCloseVexo();
  // The device sees just the implicit segment extended and ended; the two numbered segments reach
  // the store alone.
  EXPECT_EQ(framing(device), "IXEZ");
  EXPECT_THAT(requests, ElementsAre(StoreOp::Open, StoreOp::Close, StoreOp::Open, StoreOp::Close));
  EXPECT_FALSE(platform::isUnitConnected(scratchUnit));
}

TEST(Segments, SelectorsAreCheckedAgainstTheOpenSegment) {
  using enum SegmentCheck;
  vexo08_.highestSegment = seggroups_.highestNumber = 100;
  seggroups_.slots[0] = {50, {1, 9}};
  // A negative selector means all but that segment or group. With 5 open, -5 and -50 both leave it
  // out and are refused, while -7 still includes it. -1 is an exception and is allowed with
  // segment 1 open. What is open is checked before the range, so 999 with the implicit segment
  // open is not out of range, and INT32_MIN must be caught before it is negated.
  const struct {
    int32_t open, selector;
    SegmentCheck result;
  } cases[] = {{kNoSegment, 0, NoSegmentOpen},
               {0, 999, ImplicitSegmentOpen},
               {5, 0, OutOfRange},
               {5, INT32_MIN, OutOfRange},
               {1, -1, SeveralSegments},
               {5, 7, SingleSegment},
               {5, -5, Refused},
               {5, -7, SeveralSegments},
               {5, 50, SeveralSegments},
               {5, -50, Refused},
               {20, 50, Refused},
               {20, -50, SeveralSegments}};
  for (const auto& [open, selector, result] : cases) {
    vexo10_.cursegment = open;
    EXPECT_EQ(checksegnumber_(selector), result) << selector << " with " << open << " open";
  }
}

TEST(Opening, AnOpenLibraryLeaksNoUnits) {
  vOpenVexo();
  // Counted after the first opening, so units that the library itself holds are part of the
  // measure.
  const int atFirst = connectedUnits();
  for (int i = 0; i < 3; ++i) {
    RecordingDevice device;
    vSetDeviceFilename("unused.out", 0);
    // Unit 40, the device's file and the saved state are all left open on purpose; reopening the
    // library has to release them.
    ASSERT_EQ(streamopen_(40, "abandoned.out", StreamAccess::Write), 0);
    vSaveVexoState();
    vOpenVexo();
    EXPECT_EQ(connectedUnits(), atFirst);
  }
}

TEST(Opening, SubsystemsAreToldOnceOfEachEvent) {
  static std::string told;
  // The unary plus turns the lambda into a function pointer, so both registrations pass the same
  // address and can be recognised as one.
  const auto reset = +[] { told += 'r'; };
  runAt(LifeEvent::Reset, reset);
  runAt(LifeEvent::Reset, reset);
  runAt(LifeEvent::Stop, [] { told += 's'; });
  vOpenVexo();
  vCloseVexo();
  EXPECT_EQ(told, "rrs");
}

TEST(Nomination, ResetsTheDrawingStateAndReadsTheSettings) {
  // The settings have to be on disk before the first library call of the test.
  writeFile("VEXO.CON", "FACOPT=NO\nDUMMY=12\n");
  RecordingDevice first;
  const int words[] = {1, 2, 3, 7}, values[] = {11, -22, 33};
  for (int i = 0; i < 3; ++i) vf19vs_(&words[i], &values[i]);
  vSetLineColour(4);
  vShift2D(50, 50);
  vSetCharSize(9, 9);
  EXPECT_EQ(vexo10_.channel, 0);

  vDummy();
  EXPECT_EQ(vexo10_.channel, 12);
  EXPECT_EQ(materialtable_.facetOption, 0);
  VVexoState state;
  vEnqVexoState(&state);
  // Nomination makes the words negative and keeps their size: 11 becomes -11, 33 becomes -33, and
  // -22 is left alone. The enquiry lists them in the order 1, 3, 2.
  EXPECT_THAT(state.words, ElementsAre(-11, -33, -22));
  int word = 0, colour = 0;
  vf19vq_(&words[3], &word);
  // There is no word 7, so the enquiry answers with word 1.
  EXPECT_EQ(word, -11);
  vEnqLineColour(&colour);
  EXPECT_EQ(colour, 1);
  VCharAttribs characters;
  vEnqCharAttribs(&characters);
  EXPECT_EQ(characters.width, 3);
  VPoint3D position;
  vMoveTo2D(1, 2);
  vEnqPicturePos(&position);
  // The earlier shift by 50 is gone, so the position equals the coordinates just given.
  EXPECT_EQ(position.x, 1);
}

TEST(Nomination, LeftoverTextIsNoTitle) {
  RecordingDevice first;
  vSetDeviceTitle("Plan  ");
  first.start();
  // The first device's title has already been handed over and must not turn up as the title of
  // this one. The tab in the name is replaced by an asterisk.
  nominate("A\tB", [] { EXPECT_EQ(titleOperand(), ""); });
  EXPECT_EQ(currentnames_.device, "A*B");
}

TEST(Stamp, IsCutToThirtyTwoCharacters) {
  EXPECT_EQ(userdatestamp_("U", {2004, 3, 7, 14, 5}), "U - 14.05, Mar 7, 2004.");
  // The date part takes 23 characters, so the name is cut to the 9 that remain of 32. An empty
  // name loses its dash as well.
  EXPECT_EQ(userdatestamp_(std::string(40, 'n'), {2004, 12, 15, 0, 0}), "nnnnnnnnn - 00.00, Dec 15, 2004.");
  EXPECT_EQ(userdatestamp_("", {2004, 3, 7, 14, 5}), "14.05, Mar 7, 2004.");
}

TEST(Stamp, IgnoresWindowAndAngleAndLeavesThemAsTheyWere) {
  RecordingDevice device(DeviceKind::Capable);
  const VLimits2D window = {90, 110, 90, 110};
  vSetWindow2D(&window);
  vSetStrAngle(30);
  vPaphea(1, -1);
  const DeviceCall stamp = device.last(DriverOp::StringCharacters);
  EXPECT_EQ(stamp.text.size(), userdatestamp_().size());
  // The stamp ends one character short of the right edge: with characters 3 wide, 32 of them start
  // at 200 - 3 * 33 = 101. At y 1.5 it is outside the window, so it appears only if the window is
  // set aside.
  EXPECT_NEAR(stamp.from.x, 200 - 3 * (stamp.text.size() + 1), 0.05);
  EXPECT_NEAR(stamp.from.y, 1.5, 0.05);

  VCharAttribs characters;
  vEnqCharAttribs(&characters);
  EXPECT_NEAR(characters.stringAngle, 30, 1e-3);
  vMoveTo2D(0, 100);
  vDrawLineTo2D(200, 100);
  // The line is cut at 110, which shows that the window is back in force after the stamp.
  EXPECT_NEAR(device.lines().back().to.x, 110, 0.01);
}

TEST(Stamp, HeadsThePicturesThatTheSettingsName) {
  // Each digit counts the stamps on one of three pictures, so "3" marks the third alone. "3x" is
  // not a number and must not be read as 3.
  for (const auto& [setting, expected] : {std::pair{"ALL", "111"}, {"3", "001"}, {"3x", "000"}}) {
    writeFile("VEXO.CON", std::string("POSTHEAD=") + setting + "\n");
    // Reopened after every write, so that each round starts from the new settings.
    vOpenVexo();
    RecordingDevice device(DeviceKind::Capable, [] { vexo10_.devnumber = 101; });
    std::string stamps;
    for (int picture = 0; picture < 3; ++picture) {
      device.clear();
      vDrawLineTo2D(1, 1);
      stamps += std::to_string(device.count(DriverOp::StringCharacters));
      vNewDrawing();
    }
    EXPECT_EQ(stamps, expected) << setting;
  }
}

}  // namespace
}  // namespace vexo::test
