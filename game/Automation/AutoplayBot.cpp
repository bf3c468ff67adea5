#include "game/Automation/AutoplayBot.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

namespace Brindle::Automation {

namespace {

using Enums::SceneStateType;

// The review prompt, drawn over every screen.
const std::vector<std::string_view> OverlayButtons{"ReviewLaterButton"};

// Whether an object named like an ad tag is shown under object.
bool ShowsAdTag(const engine::GameObject& object) {
  for (const engine::Transform* child : object.GetTransform().Children()) {
    const engine::GameObject& childObject = child->GetGameObject();
    if (!childObject.IsActiveInHierarchy()) continue;
    if (childObject.GetName() == "Ad Tag" || childObject.GetName() == "Play Ad") return true;
    if (ShowsAdTag(childObject)) return true;
  }
  return false;
}

}  // namespace

const std::vector<std::string_view>& AutoplayBot::ButtonsFor(SceneStateType state) {
  static const std::map<SceneStateType, std::vector<std::string_view>> buttons{
      // A VIP stage without an ad to start it is skipped.
      {SceneStateType::Title, {"StartButton", "NoThanksButton"}},
      {SceneStateType::ResultVictory, {"ClaimNormalButton", "DoneButton"}},
      {SceneStateType::ResultDefeat, {"ClaimNormalButton", "RetryButton"}},
      {SceneStateType::RewardSkin, {"GetButton", "RewardDoneButton", "RewardLoseButton"}},
      {SceneStateType::DailyReward, {"EarnDailyRewardButton", "DailyRewardLoseButton"}},
      // Buys what it can, as the first visit requires, then leaves.
      {SceneStateType::UpdateInterior,
       {"BuyGoodsButton", "BuyDecorButton", "BuyWallpaperButton", "UpdateInteriorBackButton"}},
      {SceneStateType::ChangeSkin, {"ChangeSkinBackButton"}},
  };
  static const std::vector<std::string_view> none;
  const auto found = buttons.find(state);
  return found == buttons.end() ? none : found->second;
}

void AutoplayBot::Start() {
  // Input is fed right after the frame's input is read, before any component looks at it.
  _inputHook = GetScene().AddFrameHook(engine::FramePhase::Input, [this](float) { Act(); });
}

void AutoplayBot::OnDestroy() {
  if (_inputHook >= 0) GetScene().RemoveFrameHook(_inputHook);
  _inputHook = -1;
  ReactiveBehaviourBase::OnDestroy();
}

void AutoplayBot::Act() {
  auto& input = GetScene().Locate<engine::input::Input>();
  if (_releaseNextFrame) {
    input.InjectRelease();
    _releaseNextFrame = false;
    return;
  }
  const float now = GetScene().GetTime().unscaledTime();
  if (WatchAd(now)) return;
  if (now >= _nextTapAt && TapFirstOf(OverlayButtons)) return;
  const SceneStateType state = applicationManager->SceneState()->Value();
  if (state == SceneStateType::InGame) {
    const auto strategy = strategies.find(applicationManager->MiniGameState()->Value());
    if (strategy != strategies.end()) strategy->second->Act(GetScene(), input);
    return;
  }
  if (now < _nextTapAt) return;
  const std::pair screen(state, applicationManager->playerPrefsManager->StageCount()->Value());
  if (screen != _offersScreen) {
    _refusedOffers.clear();
    _pendingOffer.clear();
    _offersScreen = screen;
  }
  NoteRefusedOffer();
  // A badge on the shop button says an upgrade is affordable: a player would go and buy it.
  if (state == SceneStateType::Title && BadgeShown("UpdateInteriorButton") &&
      TapFirstOf({"UpdateInteriorButton"}))
    return;
  TapFirstOf(ButtonsFor(state));
}

bool AutoplayBot::WatchAd(float now) {
  // Looked up once: a search of the whole scene, hidden objects included, costs more than a frame's play.
  if (!_adCardSearched) {
    _adCard = engine::ui::FindUiObject(GetScene(), "AdCard", true);
    _adCardSearched = true;
  }
  engine::GameObject* card = _adCard.Get();
  if (!card || !card->IsActiveInHierarchy()) return false;
  _pendingOffer.clear();
  engine::GameObject* countdown = card->FindChild("AdCountdown");
  const auto* text = countdown ? countdown->GetComponent<engine::ui::Text>() : nullptr;
  // A rewarded ad closed while it counts down pays nothing: wait until it has paid.
  const bool rewardPending = text && text->GetText().starts_with("Reward in");
  if (!rewardPending && now >= _nextTapAt) TapFirstOf({"AdCloseButton"});
  return true;
}

void AutoplayBot::NoteRefusedOffer() {
  if (_pendingOffer.empty()) return;
  if (engine::ui::FindButton(GetScene(), _pendingOffer) && IsAdOffer(_pendingOffer))
    _refusedOffers.insert(_pendingOffer);
  _pendingOffer.clear();
}

bool AutoplayBot::IsAdOffer(std::string_view buttonName) {
  const engine::ui::Button* button = engine::ui::FindButton(GetScene(), buttonName);
  return button && ShowsAdTag(button->GetGameObject());
}

bool AutoplayBot::BadgeShown(std::string_view buttonName) {
  engine::GameObject* button = engine::ui::FindUiObject(GetScene(), buttonName);
  engine::GameObject* badge = button ? button->FindChild("Badge") : nullptr;
  return badge && badge->IsActiveInHierarchy();
}

bool AutoplayBot::TapFirstOf(const std::vector<std::string_view>& names) {
  for (const std::string_view name : names) {
    if (_refusedOffers.contains(name)) continue;
    engine::ui::Button* button = engine::ui::FindButton(GetScene(), name);
    if (!button) continue;
    if (IsAdOffer(name)) _pendingOffer = std::string(name);
    const auto* rect = button->GetComponent<engine::ui::RectTransform>();
    auto& input = GetScene().Locate<engine::input::Input>();
    input.InjectPress(rect->GetScreenRect().Center());
    _releaseNextFrame = true;
    _nextTapAt = GetScene().GetTime().unscaledTime() + TapInterval;
    return true;
  }
  return false;
}

}  // namespace Brindle::Automation
