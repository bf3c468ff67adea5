#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/services/Clock.h"
#include "engine/services/Notifications.h"

namespace engine::services {

// Local notifications on the desktop, where nothing is ever displayed: the pending schedule lives
// in a JSON file, {"channel": {...}, "pending": [...]}, replaced atomically after every change.
class DesktopNotifications : public Notifications {
 public:
  // Takes over the schedule already in file, less the notifications whose time has passed by clock;
  // a file that cannot be parsed is logged and the schedule starts empty. Throws platform::FileError when
  // file is not a regular file, is too large or cannot be read.
  DesktopNotifications(std::filesystem::path file, const Clock& clock);

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllScheduled() override;
  // Nothing is on display on the desktop, so there is nothing to remove.
  void CancelAllShown() override {}
  void Send(const Notification& notification, std::string_view channelId) override;

  // The registered channel, if any.
  const std::optional<NotificationChannel>& Channel() const { return _channel; }
  // The notifications waiting to fire, in the order they were sent.
  const std::vector<Notification>& Pending() const { return _pending; }

 private:
  void Load();
  void Save() const;

  std::filesystem::path _file;
  const Clock& _clock;
  std::optional<NotificationChannel> _channel;
  std::vector<Notification> _pending;
};

}  // namespace engine::services
