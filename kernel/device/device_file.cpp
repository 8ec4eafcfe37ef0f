#include "kernel/device/device_file.h"

#include <string>

#include "kernel/io/channel.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/io/units.h"
#include "kernel/state/device_block.h"
#include "kernel/state/library_state.h"

namespace vexo {
namespace {

struct DeviceFile {
  int32_t unit = kAnyUnit;
  std::string name;  ///< tells whether the unit has since been given to another file
};
DeviceFile deviceFile;

}  // namespace

bool connectDeviceFile(std::string_view name) {
  int32_t unit = kAnyUnit;
  // A second unit on the same file would write over what the first one writes.
  if (platform::isFileConnected(std::string(trimmed(name)), deviceFile.unit)) return false;
  if (isSupportFile(trimmed(name))) return false;
  if (vfopnf_(unit, name, FileStatus::Unknown) != 0) return false;
  releaseDeviceFile();
  deviceFile = {unit, platform::unitFileName(unit)};
  vexo10_.channel = unit;
  vexo10_.channelOpenedByName = true;
  return true;
}

bool deviceHoldsUnit(int32_t unit) {
  if (channelUsesUnit(unit)) return true;
  return unit == deviceFile.unit && platform::unitFileName(unit) == deviceFile.name;
}

void releaseDeviceFile() {
  if (deviceFile.unit != kAnyUnit && platform::unitFileName(deviceFile.unit) == deviceFile.name)
    vfclf_(deviceFile.unit);
  deviceFile = {};
  vexo10_.channelOpenedByName = false;
}

}  // namespace vexo
