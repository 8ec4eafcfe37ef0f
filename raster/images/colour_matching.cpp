/*
 * Turns image colours into colour values by offset, by definition or by nearest match. A palette
 * image passes its entries to imagepalettecolour_ before matchEntries looks its pixels up; direct
 * colours go through matchColours, which looks up a run of equal pixels once. Defining for pixels
 * climbs from the base to the highest permitted index, after which the nearest colour serves.
 */
#include "raster/images/colour_matching.h"

#include <algorithm>

#include "kernel/colour/colour_table.h"

namespace vexo {

// With base 0, the first index that pixels may define is 1; with a negative base it is 0.
ColourMatcher::ColourMatcher(const ImageOptions& options)
    : options_(options), lastDefined_(std::max(options.base, -1)) {}

void ColourMatcher::imagepalettecolour_(int32_t entry, int32_t colour) {
  if (!isColourIndex(entry)) return;
  const int32_t index = saturate(int64_t{options_.base} + entry);
  const bool defining = options_.option == ColourOption::Define;
  if (options_.option == ColourOption::Offset) {
    paletteMap_[entry] = index;
  } else if (defining && vexo46_.takesTrueColour()) {
    paletteMap_[entry] = packtruecolour_(unpackTrueColour(colour));
  } else {
    // The nearest colour is sought even after defining, so an entry whose index is out of range
    // still gets a value.
    if (defining && index >= 0 && index <= options_.highest) definecolour_(index, unpackTrueColour(colour));
    paletteMap_[entry] = nearestcolour_(options_.highest, colour);
  }
}

void ColourMatcher::matchEntries(std::span<int32_t> pixels) const {
  // Each pixel must be a valid index of paletteMap_; entries that the palette never set give 0.
  for (int32_t& pixel : pixels) pixel = paletteMap_[pixel];
}

void ColourMatcher::matchColours(std::span<int32_t> pixels) {
  for (int32_t& pixel : pixels) {
    if (pixel != lastColour_) lastValue_ = imagepixelcolour_(pixel);
    lastColour_ = pixel;
    pixel = lastValue_;
  }
}

int32_t ColourMatcher::imagepixelcolour_(int32_t colour) {
  if (options_.option == ColourOption::Offset) return options_.base;
  if (options_.option == ColourOption::Define) {
    if (vexo46_.takesTrueColour()) return packtruecolour_(unpackTrueColour(colour));
    if (lastDefined_ < options_.highest && vexo46_.definable()) {
      const auto [known, isNew] = defined_.try_emplace(colour);
      if (isNew) known->second = defineUnlessPresent(colour);
      return known->second;
    }
  }
  if (!nearest_) nearest_.emplace(options_.highest);
  return nearest_->indexFor(colour);
}

/// The colour is tried at the next index, because only the device knows what it makes of it.
int32_t ColourMatcher::defineUnlessPresent(int32_t colour) {
  definecolour_(lastDefined_ + 1, unpackTrueColour(colour));
  const Rgb realised = vexo46_.rgb;
  // If lastDefined_ is 4 and entry 2 matches, 2 is returned and index 5 stays free for the next
  // trial.
  for (int32_t index = lastDefined_; index >= 0; --index) {
    if (isSameColour(colourtable_.entries[index], realised)) return index;
  }
  definecolour_(++lastDefined_, realised);
  return lastDefined_;
}

}  // namespace vexo
