/// The null device, which takes nearly every operation and draws nothing.
#pragma once

#include <string_view>

namespace vexo {

inline constexpr std::string_view kNullDeviceName = "DUMMY";

void dummydrv_();

}  // namespace vexo
