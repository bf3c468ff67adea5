/*
 * Turns pointer, touch and wheel input into rotation and zoom of a fixed camera, once per frame.
 * Update decides between zooming, dragging and inertia, and dragging and inertia go through one
 * bounded turn that reports what it really applied. Scripted visits run as a tween sequence beside
 * this and write the same rotation and field of view, so a touch inside the area stops them. Start
 * has to record the first view before a visit can work, because visits end by returning to it.
 */
#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/EulerAngles.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"

namespace Brindle::Behaviours {

using engine::Vector2;
using engine::Vector3;

// The signed range lets pitch and yaw be compared with bounds such as -30 and 30: a yaw of 350
// reads as -10.
engine::Vector3 ControllableCameraBehaviour::Direction() const {
  const Vector3 euler = engine::QuaternionToEuler(targetCamera->GetTransform().GetLocalRotation());
  return {Adjust180(euler.x), Adjust180(euler.y), Adjust180(euler.z)};
}

void ControllableCameraBehaviour::SetDirection(const engine::Vector3& degrees) {
  targetCamera->GetTransform().SetLocalRotation(engine::EulerToQuaternion(degrees));
}

float ControllableCameraBehaviour::FoV() const {
  return targetCamera->GetFieldOfView();
}

void ControllableCameraBehaviour::SetFoV(float degrees) {
  targetCamera->SetFieldOfView(degrees);
}

float ControllableCameraBehaviour::Adjust180(float degree360) {
  return degree360 >= 180 ? degree360 - 360 : degree360;
}

void ControllableCameraBehaviour::Start() {
  if (!targetCamera) targetCamera = GetComponent<engine::render::Camera>();
  if (!targetCamera)
    throw std::logic_error("The controllable camera on \"" + GetGameObject().GetName() + "\" has no camera.");
  _isInitialized = true;
  _initialRotation = targetCamera->GetTransform().GetLocalRotation();
  _initialFoV = FoV();
}

// The first enabling can come before Start, when there is no recorded view yet. LookAt stamps
// _lastMoved with the current time, so it is zeroed afterwards; the sway then needs no fresh
// cooldown once game time has passed automaticShakeCooldownTime.
void ControllableCameraBehaviour::OnEnable() {
  if (!_isInitialized) return;
  LookAt(std::nullopt, std::nullopt, 0, 0, 0);
  _lastMoved = 0;
}

void ControllableCameraBehaviour::Update() {
  if (!_isInitialized || !targetCamera) return;
  const auto* input = GetScene().TryLocate<engine::input::Input>();
  const bool inArea = input && InTouchableArea(input->PointerPosition());
  // The frame the pointer lifts counts as released, though its touch is still listed then, so the
  // turn of the last move carries on as inertia.
  const bool lifted = input && input->GetPointerUp();
  const bool held = input && (input->TouchCount() > 0 || input->GetPointer()) && !lifted;
  // Dropping the stored turn here stops old inertia when a finger lands; Drag may store a new one
  // later in the same frame. Touches outside the areas leave both the visit and the cooldown
  // alone.
  if (inArea && held) {
    _lookAtTween.Kill();
    _lastMoved = Now();
    _lastDirectionDelta.reset();
  } else if (Now() - _lastMoved > automaticShakeCooldownTime) {
    Sway();
  }
  if (!input) return;

  if (input->TouchCount() > 1 || input->MouseWheel() != 0) {
    Zoom(*input);
    return;
  }
  _lastPinchDistance.reset();
  // When a pinch loses a finger, _isPinching sends the remaining one through the else branch for a
  // frame. That clears the drag state, so this finger cannot turn the camera until a new press
  // inside an area.
  if ((input->TouchCount() == 1 || input->GetPointer()) && !lifted && !_isPinching) {
    Drag(*input, inArea);
  } else {
    _isTouchMoving = false;
    _lastMousePosition.reset();
    _isPinching = false;
    if (_lastDirectionDelta) InertiaStep();
  }
}

void ControllableCameraBehaviour::OnDestroy() {
  _lookAtTween.Kill();
  ReactiveBehaviourBase::OnDestroy();
}

// With no usable rectangle nothing counts as inside, so no drag can begin, while zooming still
// works because it does not ask for the area.
bool ControllableCameraBehaviour::InTouchableArea(engine::Vector2 screenPoint) const {
  return std::any_of(touchableAreaRects.begin(), touchableAreaRects.end(), [&](const auto& rect) {
    return rect && rect->IsActiveAndEnabled() && rect->ContainsScreenPoint(screenPoint);
  });
}

void ControllableCameraBehaviour::Zoom(const engine::input::Input& input) {
  _isPinching = true;
  const bool twoFingers = input.TouchCount() >= 2;
  const float distance =
      twoFingers ? glm::distance(input.GetTouch(0).position, input.GetTouch(1).position) : 0.0f;
  // The first frame of a pinch compares the distance with itself, so the zoom starts without a
  // jump.
  if (twoFingers && !_lastPinchDistance) _lastPinchDistance = distance;
  // Pinching slows down as the view narrows. With the defaults, spreading the fingers by 50 pixels
  // at a field of view of 60 narrows it by 0.1 * 60 / 60 * 50 = 5 degrees; at 30 it would be 2.5.
  // The wheel value is used directly as degrees.
  const float change =
      twoFingers ? zoomPinchSensitivity * FoV() / sensitivityCriterionFOV * (distance - *_lastPinchDistance)
                 : input.MouseWheel();
  SetFoV(std::clamp(FoV() - change, minFOV, maxFOV));
  if (twoFingers) _lastPinchDistance = distance;
}

void ControllableCameraBehaviour::Drag(const engine::input::Input& input, bool inArea) {
  // Only the press has to be inside an area; a drag that began there goes on when the pointer
  // leaves it.
  if (inArea && input.GetPointerDown()) _isTouchMoving = true;
  const Vector2 pointer = input.PointerPosition();
  if (_isTouchMoving && _lastMousePosition) {
    // Dragging over the full screen height turns by rotationSensitivity degrees at the criterion
    // field of view, and by half of that when zoomed to half of it. The lower limit of 1 avoids
    // dividing by a zero height.
    const float gain = FoV() * rotationSensitivity /
                       (sensitivityCriterionFOV * static_cast<float>(std::max(1, input.ScreenHeight())));
    _lastDirectionDelta = TurnWithinBounds(gain * (pointer.y - _lastMousePosition->y),
                                           -gain * (pointer.x - _lastMousePosition->x));
  }
  _lastMousePosition = pointer;
}

void ControllableCameraBehaviour::InertiaStep() {
  // A last turn of 2 degrees continues as 1.8, then 1.62 with the default decay. Storing the
  // applied turn ends the inertia on an axis that has reached its bound.
  const Vector3 step = *_lastDirectionDelta * rotationInertiaDecay;
  _lastDirectionDelta = TurnWithinBounds(step.x, step.y);
}

void ControllableCameraBehaviour::Sway() {
  const Vector3 direction = Direction();
  const float y = direction.y + GetTime().deltaTime() * automaticShakeSpeed * (_moveLeft ? -1.0f : 1.0f);
  // The side flips only after a bound is passed, so the yaw may overshoot by one frame's step
  // before it comes back.
  if (y < leftmostRotationY) _moveLeft = false;
  if (y > rightmostRotationY) _moveLeft = true;
  SetDirection({direction.x, y, direction.z});
}

engine::Vector3 ControllableCameraBehaviour::TurnWithinBounds(float pitchStep, float yawStep) {
  const Vector3 direction = Direction();
  const float x = std::clamp(Adjust180(direction.x) + pitchStep, topmostRotationX, bottommostRotationX);
  const float y = std::clamp(direction.y + yawStep, leftmostRotationY, rightmostRotationY);
  SetDirection({x, y, direction.z});
  // Near a bound the result is shorter than the request: at yaw 28 with a bound of 30, a step of 5
  // returns 2.
  return Vector3(x, y, direction.z) - direction;
}

void ControllableCameraBehaviour::LookAt(std::optional<engine::Vector3> target, std::optional<float> fov,
                                         float focusInDuration, float focusHoldDuration,
                                         float focusOutDuration) {
  // This comes before the early return, so even a call that is then ignored ends the running
  // visit.
  _lookAtTween.Kill();
  _lookAtTween = {};
  // A camera that never started has no view to return to.
  if (Now() < 1 || !_isInitialized || !targetCamera) return;
  _lastMoved = Now();
  _lastDirectionDelta.reset();
  // The visit's field of view is not clamped to minFOV and maxFOV, which limit Zoom alone.
  const float focusFoV = fov.value_or(_initialFoV);
  engine::Transform& camera = targetCamera->GetTransform();

  // Without a focus-in time the view is set at once and stays; the hold and focus-out durations
  // are not used.
  if (focusInDuration <= 0) {
    if (target) {
      camera.SetRotation(FacingRotation(*target));
    } else {
      camera.SetLocalRotation(_initialRotation);
    }
    SetFoV(focusFoV);
    return;
  }
  engine::Scene& scene = GetScene();
  const auto fieldOfView = [this] { return FoV(); };
  const auto setFieldOfView = [this](float degrees) { SetFoV(degrees); };
  // Both ways turn by quaternions along the shortest rotation: tweening Euler angles spins the
  // picture over when a view passes near the vertical.
  const engine::tween::Tween focusIn =
      target ? engine::tween::Rotate(camera, FacingRotation(*target), focusInDuration)
             : engine::tween::LocalRotate(camera, _initialRotation, focusInDuration);
  _lookAtTween =
      engine::tween::Sequence::Create(scene)
          .Append(focusIn)
          .Join(engine::tween::To(scene, fieldOfView, setFieldOfView, focusFoV, focusInDuration))
          .AppendInterval(focusHoldDuration)
          .Append(engine::tween::LocalRotate(camera, _initialRotation, focusOutDuration))
          .Join(engine::tween::To(scene, fieldOfView, setFieldOfView, _initialFoV, focusOutDuration))
          .SetTarget(engine::Ref<engine::Object>(&targetCamera->GetGameObject()));
}

engine::Quaternion ControllableCameraBehaviour::FacingRotation(const engine::Vector3& target) const {
  const engine::Transform& camera = targetCamera->GetTransform();
  const Vector3 toTarget = target - camera.GetPosition();
  // A target at the camera's own position gives no direction to normalize, so the current rotation
  // is kept.
  if (glm::length(toTarget) < 1e-6f) return camera.GetRotation();
  const Vector3 wanted = glm::normalize(toTarget);
  // Upright when that keeps left and right where they are; a point just past the vertical (below or
  // above and a little behind) would turn the camera round and show the store upside down, so the
  // camera tips over to it along the shortest arc instead.
  const Vector3 worldUp(0, 1, 0);
  // Within about 0.8 degrees of the vertical, the view direction and the up vector are nearly
  // parallel and no stable upright rotation can be built from them.
  if (std::abs(glm::dot(wanted, worldUp)) < 0.9999f) {
    const engine::Quaternion upright = glm::quatLookAtLH(wanted, worldUp);
    if (glm::dot(upright * Vector3(1, 0, 0), camera.Right()) > 0) return upright;
  }
  // The arc is applied in world space on top of the current rotation, which keeps the camera's
  // roll relative to its path.
  return glm::normalize(glm::rotation(camera.Forward(), wanted) * camera.GetRotation());
}

float ControllableCameraBehaviour::Now() const {
  return GetTime().time();
}

}  // namespace Brindle::Behaviours
