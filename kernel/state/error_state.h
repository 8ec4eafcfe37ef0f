/// What decides how errors and traces are shown, and the names that appear in them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

/// A name is empty while there is none; none has trailing blanks.
struct CurrentNames {
  std::string device;        ///< at most six characters
  std::string_view routine;  ///< the exported routine that is running
  std::string_view outer;    ///< the routine on whose behalf it runs; see vexots_
};
inline CurrentNames currentnames_;

enum class ErrorMode : int32_t { Silent = -1, ErrorsOnly = 0, Everything = 1 };

inline constexpr int32_t kDefaultErrorLimit = 10;
inline constexpr int32_t kNoErrorLimit = -1;
inline constexpr int32_t kTrapOff = -1;

struct ErrorControl {
  std::array<int32_t, 12> history{};  ///< newest first; warnings are negative
  int32_t count = 0;                  ///< errors only
  int32_t limit = kDefaultErrorLimit;
  ErrorMode mode = ErrorMode::Everything;
  int32_t trap = kTrapOff;  ///< errors and warnings since the trap was set
  int32_t tracerMode = 0;   ///< of the routine trace; off unless positive

  constexpr bool pastLimit() const { return limit >= 0 && count > limit; }
};
inline ErrorControl errorcontrol_;

/// The driver-call trace.
struct TraceControl {
  int32_t unit = 0;
  int32_t detail = 0;       ///< above 0 the device's details and the clipping and masking limits are listed too
  int32_t traceSwitch = 0;  ///< 0 off; only 1 lists declined requests as failed
  bool relist = false;      ///< the device state is due again at the next segment
  bool clippingChanged = false;
  bool maskingChanged = false;
};
inline TraceControl tracecontrol_;

}  // namespace vexo
