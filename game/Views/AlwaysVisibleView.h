#pragma once

#include <string>

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Common/ViewBase.h"
#include "game/MessageArgs/ShowPraiseMessageArgs.h"
#include "game/ViewModels/MainViewModel.h"

namespace Brindle::Views {

// The overlay over every screen: the coin counter, which counts towards the stored coins with a
// light tick while it rises, and the praise texts that float up and fade.
class AlwaysVisibleView : public Common::ViewBase<ViewModels::MainViewModel> {
 public:
  // Set by the scene author.
  engine::Required<engine::GameObject> coinCountObject{this, "coinCountObject"};
  // A text object; each praise is a copy of it.
  engine::Template praisePrefab;

  // The coin count as shown.
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> DoToCoinCount();
  // The counter's text: the first text under the coin counter.
  engine::ui::Text* CoinCountText();

  // Pops up a praise text.
  void OnShowPraise(const MessageArgs::ShowPraiseMessageArgs& args);
  // The praise's horizontal place, moved in just far enough that its text stays on the screen.
  float InsideScreen(const std::string& text, float fontSize, float x) const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCoinCountChanged(std::int32_t previous, std::int32_t current);

  engine::tween::Tween _coinCountTween;
};

}  // namespace Brindle::Views
