#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Gathering {

// One cube of the board's picture. Once it slides into the goal it loses its weight, is flung into a
// little whirl over the hole, takes the goal's colour and is counted in half way through the whirl.
class GatheringCubeBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Name of the goal's trigger collider's object.
  static constexpr const char* GoalName = "Goal";

  GatheringCubeBehaviour();

  // Raised once, half way through the whirl into the goal.
  engine::rx::Observable<engine::rx::Unit> OnGoaled() const { return _onGoaled->AsObservable(); }

  // The goal's collider, once reached.
  engine::Ref<engine::physics::Collider> goal;
  // Game time the cube reached the goal; 0 before.
  float gravityStartedAt = 0;
  // Set on the template: how long the whirl lasts, and the pull towards the goal's centre.
  float gravityDuration = 1;
  float gravityMultiplier = 1;

  engine::render::MeshRenderer* Renderer() { return LazyComponent<engine::render::MeshRenderer>("Renderer"); }
  engine::physics::Collider* Collider() { return LazyComponent<engine::physics::Collider>("Collider"); }
  engine::physics::Rigidbody* Rigidbody() { return LazyComponent<engine::physics::Rigidbody>("Rigidbody"); }
  std::shared_ptr<engine::render::Material> SharedMaterial() { return Renderer()->GetSharedMaterial(); }

  void OnTriggerEnter(engine::physics::Collider& other) override;

 private:
  std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _onGoaled;
};

}  // namespace Brindle::MiniGames::Gathering
