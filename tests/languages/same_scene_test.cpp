/*
 * Draws one scene from C and one from Fortran on each kind of device, and requires the same driver
 * operations in the same order. Each run opens and closes the library, so that attributes left by
 * one scene cannot colour the next. The recorded calls are turned into text, so a mismatch shows
 * the operands at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"

extern "C" void drawSceneFromC();
extern "C" void drawSceneFromFortran();

namespace vexo::test {
namespace {

/// Every operand that a 2D operation can have, to the last bit.
std::string describe(const DeviceCall& call) {
  std::ostringstream out;
  // Nine significant digits tell any two different floats apart.
  out.precision(9);
  const auto put = [&](auto... values) { ((out << ' ' << values), ...); };
  const auto putPoints = [&](auto... points) { (put(points.x, points.y), ...); };
  const ArcOperand& arc = call.values.arc;
  put(testing::PrintToString(call.op), call.ival, call.ipar1, call.ipar2, call.rval, call.text);
  putPoints(call.position, call.values.box.low(), call.values.box.high(), call.charSize, arc.start, arc.end,
            arc.centre);
  put(arc.radius, arc.sweep, call.arcsense, call.linemode, call.dashstyle, call.dashlen.repeat);
  put(call.rgb.red, call.rgb.green, call.rgb.blue, call.pen.colour, call.pen.width, call.pen.type);
  for (const float fraction : call.dashlen.fractions) put(fraction);
  for (const std::vector<Point2>& polygon : call.polygons) {
    put("polygon");
    std::ranges::for_each(polygon, putPoints);
  }
  return out.str();
}

std::vector<std::string> operationsOf(void (*scene)(), DeviceKind kind) {
  std::vector<std::string> operations;
  vOpenVexo();
  vSetWorkspaceLimit(30000);  // for the polygon workspace of either scene
  {
    // The inner block ends the device and the catcher before the library is closed.
    MessageCatcher messages;
    RecordingDevice device(kind);
    device.start();
    scene();
    EXPECT_EQ(messages.take(), Reports{});
    std::ranges::transform(device.calls(), std::back_inserter(operations), describe);
  }
  vCloseVexo();
  return operations;
}

TEST(SameScene, FromCAndFortranGivesTheSameDriverOperations) {
  for (const DeviceKind kind : {DeviceKind::Plotter, DeviceKind::Filling, DeviceKind::Capable}) {
    const std::vector<std::string> fromC = operationsOf(drawSceneFromC, kind);
    const std::vector<std::string> fromFortran = operationsOf(drawSceneFromFortran, kind);
    // Keeps two empty or broken-off recordings from passing as equal.
    ASSERT_GT(fromC.size(), 500u);
    // Stops at the first difference, which says more than unequal lengths, and stays within the
    // shorter list.
    for (size_t i = 0; i < std::min(fromC.size(), fromFortran.size()); ++i) {
      ASSERT_EQ(fromC[i], fromFortran[i]) << "operation " << i;
    }
    EXPECT_EQ(fromC.size(), fromFortran.size());
  }
}

}  // namespace
}  // namespace vexo::test
