#include "kernel/colour/colour_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/device/driver.h"
#include "kernel/geometry/numeric.h"

namespace vexo {
namespace {

bool showsOnlyGreys() { return vexo46_.colourMode < 0; }

Rgb greyOf(Rgb colour) {
  const float grey = (colour.red + colour.green + colour.blue) / 3;
  return {grey, grey, grey};
}

uint8_t byteOf(float intensity) { return static_cast<uint8_t>(std::clamp(nint(255 * intensity), 0, 255)); }

/// A true colour as the device shows it: in grey unless it shows colours.
int32_t shownTrueColour(uint8_t red, uint8_t green, uint8_t blue) {
  if (vexo46_.colourMode >= 1) return trueColour(red, green, blue);
  const auto grey = static_cast<uint8_t>((red + green + blue) / 3);
  return trueColour(grey, grey, grey);
}

/// Both colour operations take the index in ival and the intensities in vexo46_.
bool offerForIndex(DriverOp op, int32_t index) {
  vexo10_.ival = index;
  return offer(op);
}

/// The entry after the highest defined one, or where the program defined the last entry, the first that the device
/// holds no colour in (a device that holds one in each says so): 0 when there is none.
int32_t freeEntry(int32_t highest) {
  const int32_t last = std::min(vexo46_.colourCount, kColourTableSize - 1);
  if (highest < last) return highest + 1;
  for (int32_t index = 1; index <= last; ++index) {
    if (!offerForIndex(DriverOp::ColourEnquire, index)) return index;
  }
  return 0;
}

/// The entry that already holds the colour, else a free entry defined as it where the device asks for that, else the
/// nearest.
int32_t indexForTrueColour(int32_t colour) {
  const int32_t highest = colourtable_.highestDefined;
  const int32_t nearest = nearestcolour_(highest, colour);
  const bool exact = colourDistance(trueColourOf(colourtable_.entries[nearest]), colour) == 0;
  if (exact || !vexo46_.truecoloursTakeFreeEntries || !vexo46_.definable()) return nearest;
  // The operand of the definition is also what a program enquires with index -1.
  const Rgb kept = vexo46_.rgb;
  const int32_t free = freeEntry(highest);
  bool taken = false;
  if (free > 0) {
    definecolour_(free, unpackTrueColour(colour));
    taken = free > highest ? colourtable_.highestDefined > highest : offerForIndex(DriverOp::ColourEnquire, free);
  }
  vexo46_.rgb = kept;
  return taken ? free : nearest;
}

}  // namespace

int32_t trueColourOf(Rgb colour) { return trueColour(byteOf(colour.red), byteOf(colour.green), byteOf(colour.blue)); }

float intensityDistance(Rgb a, Rgb b) { return std::hypot(a.red - b.red, a.green - b.green, a.blue - b.blue) / 3; }

int32_t nearestcolour_(int32_t highest, int32_t colour) {
  int32_t nearest = 1;
  int32_t least = std::numeric_limits<int32_t>::max();
  for (int32_t index = 0; index <= std::min(highest, kColourTableSize - 1) && least > 0; ++index) {
    const int32_t distance = colourDistance(trueColourOf(colourtable_.entries[index]), colour);
    if (distance < least) {
      least = distance;
      nearest = index;
    }
  }
  return nearest;
}

PixelIndex pixelindexof_(int32_t index, int32_t limit) {
  const int32_t cut = std::max(std::min(index, limit), 0);
  const bool inTable = index >= 0 && index <= std::min(vexo46_.colourCount, kColourTableSize - 1);
  if (index == cut || !inTable || limit < 0) return {cut, index != cut};
  const int32_t colour = trueColourOf(colourtable_.entries[index]);
  const int32_t nearest = nearestcolour_(limit, colour);
  return {nearest, colourDistance(trueColourOf(colourtable_.entries[nearest]), colour) != 0};
}

void definecolour_(int32_t index, Rgb colour) {
  if (!vexo46_.definable()) return;
  vexo46_.rgb = showsOnlyGreys() ? greyOf(colour) : colour;
  if (isColourIndex(index)) colourtable_.entries[index] = vexo46_.rgb;
  if (!offerForIndex(DriverOp::ColourDefine, index)) return;

  colourtable_.highestDefined = std::clamp(index, colourtable_.highestDefined, kColourTableSize - 1);
  if (offerForIndex(DriverOp::ColourEnquire, index) && isColourIndex(index)) colourtable_.entries[index] = vexo46_.rgb;
}

void readdevicecolours_() {
  const int32_t last = std::min(vexo46_.colourCount, kColourTableSize - 1);
  for (int32_t index = 0; index <= last && offerForIndex(DriverOp::ColourEnquire, index); ++index) {
    if (showsOnlyGreys()) {
      vexo46_.rgb = greyOf(vexo46_.rgb);
      offerForIndex(DriverOp::ColourDefine, index);
    }
    colourtable_.entries[index] = vexo46_.rgb;
  }
}

int32_t devicecolour_(int32_t colour) {
  if (isTrueColour(colour)) {
    // A true colour passes as it is only where colours show, so that an image read in true colour turns grey too.
    if (!vexo46_.takesTrueColour() && !vexo46_.truecoloursChoiceOfDevice) return indexForTrueColour(colour);
    return shownTrueColour(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
  }
  if (!vexo46_.takesTrueColour()) return colour;
  return isColourIndex(colour) ? packtruecolour_(colourtable_.entries[colour]) : trueColour(0, 0, 0);
}

int32_t packtruecolour_(Rgb colour) {
  return shownTrueColour(byteOf(colour.red), byteOf(colour.green), byteOf(colour.blue));
}

}  // namespace vexo
