/// Defining colours, and converting between indexes and true colours.
#pragma once

#include <cstdint>

#include "kernel/geometry/numeric.h"
#include "kernel/state/colour_state.h"

namespace vexo {

/// Defines an index on the device and keeps the colour that it realised. Does nothing where colours are fixed.
void definecolour_(int32_t index, Rgb colour);

/// Takes over the colours that a newly opened device already has.
void readdevicecolours_();

/// An index or a true colour, in the form that the device takes.
int32_t devicecolour_(int32_t colour);

/// The true-colour value of these intensities; a grey unless the device shows colours.
int32_t packtruecolour_(Rgb colour);

/// The same whatever the device shows.
int32_t trueColourOf(Rgb colour);

constexpr Rgb unpackTrueColour(int32_t colour) {
  return {redOf(colour) / 255.0f, greenOf(colour) / 255.0f, blueOf(colour) / 255.0f};
}

/// How far apart two true colours are: the sum of the differences of their bytes.
constexpr int32_t colourDistance(int32_t a, int32_t b) {
  return magnitude(redOf(a) - redOf(b)) + magnitude(greenOf(a) - greenOf(b)) + magnitude(blueOf(a) - blueOf(b));
}

/// How far apart two sets of intensities are; always less than 1.
float intensityDistance(Rgb a, Rgb b);

/// Whether two realised colours differ by no more than rounding.
inline bool isSameColour(Rgb a, Rgb b) { return intensityDistance(a, b) < 1e-5f; }

/// The first of the indexes 0 to `highest` that come closest to a true colour.
int32_t nearestcolour_(int32_t highest, int32_t colour);

/// A pixel value of an indexed device, whose pixels take 0 to `limit`, for an index of the program's.
struct PixelIndex {
  int32_t value = 0;
  bool changed = false;  ///< to another colour than the program asked for
};

/// An entry of the colour table beyond the limit goes by its colour, to the entry within the limit that holds it, or
/// else the nearest; other values beyond the limit are cut to it. It searches the table, so callers keep the answer.
PixelIndex pixelindexof_(int32_t index, int32_t limit);

}  // namespace vexo
