#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace engine::input {
class Input;
}

namespace Brindle::Behaviours {

// The camera over the supermarket interior: it stays where it stands and only turns and zooms.
// Dragging inside the touch areas turns it (with inertia after release), two fingers or the wheel
// zoom it, it sways from side to side after a while without input, and it can visit a point.
class ControllableCameraBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author; the camera on this object when left empty.
  engine::Required<engine::render::Camera> targetCamera{this, "targetCamera"};
  float leftmostRotationY = -30;
  float rightmostRotationY = 30;
  float topmostRotationX = -10;
  float bottommostRotationX = 40;
  float rotationSensitivity = 60;
  float rotationInertiaDecay = 0.9f;
  float sensitivityCriterionFOV = 60;
  float minFOV = 30;
  float maxFOV = 90;
  float zoomPinchSensitivity = 0.1f;
  float automaticShakeSpeed = 2;
  float automaticShakeCooldownTime = 5;
  std::vector<engine::Ref<engine::ui::RectTransform>> touchableAreaRects;

  // The camera's local rotation as Euler degrees, each in [-180, 180).
  engine::Vector3 Direction() const;
  // Turns the camera to these local Euler degrees.
  void SetDirection(const engine::Vector3& degrees);
  // The camera's vertical field of view in degrees.
  float FoV() const;
  // Zooms the camera to this vertical field of view.
  void SetFoV(float degrees);
  // The angle less a full turn when it is 180 degrees or more.
  static float Adjust180(float degree360);

  // A camera visit: turns to the target (or back to the starting direction without one) while
  // zooming to fov (or the starting field of view) over focusInDuration, holds focusHoldDuration,
  // then returns to the starting view over focusOutDuration. Cancels the running visit first;
  // ignored during the first second of game time.
  void LookAt(std::optional<engine::Vector3> target, std::optional<float> fov, float focusInDuration,
              float focusHoldDuration, float focusOutDuration);

 protected:
  // Remembers the starting view.
  void Start() override;
  // Returns at once to the starting view when enabled again.
  void OnEnable() override;
  // Follows the input.
  void Update() override;
  // Stops the running visit, whose tweens call back into this component.
  void OnDestroy() override;

 private:
  bool InTouchableArea(engine::Vector2 screenPoint) const;
  void Zoom(const engine::input::Input& input);
  void Drag(const engine::input::Input& input, bool inArea);
  void InertiaStep();
  void Sway();
  // Turns by the given Euler steps within the bounds; returns the turn actually applied.
  engine::Vector3 TurnWithinBounds(float pitchStep, float yawStep);
  float Now() const;
  // The world rotation that faces the target from the current view.
  engine::Quaternion FacingRotation(const engine::Vector3& target) const;

  bool _isInitialized = false;
  engine::Quaternion _initialRotation{1, 0, 0, 0};
  float _initialFoV = 60;
  float _lastMoved = 0;
  bool _moveLeft = false;
  std::optional<engine::Vector2> _lastMousePosition;
  std::optional<engine::Vector3> _lastDirectionDelta;
  bool _isTouchMoving = false;
  std::optional<float> _lastPinchDistance;
  bool _isPinching = false;
  engine::tween::Sequence _lookAtTween;
};

}  // namespace Brindle::Behaviours
