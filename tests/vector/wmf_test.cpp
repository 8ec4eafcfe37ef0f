/// The Windows metafile devices, judged by a reader that checks the file's sizes and keeps an object table.
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include "kernel/device/driver.h"
#include "tests/vector/scene.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;
using Words = std::vector<int>;

// The number stands in the third word of a record. The three functions that create objects are
// consecutive, and Metafile::play tests for them as a range.
enum Function : int {
  kSetRop2 = 0x0104,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePen = 0x02FA,
  kCreateFont = 0x02FB,
  kCreateBrush = 0x02FC,
  kPolygon = 0x0324,
  kSetPixel = 0x041F,
  kTextOut = 0x0521,
  kPolyPolygon = 0x0538,
};

/// With the parameters of the objects that are selected when it is played.
struct Record {
  int function = 0;
  Words words;
  Words pen, brush, font;
};

// Reads the whole file into signed 16-bit words, checks the header against its own counts, then
// plays the records in turn. Parameters stay in file order, which puts y before x in a position
// and height before width in an extent. The points of polygons are the exception, with x first.
class Metafile {
 public:
  /// Closes the device first.
  explicit Metafile(const std::string& name) {
    // The total size, the largest record and the end record are checked below, which takes a
    // finished file.
    vCloseDevice();
    const std::string bytes = readFile(name);
    for (size_t i = 0; i < bytes.size(); i += 2) {
      // The low byte comes first and the cast restores the sign: the bytes 38 FF make 0xFF38,
      // which is -200. In a file of odd length at(i + 1) throws.
      words_.push_back(static_cast<int16_t>(uint8_t(bytes.at(i)) | uint8_t(bytes.at(i + 1)) << 8));
    }
    // With these 11 words gone, the offsets below serve both kinds of file. The size in the
    // standard header does not count them either.
    if (longAt(0) == 0x9AC6CDD7) takePlaceableHeader();
    EXPECT_THAT(slice(0, 3), ElementsAre(1, 9, 0x0300));
    EXPECT_EQ(longAt(3), words_.size());
    // The header says how many objects may exist at once. The table does not grow later, so a
    // number that is too small shows up in play.
    objects_.resize(words_.at(5));
    size_t largest = 0;
    // A record's size counts its own two words and the function number as well. A MoveTo with two
    // parameters has size 5, so 5 - 3 = 2 words go to play.
    for (size_t at = 9; at < words_.size(); at += std::max<size_t>(longAt(at), 3)) {
      largest = std::max(largest, longAt(at));
      play(words_.at(at + 2), slice(at + 3, longAt(at) - 3));
    }
    EXPECT_EQ(longAt(6), largest);
    EXPECT_EQ(records_.back().function, 0);
  }

  std::vector<Record> all(int function) const {
    std::vector<Record> found = records_;
    std::erase_if(found, [=](const Record& record) { return record.function != function; });
    return found;
  }

  Record only(int function) const {
    // A failed expectation does not stop the function, but when there is no such record at(0)
    // throws.
    EXPECT_EQ(all(function).size(), 1u);
    return all(function).at(0);
  }

  // Stays empty for a file without the placeable header.
  Words frame;  ///< left, top, right, bottom and units per inch

 private:
  // The casts remove the sign extension: 0xCDD7 is held as -12841, whose upper bits would
  // otherwise spoil the high word.
  size_t longAt(size_t at) const { return uint16_t(words_.at(at)) | size_t{uint16_t(words_.at(at + 1))} << 16; }

  Words slice(size_t at, size_t count) const {
    Words part;
    while (part.size() < count) part.push_back(words_.at(at++));
    return part;
  }

  void takePlaceableHeader() {
    int checksum = 0;
    // The last of these words is the exclusive or of the ten before it, so all eleven together
    // give zero.
    for (const int word : slice(0, 11)) checksum ^= word;
    EXPECT_EQ(checksum, 0);
    frame = slice(3, 5);
    words_.erase(words_.begin(), words_.begin() + 11);
  }

  // A new object takes the lowest free slot, as in Windows, because later records name objects by
  // slot alone. Selecting copies the parameters into state_, so a deletion afterwards does not
  // change what the next records are said to be drawn with.
  void play(int function, const Words& words) {
    if (function >= kCreatePen && function <= kCreateBrush) {
      const auto slot = std::ranges::find(objects_, false, &std::optional<Record>::has_value);
      ASSERT_NE(slot, objects_.end()) << "the object table is full";
      *slot = Record{function, words};
    } else if (function == kSelectObject) {
      // value() throws for an empty slot and at() for one outside the table, so a file that
      // selects a deleted object fails its test.
      const Record& object = objects_.at(words.at(0)).value();
      (object.function == kCreatePen    ? state_.pen
       : object.function == kCreateFont ? state_.font
                                        : state_.brush) = object.words;
    } else if (function == kDeleteObject) {
      // Frees the slot for the next creation. Deleting from an empty slot hands back an empty
      // optional, which fails the expectation.
      EXPECT_TRUE(std::exchange(objects_.at(words.at(0)), std::nullopt));
    }
    records_.push_back({function, words, state_.pen, state_.brush, state_.font});
  }

  Words words_;
  std::vector<std::optional<Record>> objects_;
  Record state_;
  std::vector<Record> records_;
};

// Two characters as they share a word, the first in the low byte: 'A' and 'b' give 0x6241. The
// cast matches the signed words of Metafile, where 0xFF00 reads as -256.
int packed(char first, char second) { return static_cast<int16_t>(uint8_t(first) | uint8_t(second) << 8); }

using Wmf = VectorDeviceTest;

// Units per inch. 254 / 25.4 makes ten units to the millimetre, on which the expected coordinates
// rest.
constexpr int kTenToTheMillimetre = 254;

TEST_F(Wmf, DrawsWithTheObjectsThatWereAskedFor) {
  // The window covers 0 to 1000 by 0 to 500 and the file counts y downward, so a height y is
  // recorded as 500 - 10 y. The line from (10, 20) starts at y 300, x 100.
  vWmf(kTenToTheMillimetre, 1001, 501);
  vSetLineColour(kRed);
  drawLine(10, 20, 30, 40);
  vSetLineColour(kGreen);
  fillBox({1, 3, 2, 4});
  vSetLineColour(kBlue);
  fillSquareWithHole();
  vSetCharFont(102);
  vSetHardCharSize(2, 1);
  drawText(50, 10, "Ab\xE9  ");

  const Metafile file("WMF.OUT");
  EXPECT_THAT(file.frame, ElementsAre());
  EXPECT_THAT(file.only(kSetWindowExt).words, ElementsAre(501, 1001));
  EXPECT_THAT(file.only(kMoveTo).words, ElementsAre(300, 100));
  EXPECT_THAT(file.only(kLineTo).words, ElementsAre(100, 300));
  // The last two words are the colour: red in the low byte of the first, green in its high byte,
  // blue in the low byte of the second.
  EXPECT_THAT(file.only(kLineTo).pen, ElementsAre(0, 1, 0, 0x00FF, 0x0200));
  EXPECT_THAT(file.only(kPolygon).words, ElementsAre(4, 10, 480, 30, 480, 30, 460, 10, 460));
  EXPECT_THAT(file.only(kPolygon).brush, ElementsAre(0, packed(0, '\xFF'), 0x0200, 0));
  EXPECT_THAT(file.only(kPolyPolygon).words, ElementsAre(2, 5, 4, 100, 100, 400, 100, 400, 400, 100, 400, 100, 100, 250,
                                                         200, 300, 300, 200, 300, 250, 200));
  EXPECT_THAT(file.only(kPolyPolygon).brush, ElementsAre(0, 0, 0x02FF, 0));
  EXPECT_THAT(file.only(kSetTextColor).words, ElementsAre(0, 0x02FF));
  // The trailing blanks are dropped, which leaves three characters, and a zero byte fills up the
  // second word.
  EXPECT_THAT(file.only(kTextOut).words, ElementsAre(3, packed('A', 'b'), packed('\xE9', 0), 400, 500));
  // Height, width, two angles in tenths of a degree, weight, four words of paired bytes, then the
  // face name. The tests below pick their words by these positions.
  EXPECT_THAT(file.only(kTextOut).font, ElementsAre(-27, 0, 900, 900, 400, 0, 0, 0, 18 << 8, packed('T', 'i'),
                                                    packed('m', 'e'), 's', 0, 0, 0, 0, 0, 0));
}

TEST_F(Wmf, HatchesStylesAbove16WithLines) {
  vWmf(kTenToTheMillimetre, 1001, 501);
  const VLimits2D box = {10, 90, 10, 40};
  vRfill(21, 0, &box);
  vFillRect(30, 0, &box);
  const Metafile file("WMF.OUT");
  EXPECT_TRUE(file.all(kPolygon).empty());
  EXPECT_GT(file.all(kLineTo).size(), 40u);
}

/// The characters of a text record.
std::string textOf(const Record& record) {
  std::string text;
  // Even characters lie in the low byte and odd ones in the high byte: character 2 is the low byte
  // of word 2, after the count in word 0.
  for (int i = 0; i < record.words.at(0); ++i) text += static_cast<char>(record.words.at(1 + i / 2) >> (i % 2 * 8));
  return text;
}

TEST_F(Wmf, WritesTextInTheCodePageOfItsFonts) {
  vWmf(kTenToTheMillimetre, 1000, 500);
  vSetCharFont(101);
  drawText(10, 10, "5 \xA4, caf\xE9");
  const Record text = Metafile("WMF.OUT").only(kTextOut);
  EXPECT_EQ(text.font.at(6) >> 8, 0) << "the ANSI character set";
  writeFile("text.txt", textOf(text));
  // The byte A4 has to be written as 80, the euro sign of this code page, while E9 is the same
  // letter in both.
  EXPECT_EQ(run("iconv -f WINDOWS-1252 -t UTF-8 text.txt"), "5 \u20AC, caf\u00E9");
}

/// The ink that Ghostscript finds for the text in an EPS figure of 200 x 50 mm, in millimetres.
Box2 inkInEps(int font, const std::string& text) {
  vEpsexp(200, 50, 0, 0, 0, nullptr);
  vSetDeviceFilename("figure.eps", 0);
  vSetCharFont(font);
  vSetCharSize(5, 5);
  drawText(10, 20, text);
  vCloseDevice();
  std::istringstream box(run("gs -q -dBATCH -dNOPAUSE -sDEVICE=bbox figure.eps"));
  std::string word;
  while (box >> word && word != "%%HiResBoundingBox:") continue;
  Box2 ink;
  box >> ink.xmin >> ink.ymin >> ink.xmax >> ink.ymax;
  constexpr float kMillimetresPerPoint = 25.4f / 72;
  // Ghostscript gives left, bottom, right, top in points, whereas Box2 takes both x limits first.
  return {ink.xmin * kMillimetresPerPoint, ink.xmax * kMillimetresPerPoint, ink.ymin * kMillimetresPerPoint,
          ink.ymax * kMillimetresPerPoint};
}

TEST_F(Wmf, SizesAndMeasuresTextAsThePrinterSetsIt) {
  // The printer's face most like each, and the height of a capital over the font size from the published metrics.
  const std::tuple<int, int, float> faces[] = {
      {100, 100, 0.562f}, {101, 101, 0.718f}, {102, 102, 0.662f}, {150, 101, 0.716f}, {151, 102, 0.662f}};
  for (const auto& [font, printerFont, capitalShare] : faces) {
    SCOPED_TRACE(font);
    constexpr char kText[] = "Hamburgefonts, HIH";
    const float capitals = inkInEps(printerFont, "HIHIH").height();
    const float inkEnd = inkInEps(printerFont, kText).xmax;
    vWmf(kTenToTheMillimetre, 2000, 500);
    vSetCharFont(font);
    vSetCharSize(5, 5);
    drawText(10, 20, kText);
    VPoint3D end;
    // The position is asked for before Metafile closes the device.
    vEnqSpacePos(&end);
    // The height is recorded as a negative number of tenths of a millimetre, so -70 would mean a
    // font size of 7 mm.
    const float fontSize = -static_cast<float>(Metafile("WMF.OUT").only(kTextOut).font.at(0)) / 10;
    EXPECT_NEAR(fontSize * capitalShare, capitals, 0.04f * capitals);
    // The text starts at x = 10, so the tolerance is 5 % of its length and not of the position
    // where it ends.
    EXPECT_NEAR(end.x, inkEnd, 0.05f * (inkEnd - 10)) << "the library lays the text out as wide as it is set";
  }
}

TEST_F(Wmf, AsksForTheWidthThatTheLibraryMeasures) {
  // A reader sets a width against the average width of the font that it has, and fonts that stand in for one another
  // have averages from 0.44 to 0.64 of their size. Only the width of Courier's characters, and the font's own shape,
  // mean the same to every reader.
  for (const int font : {100, 101, 102, 150, 151}) {
    SCOPED_TRACE(font);
    // At a height of 5 the first width keeps the font's proportions and the second doubles them.
    for (const float width : {5.0f, 10.0f}) {
      vWmf(kTenToTheMillimetre, 2000, 500);
      vSetCharFont(font);
      vSetCharSize(width, 5);
      drawText(10, 20, "HHHH");
      VPoint3D end;
      vEnqSpacePos(&end);
      const int recorded = Metafile("WMF.OUT").only(kTextOut).font.at(1);
      if (font == 100) {
        EXPECT_NEAR(recorded, (end.x - 10) * 10 / 4, 1) << "the advance of a character, in tenths of a millimetre";
      } else if (width == 5) {
        EXPECT_EQ(recorded, 0) << "the font's own shape";
      } else {
        EXPECT_GT(recorded, 0) << "a stretched shape";
      }
    }
  }
}

TEST_F(Wmf, WritesBoldInEveryFont) {
  for (const int font : {0, 100, 101, 151}) {
    SCOPED_TRACE(font);
    vWmf(kTenToTheMillimetre, 1000, 500);
    vSetCharFont(font);
    // The *W makes the rest of the text heavier and so splits it into two records. A step is 70:
    // 400 + 3 * 70 = 610 here, and 400 + 2 * 70 = 540 for the weight set below.
    drawText(10, 10, "a*Wb");
    vSetFontWeight(2);
    drawText(10, 20, "c");
    const std::vector<Record> texts = Metafile("WMF.OUT").all(kTextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].font.at(4), 400);
    EXPECT_EQ(texts[1].font.at(4), 610) << "three steps heavier";
    EXPECT_EQ(texts[2].font.at(4), 540);
  }
}

TEST_F(Wmf, StrokesTextThatTheFontsCannotSlant) {
  for (const float slant : {0.0f, 15.0f, 30.0f, -12.0f}) {
    SCOPED_TRACE(slant);
    vWmf(kTenToTheMillimetre, 1000, 500);
    vSetCharFont(101);
    vSetCharSize(10, 10);
    vSetItalicAngle(slant);
    drawText(10, 10, "I");
    const Metafile file("WMF.OUT");
    // Slants from 10 to 20 degrees are left to the italic face. Upright text needs no slant, and
    // the other angles have to be stroked.
    const bool italic = slant >= 10 && slant <= 20;
    if (slant == 0 || italic) {
      EXPECT_EQ(file.only(kTextOut).font.at(5), italic ? 1 : 0);
      continue;
    }
    EXPECT_TRUE(file.all(kTextOut).empty());
    // The stroked I leans: its top lies along from its foot by its height times the slant's tangent.
    std::vector<Point2> points;
    for (const int function : {kMoveTo, kLineTo}) {
      for (const Record& record : file.all(function))
        points.push_back({float(record.words[1]), -float(record.words[0])});
    }
    ASSERT_FALSE(points.empty());
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &Point2::y);
    // The mean x of the points within one unit of a height. Both sides of the letter count, so the
    // width of its strokes cancels out.
    const auto middleAt = [&points](float y) {
      float sum = 0, count = 0;
      for (const Point2 p : points) {
        if (std::abs(p.y - y) > 1) continue;
        sum += p.x;
        ++count;
      }
      return sum / count;
    };
    const float lean = (middleAt(highest.y) - middleAt(lowest.y)) / (highest.y - lowest.y);
    EXPECT_NEAR(lean, std::tan(slant * kTwoPi / 360), 0.05f);
  }
}

TEST_F(Wmf, KeepsItsSlotsWhenAFillComesBeforeAnyPen) {
  vWmf(60000, 30000, 30000);
  fillBox({1, 2, 1, 2});
  vSetLineColour(kRed);
  fillBox({3, 4, 1, 2});
  // The first box puts a brush into the table before there is a pen. The second box must still be
  // filled in red, which shows that the slot numbers have not been mixed up.
  EXPECT_EQ(Metafile("WMF.OUT").all(kPolygon).at(1).brush.at(1), 0x00FF);
}

TEST_F(Wmf, OffsetsEverythingByTheCornerOfAPlaceableFrame) {
  // Left, top, right and bottom, the last two exclusive. The extent is 801 + 200 = 1001 by 1501 -
  // 1000 = 501, and the point (0, 0) lands at x -200, y 1500.
  vWmfp(kTenToTheMillimetre, -200, 1000, 801, 1501);
  drawLine(0, 0, 100, 50);
  const int pixels[] = {kRed, kBlack};
  vDrawPixelArea(5, 7, 2, 1, 1, 1, 2, 1, pixels);

  const Metafile file("WMFP.OUT");
  EXPECT_THAT(file.frame, ElementsAre(-200, 1000, 801, 1501, kTenToTheMillimetre));
  EXPECT_THAT(file.only(kSetWindowOrg).words, ElementsAre(1000, -200));
  EXPECT_THAT(file.only(kSetWindowExt).words, ElementsAre(501, 1001));
  EXPECT_THAT(file.only(kMoveTo).words, ElementsAre(1500, -200));
  EXPECT_THAT(file.only(kLineTo).words, ElementsAre(1000, 800));
  EXPECT_THAT(file.all(kSetPixel).at(0).words, ElementsAre(0x00FF, 0x0200, 1008, -194));
  EXPECT_THAT(file.all(kSetPixel).at(1).words, ElementsAre(0, 0x0200, 1008, -193));
}

TEST_F(Wmf, KeepsFrameAndPointsWithinSixteenBits) {
  // The right edge of 40000 is cut to 32767, and the 0 units per inch come out as 300 in the
  // frame.
  vWmfp(0, 30000, 0, 40000, 100);
  EXPECT_EQ(messages.take(), Reports{error(Message::DrawingAreaReduced)});
  vMoveTo2D(0, 0);
  // From the left edge at 30000, x would reach 40000 and is held at 32767. The huge y, turned
  // downward, is held at -32768.
  setDevicePoint({1e4f, 1e30f}, 0);
  send(DriverOp::SolidLineTo);
  const Metafile file("WMFP.OUT");
  EXPECT_THAT(file.frame, ElementsAre(30000, 0, 32767, 100, 300));
  EXPECT_THAT(file.only(kLineTo).words, ElementsAre(-32768, 32767));

  vWmfp(INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  EXPECT_EQ(messages.take(), Reports{error(Message::DrawingAreaReduced)});
  vMoveTo2D(0, 0);
  EXPECT_THAT(Metafile("WMFP.OUT").only(kSetWindowExt).words, ElementsAre(32767, 2));

  vWmfp(kTenToTheMillimetre, 0, 0, 100, 100);
  // The paper replaces the frame given above: 20 * 10 + 1 = 201 units fit, but 5000 * 10 + 1 =
  // 50001 do not and are cut.
  setPaper({5000, 20});
  vMoveTo2D(0, 0);
  EXPECT_EQ(messages.take(), Reports{error(Message::DrawingAreaReduced)});
  EXPECT_THAT(Metafile("WMFP.OUT").frame, ElementsAre(0, 0, 32767, 201, kTenToTheMillimetre));
}

TEST_F(Wmf, FollowsPenTypeLineEndAndTrueColour) {
  vWmf(kTenToTheMillimetre, 1000, 1000);
  vSetColourInfo(0, 4);
  // A blue of 0.2 is 0.2 * 255 = 51, or 0x33. In true colour the byte above blue is 0, not the 02
  // of the palette colours.
  vSetLineColour(vTrueCol(1, 0, 0.2f));
  vSetLineWidth(2);
  drawLine(10, 10, 20, 10);
  vSetLineEnd(2);
  vSetPenType(10);
  drawLine(10, 30, 20, 30);

  const Metafile file("WMF.OUT");
  EXPECT_THAT(file.only(kPolygon).brush, ElementsAre(0, 0x00FF, 0x0033, 0));
  EXPECT_THAT(file.all(kLineTo).back().pen, ElementsAre(0, 20, 0, 0x00FF, 0x0033));
  // Mode 7 is the exclusive or of pen and background.
  EXPECT_THAT(file.all(kSetRop2).back().words, ElementsAre(7));
}

TEST_F(Wmf, EndsALongFileBeforeTheNextNominationAndTouchesNoOtherFile) {
  writeFile("VEXWMF", "mine");
  vWmfp(300, 0, 0, 1000, 1000);
  for (int i = 0; i < 5000; ++i) drawLine(1, 1, 2, 2);
  // Nominating the next device has to complete WMFP.OUT, because Metafile closes just the one that
  // is current by then.
  vWmf(600, 20, 20);
  const Metafile file("WMFP.OUT");
  EXPECT_THAT(file.frame, ElementsAre(0, 0, 1000, 1000, 300));
  EXPECT_EQ(file.all(kLineTo).size(), 5000u);
  EXPECT_EQ(readFile("VEXWMF"), "mine");
  // The three are VEXWMF, WMFP.OUT and WMF.OUT, so a working file left behind would be counted.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 3) << "with WMF.OUT";
}

}  // namespace
}  // namespace vexo::test
