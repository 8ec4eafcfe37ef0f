/// How the rendering settings treat a value that is out of range.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kernel/frame/errors.h"

namespace vexo {

/// `x` held within 0 and `highest`; NaN is 0.
constexpr float clampedTo(float highest, float x) { return x > 0 ? std::min(x, highest) : 0; }

/// Makes a code 0 when it is out of range, and says whether it was.
inline bool zeroIfOutside(int32_t lowest, int32_t highest, int32_t& code) {
  const bool outside = code < lowest || code > highest;
  if (outside) code = 0;
  return outside;
}

/// The same for several codes, with one warning for them all.
template <class... Codes>
void zeroOrWarn(Message warning, int32_t lowest, int32_t highest, Codes&... codes) {
  if ((0 + ... + zeroIfOutside(lowest, highest, codes)) > 0) warn(warning);
}

}  // namespace vexo
