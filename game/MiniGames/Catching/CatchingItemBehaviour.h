#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Catching {

// One falling good. It stops spinning on the belt, lines up with the cart's plane at the belt's end,
// and reports whether it lands in the cart (caught) or on the floor or a dropped good (dropped).
class CatchingItemBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Handler = std::function<void()>;

  // The names of the scene objects the goods react to.
  static constexpr const char* RotationSuppressorName = "Rotation Suppressor";
  static constexpr const char* SnapTriggerName = "Snap Trigger";
  static constexpr const char* InCartName = "InCart";
  static constexpr const char* FloorName = "Floor";
  static constexpr float SnapSeconds = 1;

  std::vector<Handler> OnCaught;
  std::vector<Handler> OnDropped;

  // The body on this object, looked up once; nullptr once caught.
  engine::physics::Rigidbody* Rigidbody();
  bool IsDropped() const { return _dropped; }
  bool IsCaught() const { return _caught; }

 protected:
  void OnTriggerEnter(engine::physics::Collider& other) override;
  void OnTriggerStay(engine::physics::Collider& other) override;
  void OnCollisionEnter(const engine::physics::Collision& collision) override;

 private:
  void Catch(engine::GameObject& inCart);
  void SnapTo(float z);
  static void Raise(const std::vector<Handler>& handlers);

  bool _dropped = false;
  bool _caught = false;
};

}  // namespace Brindle::MiniGames::Catching
