/// The local date and time.
#pragma once

#include <cstdint>
#include <string>

namespace vexo::platform {

struct LocalTime {
  int year = 0;   ///< all four digits
  int month = 0;  ///< 1 to 12
  int day = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int milliseconds = 0;
};

LocalTime localTime(int64_t secondsSince1970);
LocalTime currentTime();

/// The present moment in the form "Sun Mar  7 14:05:09 2004", whatever the locale.
std::string currentTimeText();

void sleepMilliseconds(int milliseconds);

}  // namespace vexo::platform
