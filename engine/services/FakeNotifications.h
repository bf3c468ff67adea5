#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/Notifications.h"

namespace engine::services {

// Local notifications for tests: keeps the schedule and counts the cancellations.
class FakeNotifications : public Notifications {
 public:
  struct Sent {
    Notification notification;
    std::string channelId;
  };

  void RegisterChannel(const NotificationChannel& channel) override { _channel = channel; }
  void CancelAllScheduled() override {
    _pending.clear();
    ++_cancelScheduledCount;
  }
  void CancelAllShown() override { ++_cancelShownCount; }
  void Send(const Notification& notification, std::string_view channelId) override {
    if (!_channel || _channel->id != channelId)
      throw std::invalid_argument("notification channel not registered");
    _pending.push_back({notification, std::string(channelId)});
  }

  // The last registered channel.
  const std::optional<NotificationChannel>& Channel() const { return _channel; }
  // Notifications sent since the last CancelAllScheduled, in order.
  const std::vector<Sent>& Pending() const { return _pending; }
  // How often each cancellation was asked for.
  int CancelScheduledCount() const { return _cancelScheduledCount; }
  int CancelShownCount() const { return _cancelShownCount; }

 private:
  std::optional<NotificationChannel> _channel;
  std::vector<Sent> _pending;
  int _cancelScheduledCount = 0;
  int _cancelShownCount = 0;
};

}  // namespace engine::services
