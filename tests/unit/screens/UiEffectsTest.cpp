/*
 * Checks the small moving and blinking effects of the user interface, the number texts, and the
 * rewarded ad button that switches its decorations together. The effect tests drive a bare scene
 * in fixed 60 Hz steps and compare position, scale or colour at moments where the expected value
 * is exact, such as the peak of a swing. PulseCycle is also tested alone as a plain function of
 * time, which gives the timing the pulse behaviour test relies on. The button tests share a
 * fixture that builds the button and its shining child afresh for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "game/Behaviours/Ambient/BeatBehaviour.h"
#include "game/Behaviours/Ambient/GuideAnimationBehaviour.h"
#include "game/Behaviours/Ambient/PulseCycle.h"
#include "game/Behaviours/Ambient/PulseRoundTripBehaviour.h"
#include "game/Behaviours/Ambient/PulseScaleUpDownBehaviour.h"
#include "game/UI/BlinkBehaviour.h"
#include "game/UI/NumberFormat.h"
#include "game/UI/PulseBlinkBehaviour.h"
#include "game/UI/RewardedAdButton.h"

namespace screens {
namespace {

using Brindle::Behaviours::PulseCycle;

constexpr float FrameTime = 1.0f / 60;

void RunUntil(engine::Scene& scene, float gameTime) {
  while (scene.GetTime().time() < gameTime - 1e-4f) scene.Frame(FrameTime);
}

TEST(NumberFormatTest, ThousandsAndEvenRoundedPercentages) {
  const std::vector<std::pair<std::int64_t, std::string>> numbers{
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {1234567, "1,234,567"}, {-1200, "-1,200"}};
  for (const auto& [value, text] : numbers) EXPECT_EQ(Brindle::UI::NumberFormat::Thousands(value), text);
  // Halves go to the even neighbour, so 62.5 gives 62 while 63.5 gives 64.
  const std::vector<std::pair<double, std::string>> percentages{
      {0, "0%"}, {40, "40%"}, {62.5, "62%"}, {63.5, "64%"}, {33.333, "33%"}, {125, "125%"}};
  for (const auto& [value, text] : percentages) EXPECT_EQ(Brindle::UI::NumberFormat::Percent(value), text);
}

TEST(PulseCycleTest, RestsRisesHoldsFallsAndRepeats) {
  // One second of rest, half a second of rise, one of hold and half of fall make a period of 3
  // seconds. So 1.25 is halfway up, 2.75 halfway down, and 4.25 is 1.25 again in the second round.
  const PulseCycle cycle{1, 0.5f, 1, 0.5f, 0};
  const std::vector<std::pair<float, float>> samples{{0, 0},     {0.99f, 0},    {1.25f, 0.5f}, {1.5f, 1},
                                                     {2.49f, 1}, {2.75f, 0.5f}, {3.0f, 0},     {4.25f, 0.5f}};
  for (const auto& [seconds, blend] : samples)
    EXPECT_NEAR(cycle.Blend(seconds, true), blend, 1e-4f) << seconds;
  // 1.5 is the top of the cycle, so the 0 can only come from the false flag.
  EXPECT_EQ(cycle.Blend(1.5f, false), 0);
  // A cycle without any length must give a plain 0, although there is no period to divide the time
  // by.
  EXPECT_EQ((PulseCycle{0, 0, 0, 0, 0}).Blend(1.5f, true), 0);
  // The offset shifts where the cycle starts.
  EXPECT_NEAR((PulseCycle{1, 0.5f, 1, 0.5f, 1.5f}).Blend(0, true), 1, 1e-4f);
}

TEST(PulseBehaviourTest, EnablingRestartsTheCycle) {
  engine::Scene scene;
  auto& object = scene.CreateGameObject("Pulse");
  auto& pulse = object.AddComponent<Brindle::Behaviours::PulseRoundTripBehaviour>();
  pulse.min = {0, 0, 0};
  pulse.max = {10, 0, 0};
  pulse.minDuration = 1;
  pulse.positiveEdgeTransientDuration = 0.5f;
  pulse.maxDuration = 1;
  pulse.negativeEdgeTransientDuration = 0.5f;
  // Two seconds in, the cycle is inside its hold from 1.5 to 2.5, so the object stands at max.
  RunUntil(scene, 2);
  EXPECT_NEAR(object.GetTransform().GetLocalPosition().x, 10, 1e-3f);
  // Without a restart the next frame would still be in the hold, at x = 10. Back at 0, it shows
  // the cycle began again with its rest.
  pulse.SetEnabled(false);
  pulse.SetEnabled(true);
  scene.Frame(FrameTime);
  EXPECT_NEAR(object.GetTransform().GetLocalPosition().x, 0, 1e-3f);
  // The restarted cycle began at about 2 seconds and would reach its hold at 3.5. Checking at 3.6
  // therefore tells a stopped pulse from one that is merely resting.
  pulse.IsPlaying = false;
  RunUntil(scene, 3.6f);
  EXPECT_NEAR(object.GetTransform().GetLocalPosition().x, 0, 1e-3f);
}

TEST(BlinkBehaviourTest, SwingsBetweenItsColoursOnTheGameClock) {
  engine::Scene scene;
  auto& object = scene.CreateGameObject("Blink");
  auto& image = object.AddComponent<engine::ui::Image>();
  auto& blink = object.AddComponent<Brindle::UI::BlinkBehaviour>();
  blink.min = {0, 0, 0, 1};
  blink.max = {1, 1, 1, 1};
  blink.frequency = 1;
  // At one swing per second the colour peaks at a quarter of the period and reaches its low at
  // three quarters.
  RunUntil(scene, 0.25f);
  EXPECT_NEAR(image.GetColor().r, 1, 1e-3f);
  RunUntil(scene, 0.75f);
  EXPECT_NEAR(image.GetColor().r, 0, 1e-3f);
}

TEST(BeatBehaviourTest, SwellsOnlyAtThePeak) {
  engine::Scene scene;
  auto& object = scene.CreateGameObject("Beat");
  auto& beat = object.AddComponent<Brindle::Behaviours::BeatBehaviour>();
  beat.frequency = 1;
  beat.amplitude = 0.2f;
  // The peak scale is 1 plus the amplitude, so 1.2 here; half a period in, the scale is back to 1.
  RunUntil(scene, 0.25f);
  EXPECT_NEAR(object.GetTransform().GetLocalScale().x, 1.2f, 1e-3f);
  RunUntil(scene, 0.5f);
  EXPECT_NEAR(object.GetTransform().GetLocalScale().x, 1, 1e-4f);
}

TEST(GuideAnimationBehaviourTest, TracesAFigureEightTwiceAsWideAsHigh) {
  engine::Scene scene;
  auto& object = scene.CreateGameObject("Hand");
  // Starting away from the origin shows that the figure is traced around the object's own
  // position.
  object.GetTransform().SetLocalPosition({1, 1, 0});
  auto& guide = object.AddComponent<Brindle::Behaviours::GuideAnimationBehaviour>();
  guide.frequency = 1;
  guide.amplitude = 0.5f;
  // The limits start beyond the path on the wrong side, so the first sample replaces all four.
  float minX = 10, maxX = -10, minY = 10, maxY = -10;
  int upCrossings = 0;
  float lastY = 1;
  while (scene.GetTime().time() < 1 - 1e-4f) {
    scene.Frame(FrameTime);
    const engine::Vector3 at = object.GetTransform().GetLocalPosition();
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
    minY = std::min(minY, at.y);
    maxY = std::max(maxY, at.y);
    // The path is centred on y = 1, so only a step from below that height to it or above counts as
    // an upward crossing.
    if (lastY < 1 && at.y >= 1) ++upCrossings;
    lastY = at.y;
  }
  // With an amplitude of 0.5 the figure spans four amplitudes across and two in height.
  EXPECT_NEAR(maxX - minX, 2.0f, 0.01f);
  EXPECT_NEAR(maxY - minY, 1.0f, 0.01f);
  // Two vertical swings in one horizontal period.
  EXPECT_EQ(upCrossings, 2);
}

// Builds a button with a scaling pulse, and a child with a moving and a blinking one.
// FindReferences comes last because the components and the child must exist before they can be
// found. The scene owns the objects, so the raw pointers are valid as long as the fixture.
class RewardedAdButtonTest : public ::testing::Test {
 protected:
  RewardedAdButtonTest() {
    engine::GameObject& object = engine::ui::CreateUiObject(scene, "Ad Button");
    object.AddComponent<engine::ui::Image>();
    button = &object.AddComponent<engine::ui::Button>();
    scaler = &object.AddComponent<Brindle::Behaviours::PulseScaleUpDownBehaviour>();
    engine::GameObject& shine = engine::ui::CreateUiObject(scene, "Shine", &object.GetTransform());
    shine.AddComponent<engine::ui::Image>();
    roundTrip = &shine.AddComponent<Brindle::Behaviours::PulseRoundTripBehaviour>();
    blink = &shine.AddComponent<Brindle::UI::PulseBlinkBehaviour>();
    adButton = &object.AddComponent<Brindle::UI::RewardedAdButton>();
    adButton->FindReferences();
  }

  engine::Scene scene;
  engine::ui::Button* button = nullptr;
  Brindle::Behaviours::PulseScaleUpDownBehaviour* scaler = nullptr;
  Brindle::Behaviours::PulseRoundTripBehaviour* roundTrip = nullptr;
  Brindle::UI::PulseBlinkBehaviour* blink = nullptr;
  Brindle::UI::RewardedAdButton* adButton = nullptr;
};

TEST_F(RewardedAdButtonTest, SwitchingOffStillsEveryDecoration) {
  // Makes sure the shining child was found before the test looks at its pulses.
  ASSERT_EQ(adButton->loopShiningImages.size(), 1u);
  adButton->IsInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_FALSE(scaler->IsPlaying);
  EXPECT_FALSE(roundTrip->IsPlaying);
  EXPECT_FALSE(blink->IsPlaying);
  adButton->IsInteractable(true);
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_TRUE(scaler->IsPlaying);
  EXPECT_TRUE(roundTrip->IsPlaying);
  EXPECT_TRUE(blink->IsPlaying);
}

TEST_F(RewardedAdButtonTest, SettingTheCurrentValueTouchesNothing) {
  // The parts are set by hand against the button's own state, which starts as interactable. If
  // setting true again were applied anew, it would switch both back on.
  scaler->IsPlaying = false;
  button->SetInteractable(false);
  adButton->IsInteractable(true);
  EXPECT_FALSE(scaler->IsPlaying);
  EXPECT_FALSE(button->IsInteractable());
}

}  // namespace
}  // namespace screens
