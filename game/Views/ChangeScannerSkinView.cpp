/*
 * Runs the skin screen from two properties, Type for the tab and ShelfPage for the page. Button
 * handlers only write these; their callbacks then swap the shelves' objects and move the shelf,
 * while CanMoveLeft and CanMoveRight derive the arrows from them. A change of tab also resets the
 * page, so Type drives ShelfPage and not the other way round. The shelf's position is measured
 * from the one recorded in Start, so repeated moves do not add up.
 */
#include "game/Views/ChangeScannerSkinView.h"

#include "engine/rx/CombineLatest.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Views/ScreenContent.h"

namespace Brindle::Views {

namespace {
using Common::Utils::HapticUtil;
using Enums::SceneStateType;
using Enums::SkinType;
}  // namespace

std::shared_ptr<engine::rx::ReactiveProperty<SkinType>> ChangeScannerSkinView::Type() {
  return LazyRP<SkinType>("Type", SkinType::Scanner, [this](const SkinType& type) { OnTypeChanged(type); });
}

std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> ChangeScannerSkinView::ShelfPage() {
  return LazyRP<std::int32_t>("ShelfPage", 0, [this](const std::int32_t& page) { FeedShelf(page); });
}

std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<bool>> ChangeScannerSkinView::CanMoveLeft() {
  return LazyRORPFrom<bool>("CanMoveLeft", [this] {
    return ShelfPage()->AsObservable().Select([](std::int32_t page) { return page > 0; });
  });
}

// Page 0 of the scanner tab is the only case with a page to the right: page 1 is the last one, and
// the cart tab has a single page. Both sources are combined because a change of tab alone can
// change the answer.
std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<bool>> ChangeScannerSkinView::CanMoveRight() {
  return LazyRORPFrom<bool>("CanMoveRight", [this] {
    return engine::rx::CombineLatest(
        ShelfPage()->AsObservable(), Type()->AsObservable(),
        [](std::int32_t page, SkinType type) { return page == 0 && type == SkinType::Scanner; });
  });
}

void ChangeScannerSkinView::Start() {
  // Recorded before the subscriptions, since showing the screen snaps the shelf to this position.
  if (shelf) _initialShelfPosition = shelf->GetTransform().GetPosition();
  ViewModels::MainViewModel& viewModel = *DataContext();
  AddDisposables(
      viewModel.SceneState()
          ->AsObservable()
          .Select([](SceneStateType state) { return state == SceneStateType::ChangeSkin; })
          .DistinctUntilChanged()
          .Subscribe([this](bool visible) {
            ScreenContent::SetVisible(GetGameObject(), visible);
            if (visible) OnShown();
          }),
      viewModel.CanClaimAnyScannerSkinByRewardedAd()->Subscribe(
          [this](bool canClaim) { ScreenContent::SetActive(scannerSkinUnreadBadgeImage, canClaim); }),
      viewModel.CanClaimAnyCartSkinByRewardedAd()->Subscribe(
          [this](bool canClaim) { ScreenContent::SetActive(cartSkinUnreadBadgeImage, canClaim); }),
      CanMoveLeft()->Subscribe([this](bool canMove) { ScreenContent::SetActive(leftButton, canMove); }),
      CanMoveRight()->Subscribe([this](bool canMove) { ScreenContent::SetActive(rightButton, canMove); }));
}

void ChangeScannerSkinView::OnDestroy() {
  _shelfTween.Kill();
  ViewBase::OnDestroy();
}

// Resets shelf and page itself instead of leaving it to OnTypeChanged, because the tab may already
// be the scanner one. The snap comes first, so a return from page 1 to 0 has no distance left to
// slide.
void ChangeScannerSkinView::OnShown() {
  SnapShelf();
  ShelfPage()->SetValue(0);
  Type()->SetValue(SkinType::Scanner);
}

void ChangeScannerSkinView::OnTypeChanged(SkinType type) {
  SnapShelf();
  ShelfPage()->SetValue(0);
  ScreenContent::SetActive(scannersObjects, type == SkinType::Scanner);
  ScreenContent::SetActive(cartsObjects, type == SkinType::Cart);
}

// The target is absolute: page 1 is the initial position plus one feed amount, page 0 the initial
// position itself. A move cut short by a quick second push therefore still ends exactly on a page.
void ChangeScannerSkinView::FeedShelf(std::int32_t page) {
  if (!shelf) return;
  _shelfTween.Kill();
  _shelfTween = engine::tween::Move(shelf->GetTransform(),
                                    _initialShelfPosition + shelfPageFeedAmount * static_cast<float>(page),
                                    ShelfFeedDuration);
}

void ChangeScannerSkinView::SnapShelf() {
  if (!shelf) return;
  // A page move still under way would otherwise carry the shelf off again.
  _shelfTween.Kill();
  shelf->GetTransform().SetPosition(_initialShelfPosition);
}

void ChangeScannerSkinView::OnScannersButtonPushed() {
  Type()->SetValue(SkinType::Scanner);
}

void ChangeScannerSkinView::OnCartsButtonPushed() {
  Type()->SetValue(SkinType::Cart);
}

void ChangeScannerSkinView::OnLeftButtonPushed() {
  // The page is not clamped here; the arrow is active only while the page is above 0.
  ShelfPage()->SetValue(ShelfPage()->Value() - 1);
}

void ChangeScannerSkinView::OnRightButtonPushed() {
  ShelfPage()->SetValue(ShelfPage()->Value() + 1);
}

void ChangeScannerSkinView::OnGoToUpdateInteriorButtonPushed() {
  if (audioManager) audioManager->PlayOK();
  // The two pulses run beside the command, which does not wait for the second one.
  engine::tween::Sequence::Create(GetScene())
      .AppendCallback([] { HapticUtil::Transient(0.8f, 0.3f); })
      .AppendInterval(SecondPulseDelay)
      .AppendCallback([] { HapticUtil::Transient(0.8f, 0.6f); });
  DataContext()->GoToUpdateInteriorCommand()->Execute();
}

void ChangeScannerSkinView::OnBackButtonPushed() {
  if (audioManager) audioManager->PlayBack();
  HapticUtil::Transient(0.8f, 0.0f);
  DataContext()->TopCommand()->Execute();
}

}  // namespace Brindle::Views
