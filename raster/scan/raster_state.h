/// The page that the scan converter draws on. Columns count from 0 at the left, rows from 0 at the top.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

struct Pixel {
  int32_t x = 0;
  int32_t y = 0;
  friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A view of pixel values in rows from the top. An empty one contains no pixel.
struct PixelSurface {
  int32_t* values = nullptr;
  int32_t width = 0;
  int32_t height = 0;

  constexpr bool contains(Pixel p) const { return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height; }
  constexpr int32_t* row(int32_t y) const { return values + int64_t{y} * width; }
  constexpr int32_t& operator[](Pixel p) const { return row(p.y)[p.x]; }
};

/// Values of vexo10_.turned.
inline constexpr int32_t kTurnedSideways = 0;
inline constexpr int32_t kTurnedUpright = 1;
inline constexpr int32_t kTurnedUpsideDown = 2;

/// A writer with more colours than this stores true colours.
inline constexpr int32_t kMostIndexedColours = 256;

struct RasterState {
  // Declared by the writer at RasterOp::Initialise.
  int32_t bandHeight = 1;  ///< the rows that it holds at once
  Point2 pixelsPerMm;
  Point2 extents;  ///< of the largest paper, millimetres
  int32_t writerColours = 0;
  std::array<int32_t, kMostIndexedColours + 1> colourMap{};  ///< the pixel value of each colour index

  /// A writer may lend its store while that stays where it is. Pixels are then put there without a call.
  PixelSurface lentStore;

  // The page. Its image is one pixel wider and taller, since both edges of the paper are drawn.
  int32_t width = 0;
  int32_t height = 0;
  int32_t bandCount = 0;  ///< 0 when the page fits in one band, and lines are drawn as they arrive
  float scale = 1;        ///< millimetres in a picture unit
  float yResolution = 1;  ///< as vexo10_.resolution, along y
  Pixel pen;
  int32_t lowestRow = 0;  ///< that the pen or a row of pixels has reached
};
inline RasterState rasterstate_;

}  // namespace vexo
