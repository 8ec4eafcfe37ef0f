/// The printer's fonts that a program can select, and the characters beyond ASCII that they can draw.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vexo::postscript {

/// Advances of the characters from the blank to the tilde, in thousandths of the font size.
using Widths = std::array<int16_t, '~' - ' ' + 1>;

struct Font {
  std::string_view name;
  float heightFactor = 0;          ///< font size over the height of a capital
  const Widths* widths = nullptr;  ///< none at fixed pitch
  bool borrowed = false;           ///< the widths are another face's, and interpreters often set a substitute
};

struct Family {
  int32_t identifier = 0;
  Font regular;
  Font bold;  ///< nameless when there is none
};

inline constexpr size_t kFamilyCount = 11;

/// The first is the default.
const std::array<Family, kFamilyCount>& fontFamilies();

/// Empty for a code that has no name.
std::string_view glyphName(uint8_t code);

}  // namespace vexo::postscript
