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
  /// And it is a later line of a text block, which steps from the block's first line as the characters stand.
  bool laterBlockLine = false;
  int32_t depth = 0;  ///< of the string layouts in progress; their pieces are one string
  /// Where the last string left the pen, in transformed coordinates: a string from there goes on with it.
  Point2 penAfter;
  Point2 penAfterOnDevice;
  bool penAfterKnown = false;
};
inline StringAnchor stringanchor_;

}  // namespace vexo
