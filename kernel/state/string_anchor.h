/// Which string the characters that reach a device belong to, and the point that the string is placed by. A device
/// that keeps a drawing for a later replay keeps these, so that the replay can place each string as a program would,
/// where no geometry of the pieces could tell it.
#pragma once

#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

struct StringAnchor {
  uint32_t serial = 0;  ///< one more for each string; the pieces of one string share it
  Point2 device;        ///< the point the string is justified about, in device units
  float z = 0;
  /// The point is where the program put it without the transformation, as a text block puts its lines.
  bool untransformed = false;
  int32_t depth = 0;  ///< of the string layouts in progress; their pieces are one string
  /// Where the last string left the pen, in transformed coordinates: a string from there goes on with it.
  Point2 penAfter;
  Point2 penAfterOnDevice;
  bool penAfterKnown = false;
  /// A text block's steps to its next line, while characters do not follow the transformation, and the last of them
  /// in device units: a device that keeps a string may place a line by the one before, as the block does.
  uint32_t lineSteps = 0;
  Point2 lineStep;
};
inline StringAnchor stringanchor_;

}  // namespace vexo
