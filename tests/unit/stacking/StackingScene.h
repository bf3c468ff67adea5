#pragma once

#include "game/MiniGames/Stacking/StackingMiniGameManager.h"
#include "support/TestGame.h"

namespace stacking {

// The test game with the stacking set as its only mini-game, on the authored tables of group
// "MasterDataM" at a stored stacking stage (15: day 4, four items; 47: day 12, five items).
// Advertisements are the desktop house ads completing at once, or the fake services the test serves by
// hand.
class StackingScene : public testsupport::TestGame {
 public:
  using State = Brindle::MiniGames::Stacking::StackingMiniGameManager::StackingState;

  struct Setup {
    int stageCount = 15;
    bool fakeAds = false;
  };

  explicit StackingScene(Setup setup);

  State GameState() { return manager->State()->Value(); }
  int Life() { return manager->Life()->Value(); }
  int Stars() { return manager->StarCount()->Value(); }

  // The item in the launcher, or nullptr.
  engine::GameObject* Held();
  // Taps once when the held item is within tolerance of x (world, relative to the set), then runs
  // until the item has come down on something; returns false if that never happened.
  bool DropAt(float x, float tolerance = 0.15f);
  // Drops an item clear of the platform, onto the floor.
  bool DropOffThePlatform();
  // Loses the lives left by dropping items off the platform; returns whether the offer opened.
  bool LoseAllLives();

  Brindle::MiniGames::Stacking::StackingMiniGameManager* manager = nullptr;
};

}  // namespace stacking
