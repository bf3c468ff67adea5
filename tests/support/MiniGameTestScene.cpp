/*
 * Launches the game headless around one mini-game and steps it frame by frame. The constructor
 * fills the store, builds the managers and then the mini-game on top of them, and runs one frame
 * before it hands over. Pointer calls do not touch the input themselves: they leave an action in
 * _next and run a frame, and the input hook of that frame takes it out and applies it.
 */
#include "support/MiniGameTestScene.h"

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
  options.seed = 11;
  options.saveDirectory = saveDirectory;
  options.dataDirectory = dataDirectory;
  options.appVersion = AppVersion;
  options.ads.instant = true;
  return options;
}

}  // namespace

// The directory member is declared before application, so its path already exists when Options
// reads it here.
MiniGameTestScene::MiniGameTestScene(const std::filesystem::path& dataDirectory, const std::string& group,
                                     int stageCount, Build build)
    : application(std::make_unique<engine::app::Application>(Options(directory.Path(), dataDirectory))) {
  engine::Scene& scene = Scene();
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(scene);
  auto& store = application->GetStore();
  // The store is filled before the build below, so whatever reads it there finds this group and
  // stage. The version gets a leading v, which gives "vtest".
  store.SetString("Version", std::string("v") + AppVersion);
  store.SetString("MasterDataName", group);
  store.SetInt("StageCount", stageCount);
  Brindle::Constants::CustomLayers::Register();
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    auto& input = application->GetInput();
    if (_next) {
      // The action is moved out and _next cleared before the call, so it runs once and may itself
      // queue another for the next frame.
      auto next = std::move(_next);
      _next = nullptr;
      next(input);
    }
    if (onInput) onInput(input);
  });
  scene.BuildDeferred([&] {
    managers =
        Brindle::Scene::ManagersBuilder::Build(scene, application->Options().dataDirectory, AppVersion);
    auto& injector = scene.CreateGameObject("MiniGameDependencyInjector")
                         .AddComponent<Brindle::MiniGames::MiniGameDependencyInjector>();
    // The injector gets its managers before build runs, so a mini-game that turns to it while
    // being built finds them set.
    injector.masterDataManager = managers.masterData;
    injector.audioManager = managers.audio;
    injector.applicationManager = managers.application;
    manager = &build(scene, managers);
    managers.application->miniGameManagers.emplace_back(manager);
  });
  Frame();
}

MiniGameTestScene::~MiniGameTestScene() {
  // The body runs before any member is destroyed, so the scene's objects go while the managers,
  // bindings and application still exist.
  Scene().DestroyAllNow();
}

Brindle::Enums::SceneStateType MiniGameTestScene::SceneState() {
  return managers.application->SceneState()->Value();
}

void MiniGameTestScene::Start() {
  managers.application->StartInGame();
  Frame();
}

void MiniGameTestScene::Frame() {
  Scene().Frame(FrameTime);
}

void MiniGameTestScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool MiniGameTestScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  // The condition is tested before each frame and once more after the last, so maxFrames of 0 runs
  // nothing and just tests it.
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void MiniGameTestScene::Press(engine::Vector2 at) {
  _next = [at](engine::input::Input& input) { input.InjectPress(at); };
  Frame();
}

void MiniGameTestScene::Move(engine::Vector2 to) {
  _next = [to](engine::input::Input& input) { input.InjectMove(to); };
  Frame();
}

void MiniGameTestScene::Release() {
  _next = [](engine::input::Input& input) { input.InjectRelease(); };
  Frame();
}

void MiniGameTestScene::Tap(engine::Vector2 at) {
  Press(at);
  Release();
}

bool MiniGameTestScene::PressButton(std::string_view buttonName) {
  engine::ui::Button* button = engine::ui::FindButton(Scene(), buttonName);
  // Without a button no frame runs; with one, Tap runs two.
  if (!button) return false;
  Tap(button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center());
  return true;
}

}  // namespace testsupport
