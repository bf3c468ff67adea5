/*
 * Plays a stage to its end in a ScreensScene and checks what the result screen shows, at which
 * moment, and how many coins it adds. The timed tests finish the mini game first, then register
 * their watches on a ScreenTimeline and run it, so their times count from the opening of the
 * result. The pay is granted on the way through that sequence, not by the claim buttons, which is
 * why the ad tests expect only the extra multiples on top.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "unit/gamedata/TestTables.h"
#include "unit/screens/ScreenTimeline.h"
#include "unit/screens/ScreensScene.h"

namespace screens {
namespace {

using Brindle::Enums::SceneStateType;
using gamedata::StageRow;

// Stages of day 1 lead to a scanner reward at stage 5; stage 3 sits at 3/5 of the way.
std::vector<Brindle::Schemas::WeightMasterDataPair> Group(const std::string& name) {
  // The rows are the same for every group name, so a countdown that differs between groups comes
  // from the name alone.
  return gamedata::OnlyGroup(gamedata::MakeGroup(
      name,
      {StageRow{1}, StageRow{1}, StageRow{1}, StageRow{1}, StageRow{1, false, "ScannerBlue"}, StageRow{2}},
      {0, 1000000}, {0, 1000000}, {0, 1000000}));
}

// An unset reference reads as an empty string, so a missing text fails a comparison instead of
// being dereferenced.
std::string TextOf(const engine::Ref<engine::ui::Text>& text) {
  return text ? text->GetText() : std::string();
}

// The times are seconds after the score breakdown appears, not after the result opens.
struct GroupCountdown {
  std::string group;
  // Multiplier changes after G, and when the normal claim, the ad claim and the done button show.
  std::vector<std::pair<float, std::string>> multipliers;
  // Empty when the button must not show at any sampled moment of the run.
  std::optional<float> normalClaim;
  bool adClaimStays;
  std::optional<float> done;
};

void PrintTo(const GroupCountdown& countdown, std::ostream* out) {
  *out << countdown.group;
}

class ResultCountdownTest : public ::testing::TestWithParam<GroupCountdown> {};

// The group name is the only input that varies. Everything up to the gauge has the same timing for
// all groups, and the parameter takes over from the ad claim onwards.
TEST_P(ResultCountdownTest, VictoryRevealsStepByStepAndCountsDownByGroup) {
  const GroupCountdown& expected = GetParam();
  testsupport::TempDir save;
  ScreensScene scene(save.Path(), Group(expected.group));
  ASSERT_EQ(scene.SceneState(), SceneStateType::InGame);
  Brindle::Views::ResultView& view = *scene.screens.result;
  // Read before the stage is finished, so that the pay can be told apart from the coins held
  // earlier.
  const std::int32_t coinsBefore = scene.Coins();

  scene.MiniGame().Finish(3);
  ASSERT_EQ(scene.SceneState(), SceneStateType::ResultVictory);
  const std::int32_t pay = scene.managers.application->MiniGamePay()->Value();
  ASSERT_GT(pay, 0);
  // The amounts are written as soon as the result opens, although the total stays hidden and the
  // coins are added only later.
  EXPECT_EQ(TextOf(view.totalScoreText), std::to_string(pay));
  EXPECT_EQ(TextOf(view.claimNormalAmountText), "Claim " + std::to_string(pay));
  // Zero alpha means not yet revealed. The watch on the third star relies on this starting point.
  for (const auto& star : view.starImages) EXPECT_EQ(star->GetColor().a, 0.0f);
  // The first stage of five towards the box starts the gauge empty.
  EXPECT_EQ(TextOf(view.boxGaugeText), "0%");

  ScreenTimeline timeline(scene);
  timeline.Watch("scanning", [&] { return view.scanningScoreContents->IsActiveInHierarchy(); });
  timeline.Watch("total", [&] { return view.totalScoreContents->IsActiveInHierarchy(); });
  timeline.Watch("paid", [&] { return scene.Coins() == coinsBefore + pay; });
  timeline.Watch("gauge", [&] { return view.boxGaugeContents->IsActiveInHierarchy(); });
  timeline.Watch("adClaim", [&] { return scene.IsShown("ClaimAdButton"); });
  timeline.Watch("normalClaim", [&] { return scene.IsShown("ClaimNormalButton"); });
  timeline.Watch("done", [&] { return scene.IsShown("DoneButton"); });
  timeline.Watch("star3", [&] { return view.starImages[2]->GetColor().a > 0; });
  timeline.WatchText("multiplier", [&] { return TextOf(view.claimAdMultiplierText); });
  // Eight seconds reach past the latest expected event, the CLAIM 2X step at 1.75 + 5.21 = 6.96
  // seconds.
  timeline.Run(8);

  // The stars take a quarter of a second each and one more second follows, so three stars put the
  // breakdown at 1.75 seconds. The later times are offsets from here and move with the number of
  // stars.
  const float g = 3 * 0.25f + 1.0f;
  // Stars start at half a second and follow a quarter apart, which puts the third at 1.0.
  ExpectAt(timeline.First("star3"), 0.5f + 0.25f * 2, "third star");
  ExpectAt(timeline.First("scanning"), g, "score breakdown");
  ExpectAt(timeline.First("total"), g + 0.33f, "total");
  ExpectAt(timeline.First("paid"), g + 0.33f, "pay granted");
  ExpectAt(timeline.First("gauge"), g + 0.88f, "gauge");
  if (expected.adClaimStays) {
    ExpectAt(timeline.First("adClaim"), g + 2.21f, "ad claim");
    // First only tells when the button appeared. This checks that it is still there at the end of
    // the run.
    EXPECT_TRUE(scene.IsShown("ClaimAdButton"));
  } else {
    // Shown and hidden again within one step: the player never sees it.
    EXPECT_FALSE(timeline.First("adClaim"));
  }
  if (expected.normalClaim) {
    ExpectAt(timeline.First("normalClaim"), g + *expected.normalClaim, "normal claim");
  } else {
    EXPECT_FALSE(timeline.First("normalClaim"));
  }
  if (expected.done) {
    ExpectAt(timeline.First("done"), g + *expected.done, "done button");
  } else {
    EXPECT_FALSE(timeline.First("done"));
  }
  // The text held at the start does not count as a change, so MasterDataO, whose multiplier never
  // moves, expects an empty list. The size is asserted first because the loop uses one index for
  // both lists.
  const auto changes = timeline.Changes("multiplier");
  ASSERT_EQ(changes.size(), expected.multipliers.size());
  for (std::size_t index = 0; index < changes.size(); ++index) {
    ExpectAt(changes[index].first, g + expected.multipliers[index].first, changes[index].second);
    EXPECT_EQ(changes[index].second, expected.multipliers[index].second);
  }
  // Winning the first of five stages moves the gauge from 0/5 to 1/5.
  EXPECT_EQ(TextOf(view.boxGaugeText), "20%");
  // Granted once, however long the screen stays.
  EXPECT_EQ(scene.Coins(), coinsBefore + pay);
  for (const auto& star : view.starImages) EXPECT_EQ(star->GetColor(), (engine::Color{1, 1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ResultCountdownTest,
    ::testing::Values(GroupCountdown{"MasterDataM",
                                     {{3.21f, "CLAIM 4X"}, {4.21f, "CLAIM 3X"}, {5.21f, "CLAIM 2X"}},
                                     3.71f,
                                     true,
                                     std::nullopt},
                      GroupCountdown{"MasterDataN", {{2.21f, "CLAIM 3X"}}, 2.21f, true, std::nullopt},
                      GroupCountdown{"MasterDataO", {}, std::nullopt, false, 2.21f},
                      GroupCountdown{"TestFlow",
                                     {{3.21f, "CLAIM 4X"}, {4.21f, "CLAIM 3X"}, {5.21f, "CLAIM 2X"}},
                                     5.21f,
                                     true,
                                     std::nullopt}),
    [](const auto& info) { return info.param.group; });

TEST(ResultViewTest, FewerStarsRevealSoonerAndLeaveTheRestEmpty) {
  testsupport::TempDir save;
  ScreensScene scene(save.Path(), Group("MasterDataM"));
  Brindle::Views::ResultView& view = *scene.screens.result;
  scene.MiniGame().Finish(1);
  ScreenTimeline timeline(scene);
  timeline.Watch("star1", [&] { return view.starImages[0]->GetColor().a > 0; });
  timeline.Watch("scanning", [&] { return view.scanningScoreContents->IsActiveInHierarchy(); });
  timeline.Run(3);
  ExpectAt(timeline.First("star1"), 0.5f, "first star");
  // With one star the breakdown comes at 0.25 + 1.0 seconds, half a second sooner than with three.
  ExpectAt(timeline.First("scanning"), 1.25f, "score breakdown");
  EXPECT_EQ(view.starImages[1]->GetColor().a, 0.0f);
  EXPECT_EQ(view.starImages[2]->GetColor().a, 0.0f);
  // Back at rest after the spin.
  EXPECT_NEAR(view.starImages[0]->GetTransform().GetLocalScale().x, 1.0f, 1e-4f);
}

TEST(ResultViewTest, GaugeCountsUpFromThePreviousStageWhileTheSliderCountsDown) {
  testsupport::TempDir save;
  // The save has to be written before the scene is built on it.
  StoreBefore(save.Path(), "MasterDataM", {{"StageCount", 3}});
  ScreensScene scene(save.Path(), Group("MasterDataM"));
  // A save at stage 3 opens on the title, whereas the empty save of the countdown test goes
  // straight into the game. That is why the start button is pressed here.
  ASSERT_EQ(scene.SceneState(), SceneStateType::Title);
  ASSERT_TRUE(scene.Press("StartButton"));
  ASSERT_EQ(scene.SceneState(), SceneStateType::InGame);
  const auto progression = scene.managers.mainViewModel->SkinRewardProgression()->Value();
  ASSERT_TRUE(progression);
  ASSERT_EQ(progression->Numerator, 3);
  ASSERT_EQ(progression->Denominator, 5);
  Brindle::Views::ResultView& view = *scene.screens.result;
  scene.MiniGame().Finish(2);
  // Stage 3 of 5 is being won, so the gauge starts from the two stages before it, 2/5 or 40%, and
  // ends at 3/5. The slider holds the part still missing: 60 at first and 40 at the end.
  EXPECT_EQ(TextOf(view.boxGaugeText), "40%");
  EXPECT_FLOAT_EQ(view.boxGaugeSlider->GetValue(), 60);

  const float g = 2 * 0.25f + 1.0f;
  ScreenTimeline timeline(scene);
  timeline.WatchText("gauge", [&] { return TextOf(view.boxGaugeText); });
  std::vector<float> sliderValues;
  // This watch never fires. It returns false at every step and serves only to record the slider as
  // the timeline runs.
  timeline.Watch("sliderSample", [&] {
    sliderValues.push_back(view.boxGaugeSlider->GetValue());
    return false;
  });
  timeline.Run(g + 2.5f);
  const auto changes = timeline.Changes("gauge");
  ASSERT_GE(changes.size(), 3u);
  // The first step moves the eased value by less than the shown whole percent.
  EXPECT_GE(changes.front().first, g + 1.38f);
  EXPECT_LE(changes.front().first, g + 1.38f + 2 * ScreensScene::FrameTime + 1e-3f);
  EXPECT_EQ(changes.back().second, "60%");
  EXPECT_LE(changes.back().first, g + 1.38f + 0.5f + ScreensScene::FrameTime + 1e-3f);
  // std::stoi stops at the percent sign, so the labels compare as whole numbers. Each recorded
  // change has to be a real step upwards.
  for (std::size_t index = 1; index < changes.size(); ++index)
    EXPECT_GT(std::stoi(changes[index].second), std::stoi(changes[index - 1].second));
  EXPECT_FLOAT_EQ(view.boxGaugeSlider->GetValue(), 40);
  // Equal neighbours are allowed here, unlike in the gauge text, because the slider is sampled at
  // every step and rests before and after its move.
  for (std::size_t index = 1; index < sliderValues.size(); ++index)
    EXPECT_LE(sliderValues[index], sliderValues[index - 1]);
}

TEST(ResultViewTest, DefeatWithoutPayOffersRetryAndStillCountsDown) {
  testsupport::TempDir save;
  ScreensScene scene(save.Path(), Group("MasterDataM"));
  Brindle::Views::ResultView& view = *scene.screens.result;
  scene.MiniGame().Finish(0);
  ASSERT_EQ(scene.SceneState(), SceneStateType::ResultDefeat);
  ASSERT_EQ(scene.managers.application->MiniGamePay()->Value(), 0);
  EXPECT_FALSE(view.victoryText->IsEnabled());
  EXPECT_TRUE(view.defeatText->IsEnabled());
  // Counted after the stage has finished, so pulses from the game itself are left out.
  const std::size_t hapticsBefore = scene.haptics.Calls().size();

  ScreenTimeline timeline(scene);
  timeline.Watch("scanning", [&] { return view.scanningScoreContents->IsActiveInHierarchy(); });
  timeline.Watch("total", [&] { return view.totalScoreContents->IsActiveInHierarchy(); });
  timeline.Watch("retry", [&] { return scene.IsShown("RetryButton"); });
  timeline.Watch("adClaim", [&] { return scene.IsShown("ClaimAdButton"); });
  timeline.Watch("normalClaim", [&] { return scene.IsShown("ClaimNormalButton"); });
  timeline.WatchText("multiplier", [&] { return TextOf(view.claimAdMultiplierText); });
  timeline.Run(5);

  using Kind = engine::services::FakeHaptics::Kind;
  // Copies only the pulses that were added during the run.
  const std::vector<engine::services::FakeHaptics::Call> pulses(
      scene.haptics.Calls().begin() + static_cast<long>(hapticsBefore), scene.haptics.Calls().end());
  // More pulses may follow. Only the first three and their order are fixed.
  ASSERT_GE(pulses.size(), 3u);
  EXPECT_EQ(pulses[0], (engine::services::FakeHaptics::Call{Kind::Transient, 0.4f, 0.8f, 0, false}));
  EXPECT_EQ(pulses[1], (engine::services::FakeHaptics::Call{Kind::Transient, 0.6f, 0.5f, 0, false}));
  EXPECT_EQ(pulses[2], (engine::services::FakeHaptics::Call{Kind::Transient, 0.8f, 0.2f, 0, false}));
  // A defeat does not follow the star formula, which would give 1.0 second for no stars. The
  // breakdown comes after half a second and the total half a second later.
  ExpectAt(timeline.First("scanning"), 0.5f, "score breakdown");
  ExpectAt(timeline.First("total"), 1.0f, "total");
  ExpectAt(timeline.First("retry"), 1.0f, "retry");
  // The ad button never shows, yet its multiplier text still counts down below, and the normal
  // claim arrives together with the last step.
  EXPECT_FALSE(timeline.First("adClaim"));
  ExpectAt(timeline.First("normalClaim"), 4.0f, "normal claim");
  EXPECT_EQ(TextOf(view.claimNormalAmountText), "Claim 0");
  const auto changes = timeline.Changes("multiplier");
  ASSERT_EQ(changes.size(), 3u);
  ExpectAt(changes[0].first, 2.0f, changes[0].second);
  ExpectAt(changes[1].first, 3.0f, changes[1].second);
  ExpectAt(changes[2].first, 4.0f, changes[2].second);
  EXPECT_EQ(changes[2].second, "CLAIM 2X");

  ASSERT_TRUE(scene.Press("RetryButton"));
  EXPECT_EQ(scene.SceneState(), SceneStateType::Title);
}

// Each test gets a fresh fixture, with its own save folder and a result just won with three stars.
class ResultAdClaimTest : public ::testing::Test {
 protected:
  ResultAdClaimTest() : scene(save.Path(), Group("MasterDataM")) {
    scene.MiniGame().Finish(3);
    pay = scene.managers.application->MiniGamePay()->Value();
    view = scene.screens.result;
  }

  // Runs until the ad claim offers that multiplier.
  void RunUntilMultiplier(int multiplier) {
    const std::string label = "CLAIM " + std::to_string(multiplier) + "X";
    scene.FramesUntil(
        [&] { return scene.IsShown("ClaimAdButton") && TextOf(view->claimAdMultiplierText) == label; });
    // The wait can end without the label, so it is checked again. A failed assert leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(TextOf(view->claimAdMultiplierText), label);
  }

  // Declared before the scene because the scene is built from its path, and members are destroyed
  // in reverse order, so the folder outlives the scene.
  testsupport::TempDir save;
  ScreensScene scene;
  std::int32_t pay = 0;
  Brindle::Views::ResultView* view = nullptr;
};

// The first pay is already in the coins when the ad is offered, so a claim at multiplier 3 adds
// two more.
TEST_F(ResultAdClaimTest, AnAdAtMultiplierThreeEndsWithThreeTimesThePayAndLeaves) {
  RunUntilMultiplier(3);
  const std::int32_t paidOnce = scene.Coins();
  scene.MakeRewardedAdReady();
  ASSERT_TRUE(scene.Press("ClaimAdButton"));
  ASSERT_EQ(scene.RewardedAdsShown(), 1);
  scene.FinishRewardedAd(true);
  EXPECT_EQ(scene.Coins(), paidOnce + 2 * pay);
  // The button stays in view but no longer reacts, so the same result cannot be claimed twice.
  EXPECT_TRUE(scene.IsShown("ClaimAdButton"));
  EXPECT_FALSE(view->claimAdButton->GetComponent<engine::ui::Button>()->IsInteractable());
  EXPECT_FALSE(scene.IsShown("ClaimNormalButton"));
  EXPECT_FALSE(view->boxGaugeContents->IsActiveInHierarchy());

  // The wait is counted in frames and turned into seconds, with two frames of tolerance around
  // 2.5.
  const int framesToLeave =
      scene.FramesUntil([&] { return scene.SceneState() != SceneStateType::ResultVictory; });
  EXPECT_NEAR(framesToLeave * ScreensScene::FrameTime, 2.5f, 2 * ScreensScene::FrameTime);
  // The countdown was dropped with the timeline: the multiplier never went on to 2.
  EXPECT_EQ(TextOf(view->claimAdMultiplierText), "CLAIM 3X");
  EXPECT_EQ(scene.Coins(), paidOnce + 2 * pay);
}

TEST_F(ResultAdClaimTest, ACancelledAdLeavesTheCountdownRunningForALaterClaim) {
  RunUntilMultiplier(4);
  const std::int32_t paidOnce = scene.Coins();
  scene.MakeRewardedAdReady();
  ASSERT_TRUE(scene.Press("ClaimAdButton"));
  scene.FinishRewardedAd(false);
  // A cancelled ad pays nothing and leaves the player on the result, so the countdown can go on
  // from 4 to 2.
  EXPECT_EQ(scene.Coins(), paidOnce);
  EXPECT_EQ(scene.SceneState(), SceneStateType::ResultVictory);

  RunUntilMultiplier(2);
  scene.MakeRewardedAdReady();
  ASSERT_TRUE(scene.Press("ClaimAdButton"));
  scene.FinishRewardedAd(true);
  // At multiplier 2 the ad adds one more pay to the one granted before, which makes twice the pay
  // in total.
  EXPECT_EQ(scene.Coins(), paidOnce + pay);
}

TEST_F(ResultAdClaimTest, TheNormalClaimLeavesWithThePayAlreadyGranted) {
  // The normal claim shows after the pay was granted, so pressing it must leave the coins as they
  // are.
  scene.FramesUntil([&] { return scene.IsShown("ClaimNormalButton"); });
  const std::int32_t paidOnce = scene.Coins();
  ASSERT_TRUE(scene.Press("ClaimNormalButton"));
  EXPECT_NE(scene.SceneState(), SceneStateType::ResultVictory);
  EXPECT_EQ(scene.Coins(), paidOnce);
  EXPECT_EQ(scene.RewardedAdsShown(), 0);
}

}  // namespace
}  // namespace screens
