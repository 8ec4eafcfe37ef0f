/// Cuts a displayed string into pieces at its escape sequences.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vexo {

/// No text routine looks past this many characters of its string.
inline constexpr size_t kMaxStringLength = 255;

/// Up to kMaxStringLength characters, held by value.
class ShortString {
 public:
  ShortString() = default;
  explicit ShortString(std::string_view text) : size_(text.copy(characters_.data(), characters_.size())) {}

  void append(char c) {
    if (size_ < characters_.size()) characters_[size_++] = c;
  }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {characters_.data(), size_}; }

 private:
  std::array<char, kMaxStringLength> characters_;
  size_t size_ = 0;
};

/// An escape that changes how the characters after it are placed or drawn.
enum class StyleEscape {
  None,
  Overscript,
  Superscript,
  Subscript,
  Advance,  ///< ends the scripts at the farthest point they reached
  Back,     ///< returns to where the last script began
  Underscore,
  SlantLeft,
  SlantAsSet,
  SlantRight,
  Bold,
};

constexpr bool opensScript(StyleEscape style) {
  return style == StyleEscape::Overscript || style == StyleEscape::Superscript || style == StyleEscape::Subscript;
}

/// The slant, in degrees, that the two slant escapes give.
inline constexpr float kEscapeSlant = 15;

/// A run of characters in one font and style on one line.
struct TextPiece {
  ShortString characters;                 ///< Latin-1; may be empty
  bool newlineflag = false;               ///< a new line starts before the characters
  StyleEscape style = StyleEscape::None;  ///< takes effect after the characters
};

/// The progress through one string. It owns a copy of the text, so that the text may come from a
/// buffer that drawing overwrites.
struct StringScan {
  explicit StringScan(std::string_view string) : text(string) {}

  void startIn(int32_t font) { ownFont = stringfont = font; }

  ShortString text;
  int32_t ownFont = 0;          ///< in force until an escape selects another
  int32_t stringfont = 0;       ///< font of the latest piece
  int32_t savedstringfont = 0;  ///< font to keep after the string; 0 for none
  size_t scanpos = 0;           ///< first character not yet read
  bool caseshift = false;       ///< capitals are turned into small letters
  bool endflag = false;         ///< the latest piece was the last
};

/// Decodes the next piece; call it until `scan.endflag` is set. A malformed sequence is reported as a
/// warning and its offending character is kept as a plain one.
TextPiece stringescapes_(StringScan& scan);

}  // namespace vexo
