/// Keeps the points that pass through the pipeline in the point workspace.
#pragma once

#include <cstdint>

#include "kernel/geometry/point.h"
#include "kernel/state/point_workspace.h"

namespace vexo {

/// x, y, z and the pen flag.
inline constexpr int32_t kWordsPerCapturedPoint = 4;

struct CapturedPoint {
  Point3 point;
  bool drawn;  ///< reached by a draw; otherwise it begins a polyline
};

/// Appends a point, if there is a workspace and capture is on. A move that follows a move replaces it.
/// The caller chooses the coordinates by pointworkspace_.mode.
void pointbuffer_(Point3 point, bool drawn);

/// One of the pointworkspace_.count points held, counted from 0.
CapturedPoint capturedPoint(int32_t index);

}  // namespace vexo
