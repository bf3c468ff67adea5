#pragma once

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/render/Camera.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/MiniGames/Scanning/Item.h"

namespace Brindle::Managers {
class ApplicationManager;
}

namespace Brindle::MiniGames::Scanning {

class ScanningMiniGameManager;

// Holds the current item in the rotator in front of the camera and turns it as the player drags,
// with inertia after release. Decides every frame of play whether the item is still with its
// barcode in clear view (IsOK), and highlights the barcode while it is in view.
class RotationManager : public Common::ReactiveBehaviourBase {
 public:
  template <class T>
  using ReadOnly = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;

  // Below this step, in degrees per frame, the item counts as still.
  static constexpr float StillStepDegrees = 0.1f;

  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<ScanningMiniGameManager> scanningMiniGameManager{this, "scanningMiniGameManager"};
  engine::Required<engine::render::Camera> mainCamera{this, "mainCamera"};
  engine::Required<engine::GameObject> rotatorParent{this, "rotatorParent"};
  engine::Required<engine::GameObject> rotator{this, "rotator"};
  // Degrees of turn per screen width of drag.
  float sensitivity = 360;
  // Factor applied to the turn step every frame after release.
  float inertiaDecay = 0.9f;

  // Makes the rotating and OK flags, both false.
  RotationManager();

  // Where the rotator is placed; title items are made here.
  engine::Transform& RotatorParent() const { return rotatorParent->GetTransform(); }
  // The held item, or nullptr.
  Item* HoldingItem() const { return _holdingItem.Get(); }
  // Takes the item into the rotator (it glides there) and drops the inertia; nullptr lets go.
  void SetHoldingItem(Item* item);
  // True while the pointer is held during play.
  ReadOnly<bool> IsRotating() const { return _isRotating; }
  // True while the held item may be scanned.
  ReadOnly<bool> IsOK() const { return _isOK; }
  // The held item's barcode object, or nullptr.
  engine::Transform* BarcodeTransform();
  // Whether the camera sees the held item's barcode with nothing in the way.
  bool CanScanRotation();
  // Removes every object in the rotator.
  void ClearInRotator();

 protected:
  void Update() override;

 private:
  void TumbleOnTitle();
  void UpdateInGame();
  void Turn(const engine::Vector3& stepDegrees);
  bool BarcodeInSight(engine::Transform& barcode);

  engine::Ref<Item> _holdingItem;
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> _isRotating;
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> _isOK;
  std::optional<engine::Vector3> _lastTouchPosition;
  std::optional<engine::Vector3> _lastDeltaRotation;
};

}  // namespace Brindle::MiniGames::Scanning
