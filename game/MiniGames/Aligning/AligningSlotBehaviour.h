#pragma once

#include "game/Common/ReactiveBehaviourBase.h"
#include "game/MiniGames/Aligning/AligningItemBehaviour.h"

namespace Brindle::MiniGames::Aligning {

// One place of the grid; its sphere collider is the tap target and the pivot a tilted good leans on.
class AligningSlotBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // The good among the slot's children (the tile behind it is none), looked up once.
  AligningItemBehaviour* Item();
};

}  // namespace Brindle::MiniGames::Aligning
