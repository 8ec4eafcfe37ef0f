/*
 * Answers which table entry is closest to a colour by comparing it with a short list for its part
 * of the colour cube. The constructor copies the distinct colours, and a cell's list is worked out
 * at the first lookup there and kept, so later changes to the table do not reach an existing
 * object.
 */
#include "raster/images/nearest_colours.h"

#include <algorithm>

#include "kernel/colour/colour_table.h"

namespace vexo {
namespace {

constexpr int32_t kCellSide = 8;
constexpr int32_t kCellsAlong = 256 / kCellSide;

// Red 20, green 100 and blue 255 lie in steps 2, 12 and 31, which gives cell (2 * 32 + 12) * 32 +
// 31 = 2463.
size_t cellOf(int32_t colour) {
  return (redOf(colour) / kCellSide * kCellsAlong + greenOf(colour) / kCellSide) * kCellsAlong +
         blueOf(colour) / kCellSide;
}

struct DistanceRange {
  int32_t least = 0;
  int32_t most = 0;
};

/// From a colour to the colours of the cell that holds `member`.
DistanceRange distancesToCell(int32_t colour, int32_t member) {
  DistanceRange range;
  for (const auto channel : {redOf, greenOf, blueOf}) {
    // For 20 against a cell of 48 to 55, the channel adds 28 to the least and 35 to the most.
    const int32_t aboveLow = channel(colour) - channel(member) / kCellSide * kCellSide;
    const int32_t aboveHigh = aboveLow - (kCellSide - 1);
    range.least += std::max({-aboveLow, aboveHigh, 0});
    range.most += std::max(aboveLow, -aboveHigh);
  }
  return range;
}

}  // namespace

NearestColours::NearestColours(int32_t highest) : cells_(kCellsAlong * kCellsAlong * kCellsAlong) {
  for (int32_t index = 0; index <= std::clamp(highest, 0, kColourTableSize - 1); ++index) {
    const int32_t colour = trueColourOf(colourtable_.entries[index]);
    if (std::ranges::find(distinct_, colour, &Entry::colour) == distinct_.end()) distinct_.push_back({colour, index});
  }
}

// Some entry lies within `assured` of every colour in the cell, so one whose least distance is
// greater cannot win; an equal one stays, as it may tie. Entry 0 is always copied, so the result
// is never empty and an empty cell means one not yet filled.
NearestColours::Entries NearestColours::candidatesAround(int32_t colour) const {
  int32_t assured = kLargestInteger;
  for (const Entry& entry : distinct_) assured = std::min(assured, distancesToCell(entry.colour, colour).most);
  Entries candidates;
  for (const Entry& entry : distinct_) {
    if (distancesToCell(entry.colour, colour).least <= assured) candidates.push_back(entry);
  }
  return candidates;
}

int32_t NearestColours::indexFor(int32_t colour) {
  Entries& candidates = cells_[cellOf(colour)];
  if (candidates.empty()) candidates = candidatesAround(colour);
  // With the index in the low part of the score, a tie goes to the lower index and the loop needs no branch.
  int32_t best = kLargestInteger;
  for (const Entry& entry : candidates) {
    best = std::min(best, colourDistance(entry.colour, colour) * kColourTableSize + entry.index);
  }
  return best % kColourTableSize;
}

}  // namespace vexo
