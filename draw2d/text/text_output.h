/// The workers behind the text routines, which a segment replay calls too. They do not record their text. All copy
/// their text and points before they draw, so these may lie in the driver's buffers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kernel/geometry/point.h"

namespace vexo {

/// The fit mode that scales a string to the distance; the lower ones only turn it.
inline constexpr int32_t kFitScaled = 3;

/// Draws Latin-1 characters from the current point, without escapes or justification.
void drawLatin1(std::string_view characters);

/// Draws a string, with its escape sequences, justified about the current point.
void stringout_(std::string_view text);

/// Draws a string along the line between two points in user coordinates.
void fitstringout_(std::string_view text, Point2 from, Point2 to, int32_t mode);

/// Draws one character centred on the current point. The attributes must be up to date.
void centredcharout_(char character);

/// Draws a string along the polyline from the current point through the given points.
void stringpolylineto_(std::string_view text, std::span<const float> x, std::span<const float> y);

/// The same with each point given as an offset from the one before.
void stringpolylineby_(std::string_view text, std::span<const float> dx, std::span<const float> dy);

}  // namespace vexo
