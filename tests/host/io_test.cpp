/*
 * Exercises the input and output layers from the bottom up: number parsing, support files,
 * numbered units, byte streams, the C stream calls and the conversions between C arguments and
 * internal forms. Support file tests write their own VEXO.CON or VEXO.MES and then call vOpenVexo,
 * which reads them again. Units and byte streams share one range of numbers, and a C stream handle
 * stands for such a number. Some tests count the directory's entries, so they must start in an
 * empty one.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "capi/convert.h"
#include "kernel/io/streams.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/io/units.h"
#include "platform/files.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Strings, IntegersAreReadStrictly) {
  // Blanks may surround a number but not split it, a lone minus reads as 0, and a number too large
  // wraps: 4294967297 is 2^32 + 1 and gives 1.
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"  -42 ", -42}, {"-", 0}, {"4294967297", 1}, {"4 2", {}}, {"", {}}, {"  ", {}}, {"+1", {}}, {"--1", {}}};
  for (const auto& [text, value] : cases) EXPECT_EQ(texttointeger_(text), value) << text;
}

TEST(SupportFiles, AreFoundHereThenByTheVariableThenBesideTheLibrary) {
  vOpenVexo();
  EXPECT_THAT(std::string(messagetext_(19)), testing::HasSubstr("workspace"));
  EXPECT_NE(messagetext_(2709), "");
  EXPECT_EQ(unitnumbers_.nffont, 99);

  // Each step adds a file in a place searched earlier while the later places still have theirs, so
  // the changed text proves the order.
  fs::create_directory("shared");
  writeFile("shared/VEXO.MES", "  19 by the variable\n");
  setenv("VEXO", "shared", 1);
  vOpenVexo();
  EXPECT_EQ(messagetext_(19), "by the variable");

  writeFile("VEXO.MES", "  19 here\n");
  vOpenVexo();
  EXPECT_EQ(messagetext_(19), "here");
}

TEST(SupportFiles, SettingsGiveUnitsAndValues) {
  std::string settings =
      "a comment\nNFFONT=20\r\nNFERTR=7x\nNFSTAT=100\nNFMESS=-5\nNDEVIC=-3\nPOSTHEAD = ALL\r\nPOSTHEAD=2\n"
      "AKEYOFMORETHAN12=a=b\n INDENTED=1\n";
  // The value table holds 50 entries. The two POSTHEAD lines, the overlong key and the indented
  // one take four, so K5 is the fifth, K50 the last, and K51 is dropped. Unit settings take no
  // place, so NSAVDF still counts after the table is full.
  for (int i = 5; i <= 51; ++i) settings += "K" + std::to_string(i) + "=v\n";
  writeFile("VEXO.CON", settings + "NSAVDF=8");
  vOpenVexo();

  const UnitNumbers& units = unitnumbers_;
  // 7x is not a number and gives 0; 100 and -5 become -1, while NDEVIC keeps its -3.
  EXPECT_THAT((std::array{units.nffont, units.nfertr, units.nfstat, units.nfmess, units.ndevic, units.nsavdf}),
              ElementsAre(20, 0, -1, -1, -3, 8));
  EXPECT_TRUE(platform::unitFileName(20).ends_with("VEXO.FON"));
  // The first POSTHEAD wins and keeps the blank after its equals sign. Keys are cut to 12
  // characters, a value may contain an equals sign, and an indented key is not found by its plain
  // name.
  const std::pair<const char*, const char*> values[] = {
      {"POSTHEAD  ", " ALL"}, {"AKEYOFMORETH", "a=b"}, {"INDENTED", ""}, {"NFFONT", ""}, {"K50", "v"}, {"K51", ""}};
  for (const auto& [key, value] : values) EXPECT_EQ(configvalue_(key), value) << key;
}

TEST(SupportFiles, MessagesKeepTheirBandUntilTheEndLetter) {
  writeFile("VEXO.MES", "   1 one\r\n   1 again\n\nP 12 plot\n  13 still plot\nC999 last\nE\n   2 too late\n");
  vOpenVexo();
  // A letter sets a base that later records without one inherit: P adds 500, so 12 and 13 become
  // 512 and 513, and C adds 2000. The first text for a number wins, and nothing after E is read.
  const std::pair<int, const char*> texts[] = {{1, "one"}, {512, "plot"}, {513, "still plot"}, {2999, "last"},
                                               {13, ""},   {2, ""},       {2002, ""}};
  for (const auto& [number, text] : texts) EXPECT_EQ(messagetext_(number), text) << number;
}

TEST(SupportFiles, MessagesBeyondTheTableAreDropped) {
  // Numbers start at 100, so the last text kept has number 99 + kept. Short texts stop at 599
  // entries; at 50 characters only 400 fit, 20,000 characters in total, so the text space is
  // limited as well as the count.
  for (const auto& [length, kept] : {std::pair{1, 599}, {50, 400}}) {
    std::string records;
    for (int n = 100; n < 999; ++n) records += ' ' + std::to_string(n) + ' ' + std::string(length, 'x') + '\n';
    writeFile("VEXO.MES", records);
    vOpenVexo();
    EXPECT_NE(messagetext_(99 + kept), "");
    EXPECT_EQ(messagetext_(100 + kept), "");
  }
}

TEST(Units, TheSearchSkipsConnectedUnitsAndStreamsUntilNoneIsLeft) {
  ASSERT_EQ(streamopen_(98, "held", StreamAccess::Write), 0);
  std::vector<int> taken;
  int result = 0;
  for (int unit = kAnyUnit; (result = vfopnf_(unit, "", FileStatus::Scratch)) == 0; unit = kAnyUnit) {
    taken.push_back(unit);
  }
  EXPECT_EQ(result, kNoFreeUnit);
  EXPECT_EQ(taken.size(), 94u);  // nor 5 and 6, the standard streams, nor 7 and 1, which devices write to unnamed
  // The search runs downwards, and 97 comes second because a stream holds 98. From 99 units, that
  // one and the four reserved numbers are missing, which leaves 94.
  EXPECT_EQ(taken[1], 97);
  for (const int unit : {1, 5, 6, 7}) EXPECT_THAT(taken, testing::Not(testing::Contains(unit)));
}

TEST(Units, FailuresComeBackAsStatuses) {
  writeFile("present", "");
  const auto open = [](int unit, const char* name, int status, int access = 0, int length = 80) {
    int result = 0;
    vGfopnf(&unit, name, status, access, access, length, &result);
    return result;
  };
  EXPECT_EQ(open(-1, "missing", 4), -1);
  EXPECT_EQ(open(-1, "present  ", 2), -1);
  for (const int result : {open(100, "x", 0), open(-1, "no/such/place", 0), open(-1, ".", 1), open(-1, "x", 7),
                           open(-1, "", 0), open(-1, "x", 0, 1, 0), open(-1, std::string(5000, 'n').c_str(), 0)}) {
    EXPECT_GT(result, 0);
  }

  std::array<char, 8> field;
  EXPECT_GT(platform::readLine(40, field), 0);
  EXPECT_GT(platform::writeLine(INT32_MIN, "x"), 0);
  EXPECT_GT(platform::writeLine(kStandardInputUnit, "x"), 0);
  EXPECT_GT(vfclf_(-3), 0);
  // The one entry is "present": none of the failed opens left a file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);
}

TEST(Units, LinesAreReadAsRecordsAndAnEndlessOneEnds) {
  writeFile("lines", "ab\r\n" + std::string(100, 'x') + "y\n\nlast");
  const VStream lines = vFopen("lines", "r");
  std::array<char, 8> field;
  const auto next = [&field](int unit) {
    // The read has its own statement because the arguments of pair may be evaluated in either
    // order, and the field must be filled before it is copied.
    const int status = platform::readLine(unit, field);
    return std::pair(status, std::string(field.data(), field.size()));
  };
  const std::pair<int, std::string> expected[] = {
      {0, "ab      "}, {0, "xxxxxxxx"}, {0, "        "}, {0, "last    "}, {platform::kEndOfFile, "        "}};
  for (const auto& record : expected) EXPECT_EQ(next(unitOf(lines)), record);
  EXPECT_EQ(next(unitOf(lines)).first, platform::kEndOfFile);
  vFclose(lines);

  // A device gives no line end ever.
  const VStream zeros = vFopen("/dev/zero", "r");
  ASSERT_NE(zeros, nullptr);
  EXPECT_EQ(next(unitOf(zeros)).first, platform::kRecordTooLong);
  vFclose(zeros);
}

TEST(Units, DirectRecordsComeBackAndADeletedFileGoes) {
  int unit = kAnyUnit;
  ASSERT_EQ(vfopnf_(unit, "records", FileStatus::New, FileAccess::Direct, FileForm::Unformatted, 2), 0);
  const std::array<int32_t, 2> written = {7, -8};
  std::array<int32_t, 2> read{};
  const auto into = std::as_writable_bytes(std::span(read));
  EXPECT_EQ(platform::writeRecord(unit, 3, std::as_bytes(std::span(written))), 0);
  // The length 2 counts four-byte words, so a record has 8 bytes. Writing record 3 first makes the
  // file 3 * 8 = 24 bytes long, with record 4 beyond its end and record numbers starting at 1.
  EXPECT_EQ(fs::file_size("records"), 24u);
  EXPECT_NE(platform::readRecord(unit, 4, into), 0);
  EXPECT_NE(platform::readRecord(unit, 0, into), 0);
  EXPECT_EQ(platform::readRecord(unit, 3, into), 0);
  EXPECT_EQ(read, written);
  EXPECT_EQ(vfclf_(unit, CloseMode::Delete), 0);
  EXPECT_FALSE(fs::exists("records"));
}

TEST(ByteStreams, WriteAppendUpdateAndRead) {
  ASSERT_EQ(streamopen_(7, "  ", StreamAccess::Write), 0);
  EXPECT_EQ(streamwrite_(7, "abc"), 0);
  ASSERT_EQ(streamopen_(7, "vexo_out.7 ", StreamAccess::Append), 0);
  EXPECT_EQ(streamwrite_(7, "\xff"), 0);
  ASSERT_EQ(streamopen_(7, "vexo_out.7", StreamAccess::Update), 0);
  EXPECT_EQ(streamreadbyte_(7).value, 'a');
  // Reading "a" left the position at 1, so B replaces the b and the size stays 4. The read from
  // offset 1 then finds three bytes and reports the end together with that short count.
  EXPECT_EQ(streamwrite_(7, "B"), 0);
  EXPECT_EQ(streamSize(7), 4);
  EXPECT_EQ(seekStream(7, 1), 0);

  std::array<uint8_t, 4> bytes{};
  const auto [count, status] = streamread_(7, bytes);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(status, kEndOfStream);
  EXPECT_THAT(bytes, ElementsAre('B', 'c', 255, 0));
  EXPECT_EQ(streamclose_(7), 0);
  EXPECT_EQ(streamclose_(7), 0);
}

TEST(ByteStreams, BadUnitsAndFullDevicesFail) {
  for (const int unit : {-5, 105, INT32_MIN}) EXPECT_EQ(streamopen_(unit, "x", StreamAccess::Write), kNoStream);
  for (const int port : {1, 2, 3, 4}) {
    if (fs::exists(platform::portDevice(port))) continue;  // a real serial line might wait for its carrier
    EXPECT_EQ(streamopen_(-port, "x", StreamAccess::Write), ENOENT) << "a port that is not there is not made";
    EXPECT_FALSE(fs::exists("/dev/vexo_" + std::to_string(port)) || fs::exists("x"));
  }
  EXPECT_EQ(streamopen_(7, "missing", StreamAccess::Update), ENOENT);
  EXPECT_EQ(streamwrite_(7, "x"), kNoStream);
  EXPECT_EQ(streamreadbyte_(7).status, kNoStream);
  EXPECT_NE(streamflush_(7), 0);
  ASSERT_EQ(streamopen_(7, "/dev/full", StreamAccess::Write), 0);
  streamwrite_(7, "x");
  // The result of the write is not checked because a buffered byte may not fail until it is
  // flushed; the close has to report it at the latest.
  EXPECT_EQ(streamclose_(7), ENOSPC) << "the system's own number";
}

TEST(CStreams, WriteOneRecordForEachLine) {
  writeFile("notes", std::string(1000, '#'));
  const VStream notes = vFopen("notes", "w");
  for (const char* text : {"a\nb\n", "c\n\nd", ""}) EXPECT_EQ(vFputs(text, notes), 0);
  EXPECT_EQ(vFprintf(notes, "x=%d\n", 5), 3);
  EXPECT_EQ(vFprintf(notes, "%0200d", 0), 131);
  EXPECT_EQ(vFclose(notes), 0);
  // An empty line inside a text, or an empty text, becomes a record of one blank, while a final
  // line end adds no record. The 200 formatted digits are cut to 131, and the returned lengths
  // leave out the line end.
  EXPECT_EQ(readFile("notes"), "a\nb\nc\n \nd\n \nx=5\n" + std::string(131, '0') + '\n');
}

TEST(CStreams, RefuseWhatTheyCannotDo) {
  for (const char* mode : {"r", "r+", "a", "wb", "w+b", "", "x"}) EXPECT_EQ(vFopen("missing", mode), nullptr) << mode;
  EXPECT_EQ(vFopen(nullptr, "w"), nullptr);
  EXPECT_TRUE(fs::is_empty("."));

  const VStream full = vFopen("/dev/full", "w");
  EXPECT_EQ(vFprintf(full, "lost"), -1);
  vFclose(full);

  MessageCatcher messages;
  for (const VStream stream : {full, handleOf(-3), VStream{}}) {
    EXPECT_EQ(vFputs("x", stream), -1);
    EXPECT_EQ(vFclose(stream), -1);
  }
  vSetErrorFile(full);
  // Exactly one report is expected, from vSetErrorFile; the failed writes and closes above answer
  // with -1 alone.
  EXPECT_EQ(messages.take(), Reports{133});
}

TEST(CStreams, OneOpenedForReadingTakesNoWriteAndOneForUpdateDoes) {
  writeFile("notes.txt", "kept\n");
  const VStream notes = vFopen("notes.txt", "r");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(vFputs("WRITTEN", notes), -1);
  EXPECT_EQ(vFprintf(notes, "%s", "WRITTEN"), -1);
  EXPECT_EQ(vFclose(notes), 0);
  EXPECT_EQ(readFile("notes.txt"), "kept\n");

  const VStream update = vFopen("notes.txt", "r+");
  EXPECT_EQ(vFputs("new", update), 0);
  EXPECT_EQ(vFclose(update), 0);
  // Writing at the start also ends the file there: the five bytes of "kept" and its line end
  // become four, with nothing left over.
  EXPECT_EQ(readFile("notes.txt"), "new\n");
}

TEST(CStreams, TakeMessages) {
  const VStream log = vFopen("log", "w");
  vSetErrorFile(log);
  vSetWorkspaceLimit(-1);
  // The log is read while still open, so the message must already have reached the file.
  EXPECT_THAT(readFile("log"), testing::StartsWith(" VEXO-C error 19 - " + std::string(messagetext_(19))));
}

TEST(CStreams, NoneIsEverTheUnitThatADeviceWritesWithoutAName) {
  constexpr VPoint2D kPaper = {50, 50};
  const std::pair<void (*)(), const char*> cases[] = {{vPng, ""}, {vCgmbi, ""},  {vSavdra, ""},
                                                      {vDxf, ""}, {vLaserw, ""}, {vBmp, "IMAGE=40\n"}};
  for (const auto& [nominate, settings] : cases) {
    writeFile("VEXO.CON", settings);
    vOpenVexo();
    std::vector<VStream> streams;
    // Opens streams until no unit is left, so a device that later writes to a number of its own
    // would hit one of them if that number had been handed out.
    for (VStream stream; (stream = vFopen(("s" + std::to_string(streams.size())).c_str(), "w")) != nullptr;) {
      vFputs("mine", stream);
      streams.push_back(stream);
    }
    ASSERT_GT(streams.size(), 90u);
    nominate();
    vSetDrawingLimits(&kPaper, 0);
    vDrawLineTo2D(40, 40);
    vCloseDevice();
    for (VStream stream : streams) EXPECT_EQ(vFclose(stream), 0);
    for (size_t i = 0; i < streams.size(); ++i) {
      EXPECT_EQ(readFile("s" + std::to_string(i)), "mine\n") << "stream " << i << " after a device's drawing";
    }
    vCloseVexo();
    for (const auto& entry : fs::directory_iterator(".")) fs::remove(entry);
  }
}

TEST(Conversions, HandlesStandForUnitsAndPorts) {
  EXPECT_EQ(handleOf(0), nullptr);
  EXPECT_EQ(handleOf(12), handleOf(12));
  EXPECT_EQ(unitOf(handleOf(13)), 13);
  EXPECT_EQ(unitOrPortOf(handleOf(-2)), -2);
  EXPECT_EQ(unitOf(handleOf(-2)), kUnknownUnit);
  releasehandle_(handleOf(12));
  EXPECT_EQ(unitOrPortOf(handleOf(13)), 13);
}

TEST(Conversions, MatricesAndPointsAreRegrouped) {
  const VMatrix2D matrix = {{1, 2, 3}, {4, 5, 6}};
  // The rows are regrouped by column: row r, column c goes to index 2c + r, so the 6 in row 1,
  // column 2 lands at 5.
  EXPECT_THAT(matrixIn(matrix), ElementsAre(1, 4, 2, 5, 3, 6));
  VMatrix2D back = {};
  matrixOut(matrixIn(matrix), back);
  EXPECT_THAT(back, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6)));

  std::vector<VPoint3D> many(1000, {1, 2, 3});
  VPoint3D one = {4, 5, 6};
  // The line with count -7 adds no points and its null pointer is not read, but its count is
  // passed on. The single point of the third line therefore follows the first 1000, at index 1000.
  const VPolyline3D lines[] = {{1000, many.data()}, {-7, nullptr}, {1, &one}};
  const PointSet3D set(lines, 3);
  ASSERT_TRUE(set);
  EXPECT_THAT(std::vector(set.counts(), set.counts() + 3), ElementsAre(1000, -7, 1));
  EXPECT_THAT((std::array{set.x()[999], set.x()[1000], set.y()[0], set.z()[1000]}), ElementsAre(1, 4, 2, 6));
  EXPECT_FALSE(PointSet3D(lines + 1, 2));
  EXPECT_FALSE(Coordinates2D(nullptr, 2));
  EXPECT_TRUE(Coordinates2D(nullptr, INT32_MIN));
}

}  // namespace
}  // namespace vexo::test
