/*
 * Exercises the allocator that hands out buffers from one global work array, and the limits,
 * growth and release of that array. A block is a slot, a start and a length, with slots counted
 * from 2 and positions from 1. Finding a block only describes a gap, while allocating one reserves
 * it until it is freed or the library is closed.
 */
#include <gmock/gmock.h>

#include <random>

#include "kernel/workspace/work_array.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {
namespace {

class Workspace : public testing::Test {
 protected:
  Workspace() { vSetWorkspaceLimit(1000); }
  // The routine takes its arguments by address, as Fortran passes them.
  static void limit(int first, int last) { buflim_(&first, &last); }
  MessageCatcher messages;
};

TEST_F(Workspace, BuffersGoIntoTheFirstGapThatFits) {
  WorkBlock first = allocateWorkBlock(100);
  EXPECT_EQ(first, (WorkBlock{2, 1, 100}));
  EXPECT_EQ(allocateWorkBlock(800), (WorkBlock{3, 101, 800}));
  // The slot is passed by reference and set to 0, which marks the caller's block as empty.
  workspacefreeblock_(first.slot);
  EXPECT_EQ(first.slot, 0);
  // A length of 0 asks for the largest gap, here 1 to 100 or 901 to 1000.
  EXPECT_EQ(workspacefindblock_(0), (WorkBlock{2, 1, 100}));  // of two equal gaps, the lower
  EXPECT_EQ(allocateWorkBlock(50), (WorkBlock{2, 1, 50}));
  EXPECT_EQ(workspacefindblock_(0), (WorkBlock{4, 901, 100}));
  for (const int length : {101, -1, INT32_MAX}) EXPECT_FALSE(workspacefindblock_(length));

  // Slot 2 starts at 1 and slot 3 at 101, so 101 words do not fit and the length stays 50.
  EXPECT_EQ(workspaceresizeblock_(2, 101), 50);
  EXPECT_EQ(workspaceresizeblock_(2, 100), 100);
  // A length of 0 takes all the room up to the limit: 101 to 1000 is 900 words.
  EXPECT_EQ(workspaceresizeblock_(3, 0), 900);
  EXPECT_FALSE(workspacefindblock_(0));
}

TEST_F(Workspace, BuffersNeverOverlapAndAreAtMostNine) {
  // The fixed seed makes a failing sequence repeatable.
  std::mt19937 random(2);
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  limit(11, 900);
  int most = 0;
  for (int step = 0; step < 2000; ++step) {
    int slot = 2 + below(9);
    if (step % 3 == 0) workspacefreeblock_(slot);
    if (step % 3 == 1) workspaceresizeblock_(slot, below(200));
    allocateWorkBlock(below(150));

    // Counts the owners of each position; element 0 is spare because positions start at 1.
    std::array<int, 1001> owners{};
    int count = 0;
    for (const WorkBlock& block : workbuffers_.blocks) {
      if (!block) continue;
      ++count;
      ASSERT_TRUE(block.start >= 11 && block.start + block.length <= 901);
      for (int i = 0; i < block.length; ++i) ASSERT_EQ(owners[block.start + i]++, 0);
    }
    most = std::max(most, count);
  }
  // Reaching nine shows that the run did fill all slots, 2 to 10.
  EXPECT_EQ(most, 9);
}

TEST_F(Workspace, LimitsMustLieInTheArrayAndAroundItsBuffers) {
  limit(101, 1000);
  allocateWorkBlock(100);
  limit(1, 0);
  limit(0, 10);
  limit(1, 1001);
  vSetWorkspaceLimit(INT32_MIN);
  // The buffer lies at 101 to 200, so this limit and the next would each cut it, and 0 would
  // remove the array under it.
  limit(150, 1000);
  limit(1, 199);
  vSetWorkspaceLimit(0);
  EXPECT_EQ(messages.take(), (Reports{19, 19, 19, 19, 149, 149, 149}));
  EXPECT_EQ(vEnqWorkspaceLimit(nullptr), 1000);
  limit(1, 200);
  EXPECT_EQ(vEnqWorkspaceLimit(nullptr), 200);
}

TEST_F(Workspace, TheArrayGrowsOutlastsAnOpeningAndGoesAtTheClose) {
  const int word = 1000;
  workspaceputreal_(1.5f, word);
  vSetWorkspaceLimit(50000);
  // Asking for less does not shrink the array.
  vSetWorkspaceLimit(10);
  vOpenVexo();
  EXPECT_EQ(vEnqWorkspaceLimit(nullptr), 50000);
  EXPECT_EQ(vfwsgr_(&word), 1.5f);
  // Both views share the same words, so the integer is the bit pattern of 1.5f.
  EXPECT_EQ(vfwsgi_(&word), 0x3FC00000);

  vSetWorkspaceLimit(0);
  EXPECT_FALSE(workspacefindblock_(1));
  EXPECT_EQ(vfwsgi_(&word), 0);

  vSetWorkspaceLimit(10);
  // Still held at the close, which releases the array all the same and reports nothing.
  allocateWorkBlock(5);
  vCloseVexo();
  EXPECT_TRUE(!vexowork.reals && !vexowork.integers && vexowork.size == 0);
  EXPECT_TRUE(messages.empty());
}

// A program in FORTRAN 77 has only the limits to make the array with; once there is one, they only limit it.
TEST_F(Workspace, LimitsGivenWithNoArrayMakeIt) {
  vSetWorkspaceLimit(0);
  limit(1, 0);
  limit(11, 10);
  EXPECT_EQ(vexowork.size, 0);
  limit(1, 20000);
  EXPECT_EQ(vexowork.size, 20000);
  EXPECT_EQ(vEnqWorkspaceLimit(nullptr), 20000);
  vDefinePolygonWorkspace(4000);
  const WorkBlock polygons = workspacefindblock_(0);
  EXPECT_EQ(polygons.start, 4001);
  // The array already exists with 20000 words, so this is the third report and not a growth.
  limit(1, 30000);
  EXPECT_EQ(vexowork.size, 20000);
  EXPECT_EQ(messages.take(), (Reports{19, 19, 19}));
}

}  // namespace
}  // namespace vexo::test
