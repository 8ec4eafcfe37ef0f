/*
 * Builds small font files in memory, damages some of them, reopens the library with each, and
 * judges from the drawn text whether the file's font or the built-in one was used. The tests start
 * from a sound file, write it to disk through openWith and then draw in font 1. The first test
 * instead checks the fonts that the library finds when it is simply opened.
 */
#include "kernel/text/font_file.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "tests/fonts/lettering.h"

namespace vexo::test {
namespace {

using Words = std::vector<int32_t>;

// These offsets count words from the start of the file, while the index in words 0 and 1 counts
// records from one: record 5 is kWidths, four records in.
constexpr size_t kTypes = 2 * kFontRecordWords;
constexpr size_t kWidths = 4 * kFontRecordWords;
constexpr size_t kBearings = 5 * kFontRecordWords;
constexpr size_t kStarts = 6 * kFontRecordWords;
constexpr size_t kPoints = 7 * kFontRecordWords;

/// A file with font 1 alone, of type 2. Every glyph is the diagonal of a box 7 wide and 21 high.
Words oneFont(int strokeRecords = 1) {
  // The vector starts as zeros, so the bearings are zero and a glyph advances by its width of 7
  // alone.
  Words words(kPoints + strokeRecords * kFontRecordWords);
  words[0] = 5;
  // One past the last record: with one stroke record the file has 8 records, and this is 9.
  words[1] = 8 + strokeRecords;
  words[200] = 50902;
  words[kTypes] = 2;
  std::fill_n(&words[kWidths], kFontRecordWords, 7);
  // Starts count from one, so all glyphs share the first stroke; 0 would lie before the points.
  std::fill_n(&words[kStarts], kFontRecordWords, 1);
  words[kPoints] = 0x0000'0007;
  words[kPoints + 1] = 0x0007'001C;
  words[kPoints + 2] = 0x0457'0457;
  return words;
}

/// Reopens the library with this font file, which it finds in the current directory.
void openWith(const Words& words) {
  vCloseVexo();
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the library opens it.
  std::ofstream("VEXO.FON", std::ios::binary).write(reinterpret_cast<const char*>(words.data()), std::ssize(words) * 4);
  vOpenVexo();
}

/// The ink of an H in font 1, 21 mm in size: 7 mm wide from the file, 14 in the built-in font.
Box2 inkOfFontOne() {
  RecordingDevice device;
  device.start();
  vSetCharSize(21, 21);
  vSetCharFont(1);
  write(device, {50, 50}, "H");
  return ink(device);
}

TEST(FontFile, HasThirteenCompleteFontsThatKeepInsideTheirCells) {
  vOpenVexo();
  for (int number = 1; number <= 13; ++number) {
    const FileFont* font = fileFont(number);
    ASSERT_NE(font, nullptr) << number;
    EXPECT_EQ(font->type.outline, number >= 11);
    for (int i = 0; i < kGlyphCount; ++i) {
      const int code = kFirstGlyphCode + i;
      SCOPED_TRACE(testing::Message() << "font " << number << ", code " << code);
      // For other codes find gives npos, which is far above 3.
      const bool pastOmega = (number == 9 || number == 10) && std::string_view("YZyz").find(code) < 4;
      EXPECT_EQ(font->glyphs[i].empty(), code == ' ' || pastOmega);
      EXPECT_GT(font->metrics[i].advance(), 0);
      for (const GlyphPoint p : font->glyphs[i]) {
        ASSERT_TRUE(p.x >= 0 && p.x <= font->metrics[i].glyphwidth);
        ASSERT_TRUE(p.y >= -font->type.descent && p.y <= font->type.emsize + font->type.ascent) << p.y;
      }
    }
  }
  EXPECT_EQ(fileFont(14), nullptr);
}

TEST(FontFile, NegativeBearingsAndTheLargestFontAreRead) {
  // The largest stroke table that is accepted; with 100 records the font is refused, as the next
  // test shows.
  Words words = oneFont(99);
  // The halves are bearings of -2 and -1: the ink starts at 50 - 2 = 48, and the pen advances 7 -
  // 2 - 1 = 4.
  words[kBearings + glyphIndex('H')] = static_cast<int32_t>(0xFFFE'FFFF);
  openWith(words);
  EXPECT_THAT(inkOfFontOne(), Spans(48, 55, 50, 71));
  EXPECT_NEAR(vexo10_.ucur.x, 54, kClose);
}

TEST(FontFile, ADamagedFontQuietlyBecomesTheBuiltInOne) {
  const std::pair<const char*, std::function<void(Words&)>> faults[] = {
      {"absent", [](Words& w) { w[kTypes] = 0; }},
      {"too large", [](Words& w) { w = oneFont(100); }},
      {"cut in the points", [](Words& w) { w.resize(kPoints + 2); }},
      {"cut after the types", [](Words& w) { w.resize(kWidths); }},
      {"starts in the index", [](Words& w) { w[0] = 1; }},
      {"negative first record", [](Words& w) { w[0] = INT32_MIN; }},
      {"far beyond the end", [](Words& w) { w[0] = INT32_MAX - 4, w[1] = INT32_MAX; }},
      {"ends before it starts", [](Words& w) { w[1] = 2; }},
      {"glyph before the points", [](Words& w) { w[kStarts + 9] = 0; }},
      {"glyph after the points", [](Words& w) { w[kStarts + 9] = 104; }},
      {"glyph without an end", [](Words& w) { w[kStarts + 9] = 4; }},
      {"absurd width", [](Words& w) { w[kWidths] = INT32_MAX; }},
  };
  MessageCatcher messages;
  for (const auto& [name, damage] : faults) {
    // A fresh sound file for each case, so that the faults do not add up.
    Words words = oneFont();
    damage(words);
    openWith(words);
    EXPECT_THAT(inkOfFontOne(), Spans(50, 64, 50, 71)) << name;
    EXPECT_EQ(messages.take(), Reports{}) << name;
  }
}

TEST(FontFile, AFileWithoutAnIndexDrawsOneWarning) {
  Words unmarked = oneFont();
  unmarked[200] = 0;
  Words cutInTheTypes = oneFont();
  cutInTheTypes.resize(kTypes + 5);
  MessageCatcher messages;
  for (const Words& words : {unmarked, cutInTheTypes, Words{}}) {
    openWith(words);
    // Drawn twice, so that a single report shows the warning is not repeated.
    inkOfFontOne();
    EXPECT_THAT(inkOfFontOne(), Spans(50, 64, 50, 71));
    EXPECT_EQ(messages.take(), Reports{warning(Message::NoFontFile)});
  }
}

TEST(FontFile, RandomDamageGivesTheWholeFontOrTheBuiltInOne) {
  MessageCatcher messages;
  std::mt19937 random(1);
  int kept = 0;
  constexpr int kTrials = 150;
  for (int trial = 0; trial < kTrials; ++trial) {
    Words words = oneFont();
    // The random shift of 0 to 31 bits yields small values as well as huge ones, of either sign.
    // The fixed seed repeats the same trials on each run.
    for (int n = 0; n < 6; ++n) words[random() % words.size()] = static_cast<int32_t>(random()) >> (random() % 32);
    // Set after the damage, so that the trials step through types 1 to 15 whatever was
    // overwritten.
    words[kTypes] = 1 + trial % 15;
    openWith(words);
    RecordingDevice device(DeviceKind::Filling);
    vSetCharFont(1);
    vSetFontForm(trial % 8);
    vSetFontSpacing(trial % 3);
    write(device, {50, 50}, "AHZ az \x19\x7F");
    EXPECT_EQ(fontstate_.effectivefont, fileFont(1) != nullptr ? 1 : 0);
    kept += fontstate_.effectivefont;
  }
  // Both outcomes must turn up at least 11 times, or the trials would prove little about one of
  // them.
  EXPECT_GT(kept, 10);
  EXPECT_LT(kept, kTrials - 10);
}

TEST(FontFile, FixedSpacingCentresEachGlyphInTheWidestCell) {
  Words words = oneFont();
  // Makes the widest cell 42. The spare 42 - 7 = 35 puts the glyph 17 units in, at 67, with the
  // odd unit on its right, and the pen advances the whole cell to 92.
  words[kWidths + glyphIndex('W')] = 42;
  openWith(words);
  RecordingDevice device;
  vSetCharFont(1);
  vSetCharSize(42, 42);
  vSetFontSpacing(1);
  write(device, {50, 50}, "H");
  EXPECT_THAT(ink(device), Spans(67, 74, 50, 71));  // the cell, not the type's 21, is now the character size
  EXPECT_NEAR(vexo10_.ucur.x, 92, kClose);
}

}  // namespace
}  // namespace vexo::test
