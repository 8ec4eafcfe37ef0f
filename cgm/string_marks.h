/// How the library marks, in its own metafiles, the elements that draw one string: application data that other
/// readers pass over. A mark that begins a string is followed by an empty TEXT at the point that the string is placed
/// by, so that the point is written as every position is.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo::cgm {

inline constexpr int32_t kStringMarkIdentifier = 7393;
/// The string's point moves with the program's transformation.
inline constexpr std::string_view kStringBegins = "STRING";
/// The point is where a text block's line starts, which no transformation moves.
inline constexpr std::string_view kBlockLineBegins = "STRING AT TEXT BLOCK";
inline constexpr std::string_view kStringEnds = "END OF STRING";

}  // namespace vexo::cgm
