/// Fortran's blank-padded character arguments.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vexo {

/// The text without its trailing blanks.
constexpr std::string_view trimmed(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

constexpr int vflen_(std::string_view text) { return static_cast<int>(trimmed(text).size()); }

/// A character argument and its hidden length, blanks and all. A negative length is 0.
constexpr std::string_view fortranString(const char* text, int length) {
  return {text, static_cast<size_t>(std::max(length, 0))};
}

/// Stores a character result, cut or blank-padded to the caller's length.
constexpr void storeString(std::string_view text, char* field, int length) {
  if (length < 1) return;
  const size_t copied = text.copy(field, static_cast<size_t>(length));
  std::fill(field + copied, field + length, ' ');
}

/// Decimal digits with an optional leading "-" and blanks around them. Overflow wraps.
std::optional<int32_t> texttointeger_(std::string_view text);

}  // namespace vexo
