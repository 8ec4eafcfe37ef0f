/// vexo10_, the block that the kernel shares with the device: operands, settings, position and modes.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/device/driver_op.h"
#include "kernel/geometry/matrix.h"
#include "kernel/geometry/numeric.h"
#include "kernel/geometry/point.h"

namespace vexo {

enum class LibraryState : int32_t { Closed, Open, DeviceNominated, DeviceOpen, PictureStarted, SegmentOpen };

/// How a new frame began.
enum class ClearMode : int32_t { NewFrame = -1, None = 0, Cleared = 1 };

/// Whether the device must be moved to the current point before the next line.
enum class MovePending : int32_t { KeepingDashes = -1, No = 0, Yes = 1 };

enum class WindowMode : int32_t {
  Outside = -1,  ///< the window misses the picture, so nothing is drawn
  Off = 0,
  Rectangle = 1,
  ClipLimits = 2,  ///< on, without a rectangle of its own
  Polygon = 3,
};
enum class WindowKind : int32_t { None = 0, Rectangle = 1, ClipLimits = 2, Polygon = 3 };

enum class TransformDimension : int32_t { Identity = 0, Plane = 2, Spatial = 3 };
enum class TransformOrder : int32_t {
  NewLast = 0,   ///< a new matrix acts after the current transformation: new * current
  NewFirst = 1,  ///< current * new
};

enum class CharacterMode : int32_t {
  Hardware = 1,
  SoftwareByDevice = 2,  ///< the device has no characters, or declined
  SoftwareByRequest = 3,
  Transformed = 4,
};

/// How the device took the current broken-line style.
enum class DashAccepted : int32_t { No = 0, AsPattern = 1, ByNumber = 2 };
enum class DashPhase : int32_t { Restart = 0, InDash = 3, InGap = 4 };

/// Values of linemode; style s offered by number is s + kLineModeChained.
inline constexpr int32_t kLineModeSolid = 0;
inline constexpr int32_t kLineModeDashed = 1;
inline constexpr int32_t kLineModeChained = 2;

/// Values of cursegment other than a segment's number.
inline constexpr int32_t kImplicitSegment = 0;
inline constexpr int32_t kNoSegment = -1;
inline constexpr int32_t kFrameEnded = -2;

struct DashLengths {
  float repeat = 0;
  std::array<float, 4> fractions{};  ///< of the repeat: dash, gap, dot, gap
};

struct ArcOperand {
  Point2 start;
  Point2 end;
  Point2 centre;
  float radius = 0;
  float sweep = 0;  ///< radians
};

/// A block of pixels; x, y is its top left corner, with y counted from the top of the raster.
struct PixelArea {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;  ///< values in a row
  int32_t height = 0;
  int32_t targetWidth = 0;  ///< device pixels that the block covers
  int32_t targetHeight = 0;
};

struct PixelCopyOperand {
  int32_t sourceBuffer = 0;
  int32_t targetBuffer = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
};

/// The compound operands; DriverOp says which one an operation uses.
struct OperandValues {
  Box2 box;
  ArcOperand arc;
  PixelArea area;
  PixelCopyOperand copy;
  Point2 auxOrigin;
  Point2 auxSize;
  std::array<int32_t, 32> codes{};
  std::array<int32_t, 16> escapeInts{};
  std::array<float, 16> escapeReals{};
};

/// The defaults are those of a newly nominated device, before its driver has answered SetDefaults.
struct DeviceBlock {
  LibraryState libstate = LibraryState::Closed;

  // The call in progress.
  DriverOp opcode = DriverOp::None;
  bool done = false;  ///< the driver carried it out
  int32_t ival = 0;
  int32_t ipar1 = 0;
  int32_t ipar2 = 0;
  float rval = 0;
  float xpos = 0, ypos = 0, zpos = 0;
  float curx = 0, cury = 0, curz = 0;  ///< position of a segment move or hit test
  float cursorx = 0, cursory = 0;
  OperandValues values;
  float arcsense = 1;  ///< +1 anticlockwise, -1 clockwise
  bool fullcircle = false;
  int32_t linemode = kLineModeSolid;
  int32_t dashstyle = 0;  ///< the signed kind of the pattern
  DashLengths dashlen;

  // The device and its settings.
  int32_t devnumber = 0;
  bool devended = true;
  float resolution = 1;       ///< device units per millimetre, times the picture unit
  float setupresolution = 1;  ///< resolution as the driver gave it
  float devicestep = 1;       ///< the device's smallest step
  float paperwid = 200, paperhgt = 200;
  Box3 devicewindow = {
      {-kLargestReal, kLargestReal, -kLargestReal, kLargestReal}, -kLargestReal, kLargestReal};  ///< the drawing limits
  int32_t areatype = 0;                                                                          ///< the paper mode
  int32_t turned = 0;                ///< how the picture is turned on the device, 0 to 2
  int32_t channel = 0;               ///< 0 the console, 1 to 99 a unit, -1 to -8 a port
  int32_t chanlimit = 0;             ///< below 0 the output is listed as text
  bool channelOpenedByName = false;  ///< the library, not the program, connected the channel's unit
  int32_t speed = 1200;
  int32_t attribs = 0;
  bool batchOpen = false;
  int32_t hotkeycount = 0;

  // Characters and arcs.
  CharacterMode hardchars = CharacterMode::Hardware;
  CharacterMode deviceCharacterMode = CharacterMode::Hardware;  ///< hardchars as the driver gave it
  float charwid = 3, charhgt = 3;                               ///< hardware character size
  bool hardarcs = false;                                        ///< the device draws arcs
  float circletol = 0.1f;                                       ///< chord tolerance
  float arctoldefault = 0.1f;
  int32_t arcmode = 1;       ///< 1 arcs are offered to the device, 0 always stroked
  int32_t arcincrement = 0;  ///< chords in a circle; 0 follows the tolerance

  // Frames and segments.
  ClearMode clearmode = ClearMode::None;
  int32_t cursegment = kNoSegment;
  DriverOp segcode = DriverOp::SegmentExtend;  ///< how the next segment opens
  int32_t segnum = 0;                          ///< which segment opens next
  bool segopen = false;                        ///< a segment was just opened and still lacks its origin

  // The current point.
  Point3 ucur;  ///< user coordinates
  Point3 tcur;  ///< transformed coordinates
  MovePending movepending = MovePending::No;
  bool moveafter = false;  ///< clipping cut the end of the line being drawn

  // Dashing.
  DashAccepted dashaccepted = DashAccepted::No;
  DashPhase dashphase = DashPhase::Restart;
  int32_t dashelement = 0;  ///< index into the pattern's fractions
  float dashrest = 0;       ///< length of that element still to run
  bool onepath = false;     ///< the lines continue the chords of one arc, which a device that dashes keeps as one path

  // The window.
  WindowMode windowmode = WindowMode::Off;
  WindowKind windowkind = WindowKind::None;
  int32_t windowdim = 2;  ///< 3 when the z limits clip too
  Box3 windowrect;

  // The transformation.
  Matrix4 composite;
  bool transon = false;
  TransformDimension transdim = TransformDimension::Identity;
  bool perspective = false;
  TransformOrder transorder = TransformOrder::NewFirst;
  int32_t stackdepth = 0;
};
inline DeviceBlock vexo10_;

}  // namespace vexo
