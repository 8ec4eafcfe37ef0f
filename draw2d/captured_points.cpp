/*
 * Hands captured points back as polylines, and finds where a polyline passes a given coordinate
 * value. pntbuf_ sizes the workspace and pntswi_ chooses the mode, while the count in
 * pointworkspace_ tells pt2enq_ how many points wait. Interpolation works on the caller's own
 * arrays and does not use that workspace.
 */
#include "draw2d/captured_points.h"

#include "kernel/capture/point_capture.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/workspace/work_array.h"
#include "vexo_fortran.h"

namespace vexo {
namespace {

/// A segment that spans less than this is crossed at its end.
constexpr float kShortestSpan = 1e-6f;

void definePointWorkspace(int32_t words) {
  PointWorkspace& workspace = pointworkspace_;
  if (words < 0) return vexoer_(Message::NegativeWorkspaceSize);
  if (workbuffers_.first == 0) return vexoer_(Message::NoWorkspace);
  // Size zero discards the points, a first size allocates a block, and a later one resizes it, but
  // only if the points already held still fit.
  if (words == 0) {
    workspacefreeblock_(workspace.slot);
    workspace.count = 0;
  } else if (workspace.slot == 0) {
    workspace.slot = allocateWorkBlock(words).slot;
    if (workspace.slot == 0) vexoer_(Message::WorkspaceFull);
  } else if (workspace.count * kWordsPerCapturedPoint > words) {
    vexoer_(Message::WorkspaceBelowContents);
  } else if (workspaceresizeblock_(workspace.slot, words) != words) {
    vexoer_(Message::WorkspaceNotResized);
  }
}

void setPointMode(PointMode mode) {
  // Points of two modes must not mix, so a change to another active mode starts afresh. Switching
  // off keeps them for collection; switching on again after that discards them.
  if (mode != PointMode::Off && mode != pointworkspace_.mode) pointworkspace_.count = 0;
  pointworkspace_.mode = mode;
  vexo10_.arcmode = 0;  // a device's arc would leave no points
}

}  // namespace

CaptureTotals returnCapturedPoints(const ResultArrays& points, int32_t maxPoints, int32_t* lengths, int32_t maxLines) {
  CaptureTotals totals{.points = pointworkspace_.count};
  // A move at the very end begins a line that has no segment, so it is not counted.
  if (totals.points > 0 && !capturedPoint(totals.points - 1).drawn) --totals.points;

  for (int32_t i = 0; i < pointworkspace_.count && i < maxPoints; ++i) points.store(i, capturedPoint(i).point);
  for (int32_t first = 0, next = 1; next <= totals.points; ++next) {
    // A line ends before the next point reached by a move, or at the total. Move, draw, draw,
    // move, draw gives lengths 3 and 2.
    if (next < totals.points && capturedPoint(next).drawn) continue;
    // Lines beyond the caller's array are still counted, so the total shows how much room was
    // needed.
    if (totals.lines < maxLines) lengths[totals.lines] = next - first;
    ++totals.lines;
    first = next;
  }
  return totals;
}

std::vector<Point3> interpolatePolyline(const CoordinateArrays& polyline, int32_t count, int32_t& axis, float value,
                                        int32_t maxCrossings) {
  if (count < 0) vexoer_(Message::NegativePointCount);
  if (count == 1) vexoer_(Message::OnePointToInterpolate);
  if (count < 2) return {};
  if (axis < 1 || axis > (polyline.z ? 3 : 2)) {
    warn(Message::BadInterpolationAxis);
    // `axis` belongs to the caller, who sees the replacement; pt2int_ depends on it to pick the
    // other coordinate.
    axis = 1;
  }
  const float* const along = axis == 1 ? polyline.x : axis == 2 ? polyline.y : polyline.z;
  const std::vector<Point3> points = readPoints(polyline, count);
  std::vector<Point3> crossings;
  for (size_t i = 1; i < points.size(); ++i) {
    const float from = along[i - 1];
    const float to = along[i];
    // The upper end of a segment counts and the lower does not, so a line passing through a vertex
    // at the value crosses once: 0, 5, 10 at value 5 gives one crossing, from the first segment. A
    // peak that just touches the value gives two, a dip none, and a level segment none.
    if (!(from < value && value <= to) && !(to < value && value <= from)) continue;
    // Tested only once a further crossing is found, so exactly `maxCrossings` of them raise no
    // warning.
    if (std::ssize(crossings) >= maxCrossings) {
      warn(Message::TooManyCrossings);
      break;
    }
    // The share of the way along the segment: from 2 to 6, the value 3 gives 0.25.
    const float t = magnitude(to - from) >= kShortestSpan ? (value - from) / (to - from) : 1;
    crossings.push_back(points[i] * t + points[i - 1] * (1 - t));
  }
  return crossings;
}

}  // namespace vexo

using namespace vexo;

void pntbuf_(const int* words) {
  vexosc_(RoutineClass::AnyState, "vDefinePointWorkspace");
  definePointWorkspace(*words);
}

void pntswi_(const int* mode) {
  vexosc_(RoutineClass::Picture, "vSetPointMode");
  constexpr int kDiscard = -1;
  // Checked before the cast below, which would accept any number as a mode.
  if (*mode < kDiscard || *mode > codeOf(PointMode::Transformed)) {
    vexoer_(Message::BadPointMode);
  } else if (*mode == kDiscard) {
    // Drops the points but leaves the mode, so capture can go on.
    pointworkspace_.count = 0;
  } else {
    setPointMode(static_cast<PointMode>(*mode));
  }
}

void pntenq_(int* mode) {
  vexosc_(RoutineClass::Picture, "vEnqPointMode");
  *mode = codeOf(pointworkspace_.mode);
}

void pt2enq_(int* lengths, const int* maxLines, float* x, float* y, const int* maxPoints, int* pointCount,
             int* lineCount) {
  vexosc_(RoutineClass::Picture, "vReturnInternalPoints2D");
  const CaptureTotals totals = returnCapturedPoints({x, y}, *maxPoints, lengths, *maxLines);
  *pointCount = totals.points;
  *lineCount = totals.lines;
}

void pt2int_(int* mode, const float* value, float* results, const int* maxResults, int* resultCount, const float* x,
             const float* y, const int* count) {
  vexosc_(RoutineClass::Picture, "vInterpolateData2D");
  const std::vector<Point3> crossings = interpolatePolyline({x, y}, *count, *mode, *value, *maxResults);
  // Must follow the interpolation, which may have reset `*mode` to 1.
  const auto other = *mode == 1 ? &Point3::y : &Point3::x;
  for (const Point3& crossing : crossings) *results++ = crossing.*other;
  *resultCount = static_cast<int>(crossings.size());
}
