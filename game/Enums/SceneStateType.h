#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Brindle::Enums {

// Which screen or phase the game is in; only the application flow changes it.
enum class SceneStateType : std::int32_t {
  Title = 0,
  InGame = 1,
  ResultDefeat = 2,
  ResultVictory = 3,
  RewardSkin = 4,
  // Nothing enters this state; it keeps its number so stored and authored values stay valid.
  RewardItem = 5,
  DailyReward = 6,
  ChangeSkin = 7,
  UpdateInterior = 8,
};

// The state's member name ("ResultVictory"), or nothing for a number that is no state.
std::optional<std::string_view> SceneStateName(SceneStateType state);

}  // namespace Brindle::Enums
