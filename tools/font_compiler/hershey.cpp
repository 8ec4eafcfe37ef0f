#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "tools/font_compiler/typeface.h"

namespace vexo::tools {
namespace {

constexpr int kBaseline = 9;  // the files count y downward from the middle of the cell
constexpr int kSmallHeight = 14;
constexpr int kScriptSmallHeight = 9;
constexpr int kCapitalHeight = 21;
constexpr double kSlant = 0.3;

/// Coordinates are letters counted from 'R'. The first pair gives the left and right edge; " R" lifts the pen.
Glyph parseGlyph(std::string_view pairs) {
  const int left = pairs[0] - 'R';
  Glyph glyph{.advance = pairs[1] - pairs[0], .strokes = {}};
  bool lifted = true;
  for (size_t at = 2; at + 1 < pairs.size(); at += 2) {
    if (pairs[at] == ' ') {
      lifted = true;
      continue;
    }
    if (std::exchange(lifted, false)) glyph.strokes.emplace_back();
    glyph.strokes.back().push_back({pairs[at] - 'R' - left, kBaseline - (pairs[at + 1] - 'R')});
  }
  return glyph;
}

/// A line is a glyph number in five columns, the count of pairs in three, and the pairs. They come in ASCII order.
Typeface parseFile(const std::filesystem::path& folder, std::string_view name) {
  constexpr size_t kPairsColumn = 8;
  const std::filesystem::path file = folder / (std::string(name) + ".jhf");
  std::ifstream in(file);
  Typeface face;
  for (char32_t character = ' '; character <= '~'; ++character) {
    std::string line;
    if (!std::getline(in, line) || line.size() < kPairsColumn + 2 ||
        line.size() != kPairsColumn + 2 * std::stoul(line.substr(5, 3))) {
      throw std::runtime_error("cannot read " + file.string());
    }
    face[character] = parseGlyph(std::string_view(line).substr(kPairsColumn));
  }
  return face;
}

void addShifted(Glyph& glyph, const std::vector<Stroke>& strokes, GridPoint by) {
  for (Stroke stroke : strokes) {
    for (GridPoint& p : stroke) p = {p.x + by.x, p.y + by.y};
    glyph.strokes.push_back(std::move(stroke));
  }
}

/// Puts right the few glyphs that are faulty in the published files.
void repair(Typeface& face, const std::filesystem::path& folder, std::string_view name) {
  if (name == "rowmant" && face['J'].advance == 0) face['J'].advance = 17;
  if (name == "timesr") {  // its stops are those of a smaller size, and float above the baseline
    const Typeface lender = parseFile(folder, "greekc");
    for (const char32_t stop : {'.', ',', ':', ';'}) face[stop] = lender.at(stop);
  }
  const Typeface roman = parseFile(folder, "timesr");
  if (name == "greekc") face['"'] = roman.at('"');  // a second semicolon
  face['^'] = roman.at('^');                        // an arrow in most of them
}

int leanAt(int y, const HersheyStyle& style) { return style.slanted ? static_cast<int>(std::lround(y * kSlant)) : 0; }

/// Two of the font's full stops, centred over the upper half of the letter.
Glyph withUmlaut(Glyph letter, const Glyph& stop, int letterHeight, const HersheyStyle& style) {
  int left = letter.advance;
  int right = 0;
  for (const Stroke& stroke : letter.strokes) {
    for (const GridPoint p : stroke) {
      if (2 * p.y < letterHeight) continue;
      left = std::min(left, p.x - leanAt(p.y, style));
      right = std::max(right, p.x - leanAt(p.y, style));
    }
  }
  const int y = letterHeight + 3;
  const int x = (left + right) / 2 + leanAt(y, style) - stop.strokes.front().front().x;
  const int apart = letterHeight == kScriptSmallHeight ? 2 : 3;
  addShifted(letter, stop.strokes, {x - apart, y});
  addShifted(letter, stop.strokes, {x + apart, y});
  return letter;
}

Glyph sharpS(const HersheyStyle& style) {
  // clang-format off
  Stroke line{{4, 0}, {4, 16}, {5, 19}, {6, 20}, {8, 21}, {10, 21}, {12, 20}, {13, 19}, {14, 17}, {14, 16},
              {13, 14}, {12, 13}, {9, 12}, {12, 11}, {14, 10}, {15, 9}, {16, 6}, {16, 5}, {15, 2}, {14, 1},
              {12, 0}, {10, 0}, {8, 1}};
  // clang-format on
  if (style.slanted) {
    line.front().y = -5;
    for (GridPoint& p : line) p.x += leanAt(p.y, style) - 2;
  }
  Glyph glyph{.advance = 18 + style.stemLines, .strokes = {}};
  for (int i = 0; i < style.stemLines; ++i) addShifted(glyph, {line}, {i, 0});
  return glyph;
}

/// A C with two bars, which need a little room on its left.
Glyph euroSign(const Glyph& letterC, const HersheyStyle& style) {
  constexpr int kRoom = 2;
  Glyph glyph{.advance = letterC.advance + kRoom, .strokes = {}};
  addShifted(glyph, letterC.strokes, {kRoom, 0});
  const int left = style.slanted ? 3 : 2;
  glyph.strokes.push_back({{left + (style.slanted ? 1 : 0), 12}, {left + 14, 12}});
  glyph.strokes.push_back({{left, 9}, {left + 12, 9}});
  return glyph;
}

}  // namespace

Typeface readHersheyFont(const std::filesystem::path& folder, const HersheyStyle& style) {
  const std::string_view name = style.name;
  Typeface face = parseFile(folder, name);
  repair(face, folder, name);

  const Typeface latin = style.latin != nullptr ? parseFile(folder, style.latin) : face;
  const int smallHeight = name == "scripts" ? kScriptSmallHeight : kSmallHeight;
  for (const auto& [umlaut, base] : {std::pair{U'ä', U'a'}, {U'ö', U'o'}, {U'ü', U'u'}}) {
    face[umlaut] = withUmlaut(latin.at(base), face['.'], smallHeight, style);
  }
  for (const auto& [umlaut, base] : {std::pair{U'Ä', U'A'}, {U'Ö', U'O'}, {U'Ü', U'U'}}) {
    face[umlaut] = withUmlaut(latin.at(base), face['.'], kCapitalHeight, style);
  }
  face[U'ß'] = sharpS(style);

  // With bars through it an ornate C is no longer a euro sign, so those fonts borrow a plainer one.
  const char* plain = name == "scripts" ? "timesi" : name == "gothiceng" ? "rowmant" : nullptr;
  face[U'€'] = euroSign(plain != nullptr ? parseFile(folder, plain).at('C') : latin.at('C'), style);
  return face;
}

}  // namespace vexo::tools
