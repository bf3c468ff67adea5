#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/MiniGames/Scanning/Barcode.h"

namespace Brindle::MiniGames::Scanning {

// One piece of goods: it can be held (floating, turnable, passing through things), glide to a new
// parent, turn to show its label to a point, and be removed once.
class Item : public Common::ReactiveBehaviourBase {
 public:
  // The item's barcode; nullptr once its removal is scheduled or when it has none.
  Scanning::Barcode* Barcode();
  // true: the item floats where it is put and passes through other objects.
  void SetIsHolding(bool holding);
  // Re-parents the item keeping its world position, then glides it to the new parent.
  void SetParent(engine::Transform& parent);
  // Turns the item upright over duration seconds so that it presents its side to target: the side that
  // carries its label, or its right side when it has none.
  void LookAt(const engine::Vector3& target, float duration);
  // Removes the item after duration seconds of game time; later calls do nothing.
  void Destroy(float duration);

 private:
  // The turn about the item's own up axis that brings its label's face to its right side.
  engine::Quaternion LabelToSide();

  bool _destroyed = false;
};

}  // namespace Brindle::MiniGames::Scanning
