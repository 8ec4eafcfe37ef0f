/// The system services that the library itself uses. Trailing blanks of arguments do not count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace vexo {

/// Never empty, and at most 63 characters.
std::string getusername_();

/// The value of an environment variable without trailing blanks; empty when it is not set.
std::string getenvstring_(std::string_view name);

/// The local date and time, from one reading of the clock.
inline platform::LocalTime timeofday_() { return platform::currentTime(); }

/// The library's own generator, which leaves the C library's alone.
void seedrandom_(int32_t seed);
float randomreal_();  ///< 0 to 1, both included

/// These return 0 or -1. A rename does not replace an existing file.
int renamefile_(std::string_view from, std::string_view to);
int removefile_(std::string_view name);

}  // namespace vexo
