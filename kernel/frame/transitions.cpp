/*
 * Moves the library between its states, keeping libstate in vexo10_ in step: device nominated,
 * device open, picture started, segment open, and back. Clears wait as flags in framecontrol_
 * until startFrame or endFrame deals with them. Opening and closing a segment addresses both the
 * device and the segment store, and either may be left out according to the segment mode.
 * cursegment carries the open segment's number between these steps, and also marks that a frame
 * has ended.
 */
#include "kernel/frame/transitions.h"

#include "kernel/clip/regions.h"
#include "kernel/clip/viewport.h"
#include "kernel/colour/colour_table.h"
#include "kernel/device/device_file.h"
#include "kernel/device/device_setup.h"
#include "kernel/device/driver.h"
#include "kernel/device/lighting.h"
#include "kernel/device/null_device.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/frame/scratch_file.h"
#include "kernel/frame/segment_numbers.h"
#include "kernel/frame/title_stamp.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"
#include "kernel/state/library_state.h"
#include "kernel/state/lights.h"
#include "kernel/state/line_state.h"
#include "kernel/state/pixel_state.h"
#include "kernel/store/store_pages.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/current_point.h"
#include "kernel/stroke/pen.h"
#include "kernel/transform/view.h"

namespace vexo {
namespace {

/// Counts the pictures since the device was opened.
int32_t pictureNumber = 1;

/// Such a device starts on a clean sheet, and a clear with nothing after it would waste one. The file devices, which
/// have negative numbers, start an empty file.
bool drawsOnPaper() { return (vexo10_.devnumber >= 100 && vexo10_.devnumber <= 299) || vexo10_.devnumber < 0; }

bool segmentsAreRecorded() { return segstorestate_.mode != SegmentMode::DeviceOnly; }

void selectDevicePen() {
  constexpr int32_t kLastStyleReset = 16;
  // Kept aside and written back after the calls, so that vexo18_ ends with the colour it had on
  // entry.
  const int32_t colour = vexo18_.colour;
  if (kernelflags_.separateAttributes) {
    linecolourout_(colour);
  } else {
    penselout_(colour, linestyles_.realisedWidth, vexo18_.type);
  }
  vexo18_.colour = colour;
  // The device's width is turned into user units with the scale now in force.
  linestyles_.realisedWidth = lengthtouser_(vexo18_.width);
  adoptDevicePen(kLastStyleReset);
}

void sendNewFrame(ClearMode mode) {
  vexo10_.clearmode = mode;
  vexo10_.ipar1 = framecontrol_.keepSegments;
  send(DriverOp::ScreenClear);
  record({StoreOp::NewFrame});
  // Lets the next sendSegmentOpening through even when segments are hidden from the device.
  vexo10_.cursegment = kFrameEnded;
}

void startFrame() {
  FrameControl& frame = framecontrol_;
  vexo10_.clearmode = ClearMode::None;
  // A clear wins over a new frame when both are pending, and a clear of an empty picture is
  // dropped. Either way all the requests are spent at the end.
  if (frame.clearPending && frame.pictureNotEmpty) {
    sendNewFrame(ClearMode::Cleared);
    // Segments that were kept are already in the new picture, so it does not count as empty. This
    // must be read before keepSegments is reset below.
    frame.pictureNotEmpty = frame.keepSegments;
    ++pictureNumber;
  } else if (frame.newFramePending) {
    sendNewFrame(ClearMode::NewFrame);
    ++pictureNumber;
  }
  frame.clearPending = frame.newFramePending = frame.keepSegments = false;
}

/// The new picture may have other limits than the one in which the window was set.
void fitWindowToPicture() {
  DeviceBlock& device = vexo10_;
  if (device.windowmode == WindowMode::Rectangle || device.windowmode == WindowMode::Polygon) {
    // An overlapping window narrows the clip limits to the common part. Otherwise the mode becomes
    // Outside, so later pictures skip this test until a window mode is set again.
    if (device.windowrect.overlaps(clipstate_.limits)) {
      device.windowkind = device.windowmode == WindowMode::Polygon ? WindowKind::Polygon : WindowKind::Rectangle;
      clipstate_.limits = intersection(clipstate_.limits, device.windowrect);
    } else {
      device.windowkind = WindowKind::None;
      warn(Message::WindowOutsideLimits);
      device.windowmode = WindowMode::Outside;
    }
  }
  if (device.windowmode != WindowMode::Polygon) windowregion_();
}

bool headingIsDue() {
  constexpr int32_t kPostScriptDevice = 101;
  constexpr size_t kValueLength = 6;
  if (vexo10_.devnumber != kPostScriptDevice) return false;
  const std::string_view pictures = trimmed(configvalue_("POSTHEAD").substr(0, kValueLength));
  // A value of "3" puts the heading on the third picture since the device was opened, "ALL" on
  // each one.
  return pictures == "ALL" || texttointeger_(pictures) == pictureNumber;
}

bool isUsableSegmentNumber(int32_t number) {
  if (number == kImplicitSegment) return true;
  // Segments and groups share one set of numbers, so a number that a group holds is refused. Both
  // "no group" results of the lookup have a first of 0 or less.
  return number > 0 && number <= vexo08_.highestSegment && findsegmentgroup_(number).first <= 0;
}

void sendSegmentOpening(DriverOp op, int32_t number) {
  // Only the first opening after a frame has ended reaches the device, as an extension of the
  // implicit segment; later ones return here.
  if (segstorestate_.hidesSegmentsFromDevice()) {
    // The device sees each frame as one segment.
    if (vexo10_.cursegment != kFrameEnded) return;
    op = DriverOp::SegmentExtend;
    number = kImplicitSegment;
  }
  vexo10_.ival = number;
  send(op);
}

void recordSegmentOpening(DriverOp op, int32_t number) {
  SegmentStoreState& store = segstorestate_;
  // The store's file is opened only when a segment first needs it. If that fails, kind stays None
  // and the next opening tries again.
  if (store.kind == StoreKind::None) {
    if (store.recordingSuppressed || !segmentsAreRecorded()) return;
    if (!openScratchFile(segpaging_.unit, kAnyUnit, kStorePageWords)) return vexoer_(Message::SegmentFileNotOpened);
    store.kind = StoreKind::File;
    store.suspended = false;
  }
  // The implicit segment is not announced to the store.
  if (!store.recording() || number == kImplicitSegment) return;
  const bool begins = op == DriverOp::SegmentBegin;
  callstorehook_({begins ? StoreOp::Open : StoreOp::Extend, number});
  if (begins) vexo10_.segopen = true;
}

void endSegment() {
  SegmentStoreState& store = segstorestate_;
  // Discards a position that has not been sent, so both callers send it first.
  positionpending_ = false;
  if (!store.hidesSegmentsFromDevice()) send(DriverOp::SegmentEnd);
  // After a change of mode the device is told of the next segment as if a frame began.
  vexo10_.cursegment = store.modeChangeWaiting && segmentsAreRecorded() ? kFrameEnded : kNoSegment;
  store.modeChangeWaiting = false;
  record({StoreOp::Close});
  segdrawmode_.mode = SegmentDrawMode::NoSegment;
  vexo10_.libstate = LibraryState::PictureStarted;
}

}  // namespace

// Stands in when no device has been nominated. This counts as an error only if segments are not
// recorded, since the drawing would then be lost.
void nominateNullDevice() {
  currentnames_.device = kNullDeviceName;
  beginNomination();
  nominatedriver_(dummydrv_);
  setupdevice_();
  // With a store there is somewhere for the drawing to go.
  if (!segmentsAreRecorded()) vexoer_(Message::NoDeviceNominated);
}

void beginNomination() {
  ++segstorestate_.nominations;
  drawingdefaults_();
  vexo10_.libstate = LibraryState::DeviceNominated;
}

void openDevice() {
  vexo10_.devended = false;
  send(DriverOp::InitialiseDevice);
  sendviewingstate_(ViewingItems::All);
  readdevicecolours_();
  // Taken right after the device's colours are read, while entry 0 is still the device's own.
  colourtable_.deviceBackground = colourtable_.entries[0];

  framecontrol_.clearPending = framecontrol_.newFramePending = false;
  // Decides whether a clear before any drawing is sent: for device 150 the picture counts as empty
  // and the clear is dropped, for device 50 it is sent.
  framecontrol_.pictureNotEmpty = !drawsOnPaper();
  vexo10_.windowmode = WindowMode::Off;
  vexo10_.windowkind = WindowKind::ClipLimits;
  vexo10_.windowdim = 2;
  maskstate_.mode = MaskMode::Undefined;

  adoptDeviceCharacters();
  chargeometry_.geohwsize = 0;
  selectDevicePen();
  segstorestate_.openSegmentVisible = true;
  pixelstate_.valueLimit = vexv40_.pixelColours;
  pictureNumber = 1;
  vexo10_.libstate = LibraryState::DeviceOpen;
}

void startPicture() {
  startFrame();
  updateRasterSize();

  const Box2 paper = vexo10_.devicewindow;
  // Without a viewport the whole device window serves as both user box and picture, and the z
  // range is kept.
  if (!viewport_.defined) setviewport_({paper, viewport_.userBox.zmin, viewport_.userBox.zmax}, paper);
  // The limits must be those of the new picture before the window is fitted to them.
  resetcliplimits_();
  fitWindowToPicture();

  vexo10_.movepending = MovePending::Yes;
  vexo10_.tcur = {};
  resynccurrentpoint_();
  vexo10_.cursorx = paper.centre().x;
  vexo10_.cursory = paper.centre().y;
  vexo10_.libstate = LibraryState::PictureStarted;

  if (headingIsDue()) drawtitlestamp_(StampColumn::Left, StampRow::Top);
}

void openSegment() {
  DeviceBlock& device = vexo10_;
  if (device.segcode == DriverOp::SegmentBegin) sendviewingstate_(ViewingItems::Pending);
  // After a bad number the drawing goes on in the implicit segment, so the caller still ends with
  // a segment open.
  if (!isUsableSegmentNumber(device.segnum)) {
    vexoer_(Message::BadSegmentNumber);
    device.segnum = kImplicitSegment;
    device.segcode = DriverOp::SegmentExtend;
  }
  SegmentStoreState& store = segstorestate_;
  store.modeChangeWaiting = false;
  // An active store is only suspended when the mode is DeviceOnly, not closed.
  if (!segmentsAreRecorded() && store.active()) store.suspended = true;

  // Must run before cursegment is overwritten, because it looks there for the mark of an ended
  // frame.
  sendSegmentOpening(device.segcode, device.segnum);
  device.cursegment = device.segnum;
  recordSegmentOpening(device.segcode, device.segnum);

  device.movepending = MovePending::Yes;
  // The request is used up: unless a routine names another segment, the next opening extends the
  // implicit one.
  device.segnum = kImplicitSegment;
  device.segcode = DriverOp::SegmentExtend;
  segdrawmode_.mode = SegmentDrawMode::Normal;
  device.libstate = LibraryState::SegmentOpen;
}

void closeSegment(SegmentClosing closing) {
  if (positionpending_) sendcurrentpoint_();
  if (!lighttable_.lightingOn) lightingswitch_(true);
  // With IfDeviceHasSegments and a highest segment of 0, nothing is closed and the state stays
  // SegmentOpen.
  if (closing == SegmentClosing::Always || vexo08_.highestSegment > 0) endSegment();
}

// Unlike closeSegment, it closes without conditions and leaves the lighting as it is.
void forceSegmentClosed() {
  if (positionpending_) sendcurrentpoint_();
  endSegment();
}

void endPicture() { vexo10_.libstate = LibraryState::DeviceOpen; }

void endFrame() {
  FrameControl& frame = framecontrol_;
  // Drawing on paper gets no clear here, as it would add an empty sheet at the end.
  if (frame.clearPending && frame.pictureNotEmpty && !drawsOnPaper()) {
    sendNewFrame(ClearMode::Cleared);
    frame.keepSegments = frame.clearPending = false;
  }
  vexo10_.libstate = LibraryState::PictureStarted;
}

void closeDevice() {
  // endSegment sends no end while segments are hidden, so the one segment that the device knows of
  // is ended here, before the device itself.
  if (segstorestate_.hidesSegmentsFromDevice()) send(DriverOp::SegmentEnd);
  // Handed to the driver with the end of the device and reset below, so it applies to one closing
  // only.
  vexo10_.ipar1 = framecontrol_.suspend;
  send(DriverOp::DeviceEnd);
  releaseDeviceFile();
  vexo10_.devended = true;
  framecontrol_.suspend = false;
  vexo10_.libstate = LibraryState::Open;
}

}  // namespace vexo
