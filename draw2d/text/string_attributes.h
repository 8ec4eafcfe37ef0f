/// What the escape sequences of a string do to the character attributes, wherever the string is placed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "draw2d/text/escapes.h"
#include "draw2d/text/string_extent.h"
#include "kernel/geometry/point.h"

namespace vexo {

inline constexpr int32_t kJustifyLeft = -1;
inline constexpr int32_t kJustifyCentre = 0;
inline constexpr int32_t kJustifyRight = 1;

/// The part of a line that lies before the point it is justified about: none, half or all.
float justifiedShare();

/// Latin-1 text in the codes that the characters in force need: a stroked font keeps its German
/// letters and its currency sign elsewhere. The attributes must be up to date.
ShortString inOutputCodes(std::string_view latin1);

/// The step along and up the characters that opens a script on text of the given size. `nested` says
/// that a script is open already.
Point2 scriptShift(StyleEscape script, bool nested, Point2 size);

/// Reads a string piece by piece and gives the attributes the values that its escapes ask for. When
/// it goes out of scope they are as before, except for a font that the string asked to keep.
class StyledString {
 public:
  /// Brings the attributes up to date.
  explicit StyledString(std::string_view text);
  ~StyledString();
  StyledString(const StyledString&) = delete;
  StyledString& operator=(const StyledString&) = delete;

  bool finished() const { return scan_.endflag; }

  /// Selects the font of the next piece, and the string's own size and slant if it starts a line.
  TextPiece nextPiece();

  /// Changes the attributes as the escape that ended a piece asks.
  void apply(StyleEscape style);

  /// Width and height of the characters outside scripts.
  Point2 size() const { return size_; }

  /// The width of the latest piece's line; none for left-justified text, which need not be measured.
  std::optional<float> lineWidth() const { return extent_ ? std::optional(extent_->lineWidths[line_]) : std::nullopt; }

 private:
  void endScripts();

  StringScan scan_;
  std::optional<StringExtent> extent_;
  size_t line_ = 0;
  Point2 size_;
  Point2 requestedSize_;
  float italicangle_;
  int32_t weight_;
  bool underscore_;
  bool inScript_ = false;
};

}  // namespace vexo
