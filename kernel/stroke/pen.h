/// Line attributes on their way to the device. Each is sent only when it changes, and none is recorded here.
#pragma once

#include <cstdint>

#include "kernel/state/line_state.h"

namespace vexo {

// For a device that takes attributes one by one.
void linecolourout_(int32_t colour);
void linewidthout_(float width);
void pentypeout_(int32_t type);
// For one that takes a whole pen.
void penselout_(int32_t colour, float width, int32_t type);

// For either kind of device.
void applyLineColour(int32_t colour);
void applyLineWidth(float width);
void applyPenType(int32_t type);
/// Sends the width although it is unchanged, as after a new scaling factor.
void resendLineWidth();
/// Sends the colour although it is unchanged, as after the colour in use was defined anew.
void resendLineColour();

void lineendout_(int32_t lineEnd);
void linevisout_(bool visible);
void pennumberout_(int32_t pen);

/// Makes a device that defers pen changes apply them.
void flushpen_();

// Line styles 0 to kHighestStyle; any other number is ignored.
void linestyleout_(int32_t style);
void linestyleresend_(int32_t style);  ///< forces the pen out
void savelinestyle_(int32_t style);

/// Keeps the current line as style 0, then sets the attributes for an area fill.
void filllinestyle_(int32_t fillStyle, int32_t lineStyle);

/// Selects a broken-line style. One above kHighestStyle is the device's own.
void brokenlineout_(int32_t style);
/// Defines a style from kDashedLineStyle to kHighestStyle. A bad definition gets a warning and changes nothing.
void definebrokenline_(int32_t style, const BrokenLineStyle& definition);
/// All zeros for a style that is solid or out of range.
BrokenLineStyle enqbrokenstyle_(int32_t style);

/// The width of the device's thinnest line in user units, where the device does not say.
float nominalPenWidth();

/// A width as a store keeps it. The device's own pen, which each device has of its own size, is kept as NaN, so that a
/// drawing kept on one device and drawn on another has the other's thinnest line, as a live drawing there would.
float storedWidth(float width);
/// The width that a stored one stands for on the device in use.
float widthOnDevice(float stored);

enum class LineAttribute : int32_t {
  Colour = 1,
  Width = 2,  ///< in `value`
  PenType = 3,
  LineEnd = 4,
  PenNumber = 5,
  WholePen = 6,  ///< colour in `index`, pen type in `second`, width in `value`
  Visibility = 7,
  BrokenLine = 8,
  WidthScaling = 9,  ///< in `value`
  Style = 10,
};

/// Posts StoreOp::LineAttributes with the attribute as its value, ints {index, second} and reals {value}.
/// A broken-line style goes as the value of StoreOp::BrokenLine instead.
void recordlineattribute_(LineAttribute attribute, int32_t index, int32_t second = 0, float value = 0);

}  // namespace vexo
