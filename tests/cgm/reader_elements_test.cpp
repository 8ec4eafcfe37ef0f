/// Reading metafiles: the interface, the two encodings, and what is made of faulty files.
#include <filesystem>
#include <random>

#include "cgm/reader/decoders.h"
#include "cgm/reader/input.h"
#include "cgm/reader/parameters.h"
#include "tests/cgm/interpreting.h"
#include "vexo_fortran.h"

namespace vexo::cgm::reader {
namespace {

using namespace test;
using enum Code;

// Writes the bytes to in.cgm and leaves that metafile open for fetching. The stream is closed
// before any element is fetched, so the callers depend on the interpreter holding the file by its
// own means.
void openMetafile(const std::string& contents, int encoding) {
  writeFile("in.cgm", contents);
  const VStream stream = vFopen("in.cgm", "r");
  vOpenCGMFile(encoding, stream, kFitWindow, kStopAtError);
  vFclose(stream);
}

// Flattens each alternative of the variant to doubles, so that one table can hold the expected
// result of every kind. Characters keep the sign of char: the byte 0xE9 in a string comes out as
// 233 - 256 = -23.
std::vector<double> numbersOf(const Value& value) {
  if (const auto* real = std::get_if<float>(&value)) return {*real};
  if (const auto* colour = std::get_if<Components>(&value)) return {colour->begin(), colour->end()};
  if (const auto* text = std::get_if<std::string_view>(&value)) return {text->begin(), text->end()};
  return {static_cast<double>(std::get<int32_t>(value))};
}

// Each row's bytes become the parameters of a BEGIN METAFILE element, and the first parameter is
// then decoded as the row's kind. The element serves only as a carrier; the kind passed to
// getParameter decides how its bytes are read.
TEST(CgmDecoders, BytesGiveTheirValues) {
  struct Case {
    int encoding;
    Kind kind;
    std::vector<int> bytes;
    std::vector<double> value;
    // Changes the precisions for one row; left out, the row is decoded with the default ones.
    void (*declare)(Descriptors&) = [](Descriptors&) {};
  };
  // A sign and exponent of 9 bits and a fraction of 23 make an IEEE single of 32 bits: 0xC0400000
  // is -1.5 * 2, or -3.
  const auto single = [](Descriptors& d) { d.realPrecision = {{0, 9, 23, 32}}; };
  // The third number is the exponent of a real that carries none: 0x43 holds 3, and 3 * 2^-2 =
  // 0.75. In 0x5B the bit 0x08 announces an exponent, so its -3 goes with the 4 of 0x44: -3 * 16 =
  // -48.
  const auto exponents = [](Descriptors& d) { d.realPrecision = {{10, -10, -2, 0}}; };
  // Parameters that end too soon are filled up with zero bits, so 0x01 alone is the integer 256. A
  // colour index of 4 bits still takes a whole byte: 0xC8 is 200, not 12. The binary string shows
  // the long form: 255, then 0x8002 for two characters with more to come, then 1 for the last one.
  // Direct colours in characters are spread over bit planes: 0x62 0x48 holds 100 010 001 000, so
  // at three bits red is 100, green 010 and blue 001, and the last three bits are padding.
  const Case cases[] = {
      {kBinary, Kind::Integer, {0xFF, 0xFE}, {-2}},
      {kBinary, Kind::Integer, {0x7F, 0xFF}, {32767}},
      {kBinary, Kind::Integer, {0x80, 0x00}, {-32768}},
      {kBinary, Kind::Integer, {0x01}, {256}},
      {kBinary, Kind::Index, {0xFF, 0xFF, 0x00}, {-256}, [](Descriptors& d) { d.indexPrecision = 24; }},
      {kBinary, Kind::ColourIndex, {0xC8}, {200}, [](Descriptors& d) { d.colourIndexPrecision = 4; }},
      {kBinary, Kind::Real, {0x00, 0x01, 0x80, 0x00}, {1.5}},
      {kBinary, Kind::Real, {0xFF, 0xFF, 0x80, 0x00}, {-1.5}},
      {kBinary, Kind::Real, {0x80, 0x00, 0x80, 0x00}, {-0.5}},
      {kBinary, Kind::Real, {0x3F, 0x80, 0x00, 0x00}, {1}, single},
      {kBinary, Kind::Real, {0xC0, 0x40, 0x00, 0x00}, {-3}, single},
      {kBinary, Kind::Real, {0x00, 0x00, 0x00, 0x00}, {0}, single},
      {kBinary,
       Kind::Real,
       {0xC0, 4, 0, 0, 0, 0, 0, 0},
       {-2.5},
       [](Descriptors& d) {
         // The same form at 64 bits: 0xC004 and zeros is -1.25 * 2 = -2.5.
         d.realPrecision = {{0, 12, 52, 64}};
       }},
      {kBinary,
       Kind::Real,
       {0x80, 0, 0, 0, 0x40, 0, 0, 0},
       {-0.25},
       [](Descriptors& d) {
         // In a fixed-point real the fraction leads away from zero: a whole part of -1 with 0.5 is
         // -1.5. The lowest whole part stands for minus zero, which is how -0.25 can be written
         // here, and -0.5 in the 32-bit row.
         d.realPrecision = {{1, 32, 32, 64}};
       }},
      {kBinary, Kind::ScaleFactor, {0x3F, 0x00, 0x00, 0x00}, {0.5}},
      {kBinary, Kind::DirectColour, {1, 2, 255}, {1, 2, 255}},
      {kBinary, Kind::String, {255, 0x80, 2, 'a', 'b', 0, 1, 'c'}, {'a', 'b', 'c'}},
      {kCharacter, Kind::Integer, {0x41}, {1}},
      {kCharacter, Kind::Integer, {0x51}, {-1}},
      {kCharacter, Kind::Integer, {0x61, 0x40}, {32}},
      {kCharacter, Kind::Integer, {}, {0}},
      {kCharacter, Kind::Integer, {0x6F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x5F}, {kLargestInteger}},
      {kCharacter, Kind::Real, {0x61, 0x70, 0x40}, {1.5}},
      {kCharacter, Kind::Real, {0x5B, 0x44}, {-48}, exponents},
      {kCharacter, Kind::Real, {0x43}, {0.75}, exponents},
      {kCharacter, Kind::DirectColour, {0x7F, 0x7F, 0x7F}, {63, 63, 63}},
      {kCharacter,
       Kind::DirectColour,
       {0x64, 0x64, 0x64, 0x64},
       {255, 0, 0},
       [](Descriptors& d) { d.colourPrecision = 8; }},
      {kCharacter, Kind::DirectColour, {0x62, 0x48}, {4, 2, 1}, [](Descriptors& d) { d.colourPrecision = 3; }},
      {kCharacter, Kind::String, {0x1B, 'X', '0', '!', 0x1B, '\\'}, {'0', '!'}},
      {kCharacter, Kind::String, {0x98, 'a', 0xE9, 0x9C}, {'a', -23}, [](Descriptors& d) { d.characterCoding = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // In characters "0 " begins a metafile and "0!" ends it. The end element that follows shows
    // whether a decoder runs past the parameters of its own element.
    openMetafile(c.encoding == kBinary ? element(BegMf, bytes(c.bytes)) + element(EndMf) : "0 " + bytes(c.bytes) + "0!",
                 c.encoding);
    // 132 is the code of BegMf. By now the descriptors must be back at their defaults, since the
    // earlier rows have changed these same globals.
    ASSERT_EQ(vGetCGMElement(nullptr), 132);
    c.declare(cgmdescriptors_);
    EXPECT_EQ(numbersOf(getParameter(BegMf, c.kind)), c.value);
    // The decoder must have used up all the bytes, including continued string pieces, closing
    // delimiters and padding bits.
    EXPECT_FALSE(cgmmoreparams_());
  }
}

TEST(CgmInterface, MisuseIsReportedOnceAndLeavesNothingOpen) {
  MessageCatcher messages;
  const std::string metafile = binaryMetafile({});
  // Compares the reports gathered so far, then makes three calls that need an open metafile. Each
  // has to return 0 and report 2708, and the fetch must also overwrite the -1 in code with 0.
  // Since take() empties the catcher, every step below starts afresh.
  const auto expectClosed = [&messages](Reports reports) {
    EXPECT_EQ(messages.take(), reports);
    int code = -1;
    EXPECT_EQ(vGetCGMElement(&code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(vInterpretCGMElement(132), 0);
    EXPECT_EQ(vSkipCGMElement(132), 0);
    // Round brackets matter here: three copies of 2708, not a list of 3 and 2708.
    EXPECT_EQ(messages.take(), Reports(3, 2708));
  };
  expectClosed({});

  interpret(metafile, kBinary);
  // Only the last report is looked at, and the rest are then thrown away, so the test does not fix
  // what else is reported without a device.
  EXPECT_EQ(messages.numbers().back(), 2708) << "no device had been nominated";
  messages.take();
  {
    RecordingDevice device;
    interpret(metafile, 3);
    expectClosed({2700});
    vCGMInterpreter(kBinary, nullptr, 0, 1, 1);
    expectClosed({2709});
    // One number below the range, one with no file behind it and one too large all count as no
    // file.
    for (const int unit : {-1, 42, 1000}) cgmint_(&kBinary, &unit, &kUnchecked, &kTrueSize, &kUnchecked);
    expectClosed({2709, 2709, 2709});
    // Now something does exist under the name of unit 42, but it cannot be read as a file, so the
    // report changes from 2709 to 2711.
    std::filesystem::create_directory("vexo_out.42");
    const int unit = 42;
    cgmint_(&kBinary, &unit, &kUnchecked, &kTrueSize, &kUnchecked);
    expectClosed({2711});
    // These two calls give a single 2712 between them, the number that a metafile cut short gives
    // too, and meeting the end must close the input.
    cgmini_(&kCharacter, &kTrueSize, &kUnchecked);
    EXPECT_EQ(vGetCGMElement(nullptr), 0);
    expectClosed({2712});
    openMetafile(metafile, kBinary);
    vCloseCGMFile();
    expectClosed({});
    interpret(metafile, kBinary);
    expectClosed({});
    // Left open on purpose: the device goes away at the end of this block, and after vOpenVexo the
    // metafile must be closed without any report.
    openMetafile(metafile, kBinary);
  }
  vOpenVexo();
  expectClosed({});
}

TEST(CgmInterface, OpeningClosesTheEarlierFileAndTakesTheWholeName) {
  RecordingDevice device;
  MessageCatcher messages;
  // None of these is closed by the test, so each opening has to give up the unit of the one
  // before.
  for (int i = 0; i < 120; ++i) openMetafile(binaryMetafile({}), kBinary);  // more than there are units
  const std::string name(150, 'n');
  writeFile(name, binaryMetafile({.body = element(Line, {1, 2, 3, 4})}));
  interpretFile(name, kBinary);
  EXPECT_TRUE(drewLine(device, {1, 2}, {3, 4}));
  EXPECT_EQ(messages.take(), Reports{});
}

TEST(CgmInterface, ReplayEntryTellsWhatIsNotDrawnAndCodesBecomeStrings) {
  RecordingDevice device;
  MessageCatcher messages;
  // The range runs past both ends of the valid codes, so that numbers which mean nothing are also
  // seen to give status 0 and not 1.
  for (int code = -1; code < 900; ++code) {
    int status = -1;
    vidriv_(&code, &status);
    EXPECT_EQ(status, code >= 537 && code <= 539 ? 1 : 0) << code;
  }
  const int codes[] = {'a', 'b', 'c', 27, 92};
  // The last two of the counted codes never reach the text. With 5 codes the letters are "abc",
  // cut to "ab" where the length is 2, and what they do not cover keeps its dots. With 2 codes
  // nothing is left, and the text is blanked over its length of 3.
  for (const auto& [count, length, expected] : {std::tuple{5, 4, "abc."}, {5, 2, "ab.."}, {2, 3, "   ."}}) {
    std::string text = "....";
    dsubst_(codes, &count, text.data(), length);
    EXPECT_EQ(text, expected);
  }
}

// One faulty metafile and the exact reports it should give, in order and with their signs. The
// checking level comes last so that most rows can leave it out.
struct FaultCase {
  const char* what;
  Sections sections;
  Reports reports;
  int checks = kStopAtError;
};

/// Whatever is wrong with one element, the line that follows it is the only thing drawn.
void expectReports(int encoding, std::initializer_list<FaultCase> cases) {
  // Taken by value, because the closing line is appended to its body and the elements of an
  // initializer list are const.
  for (FaultCase c : cases) {
    SCOPED_TRACE(c.what);
    RecordingDevice device(DeviceKind::Filling);
    MessageCatcher messages;
    // Both forms draw from (1, 2) to (4, 6). In characters a point is a step from the one before:
    // A and B give (1, 2), then C and D add 3 and 4.
    c.sections.body += encoding == kBinary ? element(Line, {1, 2, 4, 6}) : " ABCD";
    interpret(encoding == kBinary ? binaryMetafile(c.sections) : characterMetafile(c.sections), encoding, kFitWindow,
              c.checks);
    EXPECT_EQ(messages.take(), c.reports);
    // Rows without reports are held to this as well: run-length cells are read without complaint,
    // yet nothing of them may be drawn.
    EXPECT_EQ(device.count(DriverOp::PolygonFill) + device.count(DriverOp::RectangleFill), 0);
    EXPECT_EQ(device.lines().size(), 1U);
    EXPECT_TRUE(drewLine(device, {1, 2}, {4, 6}));
  }
}

TEST(CgmFaults, BinaryElementsAreReportedAndLeftOut) {
  // The corners are (0, 0), (9, 9) and (9, 0). The list starts with its mode, where 0 means one
  // value per cell: 2 by 2 cells with {0, 1, 1, 1} offer three values where four are needed.
  const auto cells = [](int columns, int rows, int bits, const std::string& list) {
    return element(CellArray, words({0, 0, 9, 9, 9, 0, columns, rows, bits}) + list);
  };
  // The third number, 0, says that the text is not final, so the element leaves it open for APPEND
  // TEXT and the few elements allowed in between.
  const std::string openText = element(Text, words({0, 0, 0}) + counted(""));
  // The first byte, 255, says that the length follows as a word; 256 characters are more than the
  // reader accepts.
  const std::string longString = bytes({255}) + words({256}) + std::string(256, 'x');
  // The top bit of the length word says that another partition follows. Three of these and a last
  // one of a single byte make 9001 bytes of parameters.
  const std::string partition = words({0x8000 | 3000}) + std::string(3000, '\1');
  const std::string floating = element(RealPrec, {0, 9, 23});
  // Some rows rest on their bits. 0x403F is a line in the long form, class 4 and id 1. 0x5044
  // claims four bytes inside the defaults, where only two are left. 0x7F80 0000 is infinity as a
  // single. The font row lists 40 fonts, so index 40 passes and only 41 is reported.
  expectReports(
      kBinary, {
                   {"line too early", {.picture = element(Line, {0, 0, 9, 9})}, {2006}},
                   {"second BEGIN METAFILE", {.descriptor = element(BegMf)}, {2001}},
                   {"nothing to append to", {.body = element(ApndText, {1})}, {2008}},
                   {"colour in open text", {.body = openText + element(AuxColr, {0}) + element(ApndText, {1})}, {2006}},
                   {"colour too early", {.picture = element(AuxColr, {0})}, {2009}},
                   {"no-op", {.body = words({0})}, {2030}},
                   {"drawing set alone", {element(MfElemList, {1, -1, 0}) + element(IntegerPrec, {16})}, {-2050}},
                   {"drawing set and more",
                    {element(MfElemList, {2, -1, 0, 4, 1}) + element(IntegerPrec, {16}), "", element(AuxColr, {0})},
                    {-2050}},
                   {"long list, shorter than it claims",
                    {element(MfElemList, words({30000}) + repeated(words({-1, 1}), 500))},
                    {}},
                   {"flat rectangle", {.body = element(Rect, {5, 5, 5, 9})}, {2045}},
                   {"flat extent", {.picture = element(VdcExt, {0, 7, 50, 7})}, {2045}, kUnchecked},
                   {"marker type", {.body = element(MarkerType, {6}) + element(MarkerType, {-3})}, {-2336}},
                   {"marker type, unchecked", {.body = element(MarkerType, {6})}, {}, kUnchecked},
                   {"point outside", {.body = element(FillRefPt, {201, 0})}, {-2220}},
                   {"font",
                    {element(FontList, repeated(counted("abc"), 40)), "",
                     element(TextFontIndex, {40}) + element(TextFontIndex, {41})},
                    {-2103}},
                   {"real form", {element(RealPrec, {1, 16, 23})}, {-2404}},
                   {"colour extent", {element(ColrValueExt, bytes({9, 0, 0, 8, 0, 0}))}, {-2403}},
                   {"precisions",
                    {element(IntegerPrec, {0}) + element(IndexPrec, {33}) + element(ColrPrec, {-8}) +
                         element(ColrIndexPrec, {64}),
                     "", element(VdcIntegerPrec, {0})},
                    {-2405, -2408, -2409, -2410, -2423},
                    kUnchecked},
                   {"infinite real", {floating, "", element(CharExpan, {0x7F80, 0})}, {2720}, kUnchecked},
                   {"too long", {.body = words({0x403F}) + repeated(partition, 3) + words({1, 0})}, {2720}},
                   {"nested overrun", {element(BegMfDefaults, {0x5044, 1})}, {2720}},
                   {"long string", {.body = element(Text, words({0, 0, 1}) + longString)}, {2750}, kUnchecked},
                   {"no columns", {.body = cells(0, 1, 16, words({0, 1}))}, {2760}},
                   {"too few cells", {.body = cells(2, 2, 16, words({0, 1, 1, 1}))}, {2760}},
                   {"too many cells", {.body = cells(50, 50, 8, std::string(2502, '\0'))}, {2760}},
                   {"local precision", {.body = cells(1, 1, 33, words({0, 1}))}, {2760}},
                   {"runs", {.body = cells(2, 32767, 16, words({1, 2, 5, 2, 6}))}, {}},
                   {"table past the last index",
                    {element(ColrIndexPrec, {16}), "", element(ColrTable, words({2000}) + std::string(300, '\0'))},
                    {2760}},
               });
}

TEST(CgmFaults, CharacterElementsAreReportedAndLeftOut) {
  // Two strings of 256 characters, each a fault of its own. The same element gives one report when
  // checking stops at the first fault, and two when everything is checked.
  const std::string twoFaults = "1-" + repeated(delimited(std::string(256, 'x')), 2);
  // The string of the first row contains "0!", which must not be taken for the end of the
  // metafile. Each '`' of the endless number says that more follows but adds no value, so its
  // length has to be limited, not just its size. Q is -1, hence the negative table start.
  expectReports(kCharacter, {
                                {"text too early", {.picture = "#@@A" + delimited("0! (x)")}, {2006}},
                                {"unknown element", {.body = "7?AB"}, {2030}},
                                {"legal but in no set", {.body = "70AB"}, {-2050}},
                                {"too few points to draw", {.body = "\"!@@)A@@" + delimited("r")}, {}},
                                {"1025 points", {.body = " " + repeated("@@", 1025)}, {2770}},
                                {"1025 flagged points", {.body = "'" + repeated("@@A", 1025)}, {2770}},
                                {"first fault only", {twoFaults}, {2750}},
                                {"every fault", {twoFaults}, {2750, 2750}, kCheckEverything},
                                {"endless number", {.body = "5!" + std::string(5000, '`') + "A"}, {2720}},
                                {"real too large", {.body = "53" + std::string(40, 'o') + "A"}, {2720}},
                                {"list entry", {"1*" + delimited("A4 4?")}, {-2411}},
                                {"negative table start", {.body = "60Q@@@@"}, {2760}},
                                {"repeat too long", {.body = "60@B@@@oooO"}, {2760}},
                                {"cell mode", {.body = "(@@IIIIAAFGA"}, {-2230}},
                                {"cell runs", {.body = "(@@IIIIBAFBCB"}, {}},
                            });
}

TEST(CgmFaults, AFileThatHoldsNoMetafileIsOneError) {
  using enum cgm::Code;
  RecordingDevice device;
  MessageCatcher messages;
  const std::string postscript = "%!PS-Adobe-3.0 EPSF-3.0\n" + repeated("0 0 moveto 100 100 lineto stroke\n", 4000);
  // Text in place of a metafile, and each encoding read as the other. However much of the file
  // makes no sense, one error has to cover it.
  const std::pair<std::string, int> others[] = {{postscript, kBinary},
                                                {postscript, kCharacter},
                                                {binaryMetafile({}), kCharacter},
                                                {characterMetafile({}), kBinary}};
  for (const auto& [file, encoding] : others) {
    interpret(file, encoding);
    EXPECT_EQ(messages.take(), Reports{error(Message::CgmNotAMetafile)}) << encoding;
  }

  // Class 15, id 127 and no parameters: a header that is well formed but belongs to no known
  // element.
  const std::string unknownElement = words({0xFFE0});
  interpret(element(BegMf, counted("m")) + element(MfElemList, {1, -1, 1}) + repeated(unknownElement, 5000), kBinary);
  // After ten unknown elements the reader gives up with one last error and closes the file,
  // although thousands more follow.
  Reports expected(10, error(Message::CgmUnknownElement));
  expected.push_back(error(Message::CgmUndecodable));
  EXPECT_EQ(messages.take(), expected);
  EXPECT_EQ(cgmInterpreterUnit, 0);
}

// Elements of a later version are framed as every version frames them: each kind is reported once, and the rest of
// the file is drawn, however many there are.
TEST(CgmFaults, ElementsOfALaterVersionAreLeftOutWithOneReportForEachKind) {
  using enum cgm::Code;
  RecordingDevice device;
  MessageCatcher messages;
  // Put together from raw words, since element() takes class and id from a Code: class 5, ids 44
  // and 45, each with two bytes of parameters.
  const std::string lineCap = words({5 << 12 | 44 << 5 | 2, 1}), lineJoin = words({5 << 12 | 45 << 5 | 2, 1});
  // The unknown elements come before the line, so it is drawn only if the reader finds where each
  // of them ends. In characters J is 10, which makes both lines the same.
  const std::pair<int, std::string> files[] = {
      {kBinary, binaryMetafile({.body = repeated(lineCap + lineJoin, 20) + element(Line, {0, 0, 10, 10})})},
      {kCharacter, characterMetafile({.body = repeated("6?@A", 20) + " @@JJ"})},
  };
  for (const auto& [encoding, file] : files) {
    device.clear();
    interpret(file, encoding);
    const Reports once(encoding == kBinary ? 2 : 1, error(Message::CgmUnknownElement));
    EXPECT_EQ(messages.take(), once) << encoding;
    EXPECT_TRUE(drewLine(device, {0, 0}, {10, 10})) << encoding;
  }
}

TEST(CgmBinary, PartitionsPaddingAndDefaultsAreTakenApart) {
  RecordingDevice device;
  MessageCatcher messages;
  const std::string defaults = element(LineColr, bytes({5})) + element(VdcIntegerPrec, {16});
  // The line comes in two partitions, of four bytes and of three. Together they hold 1, 2, 3 and
  // half a number, whose missing byte counts as zero, so the line ends at (3, 0). The byte 0xEE
  // only pads to an even length; taken as data it would give y = 238.
  const std::string line = words({0x403F, 0x8004, 1, 2, 3}) + bytes({0, 3, 0, 0xEE});
  // The last element carries two points and a data record, and is expected to appear as a line
  // through its points.
  interpret(binaryMetafile({element(BegMfDefaults, defaults), "",
                            line + element(Gdp, words({7, 2, 5, 5, 6, 6}) + counted("data"))}),
            kBinary);
  EXPECT_EQ(messages.take(), Reports{});
  ASSERT_EQ(device.lines().size(), 2U);
  EXPECT_TRUE(drewLine(device, {1, 2}, {3, 0}));
  EXPECT_TRUE(drewLine(device, {5, 5}, {6, 6}));
  // Colour 5 is set nowhere but in the metafile's defaults, so these must be in force once the
  // picture begins.
  EXPECT_EQ(device.lines()[0].pen.colour, 5);
}

TEST(CgmCharacters, SubstitutionsAreUndoneAndPointsAddUp) {
  RecordingDevice device;
  MessageCatcher messages;
  // The header declares that line feed, carriage return and space are written by substitutes.
  // Plain ones are therefore layout and are dropped, while "~`" is a real space, the opcode of a
  // line. What remains is JJ, E@ and @E: (10, 10), then 5 to the right, then 5 up.
  interpret(characterMetafile({.body = "\r\n~`J\nJE@\r\n@E\n"}, "^J^M^`"), kCharacter);
  EXPECT_TRUE(drewLine(device, {10, 10}, {15, 10}));
  EXPECT_TRUE(drewLine(device, {15, 10}, {15, 15}));

  // Two points, 1021 that stay where they are and one step to the right make 1024, the longest
  // list that is accepted; one more is reported as 2770.
  interpret(characterMetafile({.body = " @@AA" + repeated("@@", 1021) + "A@"}), kCharacter);
  EXPECT_TRUE(drewLine(device, {1, 1}, {2, 1})) << "the last of 1024 points";
  EXPECT_EQ(messages.take(), Reports{});
}

TEST(CgmCharacters, EveryFormOfColourListIsRead) {
  RecordingDevice device(DeviceKind::Filling);
  MessageCatcher messages;
  const auto listed = [](const std::string& body) {
    interpret(characterMetafile({.body = body}), kCharacter);
    std::vector<int> entries;
    // An entry is either an index or a direct colour with the other part at zero, so the sum
    // serves for both. The cells are shared data that hold the list read last.
    for (const Colour& colour : cgmcells_.colours) entries.push_back(colour.index + colour.direct[0]);
    return entries;
  };
  EXPECT_EQ(listed("(@@IIIICAF@ABC"), (Words{1, 2, 3}));
  EXPECT_EQ(listed("(@@IIIICAFAABC"), (Words{1, 2, 3})) << "six bits each";
  // '[' and 'P' carry six bits each, 011011 and 010000. Taken in pairs they give 1, 2, 3 and 1,
  // and the last four bits are ignored.
  EXPECT_EQ(listed("(@@IIIIDABA[P"), (Words{1, 2, 3, 1})) << "two bits each, and padding";
  EXPECT_EQ(listed("60L@ddd@@D"), (Words{63, 1}));
  EXPECT_EQ(listed("60LAddd@@D"), (Words{63, 1}));
  // In this form a count follows each colour: B means the first one twice, A the second one once.
  EXPECT_EQ(listed("60LBdddB@@DA"), (Words{63, 63, 1}));
  EXPECT_EQ(messages.take(), Reports{});
}

/// A metafile of the library's own, with elements added that it never writes.
std::string richMetafile(int encoding) {
  (encoding == kBinary ? vCgmbi : vCgmchr)();
  vSetDeviceFilename("rich.cgm", 0);
  vSetDeviceTitle("rich");
  const VLimits2D box = {20, 70, 20, 60};
  vFillRect(3, 0, &box);
  vMoveTo2D(100, 50);
  vDrawArcTo2D(80, 50, 80, 70, 1);
  vSetBrokenLine(2);
  vDrawLineTo2D(10, 10);
  vDisplayStr("a 0!");
  vCloseDevice();
  std::string file = readFile("rich.cgm");
  const std::string binaryExtras =
      element(Marker, {900, 900}) + element(EdgeVis, {1}) + element(PolygonSet, {0, 0, 1, 900, 0, 0, 0, 900, 3}) +
      element(Circle, {900, 900, 90}) + element(Arc3PtClose, {0, 0, 500, 500, 900, 0, 1}) +
      element(ArcCtrClose, {900, 900, 1, 0, 0, 1, 400, 0}) + element(ClipRect, {0, 0, 900, 900}) + element(Clip, {1}) +
      element(CellArray, {0, 0, 900, 900, 900, 0, 2, 1, 16, 0, 2, 3}) +
      element(RestrText, words({90, 90, 9, 9, 1}) + counted("r"));
  const std::string characterExtras = "\"aaaA@6)A'@@AaaaA@@@aaaAC4 aaaAaaaAaaA(@@aaaAaaaAaaaA@BAFAAB60LBdddB";
  // In either encoding the last four bytes end the picture and the metafile, so the additions land
  // inside the last picture's body.
  return file.insert(file.size() - 4, encoding == kBinary ? binaryExtras : characterExtras);
}

// Each test gets a new metafile of its encoding. It is made before messages_ exists, so the
// catcher sees only what reading gives.
class CgmDamage : public testing::TestWithParam<int> {
 protected:
  const std::string intact_ = richMetafile(GetParam());
  MessageCatcher messages_;

  // Uses a new device for each metafile, so that no damaged file can pass its state on to the
  // next.
  Reports reportsFor(const std::string& metafile, int mapping = kFitWindow, int checks = kStopAtError) {
    RecordingDevice device(DeviceKind::Filling);
    vSetErrorMode(-1);
    interpret(metafile, GetParam(), mapping, checks);
    return messages_.take();
  }
};
INSTANTIATE_TEST_SUITE_P(Encodings, CgmDamage, testing::Values(kCharacter, kBinary));

TEST_P(CgmDamage, EveryTruncationIsOneEndOfFile) {
  ASSERT_EQ(reportsFor(intact_), Reports{});
  // Starts with the empty file. Wherever the cut falls, in a header, a number or a string, the end
  // of the file must be reported once and nothing else.
  for (size_t size = 0; size < intact_.size(); ++size) {
    ASSERT_EQ(reportsFor(intact_.substr(0, size)), Reports{2712}) << size;
  }
}

TEST_P(CgmDamage, MutationsEndWithTheMetafileClosed) {
  // The fixed seed gives a build the same mutants on each run, so a failing round can be repeated.
  std::mt19937 random(9);
  for (int round = 0; round < 600; ++round) {
    std::string mutant = intact_;
    for (auto changes = 1 + random() % 4; changes > 0; --changes) {
      // Bytes lost or repeated put every later element out of step.
      const size_t at = random() % mutant.size();
      switch (random() % 4) {
        case 0: mutant[at] = static_cast<char>(random()); break;
        // Turns over a single bit; % binds tighter than <<, and << tighter than ^.
        case 1: mutant[at] = static_cast<char>(mutant[at] ^ 1 << random() % 8); break;
        case 2: mutant.erase(at, 1 + random() % 8); break;
        default: mutant.insert(at, mutant.substr(random() % mutant.size(), 1 + random() % 64)); break;
      }
      // Erasing can use up the whole string, and the next round of changes would then divide by a
      // size of zero.
      if (mutant.empty()) mutant = intact_.substr(0, 1);
    }
    // Nine rounds in a row pair each mapping from 1 to 3 with each checking level from 0 to 2:
    // round 4 has mapping 2 and level 1.
    const Reports reports = reportsFor(mutant, 1 + round % 3, round / 3 % 3);
    EXPECT_LE(std::ranges::count(reports, 2712), 1) << round;
    // Zero means that no metafile is open. If one were left behind, the later rounds would start
    // from its state, so the test stops here.
    ASSERT_EQ(cgmInterpreterUnit, 0) << round;
  }
}

}  // namespace
}  // namespace vexo::cgm::reader
