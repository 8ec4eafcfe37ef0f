/*
 * Checks whether the device or the library's own fonts draw a text, what the device is sent, and
 * where the pen ends. Each test first scripts the device by declining driver operations or
 * answering them, then sets attributes, writes, and reads the recorded calls. The scripted answers
 * take their operands from the library's shared state and leave their results there. Changed
 * attributes are worked out at the next write, or at once by updatecharattributes_.
 */
#include "tests/fonts/lettering.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;

class HardwareText : public testing::Test {
 protected:
  HardwareText() {
    device.start();
    // With cells of 4, the positions expected below step by 4 for each character.
    vSetCharSize(4, 4);
  }

  /// Size n is 2n mm up to the highest, and the default is 3 mm.
  void haveFixedSizes(int highest, bool canTurn = true) {
    // Declining the free size makes the library turn to the numbered sizes.
    device.decline({DriverOp::CharacterSize});
    // Captured by value, because the answer is called after this function has returned.
    device.answer(DriverOp::HardCharacterSize, [=] {
      if (vexo10_.ipar1 > highest || (vexo10_.ipar2 == 1 && !canTurn)) return false;
      vexo10_.charwid = vexo10_.charhgt = vexo10_.ipar1 == 0 ? 3 : 2.0f * static_cast<float>(vexo10_.ipar1);
      return true;
    });
  }

  /// A proportional font in which an i is 1 unit wide and all else 3, with bearings of 1.
  void haveProportionalFont() {
    device.answer(DriverOp::SetFont, [] {
      drivervalues_.ints[0] = 0;
      return true;
    });
    device.answer(DriverOp::FontWidths, [] {
      // One metric is asked for per call: ival 1 means the glyph widths, and other values get the
      // bearings.
      for (int c = 32; c <= 127; ++c) drivervalues_.metricOf(c) = vexo10_.ival == 1 && c != 'i' ? 3 : 1;
      return true;
    });
  }

  // Maps 100 user units to 200 on paper, so a size of 4 reaches the device as 8.
  static void magnifyTwice() {
    const VLimits2D user{0, 100, 0, 100};
    const VLimits2D paper{0, 200, 0, 200};
    vSetViewport2D(&user, &paper);
    vSetCharSize(4, 4);
  }

  std::vector<DeviceCall> strings() const { return device.calls(DriverOp::StringCharacters); }

  MessageCatcher messages;
  RecordingDevice device{DeviceKind::Capable};
};

TEST_F(HardwareText, AWholeStringGoesToTheDeviceInDeviceUnits) {
  magnifyTwice();
  vSetStrAngle(30);
  write(device, {10, 20}, "abc\xE4");
  EXPECT_THAT(device.last(DriverOp::CharacterSize).charSize, IsAt(8, 8));
  EXPECT_NEAR(hardchar_.hcangle, 30, kClose);
  ASSERT_EQ(strings().size(), 1u);
  EXPECT_EQ(strings()[0].text, "abc\xE4");
  EXPECT_THAT(strings()[0].from, IsAt(20, 40));
  // Four characters advance 16 along 30 degrees, which adds 13.856 and 8 to the start. The pen
  // stays in user units, while the string was sent from device position (20, 40).
  EXPECT_THAT(vexo10_.ucur, IsAt(23.856f, 28));
  EXPECT_TRUE(device.lines().empty());
}

TEST_F(HardwareText, ADeclinedStringGoesAsCodesInPiecesOf32) {
  device.decline({DriverOp::StringCharacters});
  write(device, {10, 20}, std::string(32, 'a') + "bcdefgh\xFC");
  const auto pieces = device.calls(DriverOp::Characters);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1].text, "bcdefgh\xFC");
  // The code has to arrive as 252, not as the negative value of a signed char.
  EXPECT_EQ(pieces[1].values.codes[7], 0xFC);
  // The second piece starts after 32 cells of 4: 10 + 128.
  EXPECT_THAT(pieces[1].from, IsAt(138, 20));
}

TEST_F(HardwareText, WhenCodesAreDeclinedTooTheSoftwareFontIsStroked) {
  haveProportionalFont();
  device.decline({DriverOp::StringCharacters, DriverOp::Characters});
  vSetCharSize(21, 21);
  for (const auto& [font, left, right] : {std::tuple{0, 50, 64}, {1, 54, 68}, {150, 50, 64}}) {
    vSetCharFont(font);
    write(device, {50, 50}, "H");
    EXPECT_THAT(ink(device), Spans(left, right, 50, 71)) << font;
    // Stroking is a fallback for this string only, so the chosen mode and font stay as they were,
    // even for font 150, which is stroked in the built-in shapes.
    EXPECT_EQ(vexo10_.hardchars, CharacterMode::Hardware);
    EXPECT_EQ(fontstate_.effectivefont, font);
  }
}

TEST_F(HardwareText, AFontThatOnlyOneSideHasDecidesWhoDraws) {
  using enum RequestedCharMode;
  // In Mixed mode the device comes first. Font 3 passes to the software when the device lacks it,
  // but 150, which neither side has, stays with the device in font 0. In the cases with a demanded
  // mode the side is kept, and a font it lacks becomes 0.
  const struct {
    RequestedCharMode mode;
    int font;
    bool deviceHasIt;
    CharacterMode drawnBy;
    int drawnIn;
  } cases[] = {{Mixed, 3, true, CharacterMode::Hardware, 3},
               {Mixed, 3, false, CharacterMode::SoftwareByRequest, 3},
               {Mixed, 150, false, CharacterMode::Hardware, 0},
               {Mixed, 250, true, CharacterMode::Hardware, 250},
               {Hardware, 3, false, CharacterMode::Hardware, 0},
               {Software, 3, true, CharacterMode::SoftwareByRequest, 3},
               {Software, 150, true, CharacterMode::SoftwareByRequest, 0}};
  for (const auto& c : cases) {
    // Font 0 is accepted whatever the case says, so the library has something to fall back on.
    device.answer(DriverOp::SetFont, [c] { return c.deviceHasIt || vexo10_.ival == 0; });
    charupdate_.reqcharmode = c.mode;
    fontstate_.fontnumber = c.font;
    // The fields are written directly, so the change has to be marked for the update below to act
    // on it.
    charupdate_.charstate = CharState::Changed;
    updatecharattributes_();
    EXPECT_EQ(vexo10_.hardchars, c.drawnBy) << &c - cases;
    EXPECT_EQ(fontstate_.effectivefont, c.drawnIn) << &c - cases;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(HardwareText, BoldThatTheDeviceCannotShowIsStroked) {
  // Strokes are expected only where a positive weight, a device without fonts and Mixed mode come
  // together.
  const struct {
    bool deviceHasFonts;
    int weight;
    RequestedCharMode mode;
    bool stroked;
  } cases[] = {{false, -23, RequestedCharMode::Mixed, false}, {false, 0, RequestedCharMode::Mixed, false},
               {false, 1, RequestedCharMode::Mixed, true},    {false, -2, RequestedCharMode::Mixed, false},
               {true, 1, RequestedCharMode::Mixed, false},    {false, 1, RequestedCharMode::Hardware, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    device.answer(DriverOp::SetFont, [c] { return c.deviceHasFonts; });
    charupdate_.reqcharmode = c.mode;
    vSetFontWeight(c.weight);
    write(device, {50, 50}, "H");
    EXPECT_EQ(strings().empty(), c.stroked);
    EXPECT_EQ(device.lines().empty(), !c.stroked);
  }
  // Within a string, only what the escape makes bold.
  device.decline({DriverOp::SetFont});
  charupdate_.reqcharmode = RequestedCharMode::Mixed;
  vSetFontWeight(-23);
  vMoveTo2D(50, 50);
  // Drops what the earlier cases recorded, since this string does not go through write.
  device.clear();
  vDisplayStr("ab*Wcd*Aef");
  EXPECT_THAT(strings(), ElementsAre(testing::Field(&DeviceCall::text, "ab"), testing::Field(&DeviceCall::text, "ef")));
  const Box2 bold = ink(device);
  EXPECT_NEAR(bold.xmin, 58, kClose) << "the cells of c and d";
  EXPECT_LE(bold.xmax, 66);
  EXPECT_GT(device.last(DriverOp::LineWidth).rval, 0) << "in heavier strokes";
}

TEST_F(HardwareText, WidthsComeFromTheDeviceAndItsOwnMeasureWins) {
  haveProportionalFont();
  vSetCharFont(100);
  updatecharattributes_();
  // Each i takes 1 + 1 + 1 = 3 with its bearings and the m takes 1 + 3 + 1 = 5, so the sum is 3 +
  // 3 + 5 = 11.
  EXPECT_NEAR(stringwidth_("iim"), 11, kClose);
  device.answer(DriverOp::StringLength, [] {
    vexo10_.rval = 7.0f * static_cast<float>(stringOperand().size());
    return true;
  });
  EXPECT_NEAR(stringwidth_("iim"), 21, kClose);
}

TEST_F(HardwareText, FixedSpacingPlacesCharactersSinglyWhateverFontWentBefore) {
  // Font 11 in software leaves its metrics in the shared font state, and the device's font must
  // replace them.
  vSetCharFont(11);
  vSetSoftChars();
  updatecharattributes_();
  haveProportionalFont();
  vSetHardChars();
  vSetCharFont(100);
  vSetFontSpacing(1);
  write(device, {50, 50}, "im");
  ASSERT_EQ(strings().size(), 2u);
  EXPECT_THAT(strings()[1].from, IsAt(54, 50));
  EXPECT_NEAR(fontstate_.emsize, 4, 1);
}

TEST_F(HardwareText, WithoutSlantTheDeviceIsUsedOnlyIfHardwareWasDemanded) {
  // Accepts upright characters only, so a slant leaves the choice between strokes and upright
  // device text.
  device.answer(DriverOp::CharacterSize, [] { return !isSlanted(hardchar_.hccase); });
  magnifyTwice();
  vSetItalicAngle(45);
  write(device, {50, 50}, "H");
  EXPECT_EQ(device.lines().size(), 3u);
  vSetHardChars();
  write(device, {50, 50}, "H");
  ASSERT_EQ(strings().size(), 1u);
  EXPECT_THAT(strings()[0].from, IsAt(104, 100));  // half the lean of the character, in device units
  // The shift that stands in for the slant does not count towards the advance, which is still one
  // cell of 4.
  EXPECT_THAT(vexo10_.ucur, IsAt(54, 50));
}

TEST_F(HardwareText, TheLargestFixedSizeThatFitsIsCentredInTheCell) {
  // Size 7 takes number 3, which is 6 mm, and is inset by (7 - 6) / 2 = 0.5. Size 1 gets the
  // smallest, 2 mm, and so starts 0.5 outside. Size 21 is beyond the highest, 10 mm, and ends with
  // the 3 mm default, inset by 9. At 90 degrees the cell lies to the left of the start, from x =
  // 43 to 50, so an unturned character begins at 43.5.
  const struct {
    float size, angle;
    bool canTurn;
    int number, turned;
    Point2 origin;
  } cases[] = {{7, 0, true, 3, 0, {50.5f, 50.5f}},
               {1, 0, true, 1, 0, {49.5f, 49.5f}},
               {21, 0, true, 0, 0, {59, 59}},
               {7, 90, true, 3, 1, {49.5f, 50.5f}},
               {7, 90, false, 3, 0, {43.5f, 50.5f}}};
  vSetHardChars();
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    haveFixedSizes(5, c.canTurn);
    vSetCharSize(c.size, c.size);
    vSetStrAngle(c.angle);
    write(device, {50, 50}, "ab");
    EXPECT_EQ(device.last(DriverOp::HardCharacterSize).ipar1, c.number);
    EXPECT_EQ(device.last(DriverOp::HardCharacterSize).ipar2, c.turned);
    // The fixed size differs from the cell, so the characters are placed singly.
    ASSERT_EQ(strings().size(), 2u);
    EXPECT_THAT(strings()[0].from, IsAt(c.origin.x, c.origin.y));
  }
}

TEST_F(HardwareText, AnExplicitSizeBecomesTheAttributesAndIsAskedForOnce) {
  haveFixedSizes(5);
  hardwarecharsize_(4, true);
  hardwarecharsize_(4, true);
  // The repeated request is met without asking the device again.
  EXPECT_EQ(device.count(DriverOp::HardCharacterSize), 1);
  EXPECT_NEAR(charattribs_.charheight, 8, kClose);
  EXPECT_EQ(charattribs_.strangle, 90);
  write(device, {50, 50}, "ab");
  // Number 4 is 8 mm, and the turned text runs upwards: 50 + 2 * 8 = 66.
  EXPECT_THAT(vexo10_.ucur, IsAt(50, 66));

  hardwarecharsize_(9, false);
  EXPECT_EQ(vexo10_.hardchars, CharacterMode::SoftwareByDevice);
}

// The turn of an explicit size lasts until an attribute changes; then the program's own angles hold again.
TEST_F(HardwareText, ATurnedSizeEndsWithTheNextAttribute) {
  haveFixedSizes(5);
  const struct {
    const char* name;
    void (*change)();
    float angle;
  } cases[] = {
      {"size", [] { vSetCharSize(3, 3); }, 20},
      {"soft characters", vSetSoftChars, 20},
      {"font", [] { vSetCharFont(2); }, 20},
      {"a new angle", [] { vSetStrAngle(45); }, 45},
  };
  for (const auto& c : cases) {
    // Undoes the soft characters that an earlier case may have left.
    vSetHardChars();
    vSetStrAngle(20);
    vSetItalicAngle(10);
    hardwarecharsize_(4, true);
    write(device, {50, 50}, "ab");
    // An unchanged x shows that the text ran straight up, not at the program's 20 degrees.
    EXPECT_EQ(vexo10_.ucur.x, 50) << c.name;
    c.change();
    updatecharattributes_();
    EXPECT_EQ(charattribs_.strangle, c.angle) << c.name;
    EXPECT_EQ(charattribs_.italicangle, 10) << c.name;
  }
}

TEST_F(HardwareText, ClippedTextIsUnderlinedOnlyWhereItShows) {
  vSetStrUnderscore(1);
  write(device, {-6, 50}, "abcde");
  ASSERT_EQ(strings().size(), 1u);
  EXPECT_EQ(strings()[0].text, "cde");
  // The cell of b, from -2 to 2, crosses the edge and is dropped with a. The line runs under the
  // three cells left, 2 to 14, at 0.4 of the height below the baseline.
  EXPECT_THAT(ink(device), Spans(2, 14, 48.4f, 48.4f));
}

TEST_F(HardwareText, UnderAMaskCharactersGoOneByOne) {
  // Lies inside the cell of b, which runs from 54 to 58.
  const VLimits2D mask{55, 56, 0, 100};
  vSetMask2D(&mask);
  write(device, {50, 50}, "abc");
  EXPECT_THAT(strings(), ElementsAre(testing::Field(&DeviceCall::text, "a"), testing::Field(&DeviceCall::text, "c")));
}

}  // namespace
}  // namespace vexo::test
