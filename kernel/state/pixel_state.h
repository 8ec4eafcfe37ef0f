/// How pixel arrays are packed, and how pixel areas are turned, scaled, repeated and shown.
#pragma once

#include <cstdint>

namespace vexo {

/// Which field of a packed word holds its first pixel.
enum class PackingOrder : int32_t { LowFirst = -1, Unset = 0, HighFirst = 1 };

enum class PixelTurn : int32_t { None = 0, Anticlockwise = 1, Half = 2, Clockwise = 3 };

enum class PixelDisplay : int32_t { Nothing = 0, Pixels = 1, Outline = 2 };

struct PixelState {
  int32_t fieldWidth = 0;  ///< bits; 0 means one pixel a word
  int32_t bitsUsed = 0;    ///< low-order bits of a field that carry the value
  int32_t fieldsPerWord = 0;
  PackingOrder packingOrder = PackingOrder::Unset;  ///< outlives a nomination
  int32_t kind = 1;                                 ///< 1 to 8: storage order and directions of an array
  int32_t valueLimit = 0;                           ///< largest pixel value in an indexed colour mode
  PixelTurn turn = PixelTurn::None;
  float xScale = 1;  ///< device pixels per array pixel
  float yScale = 1;
  bool replicating = false;
  int32_t xReplication = 0;  ///< device pixels; negative runs leftwards
  int32_t yReplication = 0;  ///< device pixels; negative runs upwards
  PixelDisplay display = PixelDisplay::Pixels;
  /// The cell array on its way to the device was given by its upper left and lower right corners, or the reverse: a
  /// store that is replayed under a turn needs to know which of the rectangle's corners are the program's.
  bool fallingCorners = false;
};
inline PixelState pixelstate_;

}  // namespace vexo
