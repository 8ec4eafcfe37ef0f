/*
 * Captured points, interpolation in data and colour definitions are tested through the library's
 * public calls. The point tests draw short horizontal polylines, change the capture mode or the
 * workspace, and examine what comes back. The colour tests define a colour in one model and
 * enquire it in another, with a recording device whose answers can be controlled. Reports must be
 * taken within a test, because the destructors of both fixtures expect none to remain.
 */
#include "tests/curves/capture_fixture.h"

namespace vexo::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Points = Capture;

int pointMode() {
  // The value 99 is not a mode the tests expect, so an enquiry that writes nothing is noticed.
  int mode = 99;
  vEnqPointMode(&mode);
  return mode;
}

void polylineOf(int points, float y) {
  vMoveTo2D(0, y);
  for (int i = 1; i < points; ++i) vDrawLineBy2D(1, 0);
}

TEST_F(Points, ComeBackAsPolylinesWithoutLoneMoves) {
  // A move without a line after it yields no polyline, so neither this point nor (88, 88) may
  // appear.
  vMoveTo2D(77, 77);
  polylineOf(4, 1);
  polylineOf(5, 2);
  polylineOf(6, 3);
  vMoveTo2D(88, 88);
  const struct {
    int maxPoints, maxLines, filled;
  } cases[] = {{15, 3, 3}, {10, 30, 2}, {30, 1, 1}, {3, 3, 0}, {30, 0, 0}, {0, 30, 0}, {-1, -1, 0}};
  // Only whole polylines are returned: room for 10 points holds the first two with 4 + 5 = 9, and
  // room for 3 holds none. The totals are 15 and 3 in any case, so a caller can learn from them
  // how much room is needed.
  for (const auto [maxPoints, maxLines, filled] : cases) {
    Polyline points(std::max(maxPoints, 0));
    std::vector<VPolyline2D> lines(std::max(maxLines, 0));
    int pointCount = 0, lineCount = 0;
    EXPECT_EQ(vReturnInternalPoints2D(maxPoints, points.data(), maxLines, lines.data(), &pointCount, &lineCount),
              filled);
    EXPECT_EQ(pointCount, 15);
    EXPECT_EQ(lineCount, 3);
    for (int i = 0, first = 0; i < filled; first += lines[i++].count) {
      ASSERT_EQ(lines[i].count, 4 + i);
      // The lines point into the caller's own array, one directly after the other, so that array
      // must outlive them.
      ASSERT_EQ(lines[i].points, &points[first]);
      EXPECT_TRUE(near(lines[i].points[3 + i], 3 + i, 1 + i));
    }
  }
}

TEST_F(Points, AreTakenBeforeOrAfterTheTransformation) {
  vShift2D(10, 20);
  polylineOf(2, 1);
  // Setting the mode that is already in force keeps the points captured so far.
  vSetPointMode(1);
  EXPECT_EQ(pointMode(), V_POINTS_BEFORE_TRANSFORM);
  EXPECT_TRUE(near(takeOne()[1], 1, 1));

  polylineOf(9, 9);
  // The nine points just drawn are not kept when the kind of capture changes.
  vSetPointMode(V_POINTS_AFTER_TRANSFORM);
  EXPECT_EQ(pointMode(), V_POINTS_AFTER_TRANSFORM);
  polylineOf(2, 1);
  // Mode 0 stops the capture but keeps its points, and the unknown mode 3 is reported without
  // disturbing them. What remains is the line whose second point is (1 + 10, 1 + 20).
  vSetPointMode(0);
  polylineOf(9, 9);
  vSetPointMode(3);
  EXPECT_EQ(messages.take(), Reports{224});
  EXPECT_TRUE(near(takeOne()[1], 11, 21));
}

TEST_F(Points, StopWhenTheWorkspaceIsFullAndSurviveResizing) {
  vDefinePointWorkspace(15);
  // Only three of the six points fit. The mode then reads -1, and those three must survive the
  // requests for other sizes that follow.
  polylineOf(6, 1);
  EXPECT_EQ(pointMode(), -1);
  vDefinePointWorkspace(11);
  vDefinePointWorkspace(6 * kRoom);
  vDefinePointWorkspace(-1);
  vDefinePointWorkspace(12);
  EXPECT_EQ(messages.take(), (Reports{38, 31, 30, 29}));
  EXPECT_EQ(countOf(takeOne()), 3);

  vSetPointMode(1);
  polylineOf(2, 1);
  // After a size of 0 nothing is captured, neither the line already drawn nor the next one.
  vDefinePointWorkspace(0);
  vDefinePointWorkspace(6 * kRoom);
  polylineOf(2, 1);
  EXPECT_EQ(messages.take(), Reports{38});
  EXPECT_TRUE(take().empty());
}

TEST(PointWorkspace, NeedsAWorkArray) {
  MessageCatcher messages;
  // No workspace limit has been set here, unlike in the fixture, so both requests are refused.
  vDefinePointWorkspace(0);
  vDefinePointWorkspace(40);
  EXPECT_EQ(messages.take(), Reports(2, 39));
}

TEST_F(Points, InterpolationFindsEachCrossingOnce) {
  const Polyline zigzag = {{0, 0}, {2, 2}, {4, 3}, {4, 5}, {1, 8}, {3, 10}};
  const struct {
    int mode;
    float value;
    int count, room;
    std::vector<float> found;
    Reports reports;
  } cases[] = {
      {1, 2, 6, 9, {2, 7, 9}, {}},  {1, 4, 6, 9, {3, 5}, {}},  {1, 1, 6, 9, {1}, {}},     {2, 6, 6, 9, {3}, {}},
      {1, 2, 6, 2, {2, 7}, {-231}}, {1, 2, 6, -1, {}, {-231}}, {3, 1, 6, 9, {1}, {-230}}, {1, 2, 0, 9, {}, {}},
      {1, 2, 1, 9, {}, {229}},      {1, 2, -1, 9, {}, {42}},
  };
  for (const auto& [mode, value, count, room, found, reports] : cases) {
    std::vector<float> results(std::max(room, 0));
    results.resize(vInterpolateData2D(mode, value, count, zigzag.data(), room, results.data()));
    EXPECT_THAT(results, Pointwise(FloatNear(1e-5f), found));
    EXPECT_EQ(messages.take(), reports);
  }
  int mode = 3, found = 77;
  const int room = 1, two = 2, one = 1;
  const float x[] = {0, 2}, value = 1;
  float result = 0;
  // With one point the count of results is still written, replacing 77 by 0. With two, the unknown
  // mode 3 is replaced by 1 in the caller's variable.
  pt2int_(&mode, &value, &result, &room, &found, x, x, &one);
  EXPECT_EQ(found, 0);
  pt2int_(&mode, &value, &result, &room, &found, x, x, &two);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(messages.take(), (Reports{229, -230}));
}

class Colours : public testing::Test {
 protected:
  ~Colours() override { EXPECT_EQ(messages.take(), Reports{}); }

  static std::vector<float> rgbOf(int index) {
    VColour colour;
    vEnqRGB(index, &colour);
    return {colour.red, colour.green, colour.blue};
  }
  static auto is(float a, float b, float c) { return Pointwise(FloatNear(1e-4f), std::vector{a, b, c}); }

  MessageCatcher messages;
  RecordingDevice device;
};

TEST_F(Colours, HueModelsRoundTrip) {
  for (int code = 0; code < 6 * 6 * 6; ++code) {
    // The digits of the code in base 6 are the three levels: code 100 gives 0.8, 0.8 and 0.4.
    const float red = code % 6 / 5.0f, green = code / 6 % 6 / 5.0f, blue = code / 36 / 5.0f;
    float hls[3], hsv[3];
    vDefineRGB(20, red, green, blue);
    vEnqHLS(20, hls);
    vEnqHSV(20, hsv);
    vDefineHLS(21, hls[0], hls[1], hls[2]);
    vDefineHSV(22, hsv[0], hsv[1], hsv[2]);
    EXPECT_THAT(rgbOf(21), is(red, green, blue));
    EXPECT_THAT(rgbOf(22), is(red, green, blue));
  }
}

TEST_F(Colours, KnownValues) {
  const struct {
    void (*define)(int, float, float, float);
    float a, b, c;
    Rgb rgb;
    Reports reports;
  } cases[] = {
      {vDefineHLS, 120, 0.5f, 1, {0, 1, 0}, {}},
      {vDefineHLS, -60, 0.75f, 1, {1, 0.5f, 1}, {}},
      {vDefineHLS, -1e-9f, 0.5f, 2, {1, 0, 0}, {-59}},
      {vDefineHSV, 750, 1, 1, {1, 0.5f, 0}, {}},
      {vDefineHSV, 210, 0.75f, 0.8f, {0.2f, 0.5f, 0.8f}, {}},
      {vDefineHSV, INFINITY, 1, 1, {1, 0, 0}, {}},
      {vDefineHLS, NAN, 0.5f, 1, {1, 0, 0}, {}},
      {vDefineRGB, 1.2f, 0.5f, -0.1f, {1, 0.5f, 0}, {-59}},
      {vDefineRGB, NAN, 0.5f, 1, {0, 0.5f, 1}, {-59}},
      {vCiedef, 0.4f, 0.3f, 0.2f, {0.6701f, 0.2272f, 0.1761f}, {}},
      {vCiedef, 1, 0, 0, {1, 0, 0.138f}, {-59}},
  };
  for (const auto& [define, a, b, c, rgb, reports] : cases) {
    define(5, a, b, c);
    EXPECT_THAT(rgbOf(5), is(rgb.red, rgb.green, rgb.blue)) << a;
    EXPECT_EQ(messages.take(), reports);
  }
}

TEST_F(Colours, ANegativeIndexOnlyConverts) {
  device.start();
  vDefineHSV(-1, 210, 0.75f, 0.8f);
  vCiedef(-1, 0.4f, 0.3f, 0.2f);
  // Index -1 still gives the colour from vDefineHSV, although vCiedef was called later with the
  // same index.
  EXPECT_THAT(rgbOf(-1), is(0.2f, 0.5f, 0.8f));
  EXPECT_TRUE(device.calls().empty());
}

TEST_F(Colours, EnquiriesPreferTheDevicesAnswer) {
  // When the device declines, the library answers from its own colours. The handler below puts its
  // colour into the shared block and accepts only index 7.
  device.decline({DriverOp::ColourEnquire});
  EXPECT_THAT(rgbOf(7), is(0, 0, 1));
  EXPECT_THAT(rgbOf(5000), is(0, 0, 1));
  device.answer(DriverOp::ColourEnquire, [] {
    vexo46_.rgb = {0.1f, 0.2f, 0.3f};
    return vexo10_.ival == 7;
  });
  EXPECT_THAT(rgbOf(7), is(0.1f, 0.2f, 0.3f));
}

TEST(ColourPredefinition, LeavesTheDeviceUnopened) {
  const RecordingDevice device(DeviceKind::Plotter, [] { vexv41_.colourPredefinition = 1; });
  vDefineRGB(5, 1, 1, 0);
  // The definition must reach the driver without initialising the device first.
  EXPECT_EQ(device.count(DriverOp::InitialiseDevice), 0);
  EXPECT_EQ(device.last(DriverOp::ColourDefine).ipar1, 1);
}

TEST_F(Colours, CountAndModeCanOnlyBeLowered) {
  const auto after = [](int count, int mode) {
    vSetColourInfo(count, mode);
    vEnqColourInfo(&count, &mode);
    return std::vector{count, mode};
  };
  const int count = vexo46_.deviceColourCount, mode = vexo46_.deviceColourMode;
  EXPECT_THAT(after(16, -1), ElementsAre(16, -1));
  // A negative mode gives a grey with three equal bytes. In the last case the components are
  // limited to 1, 0.5 and 0, which become FF, 80 and 00.
  EXPECT_EQ(vTrueCol(1, 0.5f, 0), 0x17F7F7F);
  // Requests beyond the device's abilities are cut back to them, keeping the sign of the mode, and
  // zeros restore the device's own values.
  EXPECT_THAT(after(5000, INT32_MIN), ElementsAre(count, -mode));
  EXPECT_THAT(after(0, 0), ElementsAre(count, mode));
  EXPECT_EQ(vTrueCol(7, 0.5f, -7), 0x1FF8000);
}

}  // namespace
}  // namespace vexo::test
