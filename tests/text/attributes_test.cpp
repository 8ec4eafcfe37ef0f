/*
 * Checks text settings by calling the library's routines and then comparing the state read back,
 * the reports, the lines drawn or the requests sent to a store. Taking the messages also empties
 * the catcher, so a comparison covers what was reported since the one before. The order of calls
 * within a test matters, because a setting stays in force for the calls after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <functional>

#include "kernel/state/character_state.h"
#include "kernel/state/device_block.h"
#include "kernel/store/store_request.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

class TextAttributes : public testing::Test {
 protected:
  void SetUp() override { device.start(); }

  static VCharAttribs inForce() {
    VCharAttribs attribs{};
    vEnqCharAttribs(&attribs);
    return attribs;
  }

  RecordingDevice device{DeviceKind::Plotter, [] {
                           vexv40_.fontCount = 3;
                           vexv40_.fonts = {100, 101, 150};
                         }};
  MessageCatcher messages;
};

TEST_F(TextAttributes, AnglesAreBroughtIntoRange) {
  // Whole turns are added or taken off, so -30 becomes 330. In float, -1e-9 plus 360 rounds to
  // 360, which must come out as 0 and not as a full turn.
  const std::pair<float, float> directions[] = {{-30, 330}, {720, 0}, {359.5f, 359.5f}, {-1e-9f, 0}, {NAN, 0}};
  for (const auto& [given, kept] : directions) {
    vSetStrAngle(given);
    EXPECT_EQ(charattribs_.strangle, kept) << given;
  }
  // A slant shifts by 180 degrees, so 100 becomes -80 and -95 becomes 85; 90 is held at 85.
  const std::pair<float, float> slants[] = {{100, -80}, {-100, 80}, {90, 85}, {-95, 85}, {45, 45}, {INFINITY, 0}};
  for (const auto& [given, kept] : slants) {
    vSetItalicAngle(given);
    EXPECT_EQ(inForce().italicAngle, kept) << given;
  }
}

TEST_F(TextAttributes, EnquiriesReturnWhatWasSet) {
  vSetSoftChars();
  vSetCharSize(4, 7);
  vSetStrAngle(90);
  vSetItalicAngle(45);
  const VCharAttribs a = inForce();
  EXPECT_EQ(std::tie(a.mode, a.width, a.height, a.hardSize, a.italicAngle, a.stringAngle),
            std::tuple(3, 4.f, 7.f, -1, 45.f, 90.f));
  VPoint2D turned{};
  // The slant of 45 degrees takes (1, 2) to (3, 2), and the quarter turn takes that to (-2, 3);
  // the size of 4 by 7 plays no part.
  vEnqCharTransform(1, 2, &turned);
  EXPECT_NEAR(turned.x, -2, 1e-5);
  EXPECT_NEAR(turned.y, 3, 1e-5);
  vSetCharSizePoint(72);
  EXPECT_NEAR(inForce().height, 25.4, 1e-3);

  std::array<float, 4> sizes{};
  vSetStrExponent(0.5f, 0, 0.8f, -0.2f);
  vEnqStrExponent(&sizes[0], &sizes[1], &sizes[2], &sizes[3]);
  EXPECT_EQ(sizes, (std::array{0.5f, 0.7f, 0.8f, 0.2f}));

  std::array style = {-2, -1, 3, -5, -1};
  std::array<int, 4> font{};
  vSetFontFillStyle(style.data());
  vSetCharFont(5);
  vSetFontSpacing(1);
  vSetFontForm(6);
  // The enquiry writes over the array that was passed in, so the comparison sees the returned
  // values: the signs are gone except in the second place. No call in this test sets the -23.
  vEnqFontStyle(&font[0], style.data(), &font[1], &font[2], &font[3]);
  EXPECT_EQ(style, (std::array{2, -1, 3, 5, 1}));
  EXPECT_EQ(font, (std::array{5, -23, 1, 6}));
  EXPECT_EQ(messages.take(), (Reports{-171, -168, -88, -89}));
}

TEST_F(TextAttributes, BadArgumentsAreReportedAndNothingIsDrawn) {
  // Read before the size becomes 9 by 9, since the bad sizes below bring back the default width
  // instead of keeping 9.
  const float defaultWidth = inForce().width;
  vSetCharSize(9, 9);
  const VPoint2D point = {50, 50};
  // An empty list marks a call that draws nothing and is not reported, such as a text of length 0
  // or a path of one point.
  const std::pair<std::function<void()>, Reports> cases[] = {
      {[] { vSetCharSize(0, 5); }, {-68}},
      {[] { vSetCharSize(INFINITY, 5); }, {-68}},
      {[] { vSetCharSizePoint(NAN); }, {-68}},
      {[] { vSetStrJustify(2); }, {-166}},
      {[] { vDefineNullChar(3); }, {-167}},
      {[] { vSetStrUnderscore(-1); }, {-170}},
      {[] { vSetCharFont(INT_MIN); }, {-173}},
      {[] { vSetFontForm(8); }, {-179}},
      {[] { vSetEscapeChar(127); }, {37}},
      {[] { stresc_("#", 0); }, {37}},
      {[] { vAscii(nullptr, -1); }, {98}},
      {[] { vFitCharStr("", 0, 0, 1, 1, 7); }, {-169}},
      {[] { vFitCharStr("ab", 9, 9, 9, 9, 3); }, {}},
      {[] { strcen_("x", 0); }, {}},
      {[] { vDisplayInteger(5, 0); }, {}},
      {[&] { vDisplayStrPolylineTo2D(-1, &point, "a"); }, {42}},
      {[&] { vDisplayStrPolylineTo2D(1, &point, "a"); }, {}},
  };
  for (const auto& [call, expected] : cases) {
    call();
    EXPECT_EQ(messages.take(), expected);
  }
  EXPECT_TRUE(device.lines().empty());
  EXPECT_EQ(inForce().width, defaultWidth);
  int justification = 0;
  vEnqStrJustify(&justification);
  EXPECT_EQ(justification, -1);
}

TEST_F(TextAttributes, TheEscapeCharacterLastsUntilTheLibraryCloses) {
  char c = 0;
  vSetEscapeChar(' ');
  EXPECT_EQ(vEnqEscapeChar(&c), '\0');
  vSetEscapeChar('\xA7');
  vSetStrExponent(0.1f, 0.1f, 0.1f, 0.1f);
  // Starting another device brings the exponent sizes back from 0.1 to 0.3 but leaves the escape
  // character, which closing the library resets to an asterisk.
  const RecordingDevice next;
  EXPECT_EQ(vEnqEscapeChar(&c), '\xA7');
  float size = 0;
  vEnqStrExponent(&size, &size, &size, &size);
  EXPECT_EQ(size, 0.3f);
  vCloseVexo();
  EXPECT_EQ(vEnqEscapeChar(&c), '*');
}

TEST_F(TextAttributes, TheFontListIsCutOrPadded) {
  std::array<int, 5> list{};
  int count = 0;
  // The count is that of all the fonts, 3, even when only 2 fit; places past the given length stay
  // untouched.
  vEnqHardFontList(list.data(), 2, &count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list, (std::array{100, 101, 0, 0, 0}));
  vEnqHardFontList(list.data(), 5, &count);
  EXPECT_EQ(list, (std::array{100, 101, 150, -1, -1}));
  list = {};
  // One variable serves as both length and count, so the 5 has to be read before the 3 is written
  // over it.
  count = 5;
  fntlis_(list.data(), &count, &count);
  EXPECT_EQ(list, (std::array{100, 101, 150, -1, -1}));
  vEnqHardFontList(list.data(), -1, &count);
  EXPECT_EQ(messages.take(), Reports{141});
}

/// Stands in for the segment store; it passes over moves.
struct Store {
  struct Request {
    StoreOp op;
    int32_t value = 0;
    std::vector<int32_t> ints = {};
    std::vector<float> reals = {};
    std::string text = {};
    bool operator==(const Request&) const = default;
  };
  static inline std::vector<Request> requests;

  static void keep(const StoreRequest& r) {
    if (r.op == StoreOp::Move) return;
    requests.push_back(
        {r.op, r.value, {r.ints.begin(), r.ints.end()}, {r.reals.begin(), r.reals.end()}, std::string(r.text)});
  }
  ScopedValue<StoreHook> hook{storehook_, keep};
  ScopedValue<StoreKind> kind{segstorestate_.kind, StoreKind::Memory};
};

TEST_F(TextAttributes, SettingsAndWholeTextsAreRecorded) {
  const Store store;
  const VPoint2D path[] = {{30, 21}, {40, 22}};
  vSetSoftChars();
  vSetCharTransformMode(7);
  vSetFontWeight(-23);
  vStartTextBlock(10, 20);
  vDisplayStrPolylineTo2D(2, path, "a*Eb");
  vMoveTo2D(50, 60);
  vFitCharStr("cd", 11, 12, 33, 14, 3);
  // One request for each call but the move. The path's reals are the start (10, 20, 0), then both
  // x values, then both y values, and its second int is the number of points. The escape stays in
  // the text as written.
  EXPECT_EQ(Store::requests, (std::vector<Store::Request>{
                                 {StoreOp::CharacterAttributes, 3 * 8 + 3},
                                 {StoreOp::CharacterAttributes, 1 * 8 + 5},
                                 {StoreOp::Font, 5},
                                 {StoreOp::TextBlock, 6},
                                 {StoreOp::Text, 0, {4, 2}, {10, 20, 0, 30, 40, 21, 22}, "a*Eb"},
                                 {StoreOp::Text, 0, {6, 3}, {50, 60, 0, 11, 12, 33, 14}, "cd"},
                             }));

  // Forgets the lines drawn above, so that the empty list at the end speaks for the long path
  // alone.
  device.clear();
  const std::vector<VPoint2D> endless(300000, {1, 0});
  vDisplayStrPolylineBy2D(static_cast<int>(endless.size()), endless.data(), "a");
  EXPECT_EQ(messages.take(), Reports{151});
  EXPECT_TRUE(device.lines().empty());
}

}  // namespace
}  // namespace vexo::test
