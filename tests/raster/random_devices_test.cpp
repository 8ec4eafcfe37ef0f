/// Random scenes on BMP, XWD, Sun raster and EPS, each judged by the pixels of the same scene on PNG.
///
/// VEXO_SEEDS=<count> with VEXO_FIRST_SEED=<n> runs that many seeds, spread over the blocks; VEXO_SEED=<n> replays one,
/// in block 0; VEXO_JUDGE_DIR is where a failing seed's images go. For example:
///     VEXO_SEEDS=2000 ctest --test-dir build/test -j 8 -R RandomDevices
///     VEXO_SEED=417 build/test/bin/random_devices_test --gtest_filter='*Devices_0'
///
/// The raster devices run in their true-colour mode, which shows every colour that PNG shows; there the background is
/// black, so every device first fills the paper white, as the guide advises. EPS is read by Ghostscript on the PNG's
/// grid of pixels, without antialiasing. The tolerance is a pixel of line position: the devices share the kernel's
/// geometry and differ only in how they round a point to a pixel. A file of another size than the PNG fails, and its
/// common part is judged as well, so that what else it gets wrong shows too.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "tests/support/files.h"

#include "tests/support/judging.h"
#include "tests/support/message_catcher.h"
#include "tests/support/random_scene.h"
#include "tests/support/seed_judge.h"

namespace vexo::test {
namespace {

/// Seeds that found faults; block 0 runs them every time.
const std::vector<uint64_t> kFixedSeeds = {};

constexpr int kBlocks = 8;
constexpr int kSeedsPerBlock = 6;
constexpr int kTrueColourMode = 4, kWhite = 10;

void whitePaperAndScene(const Scene& scene) {
  const VLimits2D paper = {0, kScenePaper.x, 0, kScenePaper.y};
  VPoint2D size = kScenePaper;
  vSetDrawingLimits(&size, 0);
  vSetLineColour(kWhite);
  vRfill(0, 0, &paper);
  drawScene(scene, {.paper = false});
}

uint32_t bigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes.at(i));
  return value;
}

/// A true-colour X window dump, read here: netpbm refuses the 24 bits an RGB value that its header gives, which the
/// guide admits ("Only this library reads its true-colour files"), and the library's own reader is no outside judge.
Image trueColourXwd(const std::string& name) {
  const std::string file = readFile(name);
  const auto field = [&](int index) { return bigEndian(file, 4 * static_cast<size_t>(index)); };
  enum {
    kHeaderSize = 0,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColours = 19
  };
  if (file.size() < 100 || field(kByteOrder) != 1 || field(kBitsPerPixel) < 24) return loadImage(name);
  const size_t start = field(kHeaderSize) + 12 * static_cast<size_t>(field(kColours));
  Image image = {static_cast<int>(field(kWidth)), static_cast<int>(field(kHeight)), {}};
  // The header may count 24 bits a pixel while each takes a word: the line's length says which.
  const size_t line = field(kBytesPerLine), size = line / std::max(image.width, 1);
  const auto channel = [](uint32_t pixel, uint32_t mask) {
    return mask == 0 ? 0u : (pixel & mask) >> std::countr_zero(mask) & 255;
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const size_t at = start + y * line + size * x;
      const uint32_t pixel = size == 4 ? bigEndian(file, at) : bigEndian(file, at - 1) & 0xFFFFFF;
      image.pixels.push_back(static_cast<int32_t>(channel(pixel, field(kRedMask)) << 16 |
                                                  channel(pixel, field(kGreenMask)) << 8 |
                                                  channel(pixel, field(kBlueMask))));
    }
  }
  return image;
}

Image onRaster(void (*nominate)(), const std::string& name, const Scene& scene) {
  drawOn(nominate, name, [&] {
    vSetColourInfo(0, kTrueColourMode);
    whitePaperAndScene(scene);
  });
  return name.ends_with(".xwd") ? trueColourXwd(name) : loadImage(name);
}

// The page is the drawing, and its size is in the header.
void nominateEps() {
  const int options[] = {1, kTrueColourMode, 3, 0};
  vEpsexp(kScenePaper.x, kScenePaper.y, 0, 0, 4, options);
}

/// Ghostscript draws the figure on the PNG's grid of pixels, so that the two compare pixel for pixel: "There are always
/// 72 pixels to the inch: the paper's size is rounded to the nearest pixel, and there is one more each way because both
/// edges of the paper are drawn" (the guide to images). The paper's origin is then the centre of the bottom left pixel,
/// half a point in from the corner of the page. The box in the header is no part of this: the PostScript tests judge
/// it.
Image onEps(const Scene& scene) {
  drawOn(nominateEps, "scene.eps", [&] { whitePaperAndScene(scene); });
  constexpr float kPixelsPerMillimetre = 72 / 25.4f;
  const long width = std::lround(kScenePaper.x * kPixelsPerMillimetre) + 1;
  const long height = std::lround(kScenePaper.y * kPixelsPerMillimetre) + 1;
  std::remove("scene.ppm");
  run("gs -q -dBATCH -dNOPAUSE -dNOEPS -sDEVICE=ppmraw -r72 -dFIXEDMEDIA -g" + std::to_string(width) + "x" +
      std::to_string(height) +
      " -o scene.ppm -c '<< /BeginPage {pop 0.5 0.5 translate} >> setpagedevice' -f scene.eps");
  return loadImage("scene.ppm");
}

/// The top left part that both images have.
Image cropped(const Image& image, int width, int height) {
  Image part = {width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) part.pixels.push_back(image.at(x, y));
  }
  return part;
}

class RandomDevices : public testing::TestWithParam<int> {
 protected:
  void TearDown() override { vCloseVexo(); }
  MessageCatcher messages;
};

TEST_P(RandomDevices, EveryDeviceDrawsTheSceneAsPngDoes) {
  const int block = GetParam();
  const std::vector<uint64_t> seeds = seedsOfBlock(block, kBlocks, kSeedsPerBlock, kFixedSeeds);
  if (seeds.empty()) GTEST_SKIP() << "VEXO_SEED runs in block 0 alone";
  const auto device = [this](Image (*draw)(const Scene&)) {
    return [this, draw](const Scene& scene) {
      messages.take();
      Verdict verdict = {.live = onRaster(vPng, "scene.png", scene)};
      const Reports live = messages.take();
      verdict.other = draw(scene);
      verdict.newErrors = newErrors(live, messages.take());
      if (verdict.other.width != verdict.live.width || verdict.other.height != verdict.live.height) {
        verdict.mismatch = std::to_string(verdict.other.width) + " x " + std::to_string(verdict.other.height) +
                           " pixels where PNG has " + std::to_string(verdict.live.width) + " x " +
                           std::to_string(verdict.live.height);
        const int width = std::min(verdict.live.width, verdict.other.width);
        const int height = std::min(verdict.live.height, verdict.other.height);
        verdict.live = cropped(verdict.live, width, height);
        verdict.other = cropped(verdict.other, width, height);
      }
      return verdict;
    };
  };
  const std::vector<std::pair<std::string, SceneJudge>> paths = {
      {"BMP", device([](const Scene& s) { return onRaster(vBmp, "scene.bmp", s); })},
      {"XWD", device([](const Scene& s) { return onRaster(vXwd, "scene.xwd", s); })},
      {"SUNRAS", device([](const Scene& s) { return onRaster(vSunras, "scene.ras", s); })},
      {"EPS", device(onEps)},
  };
  judgeSeeds(seeds, paths, randomScene, VEXO_JUDGE_OUTPUT, [](uint64_t seed) {
    return "VEXO_SEED=" + std::to_string(seed) +
           " random_devices_test --gtest_filter='*/RandomDevices.EveryDeviceDrawsTheSceneAsPngDoes/Devices_0'";
  });
}

INSTANTIATE_TEST_SUITE_P(, RandomDevices, testing::Range(0, kBlocks),
                         [](const auto& test) { return "Devices_" + std::to_string(test.param); });

}  // namespace
}  // namespace vexo::test
