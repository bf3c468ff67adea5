#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Scanning {

class Item;

// Sits on the object whose first child is the item rotator, and tells the scanner where to go.
class HoldingItemProvider : public Common::ReactiveBehaviourBase {
 public:
  // The rotator: the first child of this object, looked up once.
  engine::Transform* RotatorTransform();
  // Whether the rotator holds anything.
  bool IsHolding();
  // The item in the rotator, or nullptr.
  Item* HoldingItem();
  // The held barcode's scanner point; between items, the last one; before any, the rotator's position.
  engine::Vector3 ScannerDestinationPosition();

 private:
  std::optional<engine::Vector3> _lastScannerDestinationPosition;
};

}  // namespace Brindle::MiniGames::Scanning
