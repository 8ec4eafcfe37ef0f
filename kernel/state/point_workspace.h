/// The control block of point capture.
#pragma once

#include <cstdint>

namespace vexo {

enum class PointMode : int32_t {
  Overflowed = -1,  ///< capture stopped because the workspace was full
  Off = 0,
  User = 1,         ///< points are taken before the transformation
  Transformed = 2,  ///< after it, before clipping
};

struct PointWorkspace {
  PointMode mode = PointMode::Off;
  int32_t count = 0;  ///< points held
  int32_t slot = 0;   ///< of the block in the work array's buffer table; 0 for none

  /// What a nomination does: the points go, the block stays.
  void stopAndDiscard() {
    mode = PointMode::Off;
    count = 0;
  }
};
inline PointWorkspace pointworkspace_;

}  // namespace vexo
