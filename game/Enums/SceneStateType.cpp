/*
 * Maps each scene state to its member name; the views refer to string literals and never expire. A
 * new state needs its own case here, or it is reported as having no name.
 */
#include "game/Enums/SceneStateType.h"

namespace Brindle::Enums {

std::optional<std::string_view> SceneStateName(SceneStateType state) {
  switch (state) {
    case SceneStateType::Title:
      return "Title";
    case SceneStateType::InGame:
      return "InGame";
    case SceneStateType::ResultDefeat:
      return "ResultDefeat";
    case SceneStateType::ResultVictory:
      return "ResultVictory";
    case SceneStateType::RewardSkin:
      return "RewardSkin";
    case SceneStateType::RewardItem:
      return "RewardItem";
    case SceneStateType::DailyReward:
      return "DailyReward";
    case SceneStateType::ChangeSkin:
      return "ChangeSkin";
    case SceneStateType::UpdateInterior:
      return "UpdateInterior";
  }
  // A stored number outside 0 to 8, such as 9, ends up here.
  return std::nullopt;
}

}  // namespace Brindle::Enums
