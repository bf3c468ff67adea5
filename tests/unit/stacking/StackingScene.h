#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/services/FakeAdMediation.h"
#include "game/MiniGames/Stacking/StackingMiniGameManager.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "support/TempDir.h"

namespace stacking {

// One headless launch of the game with the stacking set as its only mini-game, on the authored tables
// of group "MasterDataM" at a stored stacking stage (15: day 4, four items; 47: day 12, five items).
// Advertisements are the desktop house ads completing at once, or a fake the test serves by hand.
class StackingScene {
 public:
  using State = Brindle::MiniGames::Stacking::StackingMiniGameManager::StackingState;
  static constexpr float FrameTime = 1.0f / 60.0f;
  static constexpr int Second = 60;

  struct Setup {
    int stageCount = 15;
    bool fakeAds = false;
  };

  explicit StackingScene(Setup setup);
  ~StackingScene();
  StackingScene(const StackingScene&) = delete;
  StackingScene& operator=(const StackingScene&) = delete;

  engine::Scene& Scene() { return application->GetScene(); }
  Brindle::Enums::SceneStateType SceneState();
  State GameState() { return manager->State()->Value(); }
  int Life() { return manager->Life()->Value(); }
  int Stars() { return manager->StarCount()->Value(); }

  // Leaves the title for play, as the start button does.
  void Start();
  void Frame();
  void Frames(int count);
  // Runs frames until done() holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);

  // The item in the launcher, or nullptr.
  engine::GameObject* Held();
  // Taps once when the held item is within tolerance of x (world, relative to the set), then runs
  // until the item has come down on something; returns false if that never happened.
  bool DropAt(float x, float tolerance = 0.15f);
  // Drops an item clear of the platform, onto the floor.
  bool DropOffThePlatform();
  // Presses and releases a visible UI button by its object name; false when none is pressable.
  bool Press(std::string_view buttonName);
  // Loses the lives left by dropping items off the platform; returns whether the offer opened.
  bool LoseAllLives();

  // Called in every frame's input phase, after the frame's input was cleared.
  std::function<void(engine::input::Input&)> onInput;

  testsupport::TempDir directory;
  engine::services::FakeAdMediation ads;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  Brindle::MiniGames::Stacking::StackingMiniGameManager* manager = nullptr;

 private:
  bool _releaseNext = false;
  std::optional<engine::Vector2> _pressAt;
};

}  // namespace stacking
