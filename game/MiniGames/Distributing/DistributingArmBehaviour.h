#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Distributing {

// A switch arm by the line. Turned across the line (flipped) it pushes every good that touches it off
// towards its destination; turned back it lets them pass. Its trigger collider sits on its own object.
class DistributingArmBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Seconds a pushed good takes to reach the destination, and the arm to turn.
  static constexpr float PushSeconds = 0.5f;
  static constexpr float TurnSeconds = 0.1f;

  // Set by the scene author: the local angle about the vertical axis, in degrees, when not flipped
  // and when flipped, and where the goods it pushes go.
  float defaultAngleY = 0;
  float flippedAngleY = 0;
  engine::Required<engine::GameObject> flippedItemDestination{this, "flippedItemDestination"};
  engine::Color color;

  // Stores the colour and paints the arm's second material with it.
  void SetColor(const engine::Color& value);
  const engine::Color& GetColor() const { return color; }
  // Whether the arm stands across the line.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> IsFlipped();

 protected:
  void Start() override;
  void OnTriggerEnter(engine::physics::Collider& other) override;

 private:
  void Turn(bool flipped);

  float _startedAt = 0;
};

}  // namespace Brindle::MiniGames::Distributing
