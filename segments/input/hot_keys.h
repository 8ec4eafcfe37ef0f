/// Hot keys: the table that turns the codes of chosen keys into small numbers.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr int32_t kNoHotKey = -1;

/// Replaces the key of the event record by the number of its hot key, counted from 1, or by kNoHotKey.
void hotkeylookup_();

}  // namespace vexo
