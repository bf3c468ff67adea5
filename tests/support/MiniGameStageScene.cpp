/*
 * Sets up a headless application with the game's managers and one mini game, for tests that step
 * it frame by frame. The constructor writes the save, then builds the managers, the injector and
 * the caller's mini game in that order. After that StartInGame begins play, while Frame, Frames
 * and RunUntil move time on. Input reaches the game through the onInput callback, which PlayWith
 * hands to a strategy.
 */
#include "support/MiniGameStageScene.h"

#include "engine/core/FramePhase.h"
#include "game/Constants/CustomLayers.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/MiniGameDependencyInjector.h"

namespace testsupport {

namespace {

constexpr const char* AppVersion = "test";

engine::app::ApplicationOptions Options(const std::filesystem::path& saveDirectory, std::uint64_t seed) {
  engine::app::ApplicationOptions options;
  options.display = engine::app::DisplayMode::Headless;
  options.seed = seed;
  options.saveDirectory = saveDirectory;
  options.dataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  options.appVersion = AppVersion;
  options.ads.instant = true;
  return options;
}

}  // namespace

// The directory member must be declared before the application, whose options take its path.
MiniGameStageScene::MiniGameStageScene(const std::string& group, int stageCount, const Build& build,
                                       std::uint64_t seed)
    : application(std::make_unique<engine::app::Application>(Options(directory.Path(), seed))) {
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(application->GetScene());
  auto& store = application->GetStore();
  // Stored before the managers are built, so that they start from this group and stage.
  store.SetString("Version", std::string("v") + AppVersion);
  store.SetString("MasterDataName", group);
  store.SetInt("StageCount", stageCount);
  Brindle::Constants::CustomLayers::Register();
  engine::Scene& scene = Scene();
  // Looks onInput up on each call, so a test may set or replace it at any time; an empty one is
  // skipped.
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
    manager = &build(scene, managers);
    managers.application->miniGameManagers.emplace_back(manager);
  });
}

MiniGameStageScene::~MiniGameStageScene() {
  // Destroys the objects while the application and bindings still exist, since members go only
  // after this body.
  Scene().DestroyAllNow();
}

Brindle::Enums::SceneStateType MiniGameStageScene::SceneState() {
  return managers.application->SceneState()->Value();
}

void MiniGameStageScene::StartInGame() {
  Frames(2);
  managers.application->StartInGame();
}

void MiniGameStageScene::Frame() {
  Scene().Frame(FrameTime);
}

void MiniGameStageScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Checks before each frame and once more after the last, so a condition that already holds runs no
// frame, and one met by the final frame still counts.
bool MiniGameStageScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

// Keeps a reference, so the strategy must outlive the frames played with it. Replaces any earlier
// onInput.
void MiniGameStageScene::PlayWith(Brindle::Automation::MiniGameStrategy& strategy) {
  onInput = [this, &strategy](engine::input::Input& input) {
    if (SceneState() == Brindle::Enums::SceneStateType::InGame) strategy.Act(Scene(), input);
  };
}

}  // namespace testsupport
