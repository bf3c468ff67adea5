#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/MiniGames/Scanning/Item.h"
#include "game/MiniGames/Scanning/ItemSpawner.h"
#include "game/MiniGames/Scanning/RotationManager.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"
#include "game/MiniGames/Scanning/StopSensor.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

namespace scanning {

// A directory for the save, before the game that uses it.
struct CheckoutSaveDirectory {
  testsupport::TempDir directory;
};

// One headless launch of the game with the table's mini-games and the desktop services, on the
// authored tables of group "MasterDataM", at the given stored stage. Stage 1 goes straight into the
// checkout's play; other stages wait on the title until StartInGame.
class CheckoutScene : private CheckoutSaveDirectory, public testsupport::TestGame {
 public:
  explicit CheckoutScene(int stageCount = 1);

  engine::Scene& Scene() { return application->GetScene(); }
  engine::input::Input& Input() { return application->GetInput(); }
  Brindle::MiniGames::Scanning::RotationManager& Rotation() { return *manager->rotationManager; }
  Brindle::MiniGames::Scanning::StopSensor& Sensor() { return *manager->stopSensor; }
  Brindle::MiniGames::Scanning::ItemSpawner& Spawner();
  Brindle::MiniGames::Scanning::Item* Held() { return Rotation().HoldingItem(); }
  Brindle::Enums::SceneStateType SceneState();
  Brindle::Enums::GameStateType GameState() { return manager->GameState()->Value(); }

  // Runs one frame; onInput, when set, injects input at the start of it.
  void Frame();
  void Frames(int count);
  // Runs frames until done() holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);

  // Called in every frame's input phase, after the frame's input was cleared.
  std::function<void(engine::input::Input&)> onInput;

  using CheckoutSaveDirectory::directory;
  Brindle::MiniGames::Scanning::ScanningMiniGameManager* manager = nullptr;
};

}  // namespace scanning
