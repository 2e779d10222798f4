/*
 * Checks a pinned clock, the conversion between Unix milliseconds and ticks, and the system clock
 * under a changed time zone. Ticks count 100 nanoseconds from the start of year 1, so one
 * millisecond is 10000 ticks.
 */
#include "platform/services/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

class ClockTest : public ::testing::Test {
 protected:
  // The pinned time outlives a test, and the time zone test needs the real clock.
  void TearDown() override { wf::Clock::ClearFixedTime(); }
};

TEST_F(ClockTest, FixedTimeGivesMillisAndTicksOfTheSameInstant) {
  struct Case {
    std::int64_t utcMillis;
    std::int64_t offsetSeconds;
    std::int64_t utcTicks;
    std::int64_t localTicks;
  };
  // The offset moves only local ticks: 8 hours are 28800 seconds, or 288000000000 ticks.
  const Case cases[] = {
      {0, 0, 621355968000000000, 621355968000000000},
      // 2024-01-01 00:00 UTC, seen from UTC+8 and from UTC-5.
      {1704067200000, 8 * 3600, 638396640000000000, 638396928000000000},
      {1704067200000, -5 * 3600, 638396640000000000, 638396460000000000},
      // One millisecond before the epoch.
      {-1, 0, 621355967999990000, 621355967999990000},
  };
  for (const Case& c : cases) {
    wf::Clock::SetFixedTime(c.utcMillis, c.offsetSeconds);
    EXPECT_EQ(wf::Clock::UtcMillis(), c.utcMillis);
    EXPECT_EQ(wf::Clock::UtcTicks(), c.utcTicks);
    EXPECT_EQ(wf::Clock::LocalTicks(), c.localTicks);
  }
}

TEST_F(ClockTest, TickConversionsMatchTheCalendarAndTruncate) {
  EXPECT_EQ(wf::Clock::TicksFromUnixMillis(-62135596800000), 0);  // 0001-01-01 00:00
  EXPECT_EQ(wf::Clock::UnixMillisFromTicks(0), -62135596800000);
  EXPECT_EQ(wf::Clock::UnixMillisFromTicks(wf::Clock::kUnixEpochTicks + 19999), 1);
  EXPECT_EQ(wf::Clock::UnixMillisFromTicks(wf::Clock::kUnixEpochTicks + 9999), 0);
  // Truncation goes toward zero on both sides of the epoch; rounding down would give -1 here.
  EXPECT_EQ(wf::Clock::UnixMillisFromTicks(wf::Clock::kUnixEpochTicks - 9999), 0);
  EXPECT_EQ(wf::Clock::UnixMillisFromTicks(wf::Clock::TicksFromUnixMillis(1735689600123)), 1735689600123);
}

TEST_F(ClockTest, SystemClockFollowsTheTimeZone) {
  // The value is copied because setenv may invalidate the pointer from getenv. An empty optional
  // means TZ was unset, which differs from set but empty.
  std::optional<std::string> oldTz;
  if (const char* tz = std::getenv("TZ")) oldTz = tz;
  ::setenv("TZ", "<+0530>-5:30", 1);
  ::tzset();

  // Whole seconds round down, so this cannot exceed the milliseconds read later.
  const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
  const std::int64_t utcTicks = wf::Clock::UtcTicks();
  const std::int64_t localTicks = wf::Clock::LocalTicks();
  const std::int64_t millis = wf::Clock::UtcMillis();

  if (oldTz) {
    ::setenv("TZ", oldTz->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();

  // Generous margins: the calls are a moment apart, and only the offset is being checked.
  EXPECT_GE(millis, before);
  EXPECT_LT(millis, before + 60000);
  // POSIX zone strings count westward, so -5:30 means 5.5 hours ahead of UTC, which is 19800
  // seconds.
  EXPECT_NEAR(static_cast<double>(localTicks - utcTicks), 19800.0 * wf::Clock::kTicksPerSecond,
              60.0 * wf::Clock::kTicksPerSecond);
}

}  // namespace
