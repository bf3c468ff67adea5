/*
 * Copies the house-ad service's state onto a card and a banner strip on each update, and passes
 * button clicks back to the service. Start wires the buttons and runs one update; Update looks the
 * service up afresh, so without one both are hidden. The only state kept here is what TrackPress
 * needs to tell whether a press belongs to the card.
 */
#include "game/Views/HouseAdView.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace Brindle::Views {

namespace {

using engine::services::AdFormat;
using engine::services::BannerPosition;
using engine::services::HouseAdMediation;

// Whole seconds left, as a countdown shows them (4.2 s left reads 5).
int WholeSecondsLeft(double seconds) {
  // The small subtraction keeps rounding noise from adding a second: 3.0000001 reads 3, not 4.
  return static_cast<int>(std::ceil(seconds - 1e-6));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  // Update passes the same value on many frames, so SetActive is called only on a change.
  if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (component) SetActive(engine::Ref<engine::GameObject>(&component->GetGameObject()), active);
}

}  // namespace

std::string HouseAdView::CountdownLine(const HouseAdMediation& ads) {
  const auto& shown = ads.Shown();
  if (!shown) return {};
  if (shown->format == AdFormat::Rewarded) {
    if (shown->rewardGranted) return "Reward earned!";
    return "Reward in " + std::to_string(WholeSecondsLeft(ads.SecondsUntilReward()));
  }
  const double untilClosable = ads.SecondsUntilClosable();
  return untilClosable > 0 ? "Close in " + std::to_string(WholeSecondsLeft(untilClosable)) : std::string();
}

void HouseAdView::Start() {
  const engine::Ref<HouseAdView> self(this);
  if (closeButton) {
    closeButton->OnClick().AddListener([self] {
      if (!self) return;
      if (HouseAdMediation* ads = self->Ads()) ads->Close();
    });
  }
  if (callToActionButton) {
    callToActionButton->OnClick().AddListener([self] {
      // A drag that was under way when the card appeared is not a click on it.
      if (!self || !self->_pressBeganOnShownCard) return;
      if (HouseAdMediation* ads = self->Ads()) ads->ClickShown();
    });
  }
  if (bannerButton) {
    bannerButton->OnClick().AddListener([self] {
      if (!self) return;
      if (HouseAdMediation* ads = self->Ads()) ads->ClickBanner();
    });
  }
  Update();
}

void HouseAdView::Update() {
  HouseAdMediation* ads = Ads();
  const bool showing = ads && ads->Shown();
  TrackPress(showing);
  SetActive(card, showing);
  if (showing) {
    if (countdownText) countdownText->SetText(CountdownLine(*ads));
    // A rewarded advertisement may close at any time (forfeiting the reward); an interstitial only
    // after its wait.
    const bool closable = ads->Shown()->format == AdFormat::Rewarded || ads->SecondsUntilClosable() <= 0;
    SetActive(closeButton, closable);
  }
  const auto* bannerState = ads && ads->GetBanner() ? &*ads->GetBanner() : nullptr;
  SetActive(banner, bannerState && bannerState->visible);
  if (bannerState && bannerState->visible) ShowBanner(*bannerState);
}

void HouseAdView::TrackPress(bool showing) {
  const std::int64_t frame = GetScene().GetTime().frameCount();
  if (!showing) {
    _shownSinceFrame = -1;
  } else if (_shownSinceFrame < 0) {
    _shownSinceFrame = frame;
  }
  const auto* input = GetScene().TryLocate<engine::input::Input>();
  // A press counts only if the card came up in an earlier frame: for a card first seen in frame
  // 10, a press in frame 10 is rejected and one in frame 11 accepted. The answer holds until the
  // next press, so the click listener can read it later.
  if (input && input->GetPointerDown()) _pressBeganOnShownCard = showing && _shownSinceFrame < frame;
}

HouseAdMediation* HouseAdView::Ads() const {
  return GetScene().TryLocate<HouseAdMediation>();
}

void HouseAdView::ShowBanner(const HouseAdMediation::Banner& state) {
  if (bannerBackground) bannerBackground->SetColor(state.background);
  if (!banner) return;
  // The strip keeps its height and sticks to the top or bottom edge.
  const float height = banner->GetSizeDelta().y;
  // Anchors and pivot share one edge, so the strip spans the full width and grows inward. With a
  // height of 100, the vertical offsets run from -100 to 0 at the top and from 0 to 100 at the
  // bottom.
  const float edge = state.position == BannerPosition::TopCenter ? 1.0f : 0.0f;
  banner->SetAnchors({0, edge}, {1, edge});
  banner->SetPivot({0.5f, edge});
  banner->SetOffsetMin({0, edge == 0 ? 0 : -height});
  banner->SetOffsetMax({0, edge == 0 ? height : 0});
}

}  // namespace Brindle::Views
