/// The pen of the string layout. It works in the space where characters are drawn: user coordinates for text that
/// follows the transformation, otherwise transformed coordinates.
#pragma once

#include "kernel/geometry/point.h"

namespace vexo {

/// The string layout converts its angles with this rounded value.
inline constexpr float kLayoutPi = 3.14159f;

/// Whether the characters in force are drawn through the current transformation.
bool textIsTransformed();

Point2 stringposition_();
void movePenTo(Point2 position);

/// Moves by an offset along and up the characters.
void stringoffsetmove_(Point2 offset);

/// Makes `origin` the start of the text block's current line; the pen stays.
void startTextBlock(Point2 origin);

/// Steps the text block one line down and returns the start of that line. Without a block, it warns and starts one at
/// the pen.
Point2 stepTextBlock();

/// The text block as a string at the pen finds it: what a replay of the string needs to place its later lines, wherever
/// the string is put.
struct TextBlockPlace {
  bool started = false;
  Point2 offset;  ///< of the block's current line start from the pen
};
TextBlockPlace textBlockPlace();
/// Puts the block where `place` says, from the pen, for a string drawn again.
void placeTextBlock(TextBlockPlace place);

/// Moves to the start of the text block's next line.
inline void stringnewline_() { movePenTo(stepTextBlock()); }

/// The direction of a step in degrees, from -90 to 270. One that goes less than `tolerance` sideways is vertical.
float directionOf(Point2 step, float tolerance);

}  // namespace vexo
