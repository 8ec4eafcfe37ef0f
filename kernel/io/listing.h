/// The listings that show a record of device output in place of sending it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

/// The negated channel mode. Any other value lists as Text.
enum class Listing : int32_t { None = 0, Text = 1, Names = 2, Octal = 3, Decimal = 4, Hex = 5 };

constexpr bool isCodeListing(Listing kind) { return kind >= Listing::Names && kind <= Listing::Hex; }

/// Hands over the lines of a record as text, except the empty ones.
void outlst_(std::string_view record, void (*putLine)(std::string_view));

/// The lines that list a record's codes; the kind must be a code listing.
std::vector<std::string> outdmp_(std::span<const int32_t> codes, Listing kind);

}  // namespace vexo
