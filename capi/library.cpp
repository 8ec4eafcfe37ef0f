/// The C routines for the library's life cycle, its work array and its constants.
#include "capi/convert.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/system_constants.h"
#include "kernel/state/device_block.h"
#include "kernel/workspace/work_array.h"

using namespace vexo;

void vOpenVexo() { vexo_(); }

// The work array is released only after the closing routine has returned, so whatever that routine
// still uses there stays valid.
void vCloseVexo() {
  vexend_();
  freeWorkArray();
}

// Zero asks for the work array to be freed, a negative size goes on to be reported, and a positive
// one matters only above the present size. With 10000 words held, 8000 does nothing, while 20000
// grows the array and, if that succeeds, sets the limits to 1 and 20000.
void vSetWorkspaceLimit(int words) {
  constexpr int kFirstWord = 1;
  if (words == 0) {
    // Freeing is allowed when the library is closed or no work buffers exist. Otherwise the array
    // stays and an error is raised under this routine's name.
    if (vexo10_.libstate == LibraryState::Closed || !workBuffersExist()) return freeWorkArray();
    vexosc_(RoutineClass::AnyState, "vSetWorkspaceLimit");
    vexoer_(Message::WorkspaceInUse);
  } else if (words < 0 || (words > vexowork.size && growWorkArray(words))) {
    buflim_(&kFirstWord, &words);  // which reports a negative size
  }
}

// `words` may be null, as the value is also returned.
int vEnqWorkspaceLimit(int* words) {
  int first = 0;
  int last = 0;
  buflnq_(&first, &last);
  if (words) *words = last;
  return last;
}

void vSaveVexoState() { vexsav_(); }
void vRestoreVexoState(int mode) { vexres_(&mode); }

void vEnqVexoState(VVexoState* state) {
  // The count comes from the array itself, so resizing `words` in the struct needs no change here.
  const int count = std::size(state->words);
  *state = {};
  vexenq_(&state->state, state->words, &count);
}

// Designated initialisers must follow the order in which the struct declares its members. That is
// why the item numbers jump about, with item 2 after item 4; sorting the rows by number would not
// compile.
void vEnqImpAttribs(VImpAttribs* attributes) {
  *attributes = {.mostNegativeReal = vfsrnq_(1),
                 .largestReal = vfsrnq_(2),
                 .smallestPositiveReal = vfsrnq_(3),
                 .relativePrecision = vfsrnq_(4),
                 .wordsPerReal = vfsinq_(1),
                 .smallestInteger = vfsinq_(3),
                 .largestInteger = vfsinq_(4),
                 .bytesPerInteger = vfsinq_(2),
                 .bitsPerInteger = vfsinq_(27),
                 .allBitsMask = vfsinq_(28),
                 .count = vfsinq_(9),
                 .recordLengthFactor = vfsinq_(20),
                 .lowestUnit = vfsinq_(5),
                 .highestUnit = vfsinq_(6),
                 .deviceUnit = vfsinq_(7),
                 .savedDrawingUnit = vfsinq_(8),
                 .inputUnit = vfsinq_(21),
                 .outputUnit = vfsinq_(22),
                 .errorUnit = vfsinq_(23),
                 .messageUnit = vfsinq_(24),
                 .segmentUnit = vfsinq_(25),
                 .fontUnit = vfsinq_(26),
                 .iconUnit = vfsinq_(29),
                 .stateUnit = vfsinq_(30),
                 .platformCode = vfsinq_(31),
                 .reserved = vfsinq_(32),
                 .characterSet = vfsinq_(33),
                 .directorySeparator = vfscnq_(1)};
}
