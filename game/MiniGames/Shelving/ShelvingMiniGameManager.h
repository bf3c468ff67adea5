#pragma once

#include <vector>

#include "game/MiniGames/Sorting/SortingBoardManagerBase.h"

namespace Brindle::MiniGames::Shelving {

// Shelving: the sorting board on four shelves of three places, nine goods of three kinds; the praise
// appears at the good whose put-down sorted a shelf.
class ShelvingMiniGameManager : public Sorting::SortingBoardManagerBase {
 public:
  static constexpr std::size_t SlotsOnShelf = 3;

  ShelvingMiniGameManager() : SortingBoardManagerBase(SlotsOnShelf, PraisePlace::PutDownItem) {}

  // Shelving.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
};

}  // namespace Brindle::MiniGames::Shelving
