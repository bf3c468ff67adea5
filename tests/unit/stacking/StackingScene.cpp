#include "StackingScene.h"

#include <cmath>

#include "game/Scene/StackingBuilder.h"

namespace stacking {

namespace {

// Clear of the platform (half width 2.2) by more than an item's half width (1.3).
constexpr float OffThePlatform = 4.2f;

testsupport::TestGame::Setup StackingSetup(StackingScene::Setup setup) {
  testsupport::TestGame::Setup game = testsupport::TestGame::AtStage(
      "MasterDataM", setup.stageCount, {Brindle::Scene::StackingBuilder::Module().build});
  game.fakeServices = setup.fakeAds;
  game.seed = 11;
  game.firstFrames = 1;
  return game;
}

}  // namespace

StackingScene::StackingScene(Setup setup)
    : TestGame(StackingSetup(setup)),
      manager(&MiniGame<Brindle::MiniGames::Stacking::StackingMiniGameManager>()) {
  if (setup.fakeAds) ads.FinishInitialize();
}

engine::GameObject* StackingScene::Held() {
  engine::GameObject* hold = manager->HoldingItemParent();
  if (!hold || !hold->IsActiveInHierarchy() || hold->GetTransform().ChildCount() == 0) return nullptr;
  return &hold->GetTransform().GetChild(0).GetGameObject();
}

bool StackingScene::DropAt(float x, float tolerance) {
  const float setX = manager->GetTransform().GetPosition().x;
  bool pressed = false;
  bool released = false;
  onInput = [&](engine::input::Input& input) {
    if (pressed) {
      if (!released) input.InjectRelease();
      released = true;
      return;
    }
    engine::GameObject* held = Held();
    if (!held || GameState() != State::WaitForInput) return;
    if (std::abs(held->GetTransform().GetPosition().x - setX - x) > tolerance) return;
    input.InjectPress({270, 200});
    pressed = true;
  };
  const bool dropped = RunUntil([&] { return pressed && GameState() != State::Falling; }, 20 * Second);
  onInput = nullptr;
  return dropped;
}

bool StackingScene::DropOffThePlatform() {
  return DropAt(OffThePlatform, 0.6f);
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
