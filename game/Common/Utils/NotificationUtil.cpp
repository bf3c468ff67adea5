#include "game/Common/Utils/NotificationUtil.h"

#include "engine/core/Rng.h"
#include "engine/services/Clock.h"
#include "engine/services/LocalTime.h"
#include "engine/services/Notifications.h"
#include "game/Common/Utils/StaticService.h"

namespace Brindle::Common::Utils {

namespace {

using engine::services::LocalTime;

// The reminder time on the day dayOffset days after now's local date.
LocalTime::TimePoint ReminderTimeOn(LocalTime::TimePoint now, int dayOffset) {
  using namespace std::chrono;
  const hh_mm_ss<seconds> timeOfDay(NotificationUtil::NotificationTimeSpan);
  return LocalTime::AtTimeOfDay(now, dayOffset, static_cast<int>(timeOfDay.hours().count()),
                                static_cast<int>(timeOfDay.minutes().count()),
                                static_cast<int>(timeOfDay.seconds().count()));
}

}  // namespace

const std::vector<std::string>& NotificationUtil::MessageCandidates() {
  static const std::vector<std::string> candidates{
      "Customers are waiting you!",
      "Experience jobs like no other!",
      "Be the best cashier in the world!",
      "Check out what's going on in your supermarket!",
      "Make money and upgrade your supermarket!",
  };
  return candidates;
}

void NotificationUtil::RefreshNotification() {
  auto& notifications = StaticService<engine::services::Notifications>::Get();
  const auto now = StaticService<engine::services::Clock>::Get().Now();
  const std::string channelId(ChannelId);
  notifications.RegisterChannel(
      {channelId, channelId, channelId, engine::services::NotificationImportance::High});
  notifications.CancelAllScheduled();
  notifications.CancelAllShown();

  // Each day's time comes from the calendar, so it stays at 21:00 local across daylight-saving
  // changes, and it is the exact time, not "now plus whole seconds" that would fall short of it.
  const int firstDay = ReminderTimeOn(now, 0) < now ? 1 : 0;
  const auto& candidates = MessageCandidates();
  for (int badge = 1; badge <= ReminderCount; ++badge) {
    const std::string& message = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    notifications.Send({std::string(ReminderTitle), message, "icon_0", "icon_1",
                        ReminderTimeOn(now, firstDay + badge - 1), badge},
                       channelId);
  }
}

}  // namespace Brindle::Common::Utils
