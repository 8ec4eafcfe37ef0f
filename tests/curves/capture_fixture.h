/// A fixture that captures the points that the library generates.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {

using Polyline = std::vector<VPoint2D>;

inline int countOf(const Polyline& points) { return static_cast<int>(points.size()); }

inline testing::AssertionResult near(VPoint2D point, double x, double y, double tolerance = 1e-4) {
  if (std::hypot(point.x - x, point.y - y) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << point.x << ", " << point.y << ") is not (" << x << ", " << y << ")";
}

class Capture : public testing::Test {
 protected:
  static constexpr int kRoom = 140000;

  Capture() {
    vSetWorkspaceLimit(5 * kRoom);
    vDefinePointWorkspace(4 * kRoom);
    device.start();
    vSetPointMode(V_POINTS_BEFORE_TRANSFORM);
    // The points are what is tested, wherever they fall, so the device need not hear of them.
    vSetLineVis(0);
  }
  ~Capture() override { EXPECT_EQ(messages.take(), Reports{}); }

  /// The polylines captured so far, which are then discarded.
  static std::vector<Polyline> take() {
    Polyline points(kRoom);
    VPolyline2D lines[20];
    int pointCount = 0, lineCount = 0;
    const int filled = vReturnInternalPoints2D(kRoom, points.data(), 20, lines, &pointCount, &lineCount);
    std::vector<Polyline> taken;
    for (int i = 0; i < filled; ++i) taken.emplace_back(lines[i].points, lines[i].points + lines[i].count);
    vSetPointMode(-1);
    return taken;
  }

  static Polyline takeOne() {
    const std::vector<Polyline> taken = take();
    EXPECT_EQ(taken.size(), 1u);
    return taken.at(0);
  }

  MessageCatcher messages;
  RecordingDevice device;
};

}  // namespace vexo::test
