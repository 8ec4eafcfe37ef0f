/// A device for tests: it keeps every operation that it is sent, and declines on request.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/device/driver.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/device_description.h"

namespace vexo::test {

/// One operation with its operands as they arrived. Only those that the operation uses mean anything.
struct DeviceCall {
  DriverOp op = DriverOp::None;
  bool done = false;  ///< how the device answered
  int32_t icode = 0;
  int32_t ival = 0;
  int32_t ipar1 = 0;
  int32_t ipar2 = 0;
  float rval = 0;
  Point3 position;  ///< xpos, ypos, zpos; for MoveTo3D and LineTo3D the raw point
  Point3 from;      ///< the device's current point when the call arrived
  Point3 cur;       ///< curx, cury, curz
  OperandValues values;
  float arcsense = 0;
  bool fullcircle = false;
  int32_t linemode = 0;
  int32_t dashstyle = 0;
  DashLengths dashlen;
  Point2 charSize;  ///< charwid, charhgt
  Rgb rgb;
  DevicePen pen;                               ///< in force when the call arrived
  std::string text;                            ///< of Characters, StringCharacters, StringLength and the titles
  std::vector<int32_t> ints;                   ///< the ivalues in use
  std::vector<float> reals;                    ///< the rvalues in use
  std::vector<std::vector<Point2>> polygons;   ///< of PolygonFill, in device units
  std::vector<std::vector<Point3>> polygons3;  ///< of PolygonFill3D
};

/// A line that the device drew, in device units (user coordinates when it takes raw points).
struct DrawnLine {
  Point2 from;
  Point2 to;
  DevicePen pen;
};

/// Every kind has 200 x 200 mm of paper, one unit to the millimetre, 255 definable colours and a pen 0.2 wide. All
/// take the control, pen and colour operations, and decline input, pixels, escapes and enquiries of fonts and segments.
enum class DeviceKind {
  Plotter,  ///< draws nothing but MoveTo and SolidLineTo; wide lines are nested outlines
  Filling,  ///< a plotter that also takes PolygonFill and RectangleFill; wide lines are filled outlines
  Capable,  ///< also takes LineTo, dashes, wide lines, arcs, dots, markers, characters and numbered segments
  Full3D,   ///< also transforms, clips, and takes facets and the rendering state; it is sent raw points
};

/// Nominates itself when made, and closes the device when it goes. Only one can be nominated at a time.
///
///     RecordingDevice device(DeviceKind::Filling, [] { vexv40_.vertexLimit = 8; });
///     device.decline({DriverOp::RectangleFill});
///     device.start();
///     ...
///     EXPECT_EQ(device.count(DriverOp::PolygonFill), 1);
///
/// The default viewport scales by 1 / 1.00001, so compare positions with a tolerance.
class RecordingDevice {
 public:
  /// `describe` runs at SetDefaults, after the kind's own description has been filled in.
  explicit RecordingDevice(DeviceKind kind = DeviceKind::Plotter, const std::function<void()>& describe = {});
  RecordingDevice(const RecordingDevice&) = delete;
  RecordingDevice& operator=(const RecordingDevice&) = delete;
  ~RecordingDevice();

  void accept(std::initializer_list<DriverOp> ops);
  void decline(std::initializer_list<DriverOp> ops);

  /// Lets `handler` answer the operation: it writes the answers and returns whether it was done.
  void answer(DriverOp op, std::function<bool()> handler);

  /// Opens the device, a picture and the implicit segment, and forgets the calls that this took.
  void start();
  void clear() { calls_.clear(); }

  /// Declined calls are kept and counted too.
  const std::vector<DeviceCall>& calls() const { return calls_; }
  std::vector<DeviceCall> calls(DriverOp op) const;
  std::vector<DriverOp> ops() const;
  int count(DriverOp op) const;

  /// The newest call of this kind; throws when there is none.
  DeviceCall last(DriverOp op) const;

  /// The accepted LineTo, SolidLineTo and LineTo3D calls.
  std::vector<DrawnLine> lines() const;

 private:
  static void drive();
  bool carryOut(const DeviceCall& call);

  std::map<DriverOp, std::function<bool()>> handlers_;
  std::vector<DeviceCall> calls_;
  Point3 position_;
};

}  // namespace vexo::test

namespace vexo {

/// Makes failed expectations readable.
void PrintTo(DriverOp op, std::ostream* out);

}  // namespace vexo
