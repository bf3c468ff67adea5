#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Bounds.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Stacking {

// One stackable item: it reports when it first comes down on something (fell), when it lands on the
// floor (dropped) and when it has settled (slept). Its template carries its body, colliders and the
// motion constraints that keep it in the plane of the stack until a collapse releases them.
class StackItemBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Handler = std::function<void()>;

  // The name of the object an item must not touch.
  static constexpr const char* FloorName = "Floor";

  // Handlers called, in order, when the item touches anything, lands on the floor, or settles.
  std::vector<Handler> OnFell;
  std::vector<Handler> OnDropped;
  std::vector<Handler> OnSlept;

  // The space the game is played in, in world coordinates; an item that leaves it counts as dropped.
  // Set by the manager when it spawns the item; empty (min = max) means no bound.
  engine::render::Bounds playArea;

  // The body on this object, looked up once.
  engine::physics::Rigidbody* Rigidbody();
  // Switches the body's gravity.
  void SetUseGravity(bool useGravity);
  // Whether the item has landed on the floor (or on an item that had).
  bool IsDropped() const { return _dropped; }

 protected:
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::physics::Collision& collision) override;

 private:
  void Drop();
  bool InPlayArea() const;
  // The impulse of a contact that has begun, or the one it is coming with.
  float ImpactImpulse(const engine::physics::Collision& collision);
  static void Raise(const std::vector<Handler>& handlers);

  bool _dropped = false;
  bool _slept = false;
};

}  // namespace Brindle::MiniGames::Stacking
