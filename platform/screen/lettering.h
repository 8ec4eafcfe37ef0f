/// Text in the desktop's own fonts.
#pragma once

#include <cairo.h>

#include <numbers>
#include <string>
#include <string_view>

#include "platform/screen/types.h"

namespace vexo::screen {

inline double radiansOf(const TextStyle& style) { return style.degrees * std::numbers::pi / 180; }

/// Whether the sizes and angles are such as the font engine can take.
bool isDrawable(const TextStyle& style);

/// The length of the baseline in pixels, trailing blanks included; 0 in a style that is not drawable.
float textWidth(std::string_view latin1, const TextStyle& style);

/// Draws from the origin of the context.
void showText(cairo_t* context, std::string_view latin1, const TextStyle& style);

/// Control characters become blanks.
std::string utf8Of(std::string_view latin1);

}  // namespace vexo::screen
