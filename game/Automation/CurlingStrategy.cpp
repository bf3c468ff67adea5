/*
 * Throws by stepping through three phases, one step per Act call. Waiting presses the pull area
 * and draws a random pull length and angle; Pulling drags the finger out, then holds it until the
 * arrow nears that angle; Thrown waits for the hint circle to vanish before another throw can
 * begin.
 */
#include "game/Automation/CurlingStrategy.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Scene/CurlingBuilder.h"

namespace Brindle::Automation {

namespace {

// Where in the pull area the finger goes down: the middle, near its top.
constexpr float PressHeightShare = 0.85f;

// An object without an Image counts as not shown, even when it is active.
bool Shown(engine::Scene& scene, const char* name) {
  engine::GameObject* object = engine::ui::FindUiObject(scene, name);
  if (!object) return false;
  const auto* image = object->GetComponent<engine::ui::Image>();
  return image && image->IsActiveAndEnabled();
}

// The arrow's turn as drawn, -180 to 180 degrees.
float ArrowDegrees(engine::Scene& scene) {
  // The lookup isn't checked for null, so call this only after Shown has found the arrow. The
  // remainder turns 350 into -10, comparable with an aim drawn around 0.
  const float degrees = engine::ui::FindUiObject(scene, "Aim Arrow")->GetTransform().GetLocalEulerAngles().z;
  return std::remainder(degrees, 360.0f);
}

}  // namespace

void CurlingStrategy::Press(engine::Scene& scene, engine::input::Input& input) {
  engine::GameObject* area = engine::ui::FindUiObject(scene, "Pull Area");
  if (!area) return;
  const engine::ui::Rect rect = area->GetComponent<engine::ui::RectTransform>()->GetScreenRect();
  _start = {(rect.min.x + rect.max.x) / 2, rect.min.y + PressHeightShare * (rect.max.y - rect.min.y)};
  const float width = static_cast<float>(input.ScreenWidth());
  // On a screen 540 wide, a draw of 0.1 makes the pull BestPullShare * 594 pixels.
  _pullPixels = Scene::CurlingBuilder::BestPullShare * width * (1 + _random.Range(-PullSpread, PullSpread));
  _aimDegrees = _random.Range(-AimSpreadDegrees, AimSpreadDegrees);
  _pullFrame = 0;
  // Forgets the previous throw's angle, which would otherwise give a false first step.
  _lastAim.reset();
  input.InjectPress(_start);
  _phase = Phase::Pulling;
}

void CurlingStrategy::Pull(engine::Scene& scene, engine::input::Input& input) {
  // Without a held pointer there is nothing to drag, so the throw starts over.
  if (!input.GetPointer()) {
    _phase = Phase::Waiting;
    return;
  }
  if (_pullFrame < PullFrames) {
    ++_pullFrame;
    const float share = static_cast<float>(_pullFrame) / PullFrames;
    // Measured from the start point rather than the last position, so the final step, with share
    // 1, lands on the full pull.
    input.InjectMove(_start - engine::Vector2(0, _pullPixels * share));
    return;
  }
  if (!Shown(scene, "Aim Arrow")) return;
  // Let go when the arrow, as it will stand next frame, is nearest the aimed angle.
  const float aim = ArrowDegrees(scene);
  // The first sighting of the arrow has no earlier angle: the step is 0 and nothing is released
  // yet.
  const float step = _lastAim ? aim - *_lastAim : 0;
  _lastAim = aim;
  const float next = aim + step;
  // Half a step either way is the closest a steady arrow can be relied on to come: going from 6 to
  // 10 degrees predicts 14, which releases for aims from 12 to 16.
  if (step != 0 && std::abs(next - _aimDegrees) <= std::abs(step) / 2) {
    input.InjectRelease();
    _phase = Phase::Thrown;
  }
}

void CurlingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  switch (_phase) {
    case Phase::Waiting:
      if (input.GetPointer()) {
        // A pointer still down is let go first; the press has to wait for a later call.
        input.InjectRelease();
      } else if (Shown(scene, "Hint Circle") && !Shown(scene, "Aim Arrow")) {
        Press(scene, input);
      }
      break;
    case Phase::Pulling:
      Pull(scene, input);
      break;
    case Phase::Thrown:
      // The next throw starts when the circle shows again.
      if (!Shown(scene, "Hint Circle")) _phase = Phase::Waiting;
      break;
  }
}

}  // namespace Brindle::Automation
