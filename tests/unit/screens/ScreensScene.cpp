#include "unit/screens/ScreensScene.h"

#include <stdexcept>
#include <utility>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiObjects.h"
#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"
#include "game/Constants/CustomLayers.h"
#include "game/Managers/AdManager.h"

namespace screens {

namespace {
using engine::services::AdEventKind;
using engine::services::AdFormat;
const std::string RewardedUnit(Brindle::Managers::AdManager::RewardedAdUnitId);
}  // namespace

ScreensScene::ScreensScene(const std::filesystem::path& saveDirectory,
                           std::vector<Brindle::Schemas::WeightMasterDataPair> groups, bool withSkinScreen) {
  engine::app::ApplicationOptions options;
  options.saveDirectory = saveDirectory;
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
    managers.masterData->masterDataGroups = std::move(groups);
    miniGame = &scene.CreateGameObject("Test MiniGame").AddComponent<flow::TestMiniGameManager>();
    managers.application->miniGameManagers.emplace_back(miniGame);
    screens = Brindle::Scene::ScreensBuilder::Build(scene, managers);
    if (withSkinScreen) skinScreen = Brindle::Scene::SkinStandsBuilder::Build(scene, managers);
  });
  // Injected after the application has begun the frame's input, as a player's touch arrives.
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    if (auto inject = std::exchange(_nextInput, {})) inject(GetScene().Locate<engine::input::Input>());
  });
  Frames(1);
  ads.FinishInitialize();
}

ScreensScene::~ScreensScene() {
  application->GetScene().DestroyAllNow();
  bindings.reset();
}

void ScreensScene::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) application->GetScene().Frame(FrameTime);
}

engine::ui::Button* ScreensScene::Button(const std::string& name) {
  return engine::ui::FindButton(GetScene(), name);
}

bool ScreensScene::Press(const std::string& name) {
  engine::ui::Button* button = Button(name);
  return button && engine::ui::Click(*button);
}

bool ScreensScene::IsShown(const std::string& name) {
  const engine::GameObject* object = engine::ui::FindUiObject(GetScene(), name, true);
  return object && object->IsActiveInHierarchy();
}

void ScreensScene::MakeRewardedAdReady() {
  ads.SetReady(AdFormat::Rewarded, RewardedUnit, true);
}

void ScreensScene::FinishRewardedAd(bool rewarded) {
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, RewardedUnit);
  if (rewarded) ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, RewardedUnit);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, RewardedUnit);
}

int ScreensScene::RewardedAdsShown() {
  return ads.CountOf(engine::services::FakeAdMediation::CallKind::Show, AdFormat::Rewarded);
}

void ScreensScene::TapSkinStand(const std::string& skinName) {
  using Stand = Brindle::Behaviours::Skins::SwitchSkinButtonBehaviour;
  for (Stand* stand : skinScreen.changeSkinObjects->GetComponentsInChildren<Stand>(true)) {
    const engine::Transform& model = stand->GetTransform().GetChild(0);
    if (model.GetGameObject().GetName() != skinName) continue;
    const engine::Vector3 point = skinScreen.changeSkinCamera->WorldToScreenPoint(model.GetPosition());
    _nextInput = [point](engine::input::Input& input) { input.InjectPress({point.x, point.y}); };
    Frames(1);
    _nextInput = [](engine::input::Input& input) { input.InjectRelease(); };
    Frames(1);
    return;
  }
  throw std::invalid_argument("no stand shows " + skinName);
}

void StoreBefore(const std::filesystem::path& saveDirectory, const std::string& group,
                 std::initializer_list<std::pair<const char*, int>> values) {
  auto store = engine::store::KeyValueStore::Open(saveDirectory / "player.db");
  store->SetString("Version", "v1.0.0");
  store->SetString("MasterDataName", group);
  for (const auto& [key, value] : values) store->SetInt(key, value);
}

}  // namespace screens
