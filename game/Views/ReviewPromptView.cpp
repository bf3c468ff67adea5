/*
 * Opens a small card once the desktop review service reports a prompt due; the later and rate
 * buttons share one handler, which only closes it.
 */
#include "game/Views/ReviewPromptView.h"

#include "engine/core/Scene.h"
#include "engine/services/DesktopReview.h"

namespace Brindle::Views {

void ReviewPromptView::Start() {
  const engine::Ref<ReviewPromptView> self(this);
  for (const auto& button : {laterButton.AsRef(), rateButton.AsRef()}) {
    if (!button) continue;
    button->OnClick().AddListener([self] {
      if (self) self->Close();
    });
  }
  if (card) card->SetActive(false);
}

void ReviewPromptView::Update() {
  auto* review = GetScene().TryLocate<engine::services::DesktopReview>();
  if (!review || !review->IsPromptDue() || !card) return;
  // Reported only when there is a card to open, just before it appears.
  review->PromptShown();
  card->SetActive(true);
}

void ReviewPromptView::Close() {
  if (card) card->SetActive(false);
}

}  // namespace Brindle::Views
