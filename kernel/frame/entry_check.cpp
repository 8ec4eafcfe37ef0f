/*
 * Brings the library from whatever state it is in to the one a called routine needs. A table
 * indexed by routine class and library state names the next action; the action is performed, and
 * the table is consulted again with the new state until a step marked as last. Moves and output
 * also end in steps of the table, which send what is still pending to the device. Once the error
 * limit is passed, the same table is used to close everything down before the program ends.
 */
#include "kernel/frame/entry_check.h"

#include <array>

#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/frame/messages.h"
#include "kernel/frame/transitions.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"
#include "kernel/state/line_state.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/state/segment_state.h"
#include "kernel/stroke/current_point.h"
#include "kernel/stroke/pen.h"
#include "kernel/transform/view.h"

namespace vexo {
namespace {

enum class Action : uint8_t {
  Nothing,
  OpenLibrary,
  NominateDefault,
  Nominate,
  OpenDevice,
  StartPicture,
  OpenSegment,
  UpdateMove,
  UpdateOutput,
  CloseSegment,
  LeaveSegment,  ///< closes it, unless the device has no segments
  ForceSegmentClosed,
  EndPicture,
  EndFrame,
  CloseDevice,
  CloseLibrary,
  WrongState,
  NoSegmentToClose,
};

/// An action, after which the table is consulted again unless it was the last.
struct Step {
  Action action;
  bool last = false;
};

constexpr Step only(Action action) { return {action, true}; }

// Both sizes are taken from the last enumerator, SegmentOpen and NoSegment. A state or class added
// after these would index past the table until the sizes are changed too.
constexpr size_t kStateCount = codeOf(LibraryState::SegmentOpen) + 1;
constexpr size_t kClassCount = codeOf(RoutineClass::NoSegment) + 1;

// Rows follow the order of RoutineClass and columns the numbering of LibraryState, because both
// serve directly as indexes. A row left out would be filled with default steps, Nothing and not
// last, and the loop in reachStateFor would never end.
constexpr auto kSteps = [] {
  using enum Action;
  constexpr Step ready = only(Nothing);
  // A call that comes too late is reported and the state stays as it is.
  constexpr Step late = only(WrongState);
  // clang-format off
  return std::array<std::array<Step, kStateCount>, kClassCount>{{
      // closed          open                   nominated         device open         picture started         segment open
      {{only(OpenLibrary), ready,                 ready,            ready,              ready,                  ready}},                 // AnyState
      {{{OpenLibrary},     only(NominateDefault), ready,            only(StartPicture), ready,                  ready}},                 // NominatedDevice
      {{{OpenLibrary},     only(NominateDefault), ready,            late,               late,                   late}},                  // BeforeOpen
      {{{OpenLibrary},     only(NominateDefault), ready,            ready,              late,                   late}},                  // BeforePicture
      {{{OpenLibrary},     {NominateDefault},     only(OpenDevice), ready,              ready,                  ready}},                 // OpenDevice
      {{{OpenLibrary},     {NominateDefault},     {OpenDevice},     only(StartPicture), ready,                  ready}},                 // Picture
      {{{OpenLibrary},     {NominateDefault},     {OpenDevice},     {StartPicture},     {OpenSegment},          only(UpdateMove)}},      // Move
      {{{OpenLibrary},     {NominateDefault},     {OpenDevice},     {StartPicture},     {OpenSegment},          only(UpdateOutput)}},    // Output
      {{{OpenLibrary},     {NominateDefault},     {OpenDevice},     {StartPicture},     only(OpenSegment),      {CloseSegment}}},        // SegmentOpening
      {{{OpenLibrary},     {NominateDefault},     {OpenDevice},     {StartPicture},     only(NoSegmentToClose), only(LeaveSegment)}},    // SegmentClosing
      {{{OpenLibrary},     {NominateDefault},     only(OpenDevice), {StartPicture},     only(EndPicture),       {ForceSegmentClosed}}},  // NewPicture
      {{{OpenLibrary},     only(Nominate),        {OpenDevice},     {EndFrame},         {CloseDevice},          {ForceSegmentClosed}}},  // Nomination
      {{only(OpenLibrary), ready,                 {OpenDevice},     {EndFrame},         only(CloseDevice),      {ForceSegmentClosed}}},  // DeviceClosing
      {{ready,             only(CloseLibrary),    {OpenDevice},     {EndFrame},         {CloseDevice},          {ForceSegmentClosed}}},  // LibraryClosing
      {{{OpenLibrary},     {NominateDefault},     {OpenDevice},     only(StartPicture), ready,                  only(LeaveSegment)}},    // NoSegment
  }};
  // clang-format on
}();

// Moves pass through here as well as output, so a picture that holds nothing but moves also counts
// as not empty.
void noteDrawing() {
  polyworkspace_.reportOverflow = true;
  framecontrol_.pictureNotEmpty = true;
}

void updateMove() {
  // An earlier position still waiting goes out before the flag is set again for the new move.
  // Without an open segment on the device nothing is left pending.
  if (positionpending_) sendcurrentpoint_();
  positionpending_ = vexo10_.segopen;
  noteDrawing();
}

void updateOutput() {
  // With an invisible line style, output has only the effect of a move.
  if (!linestyles_.current.visible) return updateMove();
  const DeviceDelegation& device = devicedelegation_;
  // Pending matrices go out ahead of the pen and the point, so that a device taking raw points
  // does not meet them with the old matrices.
  if (device.takesRawPoints() && (device.globalMatrixPending || device.segmentMatrixPending)) {
    sendviewingstate_(ViewingItems::Pending);
  }
  flushpen_();
  if (vexo10_.segopen) sendcurrentpoint_();
  noteDrawing();
}

/// Opening forgets all names, but the routine that caused it is still running.
void openLibraryForRoutine() {
  // Opening clears the view in currentnames_ but not the characters it refers to, so this copy of
  // the view stays usable.
  const std::string_view routine = currentnames_.routine;
  openLibrary();
  currentnames_.routine = routine;
}

void perform(Action action) {
  using enum Action;
  switch (action) {
    case Nothing: return;
    case OpenLibrary: return openLibraryForRoutine();
    case NominateDefault: return nominateNullDevice();
    case Nominate: return beginNomination();
    case OpenDevice: return openDevice();
    case StartPicture: return startPicture();
    case OpenSegment: return openSegment();
    case UpdateMove: return updateMove();
    case UpdateOutput: return updateOutput();
    case CloseSegment: return closeSegment(SegmentClosing::Always);
    case LeaveSegment: return closeSegment(SegmentClosing::IfDeviceHasSegments);
    case ForceSegmentClosed: return forceSegmentClosed();
    case EndPicture: return endPicture();
    case EndFrame: return endFrame();
    case CloseDevice: return closeDevice();
    case CloseLibrary: return closeLibrary();
    case WrongState: return vexoer_(Message::WrongLibraryState);
    case NoSegmentToClose: return vexoer_(Message::NoSegmentOpen);
  }
}

// A step that is not last must change libstate, or the same step would be chosen for ever. An
// Output call on a closed library runs OpenLibrary, NominateDefault, OpenDevice, StartPicture and
// OpenSegment, one state at a time, and ends with UpdateOutput.
void reachStateFor(RoutineClass routineClass) {
  Step step;
  do {
    step = kSteps[codeOf(routineClass)][codeOf(vexo10_.libstate)];
    perform(step.action);
  } while (!step.last);
}

/// Set for good once the error limit has begun to end the program.
bool stopping = false;

[[noreturn]] void stopInOrder() {
  // Set first, because closing may run code that enters vexosc_ again; with the limit still
  // passed, that call would start another stop.
  stopping = true;
  reachStateFor(RoutineClass::LibraryClosing);
  stopProgram();
}

}  // namespace

void vexosc_(RoutineClass routineClass, std::string_view name) {
  if (stopping) return;
  if (!name.empty()) currentnames_.routine = name;
  // As an unsigned number a negative state becomes very large, so one comparison catches values on
  // both sides of the table's range.
  if (static_cast<size_t>(vexo10_.libstate) >= kStateCount) {
    // Opening comes before the report because it clears the error block; an error recorded earlier
    // would be lost.
    openLibraryForRoutine();
    vexoer_(Message::LibraryStateCorrupt);
  }
  // Runs before the limit test, since the steps can themselves report errors that pass the limit.
  reachStateFor(routineClass);

  // A driver that calls the library is in the middle of an operation, and cannot be ended there.
  if (errorcontrol_.pastLimit() && !inDriverCall()) stopInOrder();
  if (errorcontrol_.tracerMode > 0) vexots_(TraceEvent::RoutineEntered, name);
}

}  // namespace vexo
