#pragma once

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
  engine::Required<engine::ui::Button> artButton{this, "artButton"};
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
};

}  // namespace Brindle::Views
