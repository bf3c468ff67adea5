#include "game/Automation/AutoplayBot.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"

namespace Brindle::Automation {

namespace {

using Enums::SceneStateType;

// Cards drawn over every screen: the house ads and the review prompt.
const std::vector<std::string_view> OverlayButtons{"AdCloseButton", "ReviewLaterButton"};

}  // namespace

const std::vector<std::string_view>& AutoplayBot::ButtonsFor(SceneStateType state) {
  static const std::map<SceneStateType, std::vector<std::string_view>> buttons{
      {SceneStateType::Title, {"StartButton"}},
      {SceneStateType::ResultVictory, {"ClaimNormalButton", "DoneButton"}},
      {SceneStateType::ResultDefeat, {"ClaimNormalButton", "RetryButton"}},
      {SceneStateType::RewardSkin, {"GetButton", "RewardDoneButton"}},
      {SceneStateType::DailyReward, {"EarnDailyRewardButton"}},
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
  if (now >= _nextTapAt && TapFirstOf(OverlayButtons)) return;
  const SceneStateType state = applicationManager->SceneState()->Value();
  if (state == SceneStateType::InGame) {
    const auto strategy = strategies.find(applicationManager->MiniGameState()->Value());
    if (strategy != strategies.end()) strategy->second->Act(GetScene(), input);
    return;
  }
  if (now < _nextTapAt) return;
  // A badge on the shop button says an upgrade is affordable: a player would go and buy it.
  if (state == SceneStateType::Title && BadgeShown("UpdateInteriorButton") &&
      TapFirstOf({"UpdateInteriorButton"}))
    return;
  TapFirstOf(ButtonsFor(state));
}

bool AutoplayBot::BadgeShown(std::string_view buttonName) {
  engine::GameObject* button = engine::ui::FindUiObject(GetScene(), buttonName);
  engine::GameObject* badge = button ? button->FindChild("Badge") : nullptr;
  return badge && badge->IsActiveInHierarchy();
}

bool AutoplayBot::TapFirstOf(const std::vector<std::string_view>& names) {
  for (const std::string_view name : names) {
    engine::ui::Button* button = engine::ui::FindButton(GetScene(), name);
    if (!button) continue;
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
