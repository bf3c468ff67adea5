#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/services/HouseAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brindle::Views {

// Draws the desktop house ads over everything: the full-screen card of the advertisement on screen,
// with its countdown and close button, and the banner strip. It mirrors the house-ad service of the
// scene each frame and reports the player's clicks and closes to it; without that service (another
// platform, or a test's fake) it shows nothing.
class HouseAdView : public engine::Component {
 public:
  // Set by the scene author.
  engine::Required<engine::GameObject> card{this, "card"};
  // The advertisement's own button; the rest of the card only takes presses.
  engine::Required<engine::ui::Button> callToActionButton{this, "callToActionButton"};
  engine::Required<engine::ui::Text> countdownText{this, "countdownText"};
  engine::Required<engine::ui::Button> closeButton{this, "closeButton"};
  engine::Required<engine::ui::RectTransform> banner{this, "banner"};
  engine::Required<engine::ui::Image> bannerBackground{this, "bannerBackground"};
  engine::Required<engine::ui::Button> bannerButton{this, "bannerButton"};

  // The countdown line for the advertisement on screen: "Close in 2", "Reward in 5", "Reward earned!",
  // or empty once an interstitial may close.
  static std::string CountdownLine(const engine::services::HouseAdMediation& ads);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::services::HouseAdMediation* Ads() const;
  void ShowBanner(const engine::services::HouseAdMediation::Banner& state);
  // Follows the pointer so that only a press that began on a card already on screen can click it.
  void TrackPress(bool showing);

  // The frame the card came on screen, or -1 while it is hidden.
  std::int64_t _shownSinceFrame = -1;
  // Whether the press under way began after the card was on screen.
  bool _pressBeganOnShownCard = false;
};

}  // namespace Brindle::Views
