/// The identification stamp: who made a drawing, and when.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace vexo {

/// "name - 14.05, Mar 7, 2004.", with the name cut so that the whole has at most 32 characters.
std::string userdatestamp_(std::string_view user, const platform::LocalTime& time);

/// The stamp of this user at this moment.
std::string userdatestamp_();

enum class StampColumn { Left, Centre, Right };
enum class StampRow { Bottom, Top };

/// Writes the stamp upright in the built-in font at an edge of the picture, whatever the window.
void drawtitlestamp_(StampColumn column, StampRow row);

}  // namespace vexo
