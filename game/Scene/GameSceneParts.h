#pragma once

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "game/MiniGames/MiniGameManagerBase.h"
#include "game/Scene/GameOptions.h"
#include "game/Scene/HouseAdScreenBuilder.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ScreensBuilder.h"
#include "game/Scene/SkinStandsBuilder.h"
#include "game/Scene/StoreBuilder.h"
#include "game/Views/UpdateInteriorView.h"

namespace Brindle::Scene {

// Builds one mini-game's stage area into the scene and returns its manager.
using MiniGameBuild = std::function<MiniGames::MiniGameManagerBase&(engine::Scene&, const GameManagers&)>;

// The pieces of the game scene beside its managers, in the order the scene builds them.
enum class GamePart { Store, MiniGames, Screens, SkinStands, UpgradeScreen, HouseAdScreen };

// Which parts to build and what to add around them. The game builds every part; a test builds the
// few it drives and adds its own pieces through the hooks.
struct GameSceneParts {
  static std::vector<GamePart> All() {
    return {GamePart::Store,      GamePart::MiniGames,     GamePart::Screens,
            GamePart::SkinStands, GamePart::UpgradeScreen, GamePart::HouseAdScreen};
  }

  std::vector<GamePart> parts = All();
  GameOptions options;
  // The mini-games GamePart::MiniGames builds, in order; every module of the table when empty.
  std::vector<MiniGameBuild> miniGames;
  // Runs once the managers exist and before any part: other tables, a test's own mini-game managers.
  std::function<void(engine::Scene&, GameManagers&)> afterManagers;
};

// What was built, for the code that drives it; a part not built leaves its pointers empty.
struct GameScene {
  GameManagers managers;
  StoreParts store;
  GameScreens screens;
  SkinScreen skinScreen;
  Views::UpdateInteriorView* upgradeView = nullptr;
  PlatformScreens platformScreens;
};

}  // namespace Brindle::Scene
