/*
 * Passes a program's control requests to the nominated device: closing, clearing, flushing,
 * batching, auxiliary drawing areas and escape functions. An entry names its routine class to
 * vexosc_, puts its operands into the shared block vexo10_ and calls send, or offer where a
 * refusal matters. Replies come back in the same block, so they have to be read before another
 * driver call is made. Clears are not sent from here but left as flags in framecontrol_.
 */
#include <algorithm>

#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/title_stamp.h"
#include "kernel/io/strings.h"
#include "kernel/state/device_description.h"
#include "kernel/state/scoped.h"
#include "kernel/state/segment_state.h"
#include "kernel/stroke/current_point.h"
#include "kernel/stroke/pen.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Both flags are written on every request, so the later of two decides: piccle_ after scrcle_
// leaves keepSegments false.
void requestClear(bool keepSegments) {
  framecontrol_.clearPending = true;
  framecontrol_.keepSegments = keepSegments;
}

// A move still owed goes out first, so that the device stands at the current point when the pen is
// flushed. The move is then marked as owed again, and the next drawing does not rely on where the
// device was left.
void settlePen() {
  if (vexo10_.movepending != MovePending::No) sendcurrentpoint_();
  vexo10_.movepending = MovePending::Yes;
  flushpen_();
}

void enterAlphaMode() {
  // Flush is told what it is for by ipar1: 0 here for alpha mode, 1 in flushg_.
  vexo10_.ipar1 = 0;
  if (!vexo10_.devended) send(DriverOp::Flush);
}

void endBatch() {
  // modbeg_ runs this too, so a second begin closes the open batch and batches never nest. With
  // none open, modend_ sends nothing.
  if (vexo10_.batchOpen) send(DriverOp::BatchEnd);
  vexo10_.batchOpen = false;
}

/// Areas 0 and 1 are the main one's; each auxiliary area has two numbers after them.
constexpr int32_t kMainArea = 0;
constexpr int32_t kFirstAuxiliaryArea = 2;

/// Makes the area the operand, or reports that there is none of that number.
bool nameArea(int32_t area, int32_t lowest) {
  // Halving turns a number into the index of its area: 2 and 3 both give 1. With three auxiliary
  // areas, 7 passes (7 / 2 = 3) and 8 is refused.
  if (area < lowest || area / 2 > magnitude(vexv41_.auxiliaryAreas)) {
    vexoer_(Message::BadDrawingArea);
    return false;
  }
  vexo10_.ival = area;
  return true;
}

/// A count that the block cannot hold stands for no values at all.
template <typename Value>
void copyEscapeValues(const Value* from, int32_t count, Value* to) {
  constexpr int32_t kRoom = std::tuple_size_v<decltype(OperandValues::escapeInts)>;
  if (count >= 1 && count <= kRoom) std::copy_n(from, count, to);
}

void escapeexchange_(int32_t function, int* ints, int& intCount, float* reals, int& realCount) {
  DeviceBlock& call = vexo10_;
  call.ival = function;
  call.ipar1 = intCount;
  call.ipar2 = realCount;
  copyEscapeValues(ints, intCount, call.values.escapeInts.data());
  copyEscapeValues(reals, realCount, call.values.escapeReals.data());
  if (!offer(DriverOp::Escape)) return;
  // Reached only when the device accepts, so a refusal leaves the caller's counts and arrays as
  // they were.
  intCount = call.ipar1;
  realCount = call.ipar2;
  copyEscapeValues(call.values.escapeInts.data(), call.ipar1, ints);
  copyEscapeValues(call.values.escapeReals.data(), call.ipar2, reals);
}

}  // namespace

void devend_() {
  // Set ahead of the entry check, which is all that follows; devsus_ differs only in this flag.
  framecontrol_.suspend = false;
  vexosc_(RoutineClass::DeviceClosing, "vCloseDevice");
}

void devsus_() {
  framecontrol_.suspend = true;
  vexosc_(RoutineClass::DeviceClosing, "vSuspendDevice");
}

void piccle_() {
  vexosc_(RoutineClass::NewPicture, "vClearPicture");
  requestClear(false);
}

void scrcle_() {
  vexosc_(RoutineClass::NewPicture, "vNewDrawing");
  requestClear(true);
}

void flushg_() {
  vexosc_(RoutineClass::Output, "vFlushGraphics");
  settlePen();
  vexo10_.ipar1 = 1;
  send(DriverOp::Flush);
}

void chamod_() {
  vexosc_(RoutineClass::Output, "vSetAlphaMode");
  settlePen();
  enterAlphaMode();
}

void chapos_(const float* x, const float* y) {
  vexosc_(RoutineClass::Output, "vSetAlphaPos");
  if (positionpending_) sendcurrentpoint_();
  {
    // The text position stands in for the current point just for this one send. The device is then
    // away from the program's own point, which is why a move is marked as pending below.
    const ScopedValue textPosition(vexo10_.tcur, {*x, *y, vexo10_.tcur.z});
    sendcurrentpoint_();
  }
  vexo10_.movepending = MovePending::Yes;
  enterAlphaMode();
}

void modbeg_() {
  vexosc_(RoutineClass::Picture, "vStartBatchUpdate");
  endBatch();
  send(DriverOp::BatchBegin);
  vexo10_.batchOpen = true;
}

void modend_() {
  vexosc_(RoutineClass::Picture, "vEndBatchUpdate");
  endBatch();
}

void penspe_(const int* speed) {
  vexosc_(RoutineClass::Output, "vSetPenSpeed");
  vexo10_.ival = absOrWarn(*speed, Message::SelfCrossingPolygon);
  send(DriverOp::PenSpeed);
}

void paphea_(const int* column, const int* row) {
  vexosc_(RoutineClass::Output, "vTitleDrawing");
  using enum StampColumn;
  drawtitlestamp_(*column < 0 ? Left : *column > 0 ? Right : Centre, *row == 0 ? StampRow::Bottom : StampRow::Top);
}

void auxopn_(const int* area, const char* title, const float* x, const float* y, const float* width,
             const float* height, int titleLength) {
  constexpr int32_t kFailed = -1;
  vexosc_(RoutineClass::Output, "vOpenAuxDrawingArea");
  // A zero side returns without a message, and before the area number is looked at.
  if (*width == 0 || *height == 0 || !nameArea(*area, kFirstAuxiliaryArea)) return;
  drivercall_.naux2 = drivertext_.assign(trimmed(fortranString(title, titleLength)));
  vexo10_.values.auxOrigin = {*x, *y};
  vexo10_.values.auxSize = {*width, *height};
  // Cleared first, so that a -1 found after the call is the driver's answer and not a leftover
  // operand.
  vexo10_.ipar1 = 0;
  send(DriverOp::AuxOpen);
  if (vexo10_.ipar1 == kFailed) vexoer_(Message::DrawingAreaNotOpened);
}

void auxclo_(const int* area) {
  vexosc_(RoutineClass::Output, "vCloseAuxDrawingArea");
  if (nameArea(*area, kFirstAuxiliaryArea)) send(DriverOp::AuxClose);
}

void auxsel_(const int* area) {
  vexosc_(RoutineClass::NewPicture, "vSelectDrawingArea");
  if (!nameArea(*area, kMainArea)) return;
  if (!offer(DriverOp::AuxSelect)) return vexoer_(Message::BadDrawingArea);
  // Set only after the device has accepted the area; a refusal leaves the frame flags alone.
  framecontrol_.newFramePending = framecontrol_.keepSegments = true;
}

void escape_(const int* function, int* ints, int* intCount, float* reals, int* realCount) {
  // The three escape entries share one exchange and differ only in the routine class, and so in
  // what the entry check requires or prepares.
  vexosc_(RoutineClass::NominatedDevice, "vEscapeFunction");
  escapeexchange_(*function, ints, *intCount, reals, *realCount);
}

void escin_(const int* function, int* ints, int* intCount, float* reals, int* realCount) {
  vexosc_(RoutineClass::Picture, "vInitEscapeFunction");
  escapeexchange_(*function, ints, *intCount, reals, *realCount);
}

void escout_(const int* function, int* ints, int* intCount, float* reals, int* realCount) {
  vexosc_(RoutineClass::Output, "vDisplayEscapeFunction");
  escapeexchange_(*function, ints, *intCount, reals, *realCount);
}
