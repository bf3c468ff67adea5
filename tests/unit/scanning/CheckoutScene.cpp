#include "CheckoutScene.h"

#include "engine/core/FramePhase.h"
#include "game/Constants/CustomLayers.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/MiniGameDependencyInjector.h"
#include "game/Scene/CheckoutBuilder.h"

namespace scanning {

namespace {

constexpr const char* AppVersion = "test";

engine::app::ApplicationOptions Options(const std::filesystem::path& saveDirectory) {
  engine::app::ApplicationOptions options;
  options.display = engine::app::DisplayMode::Headless;
  options.seed = 7;
  options.saveDirectory = saveDirectory;
  options.dataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  options.appVersion = AppVersion;
  options.ads.instant = true;
  return options;
}

}  // namespace

CheckoutScene::CheckoutScene(int stageCount)
    : application(std::make_unique<engine::app::Application>(Options(directory.Path()))) {
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(application->GetScene());
  auto& store = application->GetStore();
  store.SetString("Version", std::string("v") + AppVersion);
  store.SetString("MasterDataName", "MasterDataM");
  store.SetInt("StageCount", stageCount);
  Brindle::Constants::CustomLayers::Register();
  engine::Scene& scene = Scene();
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    if (onInput) onInput(Input());
  });
  scene.BuildDeferred([&] {
    managers =
        Brindle::Scene::ManagersBuilder::Build(scene, application->Options().dataDirectory, AppVersion);
    auto& injector = scene.CreateGameObject("MiniGameDependencyInjector")
                         .AddComponent<Brindle::MiniGames::MiniGameDependencyInjector>();
    injector.masterDataManager = managers.masterData;
    injector.audioManager = managers.audio;
    injector.applicationManager = managers.application;
    manager = &Brindle::Scene::CheckoutBuilder::Build(scene, managers);
    managers.application->miniGameManagers.emplace_back(manager);
  });
}

CheckoutScene::~CheckoutScene() {
  Scene().DestroyAllNow();
}

Brindle::MiniGames::Scanning::ItemSpawner& CheckoutScene::Spawner() {
  return *Scene().FindComponent<Brindle::MiniGames::Scanning::ItemSpawner>(true);
}

Brindle::Enums::SceneStateType CheckoutScene::SceneState() {
  return managers.application->SceneState()->Value();
}

void CheckoutScene::Frame() {
  Scene().Frame(FrameTime);
}

void CheckoutScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool CheckoutScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

}  // namespace scanning
