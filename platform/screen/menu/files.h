/// Whole text files for widgets and grids. A status is 0 for success, otherwise the system's error number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo::screen::menu {

/// The status of loading or saving what does not exist.
inline constexpr int32_t kNoSuchWidget = -1;

/// Leaves the text as it was when it fails.
int32_t readTextFile(const char* name, std::string& text);
int32_t writeTextFile(const char* name, std::string_view text, bool append = false);

}  // namespace vexo::screen::menu
