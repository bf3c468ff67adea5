/*
 * Turns the advertisement settings text into an AdSettings value, or throws AdSettingsError
 * quoting the piece at fault. The two standalone words are handled first; other text is cut at
 * commas and each piece at its first equals sign. Settings that are not given keep their defaults.
 */
#include "engine/services/AdSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Compat.h"

namespace engine::services {

namespace {

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Accepts a finite number only when it fills the whole text, so "0.5x", "inf" and an empty string
// all give nullopt.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = engine::FromChars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

double ParseRate(std::string_view piece, std::string_view value) {
  const std::optional<double> rate = ParseNumber(value);
  // Both ends are allowed: 0 and 1 pass, 1.5 throws.
  if (!rate || *rate < 0 || *rate > 1) {
    throw AdSettingsError(Quoted(piece) + ": the rate must be a number from 0 to 1");
  }
  return *rate;
}

double ParseSeconds(std::string_view piece, std::string_view value) {
  const std::optional<double> seconds = ParseNumber(value);
  if (!seconds || *seconds < 0) {
    throw AdSettingsError(Quoted(piece) + ": the load time must be a number of seconds, 0 or more");
  }
  return *seconds;
}

}  // namespace

AdSettings AdSettings::Parse(std::string_view text) {
  // The rates keep their defaults here, so every load fills and no show fails.
  if (text == "instant") return AdSettings{.loadSeconds = 0, .instant = true};
  if (text == "none") return AdSettings{.fillRate = 0};
  if (text.empty())
    throw AdSettingsError("empty; expected fill=0..1,fail=0..1,load=SECONDS, instant or none");

  AdSettings settings;
  bool seenFill = false, seenFail = false, seenLoad = false;
  std::size_t start = 0;
  // With <=, a trailing comma still yields a last, empty piece: "fill=1," has size 7, start
  // becomes 7, and the empty piece is rejected below.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view piece = text.substr(start, comma - start);
    start = comma + 1;
    const std::size_t equals = piece.find('=');
    const std::string_view key = piece.substr(0, equals);
    if (piece == "instant" || piece == "none") {
      throw AdSettingsError(Quoted(piece) + " stands alone; it cannot be combined with other settings");
    }
    // Must come before the value is cut out, since npos + 1 wraps to 0 and would take the whole
    // piece as the value.
    if (equals == std::string_view::npos) {
      throw AdSettingsError(Quoted(piece) + ": expected fill=, fail= or load= with a value");
    }
    const std::string_view value = piece.substr(equals + 1);
    // Picks the flag that belongs to the key; null marks an unknown key, and a flag already set
    // marks a repeat.
    bool* seen = key == "fill" ? &seenFill : key == "fail" ? &seenFail : key == "load" ? &seenLoad : nullptr;
    if (!seen) throw AdSettingsError(Quoted(piece) + ": unknown setting (expected fill, fail or load)");
    if (*seen) throw AdSettingsError(Quoted(piece) + ": " + std::string(key) + " is given twice");
    *seen = true;
    if (key == "fill") {
      settings.fillRate = ParseRate(piece, value);
    } else if (key == "fail") {
      settings.failureRate = ParseRate(piece, value);
    } else {
      settings.loadSeconds = ParseSeconds(piece, value);
    }
  }
  return settings;
}

}  // namespace engine::services
