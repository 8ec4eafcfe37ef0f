/// Opening and closing Vexo so that a run with any error or warning counts as failed.
#pragma once

#include "vexo.h"

namespace bench {

inline void openVexo() {
  vOpenVexo();
  vSetErrorTrap(1);
}

inline bool closeVexo() {
  int reports = 0;
  vCloseDevice();
  vEnqNumberOfErrors(&reports);
  vCloseVexo();
  return reports == 0;
}

}  // namespace bench
