/// The text engine: derives the character frame, measures characters and draws them, through the device
/// where it can and as strokes where it cannot.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "kernel/geometry/point.h"

namespace vexo {

/// What a scale along x and one along y come to for the width (x) and height (y) of characters at an angle.
Point2 blendedScales(Point2 scale, float degrees);

/// Derives `chargeometry_`, `hardchars` and the font metrics again if an attribute has changed.
void updatecharattributes_();

/// Selects the device's character size number `size`, upright or turned through 90 degrees, and records that.
void hardwarecharsize_(int32_t size, bool turned);

/// The same without recording. With `keep`, and no attribute changed, the device is not asked again.
void setuphardwarechars_(int32_t size, bool turned, bool keep);

/// The length of `text` along the string, in the frame last derived. Escapes are not decoded.
float stringwidth_(std::string_view text);

/// Draws up to 255 characters at the current point, which moves to their end. Escapes are not decoded and
/// nothing is recorded.
void charsout_(std::string_view text);

/// Whether a character's cell, its corners in transformed coordinates, lies inside the clip limits, as a string's
/// characters must to be drawn. Without a window, the sides passed draw their warnings as for a string.
bool cellInsideLimits(const std::array<Point2, 4>& corners);

/// Places what follows of the string in progress by `anchor`, in transformed coordinates, as a string of its own: the
/// next line that a text block puts where the program said, and not at an offset from where the string began.
void anchorStringAgain(Point2 anchor, bool untransformed);

/// A new line starts a text block that the program did not: its lines are placed by the string that the pen goes on
/// from, so that a device that keeps strings moves them as the transformation moved that string.
void anchorTextBlockAtPen();

/// Places what follows of the string in progress as the next line of a text block that a new line started before it,
/// if one did and the string is in progress.
bool anchorStringAtBlockOfPen();

/// Makes the characters drawn while it lives one string, placed by the current point (`stringanchor_`). Nested, only
/// the outermost counts; characters drawn outside one are a string of their own.
class [[nodiscard]] OneString {
 public:
  OneString();
  /// Starts a string placed by `anchor`, in transformed coordinates, which may lie away from the pen.
  OneString(Point2 anchor, float z, bool untransformed);
  OneString(const OneString&) = delete;
  OneString& operator=(const OneString&) = delete;
  ~OneString();
};

}  // namespace vexo
