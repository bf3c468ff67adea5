#pragma once

#include <chrono>
#include <string>

namespace engine::services {

enum class NotificationImportance { Low, Default, High };

// Where notifications are posted, with how prominently they show.
struct NotificationChannel {
  std::string id;
  std::string title;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool operator==(const NotificationChannel&) const = default;
};

// One local notification; it fires at fireTime, shown in the local time zone.
struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
  int badge = 0;
  bool operator==(const Notification&) const = default;
};

}  // namespace engine::services
