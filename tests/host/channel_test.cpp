/*
 * Runs the output channel through its life on a unit, from open through bytes to close, and
 * compares the files, console text and status it leaves behind. The fixture's helpers work on the
 * library's shared globals, so what one step sets is still in force at the next. A unit arrives
 * either unconnected, when a file name has to be found for it, or connected beforehand, when the
 * channel takes over that file. File names are mostly relative, so the tests need a working
 * directory they may write to.
 */
#include "kernel/io/channel.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "kernel/io/listing.h"
#include "kernel/io/streams.h"
#include "kernel/io/units.h"
#include "kernel/state/device_block.h"
#include "kernel/state/error_state.h"
#include "kernel/state/event_record.h"
#include "tests/support/files.h"
#include "vexo.h"

namespace vexo::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Channel : public testing::Test {
 protected:
  Channel() {
    vOpenVexo();
    currentnames_.device = "SAVDRA";
  }

  static void open(int channel, int mode = 0) {
    // openchannel_ takes no arguments but reads the unit and mode from vexo10_, so both must be
    // stored first. On a file, mode 0 passes bytes unchanged, while the negative modes below write
    // listings.
    vexo10_.channel = channel;
    vexo10_.chanlimit = mode;
    openchannel_();
  }

  /// One life of the channel. Returns what it said on the console.
  static std::string send(int channel, std::string_view bytes, int mode = 0) {
    testing::internal::CaptureStderr();
    open(channel, mode);
    outBytes(bytes);
    closechannel_();
    return testing::internal::GetCapturedStderr();
  }

  static int connect(const std::string& name) {
    int unit = kAnyUnit;
    EXPECT_EQ(vfopnf_(unit, name, FileStatus::Unknown), 0);
    return unit;
  }

  static ChannelStatus status() { return channelcharacteristics_.status; }
};

TEST_F(Channel, NamesItsFileAfterTheEnvironmentOrTheDevice) {
  send(12, "device");
  setenv("FORT12", "chosen", 1);
  send(12, "environment");
  currentnames_.device.clear();
  // FORT12 is still set and would name the file for unit 12, so the last fallback needs another
  // unit.
  send(kStandardInputUnit, "nameless");

  EXPECT_EQ(readFile("SAVDRA.OUT"), "device");
  EXPECT_EQ(readFile("chosen"), "environment");
  EXPECT_EQ(readFile("VEXO.OUT"), "nameless");
  EXPECT_TRUE(platform::isUnitConnected(kStandardInputUnit));
}

TEST_F(Channel, TakesOverAConnectedFileThroughItsLinkAndWholeName) {
  // The link's path has 200 + 1 + 200 + 5 = 406 characters, so a name cut short on the way would
  // miss it.
  const std::string directory = std::string(200, 'd') + '/' + std::string(200, 'e');
  fs::create_directories(directory);
  writeFile("target", "a longer, older drawing");
  fs::create_symlink(fs::absolute("target"), directory + "/link");

  const int unit = connect(directory + "/link");
  EXPECT_EQ(send(unit, "new"), "");
  EXPECT_EQ(readFile("target"), "new");
  EXPECT_TRUE(fs::is_symlink(directory + "/link"));
  EXPECT_FALSE(platform::isUnitConnected(unit) || holdsStream(unit));
}

TEST_F(Channel, DoesNotOverwriteTheFontFile) {
  fs::copy_file(platform::unitFileName(unitnumbers_.nffont), "VEXO.FON");
  const std::string fonts = readFile("VEXO.FON");
  // Opening again makes the library use the copy made here, so a failing test would damage that
  // and not the installed font.
  vOpenVexo();
  EXPECT_THAT(send(unitnumbers_.nffont, "drawing"), HasSubstr("Cannot open file"));
  EXPECT_TRUE(readFile("VEXO.FON") == fonts);
}

TEST_F(Channel, TheFontFileTakesNoPlaceOfAClosedStandardStream) {
  fs::copy_file(platform::unitFileName(unitnumbers_.nffont), "VEXO.FON");
  const std::string fonts = readFile("VEXO.FON");
  writeFile("typed", "");
  ASSERT_NE(std::freopen("typed", "r", stdin), nullptr);
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    const int saved = dup(descriptor);
    // A newly opened file gets the lowest free descriptor, so the font could land on the one just
    // closed, and console traffic meant for that number would then reach the font.
    close(descriptor);
    vOpenVexo();
    open(0);
    outBytes("console output");
    flushChannel();
    const int key = readchannelbyte_();
    vSetWorkspaceLimit(-1);  // an error message
    closechannel_();
    vCloseVexo();
    dup2(saved, descriptor);
    close(saved);
    EXPECT_EQ(key, -1) << "nothing was typed on " << descriptor;
    EXPECT_TRUE(readFile("VEXO.FON") == fonts) << "written through " << descriptor;
  }
}

TEST_F(Channel, EveryWayOfAppendingGivesTheSameRecords) {
  std::mt19937 random(1);
  std::string all;
  open(12, -1);
  for (int i = 0; i < 300; ++i) {
    const std::string piece(random() % (kChannelSpace + 1), static_cast<char>('a' + i % 26));
    all += piece;
    if (i % 3 == 0) std::ranges::for_each(piece, outbyt_);
    if (i % 3 == 1) outBytes(piece);
    if (i % 3 == 2) commitChannelSpace(std::ranges::copy(piece, channelSpace()).out);
    // A full record waits for the next byte: after 80 bytes 79 - 79 = 0 are free, after 81 there
    // are 79 - 0 = 79. With nothing sent yet the signed remainder is -1, which gives 80; an
    // unsigned size would break this.
    ASSERT_EQ(channelFreeSpace(), 79 - (std::ssize(all) - 1) % 80);
  }
  closechannel_();

  std::string lines;
  for (size_t i = 0; i < all.size(); i += 80) lines += all.substr(i, 80) + '\n';
  EXPECT_EQ(readFile("SAVDRA.OUT"), lines);
}

TEST_F(Channel, ReportsWhyItCannotOpen) {
  EXPECT_EQ(send(-9, "x"), "VEXO System error - File Unit number out of range (NDEVIC =  -9)\n");
  EXPECT_THAT(send(INT32_MIN, "x", INT32_MIN), HasSubstr("(NDEVIC =****)"));
  EXPECT_THAT(send(100, "x"), HasSubstr("(NDEVIC = 100)"));
  EXPECT_EQ(status(), ChannelStatus::UnitOutOfRange);

  setenv("FORT9", "no/such/directory", 1);
  EXPECT_EQ(send(9, "x"),
            "VEXO System error - Cannot open file (NDEVIC =    9, Error code =      2)\n"
            "VEXO-C error 103 - The output file cannot be created\n    Detected in call to vOpenVexo\n");
  EXPECT_EQ(channelConstant(19), 2);

  writeFile("SAVDRA.OUT", "kept");
  // In a listing mode an existing file of the default name is refused and keeps its content.
  EXPECT_THAT(send(12, "a listing", -1), HasSubstr("Error code =     -1"));
  EXPECT_EQ(readFile("SAVDRA.OUT"), "kept");
}

TEST_F(Channel, AFullDeviceIsReportedOnce) {
  const struct {
    size_t bytes;
    int mode;
    const char* code;
  } cases[] = {{10, 0, "28"}, {1'000'000, 0, "28"}, {500, -1, "28"}};
  // Ten bytes may not fail until the close, a million can fail with more still to come, and 500 go
  // through the listing's records. 28 is the system's ENOSPC.
  for (const auto& [bytes, mode, code] : cases) {
    const std::string shown = send(connect("/dev/full"), std::string(bytes, 'x'), mode);
    const std::string systemLine =
        std::string(" VEXO System error - Error (    ") + code + ") writing to output file\n";
    EXPECT_EQ(shown.substr(0, systemLine.size()), systemLine);
    const std::string numbered = "VEXO-C error 235 - The output file cannot be written";
    // The numbered error must begin exactly where the system line ends; searching again from one
    // character later shows that it is not repeated.
    EXPECT_EQ(shown.find(numbered), systemLine.size()) << shown;
    EXPECT_EQ(shown.find(numbered, systemLine.size() + 1), std::string::npos) << "told once: " << shown;
    EXPECT_EQ(status(), ChannelStatus::WriteFailed);
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(Channel, AListingLeavesTheProgramsUnitOpenAndShowsWideCodes) {
  const int unit = connect("listing");
  open(unit, -4);
  for (const int code : {65, 10, 1000}) outbyt_(code);
  closechannel_();
  EXPECT_EQ(readFile("listing"), "No. character codes (dec) in output buffer = 3\n     65     10    ***\n");
  EXPECT_TRUE(platform::isUnitConnected(unit));
}

TEST_F(Channel, AListingThatWroteNothingKeepsWhatWasWrittenByName) {
  vexo10_.channelOpenedByName = true;
  const int unit = connect("picture.png");
  open(unit, -1);
  // The file is written by name, past the channel, so a close that truncated or rewrote it would
  // lose the pixels.
  writeFile(channelfilename_, "pixels");
  closechannel_();
  EXPECT_EQ(readFile("picture.png"), "pixels");
  EXPECT_FALSE(platform::isUnitConnected(unit));
}

TEST(Listing, ShowsCodesInEachNotation) {
  const int32_t codes[] = {65, 10, 32, 127, 255, 600, -1, 0, 31, 66, 67};
  // Ten codes fill a row, so 67 starts the second. Names end at 127, which is why 255 is starred
  // here but appears as 377 and FF below. 600 is starred there too, being 1130 in octal and 258 in
  // hex, a digit too wide.
  EXPECT_THAT(outdmp_(codes, Listing::Names),
              ElementsAre("No. character codes (asc) in output buffer = 11",
                          "    A    (LF )  (SP )  (DEL)  (***)  (***)  (***)  (NUL)  (US )    B  ", "    C  "));
  EXPECT_EQ(outdmp_({codes, 7}, Listing::Octal)[1], "    101    012    040    177    377    ***    ***");
  EXPECT_EQ(outdmp_({codes, 7}, Listing::Hex)[1], "     41     0A     20     7F     FF     **     **");
}

TEST_F(Channel, ATextListingIsInTheFileAfterAFlushAndAtTheClose) {
  const int unit = connect("listing");
  open(unit, -9);
  // The empty line is dropped, and the flush ends the unfinished C, so D later starts a record of
  // its own.
  outBytes("AB\n\nC");
  flushChannel();
  EXPECT_EQ(readFile("listing"), "AB\nC\n");
  outBytes("D");
  closechannel_();
  EXPECT_EQ(readFile("listing"), "AB\nC\nD\n");
}

TEST_F(Channel, TheConsoleWritesRecordsAndReadsLines) {
  testing::internal::CaptureStdout();
  send(0, std::string(81, 'x'));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), ' ' + std::string(80, 'x') + "\n x\n");

  writeFile("typed", "ab\nc\r\n" + std::string(100, 'z') + "\nunfinished");
  ASSERT_NE(std::freopen("typed", "r", stdin), nullptr);
  open(0);
  // The carriage return is not counted, 100 letters are cut to 80 and the rest discarded, and at
  // the end of input the count is -1 while the old data stays.
  for (const auto& [count, first] : {std::pair{2, 'a'}, {1, 'c'}, {80, 'z'}, {10, 'u'}, {-1, 'u'}}) {
    readchannelline_();
    EXPECT_EQ(vfeven_.count, count);
    EXPECT_EQ(vfeven_.data[0], first);
  }

  // An end of input is not kept, and a line takes no more of the input than itself.
  writeFile("typed", "ab\nc\r\n" + std::string(100, 'z') + "\nunfinished" + "next\nfor the program\n");
  // The rewritten file repeats its old content first, so standard input, standing at the old end,
  // continues with "next".
  readchannelline_();
  EXPECT_EQ(std::string(vfeven_.data.begin(), vfeven_.data.begin() + vfeven_.count), "next");
  std::array<char, 32> rest{};
  EXPECT_EQ(std::string(rest.data(), std::fread(rest.data(), 1, rest.size(), stdin)), "for the program\n");
}

TEST_F(Channel, AFileGivesNoInputAndThenTakesNoOutput) {
  open(12);
  outBytes("before");
  flushChannel();
  EXPECT_EQ(readFile("SAVDRA.OUT"), "before");
  // Asking a file for input sets the status to InputFromFile, and output sent after that is
  // dropped.
  EXPECT_EQ(readchannelbyte_(), -1);
  EXPECT_EQ(status(), ChannelStatus::InputFromFile);
  outBytes("after");
  closechannel_();
  EXPECT_EQ(readFile("SAVDRA.OUT"), "before");
}

}  // namespace
}  // namespace vexo::test
