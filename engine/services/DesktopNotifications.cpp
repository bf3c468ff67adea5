/*
 * Keeps the notification channel and the pending list in memory and mirrors both to a JSON file.
 * The constructor loads what an earlier run left, and from then on each change updates memory
 * first and then has Save rewrite the whole file. The ToJson functions and their ChannelFrom and
 * NotificationFrom counterparts must agree on keys and formats, since Load reads what Save wrote.
 * Sending needs a channel, either registered in this run or restored from the file.
 */
#include "engine/services/DesktopNotifications.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/LocalTime.h"

namespace engine::services {

namespace {

// Seven reminders take a few kilobytes; anything near this is not a schedule of ours.
constexpr std::uintmax_t MaxScheduleBytes = 1024 * 1024;

using Json = nlohmann::ordered_json;

// Serves both directions, so a name written by NameOf is read back by ImportanceNamed. Renaming an
// entry makes schedules already on disk unreadable.
constexpr std::pair<NotificationImportance, const char*> ImportanceNames[] = {
    {NotificationImportance::Low, "low"},
    {NotificationImportance::Default, "default"},
    {NotificationImportance::High, "high"},
};

const char* NameOf(NotificationImportance importance) {
  for (const auto& [value, name] : ImportanceNames) {
    if (value == importance) return name;
  }
  throw std::invalid_argument("unknown notification importance");
}

// An unknown name throws, which makes Load give up the whole schedule rather than guess an
// importance.
NotificationImportance ImportanceNamed(const std::string& name) {
  for (const auto& [value, known] : ImportanceNames) {
    if (name == known) return value;
  }
  throw std::runtime_error("unknown notification importance \"" + name + "\"");
}

Json ToJson(const NotificationChannel& channel) {
  return Json{{"id", channel.id},
              {"title", channel.title},
              {"description", channel.description},
              {"importance", NameOf(channel.importance)}};
}

Json ToJson(const Notification& notification) {
  return Json{{"title", notification.title},
              {"text", notification.text},
              {"smallIcon", notification.smallIcon},
              {"largeIcon", notification.largeIcon},
              {"fireTime", LocalTime::Format(notification.fireTime)},
              {"badge", notification.badge}};
}

NotificationChannel ChannelFrom(const Json& json) {
  return NotificationChannel{json.at("id").get<std::string>(), json.at("title").get<std::string>(),
                             json.at("description").get<std::string>(),
                             ImportanceNamed(json.at("importance").get<std::string>())};
}

// Every key is required: at() throws when one is missing, and get throws on a wrong type.
Notification NotificationFrom(const Json& json) {
  const auto fireTime = LocalTime::Parse(json.at("fireTime").get<std::string>());
  if (!fireTime) throw std::runtime_error("malformed fireTime");
  return Notification{json.at("title").get<std::string>(),
                      json.at("text").get<std::string>(),
                      json.at("smallIcon").get<std::string>(),
                      json.at("largeIcon").get<std::string>(),
                      *fireTime,
                      json.at("badge").get<int>()};
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file, const Clock& clock)
    : _file(std::move(file)), _clock(clock) {
  Load();
}

void DesktopNotifications::Load() {
  // A FIFO or a device here is refused (FileError) rather than waited on or read for ever.
  const std::optional<std::string> text = platform::ReadRegularFile(_file, MaxScheduleBytes);
  if (!text) return;
  try {
    // Malformed text throws here and ends in the handler below, like any other flaw in the
    // content.
    const Json json = Json::parse(*text);
    // Channel and list are built in locals and moved into the members only once everything has
    // parsed, so one bad entry cannot leave a half-loaded schedule.
    std::optional<NotificationChannel> channel;
    // Save writes null when no channel is registered, so null counts as absent.
    if (json.contains("channel") && !json.at("channel").is_null()) channel = ChannelFrom(json.at("channel"));
    std::vector<Notification> pending;
    // Read once, so that all entries are judged against the same instant; one due exactly now is
    // dropped.
    const auto now = _clock.Now();
    for (const Json& entry : json.at("pending")) {
      Notification notification = NotificationFrom(entry);
      // A notification whose time has come has fired; it is no longer pending.
      if (notification.fireTime > now) pending.push_back(std::move(notification));
    }
    _channel = std::move(channel);
    _pending = std::move(pending);
  } catch (const std::exception& error) {
    // Only memory starts empty: the file keeps its content until the next change saves over it.
    Log::Warning(
        fmt::format("notifications: ignoring unreadable schedule {}: {}", _file.string(), error.what()));
  }
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Replaces any earlier channel; notifications already pending stay.
  _channel = channel;
  Save();
}

void DesktopNotifications::CancelAllScheduled() {
  _pending.clear();
  Save();
}

void DesktopNotifications::Send(const Notification& notification, std::string_view channelId) {
  // Checked before anything changes, so a refused notification alters neither the list nor the
  // file.
  if (!_channel || _channel->id != channelId) {
    throw std::invalid_argument(fmt::format("notification channel \"{}\" is not registered", channelId));
  }
  _pending.push_back(notification);
  Save();
}

// A schedule that cannot be written is logged and kept in memory; the next change writes it all.
void DesktopNotifications::Save() const {
  Json pending = Json::array();
  for (const Notification& notification : _pending) pending.push_back(ToJson(notification));
  // The explicit Json(nullptr) gives both branches of the conditional the same type.
  const Json json{{"channel", _channel ? ToJson(*_channel) : Json(nullptr)}, {"pending", pending}};
  try {
    // dump throws on text that is not valid UTF-8, so it too belongs inside the try.
    WriteFileAtomically(_file, json.dump(2) + "\n");
  } catch (const std::exception& error) {
    Log::Error(fmt::format("notifications: {}", error.what()));
  }
}

}  // namespace engine::services
