/*
 * Derives what is held from the scene hierarchy instead of storing it: the rotator's first child
 * is the held item. The scanner point comes from that item's barcode and is remembered, so it
 * stays put while the rotator is empty.
 */
#include "game/MiniGames/Scanning/HoldingItemProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/MiniGames/Scanning/Item.h"

namespace Brindle::MiniGames::Scanning {

engine::Transform* HoldingItemProvider::RotatorTransform() {
  // The result of the first call is kept, so the rotator has to be the first child by then.
  engine::GameObject* rotator = Lazy<engine::Ref<engine::GameObject>>("RotatorTransform", [this] {
                                  const engine::Transform& own = GetTransform();
                                  return engine::Ref<engine::GameObject>(
                                      own.ChildCount() > 0 ? &own.GetChild(0).GetGameObject() : nullptr);
                                }).Get();
  return rotator ? &rotator->GetTransform() : nullptr;
}

bool HoldingItemProvider::IsHolding() {
  const engine::Transform* rotator = RotatorTransform();
  return rotator && rotator->ChildCount() > 0;
}

Item* HoldingItemProvider::HoldingItem() {
  return IsHolding() ? RotatorTransform()->GetChild(0).GetGameObject().GetComponent<Item>() : nullptr;
}

engine::Vector3 HoldingItemProvider::ScannerDestinationPosition() {
  if (Item* item = HoldingItem()) {
    if (Scanning::Barcode* barcode = item->Barcode()) {
      _lastScannerDestinationPosition = barcode->ScannerDestinationPosition();
      return *_lastScannerDestinationPosition;
    }
  }
  // Also reached when the held item has no barcode, or its removal is already scheduled and
  // Barcode() gives nullptr.
  if (_lastScannerDestinationPosition) return *_lastScannerDestinationPosition;
  const engine::Transform* rotator = RotatorTransform();
  return rotator ? rotator->GetPosition() : GetTransform().GetPosition();
}

}  // namespace Brindle::MiniGames::Scanning
