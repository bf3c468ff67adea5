#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/services/AdMediation.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::Managers {

// The game's single door to advertising: starts the mediation service found on the scene, keeps one
// interstitial and one rewarded advertisement loaded (retrying failed loads with a growing wait),
// shows the banner, decides whether an interstitial asked for may show, runs the callbacks of
// rewarded advertisements, pauses the game and its sound while an advertisement covers the screen,
// and logs every advertising event.
class AdManager : public Common::ReactiveBehaviourBase {
 public:
  // The mediation service's application key: BRINDLE_AD_SDK_KEY when set, else the house ads' own.
  static std::string SdkKey();
  // The advertisement units (the house ads' own).
  static constexpr std::string_view InterstitialAdUnitId = "865c0c0b4ab0e063";
  static constexpr std::string_view RewardedAdUnitId = "4b43b0aee35624cd";
  static constexpr std::string_view BannerAdUnitId = "92eb5ffee6ae2fec";
  // Game seconds between load requests made because an advertisement was not ready.
  static constexpr float ReloadInterval = 15;
  // Failed loads wait 2^attempts seconds before the next, with attempts capped here (64 s).
  static constexpr int MaxRetryExponent = 6;

  // Set by the scene author.
  engine::Required<PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<AudioManager> audioManager{this, "audioManager"};

  // The stored seconds between interstitials.
  static float InterstitialInterval();
  // Shows an interstitial when one is ready and the pacing rule allows it.
  static void StartInterstitial(std::string_view adLocationName);
  // Shows a rewarded advertisement: completedCallback runs when the reward is earned,
  // cancelledCallback when it closes without one. Neither runs when none is ready; failedCallback,
  // when given, runs then (within this call) or when the advertisement fails to display.
  static void StartRewardedAd(std::string_view adLocationName, std::function<void()> completedCallback,
                              std::function<void()> cancelledCallback = {},
                              std::function<void()> failedCallback = {});
  // Records the request time and asks the service for an interstitial.
  static void LoadInterstitial();
  // Records the request time and asks the service for a rewarded advertisement.
  static void LoadRewardedAd();
  // Whether an interstitial may show during the second stage in this scene state; a state outside
  // the enumeration raises std::out_of_range.
  static bool InterstitialAllowedInSecondStage(Enums::SceneStateType sceneState);
  // Game seconds a load waits after this many consecutive failures.
  static float RetryDelaySeconds(int failedAttempts);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  using AdFormat = engine::services::AdFormat;
  using AdUnitEvent = engine::services::AdUnitEvent;

  void OnServiceInitialized();
  void Subscribe(AdFormat format, void (*handler)(const AdUnitEvent&));
  static void OnInterstitialEvent(const AdUnitEvent& event);
  static void OnRewardedEvent(const AdUnitEvent& event);
  static void OnBannerEvent(const AdUnitEvent& event);
  // Stops or restarts game time and the sound source around an advertisement on screen.
  static void PauseGame(bool paused);
  // The service of the live manager's scene, or nullptr when there is none.
  static engine::services::AdMediation* Service();
  static float GameTime();

  // The service subscribed to, and the subscriptions to withdraw when this manager goes.
  engine::services::AdMediation* _service = nullptr;
  std::vector<int> _subscriptions;

  // The live manager, whose scene holds the service and whose routines run the delayed loads.
  static inline engine::Ref<AdManager> _instance;
  static inline engine::Ref<PlayerPrefsManager> _playerPrefsManager;
  static inline engine::Ref<ApplicationManager> _applicationManager;
  static inline engine::Ref<AudioManager> _audioManager;
  static inline float _lastInterstitialDisplayed = 0;
  static inline int _interstitialRetryAttempt = 0;
  static inline int _rewardedRetryAttempt = 0;
  static inline std::function<void()> _onRewardedAdCompleted;
  static inline std::function<void()> _onRewardedAdCancelled;
  static inline std::function<void()> _onRewardedAdFailed;
  static inline std::string _lastInterstitialAdLocationName;
  static inline std::string _lastRewardedAdLocationName;
  static inline float _lastInterstitialLoadTried = 0;
  static inline float _lastRewardedAdLoadTried = 0;
};

}  // namespace Brindle::Managers
