/// A fixture for tests that draw in a window and look at it.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/desktop.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {

// Opens the library on a started desktop before each test, and afterwards fails the test for any
// message it has not taken; the static helpers act on whichever device is nominated.
inline constexpr int32_t kRedPixel = 0xFF0000;
inline constexpr int32_t kGreenPixel = 0x00FF00;
inline constexpr int32_t kBluePixel = 0x0000FF;
// Indices into the library's colour table, not to be mixed with the RGB values above, which
// screenshots hold.
enum ColourIndex { kBlack = 1, kRed = 2, kGreen = 5, kBlue = 7, kWhite = 10 };

class WindowFixture : public testing::Test {
 protected:
  void SetUp() override {
    startDesktop();
    vOpenVexo();
  }
  void TearDown() override {
    EXPECT_EQ(messages.take(), Reports{});
    vCloseVexo();
  }

  static Image look() {
    vFlushGraphics();
    return screenshot();
  }

  static void fill(int colour, VLimits2D box) {
    vSetLineColour(colour);
    vFillRect(0, 0, &box);
  }

  static void line(float x1, float y1, float x2, float y2) {
    vMoveTo2D(x1, y1);
    vDrawLineTo2D(x2, y2);
  }

  MessageCatcher messages;
};

}  // namespace vexo::test
