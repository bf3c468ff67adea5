/*
 * Reports Sorting as the only mini-game type this manager serves, through one list created on
 * first use.
 */
#include "game/MiniGames/Sorting/SortingMiniGameManager.h"

namespace Brindle::MiniGames::Sorting {

const std::vector<Enums::MiniGameStateType>& SortingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds = {Enums::MiniGameStateType::Sorting};
  return kinds;
}

}  // namespace Brindle::MiniGames::Sorting
