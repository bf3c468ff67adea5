#pragma once

#include "game/MiniGames/Curling/CurlingMiniGameManager.h"
#include "support/TestGame.h"

namespace curling {

// The test game with the store and the curling lane as its only mini-game, on the authored tables of
// group "MasterDataM" at stage 7 (a curling stage), waiting on the title.
class CurlingScene : public testsupport::TestGame {
 public:
  static constexpr int CurlingStage = 7;

  explicit CurlingScene(int goodsLevel = 0, int seed = 7);

  Brindle::Enums::CurlingJackpotStateType State() { return manager->State()->Value(); }

  // Starts play and runs until the stone waits for the pull.
  void StartPlay();
  // Presses in the pull area, pulls down by this share of the screen width (negative: up) over a few
  // frames, and lets go in the first frame whose aim is within a degree of aimDegrees.
  void Throw(float pullShare, float aimDegrees = 0);

  Brindle::MiniGames::Curling::CurlingMiniGameManager* manager = nullptr;
};

}  // namespace curling
