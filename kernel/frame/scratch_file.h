/// Direct-access scratch files, whose unit variable is negative while they are not open.
#pragma once

#include <cstdint>

#include "kernel/io/units.h"

namespace vexo {

/// Opens the file on the wanted unit, or on a free one when that is negative, unless it is open already.
[[nodiscard]] inline bool openScratchFile(int32_t& unit, int32_t wanted, int32_t recordWords) {
  if (unit >= 0) return true;
  if (vfopnf_(wanted, "", FileStatus::Scratch, FileAccess::Direct, FileForm::Unformatted, recordWords) != 0)
    return false;
  unit = wanted;
  return true;
}

inline void deleteScratchFile(int32_t& unit) {
  if (unit >= 0) vfclf_(unit, CloseMode::Delete);
  unit = -1;
}

}  // namespace vexo
