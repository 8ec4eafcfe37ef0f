/// The operations that the kernel asks of a device.
#pragma once

#include <cstdint>

namespace vexo {

/// Operands are fields of vexo10_ and drivercall_, in device units unless stated. "->" introduces the answer.
enum class DriverOp : int32_t {
  None = 0,

  // Device, picture and channel control.
  SetDefaults = 1,       ///< -> the device description
  InitialiseDevice = 8,  ///< title in drivertext_, naux2 long -> devicewindow
  ScreenClear = 10,      ///< ipar1 1 keeps the device's segments -> devicewindow
  DeviceEnd = 11,        ///< ipar1 1 suspends, 0 closes
  Flush = 21,            ///< ipar1 1 makes all output visible, 0 changes to alpha mode
  BatchBegin = 34,
  BatchEnd = 35,
  DeviceTitle = 79,  ///< drivertext_, naux2 long
  Window = 80,       ///< ival 1 on, 0 off; values.box
  Mask = 81,         ///< ival 1 on, 0 off; values.box
  AuxOpen = 82,      ///< area ival, title as DeviceTitle, values.auxOrigin and auxSize -> ipar1 -1 on failure
  AuxClose = 83,     ///< area ival
  AuxSelect = 84,    ///< area ival, 0 the main one
  Escape = 99,       ///< function ival, ipar1 values.escapeInts, ipar2 values.escapeReals -> the same

  // Output primitives.
  LineTo = 2,            ///< to xpos, ypos, zpos in the current line mode
  SolidLineTo = 3,       ///< to xpos, ypos, zpos
  MoveTo = 4,            ///< to xpos, ypos, zpos
  Dot = 5,               ///< radius rval, at the device's current point
  Characters = 6,        ///< characters ipar1 to ipar2 (counted from 1) of values.codes
  StringCharacters = 7,  ///< characters ipar1 to ipar2 (counted from 1) of drivertext_; ival 0 for a whole string
  ArcTo = 15,            ///< values.arc, arcsense, fullcircle
  Symbol = 20,           ///< marker ival, at the device's current point
  RectangleFill = 59,    ///< values.box in fill style ival
  PolygonFill = 61,      ///< fill style ival, line style ipar1; the driver reads the polygons itself

  // Line attributes. The driver writes the pen that takes effect into vexo18_.
  BrokenLine = 14,      ///< linemode, dashstyle, dashlen
  PenDefine = 28,       ///< pen ival, width rval, ipar1
  PenSelect = 29,       ///< colour ival, width rval, type ipar1
  PenEnd = 30,          ///< as PenDefine
  LineColour = 54,      ///< ival
  LineWidth = 55,       ///< rval
  PenType = 56,         ///< ipar1
  PenSet = 57,          ///< applies deferred colour, width and type
  LineEnd = 58,         ///< ival
  PenNumber = 62,       ///< ival -> devicepennumber_
  LineVisibility = 63,  ///< ival
  PenSpeed = 69,        ///< ival

  // Characters and colours.
  HardCharacterSize = 50,  ///< size number ipar1, ipar2 1 when turned -> charwid, charhgt
  CharacterSize = 51,      ///< charwid, charhgt and the angles of hardchar_ -> charwid, charhgt
  SetFont = 74,            ///< font ival, its style in ivalues -> drivervalues_.ints[0], 1 for fixed pitch
  FontWidths = 76,         ///< ival 1 widths, 2 left and 3 right bearings -> drivervalues_.metricOf(code)
  StringLength = 87,       ///< the characters of StringCharacters -> rval
  ColourDefine = 52,       ///< index ival as vexo46_.rgb
  ColourEnquire = 53,      ///< index ival -> vexo46_.rgb

  // Segments; ival is the segment.
  SegmentDraw = 9,
  SegmentBegin = 12,
  SegmentEnd = 13,
  SegmentExtend = 17,
  SegmentDelete = 18,
  SegmentRename = 19,            ///< to segnum
  SegmentVisibility = 22,        ///< ipar1
  SegmentEnquire = 24,           ///< -> drivervalues_
  SegmentMark = 25,              ///< ipar1
  SegmentSensitivity = 26,       ///< ipar1
  SegmentMoveTo = 27,            ///< curx, cury
  Drag = 31,                     ///< the segment of vfeven_ -> ival, vfeven_
  SegmentHit = 33,               ///< curx, cury, aperture rval -> ival
  SegmentReference = 40,         ///< at xpos, ypos
  SegmentHue = 41,               ///< ipar1
  SegmentMoveBy = 42,            ///< curx, cury
  SegmentIntensity = 43,         ///< rval
  SegmentCopy = 44,              ///< ipar1
  SegmentTransform = 46,         ///< five rvalues: scales, angle, fixed point
  SegmentTransformEnquire = 47,  ///< -> drivervalues_.reals
  SegmentMatrix2D = 48,          ///< six rvalues
  SegmentMatrix2DEnquire = 49,   ///< -> drivervalues_.reals
  SegmentEdit = 192,             ///< reserved

  // Input.
  Cursor = 16,       ///< from cursorx, cursory -> ipar1 1 when a key was hit, vfeven_
  Event = 36,        ///< -> event type ival, vfeven_
  EventAdd = 37,     ///< event type ival
  QueueLength = 38,  ///< -> ival
  QueueDelete = 39,
  EventRemove = 45,   ///< event type ival
  CursorType = 77,    ///< type icode, two ivalues
  CursorAction = 78,  ///< action icode, naux1 anchor points in rvalues from kCursorAnchorOffset
  KeyState = 88,      ///< key ival -> ipar1
  MouseSet = 89,      ///< ival, ipar1, ipar2
  MouseEnquire = 90,  ///< ival -> ipar1, ipar2

  // The dialogue area.
  DialogueArea = 64,  ///< ipar1 0 by cells, 1 by position; dialoguearea_
  DialogueAttributes = 65,
  DialogueVisibility = 66,  ///< ival
  GraphicsVisibility = 67,  ///< ival
  DialogueClear = 68,

  // Pixels, in device pixels. Transfers come in stages (icode), a row at a time in ivalues.
  PixelDraw = 70,      ///< values.area
  PixelGet = 71,       ///< values.area
  PixelCopy = 72,      ///< values.copy
  CellDraw = 73,       ///< values.area with its target size
  PixelPoint = 85,     ///< ival at values.area.x, y
  PixelPointGet = 86,  ///< values.area.x, y -> ival

  // Devices that transform, clip and light by themselves: nints ivalues and nreals rvalues, in user coordinates.
  LineTo3D = 102,
  MoveTo3D = 104,
  RectangleFill3D = 159,
  PolygonFill3D = 161,
  Viewport = 171,
  ViewingParameters = 172,
  GlobalMatrix = 173,
  SegmentMatrix = 174,
  ViewMatrix = 175,
  Window3D = 180,
  ShadingModes = 200,
  Facet = 201,
  FacetAttributes = 202,
  LightDefinition = 203,
  LightSwitch = 204,
  MaterialAttributes = 205,
  MaterialProperties = 206,
  DepthTest = 207,
  TextureMode = 208,
  TextureFilter = 209,
  TextureGeneration = 210,
  TextureMap = 211,
  FogAttributes = 212,
  PolygonOffset = 213,
};

/// The stages of PixelDraw, PixelGet and CellDraw.
enum class TransferStage : int32_t { Probe = 0, Start = 1, Row = 2, End = 3 };

/// Fill styles 1 to 256 are hatches.
inline constexpr int32_t kOutlineFill = -1;
inline constexpr int32_t kSolidFill = 0;

}  // namespace vexo
