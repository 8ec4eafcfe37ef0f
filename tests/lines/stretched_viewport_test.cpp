// A graph in a stretched viewport: what has a size on the device keeps it in every direction, on every device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/image.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {
namespace {

// Data of 0 to 12 by 0 to 120 fill 230 by 145 mm of the paper.
constexpr VLimits2D kData = {0, 12, 0, 120};
constexpr VLimits2D kPicture = {40, 270, 30, 175};
constexpr VPoint2D kPaper = {300, 200};
constexpr float kScaleX = (kPicture.xmax - kPicture.xmin) / (kData.xmax - kData.xmin);  // mm to a unit
constexpr float kScaleY = (kPicture.ymax - kPicture.ymin) / (kData.ymax - kData.ymin);

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

/// The graph is drawn in data units through the stretched viewport, or worked out by hand in millimetres and drawn
/// through a viewport of scale 1, where widths, dashes, hatches and text have long been right.
struct Units {
  bool stretched;
  bool deviceText = false;  ///< the device's own characters where it has them

  VPoint2D at(float x, float y) const { return stretched ? VPoint2D{x, y} : VPoint2D{x * kScaleX, y * kScaleY}; }
  /// Widths are taken on the scale of y.
  float width(float w) const { return stretched ? w : w * kScaleY; }
  /// The angle on the paper of a direction in the data.
  float angle(float degrees) const {
    if (stretched) return degrees;
    const float a = radians(degrees);
    return std::atan2(std::sin(a) * kScaleY, std::cos(a) * kScaleX) * 180 / std::numbers::pi_v<float>;
  }
};

void line(VPoint2D from, VPoint2D to) {
  vMoveTo2D(from.x, from.y);
  vDrawLineTo2D(to.x, to.y);
}

void text(VPoint2D at, float angle, const char* string) {
  vSetStrAngle(angle);
  vMoveTo2D(at.x, at.y);
  vDisplayStr(string);
}

// Where the measured parts of the graph lie, in data units.
constexpr float kWidth = 0.8f;  // units of y: 0.97 mm
constexpr float kUpright = 1, kAcross = 112, kDashedAcross = 104, kDashedUpright = 11.5f;
const VPoint2D kSlantFrom = {2, 70};

VPoint2D slantEnd() {
  constexpr float kLength = 60;  // mm, at 30 degrees on the paper
  return {kSlantFrom.x + kLength * std::cos(radians(30)) / kScaleX,
          kSlantFrom.y + kLength * std::sin(radians(30)) / kScaleY};
}

void drawGraph(const Units& u) {
  u.deviceText ? vSetMixedChars() : vSetSoftChars();
  vSetCharSize(3, 4);
  vSetViewportMode(u.stretched ? 2 : 1);
  const VLimits2D user = u.stretched ? kData : VLimits2D{0, 230, 0, 145};
  vSetViewport2D(&user, &kPicture);

  vSetLineWidth(u.width(kWidth));
  line(u.at(kUpright, 10), u.at(kUpright, 110));
  line(u.at(2, kAcross), u.at(11, kAcross));
  line(u.at(kSlantFrom.x, kSlantFrom.y), u.at(slantEnd().x, slantEnd().y));

  vSetLineWidth(u.width(0.3f));
  vSetBrokenLine(1);  // a dash of 4 mm every 6 mm
  line(u.at(2, kDashedAcross), u.at(11, kDashedAcross));
  line(u.at(kDashedUpright, 10), u.at(kDashedUpright, 100));
  vSetBrokenLine(0);
  vSetLineWidth(0);

  for (int style = 1; style <= 16; ++style) {
    const float x = 5 + static_cast<float>((style - 1) % 4) * 1.3f;
    const float y = 10 + static_cast<float>((style - 1) / 4) * 13;
    const VLimits2D box = {u.at(x, 0).x, u.at(x + 1.1f, 0).x, u.at(0, y).y, u.at(0, y + 11).y};
    vFillRect(style, 0, &box);
  }

  const VLimits2D bar = {u.at(10.4f, 0).x, u.at(11, 0).x, u.at(0, 10).y, u.at(0, 60).y};
  vSetLineColour(7);
  vFillRect(0, 0, &bar);
  vSetLineColour(1);
  vSetLineWidth(u.width(0.5f));
  vMoveTo2D(bar.xmin, bar.ymin);
  for (const VPoint2D corner : {VPoint2D{bar.xmax, bar.ymin}, VPoint2D{bar.xmax, bar.ymax},
                                VPoint2D{bar.xmin, bar.ymax}, VPoint2D{bar.xmin, bar.ymin}}) {
    vDrawLineTo2D(corner.x, corner.y);
  }
  vSetLineWidth(0);

  text(u.at(0.5f, 20), u.angle(90), "Deflection");
  text(u.at(2, 64), u.angle(0), "Load");
  text(u.at(2, 40), u.angle(30), "Thirty");
  vSetCharSizePoint(u.stretched ? 8 : 8 * kScaleY);  // points of the scale of y, as widths are
  text(u.at(2, 50), u.angle(0), "Points");
}

/// Writes the graph on a file device, nominated by `nominate`, to `name`.
void drawOn(void (*nominate)(), const std::string& name, bool stretched, bool deviceText = false) {
  nominate();
  vSetDeviceFilename(name.c_str(), 0);
  vSetDrawingLimits(&kPaper, 0);
  drawGraph({stretched, deviceText});
  vCloseDevice();
}

void nominateEps() {
  const int wholePage[] = {3, 0};
  vEpsexp(kPaper.x, kPaper.y, 0, 0, 2, wholePage);
}
void nominateWmf() { vWmfp(300, 0, 0, 1000, 1000); }

/// Without Ghostscript's fill adjustment, which widens every line by most of a pixel.
Image render(const std::string& eps, int dotsPerInch) {
  const std::string ppm = eps + ".ppm";
  const std::string command = "gs -q -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=ppmraw -r" + std::to_string(dotsPerInch) +
                              " -o " + ppm + " -c '0 0 .setfilladjust2' -f " + eps + " > gs.log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << readFile("gs.log");
  return loadImage(ppm);
}

/// The binary metafile replayed at its true size on the PNG device.
Image replay(const std::string& cgm) {
  vPng();
  vSetDeviceFilename((cgm + ".png").c_str(), 0);
  vSetDrawingLimits(&kPaper, 0);
  const VStream stream = vFopen(cgm.c_str(), "r");
  EXPECT_NE(stream, nullptr);
  vCGMInterpreter(2, stream, 0, 1, 1);
  vFclose(stream);
  vCloseDevice();
  return loadImage(cgm + ".png");
}

void expectSamePicture(const Image& stretched, const Image& byHand) {
  EXPECT_EQ(strayPixels(stretched, byHand), 0);
  EXPECT_EQ(strayPixels(byHand, stretched), 0);
  EXPECT_LT(byHand.count(kWhitePixel), byHand.width * byHand.height);  // something was drawn
}

/// Each record as its function and its 16-bit parameters.
std::vector<std::vector<int>> wmfRecords(const std::string& name) {
  const std::string file = readFile(name);
  const auto word = [&](size_t at) {
    return static_cast<int16_t>(uint8_t(file.at(at)) | uint8_t(file.at(at + 1)) << 8);
  };
  const auto doubleWord = [&](size_t at) { return uint16_t(word(at)) | size_t{uint16_t(word(at + 2))} << 16; };
  size_t at = doubleWord(0) == 0x9AC6CDD7 ? 22 : 0;
  at += 2 * static_cast<size_t>(word(at + 2));  // the header's own size in words
  std::vector<std::vector<int>> records;
  while (at + 6 <= file.size()) {
    const size_t words = doubleWord(at);
    if (words < 3 || at + 2 * words > file.size()) break;
    std::vector<int> record;
    for (size_t w = 2; w < words; ++w) record.push_back(word(at + 2 * w));
    records.push_back(record);
    at += 2 * words;
  }
  return records;
}

/// Each group of a DXF file as its code and value.
std::vector<std::pair<int, std::string>> dxfGroups(const std::string& name) {
  std::istringstream file(readFile(name));
  std::vector<std::pair<int, std::string>> groups;
  std::string code;
  std::string value;
  while (std::getline(file, code) && std::getline(file, value)) groups.emplace_back(std::stoi(code), value);
  return groups;
}

bool isRealGroup(int code) { return code >= 10 && code < 60; }

struct Device {
  const char* name;
  void (*nominate)();
  bool deviceText = false;
};

class StretchedGraph : public testing::TestWithParam<Device> {
 protected:
  void SetUp() override {
    const std::string extension = GetParam().name;
    drawOn(GetParam().nominate, stretched_ = "stretched." + extension, true, GetParam().deviceText);
    drawOn(GetParam().nominate, byHand_ = "by-hand." + extension, false, GetParam().deviceText);
  }
  void TearDown() override { vCloseVexo(); }

  std::string stretched_;
  std::string byHand_;
  MessageCatcher messages_;
};

TEST_P(StretchedGraph, IsTheGraphDrawnInMillimetres) {
  const std::string device = GetParam().name;
  const std::string kind = device.substr(0, 3);
  if (kind == "png" || kind == "bmp") {
    expectSamePicture(loadImage(stretched_), loadImage(byHand_));
  } else if (kind == "eps") {
    expectSamePicture(render(stretched_, 72), render(byHand_, 72));
  } else if (kind == "cgm") {
    expectSamePicture(replay(stretched_), replay(byHand_));
  } else if (kind == "wmf") {
    const auto a = wmfRecords(stretched_), b = wmfRecords(byHand_);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 100U);
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i].size(), b[i].size()) << "record " << i;
      for (size_t p = 0; p < a[i].size(); ++p) EXPECT_LE(std::abs(a[i][p] - b[i][p]), 1) << "record " << i;
    }
  } else {
    const auto a = dxfGroups(stretched_), b = dxfGroups(byHand_);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 100U);
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i].first, b[i].first) << "group " << i;
      if (isRealGroup(a[i].first)) {
        EXPECT_NEAR(std::stod(a[i].second), std::stod(b[i].second), 0.02) << "group " << i;
      } else {
        EXPECT_EQ(a[i].second, b[i].second) << "group " << i;
      }
    }
  }
  EXPECT_EQ(messages_.take(), Reports{});
}

INSTANTIATE_TEST_SUITE_P(Devices, StretchedGraph,
                         testing::Values(Device{"png", vPng}, Device{"bmp", vBmp}, Device{"eps", nominateEps},
                                         Device{"eps_text", nominateEps, true}, Device{"wmf", nominateWmf},
                                         Device{"dxf", vDxf}, Device{"cgm", vCgmbi}),
                         [](const auto& param) { return std::string(param.param.name); });

/// Measures a picture of the paper in millimetres.
class Paper {
 public:
  /// `pixel` in millimetres.
  Paper(Image image, float pixel) : image_(std::move(image)), pixel_(pixel) {}

  /// The runs of ink along a row (across) or a column, between two places on the paper, in mm.
  std::vector<std::pair<float, float>> runs(bool across, float at, float from, float to) const {
    std::vector<std::pair<float, float>> found;
    const int fixed = across ? row(at) : column(at);
    bool inside = false;
    float start = 0;
    for (int i = across ? column(from) : row(to); i <= (across ? column(to) : row(from)); ++i) {
      const bool ink = across ? isInk(i, fixed) : isInk(fixed, i);
      const float place = across ? millimetres(i) : millimetres(image_.height - 1 - i);
      if (ink && !inside) start = place;
      if (!ink && inside) found.emplace_back(std::min(start, place), std::max(start, place));
      inside = ink;
    }
    return found;
  }

  /// The runs along the row or column within a pixel of `at` that crosses the most ink: a hairline lies on one of
  /// them, wherever the device rounds it to.
  std::vector<std::pair<float, float>> runsNear(bool across, float at, float from, float to) const {
    std::vector<std::pair<float, float>> most;
    for (const float offset : {-pixel_, 0.0f, pixel_}) {
      auto found = runs(across, at + offset, from, to);
      if (found.size() > most.size()) most = std::move(found);
    }
    return most;
  }

  /// The length of ink crossed along a row or a column, in mm.
  float ink(bool across, float at, float from, float to) const {
    float total = 0;
    for (const auto& [start, end] : runs(across, at, from, to)) total += end - start;
    return total;
  }

 private:
  int column(float x) const { return static_cast<int>(x / pixel_); }
  int row(float y) const { return image_.height - 1 - column(y); }
  float millimetres(int pixels) const { return static_cast<float>(pixels) * pixel_; }
  bool isInk(int x, int y) const { return image_.at(x, y) != kWhitePixel; }

  Image image_;
  float pixel_;
};

float onPaperX(float x) { return kPicture.xmin + x * kScaleX; }
float onPaperY(float y) { return kPicture.ymin + y * kScaleY; }

/// Widths within a pixel, and dashes of 4 mm every 6 mm within 5% or a pixel, whichever way the line runs.
void expectSizesOnPaper(const Paper& paper, float pixel) {
  const float asked = kWidth * kScaleY;
  EXPECT_NEAR(paper.ink(true, onPaperY(60), onPaperX(kUpright) - 5, onPaperX(kUpright) + 5), asked, pixel);
  EXPECT_NEAR(paper.ink(false, onPaperX(6), onPaperY(kAcross) - 5, onPaperY(kAcross) + 5), asked, pixel);
  // Up a column a line at 30 degrees is 1 / cos 30 times its width.
  const float middle = (onPaperX(kSlantFrom.x) + onPaperX(slantEnd().x)) / 2;
  const float height = (onPaperY(kSlantFrom.y) + onPaperY(slantEnd().y)) / 2;
  EXPECT_NEAR(paper.ink(false, middle, height - 5, height + 5) * std::cos(radians(30)), asked, pixel);

  for (const bool across : {true, false}) {
    const auto runs = across ? paper.runsNear(true, onPaperY(kDashedAcross), onPaperX(1.5f), onPaperX(11.2f))
                             : paper.runsNear(false, onPaperX(kDashedUpright), onPaperY(5), onPaperY(105));
    ASSERT_GE(runs.size(), 10U) << (across ? "across" : "upright");
    float dashes = 0;
    for (size_t i = 1; i + 1 < runs.size(); ++i) dashes += runs[i].second - runs[i].first;
    const auto inner = static_cast<float>(runs.size() - 2);
    EXPECT_NEAR(dashes / inner, 4, std::max(0.2f, pixel)) << (across ? "across" : "upright");
    const float period = std::abs(runs[runs.size() - 2].first - runs[1].first) / (inner - 1);
    EXPECT_NEAR(period, 6, 0.3) << (across ? "across" : "upright");
  }

  // The title up the y axis: 10 characters 3 mm wide and 4 mm high, standing on a baseline that runs up the paper.
  const float titleX = onPaperX(0.5f);
  const float titleY = onPaperY(20);
  float left = titleX;
  float bottom = titleY + 40;
  float top = titleY;
  for (float x = titleX - 6; x < titleX + 1; x += 0.25f) {
    for (const auto& [from, to] : paper.runs(false, x, titleY - 3, titleY + 40)) {
      left = std::min(left, x);
      bottom = std::min(bottom, from);
      top = std::max(top, to);
    }
  }
  EXPECT_NEAR(titleX - left, 4, 0.5 + pixel);
  EXPECT_GT(top - bottom, 26);
  EXPECT_LT(top - bottom, 30 + pixel);
}

TEST(StretchedViewport, SizesOnThePaperAreThoseAskedFor) {
  MessageCatcher messages;
  drawOn(vPng, "graph.png", true);
  const Paper png(loadImage("graph.png"), 25.4f / 72);
  expectSizesOnPaper(png, 25.4f / 72);

  drawOn(nominateEps, "graph.eps", true);
  const Paper eps(render("graph.eps", 254), 0.1f);
  expectSizesOnPaper(eps, 0.1f);
  vCloseVexo();
  EXPECT_EQ(messages.take(), Reports{});
}

}  // namespace
}  // namespace vexo::test
