#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Behaviours/SwitchCartSkinBehaviour.h"
#include "game/Behaviours/SwitchScannerSkinBehaviour.h"
#include "game/Common/Structs/Fraction.h"
#include "game/Common/ViewModelBase.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Managers/SkinPossessionManager.h"
#include "game/Providers/RewardInfoProvider.h"

namespace Brindle::ViewModels {

// The one view model every screen binds to: the values they show and the commands their buttons run.
class MainViewModel : public Common::ViewModelBase {
 public:
  template <class T>
  using ReadOnly = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;
  using Fraction = Common::Structs::Fraction;

  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<Managers::PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<Managers::SkinPossessionManager> skinPossessionManager{this, "skinPossessionManager"};
  engine::Required<Managers::InteriorUpdationLevelManager> interiorUpdationLevelManager{
      this, "interiorUpdationLevelManager"};
  engine::Required<Providers::RewardInfoProvider> rewardInfoProvider{this, "rewardInfoProvider"};
  engine::Required<Behaviours::SwitchScannerSkinBehaviour> rewardScannerSkin{this, "rewardScannerSkin"};
  engine::Required<Behaviours::SwitchCartSkinBehaviour> rewardCartSkin{this, "rewardCartSkin"};

  // Values, each the source's own property object.
  ReadOnly<std::string> MasterDataName() { return playerPrefsManager->MasterDataName(); }
  ReadOnly<Enums::SceneStateType> SceneState() { return applicationManager->SceneState(); }
  ReadOnly<std::int32_t> CoinCount() { return interiorUpdationLevelManager->CoinCount(); }
  ReadOnly<std::int32_t> MiniGamePay() { return applicationManager->MiniGamePay(); }
  ReadOnly<std::int32_t> DailyRewardAmount() { return applicationManager->DailyRewardAmount(); }
  ReadOnly<std::int32_t> StarCount() { return applicationManager->StarCount(); }
  ReadOnly<std::int32_t> DayCount() { return applicationManager->DayCount(); }
  ReadOnly<Fraction> DailyHumanCountFraction() { return applicationManager->HumanCountFraction(); }
  ReadOnly<bool> IsVIP() { return applicationManager->IsVIP(); }
  ReadOnly<std::int32_t> WallpaperLevel() { return interiorUpdationLevelManager->WallpaperLevel(); }
  ReadOnly<std::int32_t> DecorLevel() { return interiorUpdationLevelManager->DecorLevel(); }
  ReadOnly<std::int32_t> GoodsLevel() { return interiorUpdationLevelManager->GoodsLevel(); }
  ReadOnly<std::optional<std::int32_t>> WallpaperCost() {
    return interiorUpdationLevelManager->WallpaperCost();
  }
  ReadOnly<std::optional<std::int32_t>> DecorCost() { return interiorUpdationLevelManager->DecorCost(); }
  ReadOnly<std::optional<std::int32_t>> GoodsCost() { return interiorUpdationLevelManager->GoodsCost(); }
  ReadOnly<bool> CanBuyAnyByCoin() { return interiorUpdationLevelManager->CanBuyAnyByCoin(); }
  ReadOnly<bool> CanBuyAnyByCoinFirstTime() {
    return interiorUpdationLevelManager->CanBuyAnyByCoinFirstTime();
  }
  ReadOnly<bool> CanBuyWallpaperByRewardedAd() {
    return interiorUpdationLevelManager->CanBuyWallpaperByRewardedAd();
  }
  ReadOnly<bool> CanBuyDecorByRewardedAd() { return interiorUpdationLevelManager->CanBuyDecorByRewardedAd(); }
  ReadOnly<bool> CanBuyGoodsByRewardedAd() { return interiorUpdationLevelManager->CanBuyGoodsByRewardedAd(); }
  ReadOnly<bool> CanClaimAnySkinByRewardedAd() {
    return skinPossessionManager->CanClaimAnySkinByRewardedAd();
  }
  ReadOnly<bool> CanClaimAnyScannerSkinByRewardedAd() {
    return skinPossessionManager->CanClaimAnyScannerSkinByRewardedAd();
  }
  ReadOnly<bool> CanClaimAnyCartSkinByRewardedAd() {
    return skinPossessionManager->CanClaimAnyCartSkinByRewardedAd();
  }
  ReadOnly<std::optional<Fraction>> SkinRewardProgression() {
    return rewardInfoProvider->ScannerSkinRewardProgression();
  }
  ReadOnly<bool> CanEarnCoinReward() { return rewardInfoProvider->CanEarnCoinReward(); }
  ReadOnly<std::int32_t> CoinRewardAmount() { return rewardInfoProvider->CoinRewardAmount(); }
  ReadOnly<bool> CanEarnScannerSkinReward() { return rewardInfoProvider->CanEarnScannerSkinReward(); }
  ReadOnly<bool> CanEarnCartSkinReward() { return rewardInfoProvider->CanEarnCartSkinReward(); }
  // What the reward box holds, which is what its claim grants: coins first, else a new scanner, else a
  // new cart.
  enum class RewardBoxContent { None, Coins, Scanner, Cart };
  ReadOnly<RewardBoxContent> RewardBox();
  // Writing it switches all sound on or off.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> IsAudioOn() {
    return applicationManager->IsAudioActive();
  }

  // Commands executed by the screens' buttons.
  std::shared_ptr<Command> StartCommand();
  std::shared_ptr<Command> SkipVIPCommand();
  std::shared_ptr<Command> TopCommand();
  // Does nothing here; the screens decide what a settings press shows.
  std::shared_ptr<Command> GoToSettingCommand();
  std::shared_ptr<Command> GoToUpdateInteriorCommand();
  std::shared_ptr<Command> GoToChangeScannerSkinCommand();
  std::shared_ptr<Command> EarnPayCommand();
  std::shared_ptr<CommandOf<std::int32_t>> EarnPayWithRewardedAdCommand();
  // Claims what the reward box holds: the coins, or the scanner or cart skin on its display.
  std::shared_ptr<Command> AddAcquiredSkinNameCommand();
  // Wears the skin the box held.
  std::shared_ptr<Command> SetCurrentSkinCommand();
  std::shared_ptr<Command> EarnDailyRewardCommand();
  // Buy the next interior level; the parameter is whether it is paid by a rewarded ad.
  std::shared_ptr<CommandOf<bool>> BuyWallpaperAnywayCommand();
  std::shared_ptr<CommandOf<bool>> BuyDecorAnywayCommand();
  std::shared_ptr<CommandOf<bool>> BuyGoodsAnywayCommand();

 private:
  void AddAcquiredSkinName();
  void SetCurrentSkin();
};

}  // namespace Brindle::ViewModels
