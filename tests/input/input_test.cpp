/*
 * Plays the user at a scripted device or at the console, and checks what the cursor, event and
 * segment routines tell the program. A handler given to device.answer fills the global records
 * vfeven_ and vexo10_, from which the library takes the reply, while device.last shows what the
 * library sent. vWaitForEvent obtains an event and vGetEventRecord then reads it, as often as
 * wanted, through the fields of a chosen type. Expected messages must be taken within the test,
 * because the fixture accepts none at its end.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "kernel/io/channel.h"
#include "kernel/state/event_record.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

/// A device without events, on which user point (x, y) lies at (2 x + 20, 2 y + 40).
class Input : public testing::Test {
 protected:
  Input() {
    const VLimits2D user{0, 50, 0, 50}, picture{20, 120, 40, 140};
    vSetViewport2D(&user, &picture);
    device.clear();
  }
  void TearDown() override { EXPECT_EQ(messages.take(), Reports{}); }

  /// The user answers every cursor request so, at a position in device units.
  void press(int32_t key, Point2 at = {}, int32_t implement = kNoImplement) {
    // The handler runs later, inside the library, so it captures the values by copy. It returns
    // true to say that the device answered, and ipar1 is -1 when there was no key.
    device.answer(DriverOp::Cursor, [=] {
      vfeven_.key = key;
      vfeven_.keyImplement = implement;
      vfeven_.position = at;
      vexo10_.ipar1 = key != 0 ? 1 : -1;
      return true;
    });
  }

  // The argument is reused for the result: the raw key goes to the device, and the number of the
  // hot key, if any are set, comes back.
  int cursorKey(int32_t key, int32_t implement = kKeyboardImplement) {
    press(key, {}, implement);
    VPoint2D at;
    vGetCursorEvent(&key, &at);
    return key;
  }

  static VEventRecord recordOf(int type) {
    VEventRecord record{};
    vGetEventRecord(type, &record);
    return record;
  }

  static int nextEvent() {
    // The value -1 differs from 0, the answer for no event, so a wait that stores nothing is
    // noticed.
    int type = -1;
    vWaitForEvent(&type);
    return type;
  }

  /// Segment 7: a line from (10, 10) to (30, 10).
  static void storeSegment() {
    vSetSegMode(1);
    vMoveTo2D(10, 10);
    vOpenSeg(7);
    vDrawLineTo2D(30, 10);
    vCloseSeg();
    // Makes the segment one that hit tests can find.
    vSetSegHit(7, 1);
  }

  // Declared before the device, so it is constructed earlier and destroyed later.
  MessageCatcher messages;
  RecordingDevice device{DeviceKind::Capable};
};

TEST_F(Input, TheCursorGivesTheKeyAndTheUserPosition) {
  int key = -1;
  // Starts off zero, so that the zero below proves that the routine wrote it.
  VPoint2D at{-1, -1};
  vGetCursorEvent(&key, &at);
  EXPECT_EQ(messages.take(), Reports{error(Message::NoCursor)});
  EXPECT_EQ(key, 0);
  EXPECT_EQ(at.x, 0);

  press('q', {40, 100});
  vGetCursorEvent(&key, &at);
  EXPECT_EQ(key, 'q');
  // The device position (40, 100) goes back through the viewport: (40 - 20) / 2 = 10 and (100 -
  // 40) / 2 = 30.
  EXPECT_NEAR(at.x, 10, 0.01);
  EXPECT_NEAR(at.y, 30, 0.01);
  EXPECT_EQ(cursorKey(0), 0);
}

TEST_F(Input, TheCursorStartsWhereAskedOrAtTheCentre) {
  vSetCursorPos(10, 30);
  EXPECT_LT(length(Point2{vexo10_.cursorx, vexo10_.cursory} - Point2{40, 100}), 0.01);
  // User x 500 lies at 1020, far off the device. NaN must fail the range test too, although every
  // ordering comparison with it is false.
  for (const float x : {500.0f, NAN}) {
    vSetCursorPos(x, 0);
    EXPECT_EQ(messages.take(), Reports{warning(Message::CursorOffDevice)});
    EXPECT_NEAR(vexo10_.cursorx, 100, 0.01);
  }
}

TEST_F(Input, CursorTypeAndAnchorsReachTheDeviceAndComeBack) {
  vSetCursorType(3, 4, 5);
  EXPECT_EQ(device.last(DriverOp::CursorType).icode, 3);
  EXPECT_EQ(device.last(DriverOp::CursorType).ints, (std::vector{4, 5}));
  std::vector<int> type(3);
  vEnqCursorType(&type[0], &type[1], &type[2]);
  EXPECT_EQ(type, (std::vector{3, 4, 5}));

  // More anchors than the 200 that are kept, for the last case.
  const std::vector<VPoint2D> anchors(250, {3, -4});
  // The cases run in order on the same state. Action 6 is refused and leaves the action and
  // anchors of the case before it. Action 2 keeps no anchors. A negative count or missing anchors
  // store a count of 0 with a warning, and 250 anchors are cut to 200.
  const struct {
    int action, count, keptAction, keptCount;
    Reports reports;
    bool missing = false;  ///< no anchors are given
  } cases[] = {{-1, 3, -1, 3, {}},           {6, 1, -1, 3, {-180}},        {2, 9, 2, 0, {}},
               {-1, INT_MIN, -1, 0, {-181}}, {-1, 3, -1, 0, {-181}, true}, {-1, 250, -1, 200, {-181}}};
  std::vector<VPoint2D> kept(200);
  for (const auto& c : cases) {
    vSetCursorAction(c.action, c.count, c.missing ? nullptr : anchors.data());
    EXPECT_EQ(messages.take(), c.reports);
    int action = 0, count = 0;
    vEnqCursorAction(&action, &count, kept.data());
    EXPECT_EQ(std::pair(action, count), std::pair(c.keptAction, c.keptCount));
    EXPECT_EQ(device.last(DriverOp::CursorAction).icode, c.keptAction);
    // Each anchor adds two reals after the fixed ones at the front.
    EXPECT_EQ(device.last(DriverOp::CursorAction).reals.size(), kCursorAnchorOffset + 2 * c.keptCount);
  }
  EXPECT_EQ(kept.back().y, -4);
  // Anchors are scaled but not shifted, so -4 becomes -8 and not 32: they are offsets, not
  // positions.
  EXPECT_NEAR(device.last(DriverOp::CursorAction).reals.back(), -8, 0.01);
}

TEST_F(Input, CursorHotKeysAreNumberedByPosition) {
  // The seven characters make four keys, because "*:a" stands for the single key 0xE4 and "**" for
  // a star. A key not in the list, or none, gets one more than the count, 5.
  vCurstr("a7*:a**");
  for (const auto& [key, number] : {std::pair<int, int>{'a', 1}, {'7', 2}, {0xE4, 3}, {'*', 4}, {'z', 5}, {0, 5}}) {
    EXPECT_EQ(cursorKey(key), number);
  }
  vCurstr(std::string(50, 'x').c_str());
  // The list is cut at 40 keys, and of equal keys the last one gives the number.
  EXPECT_EQ(cursorKey('x'), 40);
  vCurstr("");
  EXPECT_EQ(cursorKey('x'), 'x');
}

TEST_F(Input, HotKeyStringsAreParsed) {
  // One a and forty b make 41 keys, one more than are kept.
  std::string tooMany = "a";
  for (int i = 0; i < 40; ++i) tooMany += ",b";
  // Commas separate keys, a dot starts the implements of a group and a slash ends the group. A
  // group is stored once for each implement, so "a,b.100,400" gives a and b for 100 and then both
  // for 400: four entries, with a as number 3 there. Implement 400 also covers 402, while 401 does
  // not. One digit is a character but 13 is a key code. A number of count + 1 means that no entry
  // matched. Faulty parts are reported and the rest is still used.
  const struct {
    std::string keys;
    int count;
    int key, implement, number;
    Reports reports;
  } cases[] = {
      {"a,b.100,400", 4, 'b', 100, 2, {}},
      {"a,b.100,400", 4, 'a', 402, 3, {}},
      {"a.401/b", 2, 'a', 402, 3, {}},
      {"a.401/b", 2, 'b', 402, 2, {}},
      {"a,b/c.100", 3, 'b', 400, 2, {}},
      {"7,13", 2, '7', 100, 1, {}},
      {"7,13", 2, 13, 100, 2, {}},
      {"/", 1, '/', 100, 1, {}},
      {",/", 2, '/', 100, 2, {}},
      {"a.", 1, 'a', 400, 1, {}},
      {"a,", 1, 'a', 100, 1, {71}},
      {"ab", 1, 'b', 100, 2, {72}},
      {"1234", 1, 123, 100, 1, {72}},
      {"a.5x", 1, 'a', 5, 1, {73}},
      {"a.999", 1, 'a', 100, 1, {74}},
      {"a..1.", 1, 'a', 1, 1, {75, 75}},
      {"a.,x", 1, 'a', 100, 1, {76, 77}},
      {tooMany + ",", 40, 'b', 100, 40, {87}},
      {tooMany.substr(0, 59) + ".100,400,200", 40, 'a', 400, 31, {87}},
  };
  for (const auto& c : cases) {
    vKeystr(c.keys.c_str());
    EXPECT_EQ(messages.take(), c.reports) << c.keys;
    EXPECT_EQ(vexo10_.hotkeycount, c.count) << c.keys;
    EXPECT_EQ(cursorKey(c.key, c.implement), c.number) << c.keys;
  }
}

TEST_F(Input, EachEventTypeShowsItsOwnFields) {
  device.answer(DriverOp::Event, [] {
    // The data words are integers, so a real travels as its bit pattern.
    vfeven_ = {'k', 100, 400, 9, {40, 100}, 3, {std::bit_cast<int32_t>(1.5f), 2, 3}};
    // The type of the event that the wait returns.
    vexo10_.ival = 9;
    return true;
  });
  EXPECT_EQ(nextEvent(), 9);
  const char* const expected[] = {"",    "kid", "ds",   "kids", "kidp", "d3n", "d3r",
                                  "d3n", "dp",  "kidp", "kd2r", "d",    "d",   "dp1n"};
  // One stored event is read as every type in turn. Each letter of the string stands for a field
  // that came through, so "d3n" means data implement, a count of 3 and integer data, with key,
  // segment and position left out.
  for (int type = 0; type < std::ssize(expected); ++type) {
    const VEventRecord r = recordOf(type);
    std::string shown;
    if (r.key == 'k') shown += 'k';
    if (r.keyImplement == 100) shown += 'i';
    if (r.dataImplement == 400) shown += 'd';
    if (r.segment == 9) shown += 's';
    if (std::hypot(r.x - 10, r.y - 30) < 0.01) shown += 'p';
    if (r.count != 0) shown += std::to_string(r.count);
    if (r.data1[0] == 1.5f) shown += 'r';
    if (r.data2[0] != 0) shown += 'n';
    EXPECT_EQ(shown, expected[type]) << type;
  }
  for (const int type : {-1, 14, INT_MIN}) {
    EXPECT_EQ(recordOf(type).segment, -1);
    EXPECT_EQ(messages.take(), Reports{error(Message::BadEventType)});
  }

  vfeven_.count = 500;
  // The count is cut to the 80 values that are handed over.
  EXPECT_EQ(recordOf(7).count, 80);
  vfeven_.count = 2;
  VEventRecord record{.data2 = {7, 7, 7}};
  vGetEventRecord(7, &record);
  // Two values are copied, so the third element keeps the caller's 7.
  EXPECT_EQ(std::pair(record.data2[1], record.data2[2]), std::pair(2, 7));
}

TEST_F(Input, OnlyTheLastTypeThatTheDeviceDeclinedIsEmulated) {
  press('b', {40, 100});
  // No type has been added yet, so the cursor is not asked although it would answer.
  EXPECT_EQ(nextEvent(), 0);
  vAddEventType(2);
  vAddEventType(4);
  // Type 4 had already replaced type 2, so this removal does not end the emulation.
  vRemoveEventType(2);
  vKeystr("a,b.100");
  EXPECT_EQ(nextEvent(), 4);
  const VEventRecord record = recordOf(4);
  EXPECT_EQ(std::tuple(record.key, record.keyImplement, record.dataImplement), std::tuple(2, 100, 400));
  press('z');
  EXPECT_EQ(nextEvent(), 4);
  // An event reports a key outside the hot keys as -1, whereas the cursor routine gives the count
  // plus one.
  EXPECT_EQ(recordOf(4).key, -1);

  // Type -1 removes whatever is being emulated.
  for (const int removed : {4, -1}) {
    vAddEventType(4);
    vRemoveEventType(removed);
    EXPECT_EQ(nextEvent(), 0);
  }
  vAddEventType(4);
  // From here on the device takes event types itself.
  device.accept({DriverOp::EventAdd});
  vAddEventType(2);
  EXPECT_EQ(nextEvent(), 0) << "a device that takes event types ends the emulation";
  // Although -1 is valid for a removal, it is not for an addition.
  vAddEventType(-1);
  vRemoveEventType(-2);
  EXPECT_EQ(messages.take(), (Reports{82, 82}));
}

TEST_F(Input, KeysAndLinesAreReadFromTheConsole) {
  // Read in four steps: the key y, the line "hi", the lone Enter as a key, and then the end of the
  // file.
  writeFile("typed", "yhi\n\n");
  ASSERT_NE(std::freopen("typed", "r", stdin), nullptr);
  openchannel_();
  vKeystr("n,y");
  vAddEventType(1);
  EXPECT_EQ(nextEvent(), 1);
  EXPECT_EQ(recordOf(1).key, 2);
  // The device is flushed for the wait, so that pending output is not held back while the user is
  // asked.
  EXPECT_EQ(device.last(DriverOp::Flush).ipar1, 1);

  vAddEventType(5);
  EXPECT_EQ(nextEvent(), 5);
  const VEventRecord line = recordOf(5);
  EXPECT_EQ(std::string(line.data2, line.data2 + line.count), "hi");
  EXPECT_EQ(line.dataImplement, 100);

  vKeystr("13");
  vAddEventType(1);
  EXPECT_EQ(nextEvent(), 1);
  EXPECT_EQ(recordOf(1).key, 1) << "Enter is key 13, as in a line";
  vAddEventType(5);
  EXPECT_EQ(nextEvent(), 5);
  const VEventRecord failed = recordOf(5);
  // At the end of the input a line is marked by a count and implement of -1, which tells it from
  // an empty line.
  EXPECT_EQ(std::pair(failed.count, failed.dataImplement), std::pair(-1, -1));
}

TEST_F(Input, AListingOfTheConsoleReadsNoEvent) {
  writeFile("typed", "k\nline\n");
  ASSERT_NE(std::freopen("typed", "r", stdin), nullptr);
  // With this limit the waits below return no event, although the file has text for both a key and
  // a line.
  vexo10_.chanlimit = -1;
  openchannel_();
  for (const int type : {1, 5}) {
    vAddEventType(type);
    EXPECT_EQ(nextEvent(), 0) << type;
    EXPECT_EQ(recordOf(type).dataImplement, -1) << type;
  }
  closechannel_();
}

TEST_F(Input, AnEmptyRecordHasNoPositionAndTheUnusedArrayIsLeftAlone) {
  EXPECT_EQ(nextEvent(), 0);
  for (const int type : {4, 8, 9, 13}) {
    const VEventRecord record = recordOf(type);
    // Exactly zero in user units; converting the device origin would give (-10, -20).
    EXPECT_EQ(std::pair(record.x, record.y), std::pair(0.0f, 0.0f)) << type;
  }
  vfeven_.count = 1;
  // As a real this bit pattern is a tiny number, which still differs from 7.
  vfeven_.data[0] = 5;
  for (const int type : {6, 7}) {
    VEventRecord record{.data1 = {7}, .data2 = {7}};
    vGetEventRecord(type, &record);
    EXPECT_EQ(type == 6 ? record.data2[0] : record.data1[0], 7) << type;
    EXPECT_NE(type == 6 ? record.data1[0] : record.data2[0], 7) << type;
  }
}

TEST_F(Input, APickAsksTheDeviceAndThenTheStore) {
  storeSegment();
  vAddEventType(3);
  // The line lies at device y 60, so 61.5 is within the aperture and 63 is outside it.
  for (const auto& [y, segment] : {std::pair{61.5f, 7}, {63.0f, -1}}) {  // the aperture is 2 device units
    press('p', {60, y});
    EXPECT_EQ(nextEvent(), 3);
    EXPECT_EQ(recordOf(3).segment, segment);
  }
  device.answer(DriverOp::SegmentHit, [] {
    vexo10_.ival = 12;
    return true;
  });
  // The last press still holds, so the position is (60, 63), where the store finds nothing. The 12
  // must come from the device.
  nextEvent();
  EXPECT_EQ(recordOf(3).segment, 12);
  EXPECT_EQ(device.last(DriverOp::SegmentHit).cur.xy(), (Point2{60, 63}));
}

TEST_F(Input, TheStoreDragsASegmentForADeviceThatCannot) {
  storeSegment();
  vDragSeg(7);  // no cursor either, so it stays
  int hit = 0;
  vEnqSegHit(&hit, 20, 10, 1);
  EXPECT_EQ(hit, 7);

  press('d', {40, 100});
  vCurstr("cd");
  vDragSeg(7);
  // The drop at device (40, 100) is user (10, 30), so the line now runs from (10, 30) to (30, 30).
  vEnqSegHit(&hit, 20, 30, 1);
  EXPECT_EQ(hit, 7);
  const VEventRecord drop = recordOf(4);
  EXPECT_EQ(drop.key, 2);
  EXPECT_NEAR(drop.y, 30, 0.01);

  // The cursor starts where the segment is, but on the device.
  vMoveSegTo2D(7, -100, 10);
  Point2 start;
  device.answer(DriverOp::Cursor, [&] {
    start = {vexo10_.cursorx, vexo10_.cursory};
    return true;
  });
  vDragSeg(7);
  EXPECT_EQ(start.x, vexo10_.devicewindow.xmin);
  EXPECT_NEAR(start.y, 60, 0.01);

  device.clear();
  // In this mode the drag does not reach the device at all.
  vSetSegMode(2);
  vDragSeg(7);
  EXPECT_EQ(device.count(DriverOp::Drag), 0);
}

TEST_F(Input, QueueMouseAndKeysComeFromTheDeviceOrAreUnknown) {
  const auto enquire = [] {
    std::vector<int> answers(4);
    vEnqQueueLength(&answers[0]);
    vEnqMousePos(1, &answers[1]);
    answers[3] = vEnqKeyState('a');
    return answers;
  };
  vSetMousePos(1, 20, 30);
  const DeviceCall set = device.last(DriverOp::MouseSet);
  EXPECT_EQ(std::tuple(set.ival, set.ipar1, set.ipar2), std::tuple(1, 20, 30));
  // Without an answer the queue counts as empty, and the position and key state are unknown, -1.
  EXPECT_EQ(enquire(), (std::vector{0, -1, -1, -1}));

  for (const DriverOp op : {DriverOp::QueueLength, DriverOp::MouseEnquire, DriverOp::KeyState}) {
    device.answer(op, [] {
      // Reads ival before it is overwritten below. One handler thus serves three questions: mouse
      // 1 gives x 2 and y 6, the key gives 'a' + 1, and the queue takes its length 3 from ival.
      vexo10_.ipar1 = vexo10_.ival + 1;
      vexo10_.ipar2 = 6;
      vexo10_.ival = 3;
      return true;
    });
  }
  EXPECT_EQ(enquire(), (std::vector{3, 2, 6, 'a' + 1}));
  vDeleteEventQueue();
  EXPECT_EQ(device.count(DriverOp::QueueDelete), 1);
}

}  // namespace
}  // namespace vexo::test
