/// The workers behind the text routines. Only `textstart_` records; a segment replay calls the others
/// directly. All copy their text and points before they draw, so these may lie in the driver's buffers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kernel/geometry/point.h"

namespace vexo {

/// How a recorded text is drawn again.
enum class TextKind : int32_t {
  Characters = 1,   ///< `charsout_`
  CentredChar = 2,  ///< `centredcharout_`
  String = 3,       ///< `stringout_`
  PolylineTo = 4,   ///< `stringpolylineto_`
  PolylineBy = 5,   ///< `stringpolylineby_`
  Fitted = 6,       ///< `fitstringout_`
};

/// The fit mode that scales a string to the distance; the lower ones only turn it.
inline constexpr int32_t kFitScaled = 3;

/// Starts a text output: brings the attributes up to date and records the text. `second` is the point
/// count of a path or the fit mode. `reals` and `moreReals` follow the start point in the record: the x
/// and the y values of a path, or x1, y1, x2, y2 of a fit. Returns false, after reporting it, when they
/// cannot be recorded.
bool textstart_(TextKind kind, std::string_view text, int32_t second = 0, std::span<const float> reals = {},
                std::span<const float> moreReals = {});

/// Draws a string, with its escape sequences, justified about the current point.
void stringout_(std::string_view text);

/// Draws a string along the line between two points in user coordinates.
void fitstringout_(std::string_view text, Point2 from, Point2 to, int32_t mode);

/// Draws one character centred on the current point.
void centredcharout_(char character);

/// Draws a string along the polyline from the current point through the given points.
void stringpolylineto_(std::string_view text, std::span<const float> x, std::span<const float> y);

/// The same with each point given as an offset from the one before.
void stringpolylineby_(std::string_view text, std::span<const float> dx, std::span<const float> dy);

}  // namespace vexo
