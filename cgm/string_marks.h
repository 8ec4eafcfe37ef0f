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
/// Follows the mark that begins a string whose point lies off the picture, with how far it lies, in VDC along x and y,
/// from the empty TEXT, which is then at the nearest point of the picture: a transformation may yet bring the string's
/// letters onto the paper, and a TEXT off the extent is a doubtful element to every reader.
inline constexpr std::string_view kPointOffPicture = " OFF THE PICTURE BY ";

/// Marks that other readers, and the library's before them, pass over: this one comes before the empty TEXT of a
/// string's point, where the string starts a text block's next line, or within a string, where it goes on to a new
/// line. It says how far, in VDC along x and y, the line's point lies from the point of the line it steps from, which
/// a reader places as the program's text block does; and how far that point lies off the picture, if it does.
inline constexpr int32_t kLineMarkIdentifier = 7394;
inline constexpr std::string_view kNextLineBy = "NEXT LINE BY ";

}  // namespace vexo::cgm
