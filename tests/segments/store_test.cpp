// The life of segments, the store's pages and modes, and archives.

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>

#include "kernel/state/clip_state.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/font_state.h"
#include "kernel/state/library_state.h"
#include "kernel/store/store_pages.h"
#include "platform/units.h"
#include "segments/store/pages.h"
#include "segments/store/records.h"
#include "tests/segments/stage.h"
#include "tests/support/files.h"

namespace vexo::test {
namespace {

// A page is 256 words of 4 bytes. Store positions count words from 1, so pages start at 1, 257,
// 513 and so on.
constexpr size_t kPageBytes = 1024;

// The kind is 0 if nothing has the number, 1 for a segment and 2 for a group, so the tests use it
// to ask whether a segment exists.
VSegAttribs attributesOf(int number) {
  VSegAttribs attributes;
  vEnqSegAttribs(number, &attributes);
  return attributes;
}

// Gives one mark for each line, so the size of a picture counts lines. The store takes a header
// and 3 words a point: 40 lines and the move are 41 points, 124 words. As y alternates between 5
// and 6, no line has zero length.
void zigzag(int lines) {
  vMoveTo2D(1, 1);
  for (int i = 0; i < lines; ++i) vDrawLineTo2D(static_cast<float>(2 + i % 150), static_cast<float>(5 + i % 2));
}

class Store : public testing::TestWithParam<StoreKind> {
 protected:
  static StoreKind otherKind() { return GetParam() == StoreKind::File ? StoreKind::Memory : StoreKind::File; }
};
INSTANTIATE_TEST_SUITE_P(Kinds, Store, testing::Values(StoreKind::Memory, StoreKind::File));

TEST_P(Store, RandomOperationsAgreeWithAModel) {
  // Twelve whole pages, and 100 words that are too few for another. The points of 200 lines take
  // 603 words, while a segment has room for 128 on its first page and 254 on a further one. So it
  // needs at least three pages, and the memory store soon fills.
  Stage s(GetParam(), DeviceKind::Plotter, 12 * 256 + 100);
  struct Model {
    size_t lines = 0;
    bool visible = true;
  };
  std::map<int, Model> model;
  // With a fixed seed each run makes the same choices, so the step named in a failure can be
  // reached again.
  std::mt19937 random(7);
  const auto upTo = [&](int n) { return 1 + static_cast<int>(random() % n); };
  int refusals = 0;
  for (int step = 0; step < 600; ++step) {
    const int number = upTo(9), other = upTo(9), lines = upTo(200), operation = upTo(12);
    if (operation <= 6) {
      // Opening a number in use discards the old segment, so the model forgets it first. Extending
      // keeps it.
      if (operation <= 3) model.erase(number);
      operation <= 3 ? vOpenSeg(number) : vExtendSeg(number);
      // Taking the reports empties the catcher, so the check after the close sees just what the
      // drawing and the close caused.
      const bool opened = s.messages.take().empty();
      zigzag(lines);
      vCloseSeg();
      const bool stored = opened && s.messages.empty();
      refusals += !stored;
      // A run of lines that does not fit is lost whole, hence 0 and not some part of it. The
      // segment exists even then, but a refused opening adds no entry to the model.
      if (opened || model.contains(number)) model[number].lines += stored ? lines : 0;
    } else if (operation <= 8) {
      const int selector = upTo(15) == 1 ? -number : number;
      vDeleteSeg(selector);
      // Selector 4 erases entry 4, selector -4 all the others, and -1 the whole model, not all but
      // 1.
      std::erase_if(model,
                    [&](const auto& entry) { return selector == -1 || (entry.first == number) == (selector > 0); });
    } else if (operation == 9) {
      vRenameSeg(number, other);
      // Renaming to a number in use replaces the segment there. If there is nothing to rename,
      // that segment stays as it is.
      if (auto node = model.extract(number)) model[other] = node.mapped();
    } else if (operation == 10) {
      vSetSegVis(number, other > 3);
      if (model.contains(number)) model[number].visible = other > 3;
    } else if (operation == 11) {
      archive("store");  // retrieving checks every link
      retrieve("store");
    }
    // 174 means that the store is full and -81 that there is no such segment. Random operations
    // can run into both.
    for (const int32_t report : s.messages.take())
      ASSERT_TRUE(report == 174 || report == -81) << report << " at " << step;
    // Just the two numbers of this step are compared; a mistake in another segment shows once its
    // number comes up.
    for (const int n : {number, other}) {
      ASSERT_EQ(attributesOf(n).kind, model.contains(n)) << step;
      if (!model.contains(n)) continue;
      ASSERT_EQ(s.redrawn(n).size(), model[n].visible ? model[n].lines : 0) << step;
    }
  }
  EXPECT_EQ(refusals > 20, GetParam() == StoreKind::Memory) << refusals;
  // 500 words of polygon workspace, 3072 of pages and 50 more lead into the 100 words left over,
  // which must still be 0.
  EXPECT_EQ(vfwsgi_(std::array{500 + 12 * 256 + 50}.data()), 0) << "written beyond the last whole page";
}

TEST_P(Store, TheArchiveHasItsFixedLayout) {
  Stage s(GetParam());
  // 2, 124, 1 and 1 words: the first page is just full.
  segment(9, [] { zigzag(40), vSetLineEnd(1), vSetLineColour(3); });
  // Made after segment 9 but with a lower number, so that the order of creation and the order of
  // numbers differ.
  segment(4, [] { vInsertSegTag(77); });
  // The first page of segment 9 is full, so there is a third page at 513. With the header page in
  // front, the archive has four.
  vExtendSeg(9);
  archive("a");
  const std::string bytes = readFile("a");
  ASSERT_EQ(bytes.size(), 4 * kPageBytes);
  std::vector<int32_t> words(bytes.size() / 4);
  std::memcpy(words.data(), bytes.data(), bytes.size());
  // Takes store positions: -255 is the first word of the file, and 1, where the first page starts,
  // is file word 256.
  const auto at = [&](int first, int count) { return std::vector(&words[255 + first], &words[255 + first + count]); };
  using Words = std::vector<int32_t>;
  EXPECT_EQ(at(-255, 2), (Words{257, codeOf(GetParam())}));
  EXPECT_EQ(at(-251, 5), (Words{0, 513, 1, 257, 0}));
  // From the header of segment 4: its number, the next by number at 1, none created later, the one
  // created before it at 1, and its first record at 257 + 126 = 383. The last word is the position
  // of its end record, 387.
  EXPECT_EQ(at(257 + 115, 7), (Words{4, 1, 0, 1, 383, 257, 387}));
  // Each segment begins with the scale of y that its widths are measured on.
  const Words widthUnit = {INT32_MIN + 2 * 32 + 10, std::bit_cast<int32_t>(viewport_.scale.y)};
  EXPECT_EQ(at(257 + 126, 2), widthUnit);
  // A record starts with INT32_MIN plus its type, and plus 32 times a count or value if it has
  // one. These are the tag 77 and the end of the segment.
  EXPECT_EQ(at(257 + 128, 4), (Words{INT32_MIN + 21, 77, INT32_MIN + 30, 0}));
  EXPECT_EQ(at(1 + 36, 3), Words(3, std::bit_cast<int32_t>(1.0f)));
  EXPECT_EQ(at(1 + 126, 2), widthUnit);
  // A count of 41 points, for the move and the forty lines.
  EXPECT_EQ(at(1 + 128, 1), Words{INT32_MIN + 41 * 32 + 2});
  // The page ends at 256, and its last two words are the continuation header and the position of
  // the next page.
  EXPECT_EQ(at(253, 4), (Words{INT32_MIN + 2 * 32 + 13, INT32_MIN + 3 * 32 + 9, INT32_MIN + 29, 513}));
}

// Segment 3 comes first because segment 2 refers to it and a test below relies on its place. The
// points of segment 5 take 183 words, more than its first page holds, so deleting it leaves at
// least two free pages for the archive to describe.
void drawForArchive() {
  segment(3, [] { zigzag(100); });
  segment(8, drawEverything);
  segment(2, [] { vInsertSegRef(3), vCopySeg(3, 0); });
  segment(5, [] { zigzag(60); });
  vDeleteSeg(5);
}

TEST_P(Store, AnArchiveMovesToTheOtherStoreInAnotherProcess) {
  // The statement runs in a child process, so the two processes share nothing but the file. The
  // child exits with 0 only if nothing was reported.
  EXPECT_EXIT(
      {
        Stage writer(otherKind());
        drawForArchive();
        archive("a");
        _exit(writer.messages.empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // The library's state is global, so this stage has to be gone before the next one opens the
  // library again.
  const Picture wanted = [] {
    Stage live(GetParam());
    drawForArchive();
    return live.redrawn(-1);
  }();
  Stage s(GetParam());
  EXPECT_TRUE(samePicture(s.pictureOf([] { retrieve("a"); }), wanted));
  const Picture added = s.pictureOf([] { segment(1, [] { zigzag(400); }); });
  // Segment 1 has the lowest number but is drawn last: drawing all segments follows the order of
  // creation.
  EXPECT_TRUE(samePicture(s.redrawn(-1), wanted + added));
  EXPECT_EQ(s.messages.take(), Reports{});
}

TEST_P(Store, DamagedArchivesAreRefusedOrHarmless) {
  Stage s(GetParam(), DeviceKind::Capable);
  drawForArchive();
  archive("a");
  const std::string good = readFile("a");
  // Whatever the archive holds, the segments that there were are erased first, by number.
  const Picture shown = s.redrawn(2) + s.redrawn(3) + s.redrawn(8);
  EXPECT_TRUE(samePicture(s.pictureOf([] { writeFile("b", ""), retrieve("b"); }), inColour(shown, 0)));
  EXPECT_EQ(s.messages.take(), Reports{175});
  // Steps of 700 bytes also cut the file within a page. After a refusal the store stays empty; the
  // segments from before do not come back.
  for (size_t length = 0; length < good.size(); length += 700) {
    writeFile("b", good.substr(0, length));
    retrieve("b");
    ASSERT_EQ(s.messages.take(), Reports{175}) << length;
    ASSERT_EQ(attributesOf(3).kind, 0);
  }

  // Segment 3 was the first to be made, so its header starts the first page.
  constexpr size_t kFirstHeader = kPageBytes / 4;
  const struct {
    size_t word;
    int32_t value;
    bool added = false;
  } links[] = {
      {kFirstHeader + 117, 1},        // its next in creation order is itself
      {kFirstHeader + 118, 257},      // it has a predecessor
      {kFirstHeader + 116, 1},        // its next in number order is itself
      {kFirstHeader + 121, 1, true},  // its end is not where its records end
      {4, 1},                         // the free pages start with it
      {5, 300},                       // the high-water mark is not a page
      {6, 0},                         // no segment was made first
  };
  // Each case starts from the good bytes, so that one link is wrong at a time. An added value
  // shifts the stored link instead of replacing it.
  for (const auto& [word, value, added] : links) {
    std::string bytes = good;
    int32_t link;
    std::memcpy(&link, &bytes[4 * word], 4);
    link = added ? link + value : value;
    std::memcpy(&bytes[4 * word], &link, 4);
    writeFile("b", bytes);
    retrieve("b");
    ASSERT_EQ(s.messages.take(), Reports{175}) << word;
  }

  const auto bits = [](float value) { return std::bit_cast<int32_t>(value); };
  const int32_t wild[] = {0,   1,         -1,        257,         513,          300,          INT32_MIN,
                          999, INT32_MAX, bits(NAN), bits(1e30f), bits(-1e30f), bits(1e-30f), bits(INFINITY)};
  std::mt19937 random(3);
  int loaded = 0, refused = 0;
  for (int round = 0; round < 400; ++round) {
    std::string bytes = good;
    for (int i = 0; i < 3; ++i) {
      // About one time in 20 the damage hits the first eight words, where the store keeps links of
      // its own. Otherwise it hits a word of the pages, which begin at word 256.
      const size_t word = random() % 20 == 0 ? random() % 8 : 256 + random() % (good.size() / 4 - 256);
      int32_t value;
      std::memcpy(&value, &bytes[4 * word], 4);
      // Flips one bit in a third of the cases and otherwise puts in a listed value. The shift is
      // done before the exclusive or.
      value = random() % 3 == 0 ? value ^ 1 << random() % 32 : wild[random() % std::size(wild)];
      std::memcpy(&bytes[4 * word], &value, 4);
    }
    writeFile("b", bytes);
    retrieve("b");
    const Reports reports = s.messages.take();
    const bool failed = std::ranges::count(reports, 175) + std::ranges::count(reports, 177) > 0;
    ++(failed ? refused : loaded);
    // 157 reports a broken page link. Reports from the calls at the end of a round are taken in
    // the next one, so they are checked here too.
    ASSERT_EQ(std::ranges::count(reports, 157), 0) << round;
    ASSERT_TRUE(!failed || s.redrawn(-1).empty()) << round;
    int found;
    vSetSegHit(-1, 1);
    vEnqSegHit(&found, 60, 70, 200);
    segment(1, [] { zigzag(100); });
    s.device->clear();
  }
  // Both outcomes have to be frequent, or the rounds would tell little about one of them.
  EXPECT_GT(loaded, 100);
  EXPECT_GT(refused, 30);
}

TEST_P(Store, CostGrowsInStepWithTheNumberOfSegments) {
  const auto seconds = [](int count) {
    Stage s(GetParam(), DeviceKind::Plotter, count * 256);
    dummy_();
    // This clock counts processor time, so waiting for the disk or for other programs does not
    // count.
    const std::clock_t start = std::clock();
    for (int n = 1; n <= count; ++n) segment(n, [] { line(1, 1, 2, 2); });
    for (int n = 1; n <= count; ++n) vDrawSeg(n);
    EXPECT_EQ(attributesOf(count).kind, 1);
    // Deletes from both ends in turn: of 1000 segments first 1, then 1000, 3, 998 and so on. As
    // the count is even, each number comes up once.
    for (int n = 1; n <= count; ++n) vDeleteSeg(n % 2 == 1 ? n : count + 2 - n);
    EXPECT_EQ(s.messages.take(), Reports{});
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  };
  const double few = seconds(1000), many = seconds(20000);
  RecordProperty("ratio", std::to_string(many / few));
  // Twenty times the segments should cost about 20 times as much, and 60 leaves room for noise. A
  // cost that grew with the square would give 400.
  EXPECT_LT(many / few, 60) << "walking a list would cost several hundred times as much";
}

TEST_P(Store, ABrokenPageLinkIsReportedAndEndsTheReplay) {
  Stage s(GetParam(), DeviceKind::Capable);
  segment(1, [] { zigzag(1000); });
  const Picture whole = s.redrawn(1);
  std::vector<int32_t> links;  // the positions of the words that name the next page
  for (int32_t page = 1; page <= segstorestate_.header.highWater; page += kStorePageWords) {
    if (loadAt(page + kPageDataWords) == headerWord(RecordType::Continuation))
      links.push_back(page + kPageDataWords + 1);
  }
  ASSERT_GE(links.size(), 6u);
  // A link from the middle, so that there is something to replay before the break and something to
  // lose after it.
  const int32_t link = links[links.size() / 2];
  const int32_t next = loadAt(link);
  const int32_t highWater = segstorestate_.header.highWater;
  // No page at all, a position just beside a page's start on either side, the page above the
  // highest one taken, the page before the first, and the lowest integer.
  for (const int32_t bad : {0, next + 1, next - 1, highWater + kStorePageWords, -kStorePageWords + 1, INT32_MIN}) {
    storeAt(link, bad);
    const Picture part = s.redrawn(1);
    EXPECT_EQ(s.messages.take(), Reports{157}) << bad;
    EXPECT_LT(part.size(), whole.size()) << bad;
  }
  storeAt(link, next);
  EXPECT_TRUE(samePicture(s.redrawn(1), whole));
  if (GetParam() == StoreKind::File) {
    platform::closeUnit(segpaging_.unit, platform::CloseMode::Keep);
    EXPECT_LT(s.redrawn(1).size(), whole.size());
    EXPECT_TRUE(std::ranges::count(s.messages.take(), 157) > 0) << "a page that cannot be read";
  }
}

TEST_P(Store, EmptyingForgetsSegmentsAndPages) {
  Stage s(GetParam(), DeviceKind::Plotter, 4 * 256 + 100);
  for (const int n : {1, 2, 3, 4}) segment(n, [] { zigzag(3); });
  int size = -1, unused = -1;
  // The fourth page starts after 768 words, so the memory store should report 1024 - 768 - 128 =
  // 128 unused.
  vEnqSegWorkspace(&size, &unused);
  // Whole pages only; the unused words count from the start of the highest page taken, less half a page.
  EXPECT_EQ(std::pair(size, unused), GetParam() == StoreKind::Memory ? std::pair(4 * 256, 128) : std::pair(0, 0));

  void (*const ways[])() = {[] { vSetSegMode(-1); }, vPiccle, [] { vDefineSegWorkspace(0); }};
  // Each way has to give all pages back: the memory store has just four, and the four segments
  // take them all. Segment 2 is deleted first so that there is also a free page to forget.
  for (const auto empty : ways) {
    for (const int n : {1, 2, 3, 4}) segment(n, [] { zigzag(3); });
    vDeleteSeg(2);
    empty();
    segment(7, [] { zigzag(5); });
    EXPECT_EQ(s.redrawn(-1).size(), 5u);
    EXPECT_EQ(segstorestate_.header.highWater, 1);
    vDeleteSeg(7);
  }
  EXPECT_EQ(s.messages.take(), Reports{});
}

TEST_P(Store, AModeChangeCompletesTheOpenSegmentAndRecordsTheNext) {
  Stage s(GetParam(), DeviceKind::Capable);
  // The mode change ends segment 1 after three lines, with report -156, and the four lines that
  // follow belong to no segment.
  segment(1, [] { zigzag(3), vSetSegMode(1), zigzag(4); });
  EXPECT_EQ(s.messages.take(), Reports{-156});
  segment(2, [] { zigzag(5); });
  EXPECT_EQ(s.device->last(DriverOp::SegmentBegin).ival, 2);
  vSetSegMode(0);
  // Mode 0 records nothing, so drawing all segments at the end gives 3 + 5 = 8 lines.
  segment(3, [] { zigzag(6); });
  EXPECT_TRUE(s.redrawn(1).empty());
  vSetSegMode(2);
  EXPECT_EQ(s.redrawn(-1).size(), 8u);
}

TEST(SegmentRoutines, ANewDrawingHidesSegmentsAndANewDeviceKeepsThem) {
  Stage s(StoreKind::File);
  const Picture live = s.pictureOf([] { segment(1, drawEverything); });
  // A new drawing makes the segments invisible, so asking for one draws nothing until its
  // visibility is set again.
  EXPECT_TRUE(s.pictureOf([] { vNewDrawing(), vDrawSeg(1); }).empty());
  s.device.emplace(DeviceKind::Filling);
  EXPECT_TRUE(samePicture(s.pictureOf([] { vSetSegVis(-1, 1); }), live));
  EXPECT_FALSE(fontstate_.textblock) << "the text block that the segment starts is its own";
}

TEST(SegmentRoutines, OnOneColourAMarkShowsAsTheSegmentIsDrawnAgain) {
  Stage s(StoreKind::Memory);
  s.device.emplace(DeviceKind::Filling, [] { vexo46_.colourCount = 1; });
  vSetSegMarkColour(1);
  const Picture live = s.pictureOf([] { segment(1, [] { zigzag(5); }); });
  // Marking first erases the segment in colour 0 and then draws it in the mark colour, 1.
  EXPECT_TRUE(samePicture(s.pictureOf([] { vMarkSeg(1, 1); }), inColour(live, 0) + inColour(live, 1)));
  EXPECT_EQ(s.messages.take(), Reports{});
}

TEST(SegmentRoutines, TheFirstSegmentEnablesTheStoreAndClosingForgetsIt) {
  MessageCatcher messages;
  for (int run = 1; run <= 2; ++run) {
    RecordingDevice device;
    // Drawn before a segment is open, so it is not recorded: the redraw has 3 lines, not 5.
    zigzag(2);
    segment(run, [] { zigzag(3); });
    EXPECT_EQ(messages.take(), Reports{-79});
    device.clear();
    vDrawSeg(-1);
    EXPECT_EQ(device.lines().size(), 3u);
    // In the first run this asks for segment 2, which is not made yet. In the second it asks for
    // segment 1, which closing the library must have dropped.
    EXPECT_EQ(attributesOf(3 - run).kind, 0);
    vCloseVexo();
  }
}

TEST(SegmentRoutines, ADeviceThatAnswersDoesTheWorkAndTheStoreKeepsUp) {
  using enum DriverOp;
  Stage s(StoreKind::File, DeviceKind::Capable);
  vSetSegMode(1);
  s.device->accept({SegmentDraw, SegmentVisibility, SegmentMatrix2D, SegmentDelete});
  s.device->answer(SegmentHit, [] { return vexo10_.ival = 42; });
  segment(1, [] { line(10, 10, 20, 10); });
  EXPECT_TRUE(s.pictureOf([] { vDrawSeg(1), vSetSegTransform(1, 2, 2, 0, 30, 30), vSetSegVis(1, 0); }).empty());
  // The segment's reference point is 10, 10. Doubled in size and moved to 30, a point x goes to 2x
  // + 10, so the shift in the matrix is 30 - 2 * 10 = 10.
  EXPECT_NEAR(s.device->last(SegmentMatrix2D).reals.at(4), 10, 0.01);
  EXPECT_EQ(std::pair(attributesOf(1).visibility, attributesOf(1).refX), std::pair(0, 30.0f));
  int found = 0;
  vEnqSegHit(&found, 1, 1, 1);
  EXPECT_EQ(found, 42);

  s.device->decline({SegmentHit});
  s.device->accept({SegmentTransform});
  // Turned by the device, and not redrawn, the segment has as its extent the box of all four turned corners.
  segment(2, [] { line(10, 20, 20, 10); });
  vSetSegHit(2, 1);
  // The turn by 45 degrees makes the line horizontal. The corners 10, 10 and 20, 20 alone would
  // end up one above the other and give a box without width, which would miss the point tried
  // below.
  vSetSegTransform(2, 1, 1, 45, 0, 0);
  VMatrix2D m;
  vEnqSegTransform2D(2, m);
  const Point2 nearAnEnd = {12, 18};
  vEnqSegHit(&found, m[0][0] * nearAnEnd.x + m[0][1] * nearAnEnd.y + m[0][2],
             m[1][0] * nearAnEnd.x + m[1][1] * nearAnEnd.y + m[1][2], 0.5f);
  EXPECT_EQ(found, 2);

  vSetSegMode(0);
  vEnqSegHit(&found, 1, 1, 1);
  EXPECT_EQ(found, -1);
}

TEST(SegmentRoutines, ASegmentThatFillsTheStoreKeepsWhatCameBefore) {
  Stage s(StoreKind::Memory, DeviceKind::Plotter, 2 * 256);
  vOpenSeg(1);
  zigzag(20);
  vSetLineColour(2);
  zigzag(200);  // more than the second page holds
  vSetLineColour(3);
  zigzag(2);  // would fit in the first, but the segment is closed in the store
  vCloseSeg();
  // One report covers the run that did not fit and the calls after it, which are dropped without
  // another.
  EXPECT_EQ(s.messages.take(), Reports{174});
  EXPECT_EQ(s.redrawn(1).size(), 20u);
}

TEST(SegmentRoutines, ACopyThatTheDeviceDeclinesStaysInsideTheOpenSegment) {
  Stage s(StoreKind::File, DeviceKind::Capable);
  vSetSegMode(1);
  segment(1, [] { zigzag(3); });
  vOpenSeg(2);
  EXPECT_EQ(s.pictureOf([] { vCopySeg(1, 1); }).size(), 3u);
  // Making the picture cleared the calls first, so the begin of segment 2 is not counted. One that
  // the copy sent would be.
  EXPECT_EQ(s.device->count(DriverOp::SegmentBegin) + s.device->count(DriverOp::SegmentEnd), 0);
}

TEST(SegmentRoutines, GroupsActTogether) {
  Stage s(StoreKind::Memory);
  vDefineGroupRange(100, 200);
  vDefineSegGroup(100, 2, 3);
  for (const int n : {1, 2, 3}) segment(n, [n] { line(10.0f * n, 10, 10.0f * n, 20); });
  // The group moves as one: segment 2 goes to 50, and segment 3 stays 10 to its right at 60.
  // Segment 1 is not a member and keeps its place.
  vMoveSegTo2D(100, 50, 50);
  EXPECT_EQ(std::tuple(attributesOf(1).refX, attributesOf(3).refX, attributesOf(100).kind),
            std::tuple(10.0f, 60.0f, 2));
  vSetSegTransform(100, 1, 1, 0, 70, 50);
  EXPECT_EQ(std::pair(attributesOf(2).refX, attributesOf(3).refX), std::pair(70.0f, 80.0f));
  EXPECT_EQ(s.redrawn(-100).size(), 1u);
  vExtendSeg(3);
  EXPECT_EQ(s.redrawn(1).size(), 1u) << "a number outside the group range is a segment's";
  zigzag(300);
  // Segment 3 is still open and a member of the group, so it is deleted while being drawn. The
  // lines that follow are stored nowhere and cause no report.
  vDeleteSeg(100);
  zigzag(300);
  EXPECT_EQ(s.redrawn(-1).size(), 1u);
  // There is no segment 7, so this must not remove segment 1, whose number it asks for.
  vRenameSeg(7, 1);
  EXPECT_EQ(attributesOf(1).kind, 1);
  EXPECT_EQ(s.messages.take(), Reports{-81});
}

TEST(SegmentRoutines, BadArgumentsAreReported) {
  const struct {
    void (*call)();
    int32_t report;
  } cases[] = {
      {[] { vOpenSeg(-1); }, 80},
      {[] { vExtendSeg(50); }, 80},
      {[] { vDeleteSeg(0); }, 80},
      {[] { vRenameSeg(1, 50); }, 80},
      {[] { vOpenSeg(2), vInsertSegRef(2); }, 80},
      {[] { vOpenSeg(2), vCopySeg(-1, 0); }, 80},
      {[] { vCloseSeg(); }, 3},
      {[] { vDrawSeg(9); }, -81},
      {[] { vMoveSegBy2D(1, NAN, 0); }, 13},
      {[] { vSetSegTransform(1, 0, 1, 0, 0, 0); }, 65},
      {[] { pichue_(std::array{1}.data(), std::array{-2}.data()); }, -83},
      {[] { picint_(std::array{1}.data(), std::array{1.5f}.data()); }, -84},
      {[] { vDefineSegGroup(0, 1, 2); }, 93},
      {[] { vDefineSegGroup(9, 2, 1); }, 94},
      {[] { vDefineGroupRange(2, 1); }, 95},
      {[] {
         // Groups 50 to 100 are 51, and group 50 is defined already. A single report means that
         // the last one alone is too many.
         for (int group = 50; group <= 100; ++group) vDefineSegGroup(group, 1, 2);
       },
       96},
      {[] { vSetSegMode(3); }, 155},
      {[] { vSetSegMarkColour(256); }, 194},
      {[] { vDefineSegWorkspace(-1); }, 29},
      {[] { vDefineSegWorkspace(INT32_MAX); }, 30},
      {[] { vDefineSegWorkspace(256); }, 31},
      {[] { vDefineSegWorkspace(0), vDefineSegWorkspace(INT32_MAX); }, 38},
      {[] { vDefineSegWorkspace(0), vSetSegMode(1), vDefineSegWorkspace(999); }, -152},
      {[] { vArchiveSegs(nullptr); }, 146},
      {[] { vRetrieveSegs(nullptr); }, 119},
      {[] { vDefineSegWorkspace(0), vSetSegMode(1), sdfarc_(&segpaging_.unit); }, 146},
      {[] { archive("a"), vDefineSegWorkspace(0), retrieve("a"); }, 176},
      {[] { archive("a"), vSetSegMode(0), retrieve("a"); }, 176},
      {[] { archive("a"), vDefineSegWorkspace(0), vDefineSegWorkspace(255), retrieve("a"); }, 177},
      {[] { sdfres_(std::array{20}.data()); }, 175},
      {[] { vfdfsr_(std::array{20}.data(), std::array{4}.data()); }, 177},
  };
  // A new stage for each case keeps one failure from affecting the next. Number 50 is a group
  // there, which is why the cases that want a segment are refused. The whole list of reports is
  // compared, so an extra one fails too.
  for (size_t i = 0; i < std::size(cases); ++i) {
    Stage s(StoreKind::Memory, DeviceKind::Plotter, 1024);
    vDefineSegGroup(50, 5, 6);
    segment(1, [] { zigzag(1); });
    cases[i].call();
    EXPECT_EQ(s.messages.take(), Reports{cases[i].report}) << "case " << i;
  }
}

TEST_P(Store, WildArgumentsLeaveItSound) {
  std::mt19937 random(5);
  const auto pick = [&](const auto& values) { return values[random() % std::size(values)]; };
  // The small numbers are repeated, so that about half of the choices are 1, 2 or 3 and often meet
  // a segment that exists.
  const auto n = [&] { return pick(std::array{1, 1, 2, 2, 3, 3, 4, 0, -1, -2, 999, INT32_MAX, INT32_MIN}); };
  const auto x = [&] { return pick(std::array{1.0f, 2.0f, 30.0f, -5.0f, 0.0f, 1e30f, -3e38f, 1e-30f, NAN, INFINITY}); };
  int found;
  const std::function<void()> calls[] = {
      [&] { vOpenSeg(n()), drawShapes(); },
      [&] { vExtendSeg(n()), vInsertSegTag(n()), vShift2D(x(), 1), line(x(), x(), 9, 9), vDisplayStr("a"); },
      [&] { vSetLineColour(n()), vSetLineEnd(n()), vSetHardCharSize(n(), 1), vDrawMarker(n()), vSetTransform(n()); },
      [&] { vInsertSegRef(n()); },
      [&] { vCopySeg(n(), n()); },
      [&] { vDeleteSeg(n()); },
      [&] { vRenameSeg(n(), n()); },
      [&] { vDrawSeg(n()); },
      [&] { vSetSegVis(n(), n()), vMarkSeg(n(), n()); },
      [&] { vSetSegHit(n(), 1), vEnqSegHit(&found, x(), x(), x()); },
      [&] { vMoveSegBy2D(n(), x(), x()), vMoveSegTo2D(n(), x(), x()); },
      [&] { vSetSegTransform(n(), x(), x(), x(), x(), x()); },
      [&] {
        editr2_(std::array{n()}.data(), std::array{n()}.data(), std::array{x(), x(), x(), x(), x(), x()}.data(),
                &found);
      },
      [&] { vDefineSegGroup(n(), n(), n()), vRemoveSegGroup(n()), attributesOf(n()); },
      [&] { vSetSegMode(n()), vDefineSegWorkspace(n()), vSetSegMode(1); },
  };
  for (int run = 0; run < 20; ++run) {
    Stage s(GetParam(), DeviceKind::Capable, 30 * 256);
    found = 0;
    for (int step = 0; step < 100; ++step) pick(calls)();
    // Other reports are expected with such arguments; just a broken page link would mean that the
    // store was damaged.
    EXPECT_EQ(std::ranges::count(s.messages.take(), 157), 0) << run;
    archive("a");
    // Retrieving checks the links of the store, so reading back what was just written shows
    // whether the calls above left them whole.
    retrieve("a");
    EXPECT_EQ(std::ranges::count(s.messages.take(), 175), 0) << run;
  }
}

TEST(SegmentRoutines, AnArchiveSparesTheFontUnitAndKeepsALongName) {
  Stage s(StoreKind::File);
  writeFile("fonts", "not to be lost");
  int unit = 0;
  filopn_("fonts", std::array{1}.data(), &unit, 5);
  // The library now takes this unit for its font file, so archiving to it has to be refused before
  // anything is written.
  unitnumbers_.nffont = unit;
  sdfarc_(&unit);
  EXPECT_EQ(s.messages.take(), Reports{146});
  EXPECT_EQ(readFile("fonts"), "not to be lost");

  const std::string name(120, 'n');
  archive(name.c_str());
  EXPECT_EQ(std::filesystem::file_size(name), 2 * kPageBytes);
}

/// No file can now grow beyond 20 pages, scratch files included.
void fillTheDisk() {
  // The hard limit is lowered too, and an ordinary process cannot raise it again, so this may run
  // only in a child process.
  const rlimit room = {20 * kPageBytes, 20 * kPageBytes};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the library can report.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &room);
}

/// Whole programs that exit with 0 when the failure was reported as it should be.
[[noreturn]] void drawWithTheDiskFull() {
  Stage s(StoreKind::File, DeviceKind::Plotter);
  fillTheDisk();
  // Each segment needs at least three pages, so 40 of them need 120, far more than the 20 allowed.
  for (int n = 1; n <= 40; ++n) segment(n, [] { zigzag(200); });
  const size_t redrawn = s.redrawn(-1).size();
  const Reports reports = s.messages.take();
  // The store can still be read to its end.
  const bool damage = !reports.empty() && std::ranges::count(reports, 157) == std::ssize(reports);
  _exit(damage && redrawn < 40 * 200 ? 0 : 1);
}

[[noreturn]] void archiveWithTheDiskFull() {
  // A memory store leaves the archive as the one file that can fail. Its 100000 words make 390
  // pages, enough for the 40 segments.
  Stage s(StoreKind::Memory, DeviceKind::Plotter);
  for (int n = 1; n <= 40; ++n) segment(n, [] { zigzag(200); });
  fillTheDisk();
  archive("a");
  _exit(s.messages.take() == Reports{175} ? 0 : 1);
}

// The limit and the ignored signal end with each child process, so the other tests are not
// affected. GoogleTest runs suites with this ending in their name before the others.
TEST(SegmentRoutinesDeathTest, FilesThatCannotGrowAreReported) {
  EXPECT_EXIT(drawWithTheDiskFull(), testing::ExitedWithCode(0), "") << "the scratch file";
  EXPECT_EXIT(archiveWithTheDiskFull(), testing::ExitedWithCode(0), "") << "an archive";
}

}  // namespace
}  // namespace vexo::test
