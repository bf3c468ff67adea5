#include "game/ViewModels/MainViewModel.h"

namespace Brindle::ViewModels {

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
  return LazyRC<bool>(
      "BuyWallpaperAnywayCommand", interiorUpdationLevelManager->CanBuyWallpaperAnyway()->AsObservable(),
      [this](const bool& byRewardedAd) { interiorUpdationLevelManager->UpdateWallpaper(byRewardedAd); });
}

std::shared_ptr<MainViewModel::CommandOf<bool>> MainViewModel::BuyDecorAnywayCommand() {
  return LazyRC<bool>(
      "BuyDecorAnywayCommand", interiorUpdationLevelManager->CanBuyDecorAnyway()->AsObservable(),
      [this](const bool& byRewardedAd) { interiorUpdationLevelManager->UpdateDecor(byRewardedAd); });
}

std::shared_ptr<MainViewModel::CommandOf<bool>> MainViewModel::BuyGoodsAnywayCommand() {
  return LazyRC<bool>(
      "BuyGoodsAnywayCommand", interiorUpdationLevelManager->CanBuyGoodsAnyway()->AsObservable(),
      [this](const bool& byRewardedAd) { interiorUpdationLevelManager->UpdateGoods(byRewardedAd); });
}

void MainViewModel::AddAcquiredSkinName() {
  if (const std::string scanner = rewardScannerSkin->ScannerName()->Value(); !scanner.empty()) {
    skinPossessionManager->AddAcquiredScannerSkin(scanner);
    return;
  }
  if (const std::string cart = rewardCartSkin->CartName()->Value(); !cart.empty()) {
    skinPossessionManager->AddAcquiredCartSkin(cart);
    return;
  }
  playerPrefsManager->AddCoins(rewardInfoProvider->CoinRewardAmount()->Value());
}

void MainViewModel::SetCurrentSkin() {
  if (const std::string scanner = rewardScannerSkin->ScannerName()->Value(); !scanner.empty()) {
    playerPrefsManager->ScannerSkinName()->SetValue(scanner);
    return;
  }
  if (const std::string cart = rewardCartSkin->CartName()->Value(); !cart.empty()) {
    playerPrefsManager->CartSkinName()->SetValue(cart);
  }
}

}  // namespace Brindle::ViewModels
