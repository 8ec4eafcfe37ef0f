/// Which string the characters that reach a device belong to, and the point that the string is placed by. A device
/// that keeps a drawing for a later replay keeps these, so that the replay can place each string as a program would,
/// where no geometry of the pieces could tell it.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/geometry/point.h"

namespace vexo {

/// The built-in glyphs end this fraction of their advance before the next one starts, and a string's end is tested
/// that much short of it.
inline constexpr float kBuiltinGlyphGap = 0.3333f;

/// The cell of a character that the library strokes or fills, in device units: the edge of its start from the bottom
/// corner up, and the bottom corner of its end, a whole advance along. Text is clipped by whole cells; a device that
/// keeps strokes for a later replay keeps the cells too, so that the replay can leave out whole characters as well.
struct CharacterCell {
  Point2 start;
  Point2 end;
  Point2 top;            ///< above `start`
  float baseline = 0;    ///< how far up from `start` to `top` the baseline lies
  bool builtin = false;  ///< its end is tested short by `kBuiltinGlyphGap` of the advance
};

/// What the clip left of a run of characters, along its baseline from where the run began, in the units of its length.
struct KeptRun {
  float from = 0;
  float to = 0;
  bool any = false;    ///< some character is left
  bool whole = false;  ///< every character is
};

struct StringAnchor {
  uint32_t serial = 0;  ///< one more for each string; the pieces of one string share it
  Point2 device;        ///< the point the string is justified about, in device units
  Point2 point;         ///< the same in transformed coordinates
  float z = 0;
  /// The point is where the program put it without the transformation, as a text block puts its lines.
  bool untransformed = false;
  /// And it is a later line of a text block, which steps from the block's first line as the characters stand.
  bool laterBlockLine = false;
  int32_t depth = 0;  ///< of the string layouts in progress; their pieces are one string
  /// Where the last string left the pen, in transformed coordinates: a string from there goes on with it.
  Point2 penAfter;
  Point2 penAfterOnDevice;
  bool penAfterKnown = false;
  /// The character whose strokes and fills are drawn now, none between characters; one more serial for each change.
  std::optional<CharacterCell> cell;
  uint32_t cellSerial = 0;
  /// A text block's steps to its next line, while characters do not follow the transformation, and the last of them
  /// in device units: a device that keeps a string may place a line by the one before, as the block does.
  uint32_t lineSteps = 0;
  Point2 lineStep;
  /// Of the last run clipped by whole characters: a replay that keeps a string's underline as lines, apart from the
  /// characters that the device draws, cuts it to the characters left.
  std::optional<KeptRun> keptOfRun;
  /// While the pen of a string's underline or strokes is weighed for the size of its characters on the paper: the
  /// boldness that it gave, a step of weight for each 8 mm. A device that keeps the drawing for a replay at another
  /// size keeps it, so that the replay can weigh the pen for the size there; one more serial for each change.
  std::optional<float> penBoldness;
  uint32_t penSerial = 0;
  /// The anchor of the string that a text block started by a new line goes on from, or the pen where no string was,
  /// in transformed coordinates: the block's lines move with it, as the transformation moved it. None where that was
  /// placed without the transformation.
  std::optional<Point2> blockAnchor;
};
inline StringAnchor stringanchor_;

}  // namespace vexo
