#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Transform.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Sequence.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/MiniGames/Scanning/HoldingItemProvider.h"

namespace Brindle::MessageReceivers {

// Moves the scanner model out to the barcode and back whenever a scan starts. Sits on the scanner's
// object, whose first child holds the scanner models (the active one is moved).
class ScanMotionMessageReceiver : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<MiniGames::Scanning::HoldingItemProvider> holdingItemProvider{this, "holdingItemProvider"};
  float outBoundDuration = 0.5f;
  float inBoundDuration = 0.5f;

  // Makes the motion's progress, at rest.
  ScanMotionMessageReceiver();

  // The rest place of the scanner models: this object's first child, looked up once.
  engine::Transform* RotatorTransform();
  // The active scanner model, or nullptr.
  engine::Transform* ScannerTransform();
  // Where the scanner rests.
  engine::Vector3 InitialPosition();
  // Where the scanner goes: the held barcode's scanner point.
  engine::Vector3 ScannerDestination();
  // Starts the motion from rest: out to the barcode, then back.
  void OnScanMotion();

 protected:
  void Start() override;

 private:
  void MoveScannerImmediately(float lerpParameter);

  engine::tween::Sequence _currentSequence;
  std::shared_ptr<engine::rx::ReactiveProperty<float>> _scannerPositionLerpParameter;
  bool _isInBound = false;
  engine::Vector3 _inBoundScannerOrigin{0, 0, 0};
};

}  // namespace Brindle::MessageReceivers
