#pragma once

#include <vector>

#include "game/MiniGames/MiniGameManagerBase.h"

namespace Brindle::MiniGames::Wiping {

// Registers the wiping kind with the flow so every kind has a manager; it has no play yet, so no
// stage table may name it.
class WipingMiniGameManager : public MiniGameManagerBase {
 public:
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
  // Always three stars.
  ReadOnly<std::int32_t> StarCount() override { return LazyRORP<std::int32_t>("StarCount", 3); }

 protected:
  void StartTitleInner() override {}
  void StartInGameInner() override {}
  void ContinueInGameInner() override {}
};

}  // namespace Brindle::MiniGames::Wiping
