/*
 * Runs the host services against the real operating system: child processes, files and
 * directories, environment, clock, random numbers and priority. The routines change the process
 * and its current directory, and the tests read the effect back through the standard library or a
 * matching enquiry. File names are relative, so the tests of files need a directory without those
 * names: one leaves a file d where the next makes a directory d.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "kernel/system/directory_list.h"
#include "platform/process.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Double quotes join their text, blanks included, to whatever touches them, so "b c"d is the one
// argument b cd, and an empty pair still gives an argument. A backslash escapes a quote or another
// backslash but stays in e\f. Single quotes mean nothing, so 'i j' falls in two.
TEST(Commands, AreSplitByQuotesAlone) {
  EXPECT_THAT(platform::splitCommand(R"( a  "b c"d "" e\f \"g "h\\" 'i j' )"),
              ElementsAre("a", "b cd", "", R"(e\f)", "\"g", R"(h\)", "'i", "j'"));
}

TEST(Commands, RunWithoutAShell) {
  // The program looked for is named "a;", which does not exist.
  EXPECT_EQ(vExecuteSysCommand("a; touch x", V_COMMAND_WAIT, 1, 0), ENOENT);
  // Here true is run with ";", "touch" and "x" as arguments, which it ignores, so no file x
  // appears.
  EXPECT_EQ(vExecuteSysCommand("true ; touch x", V_COMMAND_WAIT, 1, 0), 0);
  EXPECT_EQ(vExecuteSysCommand(nullptr, 0), ENOENT);
  EXPECT_FALSE(fs::exists("x"));

  int process = -1;
  // The unknown option 12345 is passed over without taking a value, since the options after it
  // still work. A command that was waited for leaves 0 as its process.
  EXPECT_EQ(vExecuteSysCommand("touch \"$a b\"", 12345, V_COMMAND_PROCESS, &process, V_COMMAND_WAIT, 1, 0), 0);
  EXPECT_EQ(process, 0);
  EXPECT_TRUE(fs::exists("$a b"));
}

TEST(Commands, NeedNotBeWaitedForAndInheritNoFiles) {
  // Stays open on purpose, so that there is a descriptor which the child could inherit.
  vFopen("private", "w");
  int process = 0;
  ASSERT_EQ(vExecuteSysCommand("sh -c \"ls -l /proc/self/fd > files\"", V_COMMAND_PROCESS, &process, 0), 0);
  // Without this wait the child might still be writing the list when it is read.
  ASSERT_EQ(waitpid(process, nullptr, 0), process);
  EXPECT_THAT(readFile("files"), testing::HasSubstr("/files"));
  EXPECT_THAT(readFile("files"), testing::Not(testing::HasSubstr("/private")));
}

TEST(Files, AreNeverReplacedByACopyOrARename) {
  writeFile("a", "first");
  writeFile("b", "second");
  EXPECT_EQ(vCopyFile("a", "b"), EEXIST);
  EXPECT_EQ(vRenameFile("a", "b"), -1);
  EXPECT_EQ(vCopyFile("missing", "c"), ENOENT);
  // Blanks at the end of either name are dropped, so this copies a to c.
  EXPECT_EQ(vCopyFile("a  ", "c  "), 0);
  EXPECT_EQ(vRenameFile("b", "d"), 0);
  // The name b is gone after the renaming and adds nothing to the sum.
  EXPECT_EQ(readFile("a") + readFile("b") + readFile("c") + readFile("d"), "firstfirstsecond");
}

TEST(Files, DirectoriesAreMadeEnteredAndRemoved) {
  EXPECT_EQ(vMakeDir("d"), 0);
  EXPECT_EQ(vMakeDir("d"), -1);
  EXPECT_EQ(vRemoveFile("d"), -1);
  EXPECT_EQ(vSetWorkingDir("d"), 0);
  // With no buffer the path comes in allocated memory, which the caller frees.
  char* here = vEnqWorkingDir(nullptr, 0);
  EXPECT_EQ(here, fs::current_path());
  char start[4];
  // A path too long for the buffer gives null, yet the buffer holds its first three characters and
  // a terminator.
  EXPECT_EQ(vEnqWorkingDir(start, sizeof start), nullptr);
  EXPECT_EQ(start, std::string(here, 3));
  std::free(here);

  writeFile("f", "");
  EXPECT_EQ(vSetWorkingDir(".."), 0);
  EXPECT_EQ(vRemoveDir("d"), ENOTEMPTY);
  EXPECT_EQ(vRemoveFile("d/f"), 0);
  EXPECT_EQ(vRemoveDir("d"), 0);
  EXPECT_EQ(vSetWorkingDir("d"), -1);
}

TEST(Files, WildcardsKeepTheirCase) {
  // "*.*" matches even a name without a dot, and in "a*c" the star must reach past the first c.
  for (const char* pattern : {"*", "*.*", "a*c", "?b*b?", "*bc*", "abcbc**"}) {
    EXPECT_TRUE(matchesWildcard("abcbc", pattern)) << pattern;
  }
  for (const char* pattern : {"A*", "*b", "abcbc?", "abc", "*.c"}) {
    EXPECT_FALSE(matchesWildcard("abcbc", pattern)) << pattern;
  }
}

TEST(Files, ListsAreSortedWithTheirDetails) {
  const std::string longName = std::string(150, 'b') + ".eps";
  fs::create_directories("plots/c.eps");
  writeFile("plots/" + longName, "12345");
  writeFile("plots/.a.eps", "1");
  writeFile("plots/d.EPS", "");
  fs::permissions("plots/.a.eps", fs::perms::owner_read);

  char buffers[4][200];
  char* names[] = {buffers[0], buffers[1], buffers[2], buffers[3]};
  int attributes[4] = {}, times[4] = {}, sizes[4] = {};
  // Holds the room in the arrays on entry and the number of names found on return.
  int n = 4;
  EXPECT_EQ(vGetFullDirList("plots/*.eps", &n, names, attributes, times, sizes, 200), 0);
  // The directory c.eps is listed like a file, while d.EPS fails on its case.
  EXPECT_THAT(std::vector<std::string>(names, names + n), ElementsAre(".a.eps", longName, "c.eps"));
  // The read-only dot file has 3 more than the plain file's 32. The last element is untouched, as
  // three names were found.
  EXPECT_THAT(attributes, ElementsAre(35, 32, 16, 0));
  EXPECT_THAT(sizes, ElementsAre(1, 5, 0, 0));
  EXPECT_NEAR(times[0], std::time(nullptr), 100);

  EXPECT_EQ(vGetFullDirList("*.none", &n, names, attributes, times, sizes, 200), ENOENT);
  EXPECT_EQ(n, 0);

  vSetWorkingDir("plots");
  n = 4;
  // A width of 3 leaves two characters and the terminator, and the fifth and sixth names find no
  // room.
  EXPECT_EQ(vGetDirList(&n, names, 3), 0);
  EXPECT_THAT(std::vector<std::string>(names, names + n), ElementsAre(".", "..", ".a", "bb"));
  n = INT32_MIN;
  EXPECT_EQ(vGetDirList(&n, nullptr, 200), 0);
  EXPECT_EQ(n, 0);
}

TEST(SystemServices, TextResultsFitTheirBuffers) {
  setenv("VEXO_TEST", "value  ", 1);
  // The size counts the terminator, so 4 leaves "val". Sizes of 0 and below leave the buffer as it
  // was.
  for (const auto& [size, expected] : {std::pair{8, "value"}, {4, "val"}, {1, ""}, {0, "#######"}, {-1, "#######"}}) {
    char buffer[] = "#######";
    EXPECT_EQ(vEnqSysEnviron("VEXO_TEST ", buffer, size), nullptr);
    EXPECT_STREQ(buffer, expected);
  }
  setenv("VEXO_TEST", std::string(300, 'v').c_str(), 1);
  char* value = vEnqSysEnviron("VEXO_TEST", nullptr, 0);
  EXPECT_EQ(value, std::string(255, 'v'));
  std::free(value);
}

TEST(SystemServices, DatesAreLocal) {
  setenv("TZ", "XXX-2", 1);
  int date[3], clock[3];
  // The zone is two hours ahead of UTC, so 14:05:09 UTC becomes 16:05:09.
  vReturnDirDate(1078668309, date, clock);
  EXPECT_THAT(date, ElementsAre(2004, 3, 7));
  EXPECT_THAT(clock, ElementsAre(16, 5, 9));
  vReturnDirDate(160000000, date, clock);
  EXPECT_EQ(date[0], 2075);

  char text[40];
  vEnqSysDateStr(text, sizeof text);
  EXPECT_THAT(text, testing::MatchesRegex("[A-Z].. [A-Z].. .[0-9] ..:..:.. 2[0-9]{3}"));
  vEnqSysDate(date);
  // The year starts at character 20 of the text and comes last in this array, unlike the one
  // above. The tolerance of 1 allows for a new year between the calls.
  EXPECT_NEAR(date[2], std::atoi(text + 20), 1);
}

TEST(SystemServices, RandomNumbersRepeatAndLeaveTheHostsAlone) {
  std::srand(1);
  const int hosts = std::rand();
  // Seeding again makes the next std::rand() return the same number, unless the library draws from
  // the host's generator in between.
  std::srand(1);
  std::vector<float> runs[2] = {std::vector<float>(1000), std::vector<float>(1000)};
  for (std::vector<float>& run : runs) {
    vSetRandSeed(-7);
    for (float& value : run) vGetRand(&value);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NEAR(std::ranges::min(runs[0]), 0.01, 0.01);
  EXPECT_NEAR(std::ranges::max(runs[0]), 0.99, 0.01);
  EXPECT_EQ(std::rand(), hosts);
}

TEST(SystemServices, PriorityCanBeLowered) {
  MessageCatcher messages;
  vSetSysPriority(INT32_MIN);
  vSetSysPriority(-2);
  int code = 0;
  vEnqSysPriority(&code);
  EXPECT_EQ(code, -2);
  EXPECT_EQ(messages.take(), Reports{warning(Message::BadPriority)});
}

}  // namespace
}  // namespace vexo::test
