/*
 * Turns image files into rows of 0xRRGGBB integers by way of netpbm programs, writes such images
 * back as binary PPM, and compares two of them pixel by pixel. Decoding passes through decoded.pnm
 * and decoded.rgb in the working directory, so loads that share a directory must take turns.
 */
#include "tests/support/image.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tests/support/files.h"

namespace vexo::test {

int Image::count(int32_t colour) const { return static_cast<int>(std::ranges::count(pixels, colour)); }

Image loadImage(const std::string& name) {
  // The key is what follows the last dot, in lower case; an ending that is not listed makes at()
  // throw std::out_of_range before any program runs.
  static const std::map<std::string, std::string> decoders = {
      {"png", "pngtopnm"},  {"jpg", "jpegtopnm"}, {"bmp", "bmptopnm"}, {"xwd", "xwdtopnm"},
      {"ras", "rasttopnm"}, {"ppm", "pamtopnm"},  {"pgm", "pamtopnm"}, {"pbm", "pamtopnm"}};
  // pamdepth brings every sample to one byte and ppmtoppm makes three channels of grey or bitmap
  // input, so the reader below needs to know one layout only.
  const std::string command = decoders.at(name.substr(name.rfind('.') + 1)) + " -quiet '" + name +
                              "' > decoded.pnm && pamdepth -quiet 255 decoded.pnm | ppmtoppm > decoded.rgb";
  if (std::system(command.c_str()) != 0) throw std::runtime_error(name + " does not decode");

  std::istringstream file(readFile("decoded.rgb"));
  Image image;
  std::string magic;
  int maximum = 0;
  file >> magic >> image.width >> image.height >> maximum;
  // Exactly one whitespace byte separates the header from the samples; left unread, it would shift
  // every channel by one.
  file.ignore();
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int32_t& pixel : image.pixels) {
    // Bytes 0x12, 0x34, 0x56 become 0x123456. A read past the end sets the stream's fail state,
    // which is tested once after the loop.
    for (int channel = 0; channel < 3; ++channel) pixel = pixel << 8 | file.get();
  }
  if (!file) throw std::runtime_error(name + " is cut short");
  return image;
}

void savePpm(const std::string& name, const Image& image) {
  std::string file = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
  for (const int32_t pixel : image.pixels) {
    for (const int shift : {16, 8, 0}) file += static_cast<char>(pixel >> shift);
  }
  writeFile(name, file);
}

int largestDifference(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return 256;
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (const int shift : {16, 8, 0}) {
      largest = std::max(largest, std::abs((a.pixels[i] >> shift & 0xFF) - (b.pixels[i] >> shift & 0xFF)));
    }
  }
  return largest;
}

int strayPixels(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height;
  int count = 0;
  for (int y = 1; y + 1 < a.height; ++y) {
    for (int x = 1; x + 1 < a.width; ++x) {
      bool found = false;
      // Walks the 3 x 3 neighbourhood: i = 5 looks at (x + 1, y). Leaving out the outermost pixels
      // keeps all nine inside `b`.
      for (int i = 0; i < 9 && !found; ++i) found = a.at(x, y) == b.at(x - 1 + i % 3, y - 1 + i / 3);
      count += found ? 0 : 1;
    }
  }
  return count;
}

}  // namespace vexo::test
