/// A device to fill on, and ways to ask what it was sent.
#pragma once

#include <gtest/gtest.h>

#include "tests/fill/areas.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {

// Starts a recording device, builds regions and polygon sets through the library's public calls,
// and reads back what the device accepted. The static helpers take no device: they act on the
// library's shared state, and the fixture's device records what results.
class FillScene : public testing::Test {
 protected:
  explicit FillScene(DeviceKind kind = DeviceKind::Filling) : device(kind) { device.start(); }

  static void reserveWorkspace(int words = 20000, int polygonWords = 4000) {
    vSetWorkspaceLimit(words);
    vDefinePolygonWorkspace(polygonWords);
  }

  /// Moves are captured as well as lines, and draw nothing.
  static void capture(const Outline& outline, int ident) {
    vSetPolygonIdent(ident);
    vStartPolygon();
    for (const Point2 vertex : outline) vMoveTo2D(vertex.x, vertex.y);
    vEndPolygon();
  }

  static void setRegion(void (*set)(const int*, int), const Outlines& outlines, int ident) {
    // The outlines share one ident, so set is given a count of 1 however many there are, and 0 for
    // an empty list.
    for (const Outline& outline : outlines) capture(outline, ident);
    set(&ident, outlines.empty() ? 0 : 1);
  }

  static void fill(const Outlines& outlines, int style = 0, int boundary = 0, int line = 0) {
    std::vector<std::vector<VPoint2D>> points(outlines.size());
    std::vector<VPolyline2D> polygons;
    for (size_t i = 0; i < outlines.size(); ++i) {
      for (const Point2 vertex : outlines[i]) points[i].push_back({vertex.x, vertex.y});
      // Taken once points[i] has stopped growing, so the pointer holds until the call below.
      polygons.push_back({static_cast<int>(points[i].size()), points[i].data()});
    }
    // Line goes ahead of boundary here, the reverse of this helper's own parameters.
    vFillPolygonSet2D(style, line, boundary, static_cast<int>(polygons.size()), polygons.data());
  }

  /// The areas that the device agreed to fill.
  Outlines filledOutlines() const {
    Outlines outlines;
    for (const DeviceCall& call : device.calls()) {
      const Box2& box = call.values.box;
      // A declined call filled nothing and is left out.
      if (!call.done) continue;
      if (call.op == DriverOp::RectangleFill) outlines.push_back(rectangle(box.xmin, box.xmax, box.ymin, box.ymax));
      if (call.op == DriverOp::PolygonFill) outlines.insert(outlines.end(), call.polygons.begin(), call.polygons.end());
    }
    return outlines;
  }

  // Declared ahead of device, so it is constructed first and destroyed last.
  MessageCatcher messages;
  RecordingDevice device;
};

}  // namespace vexo::test
