// Pens, line styles, broken-line styles and the colour table.

#include <climits>
#include <limits>

#include "kernel/colour/colour_table.h"
#include "kernel/stroke/pen.h"
#include "tests/lines/drawing.h"

namespace vexo::test {
namespace {

using enum DriverOp;

// The tuples give both structs an equality that EXPECT_EQ can use. Their order is that of the
// braced lists in the tests, so index 2 is the colour here and index 0 is the kind of a broken
// line. Six values in braces fit this overload alone; four would fit either one, which is why the
// tests spell out VBrokenLine for a pattern.
auto fieldsOf(const VLineStyle& s) {
  return std::tuple(s.visibility, s.brokenLine, s.colour, s.width, s.penType, s.lineEnd);
}
auto fieldsOf(const VBrokenLine& b) { return std::tuple(b.kind, b.length1, b.length2, b.length3); }

// Style 0 stands for the current attributes, so lineStyle(0) reads back what the setters left
// behind. The struct starts zeroed, so the fields have defined values even if the enquiry refuses
// the number.
auto lineStyle(int style) {
  VLineStyle line{};
  vEnqLineStyle(style, &line);
  return fieldsOf(line);
}

auto brokenStyle(int style) {
  VBrokenLine pattern{};
  vEnqBrokenLineStyle(style, &pattern);
  return fieldsOf(pattern);
}

// Taking the pattern by value lets a test pass a braced list and still have an address to hand on.
void defineBrokenStyle(int style, VBrokenLine pattern) { vDefineBrokenLineStyle(style, &pattern); }

TEST(Pens, OnlyChangesReachTheDevice) {
  RecordingDevice device(DeviceKind::Capable, [] { kernelflags_.separateAttributes = true; });
  device.start();
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass asks for about 1.0000001, one float step above 1. That counts as unchanged,
    // so the whole second pass must add no operation.
    vPensel(5, 1 + pass * 1e-7f, 2);
    vSetLineEnd(1);
    vPennum(3);
    vSetLineVis(0);
    vSetBrokenLine(2);
  }
  // The single vPensel accounts for the first three operations. Their order is part of the check.
  EXPECT_EQ(device.ops(), (Ops{PenType, LineColour, LineWidth, LineEnd, PenNumber, LineVisibility, BrokenLine}));
  EXPECT_EQ(lineStyle(0), fieldsOf({0, 2, 5, 1, 2, 1}));
}

TEST(Pens, AWholePenCarriesTheUnchangedAttributesToo) {
  RecordingDevice device(DeviceKind::Capable, [] { kernelflags_.separateAttributes = false; });
  device.start();
  const StoreListener store;
  vSetLineColour(5);
  vSetPenType(2);
  vSetLineWidth(1.5f);
  vSetLineWidth(1.5f);
  // Four setters give three calls, because the repeated width changes nothing. The last call
  // carries colour 5 and type 2 next to the new width, although neither changed with it.
  EXPECT_EQ(device.ops(), (Ops{PenSelect, PenSelect, PenSelect}));
  const DeviceCall pen = device.last(PenSelect);
  EXPECT_EQ(std::pair(pen.ival, pen.ipar1), std::pair(5, 2));
  EXPECT_NEAR(pen.rval, 1.5f, 1e-4f);
  EXPECT_EQ(store.requests.back().value, codeOf(LineAttribute::WholePen));
  EXPECT_EQ(store.requests.back().ints, (std::vector{5, 2}));
}

TEST(Pens, WidthScalingSendsTheWidthAgain) {
  for (const bool separate : {false, true}) {
    RecordingDevice device(DeviceKind::Capable, [separate] { kernelflags_.separateAttributes = separate; });
    vSetLineWidth(2);
    vSetLineWidthScaling(3);
    int colour = 0, type = 0;
    float asked = 0, realised = 0;
    vEnqLineWidth(&asked);
    vEnqSelectedPen(&colour, &realised, &type);
    // The width enquiry gives back the 2 that was set, while the selected pen has 2 * 3 = 6. The
    // scaling comes after the width, so it must select the pen anew by itself, in both ways of
    // sending attributes.
    EXPECT_EQ(asked, 2);
    EXPECT_NEAR(realised, 6, 1e-4f);
  }
}

// Widths are in user units, so a viewport onto tiny or huge data gives them any size: a change is judged by its share
// of the width, not by an absolute step.
TEST(Pens, WidthsOfAnyScaleReachTheDevice) {
  for (const float scale : {1e-8f, 1.0f, 1e9f}) {
    RecordingDevice device(DeviceKind::Capable, [] { kernelflags_.separateAttributes = true; });
    device.start();
    // Three widths, two operations. At 1e-8 the step to the second width is itself just 1e-8 and
    // must be sent; at 1e9 the step to the third is over 200 units and must not be.
    for (const float width : {scale, 2 * scale, 2 * scale * (1 + 1e-7f)}) vSetLineWidth(width);
    EXPECT_EQ(device.ops(), (Ops{LineWidth, LineWidth})) << scale;
    EXPECT_NEAR(device.last(LineWidth).rval, 2 * scale, 1e-4f * scale) << scale;  // as the device realises it
    float asked = 0;
    vEnqLineWidth(&asked);
    EXPECT_NEAR(asked, 2 * scale, 1e-5f * scale) << scale;
  }
}

TEST(Pens, ErasingAndMarkingOverrideTheColour) {
  RecordingDevice device(DeviceKind::Capable, [] { kernelflags_.separateAttributes = true; });
  device.start();
  segdrawmode_.markColour = 8;
  using enum SegmentDrawMode;
  // Colour 5 is asked for in each round, but erasing sends 0 and marking sends markColour.
  // ForceAttributes comes twice because the second round repeats the colour just sent, and it must
  // go out all the same.
  for (const auto& [mode, sent] : {std::pair{Erase, 0}, {Mark, 8}, {ForceAttributes, 5}, {ForceAttributes, 5}}) {
    const ScopedValue drawing(segdrawmode_.mode, mode);
    device.clear();
    linecolourout_(5);
    EXPECT_EQ(device.last(LineColour).ival, sent);
  }
}

TEST(LineStyles, AreDefinedSavedAndSelected) {
  RecordingDevice device;
  device.start();
  EXPECT_EQ(std::get<2>(lineStyle(17)), 17);
  const VLineStyle style = {1, 3, 7, 2.5f, 4, 2};
  vDefineLineStyle(9, &style);
  // The pen number belongs to the style: it follows style 9 when that is selected and is copied
  // into 12 by the save. Defining style 9 doesn't select it, hence the inequality below.
  vLinpen(9, 6);
  EXPECT_NE(lineStyle(0), fieldsOf(style));
  vSetLineStyle(9);
  EXPECT_EQ(lineStyle(0), fieldsOf(style));
  vSaveLineStyle(12);
  int pen = 0;
  vLinpnq(12, &pen);
  EXPECT_EQ(pen, 6);

  const VLineStyle plain = {0, 0, 2, 1, 0, 0};
  // Defining style 0 changes the current attributes directly. Style 12 is a copy, so it keeps its
  // old values.
  vDefineLineStyle(0, &plain);
  EXPECT_EQ(lineStyle(0), fieldsOf(plain));
  EXPECT_EQ(lineStyle(12), fieldsOf(style));
}

TEST(LineStyles, BadArgumentsGetTheirMessage) {
  RecordingDevice device;
  MessageCatcher messages;
  // Lambdas without captures convert to plain function pointers. The cases run in this order on
  // one kernel state and their effects add up, so a new case that touches the current attributes
  // or broken styles 1 and 2 also has to fit the checks after the loop.
  const std::pair<void (*)(), int32_t> cases[] = {
      {[] { vSetLineColour(INT_MIN); }, -46},
      {[] { vSetLineWidth(kNaN); }, -236},
      {[] { vSetLineWidth(-std::numeric_limits<float>::infinity()); }, -236},
      {[] { vPendef(1, kNaN, 0); }, -236},
      {[] { vSetLineWidth(-2); }, -47},
      {[] { vSetPenType(-1); }, -48},
      {[] { vSetLineEnd(-1); }, -49},
      {[] { vPennum(-1); }, -132},
      {[] { vSetBrokenLine(INT_MIN); }, -45},
      {[] { vSetLineStyle(257); }, -56},
      {[] { vSaveLineStyle(-1); }, 56},
      {[] { lineStyle(INT_MAX); }, -56},
      {[] { vLinpen(17, 1); }, 56},
      {[] { vPendef(-1, 1, 1); }, -46},
      {[] { vSetLineWidthScaling(0); }, -189},
      {[] { vSetLineWidthMode(3); }, -202},
      {[] { brokenStyle(-1); }, 52},
      {[] {
         defineBrokenStyle(0, {1, 5, 2, 0});
       },
       52},
      {[] {
         defineBrokenStyle(1, {INT_MIN, 5, 2, 0});
       },
       -51},
      {[] {
         defineBrokenStyle(1, {1, 5, 6, 0});
       },
       -50},
      {[] {
         defineBrokenStyle(1, {1, kNaN, 1, 0});
       },
       -50},
      {[] {
         defineBrokenStyle(2, {-1, -5, 2, 9});
       },
       -70},
  };
  for (const auto& [call, number] : cases) {
    call();
    EXPECT_EQ(messages.take(), Reports{number});
  }
  // Negative values lose their sign: width -2 became 2, type and end -1 became 1. INT_MIN has no
  // positive counterpart in an int, so colour and broken line hold INT_MAX. The NaN and infinite
  // widths left no trace.
  EXPECT_EQ(lineStyle(0), fieldsOf({1, INT_MAX, INT_MAX, 2, 1, 1}));
  EXPECT_EQ(std::get<0>(brokenStyle(1)), 1);
  // The repeat of 5 was too short for its dash of 6 and was lengthened to about 6. The later NaN
  // pattern was refused and left this one in place.
  EXPECT_NEAR(std::get<1>(brokenStyle(1)), 6, 1e-3f);
  EXPECT_EQ(brokenStyle(2), fieldsOf(VBrokenLine{-1, 5, 2, 0}));
}

TEST(BrokenLines, AreOfferedAsAPatternThenByNumberThenMadeSolid) {
  RecordingDevice device;
  device.start();
  // Clearing first means that the modes belong to this call alone, in the order in which they were
  // offered.
  const auto offeredModes = [&](int style) {
    device.clear();
    vSetBrokenLine(style);
    std::vector<int32_t> modes;
    for (const DeviceCall& call : device.calls(BrokenLine)) modes.push_back(call.linemode);
    return modes;
  };
  device.decline({BrokenLine});
  // A number is offered as style + 2, so 300 gives 302 and 3 gives 5. Style 3 is offered as a
  // pattern first, as mode 2; style 300 has no such step. Solid, 0, comes last.
  EXPECT_EQ(offeredModes(300), (std::vector{302, 0}));
  EXPECT_EQ(offeredModes(3), (std::vector{2, 5, 0}));
  // Style 3 repeats every 10 with a dash of 6 and a dot of 1, which leaves two gaps of (10 - 6 -
  // 1) / 2 = 1.5. Divided by 10 these are the fractions, in drawing order.
  const std::array fractions = {0.6f, 0.15f, 0.1f, 0.15f};
  for (size_t i = 0; i < fractions.size(); ++i) {
    EXPECT_NEAR(device.calls(BrokenLine)[0].dashlen.fractions[i], fractions[i], 1e-6f);
  }
  device.accept({BrokenLine});
  EXPECT_EQ(offeredModes(1), (std::vector{1}));
  EXPECT_EQ(offeredModes(0), (std::vector{0}));
}

TEST(BrokenLines, RedefiningTheCurrentStyleTakesEffectAtOnce) {
  RecordingDevice device(DeviceKind::Capable);
  vSetBrokenLine(3);
  vSwitchBrokenLineStyles(-1);
  EXPECT_EQ(device.last(BrokenLine).dashstyle, -2);
  EXPECT_EQ(std::get<0>(brokenStyle(256)), -2);
  // Kind 0 makes the style solid, and its three lengths are dropped: they read back as zero.
  defineBrokenStyle(3, {0, 9, 9, 9});
  EXPECT_EQ(device.last(BrokenLine).linemode, kLineModeSolid);
  EXPECT_EQ(brokenStyle(3), fieldsOf(VBrokenLine{}));
}

TEST(ColourTable, ConvertsToTheFormThatTheDeviceTakes) {
  struct Case {
    int32_t mode, colour, expected;
  };
  // With mode 4 the result is 0x1000000 plus a byte each for red, green and blue. Mode -4 turns
  // FF, 80, 00 into grey near their mean, 7F. With mode 2 a number passes through, and an RGB
  // value becomes the number of a close entry: F0, 0A, 05 gives 2, which is pure red.
  for (const Case& c : {Case{4, 2, 0x1FF0000},
                        {4, 3, 0x1FF8000},
                        {-4, 3, 0x17F7F7F},
                        {4, 5000, 0x1000000},
                        {4, 0x1123456, 0x1123456},
                        {2, 700, 700},
                        {2, 0x1F00A05, 2},
                        {2, 0x1000000, 1}}) {
    vexo46_.colourMode = c.mode;
    EXPECT_EQ(devicecolour_(c.colour), c.expected) << "mode " << c.mode << ", colour " << c.colour;
  }
}

TEST(ColourTable, KeepsWhatTheDeviceRealises) {
  RecordingDevice device;
  device.start();
  device.answer(ColourEnquire, [] {
    vexo46_.rgb.red = 0.25f;
    return true;
  });
  definecolour_(20, {0.3f, 1, 0});
  // The table holds the red of 0.25 that the device answered, not the 0.3 asked for.
  EXPECT_EQ(colourtable_.entries[20], (Rgb{0.25f, 1, 0}));
  EXPECT_EQ(colourtable_.highestDefined, 20);

  device.decline({ColourDefine});
  vexo46_.colourMode = -2;
  definecolour_(30, {0.75f, 0, 0});
  // A negative mode stores the mean, (0.75 + 0 + 0) / 3 = 0.25, in all three parts. The device
  // declined the definition, so highestDefined stays at 20.
  EXPECT_EQ(colourtable_.entries[30], (Rgb{0.25f, 0.25f, 0.25f}));
  EXPECT_EQ(colourtable_.highestDefined, 20);

  device.clear();
  vexo46_.colourMode = 1;
  definecolour_(2, {0, 0, 1});
  // In mode 1 a definition has no effect: nothing goes to the device and entry 2 keeps its red.
  EXPECT_TRUE(device.calls().empty());
  EXPECT_EQ(colourtable_.entries[2], (Rgb{1, 0, 0}));
}

}  // namespace
}  // namespace vexo::test
