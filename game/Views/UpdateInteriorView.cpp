/*
 * Shows the upgrade rows and turns presses into purchases. BindRow ties each row's widgets to one
 * track of the view model, so the labels follow the view model and no button handler writes them.
 * A press goes through PushBuyButton, which either calls Buy at once or waits for a rewarded ad to
 * complete; Buy then plays the feedback and runs the track's command. Row and Track carry what
 * differs between the tracks, so the three share one path.
 */
#include "game/Views/UpdateInteriorView.h"

#include <vector>

#include "engine/rx/CombineLatest.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Managers/AdManager.h"
#include "game/UI/NumberFormat.h"
#include "game/Views/ScreenContent.h"

namespace Brindle::Views {

namespace {
using Common::Utils::HapticUtil;
using Enums::SceneStateType;
constexpr engine::Color Enabled{1, 1, 1, 1};
}  // namespace

std::string UpdateInteriorView::GetCostText(const std::optional<std::int32_t>& cost,
                                            bool canBuyByRewardedAd) {
  // The ad route is tested first, so it wins over a known cost: a cost of 500 with the ad route
  // open still reads FREE. Only after that does a missing cost mean the top level.
  if (canBuyByRewardedAd) return "FREE";
  if (!cost) return "MAX LV.";
  return UI::NumberFormat::Thousands(*cost);
}

void UpdateInteriorView::Start() {
  ViewModels::MainViewModel& viewModel = *DataContext();
  AddDisposables(
      viewModel.SceneState()
          ->AsObservable()
          .Select([](SceneStateType state) { return state == SceneStateType::UpdateInterior; })
          .DistinctUntilChanged()
          .Subscribe([this](bool visible) { ScreenContent::SetVisible(GetGameObject(), visible); }),
      viewModel.CanBuyAnyByCoinFirstTime()->Subscribe([this](bool mustBuyFirst) {
        // Both ways out hide while a first upgrade can be bought with coins, and come back
        // together once the flag turns false.
        ScreenContent::SetActive(goToChangeScannerSkinButton, !mustBuyFirst);
        ScreenContent::SetActive(backButton, !mustBuyFirst);
      }));
  // Row is filled by position, so the order must match its fields; several share a type, and
  // swapping two texts would still compile.
  BindRow({updateWallpaperButton, wallpaperText, wallpaperLevelText, wallpaperCostText, wallpaperBillImage,
           wallpaperPlayAdImage, viewModel.BuyWallpaperAnywayCommand(), viewModel.WallpaperLevel(),
           viewModel.WallpaperCost(), viewModel.CanBuyWallpaperByRewardedAd()});
  BindRow({updateDecorButton, decorText, decorLevelText, decorCostText, decorBillImage, decorPlayAdImage,
           viewModel.BuyDecorAnywayCommand(), viewModel.DecorLevel(), viewModel.DecorCost(),
           viewModel.CanBuyDecorByRewardedAd()});
  BindRow({updateGoodsButton, goodsText, goodsLevelText, goodsCostText, goodsBillImage, goodsPlayAdImage,
           viewModel.BuyGoodsAnywayCommand(), viewModel.GoodsLevel(), viewModel.GoodsCost(),
           viewModel.CanBuyGoodsByRewardedAd()});
}

void UpdateInteriorView::BindRow(const Row& row) {
  // The handlers hold only widgets: a handler holding its own source would keep it alive.
  const auto button = row.button;
  const auto levelText = row.levelText;
  const auto costText = row.costText;
  const auto billImage = row.billImage;
  const auto playAdImage = row.playAdImage;
  const std::vector<engine::Ref<engine::ui::Text>> texts{row.text, row.levelText, row.costText};
  AddDisposables(
      row.command->CanExecute()->Subscribe([this, button, texts](bool canBuy) {
        if (button) button->IsInteractable(canBuy);
        // The face is whatever graphic the inner button targets; the cast gives null for one that
        // is not an Image, and the colour is then left alone.
        if (auto* face = button && button->button
                             ? dynamic_cast<engine::ui::Image*>(button->button->TargetGraphic())
                             : nullptr) {
          face->SetColor(canBuy ? buyableFaceColor : unbuyableFaceColor);
        }
        for (const engine::Ref<engine::ui::Text>& text : texts) {
          if (text) text->SetColor(canBuy ? Enabled : disabledColor);
        }
      }),
      row.level->Subscribe([levelText](std::int32_t level) {
        if (levelText) levelText->SetText("LV." + std::to_string(level));
      }),
      engine::rx::CombineLatest(row.cost->AsObservable(), row.canBuyByRewardedAd->AsObservable(),
                                [](const std::optional<std::int32_t>& cost, bool canBuyByRewardedAd) {
                                  // Runs again when either source changes, since the label depends
                                  // on both.
                                  return GetCostText(cost, canBuyByRewardedAd);
                                })
          .Subscribe([costText](const std::string& text) {
            if (costText) costText->SetText(text);
          }),
      row.canBuyByRewardedAd->Subscribe([billImage, playAdImage](bool canBuyByRewardedAd) {
        ScreenContent::SetActive(billImage, !canBuyByRewardedAd);
        ScreenContent::SetActive(playAdImage, canBuyByRewardedAd);
      }));
}

// The three buy handlers differ only in the Track they pass: an ad name and two member pointers,
// which are called on the view model at the time of use.
void UpdateInteriorView::OnUpdateWallpaperButtonPushed() {
  PushBuyButton({"Wallpaper", &ViewModels::MainViewModel::CanBuyWallpaperByRewardedAd,
                 &ViewModels::MainViewModel::BuyWallpaperAnywayCommand});
}

void UpdateInteriorView::OnUpdateDecorButtonPushed() {
  PushBuyButton({"Decor", &ViewModels::MainViewModel::CanBuyDecorByRewardedAd,
                 &ViewModels::MainViewModel::BuyDecorAnywayCommand});
}

void UpdateInteriorView::OnUpdateGoodsButtonPushed() {
  PushBuyButton({"Goods", &ViewModels::MainViewModel::CanBuyGoodsByRewardedAd,
                 &ViewModels::MainViewModel::BuyGoodsAnywayCommand});
}

void UpdateInteriorView::PushBuyButton(const Track& track) {
  if (!(DataContext()->*track.canBuyByRewardedAd)()->Value()) {
    Buy(track);
    return;
  }
  // On this route Buy runs only from the callback, and only if the view still exists, as the ad
  // can outlast it.
  Managers::AdManager::StartRewardedAd(track.adLocationName,
                                       [self = engine::Ref<UpdateInteriorView>(this), track] {
                                         if (self) self->Buy(track);
                                       });
}

void UpdateInteriorView::Buy(const Track& track) {
  if (audioManager) audioManager->PlayUpdating();
  // Two pulses, at 0 and 0.1 seconds. The callbacks capture nothing, so they do not depend on this
  // view.
  engine::tween::Sequence::Create(GetScene())
      .AppendCallback([] { HapticUtil::Transient(0.8f, 0.3f); })
      .AppendInterval(SecondPulseDelay)
      .AppendCallback([] { HapticUtil::Transient(0.8f, 0.6f); });
  // The ad flag is read here, after any ad, so the command gets its value at the time of purchase.
  ViewModels::MainViewModel& viewModel = *DataContext();
  (viewModel.*track.command)()->Execute((viewModel.*track.canBuyByRewardedAd)()->Value());
}

void UpdateInteriorView::OnGoToChangeScannerSkinButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  HapticUtil::Transient(0.8f, 0.8f);
  DataContext()->GoToChangeScannerSkinCommand()->Execute();
}

void UpdateInteriorView::OnBackButtonPushed() {
  if (audioManager) audioManager->PlayBack();
  HapticUtil::Transient(0.8f, 0.0f);
  DataContext()->TopCommand()->Execute();
}

}  // namespace Brindle::Views
