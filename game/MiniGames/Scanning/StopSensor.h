#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/physics/Collider.h"

namespace Brindle::MiniGames::Scanning {

class Item;

// The trigger at the head of the belt: reports whether goods wait there, and which item is next.
class StopSensor : public engine::Component {
 public:
  // Set by the scene author: the parent under which the spawner places new items.
  engine::Required<engine::GameObject> spawnParent{this, "spawnParent"};
  // Set by the scene author: how long the sensor keeps reporting after the last contact.
  float stayingTimeThreshold = 0.1f;

  // Whether something waits at the head of the belt.
  bool IsSensed() const { return _isSensed; }
  // Overrides the report until the next frame step.
  void SetIsSensed(bool sensed) { _isSensed = sensed; }
  // The item waiting in the sensor, else the oldest item on the belt, else nullptr.
  Item* TopItem() const;
  // Colliders reported in the previous period.
  std::size_t StayingCount() const { return _stayingColliders.size(); }

  // Notes a collider inside the trigger, every physics step.
  void OnTriggerStay(engine::physics::Collider& other) override;

 protected:
  void Update() override;

 private:
  using Colliders = std::vector<engine::Ref<engine::physics::Collider>>;

  Colliders _lastStayingColliders;
  Colliders _stayingColliders;
  float _lastStayingTime = 0;
  bool _isSensed = false;
};

}  // namespace Brindle::MiniGames::Scanning
