#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/services/FakeAdMediation.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakeHaptics.h"
#include "engine/services/FakeReview.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "game/Scene/ScreensBuilder.h"
#include "game/Scene/SkinStandsBuilder.h"
#include "game/Schemas/WeightMasterDataPair.h"
#include "unit/flow/TestMiniGameManager.h"

namespace screens {

// One headless launch of the real flow with the screens built in: the game's managers, the main
// view model, the advertising manager over a test ad service, a test checkout manager that wins or
// loses on command, and every screen.
class ScreensScene {
 public:
  static constexpr float FrameTime = 1.0f / 60.0f;

  // withSkinScreen also builds the skin room and its screen, as the game does.
  ScreensScene(const std::filesystem::path& saveDirectory,
               std::vector<Brindle::Schemas::WeightMasterDataPair> groups, bool withSkinScreen = false);
  ~ScreensScene();
  ScreensScene(const ScreensScene&) = delete;
  ScreensScene& operator=(const ScreensScene&) = delete;

  // Runs frames of FrameTime.
  void Frames(int count = 1);
  // Runs frames until the condition holds, at most maxFrames; returns how many ran.
  template <class Condition>
  int FramesUntil(Condition condition, int maxFrames = 1200) {
    int frames = 0;
    while (!condition() && frames < maxFrames) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
  engine::Scene& GetScene() { return application->GetScene(); }
  Brindle::Enums::SceneStateType State() { return managers.application->SceneState()->Value(); }
  std::int32_t Coins() { return managers.playerPrefs->CoinCount()->Value(); }
  flow::TestMiniGameManager& MiniGame() { return *miniGame; }
  // The pressable button of that name, or nullptr.
  engine::ui::Button* Button(const std::string& name);
  // Clicks the pressable button of that name; false when there is none.
  bool Press(const std::string& name);
  // Whether an object of that name is active in the hierarchy.
  bool IsShown(const std::string& name);
  // Makes the rewarded ad ready, as a finished load would.
  void MakeRewardedAdReady();
  // The ad service shows the rewarded ad asked for, pays when told, and closes it.
  void FinishRewardedAd(bool rewarded);
  // Rewarded ads shown so far.
  int RewardedAdsShown();
  // Presses and releases the pointer over a skin's stand on the open skin screen, as a player's tap.
  void TapSkinStand(const std::string& skinName);

  std::unique_ptr<engine::app::Application> application;
  engine::services::FakeAnalytics analytics;
  engine::services::FakeReview review;
  engine::services::FakeHaptics haptics;
  engine::services::FakeAdMediation ads;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  Brindle::Scene::GameScreens screens;
  Brindle::Scene::SkinScreen skinScreen;
  flow::TestMiniGameManager* miniGame = nullptr;

 private:
  // Pointer input fed at the start of the next frame.
  std::function<void(engine::input::Input&)> _nextInput;
};

// Stores values as an earlier launch of this version would have, in the named group.
void StoreBefore(const std::filesystem::path& saveDirectory, const std::string& group,
                 std::initializer_list<std::pair<const char*, int>> values);

}  // namespace screens
