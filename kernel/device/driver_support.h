/// Small services that several drivers need.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kernel/state/device_block.h"

namespace vexo {

/// Millimetres in a picture unit.
inline float deviceScale() { return vexo10_.resolution / vexo10_.setupresolution; }

inline float millimetresToPicture(float length) { return length * vexo10_.setupresolution / vexo10_.resolution; }

/// The operand of Characters as text. It is left in drivertext_.
std::string_view codesOperand();

/// The unit that the first `digits` characters of a VEXO.CON setting name.
std::optional<int32_t> configuredUnit(std::string_view key, size_t digits);

}  // namespace vexo
