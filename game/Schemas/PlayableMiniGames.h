#pragma once

#include <algorithm>
#include <array>

#include "game/Enums/MiniGameStateType.h"

namespace Brindle::Schemas {

// The mini-game kinds whose manager can end a stage; a stage table may name only these. Each new
// mini-game manager adds its kinds here.
inline constexpr std::array PlayableMiniGames = {
    Enums::MiniGameStateType::Scanning,
    Enums::MiniGameStateType::ScanningVIP,
};

// True for the kinds of a checkout stage, whose parameter text is the number of items.
constexpr bool IsCheckout(Enums::MiniGameStateType kind) {
  return kind == Enums::MiniGameStateType::Scanning || kind == Enums::MiniGameStateType::ScanningVIP;
}

// True when a stage of this kind can be played to its end.
constexpr bool IsPlayable(Enums::MiniGameStateType kind) {
  return std::find(PlayableMiniGames.begin(), PlayableMiniGames.end(), kind) != PlayableMiniGames.end();
}

}  // namespace Brindle::Schemas
