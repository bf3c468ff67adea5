#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Common/Structs/Fraction.h"
#include "game/Enums/MiniGameStateType.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Providers/RewardInfoProvider.h"

namespace engine::services {
class Review;
}

namespace Brindle::MiniGames {
class MiniGameManagerBase;
}

namespace Brindle::Managers {

// The root of the game's flow: owns the scene state, derives the current stage's mini-game from the
// stored stage counter, moves between title, play, result, reward, daily reward, skin and interior
// screens, advances the counter, pays coins, asks for advertisements at fixed places, and applies the
// current mini-game's physics and lighting settings to the scene.
class ApplicationManager : public Common::ReactiveBehaviourBase {
 public:
  template <class T>
  using ReadOnly = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;

  // Set by the scene author.
  engine::Required<PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<MasterDataManager> masterDataManager{this, "masterDataManager"};
  engine::Required<InteriorUpdationLevelManager> interiorUpdationLevelManager{this,
                                                                              "interiorUpdationLevelManager"};
  engine::Required<AudioManager> audioManager{this, "audioManager"};
  engine::Required<Providers::RewardInfoProvider> rewardInfoProvider{this, "rewardInfoProvider"};
  // Set by the store and skin builders; absent in a scene built without those parts.
  engine::Ref<engine::render::Light> mainLight;
  engine::Ref<engine::GameObject> interiorUpdationObjects;
  engine::Ref<engine::GameObject> changeSkinObjects;
  std::vector<engine::Ref<MiniGames::MiniGameManagerBase>> miniGameManagers;
  // The application's version string, which the store's version marker is made from.
  std::string appVersion;

  // The screen or phase the game is in.
  ReadOnly<Enums::SceneStateType> SceneState();
  // The mini-game kind of the current stage.
  ReadOnly<Enums::MiniGameStateType> MiniGameState();
  // False while the skin or the interior screen is open.
  ReadOnly<bool> IsMiniGameActive();
  // The day of the current stage.
  ReadOnly<std::int32_t> DayCount();
  // Which of the day's customer stages the current one is; complete on the last.
  ReadOnly<Common::Structs::Fraction> HumanCountFraction();
  // The first manager that plays the current stage's kind.
  ReadOnly<MiniGames::MiniGameManagerBase*> CurrentMiniGame();
  // The pay, stars and VIP flag of the current mini-game only.
  ReadOnly<std::int32_t> MiniGamePay();
  ReadOnly<std::int32_t> StarCount();
  ReadOnly<bool> IsVIP();
  // Whether sound plays; every launch starts with it on.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> IsAudioActive();
  // The coins of the current stage's daily reward.
  ReadOnly<std::int32_t> DailyRewardAmount();

  // Leaves the current screen: to a reward, the interior screen or the title.
  void InitializeTitle();
  // Starts the current stage.
  void StartInGame();
  // Skips a VIP stage without playing it.
  void SkipVIP();
  // Opens the interior upgrade screen.
  void GoToUpdateInterior();
  // Opens the skin screen.
  void GoToChangeScannerSkin();
  // Adds the stage pay to the stored coins; a stage that its result's leaving moves past is settled
  // in the store at once, so the next launch starts after it.
  void EarnPay();
  // Adds multiplier times the stage pay to the stored coins.
  void EarnPayWithRewardedAd(std::int32_t multiplier);
  // Adds the daily reward to the stored coins.
  void EarnDailyReward();

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::shared_ptr<engine::rx::ReactiveProperty<Enums::SceneStateType>> WriteableSceneState();
  // A property following getter(current mini-game), resubscribed whenever the current one changes.
  template <class T>
  ReadOnly<T> FollowCurrent(std::string_view propertyName,
                            ReadOnly<T> (MiniGames::MiniGameManagerBase::*getter)());
  void SubscribeMiniGameEvents();
  void MakeSceneSettingSubscriptions();
  // Whether an event of manager may move the flow: only the current mini-game's, while in play.
  bool AcceptsResultFrom(MiniGames::MiniGameManagerBase& manager, std::string_view event);
  void OnVictoried(MiniGames::MiniGameManagerBase& manager);
  void OnDefeated(MiniGames::MiniGameManagerBase& manager);
  void OnContinued(MiniGames::MiniGameManagerBase& manager);
  void AddStageCount();
  static engine::Routine ShowReviewCoroutine(engine::services::Review* review);

  engine::Vector3 _initialGravity{0, -9.81f, 0};
};

}  // namespace Brindle::Managers
