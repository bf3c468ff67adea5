#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Matching/MatchingMiniGameManager.h"
#include "game/MiniGames/MiniGameModule.h"

namespace Brindle::Scene {

// The matching game's set, on the sorting table of the stock room: the tray the goods drop into, the
// two slots in front of it with their divider and fountains, the camera looking down on both, and the
// screen with the hint. Everything sits under one "Matching MiniGame" object.
class MatchingBuilder {
 public:
  static constexpr const char* ObjectName = "Matching MiniGame";
  // Where the game scene puts the set: far behind the store, clear of the other sets.
  static constexpr engine::Vector3 Place{-100, 0, -100};
  // Names of the two slot objects under the set, for the bot.
  static constexpr const char* LeftSlotName = "Left Slot";
  static constexpr const char* RightSlotName = "Right Slot";
  static constexpr const char* SpawnName = "Spawn Position";

  static MiniGames::Matching::MatchingMiniGameManager& Build(engine::Scene& scene,
                                                             const engine::Vector3& position = Place);
  // The matching entry of the mini-game module table.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
