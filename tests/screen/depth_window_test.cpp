// Areas and wide lines in space on the graphics window, judged by the same program on EPS.

#include <gtest/gtest.h>

#include "tests/fill/space_scenes.h"
#include "tests/screen/windows.h"

namespace vexo::test {
namespace {

class SpaceOnTheWindow : public WindowFixture, public testing::WithParamInterface<Scene> {};

TEST_P(SpaceOnTheWindow, CoversWhatEpsCovers) {
  drawOn(nominateEps, "scene.eps", GetParam().draw);
  EXPECT_EQ(vMwinp(0, 0), 0);
  vSetDrawingLimits(&kPaper, 0);
  GetParam().draw();
  const Image seen = look();
  // The window has 4 pixels to the millimetre, and a pixel more each way for its far edges; Ghostscript rounds the
  // page's size its own way. So the shares of the page that are covered are compared.
  const Image judge = rendered("scene.eps", 4 * 25.4);
  const auto share = [](const Image& image) { return static_cast<double>(ink(image)) / (image.width * image.height); };
  ASSERT_GT(ink(judge), 20000);
  EXPECT_NEAR(share(seen), share(judge), 0.01 * share(judge));
  messages.take();  // points off the page are warned of, as on every device
}

INSTANTIATE_TEST_SUITE_P(Scenes, SpaceOnTheWindow, testing::ValuesIn(kScenes),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vexo::test
