#pragma once

#include "game/MiniGames/Scanning/Item.h"
#include "game/MiniGames/Scanning/ItemSpawner.h"
#include "game/MiniGames/Scanning/RotationManager.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"
#include "game/MiniGames/Scanning/StopSensor.h"
#include "support/TestGame.h"

namespace scanning {

// One headless launch of the game with the table's mini-games and the desktop services, on the
// authored tables of group "MasterDataM", at the given stored stage. Stage 1 goes straight into the
// checkout's play; other stages wait on the title until StartInGame.
class CheckoutScene : public testsupport::TestGame {
 public:
  explicit CheckoutScene(int stageCount = 1);

  Brindle::MiniGames::Scanning::RotationManager& Rotation() { return *manager->rotationManager; }
  Brindle::MiniGames::Scanning::StopSensor& Sensor() { return *manager->stopSensor; }
  Brindle::MiniGames::Scanning::ItemSpawner& Spawner();
  Brindle::MiniGames::Scanning::Item* Held() { return Rotation().HoldingItem(); }
  Brindle::Enums::GameStateType GameState() { return manager->GameState()->Value(); }

  Brindle::MiniGames::Scanning::ScanningMiniGameManager* manager = nullptr;
};

}  // namespace scanning
