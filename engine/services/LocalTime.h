#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

// Conversions between instants and the local wall clock of the process's time zone (TZ),
// daylight-saving changes included.
class LocalTime {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // "YYYY-MM-DDTHH:MM:SS±HH:MM": the local time of the instant (whole seconds) and its UTC offset.
  static std::string Format(TimePoint instant);
  // Reads "YYYY-MM-DDTHH:MM[:SS]" as local time, or with a "Z" or "±HH:MM" suffix as that offset.
  // Nothing when the text is malformed or names no real date.
  static std::optional<TimePoint> Parse(std::string_view text);
  // The instant at hour:minute:second local time on the day dayOffset days after the local date of
  // reference; the offset of that day applies.
  static TimePoint AtTimeOfDay(TimePoint reference, int dayOffset, int hour, int minute, int second);
};

}  // namespace engine::services
