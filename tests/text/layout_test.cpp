/*
 * Pins down where strings land and where the pen ends after them. The first test cuts escape codes
 * into pieces without any layout; the others share a fixture whose device accepts the characters
 * itself and records the text, position, height and angle of what it is given. Text drawn as
 * strokes is checked through the recorded lines or the pen instead. Many expected numbers follow
 * from characters 4 by 10 and a block begun at (100, 100), so a change to the setup shifts them
 * throughout.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "draw2d/text/escapes.h"
#include "draw2d/text/string_extent.h"
#include "kernel/state/character_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/font_state.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"

namespace vexo::test {
namespace {

constexpr float kTolerance = 0.01f;

testing::AssertionResult near(Point2 actual, Point2 expected) {
  if (length(actual - expected) < kTolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                     << expected.y << ")";
}

Point2 pen() { return vexo10_.ucur.xy(); }

/// The pieces, each ended by a bar; a slash stands for a new line and <n> for a font other than the string's own.
std::string decoded(std::string_view text) {
  // The scan starts in font 5, so font 12 of "*F012" stands out as <12> and *FR leaves no mark. A
  // string of codes alone still yields one empty piece: "*F01" decodes to a single bar.
  StringScan scan(text);
  scan.startIn(5);
  std::string result;
  while (!scan.endflag) {
    const TextPiece piece = stringescapes_(scan);
    if (piece.newlineflag) result += '/';
    if (scan.stringfont != scan.ownFont) result += '<' + std::to_string(scan.stringfont) + '>';
    result.append(piece.characters.view()) += '|';
  }
  return result;
}

TEST(Escapes, CutAStringIntoPieces) {
  const RecordingDevice device;
  MessageCatcher messages;
  const std::tuple<std::string_view, std::string_view, size_t> cases[] = {
      {"A*LBC*UD", "AbcD|", 0},
      {"a**b", "a*b|", 0},
      {"x*.yz*", "x|", 0},
      {"x*e2*Ay*S", "x|2|y||", 0},
      {"ab*Ncd*n*N", "ab|/cd|/|/|", 0},
      {"*F012xy*FRz", "<12>xy|z|", 0},
      {"*:a*:O*:S*L*:O", "\xE4\xD6\xDF\xF6|", 0},
      {"*F1xy", "xy|", 1},
      {"*l*:e", "le|", 2},
      {"a*", "a|", 1},
      {"*F01", "|", 1},
  };
  for (const auto& [text, pieces, warnings] : cases) {
    EXPECT_EQ(decoded(text), pieces);
    // The parentheses make a list of that many reports of -33, none for a count of 0. Taking them
    // empties the catcher for the next case.
    EXPECT_EQ(messages.take(), Reports(warnings, -33)) << text;
  }
}

/// A device with characters of its own, 4 wide and 10 high, shows where each piece is put.
class Layout : public testing::Test {
 protected:
  struct Shown {
    std::string text;
    Point2 at;
    float height = 10;
    float angle = 0;
  };

  void SetUp() override {
    // Returning true claims the characters for the device. The position comes from the last
    // MoveTo, so a piece is recorded in the right place only if its own move went before it.
    device.answer(DriverOp::StringCharacters, [this] {
      shown.push_back({std::string(drivertext_.range(vexo10_.ipar1, vexo10_.ipar2)),
                       device.last(DriverOp::MoveTo).position.xy(), vexo10_.charhgt, hardchar_.hcangle});
      return true;
    });
    device.start();
    vSetCharSize(4, 10);
    vStartTextBlock(100, 100);
  }

  void expectShown(const std::vector<Shown>& expected) {
    // A different count ends the comparison here, as the loop indexes both lists together; the
    // clearing at the end is then skipped too.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(expected[i].text);
      EXPECT_EQ(shown[i].text, expected[i].text);
      EXPECT_TRUE(near(shown[i].at, expected[i].at));
      EXPECT_NEAR(shown[i].height, expected[i].height, kTolerance);
      EXPECT_NEAR(shown[i].angle, expected[i].angle, kTolerance);
    }
    shown.clear();
  }

  // Offsets count from the point before, and the first from (100, 100) wherever the pen was: {{10,
  // 0}, {0, 80}} runs to (110, 100) and on to (110, 180).
  static void alongPath(const char* text, std::vector<VPoint2D> offsets) {
    vMoveTo2D(100, 100);
    vDisplayStrPolylineBy2D(static_cast<int>(offsets.size()), offsets.data(), text);
  }

  RecordingDevice device{DeviceKind::Capable};
  MessageCatcher messages;
  std::vector<Shown> shown;
};

// Scripts are 2.8 wide and 7 high, raised by 6 or lowered by 3. After x the pen is at 104; "22"
// reaches 109.6, *B goes back to 104 for the subscript, which reaches 106.8, and y starts at the
// further end, 109.6. The overprinted bar is centred on y: 109.6 + (4 - 2.8) / 2 = 110.2.
TEST_F(Layout, ScriptsStackAndEndAtTheLongest) {
  vDisplayStr("x*E22*B*I1*Ay*O-*Az*Ea*Eb");
  expectShown({{"x", {100, 100}},
               {"22", {104, 106}, 7},
               {"1", {104, 97}, 7},
               {"y", {109.6f, 100}},
               {"-", {110.2f, 110}, 7},
               {"z", {113.6f, 100}},
               {"a", {117.6f, 106}, 7},
               {"b", {120.4f, 110.286f}, 7}});
  EXPECT_TRUE(near(pen(), {123.2f, 100}));
}

// A centred line starts half its width before 100, at 92 or 96, and leaves the pen at its anchor.
// Turned by 90 degrees, the next line lies 20 to the right, and its four right-justified
// characters run up from 80 - 16 = 64, where the pen stays.
TEST_F(Layout, EachLineIsJustifiedOnItsOwn) {
  vSetStrJustify(0);
  vDisplayStr("abcd*Nef");
  expectShown({{"abcd", {92, 100}}, {"ef", {96, 80}}});
  EXPECT_TRUE(near(pen(), {100, 80}));

  vSetStrJustify(1);
  vSetStrAngle(90);
  vMoveToNextLine();
  vDisplayRealFixed(2.5f, 4, 1);
  expectShown({{" 2.5", {120, 64}, 10, 90}});
  EXPECT_TRUE(near(pen(), {120, 64}));
  EXPECT_TRUE(messages.empty());
}

// The first call finds no block, reports that and opens one at the pen; the second adds no report.
// Two steps of 1.5 times 10 lead from 90 to 60.
TEST_F(Layout, ANewLineWithoutABlockStartsOne) {
  fontstate_.textblock = false;
  vMoveTo2D(30, 90);
  vSetInterlineSpace(1.5f);
  vMoveToNextLine();
  vMoveToNextLine();
  EXPECT_TRUE(near(pen(), {30, 60}));
  EXPECT_EQ(messages.take(), Reports{-178});
}

// The characters stand upright on the device in a stretched viewport, and so the lines of a block step square to
// their baseline on the device, by the pitch of their height there, at every angle.
TEST_F(Layout, ABlocksLinesStepSquareToTheCharactersInAStretchedViewport) {
  const VLimits2D user = {0, 100, 0, 100}, picture = {0, 100, 0, 50};
  vSetViewportMode(2);
  vSetViewport2D(&user, &picture);
  // The viewport halves y alone, so angles and lengths are compared after this mapping: a user
  // step of (0, -20) at 0 degrees and one of (10, 0) at 90 degrees are both 10 long on the device.
  const auto onDevice = [](Point2 p) { return Point2{p.x, 0.5f * p.y}; };
  vSetCharSize(4, 10);
  for (const float angle : {0.0f, 30.0f, 90.0f, 150.0f, -63.0f}) {
    SCOPED_TRACE(angle);
    vSetStrAngle(angle);
    vStartTextBlock(50, 50);
    vMoveToNextLine();
    const Point2 step = onDevice(pen() - Point2{50, 50});
    const float radians = angle * 3.14159265f / 180;
    const Point2 baseline = onDevice({std::cos(radians), std::sin(radians)});
    EXPECT_NEAR(dot(step, baseline) / length(baseline), 0, kTolerance);
    EXPECT_LT(cross(baseline, step), 0);  // downwards
    EXPECT_NEAR(length(step), 2 * 10 * 0.5f, kTolerance);
  }
  EXPECT_TRUE(messages.empty());
}

// The block's start is not transformed, so the pen, kept in user coordinates, reads (50, 60) less
// the shift. The points of a fitted string are transformed: it shows at (10, 20), while the pen
// ends two characters on from the user's (0, 0).
TEST_F(Layout, TheUserPointFollowsUntransformedText) {
  vShift2D(10, 20);
  vStartTextBlock(50, 60);
  EXPECT_TRUE(near(pen(), {40, 40}));
  vMoveToNextLine();
  EXPECT_TRUE(near(pen(), {40, 20}));
  vFitCharStr("ab", 0, 0, 50, 0, 0);
  expectShown({{"ab", {10, 20}}});
  EXPECT_TRUE(near(pen(), {8, 0}));
}

// The codes 200 and -1 come out as slashes. The number too wide for its field becomes four stars,
// which do pass through the escapes and show as two.
TEST_F(Layout, CodesAndCentredCharactersAreNotDecoded) {
  const int codes[] = {'*', 200, 'E', -1};
  vAscii(codes, 4);
  vMoveTo2D(50, 50);
  vStrcen('*');
  vMoveTo2D(50, 70);
  vDisplayInteger(12345, 4);
  expectShown({{"*/E/", {100, 100}}, {"*", {50 - 4 / 3.f, 45}}, {"**", {50, 70}}});
  EXPECT_EQ(messages.take(), Reports{-85});
}

// From (50, 50) to (74, 18) is 40 and five characters are 20 wide, so mode 3 doubles the size.
// Mode 1 only turns: the string, 8 long, is centred on (50, 30) and starts at 34. The next line
// then continues the block upright at its old size.
TEST_F(Layout, AFittedStringIsTurnedAndScaledForItselfAlone) {
  vFitCharStr("abcde", 50, 50, 74, 18, 3);
  EXPECT_TRUE(near(pen(), {74, 18}));
  vSetStrJustify(0);
  vFitCharStr("ab", 50, 50, 50, 10, 1);
  vMoveToNextLine();
  vDisplayStr("c");
  expectShown({{"abcde", {50, 50}, 20, 306.87f}, {"ab", {50, 34}, 10, 270}, {"c", {98, 80}}});
}

// The second line, three characters or 12 wide, beats the 6.8 of the first. The script's top lies
// 6 + 7 above the first baseline; the height adds a pitch of 20 and 4 below the last baseline.
TEST_F(Layout, ExtentsCoverLinesAndScripts) {
  vSetSoftChars();
  float width = 0, height = 0, top = 0;
  int lines = 0, count = 0;
  vReturnStrInfo("a*E2*Nb**c", &width, &lines, &height, &top, &count);
  EXPECT_EQ(std::tie(lines, count), std::tuple(2, 5));
  EXPECT_NEAR(width, 12, kTolerance);
  EXPECT_NEAR(top, 6 + 7, kTolerance);
  EXPECT_NEAR(height, top + 20 + 4, kTolerance);

  std::string newLines;
  for (int i = 0; i < 200; ++i) newLines += "*N";
  EXPECT_EQ(stringextent_(newLines).lineCount, 128);
}

TEST_F(Layout, PathTextIsJustifiedAlongThePathAndStopsAtItsEnd) {
  vSetStrJustify(0);
  alongPath("ab*Nc", {{0, -5}, {0, 0}, {0, -15}});
  expectShown({{"a", {100, 94}, 10, 270}, {"b", {100, 90}, 10, 270}, {"c", {80, 92}, 10, 270}});
  vSetStrJustify(1);
  alongPath("ab", {{-10.3f, 0}});
  expectShown({{"a", {97.7f, 100}, 10, 180}, {"b", {93.7f, 100}, 10, 180}});
  // Text of 12 on a path of 10 would start before the path when right-justified; it starts at the
  // beginning instead, and c is dropped because it would end at 112.
  alongPath("abc", {{10, 0}});
  expectShown({{"a", {100, 100}}, {"b", {104, 100}}});
  EXPECT_TRUE(messages.empty());
}

// The third character has 2 left before the corner and is 4 wide, so its baseline is a chord to
// the upright leg, at the angle whose cosine is 2 / 4.
TEST_F(Layout, PathTextBridgesACorner) {
  alongPath("abcde", {{10, 0}, {0, 80}});
  ASSERT_EQ(shown.size(), 5U);
  EXPECT_TRUE(near(shown[2].at, {108, 100}));
  EXPECT_NEAR(shown[2].angle, 60, 2);
  EXPECT_NEAR(shown[4].angle, 90, 2);
  EXPECT_NEAR(shown[4].at.x, 110, 0.3);
  EXPECT_EQ(charattribs_.strangle, 0);
}

TEST_F(Layout, PathTextFollowsAFinelyDividedCircle) {
  constexpr Point2 kCentre = {100, 140};
  std::vector<VPoint2D> circle;
  // The steps are 0.8 long, so one character spans about five. Sixty characters need about 6.0 of
  // the 6.2 radians, so none may be dropped.
  for (float angle = 0.02f; angle < 6.2f; angle += 0.02f) {
    circle.push_back({kCentre.x + 40 * std::sin(angle), kCentre.y - 40 * std::cos(angle)});
  }
  vDisplayStrPolylineTo2D(static_cast<int>(circle.size()), circle.data(), std::string(60, 'x').c_str());
  ASSERT_EQ(shown.size(), 60U);
  for (const Shown& character : shown) EXPECT_NEAR(length(character.at - kCentre), 40, 0.2);
}

TEST_F(Layout, ScriptsOnAPathAreOffsetAcrossIt) {
  alongPath("x*E22*B*I1*Ay", {{0, 50}});
  expectShown({{"x", {100, 100}, 10, 90},
               {"2", {94, 104}, 7, 90},
               {"2", {94, 106.8f}, 7, 90},
               {"1", {103, 104}, 7, 90},
               {"y", {100, 109.6f}, 10, 90}});
}

TEST_F(Layout, PathTextIsStrokedThroughATransformation) {
  vScale2D(0.5f, 0.5f);
  alongPath("HHH", {{0, 50}});
  EXPECT_TRUE(shown.empty());
  ASSERT_FALSE(device.lines().empty());
  // At half scale the text is 5 high and 6 long, running up from (50, 50) with its tops towards x
  // = 45.
  for (const DrawnLine& line : device.lines()) EXPECT_TRUE((Box2{44.9f, 50.1f, 49.9f, 56}.contains(line.to)));
  vDisplayStr("a");
  expectShown({{"a", {50, 56}}});
}

TEST_F(Layout, UmlautsAreLatin1ForADeviceAndGlyphsInAStrokedFont) {
  vDisplayStr("*:a\xD6");
  expectShown({{"\xE4\xD6", {100, 100}}});

  vSetSoftChars();
  const auto strokesOf = [this](const char* text) {
    vMoveTo2D(50, 50);
    device.clear();
    vDisplayStr(text);
    std::vector<Point2> ends;
    for (const DrawnLine& line : device.lines()) ends.push_back(line.to);
    return ends;
  };
  EXPECT_EQ(strokesOf("*:a\xD6\xA4"), strokesOf("\x19\x1E\x7F"));
  EXPECT_NE(strokesOf("*:a"), strokesOf("/"));
}

// A plain *F003 ends with its string. *FS keeps the font in force where it stands, 2 and not the
// later 3, and after *FR that is the string's own font again.
TEST_F(Layout, OnlyAKeptFontOutlastsItsString) {
  vSetSoftChars();
  vSetCharFont(1);
  vDisplayStr("a*F003b");
  EXPECT_EQ(fontstate_.fontnumber, 1);
  vDisplayStr("a*F002*FSb*F003c");
  EXPECT_EQ(fontstate_.fontnumber, 2);
  vDisplayStr("*F003a*FR*FS");
  EXPECT_EQ(fontstate_.fontnumber, 2);
}

std::string randomLine(std::mt19937& random) {
  // A slant that changes inside a script shifts the pen, so these change it between scripts only.
  const char* const parts[] = {"i",  "W",    "m ",    "\xE4", "**",    "*E",    "*I",    "*A",  "*B", "*S",
                               "*W", "*A*/", "*A*\\", "*A*|", "*F001", "*F003", "*F000", "*FR", "*L"};
  std::string line;
  for (int i = 0; i < 10; ++i) line += parts[random() % std::size(parts)];
  return line;
}

TEST_F(Layout, TheMeasuredWidthIsThePensAdvanceAndNothingLeaks) {
  vSetSoftChars();
  vSetCharFont(2);
  vSetStrAngle(30);
  vSetItalicAngle(10);
  std::mt19937 random(2);
  for (int i = 0; i < 200; ++i) {
    const std::string line = randomLine(random);
    SCOPED_TRACE(line);
    const float width = stringextent_(line + "x").widest;
    vMoveTo2D(60, 60);
    vDisplayStr((line + "x").c_str());
    ASSERT_TRUE(near(pen(), Point2{60, 60} + width * Point2{std::sqrt(0.75f), 0.5f}));

    vMoveTo2D(60, 60);
    // Without the closing x the line may end inside a script, in bold or in another font, and the
    // settings checked below must still come back.
    vDisplayStr(line.c_str());
    alongPath(line.c_str(), {{3, 0}, {0, 9}});
    VCharAttribs a{};
    vEnqCharAttribs(&a);
    ASSERT_EQ(std::tie(a.width, a.height, a.italicAngle, a.stringAngle), std::tuple(4.f, 10.f, 10.f, 30.f));
    ASSERT_EQ(std::tie(fontstate_.fontnumber, fontstate_.weight, fontstate_.underscore),
              std::tuple(2, kWeightNotSet, false));
  }
}

// The loop checks nothing but that the calls return. The plain string after it shows that setting
// the character kind, size and justification again is enough to recover.
TEST_F(Layout, WildArgumentsLeaveTheLayoutUsable) {
  std::mt19937 random(3);
  const auto wild = [&] {
    constexpr float kValues[] = {NAN, INFINITY, -INFINITY, 1e30f, -1e30f, 1e-30f, 0, 3, 50, 90};
    return kValues[random() % std::size(kValues)];
  };
  for (int i = 0; i < 300; ++i) {
    const std::string text = randomLine(random) + "*Oa*Nb";
    i % 2 ? vSetSoftChars() : vSetHardChars();
    vSetStrJustify(i % 3 - 1);
    // The last round, 299, leaves the weight at 0 for the string drawn after the loop.
    vSetFontWeight(i % 5 ? 0 : INT_MAX);
    vSetCharSize(wild(), wild());
    vSetStrExponent(wild(), wild(), wild(), wild());
    vSetInterlineSpace(wild());
    vStartTextBlock(wild(), wild());
    vDisplayStr(text.c_str());
    vFitCharStr(text.c_str(), wild(), wild(), wild(), wild(), 3);
    alongPath(text.c_str(), {{wild(), wild()}, {wild(), wild()}, {wild(), wild()}});
    device.clear();
  }
  shown.clear();
  vSetMixedChars();
  vSetCharSize(4, 10);
  vSetStrJustify(-1);
  vMoveTo2D(20, 30);
  vDisplayStr("ok");
  expectShown({{"ok", {20, 30}}});
}

}  // namespace
}  // namespace vexo::test
