/// Turning the colours of an image into the library's colour values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "kernel/state/colour_state.h"
#include "raster/images/nearest_colours.h"

namespace vexo {

enum class ColourOption : int32_t {
  Offset = 0,   ///< palette entry i is colour base + i
  Define = 1,   ///< the image's colours are defined from the base on, or taken as true colours
  Nearest = 2,  ///< each is the nearest colour of the table
};

struct ImageOptions {
  ColourOption option = ColourOption::Nearest;
  int32_t base = 0;
  int32_t highest = 0;  ///< the last index that the image may use
};

/// Lives for the reading of one image: first its palette, then its pixels. Colours go in as true colours.
class ColourMatcher {
 public:
  explicit ColourMatcher(const ImageOptions& options);

  /// An image without a palette gives the Offset option nothing to count.
  bool takesDirectColour() const { return options_.option != ColourOption::Offset || vexo46_.takesTrueColour(); }

  /// Entries beyond the size of the colour table are ignored.
  void imagepalettecolour_(int32_t entry, int32_t colour);

  /// Replace palette entries, or true colours, by colour values.
  void matchEntries(std::span<int32_t> pixels) const;
  void matchColours(std::span<int32_t> pixels);

 private:
  int32_t imagepixelcolour_(int32_t colour);
  int32_t defineUnlessPresent(int32_t colour);

  ImageOptions options_;
  std::array<int32_t, kColourTableSize> paletteMap_{};
  int32_t lastDefined_;                           ///< pixels define their colours after this index
  std::unordered_map<int32_t, int32_t> defined_;  ///< the index found for each colour met while there was room
  std::optional<NearestColours> nearest_;         ///< made once the table can no longer change
  int32_t lastColour_ = -1;
  int32_t lastValue_ = -1;
};

}  // namespace vexo
