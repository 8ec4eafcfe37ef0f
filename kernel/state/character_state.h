/// The character attributes that a program asks for, and the frame in which text is then drawn.
#pragma once

#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

/// How a character cell is set: slanting adds 1 to the code and rotating adds 2.
enum class CharCase : int32_t { Upright = 1, Slanted = 2, Rotated = 3, RotatedSlanted = 4 };

constexpr bool isSlanted(CharCase c) { return c == CharCase::Slanted || c == CharCase::RotatedSlanted; }
constexpr bool isRotated(CharCase c) { return c == CharCase::Rotated || c == CharCase::RotatedSlanted; }

/// Who the program would like to draw its characters.
enum class RequestedCharMode : int32_t {
  Hardware = 1,  ///< the device, in the nearest style that it has
  Mixed = 2,     ///< the device where it can match the attributes, else the library
  Software = 3,  ///< always the library
};

/// How the character frame stands to the requested attributes.
enum class CharState : int32_t {
  ExplicitSize = -1,  ///< a hardware size number is in force until an attribute changes
  UpToDate = 0,
  Changed = 1,    ///< the frame must be derived again before the next text
  Unslanted = 2,  ///< the device has the size and angle, but not the slant
  FixedSize = 3,  ///< hardware characters are placed one by one
};

inline constexpr float kSteepestSlant = 85;  ///< degrees

/// The attributes as requested. Sizes are in transformed coordinates.
struct CharAttributes {
  bool chatransform = false;  ///< text follows the current transformation
  float defcharwidth = 0;     ///< the device's own size
  float defcharheight = 0;
  float charwidth = 0;
  float charheight = 0;
  float strangle = 0;     ///< degrees, 0 to below 360
  float italicangle = 0;  ///< degrees, -85 to 85
};
inline CharAttributes charattribs_;

/// What is still to be derived, and how hardware characters of the wrong shape are centred in their cells.
struct CharUpdate {
  CharState charstate = CharState::UpToDate;
  RequestedCharMode reqcharmode = RequestedCharMode::Mixed;
  float hwcharwidth = 0;  ///< the fixed hardware size chosen, in transformed coordinates
  float hwcharheight = 0;
  Point2 hwoffset;  ///< added to the origin in the states Unslanted and FixedSize
  /// An explicit hardware size that the device takes turns the string and italic angles to its own; the program's
  /// come back when the size ends, unless it set others meanwhile.
  bool explicitSizeTurned = false;
  float programStringAngle = 0;  ///< degrees
  float programItalicAngle = 0;  ///< degrees
};
inline CharUpdate charupdate_;

/// The frame in force, in transformed coordinates; `updatecharattributes_` derives it.
struct CharGeometry {
  float geowidth = 0;
  float geoheight = 0;
  CharCase geocase = CharCase::Upright;
  float geoangle = 0;  ///< string angle in degrees
  float geocos = 1;
  float geosin = 0;
  float geoslant = 0;  ///< italic angle in degrees
  float geotan = 0;
  int32_t geohwsize = 0;  ///< hardware size number; 0 none
  /// The x scale of a stretched viewport over its y scale, when the characters are built with their shape on the
  /// device; the angle is then the one on the device, and the width is in units of x. 1 otherwise.
  float geostretch = 1;

  /// The step along the string for a unit of width; a unit vector unless the frame is stretched.
  Point2 along() const { return {geocos, geosin * geostretch}; }
  /// The step up the side of a character, slant included, for a unit of height.
  Point2 up() const { return {(geotan * geocos - geosin) / geostretch, geosin * geotan + geocos}; }
  /// An offset given along and up the characters, slanted and rotated as they are.
  Point2 turn(Point2 p) const { return {p.x * along().x + up().x * p.y, p.x * along().y + up().y * p.y}; }
};
inline CharGeometry chargeometry_;

/// The frame as the device gets it; a driver may change it to what it can really do.
struct HardwareCharFrame {
  float hcangle = 0;  ///< degrees, 0 to below 360
  float hcslant = 0;  ///< degrees
  float hccos = 1;
  float hcsin = 0;
  float hctan = 0;
  CharCase hccase = CharCase::Upright;
  int32_t hcsize = 0;  ///< hardware size number
};
inline HardwareCharFrame hardchar_;

}  // namespace vexo
