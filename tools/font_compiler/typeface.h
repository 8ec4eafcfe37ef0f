/// A font on its way into VEXO.FON, and the two kinds of file that one can come from.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

namespace vexo::tools {

/// Glyph units from the character's origin on the baseline, y upward.
struct GridPoint {
  int x;
  int y;

  bool operator==(const GridPoint&) const = default;
};

using Stroke = std::vector<GridPoint>;

struct Glyph {
  int advance = 0;
  std::vector<Stroke> strokes;
};

/// Glyphs by Unicode character.
using Typeface = std::map<char32_t, Glyph>;

/// The character that the library's code (25 to 127) stands for.
constexpr char32_t characterOf(int code) {
  constexpr char32_t kGerman[] = U"äöüßÄÖÜ";
  if (code < ' ') return kGerman[code - 25];
  return code == 127 ? U'€' : static_cast<char32_t>(code);
}

/// What it takes to draw the missing characters of a Hershey font in keeping with the rest.
struct HersheyStyle {
  const char* name;  ///< of the file, less ".jhf"
  int stemLines;     ///< lines side by side in a stem
  bool slanted = false;
  const char* latin = nullptr;  ///< for a Greek font, the one that lends it Latin letters
};

// Both throw std::runtime_error for a file that is missing or damaged.

/// Reads a Hershey font and adds the umlauts, the sharp s and the euro sign. Capitals are 21 units high.
Typeface readHersheyFont(const std::filesystem::path& folder, const HersheyStyle& style);

/// Reads a TrueType font, scaled to the given height of capitals. Every stroke is a closed contour.
Typeface readOutlineFont(const std::filesystem::path& file, int capitalHeight);

}  // namespace vexo::tools
