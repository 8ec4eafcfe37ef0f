/*
 * Draws on the PNG, JPEG, BMP, XWD and Sun raster devices and checks the files that come out:
 * their pixels, sizes, names and the reports raised on the way. A typical test nominates a device
 * and names its file through startImage, draws with the public calls, and examines the picture
 * that finishImage returns. Image rows count from the top while the paper's y runs upwards, so the
 * paper's origin is the bottom left pixel. Reports gather in the fixture's catcher, and a test
 * that provokes some must take them before it ends.
 */
#include <cmath>
#include <filesystem>

#include "tests/raster/page.h"
#include "tests/support/files.h"

namespace vexo::test {
namespace {

struct Device {
  void (*nominate)();
  std::string file;
};
// The order matters: tests pick entries by index, with PNG at 0 as the reference and BMP and Sun
// raster at 1 and 3 for true colour.
const Device kLossless[] = {{vPng, "out.png"}, {vBmp, "out.bmp"}, {vXwd, "out.xwd"}, {vSunras, "out.ras"}};

void drawScene() {
  const VLimits2D block = {20, 120, 20, 90}, hatched = {150, 300, 30, 120};
  const int cells[] = {2, 3, 4, 5, 6, 7};
  drawLine(0, 0, 338, 254);
  vDefineRGB(20, 0.3f, 0.55f, 0.8f);
  vFillRect(0, 20, &block);
  vFillRect(6, 9, &hatched);
  vSetLineWidth(3);
  vMoveTo2D(250, 190);
  vDrawArcBy2D(-40, 0, 0, 0, V_CLOCKWISE);
  vSetLineWidth(0);
  vDisplayStr("Vexo");
  vDrawCellArray(20, 150, 110, 230, 3, 2, 1, 1, 3, 2, cells);
}

Image sceneOn(const Device& device, int colourMode = 0) {
  startImage(device.nominate, device.file);
  const VLimits2D paper = {0, 338, 0, 254};
  if (colourMode != 0) {
    vSetColourInfo(0, colourMode);
    // Gives the pixels that the scene leaves alone a drawn value. Colour 10 has to come out white,
    // since the result is compared with a PNG on a white ground.
    vFillRect(0, 10, &paper);
  }
  drawScene();
  return finishImage(device.file);
}

class ImageDevices : public testing::Test {
 protected:
  // Runs after the test body, so a report left untaken fails the test even where the body checks
  // none.
  ~ImageDevices() override { EXPECT_EQ(messages.take(), Reports{}); }
  MessageCatcher messages;
};

TEST_F(ImageDevices, OneSceneGivesTheSamePixelsInEveryFormat) {
  const Image png = sceneOn(kLossless[0]);
  // At 72 pixels to 25.4 mm the paper of 338 by 254 mm is 958.1 by 720 steps, and both edges have
  // a pixel of their own: 959 by 721.
  ASSERT_EQ(png.width, 959);
  ASSERT_EQ(png.height, 721);
  EXPECT_EQ(png.at(0, 720), kBlackPixel);
  EXPECT_EQ(png.at(958, 0), kBlackPixel);
  EXPECT_EQ(png.at(0, 0), kWhitePixel);
  EXPECT_EQ(png.at(200, 600), 0x4D8CCC);
  EXPECT_EQ(png.at(70, 100), kRedPixel);
  // In the default mode a colour may differ by 1 between formats; in mode 4 the two devices that
  // take it must match the PNG exactly.
  for (const Device& device : kLossless) EXPECT_LE(largestDifference(png, sceneOn(device)), 1) << device.file;
  for (const Device& device : {kLossless[1], kLossless[3]}) EXPECT_TRUE(sceneOn(device, 4) == png) << device.file;

  const Image jpeg = sceneOn({vJpeg, "out.jpg"});
  ASSERT_EQ(jpeg.pixels.size(), png.pixels.size());
  double greenError = 0;
  for (size_t i = 0; i < png.pixels.size(); ++i) {
    greenError += std::abs((png.pixels[i] >> 8 & 0xFF) - (jpeg.pixels[i] >> 8 & 0xFF));
  }
  EXPECT_LT(greenError / static_cast<double>(png.pixels.size()), 4);
}

TEST_F(ImageDevices, DefaultFilesHaveTheirKnownNamesAndSizes) {
  const struct {
    void (*nominate)();
    int colourMode;
    const char* file;
    // Header, colour table and pixels added up. In mode 3 a BMP has 54 bytes of header, 256
    // colours of 4 bytes and one byte a pixel; in mode -4 it has no table and 3 bytes a pixel.
    size_t size;
  } cases[] = {{vXwd, 3, "XWD.OUT", 108 + 3072 + 960 * 720},
               {vXwd, 4, "XWD.OUT", 108 + 4 * 960 * 720},
               {vBmp, 3, "BMP.OUT", 1078 + 960 * 720},
               {vBmp, -4, "BMP.OUT", 54 + 3 * 960 * 720},
               {vSunras, 3, "SUNRAS.OUT", 32 + 768 + 960 * 720}};
  for (const auto& c : cases) {
    c.nominate();
    vSetColourInfo(0, c.colourMode);
    drawLine(0, 0, 1, 1);
    vCloseDevice();
    EXPECT_EQ(readFile(c.file).size(), c.size) << c.file << " in mode " << c.colourMode;
  }
}

TEST_F(ImageDevices, EveryFormatHasTheSizeThatTheLibraryTells) {
  constexpr float kMillimetresPerPixel = 25.4f / 72;
  // A width of n pixels spans n - 1 steps, hence the paper of (n - 1) * 25.4 / 72 mm below. The
  // odd 961 brings in formats that pad their rows to a multiple of some bytes.
  const std::pair<int, int> sizes[] = {{4000, 3000}, {32, 32}, {961, 721}};
  for (const Device& device : {kLossless[0], kLossless[1], kLossless[2], kLossless[3], Device{vJpeg, "out.jpg"}}) {
    for (const auto& [width, height] : sizes) {
      startImage(device.nominate, device.file,
                 {static_cast<float>(width - 1) * kMillimetresPerPixel,
                  static_cast<float>(height - 1) * kMillimetresPerPixel});
      int toldWidth = 0, toldHeight = 0;
      vEnqPixelResolution(&toldWidth, &toldHeight);
      drawLine(0, 0, 1, 1);
      const Image image = finishImage(device.file);
      EXPECT_EQ(image.width, width) << device.file;
      EXPECT_EQ(image.height, height) << device.file;
      EXPECT_EQ(image.width, toldWidth) << device.file;
      EXPECT_EQ(image.height, toldHeight) << device.file;
    }
  }
}

TEST_F(ImageDevices, TheConfigurationNamesTheUnitOfEachFamily) {
  // Sunras has no line of its own and falls back on IMAGE, unit 12, whose file is named by FORT12.
  // JPEG has its own line, which goes before IMAGE.
  writeFile("VEXO.CON", "IMAGE=12\nJPEG=9\nPNG=x12\n");
  setenv("FORT12", "twelve", 1);
  setenv("FORT9", "nine", 1);
  const struct {
    void (*nominate)();
    std::string file, signature;
  } cases[] = {{vSunras, "twelve", "\x59\xA6\x6A\x95"},
               {vJpeg, "nine", "\xFF\xD8\xFF"},
               {vPng, "PNG.OUT", "\x89PNG"}};  // x12 is no unit, so the default one is used
  for (const auto& c : cases) {
    c.nominate();
    drawLine(0, 0, 1, 1);
    vCloseDevice();
    EXPECT_EQ(readFile(c.file).substr(0, c.signature.size()), c.signature);
  }
}

TEST_F(ImageDevices, ASolidFillOfThePaperLeavesNoRowOut) {
  for (const float unit : {1.0f, 25.4f}) {
    startImage(vPng, "out.png");
    vDefinePictureUnits(unit);
    const VLimits2D paper = {0, 338 / unit, 0, 254 / unit};
    vFillRect(0, kRed, &paper);
    EXPECT_EQ(finishImage("out.png").count(kRedPixel), 959 * 721) << unit;
  }
}

// A paper whose size in pixels has a large fraction once gave a file a pixel wider or taller than the raster drawn on.
TEST_F(ImageDevices, EveryPixelOfTheFileIsReachedAndThePapersFarEdgeIsItsLastColumnAndRow) {
  constexpr int kGreenPixel = 0x00FF00, kGreen = 3;
  const VPoint2D papers[] = {{210, 297}, {200, 150}, {100, 80}, {338, 254}, {338.314f, 253.65f}};
  for (const Device& device : kLossless) {
    for (const VPoint2D paper : papers) {
      startImage(device.nominate, device.file, paper);
      // netpbm reads no true-colour XWD; in an index mode a pixel never reached is white.
      vSetColourInfo(0, device.file == "out.xwd" ? 3 : 4);
      vDefineRGB(kGreen, 0, 1, 0);
      int width = 0, height = 0;
      vEnqPixelResolution(&width, &height);
      const VLimits2D whole = {0, paper.x, 0, paper.y};
      vFillRect(0, kRed, &whole);
      vSetLineStyle(kBlue);
      drawLine(0, 0, paper.x, 0);
      vDrawLineTo2D(paper.x, paper.y);
      vDrawLineTo2D(0, paper.y);
      vDrawLineTo2D(0, 0);
      vDrawPixel(width - 1, height / 2, kGreen);
      vDrawPixel(width / 2, height - 1, kGreen);
      const Image image = finishImage(device.file);
      const std::string where = device.file + " on " + std::to_string(paper.x) + " x " + std::to_string(paper.y);

      ASSERT_EQ(image.width, width) << where;
      ASSERT_EQ(image.height, height) << where;
      EXPECT_EQ(image.count(kRedPixel) + image.count(kBluePixel) + image.count(kGreenPixel), width * height) << where;
      // The edge line must fill the last column and leave the one before it red, so an image one
      // pixel too wide or too narrow fails. These samples lie at a third of a side, clear of the
      // green pixels at half.
      EXPECT_EQ(image.at(width - 1, height / 3), kBluePixel) << where;
      EXPECT_EQ(image.at(width - 2, height / 3), kRedPixel) << where;
      EXPECT_EQ(image.at(width / 3, height - 1), kBluePixel) << where;
      EXPECT_EQ(image.at(width / 3, height - 2), kRedPixel) << where;
      EXPECT_EQ(image.at(0, height / 3), kBluePixel) << where;
      EXPECT_EQ(image.at(width / 3, 0), kBluePixel) << where;
      EXPECT_EQ(image.at(width - 1, height / 2), kGreenPixel) << where;
      EXPECT_EQ(image.at(width / 2, height - 1), kGreenPixel) << where;
    }
  }
}

TEST_F(ImageDevices, ASolidFillHasNoStripesWhereverTheViewportPutsItsRows) {
  constexpr int kStrips = 400;
  startImage(vPng, "out.png", {kStrips, 100});
  vSetViewportMode(2);
  for (int i = 0; i < kStrips; ++i) {
    const auto left = static_cast<float>(i);
    // The bottom edge rises by 0.001 mm a strip, up to 0.399 mm, a little more than the 0.353 mm
    // of a pixel, so the rows meet the raster at many different fractions. User values near 2000
    // leave a float only about 0.0001 of resolution, which makes rounding gaps between rows
    // likelier.
    const VLimits2D years = {0, 1, 2000, 2010}, strip = {left, left + 1, left / 1000, 100};
    vSetViewport2D(&years, &strip);
    vFillRect(0, kRed, &years);
  }
  const Image image = finishImage("out.png");
  // The last row and column lie partly beyond the paper.
  int white = 0;
  for (int y = 0; y + 1 < image.height; ++y) {
    for (int x = 0; x + 1 < image.width; ++x) white += image.at(x, y) == kWhitePixel;
  }
  EXPECT_EQ(white, 0);
}

TEST_F(ImageDevices, AFacetOfThousandsOfVerticesIsFilledWhole) {
  constexpr float kRadius = 80;
  std::vector<VPoint3D> disc(5000);
  for (size_t i = 0; i < disc.size(); ++i) {
    const double angle = 2 * M_PI * static_cast<double>(i) / static_cast<double>(disc.size());
    disc[i] = {169 + kRadius * static_cast<float>(std::cos(angle)), 127 + kRadius * static_cast<float>(std::sin(angle)),
               0};
  }
  const double pixelsPerMillimetre = 958.0 / 338;
  // The disc covers about 161,500 pixels. One percent allows for the ragged edge, but not for a
  // polygon that loses a good part of its vertices.
  const double expected = M_PI * std::pow(kRadius * pixelsPerMillimetre, 2);
  for (const Device& device : {kLossless[0], kLossless[1]}) {
    startImage(device.nominate, device.file);
    vSetLineColour(kRed);
    vDrawFacet(static_cast<int>(disc.size()), disc.data(), 0);
    EXPECT_NEAR(finishImage(device.file).count(kRedPixel), expected, expected / 100) << device.file;
  }
}

TEST_F(ImageDevices, AWideLineHasNoHoles) {
  startImage(vPng, "out.png", {100, 100});
  vSetLineWidth(8);
  drawLine(20, 20, 80, 80);
  drawLine(20, 70, 80, 95);
  const Image image = finishImage("out.png");
  int holes = 0;
  for (int y = 1; y + 1 < image.height; ++y) {
    for (int x = 1; x + 1 < image.width; ++x) {
      // A hole is a white pixel with black on all four sides. Black is 0, so the values joined by
      // | equal it only if each one is black. The loops keep off the border, where a neighbour
      // would be missing.
      holes += image.at(x, y) == kWhitePixel &&
               (image.at(x - 1, y) | image.at(x + 1, y) | image.at(x, y - 1) | image.at(x, y + 1)) == kBlackPixel;
    }
  }
  EXPECT_GT(image.count(kBlackPixel), 9000);
  EXPECT_EQ(holes, 0);
}

// Each chord of the circle is widened alone; ends that reach past its end points close the joins.
TEST_F(ImageDevices, AWideCircleWithRoundOrSquareEndsHasNoNicksWhereItsChordsMeet) {
  for (const int lineEnd : {1, 2}) {
    startImage(vPng, "out.png");
    VPoint2D origin, far;
    vEnqPosOfPixel(0, 0, &origin);
    vEnqPosOfPixel(100, 100, &far);
    const double across = 100 / (double{far.x} - origin.x), down = 100 / (double{far.y} - origin.y);  // pixels per unit
    vSetLineWidth(3);
    vSetLineEnd(lineEnd);
    vMoveTo2D(250, 190);
    vDrawArcBy2D(-40, 0, 0, 0, V_CLOCKWISE);
    const Image image = finishImage("out.png");

    // The chords stray inwards by up to half a pixel, and their outlines lie a little inside the true edges.
    constexpr double kEdgeMargin = 1.5;
    // The circle has its centre at (210, 190) and radius 40, so a width of 3 covers 38.5 to 41.5.
    // At 2.835 pixels a unit, less the margin, radii from about 110.6 to 116.1 pixels must be free
    // of white.
    const double least = 38.5 * across + kEdgeMargin, most = 41.5 * across - kEdgeMargin;
    int nicks = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const double radius = std::hypot(x - (210 - origin.x) * across, y - (190 - origin.y) * down);
        nicks += radius > least && radius < most && image.at(x, y) == kWhitePixel;
      }
    }
    // The whole ring measures about 6060 pixels, so this also shows that the circle was drawn all
    // the way round.
    EXPECT_GT(image.count(kBlackPixel), 6000) << lineEnd;
    EXPECT_EQ(nicks, 0) << "line end " << lineEnd;
  }
}

TEST_F(ImageDevices, ANominationEndsTheLastDeviceInItsOwnFormat) {
  for (const Device& device : kLossless) {
    // No device is closed here: the next nomination has to finish the file before it, and
    // vCloseVexo the last one. A line of 25.4 mm is 72 steps, hence the 73 red pixels expected.
    startImage(device.nominate, device.file, {25.4f, 25.4f});
    vSetLineColour(kRed);
    drawLine(0, 10, 25.4f, 10);
  }
  vCloseVexo();
  for (const Device& device : kLossless) EXPECT_EQ(loadImage(device.file).count(kRedPixel), 73) << device.file;
}

TEST_F(ImageDevices, OnlyTheFirstFrameIsWrittenItIsCompleteAtOnceAndTheLossIsTold) {
  for (const Device& device : kLossless) {
    startImage(device.nominate, device.file, {50, 50});
    vDrawPixel(3, 4, kRed);
    vNewDrawing();
    // The frame end alone loses nothing and stays silent. The first pixel of the second frame
    // brings the warning, and the line after it adds no other.
    EXPECT_EQ(messages.take(), Reports{}) << device.file;
    vDrawPixel(5, 6, kBlue);
    drawLine(0, 0, 50, 50);
    EXPECT_EQ(messages.take(), Reports{warning(Message::LaterPictureLost)}) << "once, at the first loss";
    // Read while the device is still open, so the file must be complete at the frame end; closing
    // the device may not change it.
    const Image early = loadImage(device.file);
    EXPECT_EQ(early.at(3, 4), kRedPixel);
    EXPECT_EQ(early.count(kWhitePixel), early.width * early.height - 1);
    EXPECT_TRUE(finishImage(device.file) == early) << device.file;
  }
}

TEST_F(ImageDevices, TheDeviceEndClosesTheFileAfterAFrameEndOrAFailure) {
  // The iterator's own descriptor is counted too, but equally each time, so only differences
  // matter.
  const auto openFiles = [] { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")); };
  const auto drawAndClose = [](const Device& device, VPoint2D paper, bool twoFrames) {
    startImage(device.nominate, device.file, paper);
    drawLine(0, 0, 10, 10);
    if (twoFrames) vNewDrawing();
    drawLine(0, 10, 10, 0);
    vCloseDevice();
  };
  // Run once before the count is taken, so that whatever stays open after first use is already in
  // it.
  drawAndClose(kLossless[0], {20, 20}, false);
  const auto before = openFiles();
  for (const Device& device : {kLossless[0], kLossless[1], kLossless[2], kLossless[3], Device{vJpeg, "out.jpg"}}) {
    drawAndClose(device, {20, 20}, true);
    EXPECT_EQ(openFiles(), before) << device.file << " after two frames";
    EXPECT_NEAR(loadImage(device.file).width, 57, 1);
  }
  for (const auto& [device, paper] : {std::pair(Device{vBmp, "huge.bmp"}, VPoint2D{1e30f, 1e30f}),
                                      std::pair(Device{vPng, "/dev/full"}, VPoint2D{20, 20})}) {
    drawAndClose(device, paper, false);
    EXPECT_EQ(openFiles(), before) << device.file << " after a failure";
    EXPECT_FALSE(messages.take().empty());
  }
}

TEST_F(ImageDevices, PaperSetAfterTheDeviceOpenedSizesTheImage) {
  for (const Device& device : kLossless) {
    device.nominate();
    vSetDeviceFilename(device.file.c_str(), 0);
    vSetLineColour(kRed);
    vNewDrawing();
    setPaper({508, 381});
    drawLine(0, 0, 508, 381);
    const Image image = finishImage(device.file);
    ASSERT_EQ(image.width, 1441) << device.file;
    ASSERT_EQ(image.height, 1081);
    EXPECT_EQ(image.at(1440, 0), kRedPixel);
  }
}

TEST_F(ImageDevices, LinesFarOffThePageWithClippingOffAreHarmless) {
  startImage(vPng, "out.png", {50, 50});
  vSetWindowMode(2);
  vSetClippingMode(-1);
  for (int i = 0; i < 20; ++i) {
    // 1e30 is far beyond the range of an int, and converting such a float is undefined in C++, so
    // coordinates have to be limited before they become pixels. 3e6 fits an int but lies far
    // outside the raster.
    for (const float far : {1e30f, -1e30f, 3e6f}) {
      drawLine(25, 25, far, 30);
      drawLine(far, 20, 25, 25);
      drawLine(25, 25, far, far);
    }
  }
  int onLine[2] = {};
  vEnqPixelPos(46, 25, onLine);
  const Image image = finishImage("out.png");
  EXPECT_EQ(onLine[0], 130);
  EXPECT_EQ(image.at(onLine[0], onLine[1]), kBlackPixel);
  // Drops whatever was reported, which is not the matter here, so that the fixture finds nothing
  // left.
  messages.take();
}

TEST_F(ImageDevices, TheModeOfTheDrawingLimitsIsTheJpegQuality) {
  const auto sizeAt = [](int quality) {
    startImage(vJpeg, "out.jpg");
    setPaper({338, 254}, quality);
    drawScene();
    vCloseDevice();
    return readFile("out.jpg").size();
  };
  // Quality 0 stands for the default of 75, and values below the range are raised to 1, even the
  // lowest an int can hold.
  EXPECT_EQ(sizeAt(0), sizeAt(75));
  EXPECT_GT(sizeAt(95), sizeAt(75));
  EXPECT_EQ(sizeAt(INT32_MIN), sizeAt(1));
}

TEST_F(ImageDevices, AnImageForTheConsoleIsRefusedWhenTheDeviceOpens) {
  for (const auto nominate : {vPng, vJpeg, vBmp, vXwd, vSunras}) {
    testing::internal::CaptureStdout();
    nominate();
    vDevice(nullptr, 0);
    drawLine(0, 0, 1, 1);
    EXPECT_EQ(messages.take(), Reports{error(Message::ImageOnConsole)});
    // Closed before the captured output is fetched, so that anything written at the device end
    // would show as well.
    vCloseDevice();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no reader takes an image in console records";
  }
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(ImageDevices, FailuresAreReportedByNumber) {
  const auto reportsOfDrawing = [&] {
    drawLine(0, 0, 1, 1);
    vCloseDevice();
    return messages.take();
  };
  // A file already there under the default name must not be overwritten: the device reports and
  // leaves its content alone.
  writeFile("PNG.OUT", "precious");
  vPng();
  EXPECT_EQ(reportsOfDrawing(), Reports{error(Message::FileNotCreated)});
  EXPECT_EQ(readFile("PNG.OUT"), "precious");

  for (const auto nominate : {vPng, vJpeg}) {
    startImage(nominate, "/dev/full");
    EXPECT_EQ(reportsOfDrawing(), Reports{error(Message::ImageNotWritten)});
  }
  startImage(vBmp, "huge.bmp", {1e30f, 1e30f});
  EXPECT_EQ(reportsOfDrawing(), (Reports{error(Message::NoRoomForImage), error(Message::DrawingAreaReduced)}));
  // 23115 mm are about 65,523 pixels, which a JPEG header could still count, yet the image is
  // refused. The PNG below, at about 85,000 pixels, is cut to 65,536 and written all the same.
  startImage(vJpeg, "wide.jpg", {23115, 5});
  EXPECT_EQ(reportsOfDrawing(), Reports{error(Message::NoRoomForImage)});
  startImage(vPng, "wide.png", {30000, 5});
  EXPECT_EQ(reportsOfDrawing(), Reports{error(Message::DrawingAreaReduced)});
  EXPECT_NEAR(loadImage("wide.png").width, 65536, 1);
  // 30000 x 25000 pixels in true colour are more bytes than the header of a BMP can count.
  startImage(vBmp, "large.bmp", {10580, 8820});
  EXPECT_EQ(reportsOfDrawing(), Reports{error(Message::NoRoomForImage)});
}

TEST_F(ImageDevices, WritesAPageOfMoreThanHalfAGigapixel) {
  // 23300 squared is 542,890,000, just over 2 to the power 29. At four bytes a pixel that passes
  // 2,147,483,647, the most a signed 32-bit count can hold.
  constexpr int kSide = 23300;  // pixels
  constexpr float kPaper = (kSide - 1) * 25.4f / 72;
  startImage(vPng, "large.png", {kPaper, kPaper});
  vSetLineColour(kRed);
  // The last millimetre is 2.8 pixels long, so the final two pixels of the bottom row must be red.
  drawLine(kPaper - 1, 0.1f, kPaper, 0.1f);
  vCloseDevice();
  EXPECT_EQ(messages.take(), Reports{});
  // The bottom right corner, as netpbm reads it.
  const std::string corner = "pngtopnm large.png | pamcut -left " + std::to_string(kSide - 2) + " -top " +
                             std::to_string(kSide - 1) + " | pamtopnm -plain";
  // The shell returns the status of pamtopnm alone; the text compared next shows whether the
  // earlier steps worked.
  EXPECT_EQ(std::system((corner + " > corner.ppm").c_str()), 0);
  EXPECT_EQ(readFile("corner.ppm"), "P3\n2 1\n255\n255 0 0 255 0 0 \n");
}

}  // namespace
}  // namespace vexo::test
