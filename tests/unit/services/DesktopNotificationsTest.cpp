/*
 * Drives DesktopNotifications through the JSON file it keeps its schedule in, using a fresh
 * temporary directory for every test. Tests register a channel, send reminders and then read the
 * file back, or build a second object on the same path to play a later launch. The fixture fixes
 * the time zone and starts the clock one minute before the first reminder is due, so which
 * reminders are still pending does not depend on the day the tests run. Damaged files and failed
 * writes are checked through the captured log as well as through the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/services/DesktopNotifications.h"
#include "engine/services/LocalTime.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "unit/services/ServiceTestSupport.h"

using engine::services::Clock;
using engine::services::DesktopNotifications;
using engine::services::LocalTime;
using engine::services::Notification;
using engine::services::NotificationChannel;
using engine::services::NotificationImportance;
using servicetest::ReadFile;
using servicetest::WriteFile;

namespace {

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return directory.Path() / "notifications.json"; }
  nlohmann::ordered_json Saved() const { return nlohmann::ordered_json::parse(ReadFile(File())); }
  // The parsed time is dereferenced without a check, so fireTime must be text LocalTime::Parse
  // accepts. It carries no offset and is read as Berlin time.
  static Notification Reminder(const char* fireTime, int badge) {
    return Notification{"Open the shop!", "Customers are waiting you!", "icon_0",
                        "icon_1",         *LocalTime::Parse(fireTime),  badge};
  }

  // Members are built in the order they are declared, so the zone must stay above clock, whose
  // start time is parsed as local time.
  servicetest::TimeZone zone{"Europe/Berlin"};
  testsupport::TempDir directory;
  Clock clock{*LocalTime::Parse("2026-03-28T20:59:00")};
  const NotificationChannel channel{"Brindle Mart", "Brindle Mart", "Brindle Mart",
                                    NotificationImportance::High};
};

TEST_F(DesktopNotificationsTest, TheScheduleFileHoldsTheChannelAndThePendingNotifications) {
  DesktopNotifications notifications(File(), clock);
  notifications.RegisterChannel(channel);
  notifications.Send(Reminder("2026-03-28T21:00:00", 1), "Brindle Mart");
  notifications.Send(Reminder("2026-03-29T21:00:00", 2), "Brindle Mart");
  // Both sides are parsed and dumped, so spacing does not matter, but ordered_json keeps the keys
  // in file order and a changed order fails. The two reminders fall on either side of the night
  // the clocks go forward, which is why 21:00 is written with +01:00 on the 28th and +02:00 on the
  // 29th.
  EXPECT_EQ(Saved().dump(), nlohmann::ordered_json::parse(R"({
    "channel": {"id": "Brindle Mart", "title": "Brindle Mart", "description": "Brindle Mart", "importance": "high"},
    "pending": [
      {"title": "Open the shop!", "text": "Customers are waiting you!", "smallIcon": "icon_0", "largeIcon": "icon_1",
       "fireTime": "2026-03-28T21:00:00+01:00", "badge": 1},
      {"title": "Open the shop!", "text": "Customers are waiting you!", "smallIcon": "icon_0", "largeIcon": "icon_1",
       "fireTime": "2026-03-29T21:00:00+02:00", "badge": 2}
    ]})")
                                .dump());
  // Cancelling empties the list but keeps the channel, and the file shows it at once.
  notifications.CancelAllScheduled();
  EXPECT_TRUE(Saved()["pending"].empty());
  EXPECT_EQ(Saved()["channel"]["id"], "Brindle Mart");
}

TEST_F(DesktopNotificationsTest, SendingOnAnUnregisteredChannelIsRefused) {
  DesktopNotifications notifications(File(), clock);
  EXPECT_THROW(notifications.Send(Reminder("2026-03-28T21:00:00", 1), "Brindle Mart"), std::invalid_argument);
  notifications.RegisterChannel(channel);
  EXPECT_THROW(notifications.Send(Reminder("2026-03-28T21:00:00", 1), "Other"), std::invalid_argument);
  EXPECT_TRUE(notifications.Pending().empty());
}

TEST_F(DesktopNotificationsTest, ANewLaunchTakesOverTheScheduleLessWhatHasFired) {
  {
    // The inner scope ends the first object before the second one reads the file.
    DesktopNotifications first(File(), clock);
    first.RegisterChannel(channel);
    first.Send(Reminder("2026-03-28T21:00:00", 1), "Brindle Mart");
    first.Send(Reminder("2026-03-29T21:00:00", 2), "Brindle Mart");
  }
  // At 08:00 on the 29th the reminder for 21:00 on the 28th is past and the one for 21:00 that
  // evening is still to come, so one of the two is left.
  Clock nextDay(*LocalTime::Parse("2026-03-29T08:00:00"));
  DesktopNotifications second(File(), nextDay);
  EXPECT_EQ(second.Channel(), channel);
  EXPECT_THAT(second.Pending(), testing::ElementsAre(Reminder("2026-03-29T21:00:00", 2)));
}

TEST_F(DesktopNotificationsTest, AnUnreadableScheduleIsLoggedAndStartsEmpty) {
  WriteFile(File(), R"({"channel": null, "pending": [{"title": "cut sho)");
  servicetest::LogCapture log;
  DesktopNotifications notifications(File(), clock);
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_FALSE(notifications.Channel());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_THAT(log.lines[0], testing::HasSubstr("notifications.json"));
}

// The file is replaced in one step: when the new version cannot be written the old one stays whole.
TEST_F(DesktopNotificationsTest, AFailedWriteLeavesThePreviousFileIntactAndIsLogged) {
  DesktopNotifications notifications(File(), clock);
  notifications.RegisterChannel(channel);
  notifications.Send(Reminder("2026-03-28T21:00:00", 1), "Brindle Mart");
  const std::string before = ReadFile(File());
  // A successful write leaves no temporary file next to the schedule.
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));

  {
    // No room for the longer schedule: the temporary file cannot be written in full.
    const testsupport::FileSizeLimit limit(before.size() + 16);
    // The limit lets 16 bytes more than the present file through, while a second reminder needs
    // far more than that.
    servicetest::LogCapture log;
    notifications.Send(Reminder("2026-03-29T21:00:00", 2), "Brindle Mart");
    EXPECT_EQ(ReadFile(File()), before);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], testing::HasSubstr("notifications.json.tmp"));
  }
  // The directory holds one entry, the schedule itself, so the partly written file has been
  // removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(File().parent_path()), {}), 1)
      << "a temporary file was left behind";

  // Once writing works again the whole schedule, kept in memory, reaches the file.
  notifications.Send(Reminder("2026-03-30T21:00:00", 3), "Brindle Mart");
  // The count of three includes the reminder whose own write failed.
  EXPECT_EQ(Saved()["pending"].size(), 3u);
}

}  // namespace
