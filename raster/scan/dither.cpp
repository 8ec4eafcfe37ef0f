/*
 * Chooses an output value for a pixel from its colour or grey level and its place on the raster.
 * The place selects a threshold in a small square table that repeats across the page, so
 * neighbouring pixels of one shade come out differently and blend by eye. No state is kept between
 * calls.
 */
#include "raster/scan/dither.h"

#include <algorithm>
#include <array>

#include "kernel/geometry/numeric.h"

namespace vexo {
namespace {

constexpr int32_t kSpiralLevels = 16;
// Each number from 1 to 16 occurs once, so a test against n picks an exact count of the 16 pixels,
// and they grow outwards from the middle as a cluster.
constexpr uint8_t kSpiral[4][4] = {{7, 8, 9, 10}, {6, 1, 2, 11}, {5, 4, 3, 12}, {16, 15, 14, 13}};

constexpr int16_t kThresholds[16][16] = {
    {49, 57, 65, 73, 134, 142, 150, 158, 55, 63, 71, 79, 132, 140, 148, 156},
    {41, 1, 9, 81, 222, 230, 238, 166, 47, 7, 15, 87, 220, 228, 236, 164},
    {33, 25, 17, 89, 214, 254, 246, 174, 39, 31, 23, 95, 212, 252, 244, 172},
    {121, 113, 105, 97, 206, 198, 190, 182, 127, 119, 111, 103, 204, 196, 188, 180},
    {129, 137, 145, 153, 50, 58, 66, 74, 135, 143, 151, 159, 56, 64, 72, 80},
    {217, 225, 233, 161, 42, 2, 10, 82, 223, 231, 239, 167, 48, 8, 16, 88},
    {209, 249, 241, 169, 34, 26, 18, 90, 215, 255, 247, 175, 40, 32, 24, 96},
    {201, 193, 185, 177, 122, 114, 106, 98, 207, 199, 191, 183, 128, 120, 112, 104},
    {53, 61, 69, 77, 130, 138, 146, 154, 51, 59, 67, 75, 136, 144, 152, 160},
    {45, 5, 13, 85, 218, 226, 234, 162, 43, 3, 11, 83, 224, 232, 240, 168},
    {37, 29, 21, 93, 210, 250, 242, 170, 35, 27, 19, 91, 216, 256, 248, 176},
    {125, 117, 109, 101, 202, 194, 186, 178, 123, 115, 107, 99, 208, 200, 192, 184},
    {133, 141, 149, 157, 54, 62, 70, 78, 131, 139, 147, 155, 52, 60, 68, 76},
    {221, 229, 237, 165, 46, 6, 14, 86, 219, 227, 235, 163, 44, 4, 12, 84},
    {213, 253, 245, 173, 38, 30, 22, 94, 211, 251, 243, 171, 36, 28, 20, 92},
    {205, 197, 189, 181, 126, 118, 110, 102, 203, 195, 187, 179, 124, 116, 108, 100},
};

/// By 4 * red + 2 * green + blue.
constexpr std::array<int32_t, 8> kCornerColours = {1, 7, 5, 6, 2, 8, 4, 0};

// The low two bits repeat the table every 4 pixels: x 6, y 1 reads row 1, column 2, which is 2.
int32_t spiralAt(Pixel at) { return kSpiral[at.y & 3][at.x & 3]; }

/// An intensity as off or on, and how many sixteenths that is wrong by.
struct Rounded {
  // An intensity of 0.3 is off with error 5, and 0.75 is on with error 4. The error uses on, so on
  // must stay declared first.
  explicit Rounded(float intensity)
      : on(nint(intensity) > 0), error(magnitude(kSpiralLevels * on - nint(kSpiralLevels * intensity))) {}
  bool on;
  int32_t error;
};

}  // namespace

int32_t dithercolour_(Rgb colour, Pixel at) {
  const std::array channels = {Rounded(colour.red), Rounded(colour.green), Rounded(colour.blue)};
  const int32_t worst = std::ranges::max(channels, {}, &Rounded::error).error;
  // A worst error of 5 selects spiral numbers 12 to 16, which is 5 pixels in 16.
  const bool alternative = spiralAt(at) > kSpiralLevels - worst;
  size_t corner = 0;
  // At the selected pixels the channels with the worst error flip together and the others stay as
  // rounded. Red 0.3 alone thus gives colour 2 at 5 pixels in 16 and colour 1 at the rest.
  for (const Rounded& channel : channels) corner = 2 * corner + (channel.on != (alternative && channel.error == worst));
  return kCornerColours[corner];
}

int32_t dithermono_(Rgb colour, Pixel at) {
  // The weights add up to 3, so white scales to 16, which is below no spiral number and leaves
  // paper; black scales to 0 and is ink everywhere.
  return nint((colour.blue * 0.7f + colour.green * 1.3f + colour.red) * kSpiralLevels / 3) < spiralAt(at);
}

int32_t ditherthreshold16_(int32_t level, Pixel at) { return level <= kThresholds[at.y & 15][at.x & 15]; }

}  // namespace vexo
