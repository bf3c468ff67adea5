/*
 * Runs the stacking game headless, one frame at a time, for the tests. The constructor fills the
 * store, hooks the input phase and builds the managers and the stacking set. Taps are queued or
 * injected by that hook, so they take effect only as frames run. The helpers that drop items and
 * lose lives are built on RunUntil and take over onInput while they work.
 */
#include "StackingScene.h"

#include <cmath>

#include "engine/core/FramePhase.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Constants/CustomLayers.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/MiniGameDependencyInjector.h"
#include "game/Scene/StackingBuilder.h"

namespace stacking {

namespace {

constexpr const char* AppVersion = "test";
// Clear of the platform (half width 2.2) by more than an item's half width (1.3).
constexpr float OffThePlatform = 4.2f;

// The fixed seed makes runs repeatable, and instant ads let a test go on without waiting for one.
engine::app::ApplicationOptions Options(const std::filesystem::path& saveDirectory) {
  engine::app::ApplicationOptions options;
  options.display = engine::app::DisplayMode::Headless;
  options.seed = 11;
  options.saveDirectory = saveDirectory;
  options.dataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  options.appVersion = AppVersion;
  options.ads.instant = true;
  return options;
}

}  // namespace

StackingScene::StackingScene(Setup setup)
    : application(std::make_unique<engine::app::Application>(Options(directory.Path()))) {
  engine::Scene& scene = Scene();
  // Provided before anything is built, so that the managers find the fake ads in the scene.
  if (setup.fakeAds) scene.Provide<engine::services::AdMediation>(ads);
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(scene);
  auto& store = application->GetStore();
  // The stored version, stage and table name must be in place before the managers are built below.
  store.SetString("Version", std::string("v") + AppVersion);
  store.SetString("MasterDataName", "MasterDataM");
  store.SetInt("StageCount", setup.stageCount);
  Brindle::Constants::CustomLayers::Register();
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    auto& input = application->GetInput();
    // The release comes before a new press, so a press queued for one frame is let go on the next.
    // The test's own hook runs last.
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
    manager = &Brindle::Scene::StackingBuilder::Build(scene, *managers.audio);
    managers.application->miniGameManagers.emplace_back(manager);
  });
  Frame();
  if (setup.fakeAds) ads.FinishInitialize();
}

StackingScene::~StackingScene() {
  // The objects are destroyed while the application, the managers and the ads still exist, as
  // members go only after this body.
  Scene().DestroyAllNow();
}

Brindle::Enums::SceneStateType StackingScene::SceneState() {
  return managers.application->SceneState()->Value();
}

void StackingScene::Start() {
  managers.application->StartInGame();
  Frame();
}

void StackingScene::Frame() {
  Scene().Frame(FrameTime);
}

void StackingScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool StackingScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  // The condition is checked before each frame and once more after the last, so a result reached
  // on the final frame still counts.
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

engine::GameObject* StackingScene::Held() {
  engine::GameObject* hold = manager->HoldingItemParent();
  if (!hold || !hold->IsActiveInHierarchy() || hold->GetTransform().ChildCount() == 0) return nullptr;
  return &hold->GetTransform().GetChild(0).GetGameObject();
}

// Taps when the swinging item is within the tolerance of x, measured from the set's centre, and
// waits for the fall to end. It gives up with false after 20 seconds.
bool StackingScene::DropAt(float x, float tolerance) {
  const float setX = manager->GetTransform().GetPosition().x;
  bool tapped = false;
  onInput = [&](engine::input::Input& input) {
    engine::GameObject* held = Held();
    if (tapped || !held || GameState() != State::WaitForInput) return;
    if (std::abs(held->GetTransform().GetPosition().x - setX - x) > tolerance) return;
    input.InjectPress({270, 200});
    // Set after the hook has handled releases for this frame, so the release goes out on the next
    // one.
    _releaseNext = true;
    tapped = true;
  };
  const bool dropped = RunUntil([&] { return tapped && GameState() != State::Falling; }, 20 * Second);
  // The hook refers to locals of this call, so it must not outlive it.
  onInput = nullptr;
  return dropped;
}

bool StackingScene::DropOffThePlatform() {
  // The tolerance lets go between 3.6 and 4.8, and even 3.6 is beyond the 3.5 at which an item
  // clears the platform.
  return DropAt(OffThePlatform, 0.6f);
}

bool StackingScene::Press(std::string_view buttonName) {
  engine::ui::Button* button = engine::ui::FindButton(Scene(), buttonName);
  if (!button) return false;
  _pressAt = button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center();
  // One frame presses and the next releases, which makes a full click.
  Frames(2);
  return true;
}

bool StackingScene::LoseAllLives() {
  while (Life() > 0) {
    const int life = Life();
    if (!DropOffThePlatform()) return false;
    // The item reaches the floor a moment after it comes down.
    if (!RunUntil([&] { return Life() < life; }, 5 * Second)) return false;
  }
  return GameState() == State::AskingContinue;
}

}  // namespace stacking
