/*
 * Guards the scene links behind small accessors, so a barcode whose highlight is unset reads as
 * not highlighted and one without a scanner point uses its own position.
 */
#include "game/MiniGames/Scanning/Barcode.h"

namespace Brindle::MiniGames::Scanning {

bool Barcode::IsHighlighted() const {
  return highlight && highlight->IsActiveInHierarchy();
}

void Barcode::SetIsHighlighted(bool highlighted) {
  if (highlight) highlight->SetActive(highlighted);
}

engine::Vector3 Barcode::ScannerDestinationPosition() const {
  return scannerDestinationPosition ? scannerDestinationPosition->GetTransform().GetPosition()
                                    : GetTransform().GetPosition();
}

}  // namespace Brindle::MiniGames::Scanning
