/*
 * Checks the title screen: the start button, the VIP banner with its delayed skip button, the
 * upgrade badge, the customer row and the settings panel. Launch writes a save with the chosen
 * stage and coins and builds a scene on it; the tests then press buttons by name or execute view
 * model commands, and read the result from the views and managers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "support/TempDir.h"
#include "unit/gamedata/TestTables.h"
#include "unit/screens/ScreensScene.h"

namespace screens {
namespace {

using Brindle::Enums::SceneStateType;
using gamedata::StageRow;

// Day 1: stages 1, 2, VIP 3, VIP 4, 5; day 2: stage 6.
std::vector<Brindle::Schemas::WeightMasterDataPair> Group(std::int32_t upgradeCost = 1000000) {
  // The same cost goes into all three upgrade lists. The default is beyond the coins the tests
  // store, so an upgrade is affordable just where a test passes a lower cost.
  return gamedata::OnlyGroup(
      gamedata::MakeGroup("MasterDataM",
                          {StageRow{1}, StageRow{1}, StageRow{1, true}, StageRow{1, true},
                           StageRow{1, false, "ScannerBlue"}, StageRow{2}},
                          {0, upgradeCost}, {0, upgradeCost}, {0, upgradeCost}));
}

class HomeViewTest : public ::testing::Test {
 protected:
  // A title screen at that stage.
  void Launch(std::int32_t stage, std::int32_t coins = 0, std::int32_t upgradeCost = 1000000) {
    // A test may launch twice, so the old scene is torn down before its save is rewritten.
    scene.reset();
    StoreBefore(save.Path(), "MasterDataM", {{"StageCount", stage}, {"CoinCount", coins}});
    scene = std::make_unique<ScreensScene>(save.Path(), Group(upgradeCost));
    // A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_EQ(scene->SceneState(), SceneStateType::Title);
  }
  // Unscaled time goes on while the time scale is 0, which the tests of the skip button rely on.
  float RealTime() { return scene->GetScene().GetTime().unscaledTime(); }

  testsupport::TempDir save;
  std::unique_ptr<ScreensScene> scene;
};

TEST_F(HomeViewTest, ARegularStageStartsAtOnceAndShowsTheDay) {
  Launch(2);
  EXPECT_EQ(scene->screens.home->dayCountText->GetText(), "DAY 1");
  EXPECT_FALSE(scene->IsShown("VIP Banner"));
  EXPECT_FALSE(scene->IsShown("NoThanksButton"));
  const std::size_t hapticsBefore = scene->haptics.Calls().size();
  ASSERT_TRUE(scene->Press("StartButton"));
  EXPECT_EQ(scene->SceneState(), SceneStateType::InGame);
  EXPECT_EQ(scene->RewardedAdsShown(), 0);
  ASSERT_GT(scene->haptics.Calls().size(), hapticsBefore);
  // Looks at the first call logged after the press; further haptics may follow it.
  EXPECT_EQ(scene->haptics.Calls()[hapticsBefore],
            (engine::services::FakeHaptics::Call{engine::services::FakeHaptics::Kind::Transient, 0.8f, 0.8f,
                                                 0, false}));
  scene->Frames(1);
  EXPECT_FALSE(scene->IsShown("StartButton"));
}

TEST_F(HomeViewTest, TheSkipButtonOfAVipStageAppearsAfterTwoSecondsOfRealTimeEvenWhilePaused) {
  Launch(3);
  EXPECT_TRUE(scene->IsShown("VIP Banner"));
  EXPECT_TRUE(scene->IsShown("VIP Label"));
  EXPECT_FALSE(scene->IsShown("NoThanksButton"));
  // Game time stands still, as under an advertisement; the reveal follows real time.
  scene->GetScene().GetTime().SetTimeScale(0);
  scene->FramesUntil([&] { return scene->IsShown("NoThanksButton"); });
  // The clock starts with the scene, so the button must appear in the first frame at or after two
  // seconds, with a small allowance for rounding.
  EXPECT_GE(RealTime(), 2.0f - 1e-3f);
  EXPECT_LE(RealTime(), 2.0f + ScreensScene::FrameTime + 1e-3f);
  scene->GetScene().GetTime().SetTimeScale(1);

  // The next VIP stage does not hide it again: the VIP flag did not change.
  const std::int32_t stage = scene->managers.playerPrefs->StageCount()->Value();
  // Skipping goes from stage 3 to stage 4, which is VIP as well. The flag stays true throughout,
  // so nothing restarts the wait.
  ASSERT_TRUE(scene->Press("NoThanksButton"));
  scene->Frames(1);
  ASSERT_EQ(scene->managers.playerPrefs->StageCount()->Value(), stage + 1);
  ASSERT_TRUE(scene->managers.application->IsVIP()->Value());
  EXPECT_TRUE(scene->IsShown("NoThanksButton"));
}

TEST_F(HomeViewTest, LeavingTheVipStageWithinTwoSecondsCancelsTheReveal) {
  // Stage 4 is the last VIP of the day, so skipping it leads to the regular stage 5 and clears the
  // flag.
  Launch(4);
  scene->FramesUntil([&] { return RealTime() >= 1.0f; });
  // Executed on the view model because the button itself is still hidden after one second.
  scene->managers.mainViewModel->SkipVIPCommand()->Execute();
  ASSERT_FALSE(scene->managers.application->IsVIP()->Value());
  // At three seconds the cancelled reveal, due at two, would have shown the button.
  scene->FramesUntil([&] { return RealTime() >= 3.0f; });
  EXPECT_FALSE(scene->IsShown("NoThanksButton"));
  EXPECT_FALSE(scene->IsShown("VIP Banner"));
  EXPECT_TRUE(scene->IsShown("Label"));
}

TEST_F(HomeViewTest, AVipStageStartsOnlyOnceItsAdPaysOut) {
  Launch(3);
  ASSERT_TRUE(scene->Press("StartButton"));
  EXPECT_EQ(scene->RewardedAdsShown(), 0) << "no ad was ready";
  EXPECT_EQ(scene->SceneState(), SceneStateType::Title);

  scene->MakeRewardedAdReady();
  ASSERT_TRUE(scene->Press("StartButton"));
  ASSERT_EQ(scene->RewardedAdsShown(), 1);
  // The ad ends without a reward, so the stage must not start.
  scene->FinishRewardedAd(false);
  EXPECT_EQ(scene->SceneState(), SceneStateType::Title);

  scene->MakeRewardedAdReady();
  ASSERT_TRUE(scene->Press("StartButton"));
  scene->FinishRewardedAd(true);
  EXPECT_EQ(scene->SceneState(), SceneStateType::InGame);
}

TEST_F(HomeViewTest, BadgesMarkAnAffordableUpgrade) {
  // 5,000 coins against a cost of 10 light the badge; the second launch, with no coins against
  // 1,000,000, must leave it dark.
  Launch(2, 5000, 10);
  EXPECT_TRUE(scene->screens.home->interiorUnreadBadgeImage->IsActiveInHierarchy());
  Launch(2, 0, 1000000);
  EXPECT_FALSE(scene->screens.home->interiorUnreadBadgeImage->IsActiveInHierarchy());
}

TEST_F(HomeViewTest, TheMuteButtonTogglesTheSound) {
  Launch(2);
  ASSERT_TRUE(scene->managers.mainViewModel->IsAudioOn()->Value());
  ASSERT_TRUE(scene->Press("MuteButton"));
  EXPECT_FALSE(scene->managers.mainViewModel->IsAudioOn()->Value());
  ASSERT_TRUE(scene->Press("MuteButton"));
  EXPECT_TRUE(scene->managers.mainViewModel->IsAudioOn()->Value());
}

TEST_F(HomeViewTest, TheCustomerRowFollowsTheDay) {
  Launch(2);
  const auto& row = *scene->screens.home->humanSilouhettesBehaviour;
  const auto fraction = scene->managers.application->HumanCountFraction()->Value();
  EXPECT_EQ(row.HumanCount(), fraction.Numerator);
  EXPECT_EQ(row.MaxHumanCount(), fraction.Denominator);
  // Day 1 has three regular customers besides the two VIPs.
  EXPECT_EQ(fraction.Denominator, 3);
}

// The gear opens the settings; each switch says whether it is on, and changes what it names.
TEST_F(HomeViewTest, TheGearOpensSettingsWhoseSwitchesShowAndChangeTheirState) {
  Launch(2);
  // Reads the word on a switch, which sits two levels below it: the switch, its "Face", then
  // "Label".
  const auto label = [this](const char* name) {
    return engine::ui::FindUiObject(scene->GetScene(), name, true)
        ->FindChild("Face")
        ->FindChild("Label")
        ->GetComponent<engine::ui::Text>()
        ->GetText();
  };
  EXPECT_FALSE(scene->IsShown("SettingsPanel"));
  ASSERT_TRUE(scene->Press("SettingButton"));
  scene->Frames(1);
  ASSERT_TRUE(scene->IsShown("SettingsPanel"));
  EXPECT_EQ(label("SoundSwitch"), "ON");
  EXPECT_EQ(label("VibrationSwitch"), "ON");
  EXPECT_EQ(label("FullscreenSwitch"), "OFF");
  EXPECT_FALSE(scene->IsShown("Sound Off Mark"));

  ASSERT_TRUE(scene->Press("SoundSwitch"));
  scene->Frames(1);
  EXPECT_FALSE(scene->managers.mainViewModel->IsAudioOn()->Value());
  EXPECT_EQ(label("SoundSwitch"), "OFF");
  EXPECT_TRUE(scene->IsShown("Sound Off Mark")) << "the title's sound button shows it is off";
  ASSERT_TRUE(scene->Press("VibrationSwitch"));
  EXPECT_EQ(label("VibrationSwitch"), "OFF");
  // The flag runs opposite to the label: "OFF" goes with isMute being true.
  EXPECT_TRUE(scene->screens.home->settingsView->vibrationMute->isMute);
  ASSERT_TRUE(scene->Press("FullscreenSwitch"));
  EXPECT_EQ(label("FullscreenSwitch"), "ON");
  // Asks the application itself, so changing the label alone would not pass.
  EXPECT_TRUE(scene->application->IsFullscreen());

  ASSERT_TRUE(scene->Press("VibrationSwitch"));
  EXPECT_FALSE(scene->screens.home->settingsView->vibrationMute->isMute);
  ASSERT_TRUE(scene->Press("SettingsCloseButton"));
  scene->Frames(1);
  EXPECT_FALSE(scene->IsShown("SettingsPanel"));
  // The sound was left off in the panel. The title's button works on the same state, so one press
  // turns it on again and the mark goes.
  ASSERT_TRUE(scene->Press("MuteButton"));
  scene->Frames(1);
  EXPECT_FALSE(scene->IsShown("Sound Off Mark"));

  // Leaving the title closes the panel.
  ASSERT_TRUE(scene->Press("SettingButton"));
  ASSERT_TRUE(scene->Press("StartButton"));
  scene->Frames(1);
  EXPECT_FALSE(scene->IsShown("SettingsPanel"));
}

}  // namespace
}  // namespace screens
