#include "support/TestGame.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/UiObjects.h"
#include "game/Managers/AdManager.h"

namespace testsupport {

namespace {
using engine::services::AdEventKind;
using engine::services::AdFormat;
const std::string RewardedUnit(Brindle::Managers::AdManager::RewardedAdUnitId);
}  // namespace

TestGame::TestGame(Setup setup) {
  engine::app::ApplicationOptions options;
  options.display = setup.display;
  options.scriptPath = setup.script;
  options.saveDirectory = setup.saveDirectory;
  options.dataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  options.appVersion = setup.appVersion;
  options.seed = 7;
  if (!setup.fakeServices) options.ads.instant = true;
  application = std::make_unique<engine::app::Application>(options);
  engine::Scene& scene = application->GetScene();
  if (setup.fakeAnalytics && setup.fakeServices) scene.Provide<engine::services::Analytics>(analytics);
  if (setup.fakeServices) {
    scene.Provide<engine::services::Review>(review);
    scene.Provide<engine::services::Haptics>(haptics);
    scene.Provide<engine::services::AdMediation>(ads);
  }
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(scene);
  Brindle::Scene::GameSceneParts parts;
  parts.parts = setup.parts;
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
}

TestGame::~TestGame() {
  application->GetScene().DestroyAllNow();
  bindings.reset();
}

void TestGame::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) GetScene().Frame(FrameTime);
}

int TestGame::FramesUntil(const std::function<bool()>& condition, int maxFrames) {
  int frames = 0;
  while (!condition() && frames < maxFrames) {
    Frames(1);
    ++frames;
  }
  return frames;
}

engine::ui::Button* TestGame::Button(const std::string& name) {
  return engine::ui::FindButton(GetScene(), name);
}

bool TestGame::Click(const std::string& name) {
  engine::ui::Button* button = Button(name);
  return button && engine::ui::Click(*button);
}

bool TestGame::Shown(const std::string& objectName) {
  const engine::GameObject* object = engine::ui::FindUiObject(GetScene(), objectName, true);
  if (!object) throw std::invalid_argument("no UI object " + objectName);
  return object->IsActiveInHierarchy();
}

engine::ui::Text& TestGame::TextOf(const std::string& objectName) {
  engine::GameObject* object = engine::ui::FindUiObject(GetScene(), objectName, true);
  engine::ui::Text* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  if (!text) throw std::invalid_argument("no UI text " + objectName);
  return *text;
}

void TestGame::DeliverRewardedAd(bool rewarded) {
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
  return static_cast<engine::audio::HeadlessAudioDevice&>(GetScene().Locate<engine::audio::AudioDevice>());
}

int TestGame::Plays(const std::string& clipName) {
  const auto& plays = Audio().Plays();
  return static_cast<int>(
      std::count_if(plays.begin(), plays.end(), [&](const auto& play) { return play.clipName == clipName; }));
}

}  // namespace testsupport
