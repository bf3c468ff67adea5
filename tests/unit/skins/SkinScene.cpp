/*
 * Builds a complete game for the skin tests and offers the steps they share: opening the screen,
 * choosing a tab, pressing buttons, tapping stands and finishing ads. Construction passes the
 * caller's setup to TestGame, sets the lighting, runs a frame and then makes a rewarded ad ready.
 * Most helpers run some frames after acting, so that the result can be checked on return. A step
 * that cannot be carried out throws, or returns false in the case of Press, so a test does not go
 * on from the wrong state.
 */
#include "unit/skins/SkinScene.h"

#include <stdexcept>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace skins {

namespace {

using Kind = flow::TestMiniGameManager::Kind;

// A free function, because its result is needed for the base class before any member of SkinScene
// exists.
testsupport::TestGame::Setup GameSetup(const SkinScene::Setup& setup) {
  testsupport::TestGame::Setup game;
  game.display = setup.display;
  game.script = setup.script;
  game.parts = {Brindle::Scene::GamePart::SkinStands};
  // Plays every kind, so any stage counter a test sets has a current mini-game.
  game.testMiniGames = {{Kind::Scanning, Kind::ScanningVIP, Kind::Curling, Kind::Sorting, Kind::Shelving,
                         Kind::Stacking, Kind::Collecting, Kind::Distributing, Kind::Catching, Kind::Matching,
                         Kind::Aligning, Kind::Gathering, Kind::Wiping}};
  // The light is added once the managers are in place; the ambient part needs the finished render
  // system and is set in the constructor.
  game.afterManagers = [](engine::Scene& scene, Brindle::Scene::GameManagers&) {
    // Lit as the shop is: a sun from the upper left and a warm gradient of ambient light.
    auto& sun = scene.CreateGameObject("Directional Light");
    sun.GetTransform().LookAt({0.55f, -1, 0.35f});
    sun.AddComponent<engine::render::Light>().SetIntensity(0.85f);
  };
  return game;
}

void LightAsTheShop(engine::render::RenderSettings& settings) {
  settings.ambientSource = engine::render::AmbientSource::Gradient;
  settings.skyColor = {0.62f, 0.66f, 0.74f, 1};
  settings.equatorColor = {0.50f, 0.48f, 0.46f, 1};
  settings.groundColor = {0.30f, 0.27f, 0.24f, 1};
}

}  // namespace

SkinScene::SkinScene() : SkinScene(Setup{}) {}

SkinScene::SkinScene(Setup setup) : TestGame(GameSetup(setup)) {
  LightAsTheShop(application->GetRenderSystem().Settings());
  Frames(1);
  ads.FinishInitialize();
  LoadRewardedAd();
}

// Goes through the same command as the game's own interface, then gives the screen three frames to
// appear.
void SkinScene::Open() {
  managers.mainViewModel->GoToChangeScannerSkinCommand()->Execute();
  Frames(3);
}

void SkinScene::OpenOn(Brindle::Enums::SkinType type) {
  Open();
  // Any type other than Cart selects the scanner tab.
  if (!Press(type == Brindle::Enums::SkinType::Cart ? "CartsTabButton" : "ScannersTabButton"))
    throw std::logic_error("the tab cannot be pressed");
  Frames(1);
}

SkinScene::Stand& SkinScene::StandOf(const std::string& skinName) {
  for (Stand* stand : screen.changeSkinObjects->GetComponentsInChildren<Stand>(true)) {
    // The first child of a stand is its model, and the model's object carries the skin's name.
    if (stand->GetTransform().GetChild(0).GetGameObject().GetName() == skinName) return *stand;
  }
  throw std::invalid_argument("no stand shows " + skinName);
}

bool SkinScene::Press(const std::string& buttonName) {
  // A failed click returns before the frame, so nothing has moved on.
  if (!Click(buttonName)) return false;
  Frames(1);
  return true;
}

void SkinScene::Tap(const std::string& skinName) {
  const engine::Transform& model = StandOf(skinName).GetTransform().GetChild(0);
  const auto& input = GetScene().Locate<engine::input::Input>();
  engine::Vector3 point = screen.changeSkinCamera->WorldToScreenPoint(model.GetPosition());
  // A model beyond the right edge is on the next page. The shelf is paged once and given 30 frames
  // to settle, and the point is then worked out again because the model has moved on screen.
  if (point.x > static_cast<float>(input.ScreenWidth())) {
    if (!Press("SkinRightButton")) throw std::logic_error(skinName + " is off screen and cannot be paged to");
    Frames(30);
    point = screen.changeSkinCamera->WorldToScreenPoint(model.GetPosition());
  }
  TestGame::Tap({point.x, point.y});
}

void SkinScene::FinishRewardedAd(bool rewarded) {
  DeliverRewardedAd(rewarded);
  Frames(1);
}

std::pair<std::int32_t, std::string> SkinScene::FirstRewarded(Brindle::Enums::SkinType type) {
  const auto& rewards = type == Brindle::Enums::SkinType::Cart ? managers.masterData->AllCartSkinNames()
                                                               : managers.masterData->AllScannerSkinNames();
  // Calling front() on an empty list is undefined, so a table without rewards is reported here.
  if (rewards.empty()) throw std::logic_error("the tables reward no skin of this kind");
  return rewards.front();
}

}  // namespace skins
