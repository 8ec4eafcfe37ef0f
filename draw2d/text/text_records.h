/// What the text routines post to the segment store.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vexo {

/// How a recorded text is drawn again.
enum class TextKind : int32_t {
  Characters = 1,   ///< `drawLatin1`
  CentredChar = 2,  ///< `centredcharout_`
  String = 3,       ///< `stringout_`
  PolylineTo = 4,   ///< `stringpolylineto_`
  PolylineBy = 5,   ///< `stringpolylineby_`
  Fitted = 6,       ///< `fitstringout_`
};

/// Starts a text output: brings the attributes up to date and posts StoreOp::Text with the integers `kind` and
/// `second` (the point count of a path, or the fit mode). Its reals are the user current point, `reals` and
/// `moreReals`: the x and then the y values of a path, or x1, y1, x2, y2 of a fit.
/// Returns false, after reporting it, when they are too many to record.
bool textstart_(TextKind kind, std::string_view text, int32_t second = 0, std::span<const float> reals = {},
                std::span<const float> moreReals = {});

// The requests below name in `value` what has changed; the store reads the new setting from the state blocks.

/// The low three bits of a StoreOp::CharacterAttributes request. The bits above carry a mode.
enum class CharacterItem : int32_t {
  Size,
  StringAngle,
  ItalicAngle,
  Mode,
  HardwareSize,
  TransformMode,
  All,
  EscapeChar
};
enum class TextBlockItem : int32_t { ExponentSizes = 1, Interline, Justification, ZeroStyle, Underscore, Origin, All };
enum class FontItem : int32_t { Number = 1, FillStyle, Form, Spacing, Weight };

void recordItem(CharacterItem item, int32_t mode = 0);
void recordItem(TextBlockItem item);
void recordItem(FontItem item);

}  // namespace vexo
