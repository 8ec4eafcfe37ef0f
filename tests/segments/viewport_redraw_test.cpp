// A segment redrawn under another viewport: the widths, dashes and hatches that a live drawing under it would have.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/image.h"
#include "tests/support/message_catcher.h"
#include "vexo.h"

namespace vexo::test {
namespace {

constexpr VPoint2D kPaper = {300, 200};
constexpr VLimits2D kUser = {0, 100, 0, 100};
constexpr VLimits2D kSmall = {10, 110, 10, 110};
constexpr VLimits2D kLarge = {10, 190, 10, 190};

void line(float x1, float y1, float x2, float y2) {
  vMoveTo2D(x1, y1);
  vDrawLineTo2D(x2, y2);
}

/// Attributes set under the small viewport, which keep their size on the paper when it changes.
void setAttributes() {
  const VLineStyle dashedAndWide = {1, 2, 1, 0.9f, 0, 0};
  vDefineLineStyle(5, &dashedAndWide);
  vSetLineWidth(0.6f);
}

void drawScene() {
  line(5, 5, 60, 40);  // at the width set
  vSetLineWidth(0);
  line(5, 45, 60, 80);  // the thinnest
  vSetBrokenLine(1);
  line(5, 90, 90, 90);
  vSetBrokenLine(0);
  vSetLineStyle(5);
  line(70, 5, 95, 60);
  const VLimits2D box = {65, 95, 65, 85};
  vFillRect(9, 0, &box);
}

Image drawn(const std::string& name, void (*draw)()) {
  vPng();
  vSetDeviceFilename(name.c_str(), 0);
  vSetDrawingLimits(&kPaper, 0);
  vSetViewport2D(&kUser, &kSmall);
  setAttributes();
  draw();
  vCloseDevice();
  return loadImage(name);
}

struct Store {
  const char* name;
  int words;  ///< of the workspace; 0 for a scratch file
};

class RedrawUnderAnotherViewport : public testing::TestWithParam<Store> {
 protected:
  void TearDown() override {
    vCloseVexo();
    EXPECT_EQ(messages_.take(), Reports{});
  }
  MessageCatcher messages_;
};

TEST_P(RedrawUnderAnotherViewport, GivesTheLiveDrawingUnderThatViewport) {
  static int words;
  words = GetParam().words;
  const Image live = drawn("live.png", [] {
    vSetViewport2D(&kUser, &kLarge);
    drawScene();
  });
  const Image redrawn = drawn("redrawn.png", [] {
    if (words > 0) {
      vSetWorkspaceLimit(2 * words);
      vDefineSegWorkspace(words);
    }
    vSetSegMode(2);
    vOpenSeg(1);
    drawScene();
    vCloseSeg();
    vSetSegVis(1, 0);  // erased, so that only the redraw is left on the page
    vSetViewport2D(&kUser, &kLarge);
    vSetSegVis(1, 1);
    vDrawSeg(1);
  });
  EXPECT_LT(live.count(kWhitePixel), live.width * live.height);
  EXPECT_EQ(largestDifference(redrawn, live), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, RedrawUnderAnotherViewport, testing::Values(Store{"file", 0}, Store{"memory", 100000}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vexo::test
