/*
 * Checks the main view model from the outside: commands are executed on it and the effects are
 * read from the managers behind it. Each test launches the game at a chosen stage of the three-day
 * tables, where stage 4 carries a scanner skin and stage 6 a cart skin. Claiming takes two
 * commands in order, first the one that adds the reward and then the one that puts the skin on.
 */
#include <gtest/gtest.h>

#include "unit/flow/FlowScene.h"
#include "unit/flow/FlowTables.h"

namespace flow {
namespace {

using Brindle::Enums::SceneStateType;

class MainViewModelTest : public testing::Test {
 protected:
  // Writes the save first and then starts the game over it, so stage and coins are in place from
  // launch. Vm() and the returned reference are valid only after this call, and a second call
  // would replace the scene they point into.
  FlowScene& Launch(int stage, int coins = 0) {
    StoreBefore(dir.Path(), {{"StageCount", stage}, {"CoinCount", coins}});
    flow.emplace(dir.Path(), FlowScene::Setup{ThreeDayGroup()});
    return *flow;
  }
  Brindle::ViewModels::MainViewModel& Vm() { return *flow->managers.mainViewModel; }

  // Outlives flow, since members are destroyed in reverse order of declaration.
  testsupport::TempDir dir;
  std::optional<FlowScene> flow;
};

TEST_F(MainViewModelTest, RewardDisplaysHoldTheStagesSkinUnlessOwned) {
  FlowScene& f = Launch(4);
  EXPECT_EQ(f.managers.rewardScannerSkin->ScannerName()->Value(), "ScannerBlue");
  EXPECT_EQ(f.managers.rewardCartSkin->CartName()->Value(), "");
  // Changing the stage on the running game is enough: both displays follow the property, so the
  // scanner name empties as the cart name fills.
  f.managers.playerPrefs->StageCount()->SetValue(6);
  EXPECT_EQ(f.managers.rewardScannerSkin->ScannerName()->Value(), "");
  EXPECT_EQ(f.managers.rewardCartSkin->CartName()->Value(), "CartRed");

  // Owning the skin is recorded while stage 6 is current. Returning to stage 4 then shows an empty
  // name where "ScannerBlue" stood before.
  f.managers.skins->AddAcquiredScannerSkin("ScannerBlue");
  f.managers.playerPrefs->StageCount()->SetValue(4);
  EXPECT_EQ(f.managers.rewardScannerSkin->ScannerName()->Value(), "") << "an owned skin is not offered";
}

TEST_F(MainViewModelTest, ClaimingAScannerRewardOwnsAndWearsItOnly) {
  FlowScene& f = Launch(4);
  // Both displays filled: the scanner wins.
  f.managers.rewardCartSkin->CartName()->SetValue("CartRed");
  Vm().AddAcquiredSkinNameCommand()->Execute();
  Vm().SetCurrentSkinCommand()->Execute();
  EXPECT_TRUE(f.managers.skins->IsAcquiredScannerSkin("ScannerBlue"));
  EXPECT_FALSE(f.managers.skins->IsAcquiredCartSkin("CartRed"));
  EXPECT_EQ(f.managers.playerPrefs->ScannerSkinName()->Value(), "ScannerBlue");
  // The cart stays on its default skin although its display was filled, so one claim hands out one
  // skin.
  EXPECT_EQ(f.managers.playerPrefs->CartSkinName()->Value(), "Cart0");
  EXPECT_EQ(f.Coins(), 0);
}

TEST_F(MainViewModelTest, ClaimingACartRewardOwnsAndWearsTheCart) {
  FlowScene& f = Launch(6);
  Vm().AddAcquiredSkinNameCommand()->Execute();
  Vm().SetCurrentSkinCommand()->Execute();
  EXPECT_TRUE(f.managers.skins->IsAcquiredCartSkin("CartRed"));
  EXPECT_EQ(f.managers.playerPrefs->CartSkinName()->Value(), "CartRed");
  EXPECT_EQ(f.managers.playerPrefs->ScannerSkinName()->Value(), "ScannerNormal");
}

TEST_F(MainViewModelTest, AStageSkinOwnedBeforePlayMakesTheClaimPayCoinsAndWearNothingNew) {
  FlowScene& f = Launch(4, 7);
  // The box first offers the scanner. The skin is then acquired before play, and after the win the
  // same box holds coins.
  ASSERT_EQ(Vm().RewardBox()->Value(), Brindle::ViewModels::MainViewModel::RewardBoxContent::Scanner);
  f.managers.skins->AddAcquiredScannerSkin("ScannerBlue");  // claimed on the skin screen
  Vm().StartCommand()->Execute();
  f.Current().Finish(3);
  ASSERT_EQ(Vm().RewardBox()->Value(), Brindle::ViewModels::MainViewModel::RewardBoxContent::Coins);
  const int reward = f.managers.rewards->CoinRewardAmount()->Value();
  EXPECT_EQ(reward, 4000);
  Vm().AddAcquiredSkinNameCommand()->Execute();
  Vm().SetCurrentSkinCommand()->Execute();
  // The claim adds to the saved balance: 7 + 4000 = 4007.
  EXPECT_EQ(f.Coins(), 7 + reward);
  EXPECT_EQ(f.managers.playerPrefs->ScannerSkinName()->Value(), "ScannerNormal");
  EXPECT_EQ(f.managers.playerPrefs->CartSkinName()->Value(), "Cart0");
}

TEST_F(MainViewModelTest, SettingDoesNothingAndBuyingIsGuardedByItsCondition) {
  FlowScene& f = Launch(2, 0);
  Vm().GoToSettingCommand()->Execute();
  EXPECT_EQ(f.SceneState(), SceneStateType::Title);

  // No coins, and the ad route is open for the first level: buying by coins is refused by the manager,
  // and while neither route is open the command itself cannot run.
  EXPECT_TRUE(Vm().BuyWallpaperAnywayCommand()->Execute(true));
  // The level rises to 1 with an empty purse, so this purchase went through the ad route.
  EXPECT_EQ(f.managers.playerPrefs->WallpaperLevel()->Value(), 1);
  EXPECT_FALSE(Vm().BuyWallpaperAnywayCommand()->CanExecute()->Value()) << "the table has no level 2";
  EXPECT_FALSE(Vm().BuyWallpaperAnywayCommand()->Execute(true));
  EXPECT_EQ(f.managers.playerPrefs->WallpaperLevel()->Value(), 1);
}

TEST_F(MainViewModelTest, ValuesAreTheSourcesOwnProperties) {
  FlowScene& f = Launch(2);
  // These compare the property objects, not the values in them. A copy with an equal value would
  // fail, and its subscribers could miss changes made at the source.
  EXPECT_EQ(Vm().SceneState(), f.managers.application->SceneState());
  EXPECT_EQ(Vm().CoinCount(), f.managers.playerPrefs->CoinCount());
  EXPECT_EQ(Vm().IsAudioOn(), f.managers.application->IsAudioActive());
  // Day 1 has four stages and one of them is VIP. Stage 2 is the second of the three others, which
  // gives 2/3.
  EXPECT_EQ(Vm().DailyHumanCountFraction()->Value(), (Brindle::Common::Structs::Fraction{2, 3}));
}

}  // namespace
}  // namespace flow
