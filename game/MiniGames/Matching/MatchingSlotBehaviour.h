#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/MiniGames/Matching/MatchingItemBehaviour.h"

namespace Brindle::MiniGames::Matching {

// One of the two slots: its trigger takes the first good that enters while it is empty.
class MatchingSlotBehaviour : public Common::ReactiveBehaviourBase {
 public:
  engine::Ref<MatchingItemBehaviour> item;

  MatchingItemBehaviour* Item() const { return item.Get(); }

 protected:
  void OnTriggerEnter(engine::physics::Collider& other) override;
  void OnTriggerExit(engine::physics::Collider& other) override;
};

}  // namespace Brindle::MiniGames::Matching
