/// Reporting errors and warnings by number.
#pragma once

#include <cstdint>

#include "kernel/frame/message_numbers.h"
#include "kernel/geometry/numeric.h"

namespace vexo {

/// Shows and records a report: an error when the number is positive, a warning when it is negative.
void reportNumber(int32_t number);

/// Told of every report once it has been recorded, whether or not it was shown.
inline void (*reportObserver)(int32_t number) = nullptr;

/// A program's stream has been closed: when it was the error file, messages go back to where they went at opening.
void errorUnitClosed(int32_t unit);

inline void vexoer_(Message error) { reportNumber(codeOf(error)); }
inline void warn(Message warning) { reportNumber(-codeOf(warning)); }

/// The magnitude of an argument that should not be negative, with a warning if it was.
template <typename Number>
Number absOrWarn(Number value, Message warning) {
  if (value < 0) warn(warning);
  return magnitude(value);
}

/// An argument that should lie in a range; one that does not gives a warning and counts as `lowest`.
inline int32_t inRangeOrWarn(int32_t value, int32_t lowest, int32_t highest, Message warning) {
  if (value >= lowest && value <= highest) return value;
  warn(warning);
  return lowest;
}

/// A mode argument from `first` to `last`; any other gets the warning and gives `fallback`.
template <typename Mode>
Mode modeOrWarn(int32_t value, Mode first, Mode last, Mode fallback, Message warning) {
  if (value >= codeOf(first) && value <= codeOf(last)) return static_cast<Mode>(value);
  warn(warning);
  return fallback;
}

}  // namespace vexo
