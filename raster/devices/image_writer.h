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
  Point2 paper;  ///< millimetres
  int32_t background = 0;
  int32_t longestSide = 0;  ///< that the file can describe
  int64_t largestData = 0;  ///< bytes of rows in true colour that the header can count; 0 for no such count
  bool usesCodec = false;   ///< the file is written by name, in true colour, and not through the channel

  void (*write)(const PixelSurface& image) = nullptr;
};

/// Carries out the operation in rastercall_. The traits are taken at RasterOp::Initialise.
void runImageWriter(const WriterTraits& traits);

}  // namespace vexo
