/*
 * Checks the play screen against the manager's state: the guide, the points of a scan, the running
 * score, the slider and the stars. The fixture starts on stage 1, which goes straight into play,
 * so two frames are enough before the view is looked up. Tests then either leave the input alone,
 * inject a press, or let a bot play the stage through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CheckoutScene.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/UI/NumberFormat.h"
#include "game/Views/InGameView.h"

namespace scanning {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::Views::InGameView;

// Ninety seconds at 60 frames each, the limit for the bot to finish a stage.
constexpr int StageFrames = 60 * 90;

int EnabledStars(const InGameView& view) {
  int enabled = 0;
  for (const auto& star : view.starImageList) enabled += star->IsEnabled() ? 1 : 0;
  return enabled;
}

class InGameViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    checkout.Frames(2);
    view = checkout.Scene().FindComponent<InGameView>(true);
    ASSERT_NE(view, nullptr);
  }

  // Installs the bot as the input source. It acts only in the InGame state, so it sends nothing
  // once the result is reached.
  void PlayWithBot() {
    checkout.onInput = [this](engine::input::Input& input) {
      if (checkout.SceneState() == SceneStateType::InGame) bot.Act(checkout.Scene(), input);
    };
  }

  CheckoutScene checkout{1};
  Brindle::Automation::ScanningStrategy bot;
  InGameView* view = nullptr;
};

TEST_F(InGameViewTest, StartsEmptyWithTheGuideShowing) {
  EXPECT_TRUE(view->GetGameObject().IsActiveInHierarchy());
  EXPECT_TRUE(view->guideAnimations->IsActiveInHierarchy());
  EXPECT_EQ(view->scoreText->GetText(), "0");
  EXPECT_EQ(view->earningScoreText->GetText(), "");
  EXPECT_EQ(view->hpSlider->GetMaxValue(), 1000.0f) << "three stars of a five item stage";
  EXPECT_EQ(EnabledStars(*view), 0);
  EXPECT_FALSE(view->tutorialVideoView->IsActiveSelf());
}

TEST_F(InGameViewTest, TheGuideFingerTracesAFigureEightTwiceAsWideAsHigh) {
  engine::GameObject* finger = view->guideAnimations->FindChild("GuideFinger");
  ASSERT_NE(finger, nullptr);
  // The bounds start beyond any expected position, so the first frame replaces all four.
  float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
  int upturns = 0;
  float lastY = finger->GetTransform().GetLocalPosition().y;
  bool rising = false;
  // Four seconds untouched: two rounds of the eight.
  for (int frame = 0; frame < 240; ++frame) {
    checkout.Frame();
    const engine::Vector3 at = finger->GetTransform().GetLocalPosition();
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    low = std::min(low, at.y);
    high = std::max(high, at.y);
    // Counts a frame that rises after one that did not, so a whole climb counts once: heights 1,
    // 0, 1, 2 give one upturn.
    if (at.y > lastY && !rising) ++upturns;
    rising = at.y > lastY;
    lastY = at.y;
  }
  // Also keeps the division below away from zero.
  ASSERT_GT(high - low, 50.0f) << "the finger moves";
  EXPECT_NEAR((right - left) / (high - low), 2.0f, 0.1f);
  // The height goes round twice for each time across: four turns upwards in two rounds.
  EXPECT_NEAR(upturns, 4, 1);
}

TEST_F(InGameViewTest, GuideHidesWhileTheItemIsDragged) {
  checkout.onInput = [](engine::input::Input& input) { input.InjectPress({270, 380}); };
  checkout.Frame();
  EXPECT_TRUE(checkout.Rotation().IsRotating()->Value());
  EXPECT_FALSE(view->guideAnimations->IsActiveSelf());
}

TEST_F(InGameViewTest, ShowsEachScansPointsThenTheTotalAndStarsUntilTheResult) {
  PlayWithBot();
  // The first scan must come within 600 frames; the wait stops while its points are still shown
  // separately.
  ASSERT_TRUE(checkout.RunUntil([&] { return checkout.manager->EarningScore()->Value() > 0; }, 60 * 10));
  const int earning = checkout.manager->EarningScore()->Value();
  EXPECT_EQ(view->earningScoreText->GetText(), "+" + Brindle::UI::NumberFormat::Thousands(earning));
  checkout.Frames(40);
  EXPECT_EQ(view->earningScoreText->GetText(), "") << "counted into the score";
  // This is the first scan, so the total equals its points alone.
  EXPECT_EQ(view->scoreText->GetText(), Brindle::UI::NumberFormat::Thousands(earning));
  EXPECT_FALSE(view->guideAnimations->IsActiveSelf()) << "no guide after the first scan";

  ASSERT_TRUE(checkout.RunUntil(
      [&] { return checkout.GameState() == Brindle::Enums::GameStateType::SceneTransition; }, StageFrames));
  // Gives the displayed score time to catch up with the manager's before they are compared.
  checkout.Frames(30);
  const int score = checkout.manager->Score()->Value();
  EXPECT_EQ(view->scoreText->GetText(), Brindle::UI::NumberFormat::Thousands(score));
  // The slider stops at its maximum: with a maximum of 1000, a score of 1200 would show as 1000.
  EXPECT_EQ(view->hpSlider->GetValue(), std::min(static_cast<float>(score), view->hpSlider->GetMaxValue()));
  EXPECT_EQ(EnabledStars(*view), checkout.manager->StarCount()->Value());
  ASSERT_TRUE(checkout.RunUntil([&] { return checkout.SceneState() == SceneStateType::ResultVictory; }, 60));
  EXPECT_FALSE(view->GetGameObject().IsActiveInHierarchy()) << "the screen shows only during play";
}

}  // namespace
}  // namespace scanning
