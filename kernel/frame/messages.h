/// Message lines and trace lines: composing them, and delivering them to the console or the error unit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

/// The line for a signed number, without trailing blanks. The first number of a band gives that band's banner.
std::string composeMessage(int32_t number);

/// Composes and delivers a message whatever the error mode, and without recording it.
void vexoem_(int32_t number);

/// Delivers a composed line; `number` is not negative. Banners are never shown.
void vexoeh_(int32_t unit, int32_t number, std::string_view routine, std::string_view caller, std::string_view text);

/// The library's banner, which titles windows.
std::string_view getbanner_();

/// The error unit in force when the library opened: its lines are shown on the console.
int32_t openingErrorUnit();

/// Writes one line to a unit, or shows it when that is the console's unit. Returns the I/O status.
int32_t vfwrf_(int32_t unit, std::string_view text);

/// Writes one record, after a blank on the standard output and error units. Returns the I/O status.
int32_t writeunitline_(int32_t unit, std::string_view text);

enum class TraceEvent : int32_t {
  RoutineEntered = 1,
  OuterRoutine = 2,  ///< names the routine on whose behalf the following ones run; an empty name ends that
};

/// The routine trace. The name of an outer routine is kept and not copied: pass a literal.
void vexots_(TraceEvent event, std::string_view name);

}  // namespace vexo
