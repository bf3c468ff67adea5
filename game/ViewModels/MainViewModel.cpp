/*
 * Connects the screens' commands to the managers and works out what the reward box holds. Each
 * property or command is requested from the base class under its method's name, together with the
 * code that computes or runs it. Claiming and wearing a reward both switch on the RewardBox value,
 * so they follow the same choice the screens see. The claim grants the content, while wearing only
 * changes the player's chosen skin.
 */
#include "game/ViewModels/MainViewModel.h"

#include "engine/rx/CombineLatest.h"

namespace Brindle::ViewModels {

MainViewModel::ReadOnly<MainViewModel::RewardBoxContent> MainViewModel::RewardBox() {
  return LazyRORPFrom<RewardBoxContent>("RewardBox", [this] {
    // Combines the latest value of the three flags, so a change in one of them re-evaluates the
    // content.
    return engine::rx::CombineLatest(
        CanEarnCoinReward()->AsObservable(), CanEarnScannerSkinReward()->AsObservable(),
        CanEarnCartSkinReward()->AsObservable(), [](bool coins, bool scanner, bool cart) {
          // The order of these tests is the priority: with no coins but both skins available the
          // box holds the scanner, and the claim leaves the cart out.
          if (coins) return RewardBoxContent::Coins;
          if (scanner) return RewardBoxContent::Scanner;
          if (cart) return RewardBoxContent::Cart;
          return RewardBoxContent::None;
        });
  });
}

// The lambda reads applicationManager when the command runs, not when it is requested; the other
// manager commands here do the same.
std::shared_ptr<MainViewModel::Command> MainViewModel::StartCommand() {
  return LazyRC("StartCommand", [this] { applicationManager->StartInGame(); });
}

std::shared_ptr<MainViewModel::Command> MainViewModel::SkipVIPCommand() {
  return LazyRC("SkipVIPCommand", [this] { applicationManager->SkipVIP(); });
}

std::shared_ptr<MainViewModel::Command> MainViewModel::TopCommand() {
  return LazyRC("TopCommand", [this] { applicationManager->InitializeTitle(); });
}

std::shared_ptr<MainViewModel::Command> MainViewModel::GoToSettingCommand() {
  return LazyRC("GoToSettingCommand");
}

std::shared_ptr<MainViewModel::Command> MainViewModel::GoToUpdateInteriorCommand() {
  return LazyRC("GoToUpdateInteriorCommand", [this] { applicationManager->GoToUpdateInterior(); });
}

std::shared_ptr<MainViewModel::Command> MainViewModel::GoToChangeScannerSkinCommand() {
  return LazyRC("GoToChangeScannerSkinCommand", [this] { applicationManager->GoToChangeScannerSkin(); });
}

std::shared_ptr<MainViewModel::Command> MainViewModel::EarnPayCommand() {
  return LazyRC("EarnPayCommand", [this] { applicationManager->EarnPay(); });
}

std::shared_ptr<MainViewModel::CommandOf<std::int32_t>> MainViewModel::EarnPayWithRewardedAdCommand() {
  // The multiplier arrives with each execution. The nullopt stands where the buy commands pass
  // their availability stream, so this one is given no such condition.
  return LazyRC<std::int32_t>(
      "EarnPayWithRewardedAdCommand", std::nullopt,
      [this](const std::int32_t& multiplier) { applicationManager->EarnPayWithRewardedAd(multiplier); });
}

std::shared_ptr<MainViewModel::Command> MainViewModel::AddAcquiredSkinNameCommand() {
  return LazyRC("AddAcquiredSkinNameCommand", [this] { AddAcquiredSkinName(); });
}

std::shared_ptr<MainViewModel::Command> MainViewModel::SetCurrentSkinCommand() {
  return LazyRC("SetCurrentSkinCommand", [this] { SetCurrentSkin(); });
}

std::shared_ptr<MainViewModel::Command> MainViewModel::EarnDailyRewardCommand() {
  return LazyRC("EarnDailyRewardCommand", [this] { applicationManager->EarnDailyReward(); });
}

std::shared_ptr<MainViewModel::CommandOf<bool>> MainViewModel::BuyWallpaperAnywayCommand() {
  // The availability stream is fetched as this method is called, so interiorUpdationLevelManager
  // must be set by then. The flag given on execution goes on to the manager, so coins and ads
  // share one command.
  return LazyRC<bool>(
      "BuyWallpaperAnywayCommand", interiorUpdationLevelManager->CanBuyWallpaperAnyway()->AsObservable(),
      [this](const bool& byRewardedAd) { interiorUpdationLevelManager->UpdateWallpaper(byRewardedAd); });
}

std::shared_ptr<MainViewModel::CommandOf<bool>> MainViewModel::BuyDecorAnywayCommand() {
  // Uses the decor's own stream, so its availability is separate from that of wallpaper and goods.
  return LazyRC<bool>(
      "BuyDecorAnywayCommand", interiorUpdationLevelManager->CanBuyDecorAnyway()->AsObservable(),
      [this](const bool& byRewardedAd) { interiorUpdationLevelManager->UpdateDecor(byRewardedAd); });
}

std::shared_ptr<MainViewModel::CommandOf<bool>> MainViewModel::BuyGoodsAnywayCommand() {
  return LazyRC<bool>(
      "BuyGoodsAnywayCommand", interiorUpdationLevelManager->CanBuyGoodsAnyway()->AsObservable(),
      [this](const bool& byRewardedAd) { interiorUpdationLevelManager->UpdateGoods(byRewardedAd); });
}

// Grants exactly one kind of reward per call, chosen by the box's content at that moment; an empty
// box grants nothing.
void MainViewModel::AddAcquiredSkinName() {
  switch (RewardBox()->Value()) {
    case RewardBoxContent::Coins:
      // The amount is read at the claim rather than stored with the box's content, which only says
      // that it is coins.
      playerPrefsManager->AddCoins(rewardInfoProvider->CoinRewardAmount()->Value());
      break;
    case RewardBoxContent::Scanner:
      // The name is copied before it is passed on, and an empty one is skipped so that no nameless
      // skin is recorded as acquired.
      if (const std::string scanner = rewardScannerSkin->ScannerName()->Value(); !scanner.empty())
        skinPossessionManager->AddAcquiredScannerSkin(scanner);
      break;
    case RewardBoxContent::Cart:
      if (const std::string cart = rewardCartSkin->CartName()->Value(); !cart.empty())
        skinPossessionManager->AddAcquiredCartSkin(cart);
      break;
    case RewardBoxContent::None:
      break;
  }
}

// Changes only the chosen skin and does not record it as acquired; that is left to
// AddAcquiredSkinName.
void MainViewModel::SetCurrentSkin() {
  // The box keeps its content through its claim (the reward values hold until the next stage).
  switch (RewardBox()->Value()) {
    case RewardBoxContent::Scanner:
      // With an empty name the player keeps the scanner skin already chosen.
      if (const std::string scanner = rewardScannerSkin->ScannerName()->Value(); !scanner.empty())
        playerPrefsManager->ScannerSkinName()->SetValue(scanner);
      break;
    case RewardBoxContent::Cart:
      if (const std::string cart = rewardCartSkin->CartName()->Value(); !cart.empty())
        playerPrefsManager->CartSkinName()->SetValue(cart);
      break;
    // Neither has anything to wear, so both skin choices stay as they are.
    case RewardBoxContent::Coins:
    case RewardBoxContent::None:
      break;
  }
}

}  // namespace Brindle::ViewModels
