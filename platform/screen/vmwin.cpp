// The plain graphics window.

#include "platform/screen/window_entries.h"

namespace vexo::screen {
namespace {

/// Never destroyed: a program may close the library from one of its own exit handlers.
Easel& easel() {
  static Easel* const only = new Easel;
  return *only;
}

Availability vmwinstint_() { return connectToDisplay() ? Availability::Ready : Availability::NoDisplay; }

Availability mwininitializeentry_(const WindowRequest& request) {
  return easel().open(request) ? Availability::Ready : Availability::NoDisplay;
}

void mwindevendentry_(bool suspend) {
  if (!suspend) easel() = {};
}

constexpr WindowEntries entries() {
  WindowEntries table = commonEntries<easel>();
  table.stint_ = vmwinstint_;
  table.initializeentry_ = mwininitializeentry_;
  table.devendentry_ = mwindevendentry_;
  return table;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] const WindowEntries vmwin = entries();

}  // namespace vexo::screen
