/// What the tests of lines, attributes and transformations share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "kernel/store/store_request.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"

namespace vexo::test {

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

using Ops = std::vector<DriverOp>;

inline float distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Projects p onto the line and clamps the result to the segment, so beyond an end the distance is
// that to the end point. For p = (5, 3) and a line from (0, 0) to (4, 0), t is 20 / 16, clamped to
// 1, and the distance is about 3.16. A line of no length takes t = 0, which avoids 0 / 0.
inline float distanceToLine(Point2 p, Point2 from, Point2 to) {
  const Point2 d = to - from;
  const float t = dot(d, d) == 0 ? 0 : std::clamp(dot(p - from, d) / dot(d, d), 0.0f, 1.0f);
  return distance(p, from + d * t);
}

/// The tolerance allows for the default viewport, which shrinks by a hundred-thousandth.
inline testing::AssertionResult isAt(Point2 actual, Point2 expected, float tolerance = 0.005f) {
  // A NaN coordinate makes this comparison false, so such a point fails.
  if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "at " << actual.x << ", " << actual.y << " and not " << expected.x << ", "
                                     << expected.y;
}

// Order and direction count: a line drawn from its other end fails. The size is asserted first
// because the loop indexes both lists; a mismatch leaves this helper, but the calling test goes
// on.
inline void expectLines(const RecordingDevice& device, const std::vector<DrawnLine>& expected) {
  const std::vector<DrawnLine> drawn = device.lines();
  ASSERT_EQ(drawn.size(), expected.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_TRUE(isAt(drawn[i].from, expected[i].from)) << "start of line " << i;
    EXPECT_TRUE(isAt(drawn[i].to, expected[i].to)) << "end of line " << i;
  }
}

inline void drawLine(Point2 from, Point2 to) {
  vMoveTo2D(from.x, from.y);
  vDrawLineTo2D(to.x, to.y);
}

inline void setWindow(VLimits2D limits) { vSetWindow2D(&limits); }
inline void setMask(VLimits2D limits) { vSetMask2D(&limits); }
inline void setDashes(VBrokenLine pattern) { vDashed(&pattern); }

/// Stands in for a recording segment store, and keeps what is posted to it.
class StoreListener {
 public:
  struct Request {
    StoreOp op;
    int32_t value;
    std::vector<int32_t> ints;
    std::vector<float> reals;
  };
  // Static because keep is called without an object. It isn't emptied between listeners, so look
  // at the latest requests, not at the total.
  static inline std::vector<Request> requests;

 private:
  static void keep(const StoreRequest& r) {
    // Copies the numbers into vectors of its own, so that they can be read after the call has
    // ended.
    requests.push_back({r.op, r.value, {r.ints.begin(), r.ints.end()}, {r.reals.begin(), r.reals.end()}});
  }
  // Members are initialised in this order, so the hook is in place before the kind says that there
  // is a store to post to.
  ScopedValue<StoreHook> hook_{storehook_, keep};
  ScopedValue<StoreKind> kind_{segstorestate_.kind, StoreKind::Memory};
};

}  // namespace vexo::test
