/*
 * Turns lost lives, button pushes and the end of the countdown into either a resumed or a lost
 * stage. Life is the shared value that hearts and stars follow. A granted continue goes through
 * ContinueInGameInner, while a decline and a run-out countdown both end in Defeat.
 */
#include "game/MiniGames/Continue/LosableMiniGameManagerBase.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Brindle::MiniGames::Continue {

std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> LosableMiniGameManagerBase::Life() {
  return LazyRP<std::int32_t>("Life", MaxLife, [this](const std::int32_t& life) {
    for (std::size_t i = 0; i < heartImages.size(); ++i) {
      if (heartImages[i])
        heartImages[i]->SetColor(static_cast<std::int32_t>(i) < life ? liveHeartColor : lostHeartColor);
    }
  });
}

MiniGameManagerBase::ReadOnly<std::int32_t> LosableMiniGameManagerBase::StarCount() {
  return LazyRORPFrom<std::int32_t>("StarCount", [this] {
    return Life()->AsObservable().Select([](std::int32_t life) { return std::max(life, 0); });
  });
}

void LosableMiniGameManagerBase::OnContinueButtonPushed() {
  if (!continueOffer.IsOpen() || continueOffer.IsHeld()) return;
  // Held before the request: an advertisement that cannot show answers within it.
  continueOffer.Hold(GetTime().time());
  InvokeContinued();
}

void LosableMiniGameManagerBase::OnNoThanksButtonPushed() {
  if (continueOffer.IsOpen()) Defeat();
}

void LosableMiniGameManagerBase::ContinueAdEndedWithoutReward() {
  continueOffer.Resume(GetTime().time());
}

void LosableMiniGameManagerBase::SetAskingContinue(bool asking, bool hideDeclineButton) {
  // A repeated true leaves a running countdown alone, since opening it again would start it
  // afresh.
  if (asking && !continueOffer.IsOpen()) continueOffer.Open(GetTime().time(), hideDeclineButton);
  if (!asking) continueOffer.Close();
}

void LosableMiniGameManagerBase::ShowHearts(bool shown) {
  for (const auto& heart : heartImages) {
    if (heart) heart->SetEnabled(shown);
  }
}

bool LosableMiniGameManagerBase::LoseLife() {
  const auto life = Life();
  if (life->Value() <= 0) return false;
  life->SetValue(life->Value() - 1);
  return life->Value() == 0;
}

void LosableMiniGameManagerBase::UpdateContinueOffer() {
  if (continueOffer.Update(GetTime().time())) Defeat();
}

void LosableMiniGameManagerBase::ContinueInGameInner() {
  continueOffer.Close();
  // Set before play resumes, so the next LoseLife goes from 1 to 0 and returns true at once.
  Life()->SetValue(1);
  ResumeAfterContinue();
}

void LosableMiniGameManagerBase::Defeat() {
  // Closed before the defeat is raised, so IsAskingContinue is already false by then and further
  // button pushes are ignored.
  continueOffer.Close();
  InvokeDefeated();
  FinishAfterDefeat();
}

}  // namespace Brindle::MiniGames::Continue
