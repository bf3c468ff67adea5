/*
 * Gathers the button and its animated decorations, then passes one on/off state to all of them.
 */
#include "game/UI/RewardedAdButton.h"

#include "engine/core/GameObject.h"

namespace Brindle::UI {

void RewardedAdButton::FindReferences() {
  engine::GameObject& self = GetGameObject();
  button = self.GetComponent<engine::ui::Button>();
  buttonScaler = self.GetComponent<Behaviours::PulseScaleUpDownBehaviour>();
  // Cleared first, so a repeated call does not list the same shines twice.
  loopShiningImages.clear();
  for (auto* shine : self.GetComponentsInChildren<Behaviours::PulseRoundTripBehaviour>(true))
    loopShiningImages.emplace_back(shine);
  wholeShiningImage = self.GetComponentInChildren<PulseBlinkBehaviour>(true);
}

void RewardedAdButton::IsInteractable(bool interactable) {
  // The state starts as true, so a first call with true changes nothing, and references filled
  // after a switch receive the state at the next change.
  if (interactable == _isInteractable) return;
  _isInteractable = interactable;
  if (button) button->SetInteractable(interactable);
  if (buttonScaler) buttonScaler->IsPlaying = interactable;
  for (const auto& shine : loopShiningImages)
    if (shine) shine->IsPlaying = interactable;
  if (wholeShiningImage) wholeShiningImage->IsPlaying = interactable;
}

}  // namespace Brindle::UI
