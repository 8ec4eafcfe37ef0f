/*
 * Follows a report from its number to its effects: the text composed for it, the console or error
 * file that receives it, the history and counters that record it, and the stop once the error
 * limit is passed. The sign of a number separates errors from warnings. Console output is captured
 * around an action, and reports are also caught as plain numbers. The last tests cover the trace
 * of routine names, which shares the console with the messages.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "kernel/frame/entry_check.h"
#include "kernel/frame/messages.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;

/// What the library shows on its console while `action` runs, without the message texts.
template <typename Action>
std::string shownBy(Action action) {
  // Google Test allows one capture of stderr at a time, so calls of this helper cannot be nested.
  testing::internal::CaptureStderr();
  action();
  std::istringstream lines(testing::internal::GetCapturedStderr());
  std::string shown;
  // A message loses everything from " - " on, so "VEXO-C error 3 - No segment is open" becomes
  // "VEXO-C error 3". A line without the separator is kept whole, because find then returns npos.
  for (std::string line; std::getline(lines, line);) shown += line.substr(0, line.find(" - ")) + '\n';
  return shown;
}

TEST(Messages, EachBandHasItsPrefixAndOffset) {
  vOpenVexo();
  const int majorNumber = 2, minorNumber = 1, suffix = 'b', patch = 10;
  // The version has to be set before 1000 is composed; band 2000 is given none here and yields its
  // bare name.
  setbandversion1000_(&majorNumber, &minorNumber, &suffix, &patch);
  // The number shown is the distance from the start of its band, so 1999 - 1600 gives 399. Numbers
  // that cannot be shown become asterisks, among them INT32_MIN, which has no positive
  // counterpart. The banner's literal is split after xDF because a hex escape would swallow the
  // digits 10.
  const std::pair<int32_t, const char*> cases[] = {
      {3, "VEXO-C error 3 - No segment is open"},
      {-131, "VEXO-C warning 131 - The window lies outside the drawing area"},
      {512, "VEXOPLOT error 12 -"},
      {-1501, "STROKES+ warning 1 -"},
      {1999, "VEXOPANE error 399 -"},
      {2999, "VEXOMET error *** -"},
      {3005, " error *** -"},
      {INT32_MIN, " warning *** -"},
      {1000,
       "VEXOMESH Version 2.1b\xDF"
       "10"},
      {2000, "VEXOMET"},
  };
  for (const auto& [number, line] : cases) EXPECT_EQ(composeMessage(number), line);
  EXPECT_THAT(std::string(getbanner_()), testing::StartsWith("VEXO-C Version 6.0e "));
}

TEST(Messages, BannersAreNeverShown) {
  vOpenVexo();
  const std::string shown = shownBy([] {
    // The first six numbers start a band and stand for banners, so only 2001 appears. It is laid
    // to vOpenVexo, the last routine that was entered by name.
    for (const int number : {500, 1000, 1500, 1600, 2000, 2500, 2001}) ::vexoer_(&number);
  });
  EXPECT_EQ(shown, "VEXOMET error 1\n    Detected in call to vOpenVexo\n");
}

TEST(Messages, NameTheRoutineThatOpenedTheLibrary) {
  // This call is also the one that opens the library, yet the message has to name the routine the
  // program called and not the opening inside it.
  EXPECT_EQ(shownBy([] { vSetMaxErrorLimit(-2); }), "VEXO-C warning 140\n    Detected in call to vSetMaxErrorLimit\n");
}

TEST(Messages, GoToTheErrorFileAsWholeRecords) {
  VStream log = vFopen("errors.log", "w");
  vSetErrorFile(log);
  EXPECT_EQ(shownBy([] { vexoer_(Message::NoSegmentOpen); }), "");
  vFclose(log);
  // A record is one leading blank and 80 characters: the text takes 35 of them, and 45 blanks fill
  // it up.
  EXPECT_EQ(readFile("errors.log"), " VEXO-C error 3 - No segment is open" + std::string(45, ' ') + "\n");
}

TEST(Messages, NeverGoToAStreamThatCannotTakeThem) {
  MessageCatcher messages;
  writeFile("input", "data\n");
  VStream log = vFopen("errors.log", "w");
  VStream input = vFopen("input", "r");
  VStream closed = vFopen("closed", "w");
  vFclose(closed);
  vSetErrorFile(log);
  // Neither a stream open for reading nor a closed one can take messages, so each is refused with
  // a report and the earlier error file stays in use.
  for (const VStream bad : {input, closed}) {
    vSetErrorFile(bad);
    EXPECT_EQ(messages.take(), Reports{error(Message::BadUnitNumber)});
  }
  vexoer_(Message::NoSegmentOpen);
  // The log is read while it is still open, so each message has to reach the file at once.
  EXPECT_THAT(readFile("errors.log"), testing::HasSubstr("error 133")) << "messages stay where they were";
  EXPECT_THAT(readFile("errors.log"), testing::HasSubstr("error 3 "));
  EXPECT_EQ(readFile("input"), "data\n");
  // Empties the catcher, so that the check after the close sees just the one new report.
  messages.take();

  // Once the error file is closed, messages go back to where they went when the library opened.
  vFclose(log);
  EXPECT_EQ(shownBy([] { vexoer_(Message::NoSegmentOpen); }), "VEXO-C error 3\n    Detected in call to vFclose\n");
  EXPECT_EQ(messages.take(), Reports{error(Message::NoSegmentOpen)});
  // A Fortran run-time may create a file of this kind when a unit without a file is written to.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::StartsWith("fort."))) << "a stray file";
  }
  vFclose(input);
}

TEST(Errors, WhatIsNotShownIsStillRecorded) {
  vSetMaxErrorLimit(-1);
  vSetErrorTrap(1);
  vSetErrorMode(0);
  // Mode 0 hides warnings but still shows errors; the negative mode set below hides errors as
  // well.
  EXPECT_EQ(shownBy([] { reportNumber(-131); }), "");
  EXPECT_NE(shownBy([] { reportNumber(1); }), "");
  vSetErrorMode(-5);
  EXPECT_EQ(shownBy([] {
              for (int32_t number = 2; number <= 12; ++number) reportNumber(number);
            }),
            "");

  int history[14], errors = 0, trapped = 0;
  vEnqLastErrors(history, 14, &errors);
  vEnqNumberOfErrors(&trapped);
  // The newest error comes first and unused places are filled with zeros. The warning is missing
  // from this list of 12 errors but is counted among the 13 trapped reports.
  EXPECT_THAT(history, ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0));
  EXPECT_EQ(errors, 12);
  EXPECT_EQ(trapped, 13);
}

TEST(Errors, BadControlArgumentsAreReported) {
  MessageCatcher messages;
  const int unit = 100;
  int count = 0;
  errdev_(&unit);
  debug_(&unit, &count);
  // A negative length brings only a warning, unlike the two bad units, which are errors.
  vEnqLastErrors(&count, INT32_MIN, &count);
  EXPECT_THAT(messages.take(), ElementsAre(133, 133, -141));

  // A stream that is only read would lose every line of the listing.
  writeFile("input", "");
  const VStream input = vFopen("input", "r");
  vDebug(input, 0);
  EXPECT_THAT(messages.take(), ElementsAre(133));
  vFclose(input);
}

TEST(Errors, AReportLeavesTheCallInProgressAlone) {
  MessageCatcher messages;
  RecordingDevice device;
  device.start();
  // Showing a message first flushes the device, and this handler reports again from inside that
  // flush. Only one Flush may be recorded, or each report would start another.
  device.answer(DriverOp::Flush, [] {
    warn(Message::NoSegmentOpen);
    return false;
  });
  device.answer(DriverOp::KeyState, [] {
    vexo10_.ipar1 = 7;
    return true;
  });
  ASSERT_TRUE(offer(DriverOp::KeyState));
  warn(Message::NoSegmentOpen);
  EXPECT_THAT(device.ops(), ElementsAre(DriverOp::KeyState, DriverOp::Flush));
  EXPECT_EQ(device.last(DriverOp::Flush).ipar1, 0);
  // The flush went through the same vexo10_ and was declined, so the operation, its done flag and
  // its answer of 7 must be put back for the caller still waiting to read them.
  EXPECT_EQ(vexo10_.opcode, DriverOp::KeyState);
  EXPECT_EQ(drivercall_.icode, codeOf(DriverOp::KeyState));
  EXPECT_TRUE(vexo10_.done);
  EXPECT_EQ(vexo10_.ipar1, 7);
}

TEST(ErrorLimitDeathTest, EndsTheProgramInOrderWithStatusOne) {
  const auto program = [] {
    // The device is never deleted, so it is still there when the stop calls its DeviceEnd handler.
    static RecordingDevice* const device = new RecordingDevice;
    device->answer(DriverOp::DeviceEnd, [] {
      VPoint2D paper;
      vEnqMaxDrawingLimits(&paper);  // must not start the stop again
      return std::fputs("device ended\n", stderr) >= 0;
    });
    device->start();
    vSetMaxErrorLimit(1);
    // With a limit of 1 the second error passes it. Error 80 is no longer shown, which the pattern
    // checks by allowing no 8 after error 9.
    for (const int32_t number : {3, 9, 80}) reportNumber(number);
    std::fputs("still running\n", stderr);
    // The stop does not happen inside the report but at the next library call, which is why "still
    // running" is printed first.
    vMoveTo2D(0, 0);
  };
  EXPECT_EXIT(program(), testing::ExitedWithCode(1),
              "error 3 .*error 9 [^8]*still running\ndevice ended\nVEXO-C error 4 - Too many errors");
}

TEST(RoutineTrace, ModesChooseBetweenInnerAndOuterRoutines) {
  const std::pair<int, const char*> cases[] = {
      {0, ""},
      {1, "Call to vFirst\nCall to vInner\n"},
      {2, "Call to vFirst\nCall to vOuter\n"},
      {3, "Call to vFirst\nCall to vOuter\nCall to vInner from vOuter\n"},
      {4, ""},
  };
  for (const auto& [mode, lines] : cases) {
    // Set outside the capture, so a trace line for this call itself would not be counted.
    vSetTracerMode(mode);
    const std::string shown = shownBy([] {
      vexosc_(RoutineClass::AnyState, "vFirst");
      // A check without a name writes no line in any mode.
      vexosc_(RoutineClass::AnyState);
      vexots_(TraceEvent::OuterRoutine, "vOuter");
      vexosc_(RoutineClass::AnyState, "vInner");
      // An empty name ends the outer routine; otherwise the next round's vFirst would be taken as
      // called from vOuter.
      vexots_(TraceEvent::OuterRoutine, "");
    });
    EXPECT_EQ(shown, lines) << "mode " << mode;
  }
}

TEST(RoutineTrace, ClosingAStreamIsARoutineOfTheLibrary) {
  vFclose(nullptr);
  EXPECT_EQ(vexo10_.libstate, LibraryState::Open) << "the first call opens the library";
  const VStream notes = vFopen("notes", "w");
  vSetTracerMode(1);
  EXPECT_EQ(shownBy([notes] { EXPECT_EQ(vFclose(notes), 0); }), "Call to vFclose\n");
}

}  // namespace
}  // namespace vexo::test
