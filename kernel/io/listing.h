/// The listings that show a record of device output in place of sending it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexo {

/// The negated channel mode. Any other value lists as Text.
enum class Listing : int32_t { None = 0, Text = 1, Names = 2, Octal = 3, Decimal = 4, Hex = 5 };

/// The lines that list one record.
std::vector<std::string> outdmp_(std::span<const int32_t> codes, Listing kind);

}  // namespace vexo
