#include "game/MiniGames/Collecting/Cart.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Constants/Layers.h"

namespace Brindle::MiniGames::Collecting {

std::shared_ptr<engine::rx::ReactiveProperty<bool>> Cart::IsCollected() {
  return LazyRP<bool>("IsCollected", isCollected, [this](const bool& collected) {
    isCollected = collected;
    if (collected) BecomePassive();
  });
}

void Cart::BecomePassive() {
  GetGameObject().SetLayer(Constants::Layers::CollideWithoutSelf());
  engine::Scene& scene = GetScene();
  // Out of the physics at once, not only at the end of the frame, so the chain never bumps into it.
  if (auto* body = GetComponent<engine::physics::Rigidbody>()) {
    body->SetEnabled(false);
    scene.Destroy(*body);
  }
  if (auto* box = GetComponent<engine::physics::BoxCollider>()) {
    box->SetEnabled(false);
    scene.Destroy(*box);
  }
  // Both pieces are taken before either goes, so the second is the one the author put second.
  engine::Transform& transform = GetTransform();
  engine::GameObject* back = transform.ChildCount() > 1 ? &transform.GetChild(1).GetGameObject() : nullptr;
  engine::GameObject* front = transform.ChildCount() > 2 ? &transform.GetChild(2).GetGameObject() : nullptr;
  if (back) scene.Destroy(*back);
  if (front) scene.Destroy(*front);
}

void Cart::OnFrontTriggered(const engine::physics::Collider&) {
  IsCollected();
}

void Cart::OnBackTriggered(const engine::physics::Collider&) {
  IsCollected();
}

}  // namespace Brindle::MiniGames::Collecting
