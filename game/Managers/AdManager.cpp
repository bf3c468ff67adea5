/*
 * Requests, shows and reloads full-screen ads through the mediation service the scene provides,
 * and answers that service's events. Start resets the shared static state and initializes the
 * service; when that calls back, the formats are subscribed, the first ads loaded and the banner
 * shown. StartInterstitial and StartRewardedAd check readiness, and the former also pacing, then
 * store what the event handlers need later. A failed load schedules another, and closing an ad or
 * failing to display it requests the next. With no live manager the static calls find no service,
 * so requests end with a warning.
 */
#include "game/Managers/AdManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Common/Utils/AnalyticsUtil.h"

namespace Brindle::Managers {

namespace {

using Common::Utils::AnalyticsUtil;
using engine::services::AdEventKind;
using Enums::SceneStateType;

std::string InterstitialUnit() {
  return std::string(AdManager::InterstitialAdUnitId);
}
std::string RewardedUnit() {
  return std::string(AdManager::RewardedAdUnitId);
}
std::string BannerUnit() {
  return std::string(AdManager::BannerAdUnitId);
}

}  // namespace

// The static reference can outlast the manager it points to, so it is tested on each read, and a
// missing manager raises std::logic_error instead of yielding some default interval.
float AdManager::InterstitialInterval() {
  if (!_playerPrefsManager) throw std::logic_error("AdManager: the player prefs manager is gone");
  return static_cast<float>(_playerPrefsManager->InterstitialAdInterval()->Value());
}

void AdManager::StartInterstitial(std::string_view adLocationName) {
  engine::services::AdMediation* service = Service();
  if (!service) {
    engine::Log::Warning("AdManager: an interstitial was asked for with no advertising manager running");
    return;
  }
  // An ad that is not ready is not queued: the request ends here and at most starts a load for a
  // later one. More than 15 s must have passed since the last load request, so after a load at 100
  // a request at 110 starts none and one at 116 does.
  if (!service->IsReady(AdFormat::Interstitial, InterstitialUnit())) {
    AnalyticsUtil::InterstitialNotReady();
    if (GameTime() - _lastInterstitialLoadTried > ReloadInterval) LoadInterstitial();
    return;
  }
  const std::int32_t stageCount = _playerPrefsManager->StageCount()->Value();
  // No interstitial ever interrupts the first stage.
  if (stageCount == 1) return;
  // From the third stage on only the interval below limits a ready interstitial; in the second the
  // scene state has a say as well.
  if (stageCount == 2) {
    if (!_applicationManager) throw std::logic_error("AdManager: the application manager is gone");
    if (!InterstitialAllowedInSecondStage(_applicationManager->SceneState()->Value())) return;
  }
  if (GameTime() - _lastInterstitialDisplayed < InterstitialInterval()) return;
  // Kept because the Displayed and Hidden events come later and take the location they log from
  // here.
  _lastInterstitialAdLocationName = std::string(adLocationName);
  service->Show(AdFormat::Interstitial, InterstitialUnit());
}

// Both early exits leave the stored callbacks alone, so a request that fails here does not disturb
// those of an earlier one. They call failedCallback directly, before this method returns.
void AdManager::StartRewardedAd(std::string_view adLocationName, std::function<void()> completedCallback,
                                std::function<void()> cancelledCallback,
                                std::function<void()> failedCallback) {
  engine::services::AdMediation* service = Service();
  if (!service) {
    engine::Log::Warning("AdManager: a rewarded ad was asked for with no advertising manager running");
    if (failedCallback) failedCallback();
    return;
  }
  if (!service->IsReady(AdFormat::Rewarded, RewardedUnit())) {
    AnalyticsUtil::RewardedAdNotReady();
    if (GameTime() - _lastRewardedAdLoadTried > ReloadInterval) LoadRewardedAd();
    if (failedCallback) failedCallback();
    return;
  }
  // Stored only once the ad is known to be ready, and before Show, so an event raised while Show
  // runs already finds the callbacks of this request.
  _onRewardedAdCompleted = std::move(completedCallback);
  _onRewardedAdCancelled = cancelledCallback ? std::move(cancelledCallback) : [] {};
  _onRewardedAdFailed = std::move(failedCallback);
  _lastRewardedAdLocationName = std::string(adLocationName);
  service->Show(AdFormat::Rewarded, RewardedUnit());
}

void AdManager::LoadInterstitial() {
  engine::services::AdMediation* service = Service();
  if (!service) return;
  // Noted for retries and reloads too, so each of them restarts the 15 s wait that
  // StartInterstitial applies.
  _lastInterstitialLoadTried = GameTime();
  service->Load(AdFormat::Interstitial, InterstitialUnit());
}

void AdManager::LoadRewardedAd() {
  engine::services::AdMediation* service = Service();
  if (!service) return;
  _lastRewardedAdLoadTried = GameTime();
  service->Load(AdFormat::Rewarded, RewardedUnit());
}

// Only play and its two result screens qualify. The switch has no default, so a number matching no
// enumerator falls out of it and reaches the throw.
bool AdManager::InterstitialAllowedInSecondStage(SceneStateType sceneState) {
  switch (sceneState) {
    case SceneStateType::InGame:
    case SceneStateType::ResultDefeat:
    case SceneStateType::ResultVictory:
      return true;
    case SceneStateType::Title:
    case SceneStateType::RewardSkin:
    case SceneStateType::RewardItem:
    case SceneStateType::DailyReward:
    case SceneStateType::ChangeSkin:
    case SceneStateType::UpdateInterior:
      return false;
  }
  throw std::out_of_range("sceneState " + std::to_string(static_cast<std::int32_t>(sceneState)) +
                          " is not a scene state");
}

// One failure gives 2 s and three give 8 s; from six on the exponent stays at 6, which holds the
// wait at 64 s.
float AdManager::RetryDelaySeconds(int failedAttempts) {
  return std::exp2(static_cast<float>(std::min(MaxRetryExponent, failedAttempts)));
}

void AdManager::Start() {
  // Service() and GameTime() reach the scene through _instance, so it must be set before the
  // service can call back and start the first loads.
  _instance = this;
  _playerPrefsManager = playerPrefsManager;
  _applicationManager = applicationManager;
  _audioManager = audioManager;
  // The static state belongs to one run of the game; a new manager starts it afresh.
  _lastInterstitialDisplayed = 0;
  _interstitialRetryAttempt = 0;
  _rewardedRetryAttempt = 0;
  _onRewardedAdCompleted = {};
  _onRewardedAdCancelled = {};
  _onRewardedAdFailed = {};
  _lastInterstitialAdLocationName.clear();
  _lastRewardedAdLocationName.clear();
  _lastInterstitialLoadTried = 0;
  _lastRewardedAdLoadTried = 0;

  _service = &GetScene().Locate<engine::services::AdMediation>();
  _service->SetSdkKey(SdkKey());
  _service->SetMuted(false);
  // Comes last because the callback relies on _service and the state reset above, and might run
  // during this very call. The Ref turns a callback that arrives after the manager is gone into a
  // no-op.
  _service->Initialize([self = engine::Ref<AdManager>(this)] {
    if (self) self->OnServiceInitialized();
  });
}

std::string AdManager::SdkKey() {
  // A setting rather than a constant in the code, so a real key never has to be committed.
  if (const char* configured = std::getenv("BRINDLE_AD_SDK_KEY"); configured && *configured)
    return configured;
  return "BrindleMart-HouseAds-Desktop-c9806b50256d1db257f9a00beb308996f970c9964b579dc552e4d0e77";
}

void AdManager::OnDestroy() {
  // Withdraw only from the service still provided: one taken back may be gone already.
  if (_service && GetScene().TryLocate<engine::services::AdMediation>() == _service) {
    for (const int id : _subscriptions) _service->Unsubscribe(id);
  }
  _subscriptions.clear();
  _service = nullptr;
  // If a newer manager has already run Start, the instance and callbacks are its own and must
  // stay.
  if (_instance == this) {
    // The callbacks may hold objects of this scene.
    _onRewardedAdCompleted = {};
    _onRewardedAdCancelled = {};
    _onRewardedAdFailed = {};
    _instance = nullptr;
  }
  ReactiveBehaviourBase::OnDestroy();
}

void AdManager::OnServiceInitialized() {
  // Subscribing comes before the load request, so the outcome of that load cannot arrive unheard.
  Subscribe(AdFormat::Interstitial, &AdManager::OnInterstitialEvent);
  LoadInterstitial();
  Subscribe(AdFormat::Rewarded, &AdManager::OnRewardedEvent);
  LoadRewardedAd();
  Subscribe(AdFormat::Banner, &AdManager::OnBannerEvent);
  _service->CreateBanner(BannerUnit(), engine::services::BannerPosition::BottomCenter);
  _service->SetBannerBackgroundColor(BannerUnit(), engine::Color{0, 0, 0, 0});
  _service->ShowBanner(BannerUnit());
}

// The handlers are static functions working on the shared state. The Ref test drops events once
// this manager is gone, and the stored id lets OnDestroy withdraw the subscription.
void AdManager::Subscribe(AdFormat format, void (*handler)(const AdUnitEvent&)) {
  _subscriptions.push_back(
      _service->Subscribe(format, [self = engine::Ref<AdManager>(this), handler](const AdUnitEvent& event) {
        if (self) handler(event);
      }));
}

void AdManager::OnInterstitialEvent(const AdUnitEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
      _interstitialRetryAttempt = 0;
      break;
    case AdEventKind::LoadFailed:
      // Counted before the delay is worked out, so the first failure waits 2 s rather than 1 s. A
      // successful load sets the count back to zero.
      ++_interstitialRetryAttempt;
      if (_instance)
        _instance->DelayCoroutine(RetryDelaySeconds(_interstitialRetryAttempt), [] { LoadInterstitial(); });
      break;
    case AdEventKind::Displayed:
      AnalyticsUtil::InterstitialDisplayed(_lastInterstitialAdLocationName, event.unitId);
      PauseGame(true);
      break;
    case AdEventKind::DisplayFailed:
      AnalyticsUtil::InterstitialFailedToDisplay(event.unitId, event.errorCode);
      LoadInterstitial();
      break;
    case AdEventKind::Clicked:
      AnalyticsUtil::InterstitialClicked(event.unitId);
      break;
    case AdEventKind::Hidden:
      AnalyticsUtil::InterstitialHidden(_lastInterstitialAdLocationName, event.unitId);
      PauseGame(false);
      LoadInterstitial();
      // Pacing counts from the closing of the ad, not its opening: closed at 200 with an interval
      // of 30, requests before 230 are turned down.
      _lastInterstitialDisplayed = GameTime();
      break;
    case AdEventKind::RewardReceived:
      break;
  }
}

void AdManager::OnRewardedEvent(const AdUnitEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded:
      _rewardedRetryAttempt = 0;
      break;
    case AdEventKind::LoadFailed:
      ++_rewardedRetryAttempt;
      if (_instance)
        _instance->DelayCoroutine(RetryDelaySeconds(_rewardedRetryAttempt), [] { LoadRewardedAd(); });
      break;
    case AdEventKind::Displayed:
      AnalyticsUtil::RewardedAdDisplayed(_lastRewardedAdLocationName, event.unitId);
      PauseGame(true);
      break;
    case AdEventKind::DisplayFailed: {
      // The completion and cancellation stay stored until the next request replaces them.
      AnalyticsUtil::RewardedAdFailedToDisplay(event.unitId, event.errorCode);
      LoadRewardedAd();
      std::function<void()> failed = std::exchange(_onRewardedAdFailed, {});
      if (failed) failed();
      break;
    }
    case AdEventKind::Clicked:
      AnalyticsUtil::RewardedAdClicked(event.unitId);
      break;
    case AdEventKind::RewardReceived: {
      AnalyticsUtil::RewardedAdReceivedReward(_lastRewardedAdLocationName, event.unitId);
      // Taken out before the call, so a callback that asks for another advertisement keeps its own.
      std::function<void()> completed = std::exchange(_onRewardedAdCompleted, {});
      // With the cancellation cleared, the Hidden event that follows a reward has nothing left to
      // call, so one ad does not report both a reward and a cancellation.
      _onRewardedAdCancelled = {};
      _onRewardedAdFailed = {};
      if (completed) completed();
      break;
    }
    case AdEventKind::Hidden: {
      PauseGame(false);
      LoadRewardedAd();
      std::function<void()> cancelled = std::exchange(_onRewardedAdCancelled, {});
      _onRewardedAdCompleted = {};
      _onRewardedAdFailed = {};
      if (cancelled) cancelled();
      // Closing a rewarded ad restarts the interstitial interval too, so an interstitial does not
      // follow right behind it.
      _lastInterstitialDisplayed = GameTime();
      break;
    }
  }
}

void AdManager::OnBannerEvent(const AdUnitEvent& event) {
  if (event.kind == AdEventKind::Clicked) AnalyticsUtil::BannerClicked(event.unitId);
}

void AdManager::PauseGame(bool paused) {
  // Resuming writes a scale of 1 instead of restoring a remembered value.
  if (_instance) _instance->GetScene().GetTime().SetTimeScale(paused ? 0.0f : 1.0f);
  if (_audioManager) _audioManager->SetIsPaused(paused);
}

engine::services::AdMediation* AdManager::Service() {
  // Looked up on each call rather than read from _service, since the scene may have stopped
  // providing it.
  if (!_instance) return nullptr;
  return _instance->GetScene().TryLocate<engine::services::AdMediation>();
}

float AdManager::GameTime() {
  // Reads 0 when no manager is live, the same value Start gives the stored times.
  return _instance ? _instance->GetTime().time() : 0.0f;
}

}  // namespace Brindle::Managers
