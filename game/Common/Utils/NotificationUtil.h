#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Common::Utils {

// The week's reminder notifications, replaced at every launch: one a day at 21:00 local time for
// the next seven days. Uses the Notifications service and the Clock bound in StaticService.
class NotificationUtil {
 public:
  // The local time of day at which reminders fire.
  static constexpr std::chrono::seconds NotificationTimeSpan = std::chrono::hours(21);
  // The channel's identifier, title and description: the app's display name.
  static constexpr std::string_view ChannelId = "Brindle Mart";
  // The title every reminder carries.
  static constexpr std::string_view ReminderTitle = "Your supermarket is open!";
  // How many daily reminders are scheduled.
  static constexpr int ReminderCount = 7;

  // The reminder texts, one picked at random for each reminder.
  static const std::vector<std::string>& MessageCandidates();

  // Registers the channel, cancels every scheduled and shown notification, and schedules the seven
  // reminders from the next 21:00 on (today's if it is still ahead), badges 1 to 7.
  static void RefreshNotification();
};

}  // namespace Brindle::Common::Utils
