// The routines that open, close, delete, rename, redraw, refer to and copy segments.

#include "kernel/clip/polygon_workspace.h"
#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/segment_numbers.h"
#include "kernel/stroke/current_point.h"
#include "segments/selectors.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// vexosc_ is passed only the class of routine, so the number and the operation have to be in
// vexo10_ before the call.
void openSegmentBy(DriverOp op, int32_t number) {
  vexo10_.segnum = number;
  vexo10_.segcode = op;
  vexosc_(RoutineClass::SegmentOpening);
}

void closeOpenSegment(std::string_view routine = {}) {
  vexosc_(RoutineClass::SegmentClosing, routine);
  polygoncapture_(false);
}

// A selector of -1 means all segments and -n all but n. With 5 open, -1 and -3 therefore close it
// and -5 does not; a positive selector closes it when it is 5 or a group whose range holds 5.
bool deletionClosesSegment(int32_t selector) {
  const int32_t open = vexo10_.cursegment;
  if (open < 0) return false;
  if (selector < 0) return selector == -1 || magnitude(selector) != open;
  const SegmentRange group = findsegmentgroup_(selector);
  return selector == open || (open > 0 && open >= group.first && open <= group.last);
}

}  // namespace

void picbeg_(const int* segment) {
  vexosc_(RoutineClass::NoSegment, "vOpenSeg");
  // Opening a numbered segment when neither the device nor the library has any switches the
  // library's own store on. activateStore has to run before the opening, because it hooks the
  // store in and raises the highest segment number.
  if (!segmentsEnabled() && segstorestate_.mode == SegmentMode::DeviceOnly && *segment >= 1) {
    // The change waits, so that the device still hears of the end of the segment that it is in.
    segstorestate_.mode = SegmentMode::StoreOnly;
    segstorestate_.modeChangeWaiting = true;
    warn(Message::SegmentsEnabled);
    activateStore();
  }
  openSegmentBy(*segment == kImplicitSegment ? DriverOp::SegmentExtend : DriverOp::SegmentBegin, *segment);
}

void picext_(const int* segment) {
  vexosc_(RoutineClass::Picture, "vExtendSeg");
  if (isGroup(*segment)) return vexoer_(Message::BadSegmentNumber);
  // The range check comes first because it reports the error; extending the segment that is
  // already open does nothing.
  if (checkSegmentInRange(*segment) && *segment != vexo10_.cursegment) {
    openSegmentBy(DriverOp::SegmentExtend, *segment);
  }
}

void picend_() { closeOpenSegment("vCloseSeg"); }

void picnum_(int* segment) {
  vexosc_(RoutineClass::AnyState, "vEnqOpenSeg");
  *segment = vexo10_.cursegment;
}

void picdel_(const int* selector) {
  if (!segmentsEnabled()) return;
  vexosc_(RoutineClass::Picture, "vDeleteSeg");
  if (!checkSelectorInRange(*selector)) return;
  // The open segment is closed while it still exists on the device and in the store.
  if (deletionClosesSegment(*selector)) closeOpenSegment();
  const DeviceDid deleted = askDevice(DriverOp::SegmentDelete, *selector);
  if (storeIsReady()) storedelete_(*selector, deleted);
}

void picren_(const int* segment, const int* newNumber) {
  vexosc_(RoutineClass::NoSegment, "vRenameSeg");
  if (*newNumber == *segment || !checkSegmentInRange(*newNumber) || !checkSelector(*segment)) return;
  if (isGroup(*segment) || isGroup(*newNumber)) return vexoer_(Message::BadSegmentNumber);
  // The new number travels in segnum, because askDevice uses ival for the old one. It is reset
  // afterwards so that it does not linger as an operand.
  vexo10_.segnum = *newNumber;
  const DeviceDid renamed = askDevice(DriverOp::SegmentRename, *segment);
  vexo10_.segnum = kImplicitSegment;
  if (storeIsReady()) storerename_(*segment, *newNumber, renamed);
}

void picdra_(const int* selector) {
  vexosc_(RoutineClass::Output, "vDrawSeg");
  if (!checkSelector(*selector)) return;
  // The store draws only what the device did not, or the segment would appear twice. Deleting and
  // renaming differ: there the store has to follow in either case.
  if (askDevice(DriverOp::SegmentDraw, *selector) == DeviceDid::No && storeIsReady()) storeredraw_(*selector);
  vexo10_.movepending = MovePending::Yes;
}

void picref_(const int* selector) {
  vexosc_(RoutineClass::Output, "vInsertSegRef");
  if (!checkOtherSegments(*selector)) return;
  const DeviceDid drawn = askDevice(DriverOp::SegmentReference, *selector);
  if (storeIsReady()) storereference_(*selector, drawn);
  vexo10_.movepending = MovePending::Yes;
}

void piccop_(const int* selector, const int* inPlace) {
  vexosc_(RoutineClass::Output, "vCopySeg");
  if (!checkOtherSegments(*selector)) return;
  if (vexo10_.movepending != MovePending::No) sendcurrentpoint_();
  // The device finds this choice in vexo10_, while the store gets the same one as a CopyPlace.
  vexo10_.ipar1 = *inPlace != 0;
  const DeviceDid drawn = askDevice(DriverOp::SegmentCopy, *selector);
  if (storeIsReady()) storecopy_(*selector, CopyPlace{*inPlace != 0}, drawn);
}
