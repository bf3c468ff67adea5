/*
 * Paints a good and settles its single arrival. The first destination trigger it enters decides by
 * exact colour equality which handler list runs, and the object is destroyed RemoveAfterSeconds
 * later.
 */
#include "game/MiniGames/Distributing/DistributingItemBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Distributing/DistributingDestinationBehaviour.h"

namespace Brindle::MiniGames::Distributing {

void DistributingItemBehaviour::SetColor(const engine::Color& value) {
  color = value;
  if (!bodyRenderer) return;
  for (const auto& material : bodyRenderer->GetMaterials()) material->SetColor(value);
}

void DistributingItemBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  const auto* destination = other.GetComponent<DistributingDestinationBehaviour>();
  if (!destination || _arrived) return;
  // Set before the handlers run, so another destination entered while the good is still in sight
  // is not reported.
  _arrived = true;
  // A copy: a handler may end the game.
  const std::vector<Handler> calls = destination->GetColor() == color ? OnCorrect : OnIncorrect;
  for (const Handler& handler : calls) {
    if (handler) handler();
  }
  GetScene().Destroy(GetGameObject(), RemoveAfterSeconds);
}

}  // namespace Brindle::MiniGames::Distributing
