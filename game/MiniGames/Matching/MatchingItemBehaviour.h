#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Matching {

class MatchingSlotBehaviour;

// One good of the matching pile: pulled along under the finger, snapped into a slot, thrown back
// into the pile, or collected with its twin.
class MatchingItemBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the author per template: the pose the good takes inside a slot (local position, and
  // rotation as Euler degrees).
  engine::Vector3 positionCorrection{0, 0, 0};
  engine::Vector3 rotationCorrection{0, 0, 0};

  // True while being thrown back: it cannot be snapped meanwhile.
  bool IsPurging = false;

  engine::Vector3 Offset() const { return positionCorrection; }
  engine::physics::Collider* Collider();
  engine::physics::Rigidbody* Rigidbody();
  // Held by the finger: floats (no gravity) with a heavy drag. Starts true.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> IsHolding();
  // Sitting in a slot: kinematic exactly while snapped.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> IsSnapped();
  // The object's name at first use; goods of one kind share their template's name.
  std::string Name();

  // Pulls the good towards center for as long as the pull is renewed every frame.
  void AttractTo(const engine::Vector3& center);
  // Puts the good into the slot's pose.
  void SnapTo(MatchingSlotBehaviour& slot);
  // Takes the good out of play: no collider, no body, no behaviour; the object goes 3 s later.
  void Collect();
  // Throws the good back under newParent.
  void Purge(engine::Transform& newParent);

 protected:
  void Update() override;
  void FixedUpdate() override;

 private:
  std::optional<engine::Vector3> _attractingCenter;
  std::int64_t _lastAttracted = -1;
  std::int64_t _lastUpdated = -2;
};

}  // namespace Brindle::MiniGames::Matching
