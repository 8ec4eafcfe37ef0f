// The C enquiries of the 2D families hand back, field for field, what the C setters were given.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"

namespace vexo::test {
namespace {

// Each test starts the device, calls setters and reads the values back through the matching
// enquiries.
class CEnquiries : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the catcher still holds whatever the test
  // caused. One unexpected message fails the test.
  ~CEnquiries() override { EXPECT_EQ(messages.take(), Reports{}); }

  RecordingDevice device;
  MessageCatcher messages;
};

TEST_F(CEnquiries, LineAttributesComeBackAsTheyWereSet) {
  device.start();
  vSetLineEnd(2);
  vSetLineWidthMode(0);
  vSetLineWidthScaling(1.75f);
  vSetBrokenLine(3);
  vSetLineVis(0);
  // Values that none of the setters was given, so an enquiry that stores nothing is noticed.
  int end = -1, mode = -1, broken = -1, visible = -1;
  float scaling = 0;
  vEnqLineEnd(&end);
  vEnqLineWidthMode(&mode);
  vEnqLineWidthScaling(&scaling);
  vEnqBrokenLine(&broken);
  vEnqLineVis(&visible);
  // The reals are compared exactly, which works because 1.75 and the lengths below have exact
  // binary forms and come back unconverted.
  EXPECT_EQ(std::tie(end, mode, scaling, broken, visible), std::tuple(2, 0, 1.75f, 3, 0));

  const VBrokenLine dashed = {2, 9.5f, 3.25f, 0.75f};
  vDashed(&dashed);
  VBrokenLine back{};
  vDasenq(&back);
  EXPECT_EQ(std::tie(back.kind, back.length1, back.length2, back.length3), std::tuple(2, 9.5f, 3.25f, 0.75f));
}

TEST_F(CEnquiries, HatchStylesAndPolygonListsComeBackAsTheyWereSet) {
  device.start();
  const VHatchStyle hatch = {3.5f, 25, 1.25f, 0.5f, 70, 1};
  vDefineHatchStyle(20, &hatch);
  VHatchStyle back{};
  vEnqHatchStyle(20, &back);
  EXPECT_EQ(std::tie(back.spacing, back.angle, back.param1, back.param2, back.param3, back.flag),
            std::tuple(3.5f, 25.f, 1.25f, 0.5f, 70.f, 1));

  // The polygon workspace is taken from the work array, so the array has to be large enough first.
  vSetWorkspaceLimit(20000);
  vDefinePolygonWorkspace(4000);
  const int window[] = {4, 9, 2};
  const int mask[] = {7, 5};
  vSetPolygonWindow(window, 3);
  vSetPolygonMask(mask, 2);
  std::array<int, 3> windowBack{}, maskBack{};
  int windowLength = 0, maskLength = 0;
  // There is room for two of the three numbers. The length still reports all three, while the
  // array receives 4 and 9 and its last element stays 0.
  vEnqPolygonWindowList(windowBack.data(), 2, &windowLength);
  // The opposite case: more room than numbers, so the spare element stays 0.
  vEnqPolygonMaskList(maskBack.data(), 3, &maskLength);
  EXPECT_EQ(std::tie(windowLength, maskLength), std::tuple(3, 2));
  EXPECT_EQ(windowBack, (std::array{4, 9, 0}));
  EXPECT_EQ(maskBack, (std::array{7, 5, 0}));
}

TEST_F(CEnquiries, ViewportMaskAndTextBlockComeBackAsTheyWereSet) {
  device.start();
  vSetViewportMode(2);
  const VLimits2D user = {-5, 130, -8, 125}, picture = {6, 190, 9, 170};
  vSetViewport2D(&user, &picture);
  // All four limits differ, so a swapped pair would show in the comparison below.
  const VLimits2D mask = {44, 62, 36, 55};
  vSetMask2D(&mask);
  vSetStrUnderscore(1);
  vSetInterlineSpace(1.5f);
  vStartTextBlock(28, 83);

  int viewportMode = -1, maskMode = -1, underscore = -1;
  VLimits2D userBack{}, pictureBack{};
  float maskBack[4] = {};
  float x = 0, y = 0, interline = 0;
  vEnqViewportMode(&viewportMode);
  vEnqViewport2D(&userBack, &pictureBack);
  vEnqMaskState(&maskMode, maskBack);
  vEnqStrUnderscore(&underscore);
  vEnqTextBlockAttribs(&x, &y, &interline);
  // The mask state is 1 although no call here set it by itself: giving the mask switched it on.
  EXPECT_EQ(std::tie(viewportMode, maskMode, underscore), std::tuple(2, 1, 1));
  EXPECT_EQ(std::tie(userBack.xmin, userBack.xmax, userBack.ymin, userBack.ymax), std::tuple(-5.f, 130.f, -8.f, 125.f));
  EXPECT_EQ(std::tie(pictureBack.xmin, pictureBack.xmax, pictureBack.ymin, pictureBack.ymax),
            std::tuple(6.f, 190.f, 9.f, 170.f));
  // The array holds the limits in the order xmin, xmax, ymin, ymax.
  EXPECT_EQ(std::tie(maskBack[0], maskBack[1], maskBack[2], maskBack[3]), std::tuple(44.f, 62.f, 36.f, 55.f));
  EXPECT_EQ(std::tie(x, y, interline), std::tuple(28.f, 83.f, 1.5f));

  // Blanks inside the text count and those at its end do not, which leaves 4 of the 7 characters.
  EXPECT_EQ(vTrueLen("ab c  "), 4);
  EXPECT_EQ(vTrueLen(""), 0);
}

}  // namespace
}  // namespace vexo::test
