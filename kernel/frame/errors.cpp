/*
 * Shows, counts and remembers numbered reports, and writes a trace of the routines called. A
 * report is shown, recorded and then passed to the observer, in that order. Both reports and trace
 * lines are written through interruptDrawing, which protects a half-prepared driver call. The
 * exported routines at the end read or change the shared error block that decides what is shown
 * and counted.
 */
#include "kernel/frame/errors.h"

#include <algorithm>

#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/messages.h"
#include "kernel/state/error_state.h"
#include "kernel/state/library_state.h"
#include "kernel/state/scoped.h"
#include "platform/units.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

/// A message may appear on the device itself, so the device goes to alpha mode first and loses its position.
/// The report may come between setting the operands of a call and making it, or between the call and reading its
/// answer.
template <typename Show>
void interruptDrawing(Show show) {
  // Skipped when no device is running or the driver is already at work. The scoped values put the
  // operands back when the block ends, after the flush has used them for itself.
  if (!vexo10_.devended && !inDriverCall()) {
    const ScopedValue opcode(vexo10_.opcode);
    const ScopedValue icode(drivercall_.icode);
    const ScopedValue done(vexo10_.done);
    const ScopedValue alphaMode(vexo10_.ipar1, 0);
    send(DriverOp::Flush);
  }
  show();
  // Set even when no flush was sent, so that the next drawing positions the device again.
  vexo10_.movepending = MovePending::Yes;
}

void reporterror_(int32_t number) {
  const ErrorMode needed = number < 0 ? ErrorMode::Everything : ErrorMode::ErrorsOnly;
  if (errorcontrol_.pastLimit() || errorcontrol_.mode < needed) return;
  interruptDrawing([number] { vexoem_(number); });
}

// The sum is formed in 64 bits, so a counter at 2147483647 does not overflow before saturate
// limits it.
void countOne(int32_t& counter) { counter = saturate(int64_t{counter} + 1); }

// A warning such as -3 enters the history and the trap count but not the count held against the
// limit. The trap counts only while it is switched on.
void recorderror_(int32_t number) {
  ErrorControl& errors = errorcontrol_;
  if (number == 0 && errors.pastLimit()) return;
  if (number >= 0) countOne(errors.count);
  if (errors.trap != kTrapOff) countOne(errors.trap);
  // Keeps the newest number in front; the oldest drops off the end. errenq_ relies on this order.
  std::shift_right(errors.history.begin(), errors.history.end(), 1);
  errors.history.front() = number;
}

enum TracerMode : int32_t { kEveryRoutine = 1, kOutermostRoutines = 2, kWithCallers = 3 };

void writetraceline_(TraceEvent event) {
  const CurrentNames& names = currentnames_;
  const int32_t mode = errorcontrol_.tracerMode;
  std::string line = "Call to ";
  if (event == TraceEvent::OuterRoutine) {
    if (mode != kOutermostRoutines && mode != kWithCallers) return;
    line += names.outer;
  } else {
    // Mode 2 leaves out a routine that runs inside an outer one. Mode 3 keeps it and names both,
    // as in "Call to A from B".
    if (mode > kWithCallers || (mode == kOutermostRoutines && !names.outer.empty())) return;
    line += names.routine;
    if (mode == kWithCallers && !names.outer.empty()) line.append(" from ").append(names.outer);
  }
  vfwrf_(unitnumbers_.nfertr, line);
}

}  // namespace

// Showing comes before counting, so the error that carries the count past the limit still appears;
// later ones are no longer shown.
void reportNumber(int32_t number) {
  reporterror_(number);
  recorderror_(number);
  if (reportObserver != nullptr) reportObserver(number);
}

void vexots_(TraceEvent event, std::string_view name) {
  // Stored before the mode is tested, so the outer name is right even if tracing is switched on
  // later. An empty name clears it and writes no line.
  if (event == TraceEvent::OuterRoutine) currentnames_.outer = name;
  if (errorcontrol_.tracerMode < kEveryRoutine || name.empty()) return;
  interruptDrawing([event] { writetraceline_(event); });
}

void errorUnitClosed(int32_t unit) {
  // Written to again, the unit would be connected to a file of its number.
  if (unit == unitnumbers_.nfertr && unit != openingErrorUnit()) unitnumbers_.nfertr = openingErrorUnit();
}

}  // namespace vexo

using namespace vexo;

void vexoer_(const int* number) { reportNumber(*number); }

void errdev_(const int* unit) {
  vexosc_(RoutineClass::AnyState, "vSetErrorFile");
  // A unit that only reads would lose every message.
  if (*unit != 0 && (!isUnitNumber(*unit) || platform::isReadOnlyUnit(*unit))) return vexoer_(Message::BadUnitNumber);
  // Unit 0 selects standard output. A rejected unit returns above and leaves the previous one in
  // use.
  unitnumbers_.nfertr = *unit != 0 ? *unit : kStandardOutputUnit;
}

void errenq_(int* numbers, const int* n, int* count) {
  vexosc_(RoutineClass::AnyState, "vEnqLastErrors");
  const int wanted = *n;
  *count = errorcontrol_.count;
  // Must come before the fill and the copy, which need a count that is not negative; the array is
  // then left untouched. Asking for more than the history holds gives zeros at the end.
  if (wanted < 0) return warn(Message::NegativeErrorCount);
  const auto& history = errorcontrol_.history;
  std::fill_n(numbers, wanted, 0);
  std::copy_n(history.begin(), std::min<size_t>(wanted, history.size()), numbers);
}

void errget_(int* trapped) {
  vexosc_(RoutineClass::AnyState, "vEnqNumberOfErrors");
  *trapped = errorcontrol_.trap;
}

void errmax_(const int* limit) {
  vexosc_(RoutineClass::AnyState, "vSetMaxErrorLimit");
  const bool valid = *limit >= kNoErrorLimit;
  // The count restarts even if the limit is rejected, in which case the default limit applies.
  errorcontrol_.count = 0;
  errorcontrol_.limit = valid ? *limit : kDefaultErrorLimit;
  if (!valid) warn(Message::BadErrorLimit);
}

void errset_(const int* on) {
  vexosc_(RoutineClass::AnyState, "vSetErrorTrap");
  errorcontrol_.trap = *on != 0 ? 0 : kTrapOff;
}

void errswi_(const int* mode) {
  vexosc_(RoutineClass::AnyState, "vSetErrorMode");
  // Values outside the range go to the nearer end: -5 counts as -1 and 9 as 1.
  errorcontrol_.mode = static_cast<ErrorMode>(std::clamp(*mode, -1, 1));
}

void tracer_(const int* mode) {
  vexosc_(RoutineClass::AnyState, "vSetTracerMode");
  errorcontrol_.tracerMode = *mode;
}
