/*
 * Opens, closes and stops the library, and lets other subsystems subscribe to those moments.
 * Opening first closes what an earlier session left behind, then resets the shared state, and only
 * then reads the support files and installs the driver. The library state is changed last in both
 * opening and closing. The exported pair at the end reaches these functions through the entry
 * check.
 */
#include "kernel/frame/life_cycle.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "kernel/device/device_file.h"
#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/messages.h"
#include "kernel/frame/scratch_file.h"
#include "kernel/io/streams.h"
#include "kernel/io/support_files.h"
#include "kernel/state/cgm_encoding.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"
#include "kernel/state/library_state.h"
#include "kernel/state/point_workspace.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/state/segment_groups.h"
#include "kernel/state/string_style.h"
#include "kernel/store/store_pages.h"
#include "kernel/store/store_request.h"
#include "kernel/system/services.h"
#include "kernel/text/font_file.h"
#include "kernel/workspace/work_array.h"
#include "platform/console.h"
#include "platform/units.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

struct Subscription {
  LifeEvent event;
  void (*action)();
  bool operator==(const Subscription&) const = default;
};

/// Never destroyed, because a program may close the library from an exit handler.
std::vector<Subscription>& subscriptions() {
  static auto* const list = new std::vector<Subscription>;
  return *list;
}

// The size is read afresh each time round, so an action subscribed to this same event during the
// loop still runs in this pass.
void announce(LifeEvent event) {
  // By index, since an action may subscribe another.
  for (size_t i = 0; i < subscriptions().size(); ++i) {
    if (subscriptions()[i].event == event) subscriptions()[i].action();
  }
}

void closeScratchFiles() {
  announce(LifeEvent::Reset);
  // Needs the unit number that segstoreinit_ later wipes.
  deleteScratchFile(segpaging_.unit);
}

void closeFontFile() {
  if (unitnumbers_.nffont > 0) vfclf_(unitnumbers_.nffont);
  unitnumbers_.nffont = kAnyUnit;
  readfontindex_(kAnyUnit);
}

void segstoreinit_() {
  segstorestate_ = {};
  segdrawmode_ = {};
  segpaging_ = {};
  setstorehook_(nullstorehook_);
}

// Clears the unit numbers and the paging record, so files known through them must be closed before
// this runs.
void opendefaults_() {
  errorcontrol_ = {};
  currentnames_ = {};
  unitnumbers_ = {};
  companionstate_ = {};
  escapechar = kDefaultEscapeChar;

  resetWorkspace();
  polyworkspace_ = {};
  polylists_ = {};
  pointworkspace_ = {};

  segstoreinit_();
  seggroups_ = {};
  vexo08_.highestSegment = 0;
  vexo10_.cursegment = kNoSegment;
  // Keeps a report made before a device is open from sending that device a flush.
  vexo10_.devended = true;

  const platform::LocalTime now = timeofday_();
  seedrandom_(now.hours * now.minutes * now.seconds);
}

}  // namespace

void runAt(LifeEvent event, void (*action)()) {
  const Subscription subscription = {event, action};
  // An equal pair of event and action is stored once; the same action may still be subscribed to
  // both events.
  if (std::ranges::count(subscriptions(), subscription) == 0) subscriptions().push_back(subscription);
}

void openLibrary() {
  closeScratchFiles();
  closeFontFile();
  opendefaults_();
  platform::keepStandardStreams();
  locatesupportfiles_();
  installFrontDriver(forwarddriver_);
  vexoem_(0);
  vexo10_.libstate = LibraryState::Open;
}

void closeLibrary() {
  // Written directly, because reportNumber shows nothing once the limit is passed.
  if (errorcontrol_.pastLimit()) vexoem_(codeOf(Message::ErrorLimitPassed));
  closeScratchFiles();
  vexost_();
  vexo10_.libstate = LibraryState::Closed;
}

void vexost_() {
  closeFontFile();
  announce(LifeEvent::Stop);
  platform::destroyconsole_();
}

// std::exit runs the program's exit handlers, which may call the library again.
void stopProgram() { std::exit(EXIT_FAILURE); }

}  // namespace vexo

using namespace vexo;

void vexo_() {
  if (vexo10_.libstate != LibraryState::Closed) {
    // An open device is not told, so its files would stay open for good.
    releaseDeviceFile();
    closeAllStreams();
    cgmencoding_.interpreter = CgmEncoding::None;
    cgmInterpreterUnit = 0;
  }
  // Forces the state back to closed, so that the entry check chooses OpenLibrary. In any open
  // state an AnyState call would find nothing to do.
  vexo10_.libstate = LibraryState::Closed;
  vexosc_(RoutineClass::AnyState, "vOpenVexo");
}

// The table closes an open segment, the device and the library in turn; on a closed library it
// does nothing.
void vexend_() { vexosc_(RoutineClass::LibraryClosing, "vCloseVexo"); }
