/*
 * Checks the daily reminders that a launch schedules: seven of them, at 21:00 local time. Most
 * tests set the clock to a launch time, call RefreshNotification and inspect what a
 * FakeNotifications holds as pending; one uses the real desktop service and reads its schedule
 * file. Both services are reached through static bindings. The process runs in Berlin time
 * meanwhile, because the expected offsets depend on the time zone and on its summer time changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Rng.h"
#include "engine/services/Clock.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/FakeNotifications.h"
#include "engine/services/LocalTime.h"
#include "game/Common/Utils/NotificationUtil.h"
#include "game/Common/Utils/StaticService.h"
#include "support/TempDir.h"

using Brindle::Common::Utils::NotificationUtil;
using Brindle::Common::Utils::StaticService;
using engine::services::Clock;
using engine::services::FakeNotifications;
using engine::services::LocalTime;
using engine::services::NotificationImportance;
using engine::services::Notifications;

namespace {

// Runs in the Berlin time zone, which changes to summer time on 2026-03-29 and back on 2026-10-25.
class BerlinTime {
 public:
  BerlinTime() {
    // getenv returns a pointer into the environment, which setenv may overwrite, so the old value
    // is copied first.
    if (const char* previous = ::getenv("TZ")) _previous = previous;
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
  }
  ~BerlinTime() {
    // An unset TZ and an empty one mean different things, so a variable that was absent is removed
    // again instead of being set to "".
    if (_previous) {
      ::setenv("TZ", _previous->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty when TZ was not set before.
  std::optional<std::string> _previous;
};

// zone comes first so that Berlin time applies before the clock and the services are built, and
// until they are gone. The bindings come last because they refer to the members above them.
class NotificationUtilTest : public ::testing::Test {
 protected:
  // Launches the game at a --now style local time and refreshes the reminders.
  void LaunchAt(const char* now) {
    // The parse result is dereferenced unchecked, so now must be a valid time. Text without an
    // offset is read as local time, here Berlin.
    clock.SetStart(*LocalTime::Parse(now));
    NotificationUtil::RefreshNotification();
  }
  // The pending fire times as text with their offset, which makes a shift by an hour visible
  // around a clock change.
  std::vector<std::string> FireTimes() const {
    std::vector<std::string> times;
    for (const auto& sent : notifications.Pending())
      times.push_back(LocalTime::Format(sent.notification.fireTime));
    return times;
  }

  BerlinTime zone;
  FakeNotifications notifications;
  Clock clock;
  StaticService<Notifications>::Binding notificationsBinding{notifications};
  StaticService<Clock>::Binding clockBinding{clock};
};

// A launch time and the seven fire times that must follow from it, in order.
struct ScheduleCase {
  const char* name;
  const char* now;
  std::vector<std::string> fireTimes;
};

TEST_F(NotificationUtilTest, SevenRemindersAt2100LocalFromTheNextOneOn) {
  // The first reminder is the next 21:00 after the launch: 20:59:59 still gives today, 21:01 gives
  // tomorrow. Across a clock change the wall time stays at 21:00 and the offset moves, from +01:00
  // to +02:00 on 29 March, so adding 24 hours per day would be wrong there. In the last case
  // 06:00Z is 07:00 in Berlin, hence the same day.
  const ScheduleCase cases[] = {
      {"a minute before: today first",
       "2026-01-12T20:59:00",
       {"2026-01-12T21:00:00+01:00", "2026-01-13T21:00:00+01:00", "2026-01-14T21:00:00+01:00",
        "2026-01-15T21:00:00+01:00", "2026-01-16T21:00:00+01:00", "2026-01-17T21:00:00+01:00",
        "2026-01-18T21:00:00+01:00"}},
      {"a minute after: tomorrow first",
       "2026-01-12T21:01:00",
       {"2026-01-13T21:00:00+01:00", "2026-01-14T21:00:00+01:00", "2026-01-15T21:00:00+01:00",
        "2026-01-16T21:00:00+01:00", "2026-01-17T21:00:00+01:00", "2026-01-18T21:00:00+01:00",
        "2026-01-19T21:00:00+01:00"}},
      {"a second before: today first",
       "2026-01-12T20:59:59",
       {"2026-01-12T21:00:00+01:00", "2026-01-13T21:00:00+01:00", "2026-01-14T21:00:00+01:00",
        "2026-01-15T21:00:00+01:00", "2026-01-16T21:00:00+01:00", "2026-01-17T21:00:00+01:00",
        "2026-01-18T21:00:00+01:00"}},
      {"over the spring change",
       "2026-03-26T12:00:00",
       {"2026-03-26T21:00:00+01:00", "2026-03-27T21:00:00+01:00", "2026-03-28T21:00:00+01:00",
        "2026-03-29T21:00:00+02:00", "2026-03-30T21:00:00+02:00", "2026-03-31T21:00:00+02:00",
        "2026-04-01T21:00:00+02:00"}},
      {"over the autumn change, launched late",
       "2026-10-22T23:30:00",
       {"2026-10-23T21:00:00+02:00", "2026-10-24T21:00:00+02:00", "2026-10-25T21:00:00+01:00",
        "2026-10-26T21:00:00+01:00", "2026-10-27T21:00:00+01:00", "2026-10-28T21:00:00+01:00",
        "2026-10-29T21:00:00+01:00"}},
      {"over a year end, given with an offset",
       "2026-12-28T06:00:00Z",
       {"2026-12-28T21:00:00+01:00", "2026-12-29T21:00:00+01:00", "2026-12-30T21:00:00+01:00",
        "2026-12-31T21:00:00+01:00", "2027-01-01T21:00:00+01:00", "2027-01-02T21:00:00+01:00",
        "2027-01-03T21:00:00+01:00"}},
  };
  // The cases share one fake that is not cleared in between, so each exact match also shows that a
  // refresh replaces the earlier reminders.
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchAt(c.now);
    EXPECT_EQ(FireTimes(), c.fireTimes);
  }
}

TEST_F(NotificationUtilTest, TheSeventhReminderFiresSixDaysAfterTheFirst) {
  // No clock change falls in this June week, so six calendar days are exactly 144 hours.
  LaunchAt("2026-06-10T08:15:30");
  ASSERT_EQ(notifications.Pending().size(), 7u);
  EXPECT_EQ(notifications.Pending().back().notification.fireTime -
                notifications.Pending().front().notification.fireTime,
            std::chrono::hours(24 * 6));
}

TEST_F(NotificationUtilTest, EachReminderCarriesTheTitleAMessageTheIconsAndItsBadgeOnTheChannel) {
  // A fixed seed makes the random choice of messages the same on each run.
  engine::Random::Seed(7);
  LaunchAt("2026-01-12T20:59:00");
  ASSERT_TRUE(notifications.Channel());
  EXPECT_EQ(*notifications.Channel(),
            (engine::services::NotificationChannel{"Brindle Mart", "Brindle Mart", "Brindle Mart",
                                                   NotificationImportance::High}));
  // One launch cancels both kinds once: reminders still scheduled and those already shown.
  EXPECT_EQ(notifications.CancelScheduledCount(), 1);
  EXPECT_EQ(notifications.CancelShownCount(), 1);
  ASSERT_EQ(notifications.Pending().size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const auto& sent = notifications.Pending()[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(sent.channelId, "Brindle Mart");
    EXPECT_EQ(sent.notification.title, NotificationUtil::ReminderTitle);
    EXPECT_THAT(NotificationUtil::MessageCandidates(), testing::Contains(sent.notification.text));
    EXPECT_EQ(sent.notification.smallIcon, "icon_0");
    EXPECT_EQ(sent.notification.largeIcon, "icon_1");
    // Badges count up from 1, so the seventh reminder carries 7.
    EXPECT_EQ(sent.notification.badge, static_cast<int>(i) + 1);
  }
}

TEST_F(NotificationUtilTest, MessagesArePickedFromAllFiveCandidates) {
  EXPECT_THAT(NotificationUtil::MessageCandidates(),
              testing::ElementsAre("Customers are waiting you!", "Experience jobs like no other!",
                                   "Be the best cashier in the world!",
                                   "Check out what's going on in your supermarket!",
                                   "Make money and upgrade your supermarket!"));
  engine::Random::Seed(1);
  std::set<std::string> seen;
  // Twenty launches with seven reminders each give 140 picks from five texts, ample for each text
  // to turn up. The set drops repeats, so its size is the number of different texts seen.
  for (int launch = 0; launch < 20; ++launch) {
    LaunchAt("2026-01-12T10:00:00");
    for (const auto& sent : notifications.Pending()) seen.insert(sent.notification.text);
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(NotificationUtilTest, TwoLaunchesLeaveExactlySevenPendingInTheScheduleFile) {
  testsupport::TempDir directory;
  const auto file = directory.Path() / "notifications.json";
  // Each round builds a new service on the same file, as a restarted game would. The second launch
  // therefore has to clear what the first one saved, or the file would hold more than seven.
  for (const char* now : {"2026-03-26T12:00:00", "2026-03-27T22:00:00"}) {
    clock.SetStart(*LocalTime::Parse(now));
    engine::services::DesktopNotifications desktop(file, clock);
    // Takes precedence over the fixture's fake until the round ends, and ends before desktop does.
    StaticService<Notifications>::Binding desktopBinding(desktop);
    NotificationUtil::RefreshNotification();
  }
  std::ifstream in(file);
  const auto saved = nlohmann::json::parse(in);
  ASSERT_EQ(saved["pending"].size(), 7u);
  // The second launch is at 22:00 on 27 March, past that day's reminder, so the first is on the
  // 28th, still in winter time. The seventh is six days later, on 3 April, in summer time.
  EXPECT_EQ(saved["pending"][0]["fireTime"], "2026-03-28T21:00:00+01:00");
  EXPECT_EQ(saved["pending"][0]["badge"], 1);
  EXPECT_EQ(saved["pending"][6]["fireTime"], "2026-04-03T21:00:00+02:00");
  EXPECT_EQ(saved["pending"][6]["badge"], 7);
}

}  // namespace
