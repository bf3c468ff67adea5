#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace Brindle::MiniGames::Scanning {

// The barcode sticker of one item. Its object carries a collider tagged "Barcode", which the
// scanner's line of sight looks for.
class Barcode : public engine::Component {
 public:
  // Set by the scene author: shown while the barcode is highlighted.
  engine::Required<engine::GameObject> highlight{this, "highlight"};
  // Set by the scene author: where the scanner model goes to scan this barcode.
  engine::Required<engine::GameObject> scannerDestinationPosition{this, "scannerDestinationPosition"};

  // Whether the highlight is showing.
  bool IsHighlighted() const;
  // Shows or hides the highlight.
  void SetIsHighlighted(bool highlighted);
  // The world point the scanner model moves to.
  engine::Vector3 ScannerDestinationPosition() const;
};

}  // namespace Brindle::MiniGames::Scanning
