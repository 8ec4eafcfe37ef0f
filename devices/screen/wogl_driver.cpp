// The OpenGL window, and the routines through which a program that hosts it tells it of its size.

#include <cmath>

#include "devices/screen/screen_driver.h"
#include "devices/screen/window_drawing.h"
#include "devices/screen/window_drivers.h"
#include "devices/screen/wogl_scene.h"
#include "kernel/device/device_setup.h"
#include "kernel/frame/entry_check.h"
#include "kernel/io/strings.h"
#include "kernel/state/character_state.h"
#include "kernel/state/lights.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

/// Pixels to a device unit, as SetDefaults or the last resize left them.
Point2 storedResolution;

// A setting that is missing or is not a number gives 32.
int32_t configuredColourDepth() {
  constexpr size_t kLength = 6;
  constexpr int32_t kDefaultDepth = 32;
  const std::string text = screenSetting("WOGLDEPTH", kLength);
  return text.empty() ? kDefaultDepth : texttointeger_(text).value_or(kDefaultDepth);
}

void describe() {
  // Comes first, so that the values below replace those of a plain window.
  describeWindow();
  vexv40_.typeCode = 9;
  vexv40_.brokenLineStyles = 16;
  vexv40_.clipLevel = ClipLevel::Rectangle;
  vexv41_.level3D = 3;
  vexv41_.viewTransformLevel = 1;
  vexv41_.lightCount = kLightCount;
  vexv41_.textureLevels = 16;
  setDeviceWindowToPaper();
  storedResolution = {vexo10_.resolution, vexo10_.resolution};
  windowdevice_.colourDepth = configuredColourDepth();
  // Forgetting the view as well makes the next drawing in space send its view to the module, even
  // if it equals the last one sent.
  resetScene();
}

/// The kernel sends raw points, and so makes no dashes, unless the answer to "solid" is another line mode.
bool setLineMode() {
  if (vexo10_.linemode != kLineModeSolid) return false;
  // Changing the mode is what gives the "another line mode" answer when a dash pattern is in
  // force. A negative dash style is declined, though the mode has been changed by then.
  if (dashstate_.kind != 0) vexo10_.linemode = kLineModeDashed;
  return vexo10_.dashstyle >= 0;
}

bool defineColour() {
  if (!carryOutInWindow(DriverOp::ColourDefine)) return false;
  // Runs after the window has taken the definition, so that the colour passed on is the one now in
  // the palette.
  if (windowdevice_.choice.framed && windowdevice_.open) {
    const int index = vexo10_.ival;
    const auto colour = static_cast<int32_t>(windowPalette[index]);
    const int red = redOf(colour), green = greenOf(colour), blue = blueOf(colour);
    setbmpcolour_(&index, &red, &green, &blue);
  }
  return true;
}

bool carryOut(DriverOp op) {
  using enum DriverOp;
  DeviceBlock& call = vexo10_;
  // Cleared before the operation is tried, so it stays false even if that is declined.
  if (op == MoveTo || op == SolidLineTo || op == LineTo || op == MoveTo3D) call.segopen = false;
  switch (op) {
    case SetDefaults: describe(); break;
    // Only a flush with ipar1 equal to 1 reaches the window; any other counts as done without an
    // action.
    case Flush: return call.ipar1 != 1 || carryOutInWindow(op);
    case BrokenLine: return setLineMode();
    case ColourDefine: return defineColour();
    // The segments themselves are left to the library's store.
    case SegmentBegin: call.segopen = true; break;
    case SegmentEnd: call.segopen = false; break;
    // Relies on the order of DriverOp: operations from LineTo3D upward go to the scene, lower ones
    // to the window. A new operation has to be placed on the right side of it.
    default: return op >= LineTo3D ? carryOutSpatial(op) : carryOutInWindow(op);
  }
  return true;
}

/// Null unless the OpenGL device is open, as it is made to be if it is nominated.
const screen::SceneEntries* windowEntries(std::string_view routine) {
  // Tested before vexosc_, so that these routines do not open some other nominated device.
  if (!isNominated(wogldv_)) return nullptr;
  vexosc_(RoutineClass::OpenDevice, routine);
  return windowdevice_.open ? &openGlEntries()->scene : nullptr;
}

bool isWindowSize(screen::Size size) {
  return std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= screen::kLargestSide;
}

void adoptFrame(screen::Size size, Point2 resolution, Point2 origin) {
  DeviceBlock& device = vexo10_;
  device.resolution = device.setupresolution = resolution.x;
  // The paper reaches from the first pixel to the last, one step fewer than there are pixels: 801
  // pixels at 4 to a unit give 200 units.
  device.paperwid = static_cast<float>(size.width - 1) / resolution.x;
  device.paperhgt = static_cast<float>(size.height - 1) / resolution.y;
  vexv40_.pixelWidth = 1 / resolution.x;
  vexv40_.pixelHeight = 1 / resolution.y;
  // The cast assigns only the limits and leaves whatever else devicewindow holds unchanged.
  static_cast<Box2&>(device.devicewindow) = {origin.x, origin.x + device.paperwid, origin.y,
                                             origin.y + device.paperhgt};
  vexv40_.rasterOrigin = origin;
}

}  // namespace

// The kernel's way in: the operation comes in opcode, and done tells whether it was carried out.
// An operation that windowCanTake refuses does not reach carryOut.
void wogldv_() { vexo10_.done = windowCanTake(vexo10_.opcode) && carryOut(vexo10_.opcode); }

}  // namespace vexo

using namespace vexo;

// Adopts a new size, resolution and origin given by the host program, and restarts the picture.
// Unusable values, or another device being nominated, make the call return before anything is
// changed.
void owinfs_(const int* width, const int* height, const float* xResolution, const float* yResolution,
             const float* xOrigin, const float* yOrigin) {
  constexpr Point2 kUntouchedResolution = {4, 4};
  const Point2 resolution = {*xResolution, *yResolution};
  const auto usable = [](float scale) { return scale > 0 && isUsableScale(scale); };
  // The sum is not finite if either origin is infinite or not a number, so one test serves both.
  if (!usable(resolution.x) || !usable(resolution.y) || !std::isfinite(*xOrigin + *yOrigin)) return;
  if (!isNominated(wogldv_) || !isWindowSize({*width, *height})) return;

  const Point2 before = std::exchange(storedResolution, resolution);
  adoptFrame({*width, *height}, resolution, {*xOrigin, *yOrigin});
  const Point3 point = vexo10_.ucur;  // before the new picture puts it back to the origin
  restartResizedPicture();
  movto3_(&point.x, &point.y, &point.z);
  devresolution_ *= before.y / resolution.y;  // the smallest step is a pixel, which has changed its size
  // Sizes are rescaled only if the resolution before was not 4 by 4. Going from 8 to 16 pixels a
  // unit gives the factor 0.5: a character 2 units wide becomes 1 unit wide and still covers 16
  // pixels.
  const bool rescale = before != kUntouchedResolution;
  if (rescale) {
    pixelgrowth_ *= before.y / resolution.y;
    multiply(before.x / resolution.x, vexo10_.charwid, chargeometry_.geowidth, charattribs_.charwidth);
    multiply(before.y / resolution.y, vexo10_.charhgt, chargeometry_.geoheight, charattribs_.charheight, vexo18_.width);
  }
  adoptResizedPen(rescale ? before.y / resolution.y : 1);
}

// The status is 0 once the window is open and 1 for every failure: no open OpenGL device, a size
// out of range, or a refusal by the module.
void woglo3_(const int* window, const int*, const int* x, const int* y, const int* width, const int* height,
             int* status) {
  const screen::SceneEntries* entries = windowEntries("WOGLO3");
  const screen::Placement placement = {{*x, *y}, {*width, *height}};
  const std::string title = "Vexo " + std::to_string(*window);
  const bool possible = entries != nullptr && isWindowSize(placement.size);
  *status = possible && entries->openopenglwindow_(*window, {title, placement, backgroundColour()}) ? 0 : 1;
}

// On failure the size and depth come back as 0 and the status as 1.
void wogls3_(const int* window, int* width, int* height, int* colourDepth, int* status) {
  const screen::SceneEntries* entries = windowEntries("WOGLS3");
  const std::optional<screen::Size> size = entries != nullptr ? entries->selectopenglwindow_(*window) : std::nullopt;
  // The clip limits are sent again after the selection, as they are after a window is closed.
  if (size) windowdevice_.entries->windowentry_(windowdevice_.clip);
  if (size) windowdevice_.blank = false;
  *width = size ? size->width : 0;
  *height = size ? size->height : 0;
  *colourDepth = size ? windowdevice_.colourDepth : 0;
  *status = size ? 0 : 1;
}

// Without an open OpenGL device this does nothing; a window that the module cannot clear is
// reported as a bad drawing area.
void woglc3_(const int* window) {
  const screen::SceneEntries* entries = windowEntries("WOGLC3");
  if (entries != nullptr && !entries->clearopenglwindow_(*window, backgroundColour())) vexoer_(Message::BadDrawingArea);
}

void wogld3_(const int* window) {
  const screen::SceneEntries* entries = windowEntries("WOGLD3");
  if (entries == nullptr) return;
  if (!entries->closeopenglwindow_(*window)) return vexoer_(Message::BadDrawingArea);
  windowdevice_.entries->windowentry_(windowdevice_.clip);
}

void woglsetguicursor_() {}
