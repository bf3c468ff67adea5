/*
 * Gathers the colliders that physics reports between two frames and hands them over as one set in
 * Update, from which TopItem picks the item at the head of the belt.
 */
#include "game/MiniGames/Scanning/StopSensor.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/MiniGames/Scanning/Item.h"

namespace Brindle::MiniGames::Scanning {

void StopSensor::OnTriggerStay(engine::physics::Collider& other) {
  if (std::find(_lastStayingColliders.begin(), _lastStayingColliders.end(), &other) ==
      _lastStayingColliders.end())
    _lastStayingColliders.emplace_back(&other);
  _lastStayingTime = GetTime().time();
}

void StopSensor::Update() {
  // Uses the set from the frame before, as the swap comes after. The time test bridges frames
  // without a physics step, whose set is empty.
  _isSensed = !_stayingColliders.empty() || GetTime().time() - _lastStayingTime < stayingTimeThreshold;
  _stayingColliders = std::move(_lastStayingColliders);
  _lastStayingColliders = Colliders();
}

Item* StopSensor::TopItem() const {
  if (!_stayingColliders.empty()) {
    // A collider may have been removed since it was reported; then nothing waits in it.
    const auto* first = _stayingColliders.front().Get();
    return first ? first->GetGameObject().GetComponentInParent<Item>() : nullptr;
  }
  if (spawnParent && spawnParent->GetTransform().ChildCount() > 0)
    return spawnParent->GetTransform().GetChild(0).GetGameObject().GetComponent<Item>();
  return nullptr;
}

}  // namespace Brindle::MiniGames::Scanning
