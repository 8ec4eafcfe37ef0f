/*
 * Nominates a device and derives the library's starting state from what its driver reports.
 * nominatedevice_ ends the old device and records the new name, nominatedriver_ installs the
 * driver, and setupdevice_ asks it for its defaults and works out sizes, colours, lines, channel
 * and delegation from them. The adopt and update functions are separate because the same
 * derivations are needed again after setup.
 */
#include "kernel/device/device_setup.h"

#include <algorithm>

#include "kernel/device/driver.h"
#include "kernel/device/driver_support.h"
#include "kernel/frame/entry_check.h"
#include "kernel/io/strings.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"
#include "kernel/state/line_state.h"
#include "kernel/state/pixel_state.h"
#include "kernel/state/segment_groups.h"
#include "kernel/state/segment_state.h"

namespace vexo {
namespace {

constexpr size_t kDeviceNameLength = 6;

// True only if both are zero, nearly zero or negative, so a device that reports just one of the
// two keeps its own pair.
bool neitherPositive(float a, float b) { return lessornearlyequal_(a, 0) && lessornearlyequal_(b, 0); }

void setUpSizes() {
  DeviceBlock& device = vexo10_;
  device.arctoldefault = device.circletol;
  // Kept as the fixed reference for units_, which changes resolution but not this.
  device.setupresolution = device.resolution;
  devresolution_ = device.devicestep / device.resolution;
  pixelgrowth_ = 1;
  if (neitherPositive(vexo08_.maxWidth, vexo08_.maxHeight)) {
    vexo08_.maxWidth = device.paperwid;
    vexo08_.maxHeight = device.paperhgt;
  }
  if (neitherPositive(vexv40_.pixelWidth, vexv40_.pixelHeight)) {
    // Without a pixel size from the device, one pixel is one device unit: 0.025 at a resolution of
    // 40.
    vexv40_.pixelWidth = vexv40_.pixelHeight = 1 / device.resolution;
  }
  // Divides by the pixel size, so it has to follow the default above.
  updateRasterSize();

  const float depth = vexv41_.renders3D() ? device.paperwid : kUnboundedDepth;
  viewport_.picture = {0, device.paperwid, 0, device.paperhgt};
  viewport_.userBox = {viewport_.picture, -depth, depth};
}

void setUpColours() {
  ColourState& colours = vexo46_;
  colours.deviceColourCount = std::max(colours.deviceColourCount, colours.colourCount);
  // The larger magnitude wins, but the sign comes from the library's mode: -2 against a device
  // mode of 3 gives -3.
  const int32_t mode = std::max(magnitude(colours.deviceColourMode), magnitude(colours.colourMode));
  colours.deviceColourMode = colours.colourMode < 0 ? -mode : mode;
  pixelstate_.valueLimit = vexv40_.pixelColours;
  // Taken afresh for each device, so that one with fewer colours does not leave its own to the next.
  const int32_t chosen = segdrawmode_.chosenMarkColour;
  // A choice outside the device's range falls back to the highest colour: 20 on a device with 15
  // gives 15. The choice itself is not altered.
  segdrawmode_.markColour = chosen >= 0 && chosen <= colours.colourCount ? chosen : colours.colourCount;
  if (vexv41_.colourPredefinition > 0) ++vexv41_.colourPredefinition;
}

void setUpLines() {
  // Must precede adoptDevicePen, which copies realisedWidth into every style.
  linestyles_.realisedWidth = linestyles_.penWidth = vexo18_.width;
  linestyles_.widthScaling = 1;
  linestyles_.widthMode = LineWidthMode::UnlessDeviceDoes;
  adoptDevicePen(kHighestStyle);
}

/// VEXO.CON can name a unit under the device's own name.
void setUpChannel() {
  constexpr size_t kDigits = 6;
  if (const auto unit = configuredUnit(currentnames_.device, kDigits)) vexo10_.channel = *unit;
}

void setUpDelegation() {
  DeviceDelegation& delegation = devicedelegation_;
  // Assigned, not added to, so that nothing the previous device could do carries over.
  // Capabilities collect what this device does itself, while the mask starts full and loses what
  // it cannot do.
  delegation.capabilities = vexv40_.brokenLineStyles > 0 ? kDelegateBrokenLines : 0;
  delegation.mask = kDelegateAll;

  if (vexv41_.viewTransformLevel != 0) {
    delegation.capabilities |= kDelegateTransform;
    delegation.libraryTransforms = false;
  } else {
    delegation.mask &= ~kDelegateTransform;
  }

  // Without clipping the function ends here: the clipping mode stays as it is, and no masking
  // capability is added whatever maskLevel says.
  if (vexv40_.clipLevel == ClipLevel::None) {
    delegation.mask &= ~(kDelegateRectangleClip | kDelegatePolygonClip);
    return;
  }
  clipstate_.mode = ClippingMode::Device;
  delegation.capabilities |= kDelegateRectangleClip;
  if (vexv40_.clipLevel == ClipLevel::Polygon) delegation.capabilities |= kDelegatePolygonClip;
  if (vexv41_.maskLevel >= ClipLevel::Rectangle) delegation.capabilities |= kDelegateRectangleMask;
  if (vexv41_.maskLevel == ClipLevel::Polygon) delegation.capabilities |= kDelegatePolygonMask;
}

}  // namespace

void adoptDeviceCharacters() {
  // Default, current and geometry sizes start out equal, and rescaleAttributes scales them
  // together; one changed alone would put them out of step.
  vexo10_.deviceCharacterMode = vexo10_.hardchars;
  charattribs_.defcharwidth = charattribs_.charwidth = chargeometry_.geowidth = vexo10_.charwid;
  charattribs_.defcharheight = charattribs_.charheight = chargeometry_.geoheight = vexo10_.charhgt;
}

void adoptDevicePen(int32_t lastStyle) {
  LineStyles& lines = linestyles_;
  lines.current = {.colour = vexo18_.colour, .width = lines.realisedWidth, .penType = vexo18_.type};
  lines.setByProgram = {};
  // Style 0 is filled too, hence the extra one. It keeps the pen's colour, while the loop below
  // gives style n colour n. lastStyle must be a valid index into styles.
  std::fill_n(lines.styles.begin(), lastStyle + 1, lines.current);
  for (int32_t style = 1; style <= lastStyle; ++style) lines.styles[style].colour = style;
  dashstate_.kind = 0;
}

void updateRasterSize() {
  // Counts the pixels at both edges: a length of 200 with pixels of 0.5 gives 401. The sum is made
  // in 64 bits so that adding one cannot overflow, and is then brought back into range.
  const auto pixels = [](float length, float pixel) { return saturate(int64_t{nint(length / pixel)} + 1); };
  vexv40_.rasterWidth = pixels(vexo10_.paperwid, vexv40_.pixelWidth);
  vexv40_.rasterHeight = pixels(vexo10_.paperhgt, vexv40_.pixelHeight);
}

void setDeviceWindowToPaper() {
  Box2& window = vexo10_.devicewindow;
  window = {0, vexo10_.paperwid, 0, vexo10_.paperhgt};
}

void nominatedevice_(std::string_view name) {
  // The entry check keeps a view of its routine name, and the old device still needs its own name while it ends.
  static std::string newName;
  newName = trimmed(name.substr(0, kDeviceNameLength));
  std::ranges::replace_if(
      newName, [](unsigned char code) { return code < ' ' || code > '~'; }, '*');
  vexosc_(RoutineClass::Nomination, newName);
  currentnames_.device = newName;
  // The routine name would otherwise remain a view of newName, whose text the next nomination
  // overwrites.
  currentnames_.routine = {};
}

void setupdevice_() {
  vexv40_.rasterOrigin = {};  // only a window's frame moves it
  // Comes before the steps below because they read the description that the driver fills in here.
  send(DriverOp::SetDefaults);
  seggroups_.highestNumber = vexo08_.highestSegment;
  adoptDeviceCharacters();
  setUpSizes();
  setUpColours();
  setUpLines();
  setUpChannel();
  setUpDelegation();
}

void nominate(std::string_view name, DriverEntry entry) {
  nominatedevice_(name);
  nominatedriver_(entry);
  setupdevice_();
}

}  // namespace vexo
