/*
 * Keeps three status words and three four-number versions that callers set, and hands the words
 * back singly or together with the library state.
 */
#include <algorithm>
#include <array>

#include "kernel/frame/entry_check.h"
#include "kernel/state/device_block.h"
#include "kernel/state/library_state.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Numbers 1 to 3 pick elements 0 to 2; any other, such as 7, falls back to element 0, for writing
// as well as reading.
int32_t& companionWord(int number) { return companionstate_[number >= 1 && number <= 3 ? number - 1 : 0]; }

void setVersion(int (&block)[4], const std::array<int, 4>& version) { std::ranges::copy(version, block); }

}  // namespace

int bandversion500_[4];
int bandversion1000_[4];
int bandversion1600_[4];

void setbandversion500_(const int* majorNumber, const int* minorNumber, const int* suffix, const int* patch) {
  setVersion(bandversion500_, {*majorNumber, *minorNumber, *suffix, *patch});
}

void setbandversion1000_(const int* majorNumber, const int* minorNumber, const int* suffix, const int* patch) {
  setVersion(bandversion1000_, {*majorNumber, *minorNumber, *suffix, *patch});
}

void setbandversion1600_(const int* majorNumber, const int* minorNumber, const int* suffix, const int* patch) {
  setVersion(bandversion1600_, {*majorNumber, *minorNumber, *suffix, *patch});
}

void vf19vs_(const int* word, const int* value) { companionWord(*word) = *value; }

void vf19vq_(const int* word, int* value) { *value = companionWord(*word); }

void vexenq_(int* state, int* items, const int* n) {
  vexosc_(RoutineClass::AnyState, "vEnqVexoState");
  // Read after the entry check, which may open the library and so clear these words. The order is
  // 1, 3, 2, and a count of 5 copies three items while -1 copies none.
  const std::array words = {companionWord(1), companionWord(3), companionWord(2)};
  *state = codeOf(vexo10_.libstate);
  std::copy_n(words.begin(), std::clamp<int>(*n, 0, words.size()), items);
}
