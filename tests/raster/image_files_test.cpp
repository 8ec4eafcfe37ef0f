/*
 * Loads pictures of several formats through the library and compares the pixels with those that
 * netpbm reads or that the test itself put in. The fixture's constructor draws the sources and
 * runs the netpbm commands in the working directory, so each fixture test starts with a full set
 * of files. Tests then call load or enquire, and coloursOf turns pixels of either colour mode into
 * plain RGB for the comparison. A test that provokes reports has to take them before it ends,
 * because the destructor expects none. The last test checks the nearest-colour search on its own.
 */
#include <algorithm>
#include <cstdlib>
#include <random>

#include "kernel/colour/colour_table.h"
#include "kernel/io/units.h"
#include "raster/images/nearest_colours.h"
#include "tests/raster/page.h"
#include "tests/support/files.h"

namespace vexo::test {
namespace {

// These are the library's own format numbers, passed to the load and returned by the enquiry, so
// the order is fixed. A test below uses 6 as a kind that does not exist.
enum Kind { kBmp = 1, kXwd, kIcon, kJpeg, kPng };
// Counted from 0, which makes 3 the first value that is no option.
enum Option { kOffset, kDefine, kNearest };

/// A file that netpbm makes from one of the sources.
struct Sample {
  std::string file;
  Kind kind;
  // Bits of all channels together, as the enquiry reports them: 48 for three channels of 16 bits,
  // 32 for 24 bits and alpha.
  int bits;
  std::string source;
  std::string command;
};
const Sample kSamples[] = {
    {"1.bmp", kBmp, 1, "two.pbm", "ppmtobmp -bpp 1"},
    {"4.bmp", kBmp, 4, "few.ppm", "ppmtobmp -bpp 4"},
    {"8.bmp", kBmp, 8, "few.ppm", "ppmtobmp -bpp 8"},
    {"24.bmp", kBmp, 24, "many.ppm", "ppmtobmp -bpp 24"},
    {"core4.bmp", kBmp, 4, "few.ppm", "ppmtobmp -os2 -bpp 4"},
    {"core24.bmp", kBmp, 24, "many.ppm", "ppmtobmp -os2 -bpp 24"},
    {"1.xwd", kXwd, 1, "two.pbm", "pnmtoxwd"},
    {"8.xwd", kXwd, 8, "few.ppm", "pnmtoxwd"},
    {"bits.png", kPng, 1, "two.pbm", "pnmtopng"},
    {"grey.png", kPng, 8, "grey.pgm", "pnmtopng -force"},
    {"palette.png", kPng, 4, "few.ppm", "pnmtopng -transparent black"},
    {"interlaced.png", kPng, 24, "many.ppm", "pnmtopng -force -interlace"},
    {"deep.png", kPng, 48, "many.ppm", "pamdepth 65535 | pamtopng"},
    {"alpha.png", kPng, 32, "many.ppm", "pnmtopng -force -alpha grey.pgm"},
    {"plain.jpg", kJpeg, 24, "many.ppm", "pnmtojpeg"},
    {"progressive.jpg", kJpeg, 24, "many.ppm", "pnmtojpeg -progressive"},
    {"grey.jpg", kJpeg, 24, "grey.pgm", "pnmtojpeg"},
};
// Thirteen pixels leave a row unaligned at the usual depths: it takes 2 bytes at 1 bit, 7 at 4
// bits and 39 at 24 bits, so padding is put to use. The 91 pixels can also each have their own
// entry in a table of 256 colours.
constexpr int kWidth = 13, kHeight = 7;

// The parentheses send the error output of the whole command to the log, not just that of its last
// part. A failing ASSERT returns from this function alone, so the caller carries on.
void run(const std::string& command) { ASSERT_EQ(std::system(("(" + command + ") 2>> log").c_str()), 0) << command; }

// Builds a 32 by 32 icon of 4 bits a pixel: 62 bytes of headers, 16 palette entries of 4 bytes,
// then rows of 16 bytes from the bottom up. The bottom row alternates between indexes 1 and 2, the
// other 31 rows between 3 and 4.
std::string iconFile() {
  std::string file(62, '\0');
  file[6] = file[7] = 32;
  file[8] = 16;
  file[14] = '\xE8';
  for (char entry = 0; entry < 16; ++entry) file += {entry, 0, 0, 0};
  file += std::string(16, '\x12') + std::string(31 * 16, '\x34');
  // The mask has one bit a pixel, 32 rows of 4 bytes. 0x40 is binary 01000000, so it masks out
  // only the second pixel of the bottom row.
  return file + '\x40' + std::string(127, '\0');
}

/// An XWD file of one byte a pixel, and at most 16 colours, packed two pixels a byte with rows padded to 32 bits.
std::string packedXwd(const std::string& eightBits) {
  // Header fields are 32-bit numbers with the high byte first. Without the cast to an unsigned
  // byte, values from 128 up would spread their sign over the higher bits.
  const auto field = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(eightBits.at(at + i));
    return value;
  };
  // The pixels begin after the header and its colour entries of 12 bytes each, and everything
  // before them is copied unchanged but for four fields.
  const uint32_t width = field(16), height = field(20), lineBytes = field(48), start = field(0) + 12 * field(76);
  // Thirteen pixels need 52 bits, and (13 + 7) / 8 * 4 rounds that up to 8 bytes.
  const uint32_t packedLine = (width + 7) / 8 * 4;
  std::string file = eightBits.substr(0, start);
  for (const auto& [at, value] : {std::pair(12, 4u), {40, 32u}, {44, 4u}, {48, packedLine}}) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(value >> (24 - 8 * i));
  }
  for (uint32_t y = 0; y < height; ++y) {
    // The added zero is the partner of the last pixel in an odd row: with 13 pixels, x = 12 also
    // reads row[13].
    const std::string row = eightBits.substr(start + y * lineBytes, width) + '\0';
    for (uint32_t x = 0; x < width; x += 2) file += static_cast<char>(row[x] << 4 | row[x + 1]);
    file.append(packedLine - (width + 1) / 2, '\0');
  }
  return file;
}

/// The file with some bytes replaced.
std::string patched(const std::string& name, size_t offset, const std::string& bytes) {
  // Overwrites as many bytes as it is given, so the file keeps its length and later offsets still
  // hold.
  return readFile(name).replace(offset, bytes.size(), bytes);
}

class ImageFiles : public testing::Test {
 protected:
  // The order counts: the sources come first, then the commands that read them, and 4.xwd last
  // because it is packed from 8.xwd. The fixed seed gives every run the same pictures.
  ImageFiles() {
    std::mt19937 random(3);
    Image many = {kWidth, kHeight, std::vector<int32_t>(kWidth * kHeight)}, few = many;
    for (int32_t& pixel : many.pixels) pixel = static_cast<int32_t>(random() >> 8);
    // Eleven multiples of one colour, black among them, fit in a palette of 16. Even the largest,
    // 10 * 0x170B05 = 0xE66E32, carries nothing from one channel into the next.
    for (int32_t& pixel : few.pixels) pixel = static_cast<int32_t>(random() % 11 * 0x170B05);
    savePpm("many.ppm", many);
    savePpm("few.ppm", few);
    run("ppmtopgm many.ppm > grey.pgm; pgmtopbm -threshold grey.pgm > two.pbm");
    // A command may be a pipeline. The parentheses give the source to its first program; without
    // them the last one would get it.
    for (const Sample& s : kSamples) run("(" + s.command + ") < " + s.source + " > " + s.file);
    writeFile("a.ico", iconFile());
    writeFile("4.xwd", packedXwd(readFile("8.xwd")));
  }
  ~ImageFiles() override { EXPECT_EQ(messages.take(), Reports{}); }

  /// The array is exactly as large as the capacity, so that a sanitizer sees any overrun.
  static Image load(int kind, const std::string& name, int option = kDefine, int base = 20, int highest = 0,
                    int capacity = 1024) {
    Image image = {0, 0, std::vector<int32_t>(capacity)};
    vGetImageFile(kind, name.c_str(), option, base, highest, &image.width, &image.height, capacity,
                  image.pixels.data());
    // The product is taken in 64 bits, since a damaged header can claim 65535 by 65535 pixels,
    // which overflows an int. Where the picture is larger than the array, the whole array is kept.
    image.pixels.resize(std::min<int64_t>(int64_t{image.width} * image.height, capacity));
    return image;
  }

  // Indexes are looked up in the colour table as it stands at the time of the call, so convert
  // before anything redefines its entries.
  static Image coloursOf(Image image) {
    for (int32_t& pixel : image.pixels) {
      pixel = (isTrueColour(pixel) ? pixel : trueColourOf(colourtable_.entries.at(pixel))) & 0xFFFFFF;
    }
    return image;
  }

  static std::vector<int> enquire(const std::string& name) {
    // An answer that the library leaves unset shows up as -1. The order is kind, width, height,
    // bits and number of colours.
    std::vector<int> r(5, -1);
    vEnqImageFile(name.c_str(), &r[0], &r[1], &r[2], &r[3], &r[4]);
    return r;
  }

  MessageCatcher messages;
};

TEST_F(ImageFiles, EveryFormLoadsToItsPixelsInBothColourModes) {
  for (const Sample& sample : kSamples) {
    // JPEG loses detail, so its reference is netpbm's decoding of the same file and not the source
    // picture.
    const Image expected = loadImage(sample.kind == kJpeg ? sample.file : sample.source);
    // With the PNG device a load returns true colours, with the BMP device indexes, and both must
    // lead to the same RGB values.
    for (const auto nominate : {vPng, vBmp}) {
      startImage(nominate, "out", {5, 5});
      const Image image = load(sample.kind, sample.file);
      EXPECT_EQ(largestDifference(coloursOf(image), expected), 0) << sample.file;
      EXPECT_EQ(isTrueColour(image.at(0, 0)), nominate == vPng) << sample.file;
    }
    std::vector<int> identity = enquire(sample.file);
    identity.pop_back();
    EXPECT_EQ(identity, (std::vector<int>{sample.kind, kWidth, kHeight, sample.bits})) << sample.file;
  }
}

TEST_F(ImageFiles, APackedXwdWithWordPaddingLoadsToItsPixels) {
  const Image source = loadImage("few.ppm");
  // Checking with netpbm first tells a mistake in packedXwd from one in the library.
  ASSERT_EQ(largestDifference(loadImage("4.xwd"), source), 0) << "netpbm reads another picture";
  startImage(vPng, "out.png", {5, 5});
  EXPECT_EQ(largestDifference(coloursOf(load(kXwd, "4.xwd")), source), 0);
  EXPECT_EQ(enquire("4.xwd").at(3), 4);
}

TEST_F(ImageFiles, AnImageLoadedWhileDrawingComesOutAsItWentIn) {
  const Image source = loadImage("many.ppm");
  for (const auto& [nominate, name] :
       {std::pair<void (*)(), std::string>(vPng, "out.png"), {vBmp, "out.bmp"}, {vSunras, "out.ras"}}) {
    startImage(nominate, name, {30, 30});
    drawLine(0, 0, 30, 0);
    // The load comes after the line, with drawing already under way, and after the nomination, so
    // that its pixels suit the current device.
    vDrawPixelArea(5, 9, kWidth, kHeight, 1, 1, kWidth, kHeight, load(kBmp, "24.bmp").pixels.data());
    const Image page = finishImage(name);
    Image part = source;
    for (int i = 0; i < kWidth * kHeight; ++i) part.pixels[i] = page.at(5 + i % kWidth, 9 + i / kWidth);
    EXPECT_EQ(largestDifference(part, source), 0) << name;
    EXPECT_EQ(page.at(40, page.height - 1), kBlackPixel);
  }
}

TEST_F(ImageFiles, OurOwnTrueColourXwdIsReadBack) {
  startImage(vXwd, "out.xwd", {5, 5});
  vSetColourInfo(0, 4);
  vDrawPixel(2, 3, trueColour(1, 2, 3));
  // The XWD device is not closed explicitly; the test relies on this nomination to complete
  // out.xwd before it is read.
  startImage(vPng, "out.png");
  const Image image = coloursOf(load(kXwd, "out.xwd"));
  EXPECT_EQ(image.at(2, 3), 0x010203);
  EXPECT_EQ(image.count(kBlackPixel), 15 * 15 - 1);
}

TEST_F(ImageFiles, ColourOptionsOffsetDefineOrMatch) {
  savePpm("row.ppm", {5, 1, {0x102030, 0xFF0000, 0xF01008, 0x102030, 0x0808F0}});
  run("ppmtobmp -bpp 24 row.ppm > row.bmp");
  vBmp();
  // Matching comes before defining, while the table still has its first colours. The near red
  // 0xF01008 falls on 2 and the near blue 0x0808F0 on 7.
  EXPECT_EQ(load(kBmp, "row.bmp", kNearest, 0, 10).pixels, (std::vector{1, 2, 2, 1, 7}));
  // New colours go into the entries after the base. 0x102030 takes 21, pure red already exists as
  // 2, 0xF01008 takes 22 and the repeated 0x102030 finds 21 again. With 22 the highest allowed,
  // the last colour has to take its nearest match, 7.
  EXPECT_EQ(load(kBmp, "row.bmp", kDefine, 20, 22).pixels, (std::vector{21, 2, 22, 21, 7}));

  const Image icon = load(kIcon, "a.ico", kOffset, 100);
  // The offset 100 is added to indexes 1, 2 and 3, while the masked pixel becomes 0.
  EXPECT_EQ((std::vector{icon.at(0, 31), icon.at(1, 31), icon.at(3, 31), icon.at(0, 0)}),
            (std::vector{101, 0, 102, 103}));
  EXPECT_EQ(enquire("a.ico"), (std::vector<int>{kIcon, 32, 32, 4, 16}));
  for (const int base : {INT32_MIN, INT32_MAX}) {
    EXPECT_TRUE(isColourIndex(load(kBmp, "row.bmp", kDefine, base, 5000).at(0, 0)));
    EXPECT_TRUE(isColourIndex(load(kBmp, "4.bmp", kDefine, base, 5000).at(0, 0)));
  }
}

TEST_F(ImageFiles, GapsInAFileAreSkipped) {
  startImage(vPng, "out.png");
  // The start of the pixels moves from 54 to 63 in the header, and nine filler bytes take up the
  // difference.
  writeFile("gap.bmp", patched("24.bmp", 10, {54 + 9}).insert(54, 9, 'x'));
  EXPECT_TRUE(load(kBmp, "gap.bmp") == load(kBmp, "24.bmp"));
  // Byte 2 counts 256s in the header length, so a 2 there stands for the 512 bytes inserted.
  writeFile("named.xwd", patched("8.xwd", 2, {2}).insert(100, 512, 'x'));
  EXPECT_TRUE(load(kXwd, "named.xwd") == load(kXwd, "8.xwd"));
}

TEST_F(ImageFiles, WhatCannotBeReadGetsItsNumber) {
  // Each case has a kind or option that does not suit its file, or a file with one header field
  // changed. The bytes F9 FF FF FF, for instance, are a height of -7.
  const struct {
    int kind;
    std::string contents;
    int number;
    int option = kDefine;
  } cases[] = {
      {6, readFile("8.bmp"), 203},
      {kBmp, readFile("8.bmp"), -205, 3},
      {kBmp, readFile("8.xwd"), 110},
      {kBmp, patched("8.bmp", 14, {108}), 203},
      {kBmp, patched("8.bmp", 30, {1}), 203},
      {kBmp, patched("8.bmp", 20, {1}), 203},
      {kBmp, patched("8.bmp", 22, "\xF9\xFF\xFF\xFF"), 203},
      {kBmp, patched("8.bmp", 18, {'\xFF', '\xFF', 0, 0, '\xFF', '\xFF'}), 204},
      {kBmp, patched("24.bmp", 28, {16}), 205},
      {kBmp, patched("24.bmp", 13, {127}), 112},
      {kBmp, readFile("24.bmp"), 205, kOffset},
      {kXwd, patched("8.xwd", 3, {99}), 110},
      {kXwd, patched("8.xwd", 43, {0}), 110},
      {kPng, readFile("bits.png"), 205, kOffset},
      {kPng, readFile("plain.jpg"), 112},
      {kJpeg, readFile("bits.png"), 112},
  };
  vBmp();
  for (const auto& c : cases) {
    writeFile("case", c.contents);
    load(c.kind, "case", c.option);
    EXPECT_EQ(messages.take(), Reports{c.number}) << "case " << &c - cases;
  }
  for (const Sample& sample : kSamples) {
    // An array of 90 elements is one too short for the picture, yet its size still comes back
    // along with the 204.
    EXPECT_EQ(load(sample.kind, sample.file, kNearest, 0, 0, kWidth * kHeight - 1).width, kWidth);
    load(sample.kind, "missing");
    EXPECT_EQ(messages.take(), (Reports{204, 104})) << sample.file;
  }
}

TEST_F(ImageFiles, TheEnquiryAnswersForOddFiles) {
  // The first width is 0x011170 = 70000, of which the answer keeps the low 16 bits, 4464. The
  // number of colours stops at 1 << 24 even for 32 or 48 bits.
  const struct {
    std::string contents;
    std::vector<int> answer;
    Reports reports;
  } cases[] = {
      {patched("8.bmp", 18, "\x70\x11\x01"), {kBmp, 4464, kHeight, 8, 256}},
      {patched("24.bmp", 28, {32}), {kBmp, kWidth, kHeight, 32, 1 << 24}},
      {patched("8.bmp", 14, {108}), {0, 0, 0, 0, 0}},
      {patched("plain.jpg", 3, "\xE1"), {0, 0, 0, 0, 0}},
      {readFile("deep.png"), {kPng, kWidth, kHeight, 48, 1 << 24}},
      {readFile("deep.png").substr(0, 20), {kPng, 0, 0, 0, 0}},
      {"ten bytes.", {0, 0, 0, 0, 0}, {110}},
  };
  vBmp();
  for (const auto& c : cases) {
    writeFile("case", c.contents);
    EXPECT_EQ(enquire("case"), c.answer);
    EXPECT_EQ(messages.take(), c.reports);
  }
  enquire("");
  EXPECT_EQ(messages.take(), Reports{104});
}

TEST_F(ImageFiles, DamagedFilesLoadOrGiveOneNumberedError) {
  std::vector<Sample> samples(std::begin(kSamples), std::end(kSamples));
  samples.push_back({"a.ico", kIcon});
  samples.push_back({"4.xwd", kXwd});
  std::mt19937 random(9);
  vSetErrorMode(0);
  startImage(vPng, "out.png", {5, 5});
  const std::optional<int> freeUnit = findFreeUnit();
  for (const Sample& sample : samples) {
    const std::string whole = readFile(sample.file);
    for (int round = 0; round < 150; ++round) {
      const bool cut = round % 3 == 0;
      // At least three bytes are lost, more than a row's padding in 24.bmp or the two-byte end
      // marker of a JPEG, so a cut file must give a report.
      std::string damaged = cut ? whole.substr(0, random() % (whole.size() - 2)) : whole;
      // The first change may fall anywhere in the first 5000 bytes, the other two within the first
      // 200, where the headers are.
      for (int i = 0; !cut && i < 3; ++i) {
        damaged[random() % std::min<size_t>(whole.size(), i == 0 ? 5000 : 200)] = static_cast<char>(random());
      }
      writeFile("case", damaged);
      load(sample.kind, "case");
      const Reports reports = messages.take();
      // A changed byte may go unnoticed, so silence is accepted there, but never for a cut file.
      ASSERT_TRUE(reports.size() == 1 || (reports.empty() && !cut)) << sample.file << " of " << damaged.size();
      enquire("case");
      messages.take();
    }
  }
  // The same unit is free as before the loop, so no load or enquiry has left its file open.
  EXPECT_EQ(findFreeUnit(), freeUnit);
}

TEST_F(ImageFiles, RowsReadBeforeDamageAreInTheDevicesColours) {
  // Red rows, then noise that fills most of the file, which is cut in the noise.
  run("ppmmake red 64 128 > red.ppm; pgmnoise 64 128 | pgmtoppm white > noise.ppm");
  // The red part is 128 rows high, a multiple of 16, so no JPEG block mixes red with noise.
  run("pnmcat -tb red.ppm noise.ppm | pnmtojpeg > whole.jpg; pnmcat -tb red.ppm noise.ppm | pnmtopng > whole.png");
  for (const auto& [kind, file] : {std::pair{kJpeg, "whole.jpg"}, {kPng, "whole.png"}}) {
    const std::string whole = readFile(file);
    writeFile("cut", whole.substr(0, whole.size() * 3 / 4));
    startImage(vBmp, "out", {5, 5});
    const Image image = load(kind, "cut", kNearest, 0, 0, 64 * 256);
    EXPECT_EQ(messages.take(), Reports{error(Message::FileDataUnreadable)}) << file;
    EXPECT_TRUE(std::ranges::all_of(image.pixels, [](int32_t pixel) { return pixel >= 0 && pixel <= 255; })) << file;
    for (const int y : {0, 127}) EXPECT_EQ(coloursOf(image).at(63, y), kRedPixel) << file << " in row " << y;
  }
}

TEST_F(ImageFiles, TurnGreyWithTheLinesWhereTheDeviceShowsGreys) {
  const Image colours = loadImage("many.ppm");
  for (const auto& [nominate, file] : {std::pair{&vBmp, "out.bmp"}, {&vXwd, "out.xwd"}}) {
    startImage(nominate, file, {20, 20});
    vSetColourInfo(0, -4);
    const Image image = load(kPng, "interlaced.png");
    // The image fills the top rows and the line runs across the middle of the page, so neither
    // hides the other.
    vDrawPixelArea(0, 0, kWidth, kHeight, 1, 1, kWidth, kHeight, image.pixels.data());
    vSetLineColour(vTrueCol(1, 0, 0.5f));
    drawLine(0, 10, 20, 10);
    vCloseDevice();
    const auto readBack = [&] {
      if (nominate == &vBmp) return loadImage(file);
      // netpbm refuses a true-colour XWD file, which the library reads.
      startImage(vPng, "probe.png", {5, 5});
      return coloursOf(load(kXwd, file, kDefine, 0, 0, 4096));
    };
    const Image drawn = readBack();
    // Counts pixels whose three channels are not all equal, which takes in the line as well as the
    // image.
    EXPECT_EQ(std::ranges::count_if(drawn.pixels,
                                    [](int32_t p) { return p >> 16 != (p >> 8 & 0xFF) || p >> 16 != (p & 0xFF); }),
              0)
        << file;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int32_t colour = colours.at(x, y);
        // The expected grey is the plain mean of the channels, 32 for 0x102030; the tolerance of 1
        // allows for rounding.
        const int mean = ((colour >> 16) + (colour >> 8 & 0xFF) + (colour & 0xFF)) / 3;
        ASSERT_NEAR(drawn.at(x, y) & 0xFF, mean, 1) << file << " at " << x << ", " << y;
      }
    }
  }
}

TEST(NearestColours, AgreeWithTheFullSearch) {
  std::mt19937 random(2);
  // With only nine levels a channel, many entries lie equally far from a colour. Since indexes are
  // compared and not distances, both searches must settle such ties alike.
  const auto coarse = [&] { return static_cast<float>(random() % 9) / 8; };
  for (Rgb& entry : colourtable_.entries) entry = {coarse(), coarse(), coarse()};
  for (const int32_t highest : {0, 5, 300}) {
    NearestColours nearest(highest);
    for (int i = 0; i < 4000; ++i) {
      const auto colour = static_cast<int32_t>(random() >> 8);
      ASSERT_EQ(nearest.indexFor(colour), nearestcolour_(highest, colour));
    }
  }
}

}  // namespace
}  // namespace vexo::test
