/*
 * Animates the scanner through a single progress value, 0 at rest and 1 at the far end. A scan
 * message starts a tween sequence that writes this value, and a subscription turns each value into
 * a position between the rest place and a target. The target is the live destination on the way
 * out and a fixed point on the way back.
 */
#include "game/MessageReceivers/ScanMotionMessageReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"
#include "game/MessageArgs/ScanMotionMessageArgs.h"

namespace Brindle::MessageReceivers {

ScanMotionMessageReceiver::ScanMotionMessageReceiver()
    : _scannerPositionLerpParameter(std::make_shared<engine::rx::ReactiveProperty<float>>(0.0f)) {}

void ScanMotionMessageReceiver::Start() {
  AddDisposable(_scannerPositionLerpParameter);
  AddDisposable(
      _scannerPositionLerpParameter->Subscribe([this](float lerp) { MoveScannerImmediately(lerp); }));
  AddDisposable(engine::rx::MessageBroker::Default().Receive<MessageArgs::ScanMotionMessageArgs>().Subscribe(
      [this](const MessageArgs::ScanMotionMessageArgs&) { OnScanMotion(); }));
}

engine::Transform* ScanMotionMessageReceiver::RotatorTransform() {
  engine::GameObject* rest = Lazy<engine::Ref<engine::GameObject>>("RotatorTransform", [this] {
                               const engine::Transform& own = GetTransform();
                               return engine::Ref<engine::GameObject>(
                                   own.ChildCount() > 0 ? &own.GetChild(0).GetGameObject() : nullptr);
                             }).Get();
  return rest ? &rest->GetTransform() : nullptr;
}

// Searches the models at each call, so a switch of the active model is picked up by the next
// movement.
engine::Transform* ScanMotionMessageReceiver::ScannerTransform() {
  engine::Transform* rest = RotatorTransform();
  if (!rest) return nullptr;
  for (engine::Transform* model : rest->Children()) {
    if (model->GetGameObject().IsActiveInHierarchy()) return model;
  }
  return nullptr;
}

// Falls back to this object's own position when it has no child.
engine::Vector3 ScanMotionMessageReceiver::InitialPosition() {
  engine::Transform* rest = RotatorTransform();
  return rest ? rest->GetPosition() : GetTransform().GetPosition();
}

// Without a provider the destination equals the rest place, so the scanner stays put during the
// motion.
engine::Vector3 ScanMotionMessageReceiver::ScannerDestination() {
  return holdingItemProvider ? holdingItemProvider->ScannerDestinationPosition() : InitialPosition();
}

void ScanMotionMessageReceiver::OnScanMotion() {
  // The running sequence must end before the reset, or its tweens would go on writing the same
  // progress value.
  _currentSequence.Kill();
  _scannerPositionLerpParameter->SetValue(0);
  engine::Scene& scene = GetScene();
  // The tween callbacks share ownership of the progress value and so do not reach it through this
  // object.
  auto lerp = _scannerPositionLerpParameter;
  auto getter = [lerp] { return lerp->Value(); };
  auto setter = [lerp](float value) { lerp->SetValue(value); };
  _currentSequence = engine::tween::Sequence::Create(scene)
                         .Append(engine::tween::To(scene, getter, setter, 1.0f, outBoundDuration)
                                     .SetEase(engine::tween::Ease::OutQuad)
                                     .OnStart([this] { _isInBound = false; }))
                         .Append(engine::tween::To(scene, getter, setter, 0.0f, inBoundDuration)
                                     .SetEase(engine::tween::Ease::OutQuad)
                                     .OnStart([this] {
                                       // The way back starts from where the scanner is now, so a
                                       // held item that moves or disappears meanwhile cannot pull
                                       // it aside.
                                       _isInBound = true;
                                       if (engine::Transform* scanner = ScannerTransform())
                                         _inBoundScannerOrigin = scanner->GetPosition();
                                     }))
                         .SetTarget(engine::Ref<engine::Object>(this));
}

// With rest at x = 0, target at x = 2 and progress 0.25 the scanner is placed at x = 0.5. At
// progress 0 the target has no weight, so a leftover return flag does not matter on a restart.
void ScanMotionMessageReceiver::MoveScannerImmediately(float lerpParameter) {
  engine::Transform* scanner = ScannerTransform();
  if (!scanner) return;
  const engine::Vector3 target = _isInBound ? _inBoundScannerOrigin : ScannerDestination();
  scanner->SetPosition(glm::mix(InitialPosition(), target, lerpParameter));
}

}  // namespace Brindle::MessageReceivers
