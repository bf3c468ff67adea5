#include "unit/upgrade/UpgradeScene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/ui/UiObjects.h"
#include "game/Constants/CustomLayers.h"
#include "game/Managers/AdManager.h"
#include "game/Scene/ScreensOverlayBuilder.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/StoreBuilder.h"
#include "game/Scene/UpgradeScreenBuilder.h"
#include "unit/flow/FlowTables.h"
#include "unit/flow/TestMiniGameManager.h"

namespace upgrade {

namespace {
using engine::services::AdEventKind;
using engine::services::AdFormat;
const std::string RewardedUnit(Brindle::Managers::AdManager::RewardedAdUnitId);
}  // namespace

UpgradeScene::UpgradeScene(Setup setup) {
  flow::StoreBefore(directory.Path(), {{"StageCount", 2}, {"CoinCount", setup.coins}});
  engine::app::ApplicationOptions options;
  options.display = setup.display;
  options.scriptPath = setup.script;
  options.saveDirectory = directory.Path();
  options.dataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  options.appVersion = "1.0.0";
  options.seed = 7;
  application = std::make_unique<engine::app::Application>(options);
  engine::Scene& scene = application->GetScene();
  scene.Provide<engine::services::Analytics>(analytics);
  scene.Provide<engine::services::Review>(review);
  scene.Provide<engine::services::Haptics>(haptics);
  scene.Provide<engine::services::AdMediation>(ads);
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(scene);
  Brindle::Constants::CustomLayers::Register();
  scene.BuildDeferred([&] {
    managers = Brindle::Scene::ManagersBuilder::Build(scene, options.dataDirectory, options.appVersion);
    if (setup.groups) managers.masterData->masterDataGroups = *setup.groups;
    auto& checkout = scene.CreateGameObject("Test Checkout").AddComponent<flow::TestMiniGameManager>();
    managers.application->miniGameManagers.emplace_back(&checkout);
    if (setup.withStore) {
      const Brindle::Scene::StoreParts store = Brindle::Scene::StoreBuilder::Build(scene, managers);
      Brindle::Scene::StoreBuilder::ApplyLighting(application->GetRenderSystem().Settings());
      managers.application->mainLight = store.mainLight;
      managers.application->interiorUpdationObjects = store.interiorUpdationObjects;
      Brindle::Scene::ScreensWidgets widgets(scene);
      Brindle::Scene::ScreensOverlayBuilder::Build(widgets, managers);
    }
    view = &Brindle::Scene::UpgradeScreenBuilder::Build(scene, managers);
  });
  Frames(1);
  ads.FinishInitialize();
  ads.FinishLoad(AdFormat::Rewarded, RewardedUnit, true);
}

UpgradeScene::~UpgradeScene() {
  application->GetScene().DestroyAllNow();
  bindings.reset();
}

void UpgradeScene::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) application->GetScene().Frame(1.0f / 60.0f);
}

void UpgradeScene::Open() {
  managers.mainViewModel->GoToUpdateInteriorCommand()->Execute();
  Frames(2);
}

bool UpgradeScene::Press(const std::string& buttonName) {
  engine::ui::Button* button = engine::ui::FindButton(application->GetScene(), buttonName);
  if (!button || !engine::ui::Click(*button)) return false;
  Frames(1);
  return true;
}

bool UpgradeScene::Shown(const std::string& objectName) {
  engine::GameObject* object = engine::ui::FindUiObject(application->GetScene(), objectName, true);
  if (!object) throw std::invalid_argument("no UI object " + objectName);
  return object->IsActiveInHierarchy();
}

engine::ui::Text& UpgradeScene::TextOf(const std::string& objectName) {
  engine::GameObject* object = engine::ui::FindUiObject(application->GetScene(), objectName, true);
  engine::ui::Text* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  if (!text) throw std::invalid_argument("no UI text " + objectName);
  return *text;
}

void UpgradeScene::FinishRewardedAd(bool rewarded) {
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, RewardedUnit);
  if (rewarded) ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, RewardedUnit);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, RewardedUnit);
  Frames(1);
  // The manager asks for the next one; it arrives at once here.
  ads.FinishLoad(AdFormat::Rewarded, RewardedUnit, true);
}

int UpgradeScene::RewardedAdsShown() const {
  return ads.CountOf(engine::services::FakeAdMediation::CallKind::Show, AdFormat::Rewarded);
}

int UpgradeScene::Plays(const std::string& clipName) {
  const auto& device = static_cast<engine::audio::HeadlessAudioDevice&>(
      application->GetScene().Locate<engine::audio::AudioDevice>());
  const auto& plays = device.Plays();
  return static_cast<int>(
      std::count_if(plays.begin(), plays.end(), [&](const auto& play) { return play.clipName == clipName; }));
}

}  // namespace upgrade
