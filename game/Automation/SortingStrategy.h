#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Plays the sorting and shelving boards as a player would, by taps alone. It reads the board from the
// scene (each box's slots and the goods in them, the good in the hand), gives each kind the box that
// already holds most of it, then taps a misplaced good and a free or swapping slot of its kind's box,
// at the screen points the board's camera shows the slots at, until every kind is home.
class SortingStrategy : public MiniGameStrategy {
 public:
  // Game seconds between two taps: a moved good lands before the next one is chosen.
  static constexpr float TapInterval = 0.4f;

  // The name of the board's root object ("Sorting MiniGame", "Shelving MiniGame").
  explicit SortingStrategy(std::string boardObjectName) : _boardObjectName(std::move(boardObjectName)) {}

  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  std::string _boardObjectName;
  bool _pressed = false;
  float _nextTapAt = 0;
};

}  // namespace Brindle::Automation
