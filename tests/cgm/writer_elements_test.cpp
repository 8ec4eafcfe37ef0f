/// The catalogue, and the writer's element layer without a device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "cgm/writer/attributes.h"
#include "cgm/writer/elements.h"
#include "cgm/writer/encoders.h"
#include "cgm/writer/output.h"
#include "tests/cgm/metafile.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::cgm {
namespace {

using namespace test;
using enum Code;
using Action = void (*)();

constexpr CgmEncoding kBinary = CgmEncoding::Binary, kCharacter = CgmEncoding::Character;

// Fills in both forms of a coordinate, real and integer, so the same points serve whether the
// state asks for real or integer coordinates; the "real points" example shows what the real form
// alone gives.
VdcPoint at(int32_t x, int32_t y) { return {{static_cast<float>(x), x}, {static_cast<float>(y), y}}; }
const std::array kCorner{at(0, 0), at(10, 0), at(10, 10)};

// The encoding and the checking flag are set before the file is opened. Checking is off by
// default, which lets the examples write a line or an attribute without first going through the
// elements that would normally lead up to a picture body.
void open(CgmEncoding encoding, bool checking = false) {
  cgmencoding_.writer = encoding;
  cgmocheck_ = checking;
  cgmofile_(7, "TEST");
}

// Closing comes first so that the file is complete when it is read. The result is the whole file,
// so a test sees every byte written since open(), and an empty string means that nothing was
// written.
std::string closeAndRead() {
  cgmoclose_();
  return fileBytes("TEST.OUT");
}

// Gives two capital digits a byte with single blanks between, the form in which the expected bytes
// are spelled.
std::string hex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    char digits[4];
    // The cast matters where char is signed: 0x80 would otherwise be widened to a negative int and
    // print as FFFFFF80. The four characters are just enough for a blank, two digits and the
    // closing null.
    std::snprintf(digits, sizeof digits, text.empty() ? "%02X" : " %02X", static_cast<uint8_t>(byte));
    text += digits;
  }
  return text;
}

// The catalogue has to be in order of element number, counting from 1 without gaps. Each code is
// then taken through its keyword entry, its binary class and id, and its character opcode, and
// must come back unchanged.
TEST(CgmCatalogue, EveryElementConvertsBothWaysInBothEncodings) {
  int32_t number = 0;
  for (const Element& element : elements()) {
    SCOPED_TRACE(element.keyword);
    EXPECT_EQ(element.number, ++number);
    EXPECT_EQ(cgmkwd_(element.code), &element);
    // The begin and end of the metafile defaults share one class and id, because the binary
    // encoding holds the defaults inside a single element. The way back from that pair can
    // therefore give just one of them, the begin.
    EXPECT_EQ(cgmbincode_(cgmoclassid_(element.code)), element.code == EndMfDefaults ? BegMfDefaults : element.code);

    // The buffer is shared state, so it is emptied before each opcode; otherwise the bytes of the
    // previous element would be read again.
    cgmoelembuf_.clear();
    putOpcode(element.code);
    const auto opcode = cgmoelembuf_.bytes();
    // A one-byte opcode is itself the code, while a two-byte one has to go through cgmcharcode_.
    EXPECT_EQ(opcode.size() == 1 ? Code{opcode[0]} : cgmcharcode_(opcode[0], opcode[1]), element.code);
  }
  EXPECT_EQ(number, 91);
}

// Walks the catalogue and the binary ids side by side, so it also proves that the catalogue is
// sorted by class and then by id. The counts add up to 90; the 91st element is the end of the
// defaults, which has no id of its own.
TEST(CgmCatalogue, BinaryIdsRunWithoutGapsThroughEachClass) {
  constexpr int32_t kElementsInClass[] = {5, 15, 7, 6, 19, 35, 1, 2};
  auto expected = elements().begin();
  for (int32_t elementClass = 0; elementClass < 8; ++elementClass) {
    for (int32_t id = 1; id <= kElementsInClass[elementClass]; ++id, ++expected) {
      // Stepping over this entry keeps the two walks in line; without it every later id would be
      // compared with the element before its own.
      if (expected->code == EndMfDefaults) ++expected;
      EXPECT_EQ(cgmbincode_({elementClass, id}), expected->code) << elementClass << ", " << id;
    }
  }
}

// There are two kinds of such codes. The numbers in the first loop give a null pointer. The two
// set codes, and ids past the end of classes 6 and 7, do give an entry, but one with number 0 and
// an empty keyword, so a caller must not take a non-null result for a named element.
TEST(CgmCatalogue, CodesThatNameNoElement) {
  for (const int32_t code : {INT32_MIN, -1, 2, 43, 131, 248, 640, 745, 835, 849})
    EXPECT_FALSE(cgmkwd_(Code{code})) << code;
  for (const Code code : {DrawingSet, DrawingPlusControl, cgmbincode_({6, 17}), cgmbincode_({7, 16})}) {
    // Has to be an ASSERT, since the next lines dereference the pointer.
    ASSERT_TRUE(cgmkwd_(code));
    EXPECT_EQ(cgmkwd_(code)->number, 0);
    EXPECT_EQ(cgmkwd_(code)->keyword, "");
  }
}

// Calls putParameter directly, so values of one kind can be written in any number without regard
// to an element's own parameter list. In the character encoding -100 becomes 73 44: the first byte
// carries a continuation bit, a sign bit and 3, the second carries 4, and 3 * 32 + 4 is 100.
void put(Kind kind, std::initializer_list<Value> values) {
  cgmobegin_(Escape);
  for (const Value& value : values) putParameter(Escape, kind, value);
  cgmoend_(Escape);
}

// Changes the precision in the state instead of writing a precision element, so the expected bytes
// hold nothing but the reals. Later examples count on the default precision again, which means
// that opening a file has to restore it.
void putReals(RealPrecision precision, std::initializer_list<Value> values) {
  cgmostate_.realPrecision = precision;
  put(Kind::Real, values);
}

/// A pattern has the same list as a cell array, after fewer bytes.
void putCells(int32_t mode, int32_t bits, bool direct) {
  // The run lengths fit the pattern of three columns and two rows used with them: 2 + 1 fills the
  // first row and 3 the second, so no run crosses from one row to the next.
  static constexpr int32_t kIndexes[] = {1, 2, 3}, kRuns[] = {2, 1, 3};
  static constexpr Components kColours[] = {{3, 0, 0}, {0, 2, 0}, {0, 0, 1}};
  // A mode above the last one that lists its cells singly means runs, and that limit differs
  // between the encodings. Without runs there is one row of three cells, so each value stands for
  // one cell.
  const bool runs = mode > (cgmostate_.binary() ? kPlainCells : kBitStreamCells);
  // Selects between the two lists handed over below: indexes when false, colour components when
  // true.
  cgmostate_.directColour = direct;
  cgmopattable_(1, {3, runs ? 2 : 1, bits, mode, kIndexes, kColours, kRuns});
}

// The state is set by hand because the defaults are refused outside the descriptor even with
// checking off. In binary the whole set is one element of 10 bytes: 6 for the background colour
// with its header and padding, and 4 for the clip indicator.
void putTwoDefaults() {
  cgmostate_.state = State::Descriptor;
  cgmomfdefaults_([] {
    putElement(BackColr, {Components{1, 2, 3}});
    // This one leaves no bytes. An attribute waits for a primitive that uses it, and none follows
    // here, so the expected output goes straight from the background colour to the clip indicator.
    setAttribute(LineColr, {Colour{2}});
    putElement(Clip, {0});
  });
}

// One action and the complete file it must produce, as hex() spells it. The action is a plain
// function pointer, so its lambda cannot capture and has to reach the writer through its global
// state.
struct Example {
  const char* name;
  CgmEncoding encoding;
  Action write;
  const char* bytes;
};

// Lone parameters are carried by ESCAPE: 37 20 in the character encoding, 60 2x in the binary one.
// clang-format off
const Example kExamples[] = {
    {"integers", kCharacter, [] { put(Kind::Integer, {0, 5, -1, 16, -100}); }, "37 20 40 45 51 60 50 73 44"},
    {"most negative integer", kCharacter, [] { put(Kind::Integer, {INT32_MIN}); }, "37 20 72 60 60 60 60 60 40"},
    {"integers", kBinary, [] { put(Kind::Integer, {-2, -32768, 40000}); }, "60 26 FF FE 80 00 7F FF"},
    {"default reals", kCharacter, [] { put(Kind::Real, {1.5f}); }, "37 20 61 70 40"},
    {"truncated reals", kCharacter, [] { putReals({{16, -16, -16, 1}}, {1.5f, -0.25f, 0.00001f}); },
     "37 20 63 60 60 40 70 70 60 40 40"},
    {"room for an exponent flag", kCharacter, [] { putReals({{16, -16, 0, 0}}, {7.0f, -8.0f}); }, "37 20 47 70 48"},
    {"fixed point", kBinary, [] { put(Kind::Real, {2.0f, 1.5f, -0.5f, -1.5f}); },
     "60 30 00 02 00 00 00 01 80 00 80 00 80 00 FF FF 80 00"},
    {"no minus zero", kBinary, [] { put(Kind::Real, {-1e-7f, -0.0f, NAN}); }, "60 2C 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"fixed point saturates", kBinary, [] { put(Kind::Real, {1e30f, -1e30f}); }, "60 28 7F FF FF FF 80 01 FF FF"},
    {"wide fixed point", kBinary, [] { putReals({{1, 32, 32, 64}}, {-1.5f}); }, "60 28 FF FF FF FF 80 00 00 00"},
    {"floating point", kBinary, [] { putReals({{0, 9, 23, 32}}, {3.0f, -3.0f, 0.0f}); },
     "60 2C 40 40 00 00 C0 40 00 00 00 00 00 00"},
    {"wide floating point", kBinary, [] { putReals({{0, 12, 52, 64}}, {-3.0f}); }, "60 28 C0 08 00 00 00 00 00 00"},
    {"scale factor floats", kBinary, [] { putElement(ScaleMode, {1, 0.5f}); }, "20 26 00 01 3F 00 00 00"},
    {"colours", kCharacter, [] { put(Kind::DirectColour, {Components{63, 63, 63}, Components{}}); },
     "37 20 7F 7F 7F 40 40 40"},
    {"8-bit colour", kCharacter, [] { cgmostate_.colourPrecision = 8; put(Kind::DirectColour, {Components{255, 0, 0}}); },
     "37 20 64 64 64 64"},
    {"3-bit colour", kCharacter, [] { cgmostate_.colourPrecision = 3; put(Kind::DirectColour, {Components{7, 0, 1}}); },
     "37 20 64 68"},
    {"odd length is padded", kBinary, [] { putElement(MfDesc, {"abcd"}); }, "10 45 04 61 62 63 64 00"},
    {"precision applies afterwards", kBinary, [] { putElement(IntegerPrec, {8}); putElement(MfVersion, {1}); },
     "10 82 00 08 10 21 01 00"},
    {"real precision", kBinary, [] { putElement(RealPrec, {RealPrecision{{1, 16, 16, 32}}}); }, "10 A6 00 01 00 10 00 10"},
    {"real precision", kCharacter, [] { putElement(RealPrec, {RealPrecision{{9, -9, -9, 1}}}); }, "31 24 49 59 59 41"},
    {"no substitutions", kCharacter, [] { cgmobegmf_(" ", "a"); }, "30 20 1B 5C 1B 58 61 1B 5C"},
    {"substitutions", kCharacter, [] { cgmobegmf_("~`~>", " "); putElement(MfDesc, {" ~\x7F"}); },
     "30 20 7E 3E 7E 60 1B 5C 1B 58 20 1B 5C 31 21 1B 58 7E 60 7E 3E 7F 1B 5C"},
    {"a set of elements", kCharacter, [] { cgmomfelemlist_(std::array{DrawingPlusControl}); }, "31 2A 1B 58 41 1B 5C"},
    {"a set of elements", kBinary, [] { cgmomfelemlist_(std::array{DrawingPlusControl}); }, "11 66 00 01 FF FF 00 01"},
    {"listed elements", kCharacter, [] { cgmomfelemlist_(std::array{Line, Asf}); }, "31 2A 1B 58 20 36 31 1B 5C"},
    {"listed elements", kBinary, [] { cgmomfelemlist_(std::array{Line, Asf}); }, "11 6A 00 02 00 04 00 01 00 05 00 23"},
    {"defaults", kCharacter, putTwoDefaults, "31 2B 32 26 40 40 5D 33 25 40 31 2C"},
    {"defaults", kBinary, putTwoDefaults, "11 8A 20 E3 01 02 03 00 30 C2 00 00"},
    {"increments", kCharacter, [] { cgmoline_(kCorner); }, "20 40 40 4A 40 40 4A"},
    {"absolute points", kBinary, [] { cgmoline_(std::span(kCorner).last(2)); }, "40 28 00 0A 00 00 00 0A 00 0A"},
    {"real points", kBinary, [] { cgmostate_.realVdc = true; cgmoline_(std::array{VdcPoint{{1.5f}, {-1.5f}}}); },
     "40 28 00 01 80 00 FF FF 80 00"},
    {"polygon set", kCharacter, [] { cgmopolygonset_(std::span(kCorner).last(2), std::array{EdgeFlag{0}, EdgeFlag{2}}); },
     "27 4A 40 40 40 4A 42"},
    {"polygon set", kBinary, [] { cgmopolygonset_(std::span(kCorner).last(2), std::array{EdgeFlag{0}, EdgeFlag{2}}); },
     "41 0C 00 0A 00 00 00 00 00 0A 00 0A 00 02"},
    {"text run", kCharacter, [] { cgmotext_(at(1, 2), 0, "a"); cgmoapndtext_(1, "b"); },
     "23 41 42 40 1B 58 61 1B 5C 25 41 1B 58 62 1B 5C"},
    {"local precision 0", kCharacter, [] { cgmocellarray_({}, {}, {}, {1, 1, 0, 0, std::array{9}}); },
     "28 40 40 40 40 40 40 41 41 46 40 49"},
    {"plain cells", kBinary, [] { putCells(kPlainCells, 16, false); }, "54 10 00 01 00 03 00 01 00 10 00 00 00 01 00 02 00 03"},
    {"rows start even", kBinary, [] { putCells(kPlainCells, 8, false); }, "54 0E 00 01 00 03 00 01 00 08 00 00 01 02 03 00"},
    {"direct cells", kBinary, [] { putCells(kPlainCells, 8, true); },
     "54 14 00 01 00 03 00 01 00 08 00 00 03 00 00 00 02 00 00 00 01 00"},
    {"length, then colour", kBinary, [] { putCells(kBinaryRuns, 8, false); },
     "54 14 00 01 00 03 00 02 00 08 01 00 02 01 00 01 02 00 00 03 03 00"},
    {"packed indexes", kCharacter, [] { putCells(kBitStreamCells, 4, false); }, "36 2B 41 43 41 44 41 44 63"},
    {"packed colours", kCharacter, [] { putCells(kBitStreamCells, 3, true); }, "36 2B 41 43 41 43 41 44 60 50 40 48"},
    {"colour, then length", kCharacter, [] { putCells(kCharacterRuns, 4, false); }, "36 2B 41 43 42 44 42 41 42 42 41 43 43"},
    {"packed lengths", kCharacter, [] { putCells(kBitStreamRuns, 4, false); }, "36 2B 41 43 42 44 43 41 48 42 44 43 4C"},
    {"colour table", kCharacter, [] { cgmocolrtable_(5, {.colours = std::vector<Components>{{63, 0, 0}}}); },
     "36 30 45 40 64 64 64"},
    {"colour table", kBinary, [] { cgmocolrtable_(5, {.colours = std::vector<Components>{{255, 0, 1}}}); }, "54 44 05 FF 00 01"},
    {"aspect source flags", kCharacter, [] { cgmoasf_(1, std::array{511}.data(), std::array{1}.data()); }, "36 31 6F 5F 41"},
};
// clang-format on

TEST(CgmElements, WorkedExamples) {
  // Each example gets a newly opened file, so a precision or colour mode that one of them sets
  // must not reach the next.
  for (const Example& example : kExamples) {
    open(example.encoding);
    example.write();
    EXPECT_EQ(hex(closeAndRead()), example.bytes) << example.name;
  }
}

// A binary header packs the class, the id and a 5-bit length: 60 3A is class 6, id 1, length 26.
// From 27 bytes the length field holds 31 and a second word gives the real length. The cases sit
// on both sides of each change of form.
TEST(CgmElements, BinaryLengthsChooseTheShortOrLongFormAndPartitions) {
  struct Case {
    size_t parameters, fileSize;
    const char* start;
    const char* end;
  };
  // The top bit of the length word says that another partition follows. The first holds 4092 bytes
  // and later ones up to 4094, so that each ends on a multiple of 4096. Exactly 4092 bytes
  // therefore need an empty closing partition, 00 00, and 4092 + 4094 + 1 give 4096 + 4096 + 2 + 1
  // + 1 = 8196, the last byte being padding.
  for (const Case& c : {Case{26, 28, "60 3A 78 78", "78 78"}, Case{27, 32, "60 3F 00 1B", "78 00"},
                        Case{4091, 4096, "60 3F 0F FB", "78 00"}, Case{4092, 4098, "60 3F 8F FC", "00 00"},
                        Case{4092 + 4094 + 1, 8196, "60 3F 8F FC", "78 00"}}) {
    SCOPED_TRACE(c.parameters);
    const std::string parameters(c.parameters, 'x');
    open(kBinary);
    cgmobegin_(Escape);
    cgmoelembuf_.append(parameters);
    cgmoend_(Escape);
    const std::string bytes = closeAndRead();
    ASSERT_EQ(bytes.size(), c.fileSize);
    EXPECT_EQ(hex(bytes.substr(0, 4)), c.start);
    EXPECT_EQ(hex(bytes.substr(bytes.size() - 2)), c.end);
    // Reading the element back must join the partitions and drop their length words and the
    // padding.
    EXPECT_EQ(BinaryMetafile("TEST.OUT").elements.at(0).parameters, parameters);
  }
}

// Up to 254 characters the count is a single byte. The value 255 is the mark of the long form, so
// a string of that length already needs FF followed by the two-byte count 00 FF.
TEST(CgmElements, StringOf255CharactersTakesTheLongForm) {
  open(kBinary);
  putElement(MfDesc, {std::string(254, 'x')});
  putElement(MfDesc, {std::string(255, 'x')});
  cgmoclose_();
  const BinaryMetafile file("TEST.OUT");
  EXPECT_EQ(file.elements.at(0).parameters, "\xFE" + std::string(254, 'x'));
  // The length 3 is given because the prefix contains a zero byte, at which a plain literal would
  // be cut short.
  EXPECT_EQ(file.elements.at(1).parameters, std::string("\xFF\x00\xFF", 3) + std::string(255, 'x'));
}

// A string in the character encoding ends with escape and backslash. An escape followed by a
// backslash in the text is written as a blank, which leaves the backslash harmless. The escape at
// the very end is kept, because what follows it is the escape of the terminator and not a
// backslash.
TEST(CgmElements, TextCannotEndItsOwnString) {
  open(kCharacter);
  putElement(MfDesc, {"a\x1B\\0!\x1B"});
  EXPECT_EQ(closeAndRead(), "1!\x1BXa \\0!\x1B\x1B\\");
}

TEST(CgmAttributes, AreWrittenOnlyWhenChangedAndJustBeforeAPrimitiveThatUsesThem) {
  open(kBinary);
  // Nothing is written for this before the first line, as the colour already has that value at the
  // start.
  setAttribute(LineColr, {Colour{1}});
  setAttribute(MarkerType, {1});
  setAttribute(FillColr, {Colour{4}});
  cgmoline_(kCorner);
  // Setting 2 and then 1 again still counts as a change, so the colour is written before the next
  // line although the last line was drawn with the same value.
  setAttribute(LineColr, {Colour{2}});
  setAttribute(LineColr, {Colour{1}});
  setAttribute(LineType, {2});
  // The polygon writes its attributes in a fixed order and not in the order they were set: the
  // fill colour was set first but comes last. It takes the line type with it and leaves the line
  // colour for the next line.
  setAttribute(FillIndex, {2});
  setAttribute(TextAlign, {1, 0, 0.0f, 0.0f});
  cgmopolygon_(kCorner);
  cgmoline_(kCorner);
  cgmotext_({}, 1, "");
  cgmoline_(kCorner);
  cgmoclose_();
  EXPECT_EQ(BinaryMetafile("TEST.OUT").keywords(),
            "LINE FILLINDEX LINETYPE FILLCOLR POLYGON LINECOLR LINE TEXTALIGN TEXT LINE");
}

TEST(CgmAttributes, SizeEqualToTheInitialOneIsWrittenBecauseReadersDeriveTheirOwn) {
  open(kBinary);
  putElement(LineWidthMode, {0});
  // The first pass must write the width, since a reader may have worked out a different starting
  // value. The second pass has nothing new to say, so the width appears once before two lines.
  for (int i = 0; i < 2; ++i) {
    setAttribute(LineWidth, {Size{0, {0, 32}}});
    cgmoline_(kCorner);
  }
  cgmoclose_();
  EXPECT_EQ(BinaryMetafile("TEST.OUT").keywords(), "LINEWIDTHMODE LINEWIDTH LINE LINE");
}

// The same real width is set twice. The character encoding finds it unchanged and writes the
// second line alone; the binary one repeats the width. The lines have no points, so they add just
// their opcode or header.
TEST(CgmAttributes, RepeatedRealIsWrittenAgainOnlyInTheBinaryEncoding) {
  for (const auto& [encoding, expected] : {std::pair{kCharacter, "35 22 62 60 40 20 20"},
                                           std::pair{kBinary, "50 64 00 02 00 00 40 20 50 64 00 02 00 00 40 20"}}) {
    open(encoding);
    for (int i = 0; i < 2; ++i) {
      setAttribute(LineWidth, {Size{2}});
      cgmoline_({});
    }
    EXPECT_EQ(hex(closeAndRead()), expected);
  }
}

// The reports are compared in order. The last field tells whether the file has any content at all,
// so a case must not write other elements beside the one it examines.
struct CheckCase {
  State state;
  Action write;
  Reports reports;
  bool written;
};

// Setting an attribute merely stores it, so all three groups are flushed to force it out,
// whichever group it belongs to. No primitive is involved that could add reports of its own.
void putAndFlush(Code attribute, std::initializer_list<Value> values) {
  setAttribute(attribute, values);
  cgmoflushline_();
  cgmoflushfill_();
  cgmoflushtext_();
}

// Replaces the element list as a whole, so a case that calls this drops the list that the loop
// gave it.
void list(std::initializer_list<Code> codes) { cgmostate_.elementList = codes; }

// Positive numbers leave the element out, negative ones let it through. An element can fail twice:
// a line in the descriptor with an empty list gives 2050 and 2006. With checking off a line
// outside the picture body is written, but the defaults are still refused there.
TEST(CgmChecks, ErrorsLeaveTheElementOutAndWarningsDoNot) {
  constexpr State kHead = State::Descriptor, kPicture = State::PictureDescriptor, kBody = State::PictureBody;
  // clang-format off
  const CheckCase cases[] = {
      {kBody, [] { cgmobegmf_("", ""); }, {2001}, false},
      {kBody, [] { putElement(MfVersion, {1}); }, {2003}, false},
      {kBody, [] { cgmocheck_ = false; cgmomfdefaults_([] {}); }, {2003}, false},
      {kBody, cgmoendmf_, {2005}, false},
      {kPicture, [] { cgmoline_(kCorner); }, {2006}, false},
      {kPicture, [] { cgmocheck_ = false; cgmoline_(kCorner); }, {}, true},
      {kPicture, [] { putElement(AuxColr, {Colour{}}); }, {2009}, false},
      {State::OpenText, [] { putElement(AuxColr, {Colour{}}); }, {2006}, false},
      {kBody, [] { cgmoapndtext_(1, ""); }, {2008}, false},
      {kBody, [] { cgmotext_({}, 0, ""); cgmoapndtext_(1, ""); cgmoline_(kCorner); }, {}, true},
      {kHead, [] { cgmostate_.version = 0; cgmobegpic_(""); }, {2020}, false},
      {kHead, [] { list({}); cgmoendmf_(); }, {2020}, false},
      {kHead, [] { list({}); putElement(MfVersion, {1}); }, {}, true},
      {kHead, [] { list({}); cgmoline_(kCorner); }, {2050, 2006}, false},
      {kHead, [] { list({}); putElement(ColrMode, {0}); }, {2004, 2050}, false},
      {kBody, [] { list({DrawingSet}); putElement(VdcIntegerPrec, {16}); }, {2050}, false},
      {kBody, [] { list({DrawingSet}); putElement(Clip, {1}); }, {}, true},
      {kBody, [] { list({DrawingPlusControl, Text}); cgmoline_(kCorner); }, {2050}, false},
      {kBody, [] { list({Text, Line}); cgmoline_(kCorner); }, {}, true},
      {kHead, [] { cgmomfelemlist_(std::array{Line, Code{43}}); }, {-2411}, true},
      {kHead, [] { putElement(IntegerPrec, {1}); }, {-2405}, true},
      {kHead, [] { putElement(RealPrec, {RealPrecision{{4, 4, 0, 1}}}); }, {-2404}, true},
      {kHead, [] { putElement(MaxColrIndex, {1024}); }, {-2402}, true},
      {kHead, [] { putElement(ColrValueExt, {Components{}, Components{63, 64, 63}}); }, {-2403}, true},
      {kPicture, [] { putElement(ScaleMode, {1, -1.0f}); }, {-2419}, true},
      {kPicture, [] { putElement(VdcExt, {at(5, 0), at(5, 9)}); }, {2045}, false},
      {kBody, [] { putElement(ClipRect, {at(-1, 0), at(5, 9)}); }, {-2220}, true},
      {kBody, [] { putElement(AuxColr, {Colour{64}}); }, {-2407}, true},
      {kBody, [] { cgmostate_.directColour = true; putElement(AuxColr, {Colour{0, {64}}}); }, {-2406}, true},
      {kBody, [] { cgmoline_(std::array{at(0, 0), at(1 << 19, 0)}); }, {-2220, -2207}, true},
      {kBody, [] { cgmoarcctr_({}, {}, {}, {}); }, {-2210}, true},
      {kBody, [] { cgmostate_.realVdc = true; cgmoarcctr_({}, at(600, -600), {}, {1}); }, {-2204}, true},
      {kBody, [] { cgmocellarray_({}, {}, {}, {512, 0}); }, {-2200}, true},
      {kBody, [] { setAttribute(TextPath, {1}); cgmotext_({}, 1, std::string(256, 'x')); }, {2750}, false},
      {kBody, [] { putAndFlush(LineType, {7}); }, {-2334}, true},
      {kBody, [] { putAndFlush(LineType, {-3}); }, {}, true},
      {kPicture, [] { putAndFlush(LineType, {2}); }, {2006}, false},
      {kBody, [] { putAndFlush(LineWidth, {Size{-1}}); }, {-2302}, true},
      {kBody, [] { putAndFlush(CharHeight, {Vdc{}}); }, {-2210}, true},
      {kBody, [] { putAndFlush(CharSpace, {-1.0f}); }, {}, true},
      {kBody, [] { putAndFlush(TextFontIndex, {2}); }, {-2103}, true},
      {kBody, [] { putAndFlush(TextAlign, {4, 0, 0.5f, -1.0f}); }, {}, true},
      {kBody, [] { putAndFlush(TextAlign, {4, 0, -0.5f, 1.0f}); }, {-2320}, true},
      {kBody, [] { cgmopattable_(3, {}); putAndFlush(PatIndex, {3}); putAndFlush(PatIndex, {4}); }, {-2107}, true},
      {kBody, [] { cgmoasf_(3, std::array{0, 20, 21}.data(), std::array{0, 1, 0}.data()); }, {-2360}, true},
      {kBody, [] { cgmoasf_(-1, nullptr, nullptr); }, {-2360}, true},
  };
  // clang-format on
  vOpenVexo();
  MessageCatcher messages;
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    open(kCharacter, true);
    // The state is forced, not reached by writing the elements that lead to it, as those would
    // leave bytes in the file and spoil the test for an empty one.
    cgmostate_.state = c.state;
    // Version and list are given valid values, since version 0 or an empty list brings reports of
    // its own. Cases about these override them in their action.
    cgmostate_.version = 1;
    list({DrawingPlusControl});
    c.write();
    // Taken before the file is closed, so the comparison covers what the action itself reported.
    EXPECT_EQ(messages.take(), c.reports);
    EXPECT_EQ(!closeAndRead().empty(), c.written);
  }
}

}  // namespace
}  // namespace vexo::cgm
