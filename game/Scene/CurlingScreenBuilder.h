#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Curling/CurlingMiniGameManager.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The curling screen: the pulsing banner that says what to do, the pull area with its hint circle,
// the aiming arrow and force ring, and the red result banner with the jackpot caption and the amount.
// It shows only during play.
class CurlingScreenBuilder {
 public:
  // Builds the screen under the curling object and hands its widgets to the manager.
  static void Build(engine::Scene& scene, engine::GameObject& curling,
                    Managers::ApplicationManager& application,
                    MiniGames::Curling::CurlingMiniGameManager& manager);
};

}  // namespace Brindle::Scene
