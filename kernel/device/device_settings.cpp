/*
 * Takes the settings that a program makes between nominating a device and drawing on it: output
 * channel, speed, attributes, picture unit, drawing limits and title. Most of them count only
 * while the library state is still DeviceNominated, and later calls change nothing. The limits may
 * be set until a picture has started, and the title may also be sent to an open device. Changing
 * the picture unit rescales the lengths already held in the state blocks, so a new field that
 * holds such a length must be added to the rescaling here.
 */
#include <cmath>

#include "kernel/device/device_file.h"
#include "kernel/device/device_setup.h"
#include "kernel/device/driver.h"
#include "kernel/device/null_device.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/io/channel.h"
#include "kernel/io/strings.h"
#include "kernel/io/units.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/error_state.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/line_state.h"
#include "kernel/state/segment_state.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

/// The entry check of a setting; false when the device is open already.
bool enterBeforeOpen(std::string_view name) {
  vexosc_(RoutineClass::BeforeOpen, name);
  // Read after the entry check, so that any change of state made by the check is taken into
  // account.
  return vexo10_.libstate == LibraryState::DeviceNominated;
}

void rescaleDevice(float factor) {
  constexpr float kUnlimited = kLargestReal / 100;
  for (float* side : {&vexo08_.maxWidth, &vexo08_.maxHeight}) {
    // A side this large stands for no limit, and scaling would turn it into an ordinary or
    // overflowing number.
    if (*side < kUnlimited) *side *= factor;
  }
  DeviceBlock& device = vexo10_;
  multiply(factor, device.paperwid, device.paperhgt, device.arctoldefault, device.circletol);
  multiply(factor, vexv40_.pixelWidth, vexv40_.pixelHeight, vexo18_.width);
  Box3& user = viewport_.userBox;
  Box2& picture = viewport_.picture;
  multiply(factor, user.xmin, user.xmax, user.ymin, user.ymax, user.zmin, user.zmax);
  multiply(factor, picture.xmin, picture.xmax, picture.ymin, picture.ymax);
}

void rescaleAttributes(float factor) {
  constexpr int32_t kLastRescaledStyle = 16;
  CharAttributes& characters = charattribs_;
  multiply(factor, vexo10_.charwid, characters.defcharwidth, characters.charwidth, chargeometry_.geowidth);
  multiply(factor, vexo10_.charhgt, characters.defcharheight, characters.charheight, chargeometry_.geoheight);
  multiply(factor, linestyles_.realisedWidth, linestyles_.penWidth, linestyles_.current.width);
  // The repeat length is in use only while a dash pattern is set; adoptDevicePen marks that there
  // is none with kind 0.
  if (dashstate_.kind != 0) dashstate_.repeat *= factor;
  for (int32_t number = kDashedLineStyle; number <= kLastRescaledStyle; ++number) {
    BrokenLineStyle& broken = brokenlines_.style(number);
    multiply(factor, broken.repeat, broken.dash, broken.dot);
  }
  for (int32_t number = 1; number <= kLastRescaledStyle; ++number) {
    HatchStyle& hatch = hatchstyles_.style(number);
    multiply(factor, linestyles_.styles[number].width, hatch.spacing, hatch.offsetAlong, hatch.offsetAcross);
  }
}

// Zero, negative and NaN lengths fail the first test, infinity the second.
bool isSize(float length) { return length > 0 && std::isfinite(length); }

/// Mode 0 asks for nothing, so the form that the device chose at its nomination stays.
void askForChannelForm(int32_t mode) {
  if (mode != 0) vexo10_.chanlimit = mode;
}

}  // namespace

void device_(const int* unit, const int* mode) {
  if (!enterBeforeOpen("vSetDeviceFile")) return;
  // Found now, and not when the device opens and its drawing is lost. A unit that the program only reads is its input.
  if (!isChannelNumber(*unit) || platform::isReadOnlyUnit(*unit)) return vexoer_(Message::BadUnitNumber);
  // Naming the unit that the device file is already on keeps that file open; any other unit lets
  // it go.
  if (*unit != vexo10_.channel) releaseDeviceFile();
  vexo10_.channel = *unit;
  askForChannelForm(*mode);
}

void devfil_(const char* name, const int* mode, int nameLength) {
  if (!enterBeforeOpen("vSetDeviceFilename")) return;
  // The null device writes nothing, and an empty file of the name would only mislead.
  const bool writesFile = currentnames_.device != kNullDeviceName;
  // For the null device the test stops before the file is opened. A failure only warns: the
  // channel stays as it was and the mode below still applies.
  if (!writesFile || !connectDeviceFile(fortranString(name, nameLength))) warn(Message::DeviceFileNotOpened);
  askForChannelForm(*mode);
}

void devspe_(const int* speed) {
  if (enterBeforeOpen("vSetDeviceSpeed")) vexo10_.speed = *speed;
}

void devatt_(const int* attributes) {
  if (enterBeforeOpen("vSetDeviceAttribs")) vexo10_.attribs = *attributes;
}

void units_(const float* millimetres) {
  const bool inTime = enterBeforeOpen("vDefinePictureUnits");
  // Worked out from the resolution at setup, not the present one, so repeated calls do not
  // compound: 10 and then 20 gives units of 20 mm, not 200.
  const float resolution = vexo10_.setupresolution * *millimetres;
  // Tested before the timing, so a bad unit is reported even when it comes too late to matter.
  // isSize also catches a product that has overflowed.
  if (*millimetres < kSmallestPositiveReal || !isSize(resolution)) return vexoer_(Message::BadPictureUnit);
  if (!inTime) return;

  // Old over new, so it must be taken before resolution is replaced. From 40 to 400 device units
  // per picture unit the factor is 0.1, and paper 210 wide becomes 21.
  const float factor = vexo10_.resolution / resolution;
  vexo10_.resolution = resolution;
  devresolution_ = vexo10_.devicestep / resolution;
  rescaleDevice(factor);
  rescaleAttributes(factor);
}

void devpap_(const float* width, const float* height, const int* mode) {
  vexosc_(RoutineClass::BeforePicture, "vSetDrawingLimits");
  DeviceBlock& device = vexo10_;
  if (device.libstate >= LibraryState::PictureStarted) return;
  // A side that is no valid size keeps its present value, so 0 changes just the other side; the
  // mode is stored either way.
  if (isSize(*width)) device.paperwid = *width;
  if (isSize(*height)) device.paperhgt = *height;
  device.areatype = *mode;
  framecontrol_.newFramePending = true;

  // The paper has no depth: it leaves depth unbounded on every device, unless the program chose a range itself.
  const Point2 corner = devicetouser_({device.paperwid, device.paperhgt});
  // A reference into the box being replaced. The new box is built in full before it is assigned,
  // so the old depth is still there to be read.
  const Box3& user = viewport_.userBox;
  viewport_.userBox = {{0, corner.x, 0, corner.y},
                       viewport_.defined ? user.zmin : -kUnboundedDepth,
                       viewport_.defined ? user.zmax : kUnboundedDepth};
  viewport_.picture = {0, device.paperwid, 0, device.paperhgt};
  updateRasterSize();
}

void devttl_(const char* title, int titleLength) {
  vexosc_(RoutineClass::BeforePicture, "vSetDeviceTitle");
  drivercall_.naux2 = drivertext_.assign(trimmed(fortranString(title, titleLength)));
  // Before the device is open the title only waits in the driver text, where InitialiseDevice
  // finds it.
  if (vexo10_.libstate >= LibraryState::DeviceOpen) send(DriverOp::DeviceTitle);
}
