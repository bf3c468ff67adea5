/*
 * Queues four scale tweens, two swells each followed by a return, that end on the scale the
 * transform had at the call.
 */
#include "game/Behaviours/Interior/ScalePop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace Brindle::Behaviours {

namespace {
constexpr float StepDuration = 0.3f;
constexpr float FirstSwell = 1.5f;
constexpr float SecondSwell = 1.3f;
}  // namespace

void PlayScalePop(engine::Transform& transform) {
  using engine::tween::Ease;
  using engine::tween::Scale;
  // Every step is derived from this one reading, so the transform must be at its resting scale: 2
  // goes to 3, 2, 2.6 and 2 in 1.2 seconds.
  const engine::Vector3 scale = transform.GetLocalScale();
  engine::GameObject& object = transform.GetGameObject();
  engine::tween::Sequence::Create(object.GetScene())
      .Append(Scale(transform, scale * FirstSwell, StepDuration).SetEase(Ease::InCubic))
      .Append(Scale(transform, scale, StepDuration).SetEase(Ease::OutCubic))
      .Append(Scale(transform, scale * SecondSwell, StepDuration).SetEase(Ease::InCubic))
      .Append(Scale(transform, scale, StepDuration).SetEase(Ease::OutCubic))
      .SetTarget(engine::Ref<engine::Object>(&object));
}

}  // namespace Brindle::Behaviours
