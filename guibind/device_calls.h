/// The bindings that only the GUI window device uses.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

/// In pixels. Trailing blanks count, so that one string can follow another.
float drawstringwidth_(int32_t width, int32_t height, int32_t angle, int32_t font, int32_t weight,
                       std::string_view text);

/// 1 while the key is down, otherwise 0.
int32_t getkeystate_(int32_t key);

/// In pixels of the screen when `area` is 0, otherwise of the selected frame.
void setmousepos_(int32_t area, int32_t x, int32_t y);
void getmousepos_(int32_t area, int32_t& x, int32_t& y);

}  // namespace vexo
