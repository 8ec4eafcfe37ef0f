/// The escape character of strings, and the size and position of the scripts that escapes open.
#pragma once

namespace vexo {

/// All four are fractions of the character size.
struct StringStyle {
  float expwidth = 0.7f;   ///< width of script characters
  float expheight = 0.7f;  ///< their height
  float subdrop = 0.3f;    ///< how far a subscript's baseline is lowered
  float supraise = 0.6f;   ///< how far a superscript's baseline is raised
};
inline StringStyle stringstyle_;

/// Starts an escape sequence. It is reset when the library opens, but not when a device is nominated.
inline constexpr char kDefaultEscapeChar = '*';
inline char escapechar = kDefaultEscapeChar;

}  // namespace vexo
