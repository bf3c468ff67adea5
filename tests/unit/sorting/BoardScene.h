#pragma once

#include <string>
#include <vector>

#include "game/MiniGames/Sorting/SortingBoardManagerBase.h"
#include "support/TestGame.h"

namespace sorting {

// The test game with the sorting and shelving sets as its mini-games, on the authored tables of a
// group, waiting on the title of the given stored stage.
class BoardScene : public testsupport::TestGame {
 public:
  using Manager = Brindle::MiniGames::Sorting::SortingBoardManagerBase;

  explicit BoardScene(int stageCount, const std::string& group = "MasterDataM", int seed = 7);
  using TestGame::Tap;

  // The manager of the current stage's kind.
  Manager& Current();

  // Presses at a screen point for one frame, releases, and lets the goods land.
  void TapAt(engine::Vector2 screenPoint);
  // Taps where the current set's camera shows a world point.
  void TapAtWorld(const engine::Vector3& point);
  // Taps the middle of a slot's collider.
  void Tap(engine::GameObject& slot);
  // Taps the middle of the side of a box's collider that faces the camera.
  void TapBox(engine::GameObject& box);

  // The slot objects of box b, and the good in a slot (nullptr when empty) or in the hand.
  engine::GameObject& SlotOf(std::size_t box, std::size_t slot);
  static engine::GameObject* GoodIn(engine::GameObject& slot);
  engine::GameObject* Held();
  // Every slot's good's name, box after box ("" for an empty slot).
  std::vector<std::string> Layout();

  std::vector<Manager*> boards;
};

}  // namespace sorting
