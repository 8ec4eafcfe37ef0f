/*
 * Reads the system clock as local time, in fields or as text, and sleeps for a given number of
 * milliseconds.
 */
#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace vexo::platform {

LocalTime localTime(int64_t secondsSince1970) {
  const std::time_t moment = secondsSince1970;
  std::tm fields{};
  // localtime_r need not look at the TZ variable itself, so this call makes a changed time zone
  // count.
  tzset();
  localtime_r(&moment, &fields);
  return {.year = fields.tm_year + 1900,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hours = fields.tm_hour,
          .minutes = fields.tm_min,
          .seconds = fields.tm_sec};
}

LocalTime currentTime() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  LocalTime time = localTime(now.tv_sec);
  time.milliseconds = static_cast<int>(now.tv_nsec / 1'000'000);
  return time;
}

std::string currentTimeText() {
  constexpr size_t kLength = 24;  // without the line end
  const std::time_t now = std::time(nullptr);
  char text[kLength + 2] = {};
  ctime_r(&now, text);
  return {text, kLength};
}

void sleepMilliseconds(int milliseconds) {
  if (milliseconds <= 0) return;
  // 2500 ms becomes 2 s and 500,000,000 ns, which keeps the nanoseconds below one second.
  std::timespec left{milliseconds / 1000, milliseconds % 1000 * 1'000'000L};
  // A signal ends the sleep early and leaves the remainder in `left`, so the loop sleeps only for
  // that.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace vexo::platform
