/*
 * Checks the conversion between instants and local time text, and the clock that supplies the
 * current instant. Expected instants are built in UTC by a helper that does not use the code under
 * test, while TimeZone objects set the zone that Format, Parse and AtTimeOfDay work in. The dates
 * sit around daylight-saving changes, leap days and month ends, where adding fixed hours or days
 * would go wrong.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/services/Clock.h"
#include "engine/services/LocalTime.h"
#include "unit/services/ServiceTestSupport.h"

using engine::services::Clock;
using engine::services::LocalTime;
using TimePoint = LocalTime::TimePoint;

namespace {

// The parts are added up without validation, so callers must pass a real date.
TimePoint Utc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  return std::chrono::sys_days(std::chrono::year(year) / month / day) + std::chrono::hours(hour) +
         std::chrono::minutes(minute) + std::chrono::seconds(second);
}

TEST(LocalTimeTest, FormatShowsTheLocalTimeWithTheOffsetInForceThatDay) {
  servicetest::TimeZone berlin("Europe/Berlin");
  EXPECT_EQ(LocalTime::Format(Utc(2026, 1, 15, 20, 0, 0)), "2026-01-15T21:00:00+01:00");
  EXPECT_EQ(LocalTime::Format(Utc(2026, 7, 15, 19, 0, 0)), "2026-07-15T21:00:00+02:00");
  // The zones are nested: each new object overrides the one before, and they are undone in reverse
  // order when the test ends.
  servicetest::TimeZone newYork("America/New_York");
  EXPECT_EQ(LocalTime::Format(Utc(2026, 1, 15, 20, 0, 0)), "2026-01-15T15:00:00-05:00");
  servicetest::TimeZone kolkata("Asia/Kolkata");
  // India is 5:30 ahead, so 20:00 UTC becomes 01:30 on the following day.
  EXPECT_EQ(LocalTime::Format(Utc(2026, 1, 15, 20, 0, 0)), "2026-01-16T01:30:00+05:30");
}

struct ParseCase {
  const char* text;
  // An empty value means the text must be refused.
  std::optional<TimePoint> expected;
};

TEST(LocalTimeTest, ParseReadsLocalTimesAndExplicitOffsets) {
  servicetest::TimeZone berlin("Europe/Berlin");
  // Without an offset the Berlin rules decide: 20:59 is 19:59 UTC on 28 March but 18:59 two days
  // later, in summer time. A written offset wins over the zone and is subtracted, so +05:30 gives
  // 15:29 and -01:00 gives 21:59. Refused are dates and hours that do not exist, a missing time, a
  // cut offset and trailing text.
  const ParseCase cases[] = {
      {"2026-03-28T20:59:00", Utc(2026, 3, 28, 19, 59, 0)},
      {"2026-03-30T20:59:00", Utc(2026, 3, 30, 18, 59, 0)},
      {"2026-03-28T20:59", Utc(2026, 3, 28, 19, 59, 0)},
      {"2026-03-28 20:59:30", Utc(2026, 3, 28, 19, 59, 30)},
      {"2026-03-28T20:59:00Z", Utc(2026, 3, 28, 20, 59, 0)},
      {"2026-03-28T20:59:00+05:30", Utc(2026, 3, 28, 15, 29, 0)},
      {"2026-03-28T20:59:00-01:00", Utc(2026, 3, 28, 21, 59, 0)},
      {"2024-02-29T12:00:00Z", Utc(2024, 2, 29, 12, 0, 0)},
      {"2026-02-29T12:00:00", std::nullopt},
      {"2026-13-01T12:00:00", std::nullopt},
      {"2026-01-01T24:00:00", std::nullopt},
      {"2026-01-01", std::nullopt},
      {"2026-01-01T12:00:00+5", std::nullopt},
      {"2026-01-01T12:00:00 junk", std::nullopt},
      {"tomorrow", std::nullopt},
      {"", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LocalTime::Parse(c.text), c.expected);
  }
}

TEST(LocalTimeTest, FormatAndParseRoundTripAcrossAZone) {
  servicetest::TimeZone berlin("Europe/Berlin");
  // Berlin sets its clocks back that night, so 02:30 occurs twice. This is the first of the two,
  // and the +02:00 in the text is what tells them apart.
  const TimePoint instant = Utc(2026, 10, 25, 0, 30, 0);
  const std::string shown = LocalTime::Format(instant);
  EXPECT_EQ(shown, "2026-10-25T02:30:00+02:00");
  servicetest::TimeZone tokyo("Asia/Tokyo");
  // The zone has changed since formatting, so the same instant comes back only if Parse follows
  // the offset in the text.
  EXPECT_EQ(LocalTime::Parse(shown), instant);
}

struct DayCase {
  const char* name;
  TimePoint reference;
  int dayOffset;
  const char* expected;
};

// The wall-clock time of day holds on both sides of a daylight-saving change.
TEST(LocalTimeTest, AtTimeOfDayKeepsTheWallClockAcrossDaylightSavingChanges) {
  servicetest::TimeZone berlin("Europe/Berlin");
  // The reference is 11:00 in Berlin on 27 March. Three days on, 21:00 is 19:00 UTC, whereas on
  // the 27th it is 20:00 UTC, so adding 72 hours to the first evening would land on 22:00.
  const DayCase cases[] = {
      {"same day", Utc(2026, 3, 27, 10, 0, 0), 0, "2026-03-27T21:00:00+01:00"},
      {"over the spring change", Utc(2026, 3, 27, 10, 0, 0), 3, "2026-03-30T21:00:00+02:00"},
      {"the spring change day", Utc(2026, 3, 27, 10, 0, 0), 2, "2026-03-29T21:00:00+02:00"},
      {"over the autumn change", Utc(2026, 10, 24, 10, 0, 0), 1, "2026-10-25T21:00:00+01:00"},
      {"over a month end", Utc(2026, 1, 30, 10, 0, 0), 3, "2026-02-02T21:00:00+01:00"},
      {"over a year end", Utc(2026, 12, 30, 10, 0, 0), 2, "2027-01-01T21:00:00+01:00"},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocalTime::Format(LocalTime::AtTimeOfDay(c.reference, c.dayOffset, 21, 0, 0)), c.expected);
  }
  // The local date counts, not the UTC one: 23:30 UTC is already the next day in Berlin.
  EXPECT_EQ(LocalTime::Format(LocalTime::AtTimeOfDay(Utc(2026, 1, 15, 23, 30, 0), 0, 21, 0, 0)),
            "2026-01-16T21:00:00+01:00");
}

TEST(ClockTest, StartsAtTheChosenTimeAndAdvancesInRealTime) {
  const TimePoint start = Utc(2026, 3, 28, 19, 59, 0);
  Clock clock(start);
  const TimePoint first = clock.Now();
  const TimePoint second = clock.Now();
  // The clock keeps running between calls, so the checks use a range of one minute instead of
  // equality.
  EXPECT_GE(first, start);
  EXPECT_LT(first, start + std::chrono::minutes(1));
  EXPECT_GE(second, first);
  // Setting a new start moves a running clock to that time.
  clock.SetStart(Utc(2030, 1, 1, 0, 0, 0));
  EXPECT_GE(clock.Now(), Utc(2030, 1, 1, 0, 0, 0));
  EXPECT_LT(clock.Now(), Utc(2030, 1, 1, 0, 1, 0));
}

TEST(ClockTest, WithoutAStartFollowsTheSystemClock) {
  const auto before = std::chrono::system_clock::now();
  Clock clock;
  const auto now = clock.Now();
  // The second of slack on both sides allows for a difference in precision between the two clocks.
  EXPECT_GE(now, before - std::chrono::seconds(1));
  EXPECT_LE(now, std::chrono::system_clock::now() + std::chrono::seconds(1));
}

}  // namespace
