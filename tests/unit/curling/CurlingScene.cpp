/*
 * Assembles a headless game around the curling lane and drives it by frames and injected pointer
 * input. The constructor fills the store, then builds managers, store and lane inside one deferred
 * build. Tests call StartPlay to reach the waiting state and then Throw, which depends on it.
 * Throw times its release through onInput, a callback that the constructor's frame hook runs in
 * the input phase of each frame.
 */
#include "CurlingScene.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/FramePhase.h"
#include "engine/core/Time.h"
#include "game/Constants/CustomLayers.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/MiniGameDependencyInjector.h"
#include "game/Scene/CurlingBuilder.h"
#include "game/Scene/StoreBuilder.h"

namespace curling {

namespace {

using Brindle::Enums::CurlingJackpotStateType;

constexpr const char* AppVersion = "test";
constexpr int PullFrames = 6;
constexpr int AimWaitFrames = 120;

engine::app::ApplicationOptions Options(const std::filesystem::path& saveDirectory, int seed) {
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

CurlingScene::CurlingScene(int goodsLevel, int seed)
    : application(std::make_unique<engine::app::Application>(Options(directory.Path(), seed))) {
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(application->GetScene());
  auto& store = application->GetStore();
  // Stage and goods level are stored before the managers are created below, so that the values are
  // in place for anything that reads them while waking.
  store.SetString("Version", std::string("v") + AppVersion);
  store.SetString("MasterDataName", "MasterDataM");
  store.SetInt("StageCount", CurlingStage);
  store.SetInt("GoodsLevel", goodsLevel);
  Brindle::Constants::CustomLayers::Register();
  engine::Scene& scene = Scene();
  // The hook is added once and looks up onInput on each frame, so a callback can be set and
  // cleared later without touching the scene.
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    if (onInput) onInput(Input());
  });
  // A single deferred build lets the injector's fields be assigned after AddComponent and still
  // before its components wake. The managers come first because the later builders take references
  // to them.
  scene.BuildDeferred([&] {
    managers =
        Brindle::Scene::ManagersBuilder::Build(scene, application->Options().dataDirectory, AppVersion);
    auto& injector = scene.CreateGameObject("MiniGameDependencyInjector")
                         .AddComponent<Brindle::MiniGames::MiniGameDependencyInjector>();
    injector.masterDataManager = managers.masterData;
    injector.audioManager = managers.audio;
    injector.applicationManager = managers.application;
    Brindle::Scene::StoreBuilder::Build(scene,
                                        {*managers.masterData, *managers.interior, managers.application});
    manager = &Brindle::Scene::CurlingBuilder::Build(
        scene, {*managers.application, *managers.playerPrefs, *managers.prefabs});
    managers.application->miniGameManagers.emplace_back(manager);
  });
}

CurlingScene::~CurlingScene() {
  // Runs in the destructor body, so the scene's objects go while the members they may refer to
  // still exist.
  Scene().DestroyAllNow();
}

Brindle::Enums::SceneStateType CurlingScene::SceneState() {
  return managers.application->SceneState()->Value();
}

void CurlingScene::Frame() {
  Scene().Frame(FrameTime);
}

void CurlingScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Tests the condition before each frame and once more after the last, so a condition that already
// holds costs no frame and one met by the final frame still counts.
bool CurlingScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void CurlingScene::StartPlay() {
  Frames(2);
  managers.application->StartInGame();
  if (!RunUntil([this] { return State() == CurlingJackpotStateType::WaitingInput; }, 60))
    throw std::runtime_error("the stone never waited for the pull");
}

void CurlingScene::Throw(float pullShare, float aimDegrees) {
  const engine::ui::Rect area = manager->pullOriginRect->GetScreenRect();
  // Y grows upwards here, since a pull down is subtracted below. The press starts at 85 percent of
  // the area's height to leave room under it.
  const engine::Vector2 start{(area.min.x + area.max.x) / 2, area.min.y + 0.85f * area.Height()};
  const float pull = pullShare * static_cast<float>(Input().ScreenWidth());
  Input().InjectPress(start);
  Frame();
  for (int frame = 1; frame <= PullFrames; ++frame) {
    // Moves in equal parts: on a screen 1000 wide, a share of 0.3 is a pull of 300, or 50 in each
    // of the six frames.
    Input().InjectMove(start - engine::Vector2(0, pull * static_cast<float>(frame) / PullFrames));
    Frame();
  }
  // Lets go in the frame whose aim is nearest the wanted one: the next frame's would be further off.
  onInput = [this, aimDegrees](engine::input::Input& input) {
    using Brindle::MiniGames::Curling::CurlingMiniGameManager;
    const float now = Scene().GetTime().time();
    const float miss = std::abs(CurlingMiniGameManager::AimDegreesAt(now) - aimDegrees);
    const float nextMiss = std::abs(CurlingMiniGameManager::AimDegreesAt(now + FrameTime) - aimDegrees);
    // Releases only within one degree and when waiting would not help: at a miss of 0.6 with 0.4
    // to come it holds on, and at 0.4 with 0.6 to come it lets go.
    if (input.GetPointer() && miss < 1 && miss <= nextMiss) input.InjectRelease();
  };
  for (int frame = 0; frame < AimWaitFrames && Input().GetPointer(); ++frame) Frame();
  // Cleared before the check, so that the callback is also gone when the throw fails with an
  // exception.
  onInput = nullptr;
  if (Input().GetPointer()) throw std::runtime_error("the aim never came round");
}

}  // namespace curling
