/*
 * Converts between system_clock instants and calendar fields, leaving time zone rules to
 * localtime_r and mktime. Parse checks the digits and separators, then the date, and only then
 * computes an instant: through mktime for text without a zone, by plain arithmetic for text with
 * one. Results are in whole seconds.
 */
#include "engine/services/LocalTime.h"

#include <ctime>

#include <fmt/format.h>

namespace engine::services {

namespace {

using Seconds = std::chrono::seconds;

std::tm ToLocal(LocalTime::TimePoint instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

// Reads exactly the given number of digits; signs and spaces are refused. After a false return
// value may hold part of a number.
bool ReadNumber(std::string_view text, std::size_t position, std::size_t digits, int& value) {
  if (position + digits > text.size()) return false;
  value = 0;
  for (std::size_t i = position; i < position + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// Hour, minute and second need no lower bound because ReadNumber yields no negative numbers.
// 2000-02-29 passes, 1900-02-29 does not, and a leap second written as 60 is refused.
bool IsRealDate(int year, int month, int day, int hour, int minute, int second) {
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
  static constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= DaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
  return std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
}

}  // namespace

std::string LocalTime::Format(TimePoint instant) {
  const std::tm local = ToLocal(instant);
  const long offsetMinutes = local.tm_gmtoff / 60;
  // The sign is printed separately: -210 minutes becomes 210 and prints as -03:30. Dividing the
  // negative number would put a minus in both parts.
  const long absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900,
                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                     offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
}

std::optional<LocalTime::TimePoint> LocalTime::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The length test comes before the separators are indexed; 16 is the length of the text up to
  // the minutes.
  if (!ReadNumber(text, 0, 4, year) || text.size() < 16 || text[4] != '-' || !ReadNumber(text, 5, 2, month) ||
      text[7] != '-' || !ReadNumber(text, 8, 2, day) || (text[10] != 'T' && text[10] != ' ') ||
      !ReadNumber(text, 11, 2, hour) || text[13] != ':' || !ReadNumber(text, 14, 2, minute)) {
    return std::nullopt;
  }
  std::size_t position = 16;
  if (position < text.size() && text[position] == ':') {
    if (!ReadNumber(text, position + 1, 2, second)) return std::nullopt;
    position += 3;
  }
  if (!IsRealDate(year, month, day, hour, minute, second)) return std::nullopt;
  const std::string_view zone = text.substr(position);
  if (zone.empty()) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
  }
  int offsetMinutes = 0;
  if (zone != "Z") {
    int offsetHours = 0, offsetRest = 0;
    // The exact length of 6 also refuses anything trailing after the offset.
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !ReadNumber(zone, 1, 2, offsetHours) ||
        zone[3] != ':' || !ReadNumber(zone, 4, 2, offsetRest) || offsetHours > 23 || offsetRest > 59) {
      return std::nullopt;
    }
    // The sign covers hours and minutes together, so -03:30 is -210 minutes.
    offsetMinutes = (zone[0] == '-' ? -1 : 1) * (offsetHours * 60 + offsetRest);
  }
  // Local time minus its offset is UTC: 1970-01-01T02:00+02:00 gives 7200 - 120 * 60 = 0.
  const std::int64_t utcSeconds =
      DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offsetMinutes * 60;
  return TimePoint(Seconds(utcSeconds));
}

LocalTime::TimePoint LocalTime::AtTimeOfDay(TimePoint reference, int dayOffset, int hour, int minute,
                                            int second) {
  // The offset is added to the calendar day rather than as 86400-second steps, so the wall clock
  // time holds across daylight-saving changes. January 31 plus 1 becomes day 32, which mktime
  // turns into February 1.
  std::tm local = ToLocal(reference);
  // mktime normalises the day past the month's end and picks the offset in force on that day.
  local.tm_mday += dayOffset;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // Replaces the flag copied from reference, which may be wrong for the target day.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace engine::services
