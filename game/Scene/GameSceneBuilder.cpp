/*
 * Assembles the game scene from the parts the caller asks for. Layers and sprites are registered
 * first; then one deferred build creates the managers, and the store, mini-games, screens and bot
 * follow, each drawing on those managers. Results are gathered in a GameScene, where a part that
 * was not wanted keeps its initial value. The startup trace is marked between the steps, so moving
 * a step also changes which mark its time counts towards.
 */
#include "game/Scene/GameSceneBuilder.h"

#include <algorithm>
#include <memory>

#include "engine/app/Application.h"
#include "engine/ui/UiSystem.h"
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
#include "game/UI/GameSprites.h"

namespace Brindle::Scene {

namespace {

// A non-empty list of chosen builds replaces the module table completely and keeps its own order;
// an empty list means every module in the table. The application manager stores the address of
// each returned manager, so a build must return an object that lives on in the scene.
void BuildMiniGames(engine::Scene& scene, const GameManagers& managers,
                    const std::vector<MiniGameBuild>& chosen) {
  if (!chosen.empty()) {
    for (const MiniGameBuild& build : chosen)
      managers.application->miniGameManagers.emplace_back(&build(scene, managers));
    return;
  }
  for (const MiniGames::MiniGameModule& module : MiniGames::MiniGameModuleTable::Modules()) {
    managers.application->miniGameManagers.emplace_back(&module.build(scene, managers));
  }
}

void BuildAutoplay(engine::Scene& scene, const GameManagers& managers, std::uint64_t seed) {
  auto& bot = scene.CreateGameObject("AutoplayBot").AddComponent<Automation::AutoplayBot>();
  bot.applicationManager = managers.application;
  for (const MiniGames::MiniGameModule& module : MiniGames::MiniGameModuleTable::Modules()) {
    if (!module.makeStrategy) continue;
    // One strategy is shared by all the kinds of its module. try_emplace keeps an existing entry,
    // so if two modules list the same kind, the earlier one in the table plays it.
    const std::shared_ptr<Automation::MiniGameStrategy> strategy = module.makeStrategy(seed);
    // The first module of a kind plays it, as MiniGameModuleTable::Find says; a stand-in goes first.
    for (const Enums::MiniGameStateType kind : module.kinds) bot.strategies.try_emplace(kind, strategy);
  }
}

}  // namespace

// Uses the default parts with the given options and drops the returned GameScene.
void GameSceneBuilder::Build(engine::app::Application& application, const GameOptions& options) {
  GameSceneParts parts;
  parts.options = options;
  Build(application, parts);
}

GameScene GameSceneBuilder::Build(engine::app::Application& application, const GameSceneParts& parts) {
  // Layer names first: the game caches every layer index on its first lookup.
  Constants::CustomLayers::Register();
  engine::Scene& scene = application.GetScene();
  // The screens' images name their shapes by the ids these get.
  UI::GameSprites::Register(engine::ui::UiSystem::Of(scene).Sprites());
  const auto wanted = [&](GamePart part) {
    return std::find(parts.parts.begin(), parts.parts.end(), part) != parts.parts.end();
  };
  GameScene built;
  engine::app::StartupTrace& startup = application.Startup();
  // Objects are created and linked inside this call, so fields set after AddComponent are in place
  // before the scene wakes. The function fills built by reference, and built is read only after
  // the call returns.
  scene.BuildDeferred([&] {
    built.managers =
        ManagersBuilder::Build(scene, application.Options().dataDirectory, application.Options().appVersion);
    const GameManagers& managers = built.managers;
    startup.Mark("master data and managers");
    // Runs before the store and all later parts. Since managers refers to built.managers, a change
    // the hook makes there reaches every step below.
    if (parts.afterManagers) parts.afterManagers(scene, built.managers);
    if (wanted(GamePart::Store)) {
      built.store =
          StoreBuilder::Build(scene, {*managers.masterData, *managers.interior, managers.application});
      StoreBuilder::ApplyLighting(application.GetRenderSystem().Settings());
      // The light and the interior objects exist only once the store is built, so without that
      // part these two fields are left as they were.
      managers.application->mainLight = built.store.mainLight;
      managers.application->interiorUpdationObjects = built.store.interiorUpdationObjects;
      startup.Mark("store");
    }
    if (wanted(GamePart::MiniGames)) BuildMiniGames(scene, managers, parts.miniGames);
    // Marked even when no mini-games are built, unlike the store's mark above.
    startup.Mark("mini-game areas");
    if (wanted(GamePart::Screens))
      built.screens = ScreensBuilder::Build(scene, {*managers.mainViewModel, *managers.audio},
                                            *managers.rewardScannerSkin, *managers.rewardCartSkin);
    if (wanted(GamePart::SkinStands))
      built.skinScreen = SkinStandsBuilder::Build(
          scene, {*managers.application, *managers.audio, *managers.masterData, *managers.playerPrefs,
                  *managers.prefabs, *managers.skins, *managers.mainViewModel});
    if (wanted(GamePart::UpgradeScreen))
      built.upgradeView = &UpgradeScreenBuilder::Build(scene, {*managers.mainViewModel, *managers.audio});
    if (wanted(GamePart::HouseAdScreen)) built.platformScreens = HouseAdScreenBuilder::Build(scene);
    managers.reporter->printStages = parts.options.autoplay;
    managers.reporter->stageLimit = parts.options.stages;
    // Bot strategies come from the module table, even when the mini-games were chosen by the
    // caller.
    if (parts.options.autoplay) BuildAutoplay(scene, managers, application.Options().seed);
    startup.Mark("screens");
  });
  startup.Mark("waking the scene");
  return built;
}

}  // namespace Brindle::Scene
