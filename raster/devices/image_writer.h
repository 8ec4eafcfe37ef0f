/// The second level of the five image-file devices: it holds the whole image, and writes it when the first frame ends.
#pragma once

#include <cstdint>
#include <string_view>

#include "raster/scan/raster_state.h"

namespace vexo {

/// What the writers of one family of formats have in common.
struct WriterTraits {
  std::string_view configKey;  ///< names the output unit in VEXO.CON
  int32_t deviceNumber = 0;
  int32_t typeCode = 0;
  int32_t colours = 0;
  Point2 paper;        ///< millimetres
  float rounding = 0;  ///< added to a side, in pixels, before it is truncated
  int32_t background = 0;
  int32_t longestSide = 0;  ///< that the file can describe
  bool usesCodec = false;   ///< the file is written by name, in true colour, and not through the channel

  void (*write)(const PixelSurface& image) = nullptr;
};

/// Carries out the operation in rastercall_. The traits are taken at RasterOp::Initialise.
void runImageWriter(const WriterTraits& traits);

}  // namespace vexo
