#pragma once

#include "engine/core/Scene.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"
#include "game/Scene/SharedManagerTypes.h"
#include "game/Scene/StoreLayout.h"

namespace Brindle::Scene {

// The till of the checkout stage, as a scene author would set it up: the counter with its running
// belt, stop sensor and walls, the despawn areas, the rotator in front of the checkout's camera, the
// scanner model, the customers, the bag scanned goods go to, and the in-game screen with its
// tutorial clip. Everything sits under one "Scanning MiniGame" object.
class CheckoutBuilder {
 public:
  // Name of the manager's object; the first word names the mini-game in the continue ad's place.
  static constexpr const char* ObjectName = "Scanning MiniGame";

  // Where the game scene puts the till: in the store's front hall, just inside the entrance, turned
  // to look into the store, so the shop as upgraded so far stands behind the counter.
  static constexpr engine::Vector3 Place{0, 0, StoreLayout::EntranceZ - 2.6f};
  static constexpr engine::Vector3 FacingEuler{0, 180, 0};

  // The shared managers the till uses.
  struct SharedManagers {
    Managers::ApplicationManager& application;
    Managers::AudioManager& audio;
    Managers::MasterDataManager& masterData;
    Managers::PlayerPrefsManager& playerPrefs;
    Managers::PrefabsManager& prefabs;
  };

  // Builds the till at the origin. Call inside Scene::BuildDeferred after ManagersBuilder::Build; the
  // caller adds the manager to the flow's mini-game managers.
  static MiniGames::Scanning::ScanningMiniGameManager& Build(engine::Scene& scene,
                                                             const SharedManagers& managers);
  // The checkout's entry of the mini-game module table: both checkout kinds, built at Place.
  static MiniGames::MiniGameModule Module();
};

}  // namespace Brindle::Scene
