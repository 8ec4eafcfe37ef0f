/// What the tests of the vector devices share: a fixture, a few shapes, and running another program.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "tests/support/judging.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {

enum StandardColour : int { kBlack = 1, kRed = 2, kGreen = 5, kBlue = 7 };

/// Any message that a test has not taken fails it.
class VectorDeviceTest : public testing::Test {
 protected:
  void TearDown() override {
    vCloseVexo();
    EXPECT_EQ(messages.take(), Reports{});
  }

  MessageCatcher messages;
};

inline void drawLine(float x1, float y1, float x2, float y2) {
  vMoveTo2D(x1, y1);
  vDrawLineTo2D(x2, y2);
}

inline void drawText(float x, float y, const std::string& text) {
  vMoveTo2D(x, y);
  vDisplayStr(text.c_str());
}

inline void fillBox(VLimits2D box) { vFillRect(0, 0, &box); }

inline void setPaper(VPoint2D size, int mode = 0) { vSetDrawingLimits(&size, mode); }

/// A square from 10 to 40 with a triangular hole in its middle.
inline void fillSquareWithHole() {
  VPoint2D square[] = {{10, 10}, {40, 10}, {40, 40}, {10, 40}};
  VPoint2D hole[] = {{20, 20}, {30, 20}, {25, 30}};
  const VPolyline2D polygons[] = {{4, square}, {3, hole}};
  vFillPolygonSet2D(0, 0, 0, 2, polygons);
}

}  // namespace vexo::test
