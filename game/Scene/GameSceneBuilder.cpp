#include "game/Scene/GameSceneBuilder.h"

#include <memory>

#include "engine/app/Application.h"
#include "game/Automation/AutoplayBot.h"
#include "game/Constants/CustomLayers.h"
#include "game/MiniGames/MiniGameManagerBase.h"
#include "game/MiniGames/MiniGameModuleTable.h"
#include "game/Scene/HouseAdScreenBuilder.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ScreensBuilder.h"
#include "game/Scene/SkinStandsBuilder.h"
#include "game/Scene/StoreBuilder.h"
#include "game/Scene/UpgradeScreenBuilder.h"

namespace Brindle::Scene {

namespace {

void BuildMiniGames(engine::Scene& scene, const GameManagers& managers) {
  for (const MiniGames::MiniGameModule& module : MiniGames::MiniGameModuleTable::Modules()) {
    managers.application->miniGameManagers.emplace_back(&module.build(scene, managers));
  }
}

void BuildAutoplay(engine::Scene& scene, const GameManagers& managers) {
  auto& bot = scene.CreateGameObject("AutoplayBot").AddComponent<Automation::AutoplayBot>();
  bot.applicationManager = managers.application;
  for (const MiniGames::MiniGameModule& module : MiniGames::MiniGameModuleTable::Modules()) {
    if (!module.makeStrategy) continue;
    const std::shared_ptr<Automation::MiniGameStrategy> strategy = module.makeStrategy();
    for (const Enums::MiniGameStateType kind : module.kinds) bot.strategies[kind] = strategy;
  }
}

}  // namespace

void GameSceneBuilder::Build(engine::app::Application& application) {
  // Layer names first: the game caches every layer index on its first lookup.
  Constants::CustomLayers::Register();
  engine::Scene& scene = application.GetScene();
  scene.BuildDeferred([&] {
    const GameManagers managers =
        ManagersBuilder::Build(scene, application.Options().dataDirectory, application.Options().appVersion);
    const StoreParts store = StoreBuilder::Build(scene, managers);
    StoreBuilder::ApplyLighting(application.GetRenderSystem().Settings());
    managers.application->mainLight = store.mainLight;
    managers.application->interiorUpdationObjects = store.interiorUpdationObjects;
    BuildMiniGames(scene, managers);
    ScreensBuilder::Build(scene, managers);
    SkinStandsBuilder::Build(scene, managers);
    UpgradeScreenBuilder::Build(scene, managers);
    HouseAdScreenBuilder::Build(scene);
    if (application.Options().autoplay) BuildAutoplay(scene, managers);
  });
}

}  // namespace Brindle::Scene
