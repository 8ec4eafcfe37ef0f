#include "devices/screen/screen_driver.h"

#include <cmath>

#include "kernel/colour/colour_table.h"
#include "kernel/device/driver.h"
#include "kernel/frame/messages.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"
#include "kernel/state/segment_state.h"
#include "kernel/stroke/pen.h"
#include "platform/process.h"
#include "vexo_fortran.h"

namespace vexo {

std::string screenSetting(const std::string& name, size_t length) {
  const std::string value(trimmed(platform::environmentValue(name).substr(0, length)));
  return value.empty() ? std::string(trimmed(configvalue_(name).substr(0, length))) : value;
}

std::string windowTitle(const std::string& name) {
  if (drivercall_.naux2 > 0) return std::string(titleOperand());
  const std::string title = screenSetting(name, DriverText::kCapacity);
  return title.empty() ? std::string(getbanner_()) : title;
}

std::string_view characterOperand() {
  const auto& codes = vexo10_.values.codes;
  const bool asCodes = vexo10_.opcode == DriverOp::Characters;
  const int32_t first = std::max(vexo10_.ipar1, 1);
  const int32_t last = std::min(vexo10_.ipar2, static_cast<int32_t>(asCodes ? codes.size() : DriverText::kCapacity));
  for (int32_t i = first - 1; asCodes && i < last; ++i) drivertext_.characters[i] = static_cast<char>(codes[i]);
  return drivertext_.range(first, last);
}

screen::Colour screenColourOf(Rgb colour) {
  const auto byteOf = [](float intensity) { return static_cast<uint32_t>(std::clamp(nint(255 * intensity), 0, 255)); };
  return byteOf(colour.red) << 16 | byteOf(colour.green) << 8 | byteOf(colour.blue);
}

Rgb intensitiesOf(screen::Colour colour) {
  const auto value = static_cast<int32_t>(colour);
  return {redOf(value) / 255.0f, greenOf(value) / 255.0f, blueOf(value) / 255.0f};
}

void askForDefaultCharacterSize() { vexo10_.ipar1 = vexo10_.ipar2 = 0; }

bool isNominated(DriverEntry driver) {
  return installeddriver_ == driver && vexo10_.libstate >= LibraryState::DeviceNominated;
}

bool isUsableScale(float scale) { return std::isnormal(scale) && std::isnormal(1 / scale); }

void restartResizedPicture() {
  viewport_.defined = false;
  scrcle_();
  framecontrol_.pictureNotEmpty = false;
}

void adoptResizedPen(float scale) {
  LineStyles& lines = linestyles_;
  // A width that the program set keeps its pixels, as text does; one that was the device's pen follows it.
  const bool devicePen = std::isnan(storedWidth(lines.current.width));
  lines.realisedWidth = lengthtouser_(vexo18_.width);
  // One stroke of the pen keeps its pixels too. The pen last set may be a wide one of the device's own, which the next
  // pen replaces, so it does not tell the stroke once the device has taken sizes.
  lines.penWidth = scale == 1 ? lines.realisedWidth : lines.penWidth * scale;
  lines.current.width = devicePen ? lines.penWidth : lines.current.width * scale;
}

}  // namespace vexo
