#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/rx/Command.h"
#include "engine/rx/IReadOnlyReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common/ViewBase.h"
#include "game/Managers/AudioManager.h"
#include "game/UI/RewardedAdButton.h"
#include "game/ViewModels/MainViewModel.h"

namespace Brindle::Views {

// The supermarket upgrade screen: one row per track (wallpaper, decor, goods) with its level and the
// price of the next level, paid in coins or, when the player cannot pay, by watching a rewarded ad.
// A player who can afford a first upgrade has no way out but buying one.
class UpdateInteriorView : public Common::ViewBase<ViewModels::MainViewModel> {
 public:
  // Seconds between the two haptic pulses of a purchase.
  static constexpr float SecondPulseDelay = 0.1f;

  // Set by the scene author.
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::ui::Button> goToChangeScannerSkinButton{this, "goToChangeScannerSkinButton"};
  engine::Required<engine::ui::Button> backButton{this, "backButton"};
  engine::Required<UI::RewardedAdButton> updateWallpaperButton{this, "updateWallpaperButton"};
  engine::Required<UI::RewardedAdButton> updateDecorButton{this, "updateDecorButton"};
  engine::Required<UI::RewardedAdButton> updateGoodsButton{this, "updateGoodsButton"};
  engine::Required<engine::ui::Text> wallpaperText{this, "wallpaperText"};
  engine::Required<engine::ui::Text> decorText{this, "decorText"};
  engine::Required<engine::ui::Text> goodsText{this, "goodsText"};
  engine::Required<engine::ui::Text> wallpaperLevelText{this, "wallpaperLevelText"};
  engine::Required<engine::ui::Text> decorLevelText{this, "decorLevelText"};
  engine::Required<engine::ui::Text> goodsLevelText{this, "goodsLevelText"};
  engine::Required<engine::ui::Text> wallpaperCostText{this, "wallpaperCostText"};
  engine::Required<engine::ui::Text> decorCostText{this, "decorCostText"};
  engine::Required<engine::ui::Text> goodsCostText{this, "goodsCostText"};
  engine::Required<engine::GameObject> wallpaperBillImage{this, "wallpaperBillImage"};
  engine::Required<engine::GameObject> decorBillImage{this, "decorBillImage"};
  engine::Required<engine::GameObject> goodsBillImage{this, "goodsBillImage"};
  engine::Required<engine::GameObject> wallpaperPlayAdImage{this, "wallpaperPlayAdImage"};
  engine::Required<engine::GameObject> decorPlayAdImage{this, "decorPlayAdImage"};
  engine::Required<engine::GameObject> goodsPlayAdImage{this, "goodsPlayAdImage"};
  engine::Color disabledColor{0.6f, 0.6f, 0.6f, 1};
  // The buy buttons' faces: bright while the level can be bought now, grey while it cannot (too dear,
  // no ad to watch, or the track at its top level).
  engine::Color buyableFaceColor{0.33f, 0.80f, 0.32f, 1};
  engine::Color unbuyableFaceColor{0.45f, 0.44f, 0.52f, 1};

  // The price label of a row: "FREE" while the ad route is open, "MAX LV." without a next level,
  // otherwise the cost with thousands separators.
  static std::string GetCostText(const std::optional<std::int32_t>& cost, bool canBuyByRewardedAd);

  // Button handlers.
  void OnUpdateWallpaperButtonPushed();
  void OnUpdateDecorButtonPushed();
  void OnUpdateGoodsButtonPushed();
  void OnGoToChangeScannerSkinButtonPushed();
  void OnBackButtonPushed();

 protected:
  void Start() override;

 private:
  using BuyCommand = engine::rx::Command<bool>;
  template <class T>
  using ReadOnly = ViewModels::MainViewModel::ReadOnly<T>;

  // The widgets of one row and the view model members it shows.
  struct Row {
    engine::Ref<UI::RewardedAdButton> button;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> costText;
    engine::Ref<engine::GameObject> billImage;
    engine::Ref<engine::GameObject> playAdImage;
    std::shared_ptr<BuyCommand> command;
    ReadOnly<std::int32_t> level;
    ReadOnly<std::optional<std::int32_t>> cost;
    ReadOnly<bool> canBuyByRewardedAd;
  };

  void BindRow(const Row& row);

  // How a row reaches its track in the view model; members, so a pending ad holds no view model object.
  struct Track {
    std::string_view adLocationName;
    ReadOnly<bool> (ViewModels::MainViewModel::*canBuyByRewardedAd)();
    std::shared_ptr<BuyCommand> (ViewModels::MainViewModel::*command)();
  };

  void PushBuyButton(const Track& track);
  void Buy(const Track& track);
};

}  // namespace Brindle::Views
