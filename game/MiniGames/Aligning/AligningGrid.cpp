/*
 * Chooses candidate grids from a fixed table, by the slot count in a stage's parameter text or
 * else by day. Choosing is lenient and falls back to the day when the text gives no usable count.
 * The check for the loader uses the same parser and table but reports such a text, unless it is
 * empty.
 */
#include "game/MiniGames/Aligning/AligningGrid.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Brindle::MiniGames::Aligning {

const std::array<std::vector<GridSize>, 10>& AligningGrid::SlotsCandidates() {
  static const std::array<std::vector<GridSize>, 10> candidates = {{
      {{2, 4}, {4, 2}},
      {{3, 3}},
      {{2, 5}, {5, 2}},
      {{2, 6}, {3, 4}, {4, 3}},
      {{3, 5}, {5, 3}},
      {{4, 4}},
      {{3, 6}},
      {{4, 5}, {5, 4}},
      {{4, 6}},
      {{5, 6}},
  }};
  return candidates;
}

const std::vector<GridSize>& AligningGrid::CandidatesForDay(std::int32_t dayCount) {
  const auto& candidates = SlotsCandidates();
  const auto last = static_cast<std::int32_t>(candidates.size()) - 1;
  // Day 1 reads entry 0 and day 10 entry 9; day 0 is clamped to entry 0 and day 25 to entry 9.
  return candidates[static_cast<std::size_t>(std::clamp(dayCount - 1, 0, last))];
}

// A count of 12 gives 2x6, 3x4 and 4x3; a count of 7 gives an empty list.
std::vector<GridSize> AligningGrid::CandidatesWithSlots(std::int32_t slotCount) {
  std::vector<GridSize> grids;
  for (const auto& entry : SlotsCandidates()) {
    for (const GridSize& grid : entry) {
      if (grid.SlotCount() == slotCount) grids.push_back(grid);
    }
  }
  return grids;
}

std::optional<std::int64_t> AligningGrid::ParseSlotCount(const std::string& parameters) {
  std::string_view text = parameters;
  const auto isBlank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus sign but no plus sign, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as "12a"; the error check covers non-numbers and
  // values beyond 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<GridSize> AligningGrid::CandidatesFor(const std::string& parameters, std::int32_t dayCount) {
  // The range is checked before narrowing to 32 bits, so a huge count falls through to the day's
  // grids.
  if (const auto count = ParseSlotCount(parameters);
      count && *count > 0 && *count <= std::numeric_limits<std::int32_t>::max()) {
    std::vector<GridSize> grids = CandidatesWithSlots(static_cast<std::int32_t>(*count));
    if (!grids.empty()) return grids;
  }
  return CandidatesForDay(dayCount);
}

std::optional<std::string> AligningGrid::ParametersProblem(const std::string& parameters) {
  if (parameters.empty()) return std::nullopt;
  std::set<std::int32_t> counts;
  for (const auto& entry : SlotsCandidates()) {
    for (const GridSize& grid : entry) counts.insert(grid.SlotCount());
  }
  const auto count = ParseSlotCount(parameters);
  // Clamping before the cast keeps a huge number from wrapping onto a valid count. Neither 0 nor
  // 1000 is a slot count in the table, so clamped values are refused.
  if (count && counts.contains(static_cast<std::int32_t>(std::clamp<std::int64_t>(*count, 0, 1000))))
    return std::nullopt;
  std::string allowed;
  // The set is ordered, so the message lists the counts ascending and once each, from 8 to 30.
  for (const std::int32_t n : counts) allowed += (allowed.empty() ? "" : ", ") + std::to_string(n);
  return "an aligning stage's slot count must be empty or one of " + allowed + ", found " +
         nlohmann::json(parameters).dump();
}

}  // namespace Brindle::MiniGames::Aligning
