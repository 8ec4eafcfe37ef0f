/// Colour values, the colour table and the device's colour capabilities.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vexo {

/// Intensities from 0 to 1.
struct Rgb {
  float red = 0;
  float green = 0;
  float blue = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

/// A colour value is an index into the table, or this flag with red, green and blue bytes below it.
inline constexpr int32_t kTrueColourFlag = 0x1000000;
inline constexpr int32_t kColourTableSize = 1024;

constexpr bool isTrueColour(int32_t colour) { return (colour & kTrueColourFlag) != 0; }
constexpr bool isColourIndex(int32_t colour) { return colour >= 0 && colour < kColourTableSize; }
constexpr uint8_t redOf(int32_t colour) { return static_cast<uint8_t>(colour >> 16); }
constexpr uint8_t greenOf(int32_t colour) { return static_cast<uint8_t>(colour >> 8); }
constexpr uint8_t blueOf(int32_t colour) { return static_cast<uint8_t>(colour); }
constexpr int32_t trueColour(uint8_t red, uint8_t green, uint8_t blue) {
  return kTrueColourFlag | red << 16 | green << 8 | blue;
}

struct ColourTable {
  std::array<Rgb, kColourTableSize> entries = {{
      {0.6f, 0.6f, 0.6f},  // grey
      {0, 0, 0},           // black
      {1, 0, 0},           // red
      {1, 0.5f, 0},        // orange
      {1, 1, 0},           // yellow
      {0, 1, 0},           // green
      {0, 1, 1},           // cyan
      {0, 0, 1},           // blue
      {1, 0, 1},           // magenta
      {0.6f, 0.3f, 0},     // brown
      {1, 1, 1},           // white
  }};
  int32_t highestDefined = 10;
  /// Colour 0 as the device opened with it, until the program defines colour 0. A replayed saved drawing may
  /// define its own, which is not the colour of this paper.
  std::optional<Rgb> deviceBackground;
};
inline ColourTable colourtable_;

/// Colour modes that drivers declare.
inline constexpr int32_t kPaletteColourMode = 3;
inline constexpr int32_t kTrueColourMode = 4;

struct ColourState {
  Rgb rgb;                  ///< operand of ColourDefine, answer of ColourEnquire
  int32_t colourCount = 0;  ///< the highest index in use
  int32_t colourMode = 0;   ///< by magnitude: 1 fixed colours, 2 and 3 definable, 4 true colour; negative for greys
  int32_t deviceColourCount = 0;
  int32_t deviceColourMode = 0;
  bool truecoloursTakeFreeEntries = false;  ///< a device of indexed colours defines new true colours in unused entries
  bool truecoloursChoiceOfDevice = false;   ///< a device of indexed colours takes a true colour and chooses for it

  constexpr bool definable() const { return colourMode >= 2 || colourMode <= -2; }
  constexpr bool takesTrueColour() const { return colourMode >= kTrueColourMode || colourMode <= -kTrueColourMode; }
};
inline ColourState vexo46_;

}  // namespace vexo
