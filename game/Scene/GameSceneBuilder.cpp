#include "game/Scene/GameSceneBuilder.h"

#include <memory>

#include "engine/app/Application.h"
#include "game/Automation/AutoplayBot.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Constants/CustomLayers.h"
#include "game/MiniGames/Wiping/WipingMiniGameManager.h"
#include "game/Scene/CheckoutBuilder.h"
#include "game/Scene/HouseAdScreenBuilder.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ScreensBuilder.h"
#include "game/Scene/SkinStandsBuilder.h"
#include "game/Scene/StoreBuilder.h"
#include "game/Scene/UpgradeScreenBuilder.h"

namespace Brindle::Scene {

namespace {

using engine::Vector3;
using Enums::MiniGameStateType;

// The till stands clear of the store's shelves, looking away from them.
constexpr Vector3 CheckoutPlace{40, 0, 0};

void BuildMiniGames(engine::Scene& scene, const GameManagers& managers) {
  CheckoutBuilder::Build(scene, managers).GetGameObject().GetTransform().SetPosition(CheckoutPlace);
  auto& wiping =
      scene.CreateGameObject("Wiping MiniGame").AddComponent<MiniGames::Wiping::WipingMiniGameManager>();
  managers.application->miniGameManagers.emplace_back(&wiping);
}

void BuildAutoplay(engine::Scene& scene, const GameManagers& managers) {
  auto& bot = scene.CreateGameObject("AutoplayBot").AddComponent<Automation::AutoplayBot>();
  bot.applicationManager = managers.application;
  const auto scanning = std::make_shared<Automation::ScanningStrategy>();
  bot.strategies[MiniGameStateType::Scanning] = scanning;
  bot.strategies[MiniGameStateType::ScanningVIP] = scanning;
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
