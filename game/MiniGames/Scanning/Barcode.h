#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Brindle::MiniGames::Scanning {

// The barcode sticker of one item. Its object carries a collider tagged "Barcode", which the
// scanner's line of sight looks for.
class Barcode : public engine::Component {
 public:
  // Set by the scene author: shown while the barcode is highlighted.
  engine::Ref<engine::GameObject> highlight;
  // Set by the scene author: where the scanner model goes to scan this barcode.
  engine::Ref<engine::GameObject> scannerDestinationPosition;

  // Whether the highlight is showing.
  bool IsHighlighted() const;
  // Shows or hides the highlight.
  void SetIsHighlighted(bool highlighted);
  // The world point the scanner model moves to.
  engine::Vector3 ScannerDestinationPosition() const;
};

}  // namespace Brindle::MiniGames::Scanning
