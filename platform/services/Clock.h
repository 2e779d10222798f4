#pragma once
// Wall-clock time in the two forms the game stores: milliseconds since 1970-01-01 00:00 UTC,
// and 100-nanosecond ticks since 0001-01-01 00:00 (the .NET DateTime tick count).
#include <cstdint>

namespace wf {

class Clock {
 public:
  // Ticks at 1970-01-01 00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
  static constexpr std::int64_t kTicksPerMillisecond = 10000;
  static constexpr std::int64_t kTicksPerSecond = 10000000;

  static std::int64_t UtcMillis();
  static std::int64_t UtcTicks();
  // Local wall time, shifted from UTC by the zone's offset at that moment.
  static std::int64_t LocalTicks();

  // Fixes the time for tests: every call returns this UTC instant, local time being
  // utcOffsetSeconds ahead of it. ClearFixedTime returns to the system clock.
  static void SetFixedTime(std::int64_t utcMillis, std::int64_t utcOffsetSeconds = 0);
  static void ClearFixedTime();

  // Conversions between the two forms; ticks to milliseconds truncates toward zero.
  static constexpr std::int64_t TicksFromUnixMillis(std::int64_t millis) {
    return millis * kTicksPerMillisecond + kUnixEpochTicks;
  }
  static constexpr std::int64_t UnixMillisFromTicks(std::int64_t ticks) {
    return (ticks - kUnixEpochTicks) / kTicksPerMillisecond;
  }
};

}  // namespace wf
