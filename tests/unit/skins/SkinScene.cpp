#include "unit/skins/SkinScene.h"

#include <stdexcept>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiObjects.h"
#include "game/Constants/CustomLayers.h"

namespace skins {

namespace {
using engine::services::AdEventKind;
using engine::services::AdFormat;
using Kind = flow::TestMiniGameManager::Kind;
const std::string RewardedUnit(Brindle::Managers::AdManager::RewardedAdUnitId);
}  // namespace

SkinScene::SkinScene() : SkinScene(Setup{}) {}

SkinScene::SkinScene(Setup setup) {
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
    auto& checkout = scene.CreateGameObject("Test Checkout").AddComponent<flow::TestMiniGameManager>();
    // Plays every kind, so any stage counter a test sets has a current mini-game.
    checkout.kinds = {Kind::Scanning, Kind::ScanningVIP, Kind::Curling,      Kind::Sorting,  Kind::Shelving,
                      Kind::Stacking, Kind::Collecting,  Kind::Distributing, Kind::Catching, Kind::Matching,
                      Kind::Aligning, Kind::Gathering,   Kind::Wiping};
    managers.application->miniGameManagers.emplace_back(&checkout);
    screen = Brindle::Scene::SkinStandsBuilder::Build(scene, managers);
    // Lit as the shop is: a sun from the upper left and a warm gradient of ambient light.
    auto& sun = scene.CreateGameObject("Directional Light");
    sun.GetTransform().LookAt({0.55f, -1, 0.35f});
    sun.AddComponent<engine::render::Light>().SetIntensity(0.85f);
    engine::render::RenderSettings& settings = application->GetRenderSystem().Settings();
    settings.ambientSource = engine::render::AmbientSource::Gradient;
    settings.skyColor = {0.62f, 0.66f, 0.74f, 1};
    settings.equatorColor = {0.50f, 0.48f, 0.46f, 1};
    settings.groundColor = {0.30f, 0.27f, 0.24f, 1};
  });
  // Injected after the application has begun the frame's input, as a player's touch arrives.
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    if (auto inject = std::exchange(_nextInput, {})) inject(GetScene().Locate<engine::input::Input>());
  });
  Frames(1);
  ads.FinishInitialize();
  ads.FinishLoad(AdFormat::Rewarded, RewardedUnit, true);
}

SkinScene::~SkinScene() {
  application->GetScene().DestroyAllNow();
  bindings.reset();
}

void SkinScene::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) application->GetScene().Frame(1.0f / 60.0f);
}

void SkinScene::Open() {
  managers.mainViewModel->GoToChangeScannerSkinCommand()->Execute();
  Frames(3);
}

void SkinScene::OpenOn(Brindle::Enums::SkinType type) {
  Open();
  if (!Press(type == Brindle::Enums::SkinType::Cart ? "CartsTabButton" : "ScannersTabButton"))
    throw std::logic_error("the tab cannot be pressed");
  Frames(1);
}

SkinScene::Stand& SkinScene::StandOf(const std::string& skinName) {
  for (Stand* stand : screen.changeSkinObjects->GetComponentsInChildren<Stand>(true)) {
    if (stand->GetTransform().GetChild(0).GetGameObject().GetName() == skinName) return *stand;
  }
  throw std::invalid_argument("no stand shows " + skinName);
}

bool SkinScene::Press(const std::string& buttonName) {
  engine::ui::Button* button = engine::ui::FindButton(GetScene(), buttonName);
  if (!button || !engine::ui::Click(*button)) return false;
  Frames(1);
  return true;
}

void SkinScene::Tap(const std::string& skinName) {
  const engine::Transform& model = StandOf(skinName).GetTransform().GetChild(0);
  const auto& input = GetScene().Locate<engine::input::Input>();
  engine::Vector3 point = screen.changeSkinCamera->WorldToScreenPoint(model.GetPosition());
  if (point.x > static_cast<float>(input.ScreenWidth())) {
    if (!Press("SkinRightButton")) throw std::logic_error(skinName + " is off screen and cannot be paged to");
    Frames(30);
    point = screen.changeSkinCamera->WorldToScreenPoint(model.GetPosition());
  }
  TapAt({point.x, point.y});
}

void SkinScene::TapAt(engine::Vector2 point) {
  _nextInput = [point](engine::input::Input& touched) { touched.InjectPress(point); };
  Frames(1);
  _nextInput = [](engine::input::Input& touched) { touched.InjectRelease(); };
  Frames(1);
}

std::pair<std::int32_t, std::string> SkinScene::FirstRewarded(Brindle::Enums::SkinType type) {
  const auto& rewards = type == Brindle::Enums::SkinType::Cart ? managers.masterData->AllCartSkinNames()
                                                               : managers.masterData->AllScannerSkinNames();
  if (rewards.empty()) throw std::logic_error("the tables reward no skin of this kind");
  return rewards.front();
}

void SkinScene::FinishRewardedAd(bool rewarded) {
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, RewardedUnit);
  if (rewarded) ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, RewardedUnit);
  ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, RewardedUnit);
  Frames(1);
}

engine::audio::HeadlessAudioDevice& SkinScene::Audio() {
  return static_cast<engine::audio::HeadlessAudioDevice&>(GetScene().Locate<engine::audio::AudioDevice>());
}

bool SkinScene::Shown(const std::string& objectName) {
  engine::GameObject* object = engine::ui::FindUiObject(GetScene(), objectName, true);
  if (!object) throw std::invalid_argument("no UI object " + objectName);
  return object->IsActiveInHierarchy();
}

}  // namespace skins
