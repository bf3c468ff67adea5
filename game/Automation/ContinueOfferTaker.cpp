/*
 * Presses the centre of the continue button if one is found; only the press happens here, so the
 * caller has to inject the release on a later call.
 */
#include "game/Automation/ContinueOfferTaker.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"

namespace Brindle::Automation {

bool PressContinueWhenOffered(engine::Scene& scene, engine::input::Input& input) {
  engine::ui::Button* button = engine::ui::FindButton(scene, "ContinueButton");
  if (!button) return false;
  input.InjectPress(button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center());
  return true;
}

}  // namespace Brindle::Automation
