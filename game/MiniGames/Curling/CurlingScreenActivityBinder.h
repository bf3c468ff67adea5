#pragma once

#include "game/Common/DataBinderBase.h"
#include "game/Managers/ApplicationManager.h"

namespace Brindle::MiniGames::Curling {

// Keeps the curling screen up exactly during play, so the title and result screens stand alone.
class CurlingScreenActivityBinder : public Common::DataBinderBase<Managers::ApplicationManager> {
 protected:
  void Start() override;
};

}  // namespace Brindle::MiniGames::Curling
