/// Drawing text on a recording device, and measuring what arrives.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "kernel/state/character_state.h"
#include "kernel/state/font_state.h"
#include "kernel/text/text.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"

namespace vexo::test {

inline constexpr float kClose = 0.01f;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return magnitude(arg.x - x) < kClose && magnitude(arg.y - y) < kClose;
}

MATCHER_P4(Spans, xmin, xmax, ymin, ymax, "") {
  *result_listener << "spans x " << arg.xmin << " to " << arg.xmax << ", y " << arg.ymin << " to " << arg.ymax;
  return testing::Value(arg.low(), IsAt(xmin, ymin)) && testing::Value(arg.high(), IsAt(xmax, ymax));
}

/// Forgets what the device has been sent so far, and draws.
inline void write(RecordingDevice& device, Point2 at, std::string_view text) {
  vMoveTo2D(at.x, at.y);
  device.clear();
  charsout_(text);
}

/// The box round the lines that the device has drawn; all zero if there are none.
inline Box2 ink(const RecordingDevice& device) {
  const std::vector<DrawnLine> lines = device.lines();
  Box2 box = lines.empty() ? Box2{} : Box2::spanning(lines[0].from, lines[0].to);
  for (const DrawnLine& line : lines) {
    box.widen(line.from);
    box.widen(line.to);
  }
  return box;
}

}  // namespace vexo::test
