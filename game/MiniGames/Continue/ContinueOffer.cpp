/*
 * Runs a countdown on game times passed in by the caller, keeping just a start time and a hold
 * time between calls. Open sets both, Update redraws the gauge from the time gone by, and Hold and
 * Resume bracket a pause that does not count.
 */
#include "game/MiniGames/Continue/ContinueOffer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brindle::MiniGames::Continue {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

ContinueOffer::ContinueOffer(engine::Component* owner)
    : continuingUI(owner, "continueOffer.continuingUI"),
      noThanksUI(owner, "continueOffer.noThanksUI"),
      gauge(owner, "continueOffer.gauge") {}

void ContinueOffer::Open(float now, bool hideDeclineButton) {
  _open = true;
  _startedAt = now;
  _heldAt = -1;
  if (hideDeclineButton) SetActive(noThanksUI, false);
  if (gauge) gauge->SetFillAmount(1);
  if (secondsText) secondsText->SetText(std::to_string(static_cast<int>(OfferSeconds)));
  SetActive(continuingUI, true);
}

void ContinueOffer::Close() {
  _open = false;
  _heldAt = -1;
  SetActive(continuingUI, false);
}

void ContinueOffer::Hold(float now) {
  if (_open && !IsHeld()) _heldAt = now;
}

void ContinueOffer::Resume(float now) {
  if (!IsHeld()) return;
  // Moves the start on by the length of the hold: opened at 10, held at 11 and resumed at 16, the
  // start becomes 15 and Elapsed is still 1.
  _startedAt += now - _heldAt;
  _heldAt = -1;
}

float ContinueOffer::Elapsed(float now) const {
  return (IsHeld() ? _heldAt : now) - _startedAt;
}

bool ContinueOffer::Update(float now) {
  if (!_open || IsHeld()) return false;
  const float t = Elapsed(now);
  if (t > DeclineButtonDelay) SetActive(noThanksUI, true);
  const float fill = std::clamp(1 - t / OfferSeconds, 0.0f, 1.0f);
  if (fill <= 0) return true;
  if (gauge) gauge->SetFillAmount(fill);
  if (secondsText) secondsText->SetText(std::to_string(static_cast<int>(std::ceil(OfferSeconds - t))));
  return false;
}

}  // namespace Brindle::MiniGames::Continue
