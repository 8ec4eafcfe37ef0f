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

/// Marks that other readers, and the library's before them, pass over: within a string, one comes before the elements
/// of each character that the library strokes or fills, with the cell that the string's clip tests, and one after the
/// last, before the string's own lines such as its underline. The cell is given by three corners, in VDC along x and
/// y: the bottom of its start, the bottom of its end, a whole advance along, and the top of its start. A reader that
/// takes the string across an edge leaves out each character whose cell the edge cuts, as a string is clipped, and
/// keeps the underline under those it keeps.
inline constexpr int32_t kCellMarkIdentifier = 7395;
inline constexpr std::string_view kCellAt = "CHARACTER CELL ";
/// The built-in glyphs end short of their advance, by `kBuiltinGlyphGap` of it, where their cell is tested.
inline constexpr std::string_view kBuiltinCellAt = "BUILT-IN CHARACTER CELL ";
inline constexpr std::string_view kNoCell = "NO CHARACTER CELL";

/// Marks that other readers, and the library's before them, pass over: within a string, one says that the lines that
/// follow, of its underline or its strokes, have a width weighed for the size of its characters on the paper, with
/// the boldness that gave, a step of weight for each 8 mm, and how many VDC units a millimetre of that size took; and
/// one says when they no longer have. A reader that draws the characters at another size on its paper can weigh the
/// width again for that size, as the program's own characters are weighed.
inline constexpr int32_t kPenMarkIdentifier = 7396;
inline constexpr std::string_view kPenWeighedBy = "PEN WEIGHED BY ";
inline constexpr std::string_view kPenVdcPerMillimetre = " AT VDC A MILLIMETRE ";
inline constexpr std::string_view kPenNotWeighed = "PEN NOT WEIGHED";

}  // namespace vexo::cgm
