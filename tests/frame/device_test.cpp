/*
 * Checks what public calls make of a device through the driver operations they send. Operands and
 * answers pass through the shared vexo10_, the RecordingDevice logs each operation for comparison,
 * and the MessageCatcher gathers reports as signed numbers, errors positive and warnings negative.
 * Settings such as units, limits, speed, title and file have to come before the device opens,
 * which start(), drawing or flushing brings about; later ones are refused. Taking messages empties
 * the catcher, so every expected list covers what happened since the last take.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "kernel/io/units.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/line_state.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;

TEST(NullDevice, DeclinesOnlyWhatNeedsARealAnswer) {
  // Codes 1 to 82 are accepted apart from these 15, which leaves 67; the loop runs from -1 to 219
  // so that both ends of the range are crossed.
  const std::set<int32_t> declined = {16, 23, 24, 31, 32, 33, 36, 38, 47, 49, 60, 71, 73, 75, 76};
  vDummy();
  for (int32_t code = -1; code < 220; ++code) {
    // The answer can depend on the operand, as ColourDefine shows below, so ival is set afresh
    // before every offer.
    vexo10_.ival = 1;
    EXPECT_EQ(offer(DriverOp{code}), code >= 1 && code <= 82 && !declined.contains(code)) << code;
  }
  // 300 lies above the 255 colours that the null device reports for itself in the next test.
  vexo10_.ival = 300;
  EXPECT_FALSE(offer(DriverOp::ColourDefine));
  send(DriverOp::LineColour);
  EXPECT_TRUE(kernelflags_.penUpdatePending);
  // LineColour marks the pen as pending and PenSet then settles it; the colour in effect is 1, not
  // the 300 put into ival.
  send(DriverOp::PenSet);
  EXPECT_EQ(vexo18_.colour, 1);
}

TEST(NullDevice, DescribesItself) {
  vDummy();
  vDevatt(77);
  // A small integer cast to a stream stands for a unit number. The channel keeps it negated, so 3
  // becomes -3, and the enquiry must turn it back into the handle that was given.
  vDevice(reinterpret_cast<VStream>(3), 0);
  VDeviceState state;
  vEnqDeviceState(&state);
  EXPECT_STREQ(state.name, "DUMMY");
  EXPECT_EQ(state.number, -100);
  EXPECT_EQ(vexo10_.channel, -3);
  EXPECT_EQ(state.unit, reinterpret_cast<VStream>(3));
  EXPECT_EQ(state.attributes, 77);
  EXPECT_EQ(state.arcTolerance, 0.5f);
  EXPECT_EQ(state.colourCount, 255);
  EXPECT_EQ(state.rasterWidth, 201);
  EXPECT_EQ(state.reserved, 0);
}

TEST(DeviceSetUp, DelegatesWhatTheDescriptionAllows) {
  const struct {
    int32_t transforms;
    ClipLevel clips, masks;
    int32_t dashes, capabilities, mask;
  } cases[] = {{0, ClipLevel::None, ClipLevel::Polygon, 0, 0, 56},
               {0, ClipLevel::Rectangle, ClipLevel::Rectangle, 5, 42, 62},
               {1, ClipLevel::Polygon, ClipLevel::Polygon, 0, 31, 63}};
  for (const auto& c : cases) {
    // The lambda fills in the device's description while it is nominated. The results are read
    // straight after construction, so the delegation has to be worked out from the description
    // before the device opens.
    RecordingDevice device(DeviceKind::Plotter, [&] {
      vexv41_.viewTransformLevel = c.transforms;
      vexv40_.clipLevel = c.clips;
      vexv41_.maskLevel = c.masks;
      vexv40_.brokenLineStyles = c.dashes;
    });
    // Both values are sets of bits, and the capabilities stay within the mask: in the second row
    // 42 is 32+8+2 and 62 is 32+16+8+4+2.
    EXPECT_EQ(devicedelegation_.capabilities, c.capabilities);
    EXPECT_EQ(devicedelegation_.mask, c.mask);
    // Clipping goes to the device as soon as it can clip rectangles. The level for masks has no
    // say: the first row masks polygons and still clips in the kernel.
    EXPECT_EQ(clipstate_.mode, c.clips == ClipLevel::None ? ClippingMode::Kernel : ClippingMode::Device);
  }
}

TEST(DeviceSettings, ThePictureUnitKeepsSizesOnThePaper) {
  MessageCatcher messages;
  RecordingDevice device(DeviceKind::Plotter, [] { vexo08_ = {.maxWidth = kLargestReal, .maxHeight = 400}; });
  // Zero, negative, NaN and infinite units would each spoil a later division, so every one is
  // reported and none is taken.
  for (const float bad : {0.0f, -1.0f, NAN, INFINITY}) vDefinePictureUnits(bad);
  EXPECT_THAT(messages.take(), ElementsAre(144, 144, 144, 144));

  // The second unit replaces the first and is not multiplied with it: the paper of 200 becomes 200
  // / 2 = 100, where a product of 8 would give 25.
  vDefinePictureUnits(4);
  vDefinePictureUnits(2);
  VPoint2D paper, largest;
  int mode = 0;
  vEnqDrawingLimits(&paper, &mode);
  vEnqMaxDrawingLimits(&largest);
  EXPECT_EQ(paper.x, 100);
  // kLargestReal marks a width without limit, so it must come through unscaled, while the height
  // of 400 is halved to 200.
  EXPECT_EQ(largest.x, kLargestReal);
  EXPECT_EQ(largest.y, 200);
  EXPECT_EQ(brokenlines_.style(1).repeat, 3);
  EXPECT_EQ(hatchstyles_.style(16).spacing, 2);
  VDeviceState state;
  vEnqDeviceState(&state);
  EXPECT_EQ(state.pictureUnit, 2);
  device.start();
  // The raster covers the real paper plus one: 100 units of 2 make 200, hence 201. Forgetting the
  // unit here would give 101.
  EXPECT_EQ(vexv40_.rasterWidth, 201);
}

TEST(DeviceSettings, OnlyUsableDrawingLimitsAreTaken) {
  RecordingDevice device;
  for (const float unusable : {-1.0f, NAN, INFINITY}) {
    // Each side is judged by itself: the bad width leaves the old 200 in place, while the good
    // height of 150 is taken and gives 151 raster lines.
    const VPoint2D limits = {unusable, 150};
    vSetDrawingLimits(&limits, 2);
  }
  device.start();
  EXPECT_EQ(Box2(vexo10_.devicewindow), (Box2{0, 200, 0, 150}));
  EXPECT_EQ(vexv40_.rasterHeight, 151);
}

TEST(DeviceSettings, ExtremeSizesStillLetTheDeviceOpenAndClose) {
  MessageCatcher messages;
  // Products of these values leave the range of a float at both ends: 3e38 times 1e30 overflows
  // and 1e-37 times 1e-30 underflows to zero. All 36 pairs are tried.
  const float extremes[] = {1e-37f, 1e-30f, 1, 1e30f, 3e38f, NAN};
  for (const float unit : extremes) {
    for (const float side : extremes) {
      RecordingDevice device;
      const VPoint2D limits = {side, 100};
      vDefinePictureUnits(unit);
      vSetDrawingLimits(&limits, INT32_MIN);
      vSaveVexoState();
      vPaphea(0, 0);
      vChapos(side, unit);
      vRestoreVexoState(0);
      vCloseDevice();
      // The reports are caught but not compared; what counts is that the device was opened and
      // that its end is still the last operation sent.
      EXPECT_EQ(device.ops().back(), DriverOp::DeviceEnd) << unit << " " << side;
    }
  }
}

TEST(DeviceSettings, ComeTooLateOnceTheDeviceIsOpen) {
  MessageCatcher messages;
  RecordingDevice device;
  vDevspe(9600);
  vSetDeviceTitle("Plan  ");
  // Flushing opens the device, and InitialiseDevice then carries the title without its trailing
  // blanks.
  vFlushGraphics();
  EXPECT_EQ(device.last(DriverOp::InitialiseDevice).text, "Plan");

  const VPoint2D limits = {10, 10};
  vDevspe(300);
  vSetDeviceFilename("late.out", 0);
  vDefinePictureUnits(2);
  vSetDrawingLimits(&limits, 0);
  // Each of the four late calls brings one report and changes nothing: the speed stays 9600, the
  // channel 0 and the paper width 200.
  EXPECT_THAT(messages.take(), ElementsAre(9, 9, 9, 9));
  EXPECT_EQ(vexo10_.speed, 9600);
  EXPECT_EQ(vexo10_.channel, 0);
  EXPECT_EQ(vexo10_.paperwid, 200);
}

TEST(DeviceSettings, AFileThatCannotBeOpenedLeavesTheChannel) {
  MessageCatcher messages;
  RecordingDevice device;
  vSetDeviceFilename("first.out", 0);
  const int32_t first = vexo10_.channel;
  // The folder does not exist, so the open fails. The channel must go on naming first.out rather
  // than a unit without a file.
  vSetDeviceFilename("no/such/folder.out", 0);
  EXPECT_EQ(messages.take(), Reports{warning(Message::DeviceFileNotOpened)});
  EXPECT_EQ(platform::unitFileName(vexo10_.channel), "first.out");

  vSetDeviceFilename("second.out", 0);
  const int32_t second = vexo10_.channel;
  vCloseDevice();
  // Naming a second file gives up the first one's unit; if either stayed connected after the
  // close, units would leak.
  EXPECT_FALSE(platform::isUnitConnected(first));
  EXPECT_FALSE(platform::isUnitConnected(second));
}

TEST(DeviceSettings, AFileThatIsOpenOnAnotherUnitIsRefused) {
  MessageCatcher messages;
  const VStream notes = vFopen("notes.txt", "w");
  const VStream log = vFopen("log.txt", "w");
  vSetErrorFile(log);
  RecordingDevice device;
  vSetDeviceFilename("mine.out", 0);
  // Trailing blanks are no part of a name, so this is the device's own file again and not a clash.
  vSetDeviceFilename("mine.out ", 0);
  EXPECT_EQ(messages.take(), Reports{}) << "the device's own file may be named again";
  const int32_t channel = vexo10_.channel;
  // One file was opened by the program and the other takes the error messages. The second is spelt
  // with a leading ./, so comparing the names as text would miss it.
  for (const char* name : {"notes.txt", "./log.txt"}) {
    vSetDeviceFilename(name, 0);
    EXPECT_EQ(messages.take(), Reports{warning(Message::DeviceFileNotOpened)}) << name;
    EXPECT_EQ(platform::unitFileName(vexo10_.channel), "mine.out");
  }
  EXPECT_EQ(vexo10_.channel, channel);
  // The program's stream must still work after the refusal, and its file must hold just what the
  // program wrote.
  EXPECT_EQ(vFputs("the program's", notes), 0);
  EXPECT_EQ(vFclose(notes), 0);
  EXPECT_EQ(readFile("notes.txt"), "the program's\n");
}

TEST(DeviceSettings, ABadStreamIsReportedWhenItIsGiven) {
  MessageCatcher messages;
  RecordingDevice device;
  const VStream closed = vFopen("closed.txt", "w");
  vFclose(closed);
  writeFile("input.txt", "the program's data\n");
  const VStream readOnly = vFopen("input.txt", "r");  // a device would replace what the program reads
  const int32_t before = vexo10_.channel;
  // The four are a closed stream, one open for reading, an address that is no stream at all, and a
  // unit number that is refused, whereas 8 is accepted below.
  for (const VStream stream : {closed, readOnly, reinterpret_cast<VStream>(&messages), reinterpret_cast<VStream>(9)}) {
    vDevice(stream, 0);
    EXPECT_EQ(messages.take(), Reports{error(Message::BadUnitNumber)});
    EXPECT_EQ(vexo10_.channel, before);
  }
  vDevice(reinterpret_cast<VStream>(8), 0);
  EXPECT_EQ(vexo10_.channel, -8);
  EXPECT_EQ(messages.take(), Reports{});
  EXPECT_EQ(vFclose(readOnly), 0);
  EXPECT_EQ(readFile("input.txt"), "the program's data\n");
}

TEST(DeviceSettings, TheNullDeviceOpensNoFile) {
  MessageCatcher messages;
  vSetDeviceFilename("first.png", 0);
  // With no device nominated the call reports that error first and then the warning about the
  // file; once the null device is nominated, the warning comes alone.
  EXPECT_EQ(messages.take(), (Reports{error(Message::NoDeviceNominated), warning(Message::DeviceFileNotOpened)}));
  vDummy();
  vSetDeviceFilename("second.png", 0);
  EXPECT_EQ(messages.take(), Reports{warning(Message::DeviceFileNotOpened)});
  // This holds only if the test starts in an empty working directory.
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST(DeviceControl, BatchesFlushesAndSuspension) {
  using enum DriverOp;
  RecordingDevice device;
  device.start();
  vEndBatchUpdate();
  vStartBatchUpdate();
  vStartBatchUpdate();
  vEndBatchUpdate();
  vFlushGraphics();
  // An end without a start and a start inside an open batch still reach the device as two balanced
  // pairs, because batches do not nest. The flush is preceded by a move.
  EXPECT_THAT(device.ops(), ElementsAre(BatchBegin, BatchEnd, BatchBegin, BatchEnd, MoveTo, Flush));
  EXPECT_EQ(device.last(Flush).ipar1, 1);

  vChapos(30, 40);
  EXPECT_NEAR(device.last(Flush).from.y, 40, 0.01);
  EXPECT_EQ(device.last(Flush).ipar1, 0);
  vDrawLineTo2D(5, 5);
  // The position went to the device with the flush, but the pen did not follow: the next line
  // starts at y 0, not 40.
  EXPECT_NEAR(device.lines().back().from.y, 0, 0.01);
  vSuspendDevice();
  EXPECT_EQ(device.last(DeviceEnd).ipar1, 1);
}

TEST(DeviceControl, EscapesExchangeAtMostSixteenValues) {
  RecordingDevice device;
  // The integer count of 20 exceeds the sixteen places and the real count of 1 does not, so the
  // real value is sent while the integers are left out and the bad count stays as it was.
  int ints[16] = {5, 6}, intCount = 20, realCount = 1;
  float reals[16] = {2.5f};
  vEscape(9, ints, &intCount, reals, &realCount);
  EXPECT_EQ(device.last(DriverOp::Escape).values.escapeInts[0], 0);
  EXPECT_EQ(device.last(DriverOp::Escape).values.escapeReals[0], 2.5f);
  EXPECT_EQ(intCount, 20);

  device.answer(DriverOp::Escape, [] {
    vexo10_.values.escapeInts = {1, 2, 3, 4};
    vexo10_.ipar1 = 3;
    vexo10_.ipar2 = 17;
    return true;
  });
  vEscout(9, ints, &intCount, reals, &realCount);
  EXPECT_EQ(intCount, 3);
  EXPECT_EQ(realCount, 17);
  // The device answered a count of 3, so its fourth value is not copied and the program's own 0
  // survives. The real count of 17 is handed back as the device gave it.
  EXPECT_THAT(std::vector(ints, ints + 4), ElementsAre(1, 2, 3, 0));
}

TEST(DeviceControl, AuxiliaryAreasAreNumberedByTheDevice) {
  MessageCatcher messages;
  RecordingDevice device(DeviceKind::Plotter, [] { vexv41_.auxiliaryAreas = -2; });
  device.accept({DriverOp::AuxOpen, DriverOp::AuxSelect});
  // A width of zero is refused before the area's number matters.
  vOpenAuxDrawingArea(99, "no width", 0, 0, 0, 10);
  for (const int area : {1, 5, 6, INT32_MAX}) vOpenAuxDrawingArea(area, "Detail", 1, 2, 3, 4);
  EXPECT_THAT(messages.take(), ElementsAre(197, 197, 197));
  EXPECT_EQ(device.last(DriverOp::AuxOpen).text, "Detail");
  EXPECT_EQ(device.last(DriverOp::AuxOpen).values.auxSize, (Point2{3, 4}));

  vSelectDrawingArea(5);
  vDrawLineTo2D(1, 1);
  // Drawing into the selected area clears it first, and the operation carries 1 in ipar1 rather
  // than the program's number 5.
  EXPECT_EQ(device.last(DriverOp::ScreenClear).ipar1, 1);

  device.decline({DriverOp::AuxSelect});
  // The comma expression stores -1 and then returns true, so the driver takes the operation and
  // yet gives a negative answer.
  device.answer(DriverOp::AuxOpen, [] { return vexo10_.ipar1 = -1, true; });
  vSelectDrawingArea(0);
  vOpenAuxDrawingArea(2, nullptr, 1, 2, 3, 4);
  EXPECT_THAT(messages.take(), ElementsAre(197, 198));
}

TEST(DialogueArea, KeepsOnlyWhatTheDeviceAccepts) {
  MessageCatcher messages;
  RecordingDevice device;
  device.accept({DriverOp::DialogueArea});
  const float position[] = {-1, -2, 3, 4};
  vDiastc(-1, 2, 3, INT32_MIN);
  vDiastp(position);
  vDiaatt(1, -2, -3);
  vSetDialogueVis(5);
  EXPECT_THAT(messages.take(), ElementsAre(-160, -161, -162, -163));
  EXPECT_EQ(device.last(DriverOp::DialogueVisibility).ival, 1);

  int cells[4], attributes[5];
  float area[4];
  vDseenq(&cells[0], &cells[1], &cells[2], &cells[3], area);
  vDatenq(&attributes[0], &attributes[1], &attributes[2], &attributes[3], &attributes[4]);
  // Signs are dropped, so -1 is kept as 1. INT32_MIN has no positive counterpart in 32 bits and
  // becomes INT32_MAX instead of overflowing.
  EXPECT_THAT(cells, ElementsAre(1, 2, 3, INT32_MAX));
  EXPECT_THAT(area, ElementsAre(1, 2, 3, 4));
  // The device accepts only DialogueArea, so the attributes just given are not kept and the
  // enquiry returns the earlier values.
  EXPECT_THAT(attributes, ElementsAre(0, 1, -1, -1, -1));
}

TEST(WindowEnquiry, FollowsTheModeAndReturnsARangeOfItems) {
  MessageCatcher messages;
  RecordingDevice device;
  const VLimits2D window = {10, 20, 30, 40};
  vSetWindow2D(&window);
  // The parameter serves twice: winswi_ reads the requested mode from it, and the enquiry then
  // overwrites it with the mode in force.
  const auto rightLimitAfter = [](int mode) {
    winswi_(&mode);
    float limits[6];
    vEnqWindowState(&mode, limits);
    return std::pair{mode, nint(limits[1])};
  };
  EXPECT_EQ(rightLimitAfter(0), std::pair(0, 200));
  EXPECT_EQ(rightLimitAfter(1), std::pair(1, 20));
  // An unknown mode of 4 leaves mode 1 and its limit of 20 alone, whereas 3 is read back as 2 with
  // the full paper, and a later 1 no longer brings the window back.
  EXPECT_EQ(rightLimitAfter(4), std::pair(1, 20));
  EXPECT_EQ(rightLimitAfter(3), std::pair(2, 200));
  EXPECT_EQ(rightLimitAfter(1), std::pair(2, 200));

  vSetMask2D(&window);
  int mode = 0, first = 3, count = 4;
  float values[4] = {9, 9, 9, 9};
  masenq_(&mode, &first, &count, values);
  EXPECT_EQ(mode, 1);
  // Items are counted from 1, so four of them from the third are 30, 40 and the two depth limits.
  EXPECT_THAT(values, ElementsAre(30, 40, 0, 0));
  // Four items from the fifth would end at the eighth, beyond the six there are.
  first = 5;
  masenq_(&mode, &first, &count, values);
  EXPECT_THAT(messages.take(), ElementsAre(120, 11));
}

}  // namespace
}  // namespace vexo::test
