/*
 * Builds a whole game for a test and drives it through frames, pointer input and fake services.
 * The constructor works in a fixed order: options, application, stored save, fake services,
 * bindings, input hook and last the scene, since each step relies on those before it. Afterwards
 * nothing moves unless a test runs frames; pointer calls queue one action in _next and run the
 * frame that consumes it. The ad helpers speak to the fake ad service, which the game uses only
 * when fakeServices is on.
 */
#include "support/TestGame.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FramePhase.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Managers/AdManager.h"
#include "game/MiniGames/MiniGameModuleTable.h"

namespace testsupport {

namespace {

using Brindle::Scene::GamePart;
using engine::services::AdEventKind;
using engine::services::AdFormat;
// The fake is addressed by unit, so this comes from the manager's own constant and both name the
// same one.
const std::string RewardedUnit(Brindle::Managers::AdManager::RewardedAdUnitId);

bool Has(const std::vector<GamePart>& parts, GamePart part) {
  return std::find(parts.begin(), parts.end(), part) != parts.end();
}

}  // namespace

// For a save prepared before a launch; the TestGame constructor uses the other overload on the
// store its application already has open.
void StoredSave::WriteTo(const std::filesystem::path& saveDirectory, const std::string& appVersion) const {
  WriteTo(*engine::store::KeyValueStore::Open(saveDirectory / "player.db"), appVersion);
}

void StoredSave::WriteTo(engine::store::KeyValueStore& store, const std::string& appVersion) const {
  // Version "1.0.0" is stored as "v1.0.0".
  store.SetString("Version", "v" + appVersion);
  store.SetString("MasterDataName", group);
  for (const auto& [key, value] : values) store.SetInt(key, value);
}

TestGame::Setup TestGame::AtStage(const std::string& group, std::int32_t stageCount,
                                  std::vector<Brindle::Scene::MiniGameBuild> miniGames) {
  Setup setup;
  setup.save = StoredSave::AtStage(group, stageCount);
  setup.miniGames = std::move(miniGames);
  // This also keeps the desktop analytics, whatever fakeAnalytics says, and makes the constructor
  // turn on instant ads.
  setup.fakeServices = false;
  return setup;
}

TestGame::TestGame(Setup setup) {
  // A directory is made only when the test names none. A named one is left in place, so a second
  // launch can open the same save.
  if (setup.saveDirectory.empty()) setup.saveDirectory = _ownDirectory.emplace().Path();
  engine::app::ApplicationOptions options;
  options.display = setup.display;
  options.scriptPath = setup.script;
  options.saveDirectory = setup.saveDirectory;
  options.dataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  options.appVersion = setup.appVersion;
  options.seed = setup.seed;
  if (!setup.fakeServices) options.ads.instant = true;
  // Runs after every other option is set, so it can override them, and before the application is
  // made from them.
  if (setup.engineOptions) setup.engineOptions(options);
  application = std::make_unique<engine::app::Application>(options);
  if (setup.save) setup.save->WriteTo(application->GetStore(), setup.appVersion);
  engine::Scene& scene = application->GetScene();
  // The fakes are provided before the bindings and the scene are built, so that code locating a
  // service there gets the fake. They are members declared before application and so outlive it.
  if (setup.fakeAnalytics && setup.fakeServices) scene.Provide<engine::services::Analytics>(analytics);
  if (setup.fakeServices) {
    scene.Provide<engine::services::Review>(review);
    scene.Provide<engine::services::Haptics>(haptics);
    scene.Provide<engine::services::AdMediation>(ads);
  }
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(scene);
  // After the application's own input phase has begun the frame, as a player's touch arrives.
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    engine::input::Input& input = Input();
    // The exchange empties _next before the action runs, so a queued action is applied in one
    // frame only. onInput follows and sees its effect in the same frame.
    if (auto next = std::exchange(_next, {})) next(input);
    if (onInput) onInput(input);
  });

  Brindle::Scene::GameSceneParts parts;
  parts.parts = setup.parts;
  parts.options = setup.options;
  // Named mini-games bring in the part that builds them. The part without names takes the whole
  // module table, and with neither no real mini-game is built.
  if (!setup.miniGames.empty() && !Has(parts.parts, GamePart::MiniGames))
    parts.parts.push_back(GamePart::MiniGames);
  if (setup.miniGames.empty() && Has(parts.parts, GamePart::MiniGames)) {
    for (const auto& module : Brindle::MiniGames::MiniGameModuleTable::Modules())
      setup.miniGames.push_back(module.build);
  }
  for (const Brindle::Scene::MiniGameBuild& build : setup.miniGames) {
    // Each build is wrapped to record its manager, which is how MiniGame finds it later. The build
    // is captured by copy because the loop variable is gone by the time the wrapper runs.
    parts.miniGames.push_back([this, build](engine::Scene& scene, const Brindle::Scene::GameManagers& shared)
                                  -> Brindle::MiniGames::MiniGameManagerBase& {
      Brindle::MiniGames::MiniGameManagerBase& manager = build(scene, shared);
      builtMiniGames.push_back(&manager);
      return manager;
    });
  }
  // Here built is the scene passed in and hides the member of that name. The member, and managers
  // which refers into it, are assigned only when Build returns, so setup.afterManagers has to use
  // its arguments. It runs last and can see the replaced groups and the test mini-games. Two
  // entries in testMiniGames become "Test0 MiniGame" and "Test1 MiniGame".
  parts.afterManagers = [&](engine::Scene& built, Brindle::Scene::GameManagers& gameManagers) {
    if (setup.groups) gameManagers.masterData->masterDataGroups = *setup.groups;
    int index = 0;
    for (const auto& kinds : setup.testMiniGames) {
      auto& miniGame = built.CreateGameObject("Test" + std::to_string(index++) + " MiniGame")
                           .AddComponent<flow::TestMiniGameManager>();
      miniGame.kinds = kinds;
      miniGames.push_back(&miniGame);
      gameManagers.application->miniGameManagers.emplace_back(&miniGame);
    }
    if (setup.afterManagers) setup.afterManagers(built, gameManagers);
  };
  built = Brindle::Scene::GameSceneBuilder::Build(*application, parts);
  Frames(setup.firstFrames);
}

TestGame::~TestGame() {
  // The objects go first, while the bindings and services they may use still exist; the bindings
  // follow, ahead of the application.
  application->GetScene().DestroyAllNow();
  bindings.reset();
}

void TestGame::Frame() {
  GetScene().Frame(FrameTime);
}

void TestGame::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) Frame();
}

int TestGame::FramesUntil(const std::function<bool()>& condition, int maxFrames) {
  // The result equals maxFrames both when the condition never held and when it came true on the
  // last frame, so RunUntil asks the condition again. A condition should therefore bear being
  // called twice without a frame between.
  int frames = 0;
  while (!condition() && frames < maxFrames) {
    Frame();
    ++frames;
  }
  return frames;
}

bool TestGame::RunUntil(const std::function<bool()>& done, int maxFrames) {
  FramesUntil(done, maxFrames);
  return done();
}

int TestGame::Run() {
  return application->Run();
}

void TestGame::Start(int titleFrames) {
  Frames(titleFrames);
  managers.application->StartInGame();
  Frame();
}

void TestGame::Press(engine::Vector2 at) {
  _next = [at](engine::input::Input& input) { input.InjectPress(at); };
  Frame();
}

void TestGame::Move(engine::Vector2 to) {
  _next = [to](engine::input::Input& input) { input.InjectMove(to); };
  Frame();
}

void TestGame::Release() {
  _next = [](engine::input::Input& input) { input.InjectRelease(); };
  Frame();
}

void TestGame::Tap(engine::Vector2 at) {
  Press(at);
  Release();
}

void TestGame::TapWorld(const engine::render::Camera& camera, const engine::Vector3& point) {
  // The tap takes the screen x and y and drops the depth.
  const engine::Vector3 screen = camera.WorldToScreenPoint(point);
  Tap({screen.x, screen.y});
}

bool TestGame::PressButton(const std::string& name) {
  engine::ui::Button* button = Button(name);
  if (!button) return false;
  Tap(button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center());
  return true;
}

void TestGame::PlayWith(Brindle::Automation::MiniGameStrategy& strategy) {
  // Replaces any onInput set before. The strategy is held by reference and must outlive the frames
  // it plays; outside InGame it is not called.
  onInput = [this, &strategy](engine::input::Input& input) {
    if (SceneState() == Brindle::Enums::SceneStateType::InGame) strategy.Act(GetScene(), input);
  };
}

engine::ui::Button* TestGame::Button(const std::string& name) {
  return engine::ui::FindButton(GetScene(), name);
}

bool TestGame::Click(const std::string& name) {
  engine::ui::Button* button = Button(name);
  // Also false when the click itself reports false.
  return button && engine::ui::Click(*button);
}

bool TestGame::Shown(const std::string& objectName) {
  const engine::GameObject* object = engine::ui::FindUiObject(GetScene(), objectName, true);
  // A missing object throws instead of returning false, so a misspelt name cannot pass for a
  // hidden object.
  if (!object) throw std::invalid_argument("no UI object " + objectName);
  return object->IsActiveInHierarchy();
}

engine::ui::Text& TestGame::TextOf(const std::string& objectName) {
  engine::GameObject* object = engine::ui::FindUiObject(GetScene(), objectName, true);
  engine::ui::Text* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  // An object that exists but has no text component throws as well.
  if (!text) throw std::invalid_argument("no UI text " + objectName);
  return *text;
}

void TestGame::DeliverRewardedAd(bool rewarded) {
  // The reward has to come before Hidden, because a close without one counts as a cancellation.
  // With rewarded false just the display and the close are delivered.
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, RewardedUnit);
  if (rewarded) ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, RewardedUnit);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, RewardedUnit);
}

void TestGame::LoadRewardedAd() {
  ads.FinishLoad(AdFormat::Rewarded, RewardedUnit, true);
}

int TestGame::RewardedAdsShown() const {
  return ads.CountOf(engine::services::FakeAdMediation::CallKind::Show, AdFormat::Rewarded);
}

engine::audio::HeadlessAudioDevice& TestGame::Audio() {
  // The cast is unchecked, so the scene's audio device must be the headless one.
  return static_cast<engine::audio::HeadlessAudioDevice&>(GetScene().Locate<engine::audio::AudioDevice>());
}

int TestGame::Plays(const std::string& clipName) {
  const auto& plays = Audio().Plays();
  return static_cast<int>(
      std::count_if(plays.begin(), plays.end(), [&](const auto& play) { return play.clipName == clipName; }));
}

}  // namespace testsupport
