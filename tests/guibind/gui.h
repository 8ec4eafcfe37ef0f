/// Calling the bindings without a variable for every constant.
#pragma once

#include "tests/support/desktop.h"
#include "vexo_fortran.h"

namespace vexo::test {

/// The address of a value, good until the end of the statement.
template <typename Value>
const Value* in(const Value& value) {
  return &value;
}

inline constexpr int kWindowLeft = 100;
inline constexpr int kWindowTop = 50;

/// Opens the master window on a desktop of its own, and returns its identifier.
inline int openMaster(int width, int height) {
  startDesktop();
  const int master = igetnextidentifier_();
  regminimum_(&width, &height);
  openmaster_(&kWindowLeft, &kWindowTop);
  return master;
}

inline int addFrame(int x = 0, int y = 0, int width = 0, int height = 0) {
  int frame = -1;
  regposition_(&x, &y);
  graphicsframe_(in(0), &width, &height, &frame);
  return frame;
}

}  // namespace vexo::test
