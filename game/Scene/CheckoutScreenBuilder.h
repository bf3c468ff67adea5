#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Scanning/RotationManager.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"
#include "game/Scene/SharedManagerTypes.h"

namespace Brindle::Scene {

// The checkout's in-game screen: the score bar and stars, the score and earning texts, the first
// stage's tutorial messages and guide, and the tutorial video panel with its clip.
class CheckoutScreenBuilder {
 public:
  // Builds the screen and its view model under the checkout's object.
  static void Build(engine::Scene& scene, engine::GameObject& checkout,
                    Managers::ApplicationManager& application, Managers::AudioManager& audio,
                    MiniGames::Scanning::ScanningMiniGameManager& manager,
                    MiniGames::Scanning::RotationManager& rotation);
};

}  // namespace Brindle::Scene
