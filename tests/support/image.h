/// Image files as netpbm decodes them, for tests that look at what was drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexo::test {

/// Colours are 0xRRGGBB, in rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<int32_t> pixels;

  int32_t at(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
  int count(int32_t colour) const;
  friend bool operator==(const Image&, const Image&) = default;
};

inline constexpr int32_t kWhitePixel = 0xFFFFFF;
inline constexpr int32_t kBlackPixel = 0;

/// The format follows the name's ending: png, jpg, bmp, xwd, ras, or ppm, pgm, pbm. Throws when it does not decode.
Image loadImage(const std::string& name);

void savePpm(const std::string& name, const Image& image);

/// The largest difference in any channel of any pixel; 256 for images of different sizes.
int largestDifference(const Image& a, const Image& b);

/// The pixels of `a`, but for its edges, whose colour `b` has nowhere within one pixel; all of them for images of
/// different sizes.
int strayPixels(const Image& a, const Image& b);

}  // namespace vexo::test
