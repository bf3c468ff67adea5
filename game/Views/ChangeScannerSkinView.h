#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/Common/ViewBase.h"
#include "game/Enums/SkinType.h"
#include "game/Managers/AudioManager.h"
#include "game/ViewModels/MainViewModel.h"

namespace Brindle::Views {

// The skin screen: tabs between the scanner and the cart shelf, arrows paging the scanner shelf,
// badges on the tabs while a reached skin can still be claimed, and the ways out to the interior
// screen and back to the title. Opening it always shows the scanner tab on its first page.
class ChangeScannerSkinView : public Common::ViewBase<ViewModels::MainViewModel> {
 public:
  // Seconds the shelf takes to move one page.
  static constexpr float ShelfFeedDuration = 0.2f;
  // Seconds between the two pulses of the to-interior button.
  static constexpr float SecondPulseDelay = 0.1f;

  // Set by the scene author.
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<engine::GameObject> shelf{this, "shelf"};
  engine::Vector3 shelfPageFeedAmount{0, 0, 0};
  engine::Required<engine::GameObject> scannerSkinUnreadBadgeImage{this, "scannerSkinUnreadBadgeImage"};
  engine::Required<engine::GameObject> cartSkinUnreadBadgeImage{this, "cartSkinUnreadBadgeImage"};
  engine::Required<engine::ui::Button> leftButton{this, "leftButton"};
  engine::Required<engine::ui::Button> rightButton{this, "rightButton"};
  std::vector<engine::Ref<engine::GameObject>> scannersObjects;
  std::vector<engine::Ref<engine::GameObject>> cartsObjects;

  // The tab shown.
  std::shared_ptr<engine::rx::ReactiveProperty<Enums::SkinType>> Type();
  // The page of the shelf shown: 0 or, on the scanner tab, 1.
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> ShelfPage();
  // Whether a page lies to the left.
  std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<bool>> CanMoveLeft();
  // Whether a page lies to the right.
  std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<bool>> CanMoveRight();

  // Button handlers.
  void OnScannersButtonPushed();
  void OnCartsButtonPushed();
  void OnLeftButtonPushed();
  void OnRightButtonPushed();
  void OnGoToUpdateInteriorButtonPushed();
  void OnBackButtonPushed();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnShown();
  void OnTypeChanged(Enums::SkinType type);
  void FeedShelf(std::int32_t page);
  void SnapShelf();

  engine::Vector3 _initialShelfPosition{0, 0, 0};
  engine::tween::Tween _shelfTween;
};

}  // namespace Brindle::Views
