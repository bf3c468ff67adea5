#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/MiniGames/Matching/MatchingItemBehaviour.h"

namespace Brindle::MiniGames::Matching {

// One of the two slots: while it is empty its trigger takes the first good inside it, one that
// entered while the slot was busy included.
class MatchingSlotBehaviour : public Common::ReactiveBehaviourBase {
 public:
  engine::Ref<MatchingItemBehaviour> item;

  MatchingItemBehaviour* Item() const { return item.Get(); }

 protected:
  void OnTriggerEnter(engine::physics::Collider& other) override;
  void OnTriggerStay(engine::physics::Collider& other) override;
  void OnTriggerExit(engine::physics::Collider& other) override;
};

}  // namespace Brindle::MiniGames::Matching
