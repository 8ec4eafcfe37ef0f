// The GUI behind the bindings, on a real display.
#include "tests/guibind/gui.h"

#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <random>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/guibind/binding_table.h"
#include "tests/support/files.h"
#include "vexo.h"

namespace vexo::test {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// Code, item, event, x, y, detail.
using Action = std::array<int, 6>;

// Waits for the next action and returns its six values. An expected Action may list fewer: the
// rest are 0.
Action nextAction() {
  Action a;
  iwinaction_(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
  return a;
}

// xdotool counts from the corner of the desktop, the tests from that of the master window: (5, 6)
// becomes "mousemove 105 56". The result is part of a command, so that moves, clicks and keys can
// be joined in one run.
std::string pointAt(int x, int y) {
  return "mousemove " + std::to_string(kWindowLeft + x) + " " + std::to_string(kWindowTop + y);
}

std::string textOf(int widget) {
  // The # signs show any character that the binding fails to overwrite; a short text should come
  // back padded with blanks.
  std::string text(12, '#');
  getstring_(&widget, text.data(), 12);
  return text;
}

TEST(GuiWindows, ShowTheirFramesWhereTheyWerePut) {
  // The title goes in as Latin-1 with blanks behind it, and should reach the window as UTF-8
  // without them.
  regtitlestring_("Gr\xFC\xDF   ", 7);
  const int master = openMaster(200, 100);
  EXPECT_EQ(windowName(), "Grüß");
  EXPECT_EQ(igetwidgettype_(&master), 1);

  const int left = addFrame(10, 20, 30, 40);
  // With width and height 0 the frame reaches to the edges of the master: from x = 120 that leaves
  // 80 by 100 of the 200 by 100.
  const int rest = addFrame(120, 0);
  std::array<int, 4> place;
  getglobalsize_(&rest, in(1), &place[0], &place[1], &place[2], &place[3]);
  EXPECT_EQ(place, (std::array{kWindowLeft + 120, kWindowTop, 80, 100}));

  // Drawing goes to the frame added last until getbitmap_ selects another, so the blue rectangle
  // of 5 by 2 lands in the right-hand frame.
  changepen_(in(0), in(0), in(0), in(255));
  rectanglefill_(in(0), in(0), in(5), in(2));
  getbitmap_(&left);
  changepen_(in(0), in(255), in(0), in(0));
  // Far larger than the frame on all sides: exactly 30 * 40 red pixels mean that it was clipped to
  // the frame.
  rectanglefill_(in(-99), in(-99), in(999), in(999));
  winflush_();
  const Image seen = screenshot();
  EXPECT_EQ(seen.count(0xFF0000), 30 * 40);
  EXPECT_EQ(seen.at(10, 20), 0xFF0000);
  EXPECT_EQ(seen.count(0x0000FF), 10);
  EXPECT_EQ(seen.at(120, 0), 0x0000FF);

  removewindow_(&left);
  EXPECT_EQ(screenshot().count(0xFF0000), 0);
  winexit_();
  EXPECT_EQ(windowCount(), 0);
  EXPECT_EQ(igetwidgettype_(&rest), 0);
}

TEST(GuiActions, ClicksAndKeysReachTheFrameUnderThePointer) {
  const int master = openMaster(200, 100);
  const int frame = addFrame(50, 20, 100, 50);
  setcallselect_(&master, in(11));
  setcallselect_(&frame, in(12));
  setcallback_(&frame, in(13));
  reghotkey_(in<int>('q'), in(14));

  // All the input is sent before the first wait, so the actions have to be queued in order. The
  // second click is at (60, 45) in the master, which is (10, 25) in the frame at (50, 20).
  xdotool(pointAt(5, 6) + " click 1 " + pointAt(60, 45) + " click 3 key a key q");
  EXPECT_EQ(nextAction(), (Action{11, master, VEXO_GUI_CLICK, 5, 6, 1}));
  EXPECT_EQ(nextAction(), (Action{12, frame, VEXO_GUI_CLICK, 10, 25, 3}));
  std::array<int, 4> info;
  getactioninfo_(&info[0], &info[1], &info[2], &info[3]);
  // The size is that of the clicked frame, 100 by 50, not the 200 by 100 of the master.
  EXPECT_THAT(info, testing::ElementsAre(master, 100, 50, testing::Le(2)));
  EXPECT_EQ(nextAction(), (Action{13, frame, VEXO_GUI_KEY, 10, 25, 'a'}));
  // The pointer has not moved since the last key, but a hot key belongs to the master and is
  // reported in the master's coordinates.
  EXPECT_EQ(nextAction(), (Action{14, master, VEXO_GUI_KEY, 60, 45, 'q'}));

  // Asked for only now; earlier, the pointer's way to the second click could have put move actions
  // between those expected above.
  setcallmove_(&frame, in(15));
  xdotool(pointAt(70, 30));
  EXPECT_EQ(nextAction(), (Action{15, frame, VEXO_GUI_MOVE, 20, 10, 0}));
}

TEST(GuiActions, AFrameFollowsItsWindowAndKeepsItsPicture) {
  regtitlestring_("sized", 5);
  openMaster(200, 100);
  const int frame = addFrame(10, 10);
  setcallexpose_(&frame, in(7));
  drawpixel_(in(3), in(4), in(1), in(2), in(3));

  xdotool("search --name sized windowsize --sync 300 150");
  // The frame begins at (10, 10) and has no size of its own, so in a master of 300 by 150 it grows
  // to 290 by 140.
  EXPECT_EQ(nextAction(), (Action{7, frame, VEXO_GUI_RESIZE, 290, 140, 0}));
  // The pixel was drawn at (3, 4) before the resize and must still be there; the corner that the
  // resize added shows the background.
  EXPECT_EQ(screenshot().at(13, 14), 0x010203);
  EXPECT_EQ(screenshot().at(299, 149), 0xA0A0A0);
}

TEST(GuiActions, ClosingEndsTheWaitAfterEarlierInput) {
  const int master = openMaster(200, 100);
  const int frame = addFrame();
  setcallselect_(&frame, in(1));
  xdotool(pointAt(5, 6) + " click 1");
  askWindowToClose();
  EXPECT_EQ(nextAction(), (Action{1, frame, VEXO_GUI_CLICK, 5, 6, 1}));
  // The request to close comes after the click already waiting. Code 0 announces it, and after
  // that the wait returns zeros at once instead of blocking, as the windows are gone.
  EXPECT_EQ(nextAction(), (Action{0, master, VEXO_GUI_CLOSE}));
  EXPECT_EQ(nextAction(), Action{});
  EXPECT_EQ(igetwidgettype_(&frame), 0);
}

TEST(GuiActions, EnabledWidgetsAndTheTimerRaiseTheirCodes) {
  openMaster(50, 50);
  int button = 0, entry = 0, status = 0;
  addbutton_(in(0), in(0), "Go", in(9), in(21), &button, 2);
  addmenuentry_(in(0), "Quit", in(22), &entry, 4);
  // The entry is disabled and then activated before the button. Its code 22 must never arrive, so
  // the first action is the button's 21.
  widgetstatus_(&entry, in(0), &status);
  activatewidget_(&entry);
  activatewidget_(&button);

  // Taken before the timer is set, so two periods of 150 ms cannot measure less than 300. The
  // timer repeats without being set again.
  const auto start = std::chrono::steady_clock::now();
  setcalltime_(in(150), in(23));
  EXPECT_EQ(nextAction(), (Action{21, button, VEXO_GUI_CHOSEN}));
  EXPECT_EQ(nextAction(), (Action{23, 0, VEXO_GUI_TIMER}));
  EXPECT_EQ(nextAction(), (Action{23, 0, VEXO_GUI_TIMER}));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

/// A user who presses a key over the middle of the screen until told to stop, since a box is seen a moment before it
/// listens. It is a process of its own, not a thread: the box is shown by a child that the display library forks, and
/// a fork while another thread runs may leave the child waiting for ever for a lock that the thread held.
class KeyPresser {
 public:
  explicit KeyPresser(const std::string& key) {
    const std::string loop =
        "until [ -e " + stopFile_ + " ]; do xdotool mousemove 640 350 sleep 0.1 key " + key + " || exit 1; done";
    const char* arguments[] = {"sh", "-c", loop.c_str(), nullptr};
    // A file left by an earlier run would end the loop before its first key.
    std::filesystem::remove(stopFile_);
    // posix_spawnp returns an error number instead of setting errno, and the process identifier is
    // then not to be relied on; -1 keeps stop from waiting for it.
    if (posix_spawnp(&process_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) process_ = -1;
  }
  ~KeyPresser() { stop(); }
  // Two copies would both wait for the same child.
  KeyPresser(const KeyPresser&) = delete;
  KeyPresser& operator=(const KeyPresser&) = delete;

  bool started() const { return process_ > 0; }

  /// True when every key went to the display. The last press ends before this returns, so it cannot reach a later box.
  bool stop() {
    // Covers a failed start and a second call, such as the destructor's after an explicit stop.
    // Without it waitpid would be given -1, which means any child.
    if (process_ <= 0) return false;
    // The loop looks for the file before each turn, so a press already under way is finished
    // first. The file may go only when the child has ended, or the loop could miss it.
    writeFile(stopFile_, "");
    int status = 0;
    const bool waited = waitpid(std::exchange(process_, -1), &status, 0) > 0;
    std::filesystem::remove(stopFile_);
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  // The process identifier keeps tests running at the same time in one directory from stopping
  // each other's user.
  const std::string stopFile_ = "answered-" + std::to_string(getpid());
  pid_t process_ = -1;
};

TEST(GuiDialogs, AMessageBoxReturnsTheButtonChosen) {
  startDesktop();
  for (const auto& [key, button] : {std::pair{"Return", 1}, {"Escape", 3}}) {
    KeyPresser user(key);
    // The box waits for an answer, so without a user the test would hang instead of failing.
    ASSERT_TRUE(user.started());
    int answer = 0;
    generalmessage_(in(1), in(3), &answer, "Plot", "Replace the file?", 4, 17);
    EXPECT_TRUE(user.stop()) << key;
    EXPECT_EQ(answer, button) << key;
  }
}

TEST(GuiWidgets, KeepTheirValuesAndSayOnceThatTheyAreNotShown) {
  openMaster(50, 50);
  CaptureStderr();
  int box = 0, first = 0, second = 0, field = 0, number = 0, state = 0;
  addradiobox_(in(0), in(0), in(0), &box);
  // Both buttons are added switched on. In one box the later one wins, which leaves the first at
  // 0.
  addradio_(&box, in(0), in(1), "one", in(0), &first, 3);
  addradio_(&box, in(0), in(1), "two", in(0), &second, 3);
  addstring_(in(0), in(0), "start", in(9), in(9), in(0), in(0), &field, 5);
  addfloat_(in(0), in(2.5f), in(0), in(0), in(0), in(0), in(0), &number);
  EXPECT_EQ(GetCapturedStderr(), "Vexo GUI: widgets, menus and grids keep their values, but are not shown\n");

  gettoggle_(&first, &state);
  EXPECT_EQ(state, 0);
  gettoggle_(&second, &state);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(textOf(second), "two         ");
  EXPECT_EQ(getnumber_(&number), 2.5);
  // The limits are given with the larger one first; 2.5 must still be brought down to 2.
  setvaluelimits_(&number, in(2.0f), in(-1.0f));
  EXPECT_EQ(getnumber_(&number), 2);

  int status = 0;
  savetextfile_(&field, &status, "text", 4);
  // Status is also an input: 0 replaces the file and 1 appends to it, hence "startstart". The load
  // of a missing file afterwards must leave that text in place.
  savetextfile_(&field, &(status = 1), "text", 4);
  loadtextfile_(&field, &status, "text", 4);
  loadtextfile_(&field, &status, "missing", 7);
  EXPECT_EQ(status, ENOENT);
  EXPECT_EQ(textOf(field), "startstart  ");

  std::string text(4, '#');
  std::array<int, 3> ints = {7, 8, 9};
  std::array<float, 2> reals = {1.5f, 2.5f};
  setwidgetinfo_(&field, "ab", ints.data(), in(2), reals.data(), in(1), 2);
  // Asks for one integer and one real more than were stored. The surplus places are set to 0
  // instead of keeping 9 and 2.5.
  getwidgetinfo_(&field, text.data(), ints.data(), in(3), reals.data(), in(2), 4);
  EXPECT_EQ(std::tuple(text, ints, reals), std::tuple("ab  ", std::array{7, 8, 0}, std::array{1.5f, 0.0f}));

  double value = 0;
  setwidgetprop_(&field, in(40), in(6), in(0.1), "prop", 4);
  enqwidgetprop_(&field, in(40), &state, &value, text.data(), 4);
  EXPECT_EQ(std::tuple(state, value, text), std::tuple(6, 0.1, "prop"));

  // Removing the box removes its buttons too, and a widget that no longer exists has a blank text.
  windowremove_(&box);
  EXPECT_EQ(textOf(second), "            ");
}

TEST(GuiWidgets, AListKeepsItsSelectionOnTheSameEntry) {
  openMaster(50, 50);
  int list = 0;
  addlistbox_(in(0), in(0), in(0), in(0), &list);
  const struct {
    int operation, entry;
    const char* text;
    const char* after;  ///< the selected entry is followed by a star
  } steps[] = {{0, 0, "b", "b"},    {1, 2, "c", "bc"},  {4, 2, " ", "bc*"}, {1, 1, "a", "abc*"}, {2, 2, "x", "axc*"},
               {3, 9, " ", "axc*"}, {3, 1, " ", "xc*"}, {3, 2, " ", "x"},   {5, 0, " ", ""}};
  // The star must follow its entry, not its position: inserting "a" in front moves it from 2 to 3,
  // and deleting entry 1 moves it back. Deleting entry 9 of 3 changes nothing, and deleting the
  // selected entry ends the selection.
  for (const auto& [operation, entry, text, after] : steps) {
    listboxset_(&list, &operation, &entry, text, 1);
    int count = 0, selectedCount = 0, selected = 0;
    listboxstatus_(&list, &count, &selectedCount, &selected);
    std::string contents;
    for (int n = 1, state = 0; n <= count; ++n) {
      // Makes room for one character, which the enquiry then writes straight into the string.
      contents += ' ';
      listboxenquire_(&list, &n, &state, &contents.back(), 1);
      if (state == 1) contents += '*';
    }
    EXPECT_EQ(contents, after);
  }
}

TEST(GuiWidgets, AGridComesBackFromItsFileOrStaysAsItWas) {
  openMaster(50, 50);
  int grid = 0, copy = 0, status = -1;
  gaaddvaluegrid_(in(0), in(3), in(3), in(0), in(0), &grid);
  gaaddvaluegrid_(in(0), in(3), in(3), in(0), in(0), &copy);
  // The column comes first: cell (2, 1) is the second one in the first line of the file. Empty
  // cells at the end of a line leave no tabs, and numbers are written with enough digits to be
  // read back exactly.
  gasetcellvalue_(&grid, in(2), in(1), in(0.1), "", 0);
  gasetcellvalue_(&grid, in(3), in(3), in(1.0 / 3), "", 0);
  gasavetextfile_(&grid, &status, "grid", 4);
  EXPECT_EQ(readFile("grid"), "\t0.1\n\n\t\t0.3333333333333333\n");
  galoadtextfile_(&copy, &status, "grid", 4);
  EXPECT_EQ(status, 0);

  // The first cell is a number and the second is not. The load must fail as a whole, so the value
  // read earlier into cell (3, 3) is still there.
  writeFile("bad", "1\t2x\n");
  galoadtextfile_(&copy, &status, "bad", 3);
  EXPECT_EQ(status, EINVAL);
  double value = 0;
  char text = 0;
  gagetcellvalue_(&copy, in(3), in(3), &value, &text, 1);
  EXPECT_EQ(value, 1.0 / 3);
}

TEST(GuiBinaryFile, WorksWithoutADisplayAndReportsFailures) {
  loseDesktop();
  int status = -1, value = 0;
  createbinaryfile_("data ", &status, 5);
  writestring_("\x01\x02\x03\x84", in(4), &status, 4);
  // Two characters written with a count of 4 are filled up with blanks; the count of 2001 below is
  // refused and must add nothing to the file.
  writestring_("ab", in(4), &status, 2);
  writestring_("ab", in(2001), &status, 2);
  EXPECT_EQ(status, EINVAL);
  closebinaryfile_();
  // The text is split in two because \x84 directly followed by "ab" would be read as one longer
  // hexadecimal escape.
  EXPECT_EQ(readFile("data"),
            "\x01\x02\x03\x84"
            "ab  ");
  readvalue_(&value, &status);
  EXPECT_EQ(status, EBADF);

  std::string text = "#####";
  openbinaryfile_("data", &status, 4);
  // Reads four bytes with the lowest first: 01 02 03 84 give 0x84030201. Three characters follow,
  // so one byte of the eight is left, too few for another value, and the status becomes -1.
  readvalue_(&value, &status);
  readstring_(text.data(), in(3), &status, 5);
  EXPECT_EQ(std::tuple(value, text, status), std::tuple(static_cast<int>(0x84030201), "ab ##", 0));
  readvalue_(&value, &status);
  EXPECT_EQ(status, -1);

  openbinaryfile_("  ", &status, 2);
  EXPECT_EQ(status, ENOENT);
  // On Linux /dev/full opens normally and refuses every write for want of space. The failure must
  // show in the status of the write itself, not stay hidden in a buffer.
  createbinaryfile_("/dev/full", &status, 9);
  writestring_("ab", in(2), &status, 2);
  EXPECT_EQ(status, ENOSPC);
}

TEST(GuiWithoutADisplay, SaysSoOnceAndFileDevicesStillWork) {
  loseDesktop();
  CaptureStderr();
  // Starting from -1 shows that the bindings really store 0 when there is no window to make.
  int window = -1, button = -1;
  openwindow_(in(0), in(0), in(0), &window);
  addbutton_(&window, in(0), "Go", in(0), in(1), &button, 2);
  EXPECT_EQ(std::tuple(window, button, addFrame()), std::tuple(0, 0, 0));
  EXPECT_EQ(nextAction(), Action{});
  vGuiwin();
  vDrawLineTo2D(10, 10);
  vPng();
  vDrawLineTo2D(10, 10);
  vCloseDevice();
  EXPECT_THAT(GetCapturedStderr(), testing::ContainsRegex("^(Vexo [^\n]*\n)?Vexo GUI: there is no display[^\n]*\n$"));
  // IEND is the chunk that ends a PNG file, so the picture was written to its end.
  EXPECT_THAT(readFile("PNG.OUT"), testing::HasSubstr("IEND"));
}

TEST(Gui, EveryOperationSurvivesHostileValues) {
  constexpr std::array kWaitingOrOpening = {169, 42, 55, 31, 98, 99, 177, 176, 140};
  const int master = openMaster(60, 40);
  const int frame = addFrame();
  int grid = 0;
  gaaddtextgrid_(in(0), in(3), in(3), in(0), in(0), &grid);
  const std::array ints = {master, frame, grid, 0, 1, 2, -1, 40, 70000, INT_MIN, INT_MAX};
  const std::array reals = {0.0f, -1.0f, 1e30f, NAN, INFINITY};
  // A fixed seed makes a failure repeatable.
  std::mt19937 random(1);

  for (int round = 0; round < 100; ++round) {
    for (const Binding& binding : kBindings) {
      // How long an array is, is the caller's promise, which nothing can check.
      const bool takesArray = std::ranges::count(binding.kinds, "a") > 0;
      if (takesArray || std::ranges::count(kWaitingOrOpening, binding.ordinal) > 0) continue;
      std::vector<Variable> variables;
      for (size_t n = 0; n < binding.kinds.size(); ++n) {
        const float real = reals[random() % reals.size()];
        variables.push_back({ints[random() % ints.size()], real, real, "text\xFF"});
      }
      for (const std::string& kind : binding.kinds) {
        // The lengths run from -1 to 5, and the text has 5 bytes, so a binding is never told of
        // more than there is. The last byte, FF, occurs in no valid UTF-8.
        if (kind[0] == 's') variables.push_back({.length = static_cast<int>(random() % 7) - 1});
      }
      ASSERT_NO_THROW(binding.call(variables)) << binding.ordinal;
    }
    // Windows and widgets made in this round go, so that they do not pile up over a hundred
    // rounds. Those made before the loop have identifiers up to that of the grid and stay.
    for (int made = grid + 1; made < igetnextidentifier_(); ++made) {
      if (igetwidgettype_(&made) != 0) removewindow_(&made);
    }
  }
  EXPECT_EQ(igetwidgettype_(&frame), 2);
}

TEST(GuiImages, RowsRunsAndDumpsLandWhereTheyAreSent) {
  openMaster(8, 8);
  addFrame();
  // Small numbers are palette entries; bit 24 marks a colour given directly, so 0x1123456 appears
  // as 0x123456.
  const std::array values = {2, 5, 7, 0x1123456};
  imagedrawdumpinit_(in(0), in(0), in(2), in(2));
  imagedrawdumpend_(values.data());
  imagedrawinit_(in(4), in(0), in(2), in(2), in(3));
  imagedrawfastdata_(values.data());
  // The 2 by 2 image is stretched to 4 by 4, so each value covers 2 by 2 pixels: the first reaches
  // (5, 1) and the last (7, 3).
  imagedrawend_(in(4), in(4));
  // Four pixels from x = -2 on: two fall outside, and the third value, 7, lands at x = 0.
  drawbmppixels_(in(-2), in(7), in(4), values.data());
  updateframe_();
  const Image seen = screenshot();
  EXPECT_EQ((std::array{seen.at(1, 0), seen.at(0, 1), seen.at(5, 1), seen.at(7, 3), seen.at(0, 7)}),
            (std::array{0x00FF00, 0x0000FF, 0xFF0000, 0x123456, 0x0000FF}));

  std::array row = {-1, -1, -1};
  // Also starts one pixel outside the frame. That place reads 0, and the next two give back the
  // palette entries drawn there, not their colours.
  imagegetinit_(in(-1), in(0), in(3), in(2), in(3));
  imagegetdata_(in(1), in(3), row.data());
  imagegetend_();
  EXPECT_EQ(row, (std::array{0, 2, 5}));
}

}  // namespace
}  // namespace vexo::test
