#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Curling/CurlingMiniGameManager.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The curling jackpot's lane, as a scene author would set it up: a raised ice deck that runs down
// the middle aisle of the store over the shelves, with walls along both sides and at the far end,
// the scoring rings near the far end, the stone dressed in the player's cart, the camera that
// follows it, and the screen with the pull area and the result banner. Everything sits under one
// "Curling MiniGame" object whose forward is the throw.
class CurlingBuilder {
 public:
  static constexpr const char* ObjectName = "Curling MiniGame";

  // Where the stone starts, in the front hall near the entrance; the lane runs into the store (-z).
  static constexpr engine::Vector3 Place{0, 2.8f, 12};
  // A pull of this share of the screen width sends the stone to the middle of the jackpot.
  static constexpr float BestPullShare = 0.3f;
  // The pull area, as shares of the screen (lower-left and upper-right corners).
  static constexpr engine::Vector2 PullAreaMin{0.15f, 0.05f};
  static constexpr engine::Vector2 PullAreaMax{0.85f, 0.45f};

  // The shared managers the lane uses.
  struct SharedManagers {
    Managers::ApplicationManager& application;
    Managers::PlayerPrefsManager& playerPrefs;
    Managers::PrefabsManager& prefabs;
  };

  // Builds the lane at Place. Call inside Scene::BuildDeferred after the store; the caller adds the
  // manager to the flow's mini-game managers.
  static MiniGames::Curling::CurlingMiniGameManager& Build(engine::Scene& scene,
                                                           const SharedManagers& managers);
  // The curling entry of the mini-game module table.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
