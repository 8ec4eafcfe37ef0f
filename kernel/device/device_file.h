/// The output file that a program gives its device by name.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

/// Opens the file on a free unit and makes that the channel. On failure, or when another unit has the file open, the
/// channel stays as it was.
[[nodiscard]] bool connectDeviceFile(std::string_view name);

/// Whether the device writes through this unit now, or has been given it by name. A unit that it has let go may be
/// the program's again.
bool deviceHoldsUnit(int32_t unit);

/// Frees that unit if the device has left it connected, as one that writes no file does.
void releaseDeviceFile();

}  // namespace vexo
