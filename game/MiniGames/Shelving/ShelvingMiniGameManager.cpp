/*
 * Reports Shelving as the only mini-game type this manager serves, through one list created on
 * first use.
 */
#include "game/MiniGames/Shelving/ShelvingMiniGameManager.h"

namespace Brindle::MiniGames::Shelving {

const std::vector<Enums::MiniGameStateType>& ShelvingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds = {Enums::MiniGameStateType::Shelving};
  return kinds;
}

}  // namespace Brindle::MiniGames::Shelving
