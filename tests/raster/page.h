/// Starting and finishing a drawing on an image device.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/image.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {

inline constexpr int32_t kRedPixel = 0xFF0000;
inline constexpr int32_t kBluePixel = 0x0000FF;
// These two are indexes into the colour table, unlike the RGB values above.
inline constexpr int kRed = 2;
inline constexpr int kBlue = 7;

inline void setPaper(VPoint2D paper, int mode = 0) { vSetDrawingLimits(&paper, mode); }

// Can follow an unfinished drawing: the tests count on the nomination to end the earlier one.
inline void startImage(void (*nominate)(), const std::string& name, VPoint2D paper = {338, 254}) {
  nominate();
  vSetDeviceFilename(name.c_str(), 0);
  setPaper(paper);
}

// Closing comes first, because the file is complete only then.
inline Image finishImage(const std::string& name) {
  vCloseDevice();
  return loadImage(name);
}

inline void drawLine(float x1, float y1, float x2, float y2) {
  vMoveTo2D(x1, y1);
  vDrawLineTo2D(x2, y2);
}

}  // namespace vexo::test
