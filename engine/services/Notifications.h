#pragma once

#include <string_view>

#include "engine/services/Notification.h"

namespace engine::services {

// The local notification service.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // Creates or updates the channel notifications are sent on.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Removes every notification still waiting to fire.
  virtual void CancelAllScheduled() = 0;
  // Removes every notification on display.
  virtual void CancelAllShown() = 0;
  // Schedules a notification on a registered channel; an unknown channel raises std::invalid_argument.
  virtual void Send(const Notification& notification, std::string_view channelId) = 0;
};

}  // namespace engine::services
