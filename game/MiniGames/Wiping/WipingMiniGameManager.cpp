#include "game/MiniGames/Wiping/WipingMiniGameManager.h"

namespace Brindle::MiniGames::Wiping {

const std::vector<Enums::MiniGameStateType>& WipingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Wiping};
  return kinds;
}

}  // namespace Brindle::MiniGames::Wiping
