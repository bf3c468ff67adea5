#include "support/QuotaGameScene.h"

#include "engine/core/FramePhase.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Constants/CustomLayers.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/MiniGameDependencyInjector.h"

namespace testsupport {

namespace {

constexpr const char* AppVersion = "test";

engine::app::ApplicationOptions Options(const std::filesystem::path& saveDirectory,
                                        const std::filesystem::path& dataDirectory) {
  engine::app::ApplicationOptions options;
  options.display = engine::app::DisplayMode::Headless;
  options.seed = 7;
  options.saveDirectory = saveDirectory;
  options.dataDirectory = dataDirectory;
  options.appVersion = AppVersion;
  options.ads.instant = true;
  return options;
}

}  // namespace

QuotaGameScene::QuotaGameScene(Build build, const std::filesystem::path& dataDirectory, int stageCount,
                               const std::string& group)
    : application(std::make_unique<engine::app::Application>(Options(directory.Path(), dataDirectory))) {
  engine::Scene& scene = Scene();
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(scene);
  auto& store = application->GetStore();
  store.SetString("Version", std::string("v") + AppVersion);
  store.SetString("MasterDataName", group);
  store.SetInt("StageCount", stageCount);
  Brindle::Constants::CustomLayers::Register();
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    auto& input = application->GetInput();
    if (_releaseNext) {
      input.InjectRelease();
      _releaseNext = false;
    }
    if (_pressAt) {
      input.InjectPress(*_pressAt);
      _pressAt.reset();
      _releaseNext = true;
    }
    if (onInput) onInput(input);
  });
  scene.BuildDeferred([&] {
    managers =
        Brindle::Scene::ManagersBuilder::Build(scene, application->Options().dataDirectory, AppVersion);
    auto& injector = scene.CreateGameObject("MiniGameDependencyInjector")
                         .AddComponent<Brindle::MiniGames::MiniGameDependencyInjector>();
    injector.masterDataManager = managers.masterData;
    injector.audioManager = managers.audio;
    injector.applicationManager = managers.application;
    manager = &build(scene, managers);
    managers.application->miniGameManagers.emplace_back(manager);
  });
  Frame();
}

QuotaGameScene::~QuotaGameScene() {
  Scene().DestroyAllNow();
}

Brindle::Enums::SceneStateType QuotaGameScene::SceneState() {
  return managers.application->SceneState()->Value();
}

void QuotaGameScene::Start() {
  managers.application->StartInGame();
  Frame();
}

void QuotaGameScene::Frame() {
  Scene().Frame(FrameTime);
}

void QuotaGameScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool QuotaGameScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

bool QuotaGameScene::Press(std::string_view buttonName) {
  engine::ui::Button* button = engine::ui::FindButton(Scene(), buttonName);
  if (!button) return false;
  _pressAt = button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center();
  Frames(2);
  return true;
}

bool QuotaGameScene::LineRuns() {
  for (const auto& conveyor : manager->mainConveyors) {
    if (!conveyor || !conveyor->conveyorOn) return false;
  }
  return !manager->mainConveyors.empty();
}

}  // namespace testsupport
