#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brindle::MiniGames::Aligning {

// A grid of display places: columns across, rows up.
struct GridSize {
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::int32_t SlotCount() const { return columns * rows; }
  friend bool operator==(const GridSize&, const GridSize&) = default;
};

// The grids the aligning game is played on: candidates per day, and the slot count a stage's
// parameter may name instead.
class AligningGrid {
 public:
  // Entry d - 1 serves day d; later days use the last entry.
  static const std::array<std::vector<GridSize>, 10>& SlotsCandidates();
  // The candidates of a day (days below 1 read as day 1).
  static const std::vector<GridSize>& CandidatesForDay(std::int32_t dayCount);
  // Every candidate grid of every day with exactly this many slots.
  static std::vector<GridSize> CandidatesWithSlots(std::int32_t slotCount);
  // The parameter text as a decimal integer (optional sign, surrounding blanks), or nothing.
  static std::optional<std::int64_t> ParseSlotCount(const std::string& parameters);
  // The candidates a stage with this parameter text and day draws from.
  static std::vector<GridSize> CandidatesFor(const std::string& parameters, std::int32_t dayCount);
  // Why the loader refuses an aligning stage's parameter text, or nothing when it is empty or a slot
  // count some grid has.
  static std::optional<std::string> ParametersProblem(const std::string& parameters);
};

}  // namespace Brindle::MiniGames::Aligning
