/// Colour tables, and the indexes that are found for direct colours.
#include <algorithm>

#include "cgm/reader/input.h"
#include "cgm/reader/replay.h"
#include "kernel/colour/colour_table.h"
#include "vexo_fortran.h"

namespace vexo::cgm::reader {
namespace {

// Indexes up to this one count as taken from the start, so the first colour allocated gets 11.
constexpr int32_t kStandardColours = 10;

struct Match {
  Components colour{};
  int32_t index = 0;
  // An unused slot has 0 while the allocation starts at 1, so its zeroed colour is not mistaken
  // for an answer.
  uint64_t epoch = 0;
};

struct ColourAllocation {
  int32_t mark = kStandardColours;  ///< the highest index that is taken
  /// Finding an index enquires the whole palette, so answers are kept. Only those of the present epoch count.
  std::array<Match, 1021> matches{};
  uint64_t epoch = 1;
};
ColourAllocation cgmcolours_;

Rgb cgmrgb_(const Components& colour) {
  const auto intensity = [&colour](size_t i) {
    // Components are compared as unsigned numbers, so a stored -1 stands for 4294967295.
    const auto level = [i](const Components& of) -> double { return static_cast<uint32_t>(of[i]); };
    const double low = level(cgmdescriptors_.colourMinimum), high = level(cgmdescriptors_.colourMaximum);
    // With limits 0 and 255, a level of 51 gives 0.2. Equal limits would divide by zero and give 0
    // instead.
    return high == low ? 0.0f : static_cast<float>((level(colour) - low) / (high - low));
  };
  return {intensity(0), intensity(1), intensity(2)};
}

void define(int index, Rgb colour) { rgbdef_(&index, &colour.red, &colour.green, &colour.blue); }

Rgb realised(int index) {
  Rgb colour;
  rgbenq_(&index, &colour.red, &colour.green, &colour.blue);
  return colour;
}

/// The colour is tried in the first free index, to learn what the device makes of it.
int32_t matchOrAllocate(Rgb colour) {
  int32_t& mark = cgmcolours_.mark;
  define(mark + 1, colour);
  const Rgb shown = realised(mark + 1);
  // With the mark at 10 the trial goes into 11. If index 4 looks the same, 4 is returned and 11
  // stays free for the next trial; otherwise the mark moves to 11. Index 0, the background, is not
  // searched.
  for (int32_t index = mark; index >= 1; --index) {
    if (isSameColour(realised(index), shown)) return index;
  }
  return ++mark;
}

int32_t nearestIndex(Rgb colour, int32_t count) {
  int32_t nearest = 1;
  // Only a distance below 1 is accepted, so index 1 is the answer when nothing is nearer or the
  // count is 0. The lowest index wins a tie.
  float least = 1;
  for (int32_t index = 1; index <= count; ++index) {
    if (const float apart = intensityDistance(realised(index), colour); apart < least) {
      least = apart;
      nearest = index;
    }
  }
  return nearest;
}

int32_t cgmcolourindex_(const Components& colour) {
  int count = 0, mode = 0;
  colinf_(&count, &mode);
  count = std::min(count, kColourTableSize - 1);
  // matchOrAllocate writes to the index after the mark, which therefore has to be within the
  // count.
  const bool room = cgmcolours_.mark < count && vexo46_.definable();
  return room ? matchOrAllocate(cgmrgb_(colour)) : nearestIndex(cgmrgb_(colour), count);
}

}  // namespace

int32_t libraryColour(const Colour& colour) {
  if (!cgmdescriptors_.directColour) return colour.index;
  size_t hash = 0;
  for (const int32_t component : colour.direct) hash = hash * 65599 + static_cast<uint32_t>(component);
  Match& match = cgmcolours_.matches[hash % cgmcolours_.matches.size()];
  // Colours that share a slot displace each other, which costs another search but cannot give a
  // wrong answer, since the whole colour is compared.
  if (match.epoch != cgmcolours_.epoch || match.colour != colour.direct) {
    match = {colour.direct, cgmcolourindex_(colour.direct), cgmcolours_.epoch};
  }
  return match.index;
}

void defineBackground() {
  forgetMatchedColours();
  define(0, cgmrgb_(cgmdescriptors_.background));
}

void defineColourTable() {
  forgetMatchedColours();
  // Indexes up to the file's declared maximum belong to its table, so direct colours are allocated
  // above them.
  cgmcolours_.mark = std::max(cgmdescriptors_.maxColourIndex, 0);
  // Held in 64 bits so that counting past the largest 32-bit index does not overflow before
  // saturate limits it.
  int64_t index = cgmparams_.integers[0];
  for (const Colour& colour : cgmcells_.colours) define(saturate(index++), cgmrgb_(colour.direct));
}

void resetColourAllocation() {
  forgetMatchedColours();
  cgmcolours_.mark = kStandardColours;
}

// Outdates every kept match at once without clearing the slots.
void forgetMatchedColours() { ++cgmcolours_.epoch; }

}  // namespace vexo::cgm::reader
