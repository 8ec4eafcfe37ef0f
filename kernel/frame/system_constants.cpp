/*
 * Answers enquiries about the machine and the unit numbers by switching on the item number. Unit
 * numbers are read from unitnumbers_ at each call, so the answers follow changes made there.
 */
#include "kernel/frame/system_constants.h"

#include <climits>

#include "kernel/geometry/numeric.h"
#include "kernel/io/channel.h"
#include "kernel/state/library_state.h"

namespace vexo {

int32_t vfsinq_(int32_t item) {
  constexpr int32_t kWordBytes = sizeof(int32_t);
  constexpr int32_t kPlatformCode = 43;
  // These items go to the channel code before the switch, which therefore has no cases for them.
  if (item >= 10 && item <= 19) return channelConstant(item);
  switch (item) {
    case 1: return sizeof(float) / kWordBytes;
    case 2: return kWordBytes;
    case 3: return -kLargestInteger;
    case 4: return kLargestInteger;
    case 5: return kLowestUnit;
    case 6: return kHighestUnit;
    case 7: return unitnumbers_.ndevic;
    case 8: return unitnumbers_.nsavdf;
    case 9: return 1000;
    case 20: return kWordBytes;  // record lengths are counted in bytes
    case 21: return kStandardInputUnit;
    case 22: return kStandardOutputUnit;
    case 23: return unitnumbers_.nfertr;
    case 24: return unitnumbers_.nfmess;
    case 25: return unitnumbers_.nfsdf;
    case 26: return unitnumbers_.nffont;
    // Bits in an integer word: 4 bytes of 8 bits give 32.
    case 27: return kWordBytes * CHAR_BIT;
    // All bits set, which reads as -1 in a signed word.
    case 28: return ~0;
    case 29: return unitnumbers_.nficon;
    case 30: return unitnumbers_.nfstat;
    case 31: return kPlatformCode;
    case 33: return 1;  // the character set is Latin-1
    // Item 32 ends here too, although it lies within the range of item numbers.
    default: return 0;
  }
}

float vfsrnq_(int32_t item) {
  switch (item) {
    case 1: return -kLargestReal;
    case 2: return kLargestReal;
    case 3: return kSmallestPositiveReal;
    case 4: return kRelativeTolerance;
    default: return 0;
  }
}

char vfscnq_(int32_t item) { return item == 1 ? '/' : ' '; }

}  // namespace vexo
