/*
 * Reads the time as ticks, from the system clock or from the instant held in Fixed(), and derives
 * the other forms from them. An empty optional there means the system clock is in use.
 */
#include "platform/services/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace wf {
namespace {

struct FixedTime {
  std::int64_t utcMillis;
  std::int64_t offsetSeconds;
};

std::optional<FixedTime>& Fixed() {
  static std::optional<FixedTime> fixed;
  return fixed;
}

std::int64_t SystemUtcTicks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The system clock counts from 1970, so the ticks up to that date are added: one second later is
  // 621355968010000000.
  return std::chrono::duration_cast<Ticks>(sinceEpoch).count() + Clock::kUnixEpochTicks;
}

// The offset is looked up for the given instant because daylight saving can change it. UTC+8 gives
// 28800; if the conversion fails, 0 makes local time equal UTC.
std::int64_t LocalOffsetSeconds(std::int64_t utcTicks) {
  const std::time_t seconds = static_cast<std::time_t>(Clock::UnixMillisFromTicks(utcTicks) / 1000);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace

std::int64_t Clock::UtcTicks() {
  if (const auto& fixed = Fixed()) return TicksFromUnixMillis(fixed->utcMillis);
  return SystemUtcTicks();
}

std::int64_t Clock::UtcMillis() { return UnixMillisFromTicks(UtcTicks()); }

std::int64_t Clock::LocalTicks() {
  if (const auto& fixed = Fixed()) {
    return TicksFromUnixMillis(fixed->utcMillis) + fixed->offsetSeconds * kTicksPerSecond;
  }
  // One reading serves both terms, so the offset belongs to the very instant it shifts.
  const std::int64_t utc = SystemUtcTicks();
  return utc + LocalOffsetSeconds(utc) * kTicksPerSecond;
}

void Clock::SetFixedTime(std::int64_t utcMillis, std::int64_t utcOffsetSeconds) {
  Fixed() = FixedTime{utcMillis, utcOffsetSeconds};
}

void Clock::ClearFixedTime() { Fixed().reset(); }

}  // namespace wf
