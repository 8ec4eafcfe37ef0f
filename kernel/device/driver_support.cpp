/*
 * Turns character codes into text within vexo10_.values.codes, and setting names into unit
 * numbers.
 */
#include "kernel/device/driver_support.h"

#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/state/driver_call.h"

namespace vexo {

std::string_view codesOperand() {
  const auto& codes = vexo10_.values.codes;
  // Clamping keeps both ends inside the array; ipar1 3 and ipar2 5 copy codes[2] to codes[4].
  const int32_t first = std::max(vexo10_.ipar1, 1);
  const int32_t last = std::min(vexo10_.ipar2, static_cast<int32_t>(codes.size()));
  for (int32_t i = first; i <= last; ++i) drivertext_.characters[i - 1] = static_cast<char>(codes[i - 1]);
  return drivertext_.range(first, last);
}

std::optional<int32_t> configuredUnit(std::string_view key, size_t digits) {
  return texttointeger_(configvalue_(key).substr(0, digits));
}

}  // namespace vexo
