#pragma once

#include <vector>

#include "game/MiniGames/Sorting/SortingBoardManagerBase.h"

namespace Brindle::MiniGames::Sorting {

// Sorting: four boxes of four slots, twelve goods of three kinds; the praise appears at the hand.
class SortingMiniGameManager : public SortingBoardManagerBase {
 public:
  static constexpr std::size_t SlotsInBox = 4;

  SortingMiniGameManager() : SortingBoardManagerBase(SlotsInBox, PraisePlace::Hand) {}

  // Sorting.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
};

}  // namespace Brindle::MiniGames::Sorting
