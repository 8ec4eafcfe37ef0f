/// A rectangle of a program's pixel array, in the packing and storage order of pixelstate_.
#pragma once

#include <cstdint>

#include "kernel/state/pixel_state.h"

namespace vexo {

/// Array indexes along x or y, counted from 1 as the program counts them, in the order in which they are visited.
struct IndexRun {
  int32_t first = 1;
  int32_t count = 0;
  int32_t step = 1;    ///< +1 or -1
  int64_t stride = 1;  ///< elements from one index to the next higher

  constexpr int32_t index(int32_t place) const { return first + place * step; }
  constexpr IndexRun reversed() const { return {index(count - 1), count, -step, stride}; }

  /// A pixel's element is the sum of this along x and along y.
  constexpr int64_t offset(int32_t place) const { return (index(place) - 1) * stride; }
};

struct ArrayArea {
  int32_t nx = 0, ny = 0;          ///< the array's dimensions
  int32_t firstX = 0, firstY = 0;  ///< from 1
  int32_t width = 0, height = 0;

  /// Reports the error and gives false unless this is an area of the array. The runs need one that is.
  [[nodiscard]] bool check(const int32_t* array) const;

  IndexRun xRun() const;
  IndexRun yRun() const;
};

inline constexpr int32_t kPixelKinds = 8;
inline constexpr int32_t kWordBits = 32;

int32_t packedPixel(const int32_t* array, int64_t element);

/// Elements count pixels from 0, whether or not they are packed.
inline int32_t pixelOf(const int32_t* array, int64_t element) {
  return pixelstate_.fieldWidth == 0 ? array[element] : packedPixel(array, element);
}
void storePixel(int32_t* array, int64_t element, int32_t value);

}  // namespace vexo
