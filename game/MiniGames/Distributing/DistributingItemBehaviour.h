#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Required.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Distributing {

// One good on the line. Entering a destination's trigger, it reports whether the destination is of its
// own colour and is removed a little later.
class DistributingItemBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Handler = std::function<void()>;

  // Seconds an arrived good stays in sight.
  static constexpr float RemoveAfterSeconds = 3;

  std::vector<Handler> OnCorrect;
  std::vector<Handler> OnIncorrect;
  engine::Color color;
  // Set by the template: the renderer of the good's body, painted in its colour (its symbol is not).
  engine::Required<engine::render::MeshRenderer> bodyRenderer{this, "bodyRenderer"};

  const engine::Color& GetColor() const { return color; }
  // Stores the colour and paints every material of the body with it.
  void SetColor(const engine::Color& value);
  // Whether it has reached a destination.
  bool HasArrived() const { return _arrived; }

 protected:
  void OnTriggerEnter(engine::physics::Collider& other) override;

 private:
  bool _arrived = false;
};

}  // namespace Brindle::MiniGames::Distributing
