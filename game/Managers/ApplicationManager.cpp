/*
 * Drives the game from the title through play, results and rewards back to the title, with the
 * scene state as the value the rest follows. Victories, defeats and continue requests count only
 * when they come from the current mini-game manager during play. InitializeTitle then takes the
 * flow one step further on each call and moves the stage counter once the stage is settled. Pay,
 * stars and similar values are derived from the stage record or the current manager, and
 * subscriptions made in Start turn state and manager into light, gravity, shadow and object
 * settings.
 */
#include "game/Managers/ApplicationManager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/rx/CombineLatest.h"
#include "engine/services/Review.h"
#include "game/Common/Utils/AnalyticsUtil.h"
#include "game/Common/Utils/DebugUtil.h"
#include "game/Common/Utils/NotificationUtil.h"
#include "game/Managers/AdManager.h"
#include "game/MiniGames/MiniGameManagerBase.h"

namespace Brindle::Managers {

namespace {

using Common::Structs::Fraction;
using Common::Utils::AnalyticsUtil;
using Enums::MiniGameStateType;
using Enums::SceneStateType;
using MiniGames::MiniGameManagerBase;
using StageRecord = MasterDataManager::StageRecord;

// Applied while no mini-game is active; an active one supplies its own offset.
constexpr float DefaultContactOffset = 0.01f;
// The review is asked for when leaving the victory screen of stages 8, 20, 32, ...
constexpr std::int32_t FirstReviewStage = 8;
constexpr std::int32_t ReviewStageInterval = 12;

bool Plays(const MiniGameManagerBase& manager, MiniGameStateType kind) {
  const auto& kinds = manager.ApplicableMiniGames();
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// An object left unset in the scene is skipped, so the subscriptions below need no test of their
// own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ApplicationManager::Awake() {
  // Reads the two values before the version check; the check keeps what was read (see the store).
  // A fresh install draws both, so they are read in a fixed order (the group first, as seeded runs
  // have always had it), not in an argument order the compiler picks.
  const std::string masterDataName = playerPrefsManager->MasterDataName()->Value();
  const std::int32_t interstitialAdInterval = playerPrefsManager->InterstitialAdInterval()->Value();
  AnalyticsUtil::Init(interstitialAdInterval, masterDataName);
  Common::Utils::NotificationUtil::RefreshNotification();
  playerPrefsManager->ResetPlayerPrefsIfVersionIncorrect(appVersion);
}

void ApplicationManager::Start() {
  WriteableSceneState()->SetValue(SceneStateType::Title);
  SubscribeMiniGameEvents();
  if (auto* physics = GetScene().TryLocate<engine::physics::PhysicsWorld>()) {
    // Read before the scene-setting subscriptions exist, because they overwrite the world's
    // gravity with this value times a multiplier. Read afterwards, an already scaled gravity would
    // become the base for later scaling.
    _initialGravity = physics->GetGravity();
  }
  MakeSceneSettingSubscriptions();
  // The state is still Title here, so this call takes none of the result branches: it moves no
  // counter, asks for no ad and just starts the mini-game's title.
  InitializeTitle();
  // The very first stage does not wait on the title: the title set up just above gives way to play
  // at once.
  if (playerPrefsManager->StageCount()->Value() == 1) {
    rewardInfoProvider->OnStageStarted();
    WriteableSceneState()->SetValue(SceneStateType::InGame);
    CurrentMiniGame()->Value()->StartInGame();
  }
}

std::shared_ptr<engine::rx::ReactiveProperty<SceneStateType>> ApplicationManager::WriteableSceneState() {
  return LazyRP<SceneStateType>("WriteableSceneState", SceneStateType::Title);
}

// A read-only view of the property behind WriteableSceneState, so a value written there is what
// readers see here.
ApplicationManager::ReadOnly<SceneStateType> ApplicationManager::SceneState() {
  return Lazy<ReadOnly<SceneStateType>>("SceneState",
                                        [this] { return ReadOnly<SceneStateType>(WriteableSceneState()); });
}

ApplicationManager::ReadOnly<MiniGameStateType> ApplicationManager::MiniGameState() {
  return LazyRORPFrom<MiniGameStateType>("MiniGameState", [this] {
    return masterDataManager->CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->MiniGame(); });
  });
}

// Stays true on the title, result and reward screens as well; only the skin and interior screens
// count as leaving the mini-game.
ApplicationManager::ReadOnly<bool> ApplicationManager::IsMiniGameActive() {
  return LazyRORPFrom<bool>("IsMiniGameActive", [this] {
    return SceneState()->AsObservable().Select([](SceneStateType state) {
      return state != SceneStateType::ChangeSkin && state != SceneStateType::UpdateInterior;
    });
  });
}

ApplicationManager::ReadOnly<std::int32_t> ApplicationManager::DayCount() {
  return LazyRORPFrom<std::int32_t>("DayCount", [this] {
    return masterDataManager->CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->Day(); });
  });
}

// When this fraction is complete, InitializeTitle inserts the daily reward screen before the stage
// counter moves.
ApplicationManager::ReadOnly<Fraction> ApplicationManager::HumanCountFraction() {
  return LazyRORPFrom<Fraction>("HumanCountFraction", [this] {
    return masterDataManager->CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->DailyHumanCountFraction(); });
  });
}

ApplicationManager::ReadOnly<std::int32_t> ApplicationManager::DailyRewardAmount() {
  return LazyRORPFrom<std::int32_t>("DailyRewardAmount", [this] {
    return masterDataManager->CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->DailyRewardAmount(); });
  });
}

ApplicationManager::ReadOnly<MiniGameManagerBase*> ApplicationManager::CurrentMiniGame() {
  return LazyRORPFrom<MiniGameManagerBase*>("CurrentMiniGame", [this] {
    return MiniGameState()->AsObservable().Select([this](MiniGameStateType kind) {
      // The first manager in list order that plays the kind wins, so order matters if two managers
      // share one. Unset entries are skipped, and a kind nobody plays raises an exception rather
      // than giving a null manager.
      for (const auto& manager : miniGameManagers) {
        if (manager && Plays(*manager, kind)) return manager.Get();
      }
      throw std::out_of_range("no mini-game manager plays the mini-game kind " +
                              std::to_string(static_cast<std::int32_t>(kind)));
    });
  });
}

// Gives callers one lasting property whose source changes with the mini-game, so they need not
// resubscribe on a switch. If the current manager changes from A to B, the property takes B's
// values from then on and later changes in A no longer reach it.
template <class T>
ApplicationManager::ReadOnly<T> ApplicationManager::FollowCurrent(
    std::string_view propertyName, ReadOnly<T> (MiniGameManagerBase::*getter)()) {
  return Lazy<ReadOnly<T>>(propertyName, [this, getter] {
    auto property = AddDisposable(std::make_shared<engine::rx::ReactiveProperty<T>>());
    // Only the current manager's values reach the property: switching drops the old subscription.
    auto followed = AddDisposable(std::make_shared<engine::rx::Subscription>());
    // The inner subscription holds the property only weakly, so a mini-game manager's stream does
    // not keep it alive; the shared followed slot carries the active subscription from one switch
    // to the next.
    AddDisposable(CurrentMiniGame()->Subscribe(
        [getter, weakProperty = std::weak_ptr(property), followed](MiniGameManagerBase* const& manager) {
          // The old manager is let go before the new one is subscribed, so the two never feed the
          // property at the same time.
          followed->Dispose();
          *followed = (manager->*getter)()->Subscribe([weakProperty](const T& value) {
            if (const auto alive = weakProperty.lock()) alive->SetValue(value);
          });
        }));
    return ReadOnly<T>(property);
  });
}

ApplicationManager::ReadOnly<std::int32_t> ApplicationManager::MiniGamePay() {
  return FollowCurrent<std::int32_t>("MiniGamePay", &MiniGameManagerBase::Pay);
}

ApplicationManager::ReadOnly<std::int32_t> ApplicationManager::StarCount() {
  return FollowCurrent<std::int32_t>("StarCount", &MiniGameManagerBase::StarCount);
}

ApplicationManager::ReadOnly<bool> ApplicationManager::IsVIP() {
  return FollowCurrent<bool>("IsVIP", &MiniGameManagerBase::IsVIP);
}

// The flag acts on the master volume, so it covers all sound at once. Without an audio device the
// value is still kept and only the volume step is skipped.
std::shared_ptr<engine::rx::ReactiveProperty<bool>> ApplicationManager::IsAudioActive() {
  return LazyRP<bool>("IsAudioActive", true, [this](const bool& active) {
    if (auto* audio = GetScene().TryLocate<engine::audio::AudioDevice>())
      audio->SetMasterVolume(active ? 1 : 0);
  });
}

// All managers are subscribed once, not just the current one, so no resubscribing is needed when
// the stage changes. Each handler passes on its sender, which lets AcceptsResultFrom sort out
// those not in play.
void ApplicationManager::SubscribeMiniGameEvents() {
  for (const auto& reference : miniGameManagers) {
    if (!reference) continue;
    MiniGameManagerBase* manager = reference.Get();
    AddDisposables(manager->OnVictoried().Subscribe([this, manager](const auto&) { OnVictoried(*manager); }),
                   manager->OnDefeated().Subscribe([this, manager](const auto&) { OnDefeated(*manager); }),
                   manager->OnContinued().Subscribe([this, manager](const auto&) { OnContinued(*manager); }));
  }
}

// Each setting is computed from the latest state and manager together, so a change in either one
// recomputes it. Start must have stored the initial gravity before this runs.
void ApplicationManager::MakeSceneSettingSubscriptions() {
  using engine::rx::CombineLatest;
  const auto state = SceneState()->AsObservable();
  const auto active = IsMiniGameActive()->AsObservable();
  const auto current = CurrentMiniGame()->AsObservable();
  // Looked up once and captured by the handlers below, which test for null because a scene may
  // have no physics or rendering.
  engine::physics::PhysicsWorld* physics = GetScene().TryLocate<engine::physics::PhysicsWorld>();
  engine::render::RenderSystem* render = GetScene().TryLocate<engine::render::RenderSystem>();

  AddDisposables(
      state.Select([](SceneStateType s) { return s == SceneStateType::UpdateInterior; })
          .Subscribe([this](bool on) { SetActive(interiorUpdationObjects, on); }),
      state.Select([](SceneStateType s) { return s == SceneStateType::ChangeSkin; })
          .Subscribe([this](bool on) { SetActive(changeSkinObjects, on); }),
      CombineLatest(active, current, [](bool a, MiniGameManagerBase* m) { return std::pair(a, m); })
          .Subscribe([](const std::pair<bool, MiniGameManagerBase*>& value) {
            // The whole mini-game object goes off while the skin or interior screen is open and
            // comes back on afterwards.
            value.second->GetGameObject().SetActive(value.first);
          }),
      CombineLatest(active, current, state,
                    [](bool a, MiniGameManagerBase* m, SceneStateType s) {
                      // The main light gives way only to a mini-game that has a light of its own.
                      // On the RewardSkin screen this is false even then, so the main light stays
                      // on there.
                      return a && m->MiniGameLight() != nullptr && s != SceneStateType::RewardSkin;
                    })
          .Subscribe([this](bool ownLight) {
            if (mainLight) mainLight->SetEnabled(!ownLight);
          }),
      CombineLatest(active, current,
                    [](bool a, MiniGameManagerBase* m) { return a ? m->GravityMultiplier() : 1.0f; })
          .Subscribe([this, physics](float multiplier) {
            // Scaled from the initial gravity, never from the current one, so multipliers do not
            // pile up: 2 followed by 3 gives three times the initial gravity, not six.
            if (physics) physics->SetGravity(_initialGravity * multiplier);
          }),
      CombineLatest(
          active, current,
          [](bool a, MiniGameManagerBase* m) { return a ? m->DefaultContactOffset() : DefaultContactOffset; })
          .Subscribe([physics](float offset) {
            if (physics) physics->SetDefaultContactOffset(offset);
          }),
      // Shadows follow the value both ways, so they go off again when a mini-game without them comes.
      CombineLatest(active, current, [](bool a, MiniGameManagerBase* m) { return a && m->UseShadow(); })
          .DistinctUntilChanged()
          .Subscribe([render](bool shadows) {
            if (render) render->Settings().shadows = shadows;
          }),
      CombineLatest(active, current, [](bool a, MiniGameManagerBase* m) {
        // Without an active mini-game the ambient light falls back to the flat source.
        return a ? m->EnvironmentLightingSource() : engine::render::AmbientSource::Flat;
      }).Subscribe([render](engine::render::AmbientSource source) {
        if (render) render->Settings().ambientSource = source;
      }));
}

bool ApplicationManager::AcceptsResultFrom(MiniGameManagerBase& manager, std::string_view event) {
  // Both parts are needed: the first turns away other managers, the second repeats from the right
  // one. After a victory the state is ResultVictory, so a second victory or a late defeat from the
  // same manager fails here.
  if (&manager == CurrentMiniGame()->Value() && SceneState()->Value() == SceneStateType::InGame) return true;
  // A manager that is no longer playing (a late timer, a second press) must not move the flow.
  Common::Utils::DebugUtil::Warning(
      std::string(event) + " from " + manager.GetGameObject().GetName() + " while it is not in play; ignored",
      &manager.GetGameObject());
  return false;
}

void ApplicationManager::OnVictoried(MiniGameManagerBase& manager) {
  if (!AcceptsResultFrom(manager, "a victory")) return;
  audioManager->PlayCompleted();
  // The state changes before the interstitial is asked for, because the second-stage rule in
  // AdManager reads it. The stage counter does not move yet, so the analytics below still name the
  // stage just played.
  WriteableSceneState()->SetValue(SceneStateType::ResultVictory);
  AnalyticsUtil::StageComplete(playerPrefsManager->StageCount()->Value(), manager.Pay()->Value(),
                               manager.IsVIP()->Value());
  AdManager::StartInterstitial("InGameToResult");
}

void ApplicationManager::OnDefeated(MiniGameManagerBase& manager) {
  if (!AcceptsResultFrom(manager, "a defeat")) return;
  // Blocks further results from this manager, as after a victory. The counter stays put;
  // InitializeTitle decides later whether a defeat moves it.
  WriteableSceneState()->SetValue(SceneStateType::ResultDefeat);
  AnalyticsUtil::StageFail(playerPrefsManager->StageCount()->Value(), manager.Pay()->Value(),
                           manager.IsVIP()->Value());
  AdManager::StartInterstitial("InGameToResult");
}

// The scene state remains InGame while the ad runs. A refused request is answered as an ad without
// reward, so the manager that asked still gets an outcome.
void ApplicationManager::OnContinued(MiniGameManagerBase& manager) {
  if (!AcceptsResultFrom(manager, "a continue request")) {
    manager.ContinueAdEndedWithoutReward();
    return;
  }
  // Logged for each accepted request, before it is known whether an ad is ready.
  AnalyticsUtil::ContinueAdStart(playerPrefsManager->StageCount()->Value());
  const std::string& name = manager.GetGameObject().GetName();
  // Takes the object's name up to its first space: "Shelf Manager" gives "ContinueShelf". With no
  // space, find returns npos and substr keeps the whole name.
  const std::string location = "Continue" + name.substr(0, name.find(' '));
  // The ad may end after the manager has been destroyed, so the callbacks hold a Ref and test it
  // instead of using the plain reference.
  const engine::Ref<MiniGameManagerBase> target(&manager);
  AdManager::StartRewardedAd(
      location,
      [this, target] {
        AnalyticsUtil::ContinueAdComplete(playerPrefsManager->StageCount()->Value());
        if (target) target->ContinueInGame();
      },
      [this, target] {
        AnalyticsUtil::ContinueAdCancel(playerPrefsManager->StageCount()->Value());
        if (target) target->ContinueAdEndedWithoutReward();
      },
      [target] {
        if (target) target->ContinueAdEndedWithoutReward();
      });
}

// Each call leaves the current screen. After a victory with both rewards due, the first call opens
// RewardSkin, the second DailyReward, and the third adds to the counter and moves on. The early
// returns keep the counter unchanged while reward screens still show this stage.
void ApplicationManager::InitializeTitle() {
  const SceneStateType entry = SceneState()->Value();
  // Stages 1 to 7 give remainders from -7 to -1, none of them zero, so the first match is stage 8;
  // stage 20 gives 12 % 12 = 0. The routine runs alongside and does not hold up the steps below.
  if (entry == SceneStateType::ResultVictory &&
      (playerPrefsManager->StageCount()->Value() - FirstReviewStage) % ReviewStageInterval == 0) {
    if (auto* review = GetScene().TryLocate<engine::services::Review>())
      StartRoutine(ShowReviewCoroutine(review));
  }
  switch (entry) {
    case SceneStateType::ResultDefeat:
      // A lost VIP stage is not replayed, so the counter moves on; after an ordinary defeat it
      // stays and the same stage comes again.
      if (IsVIP()->Value()) AddStageCount();
      AdManager::StartInterstitial("ResultToHome");
      break;
    case SceneStateType::ResultVictory: {
      // An empty optional means there is no progression at all, and then no skin reward is due.
      const std::optional<Fraction> progression = rewardInfoProvider->ScannerSkinRewardProgression()->Value();
      // A completed progression only counts when the stage rewards something; otherwise the reward
      // box would open empty.
      const bool rewardDue = progression && progression->Is1() &&
                             (rewardInfoProvider->CanEarnCoinReward()->Value() ||
                              rewardInfoProvider->CanEarnScannerSkinReward()->Value() ||
                              rewardInfoProvider->CanEarnCartSkinReward()->Value());
      if (rewardDue) {
        // Set before the ad request, so in the second stage the RewardSkin state rules the
        // interstitial out.
        WriteableSceneState()->SetValue(SceneStateType::RewardSkin);
        AdManager::StartInterstitial("ResultToSkinReward");
        return;
      }
      if (HumanCountFraction()->Value().Is1()) {
        WriteableSceneState()->SetValue(SceneStateType::DailyReward);
        AdManager::StartInterstitial("ResultToSkinReward");
        return;
      }
      // The counter moves before the ad request, and the pacing rule sees the new number. Leaving
      // a won stage 1 asks with a count of 2 and the state still ResultVictory, so an interstitial
      // may show if the interval has passed.
      AddStageCount();
      AdManager::StartInterstitial("ResultToHome");
      break;
    }
    case SceneStateType::RewardSkin:
      // Second step after a victory: the skin reward has been shown, and a completed day still has
      // its own reward to come before the counter moves.
      if (HumanCountFraction()->Value().Is1()) {
        WriteableSceneState()->SetValue(SceneStateType::DailyReward);
        AdManager::StartInterstitial("SkinRewardToDailyReward");
        return;
      }
      AddStageCount();
      AdManager::StartInterstitial("SkinRewardToHome");
      break;
    case SceneStateType::DailyReward:
      // The last reward screen, so the stage is settled here.
      AddStageCount();
      AdManager::StartInterstitial("DailyRewardToHome");
      break;
    // Coming from these states settles no stage: no counter change and no ad, only the way back to
    // the title.
    case SceneStateType::Title:
    case SceneStateType::InGame:
    case SceneStateType::RewardItem:
    case SceneStateType::ChangeSkin:
    case SceneStateType::UpdateInterior:
      break;
    default:
      throw std::out_of_range("SceneState: " + std::to_string(static_cast<std::int32_t>(entry)));
  }
  const SceneStateType now = SceneState()->Value();
  // The first affordable interior upgrade diverts the way home. UpdateInterior is not among these
  // states, so the next call goes on to the title instead of reopening that screen, and the
  // counter, already handled above, is not moved twice.
  if (interiorUpdationLevelManager->CanBuyAnyByCoinFirstTime()->Value() &&
      (now == SceneStateType::ResultVictory || now == SceneStateType::ResultDefeat ||
       now == SceneStateType::RewardSkin || now == SceneStateType::RewardItem)) {
    WriteableSceneState()->SetValue(SceneStateType::UpdateInterior);
    return;
  }
  // Title is set before StartTitle, and the current manager is read only now, after any change of
  // the counter, rather than kept from the start of the call.
  WriteableSceneState()->SetValue(SceneStateType::Title);
  CurrentMiniGame()->Value()->StartTitle();
}

void ApplicationManager::StartInGame() {
  AnalyticsUtil::StageStart(playerPrefsManager->StageCount()->Value());
  rewardInfoProvider->OnStageStarted();
  // The state must be InGame before the mini-game starts, since AcceptsResultFrom ignores a result
  // reported in any other state.
  WriteableSceneState()->SetValue(SceneStateType::InGame);
  CurrentMiniGame()->Value()->StartInGame();
}

void ApplicationManager::SkipVIP() {
  AdManager::StartInterstitial("VIPNoThanks");
  // Logged before the counter moves, so the failure belongs to the skipped stage and the start to
  // the next one: skipping stage 5 logs a failure of 5 with no pay, then a start of 6.
  AnalyticsUtil::StageFail(playerPrefsManager->StageCount()->Value(), 0, IsVIP()->Value());
  AddStageCount();
  AnalyticsUtil::StageStart(playerPrefsManager->StageCount()->Value());
  CurrentMiniGame()->Value()->StartTitle();
}

// Leaving through this state also makes IsMiniGameActive false, which switches the mini-game's
// object off and returns gravity, contact offset and shadows to their plain values.
void ApplicationManager::GoToUpdateInterior() {
  WriteableSceneState()->SetValue(SceneStateType::UpdateInterior);
}

void ApplicationManager::GoToChangeScannerSkin() {
  WriteableSceneState()->SetValue(SceneStateType::ChangeSkin);
}

void ApplicationManager::EarnPay() {
  playerPrefsManager->AddCoins(MiniGamePay()->Value());
  // Leaving a won (or a lost VIP) result moves the counter on: from now on a quit must not replay
  // the stage and pay it again. The screens after the result still show this stage.
  const SceneStateType state = SceneState()->Value();
  // Has to run while the result state still stands and the counter is unmoved. With stage 7 won, 8
  // is stored as settled while StageCount stays at 7 until InitializeTitle leaves the result. An
  // ordinary defeat stores nothing, because that stage is played again.
  if (state == SceneStateType::ResultVictory || (state == SceneStateType::ResultDefeat && IsVIP()->Value()))
    playerPrefsManager->StoreSettledStageCount(playerPrefsManager->StageCount()->Value() + 1);
}

// Widened before multiplying, so the product is formed in 64 bits: 3 times 1,000,000,000 would not
// fit in 32.
void ApplicationManager::EarnPayWithRewardedAd(std::int32_t multiplier) {
  playerPrefsManager->AddCoins(static_cast<std::int64_t>(multiplier) * MiniGamePay()->Value());
}

void ApplicationManager::EarnDailyReward() {
  playerPrefsManager->AddCoins(DailyRewardAmount()->Value());
}

// The flow methods here move the counter only through this step, one stage at a time; subscribers
// of StageCount see the new value from SetValue.
void ApplicationManager::AddStageCount() {
  const auto stageCount = playerPrefsManager->StageCount();
  stageCount->SetValue(stageCount->Value() + 1);
}

// The nested optional tells two kinds of empty apart: an empty outer one means the service has not
// answered yet, an empty inner one means it answered without a review flow.
engine::Routine ApplicationManager::ShowReviewCoroutine(engine::services::Review* review) {
  using FlowInfo = engine::services::Review::FlowInfo;
  // The service may answer after this routine is gone, so its callbacks share the state. Awaiters
  // are named locals: g++ 12 destroys a suspended co_await's temporaries twice when stopped there.
  auto request = std::make_shared<std::optional<std::optional<FlowInfo>>>();
  review->RequestReviewFlow([request](std::optional<FlowInfo> flow) { *request = flow; });
  // Polls the shared answer instead of resuming from the callback, so an answer given during the
  // request itself is picked up as well.
  engine::wait::Until requested([request] { return request->has_value(); });
  co_await requested;
  // Answered, but with no flow to launch, so the routine ends quietly.
  if (!**request) co_return;
  auto launched = std::make_shared<bool>(false);
  // The three dereferences go through the shared pointer, the outer optional and the inner one;
  // both optionals are known to be filled by now.
  review->LaunchReviewFlow(***request, [launched] { *launched = true; });
  engine::wait::Until finished([launched] { return *launched; });
  co_await finished;
}

}  // namespace Brindle::Managers
