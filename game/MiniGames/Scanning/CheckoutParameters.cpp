/*
 * Checks the item count written for a checkout stage and words the refusal when it does not fit.
 * The text is trimmed and parsed strictly, then held against the allowed range.
 */
#include "game/MiniGames/Scanning/CheckoutParameters.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Brindle::MiniGames::Scanning {

namespace {

std::optional<std::int64_t> ParseItemCount(std::string_view text) {
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus but no plus, so one plus is dropped here; "+-5" then parses as -5 and
  // the range check refuses it.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters, so "12a" fails instead of counting as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> CheckoutParametersProblem(const std::string& parameters) {
  if (parameters.empty()) return std::nullopt;
  const std::optional<std::int64_t> count = ParseItemCount(parameters);
  if (count && *count >= 1 && *count <= MaxCheckoutItemCount) return std::nullopt;
  return "a checkout's item count must be empty or an integer from 1 to " +
         std::to_string(MaxCheckoutItemCount) + ", found " + nlohmann::json(parameters).dump();
}

}  // namespace Brindle::MiniGames::Scanning
