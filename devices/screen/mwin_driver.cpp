// The graphics window.

#include "devices/screen/window_drawing.h"
#include "devices/screen/window_drivers.h"

namespace vexo {
namespace {

void describe() {
  // Goes first, as it assigns vexv40_ as a whole and would wipe the fields set below.
  describeWindow();
  vexo10_.devended = false;
  vexv40_.typeCode = 14;
  vexv40_.widelines = WideLines::FilledOutline;
  vexv40_.brokenLineStyles = 3;
}

bool carryOut(DriverOp op) {
  using enum DriverOp;
  switch (op) {
    case SetDefaults: describe(); break;
    case PixelPoint: drawPixelPoint(); break;
    case PixelPointGet: readPixelPoint(); break;
    case StringLength: measureString(); break;
    default: return carryOutInWindow(op);
  }
  return true;
}

}  // namespace

// The gate is asked first: while no window is open, it keeps drawing and input operations from
// reaching the module's entries.
void mwindrv_() { vexo10_.done = windowCanTake(vexo10_.opcode) && carryOut(vexo10_.opcode); }

}  // namespace vexo
