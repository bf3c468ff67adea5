#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "unit/gamedata/TestTables.h"
#include "unit/screens/ScreensScene.h"

namespace screens {
namespace {

using Brindle::Enums::SceneStateType;
using gamedata::StageRow;

// Day 1 is stages 1 to 4; stage 4 also completes the box with a scanner, so its result leads to the
// reward box and then to the daily reward.
std::vector<Brindle::Schemas::WeightMasterDataPair> Group() {
  return gamedata::OnlyGroup(gamedata::MakeGroup(
      "MasterDataM",
      {StageRow{1}, StageRow{1}, StageRow{1}, StageRow{1, false, "ScannerBlue"}, StageRow{2}, StageRow{2}},
      {0, 1000000}, {0, 1000000}, {0, 1000000}));
}

// The player closes the game at some point after winning a stage, then starts it again.
struct QuitCase {
  std::string name;
  std::int32_t stage;
  // Where the game is closed, reached from the won result.
  std::function<bool(ScreensScene&)> reached;
  // Whether the result had granted the pay by then.
  bool paid;
};

void PrintTo(const QuitCase& c, std::ostream* out) {
  *out << c.name;
}

bool State(ScreensScene& scene, SceneStateType state) {
  return scene.SceneState() == state;
}

class QuitAfterResultTest : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitAfterResultTest, ThePaidStageIsNeverPlayedOrPaidAgain) {
  const QuitCase& c = GetParam();
  testsupport::TempDir save;
  StoreBefore(save.Path(), "MasterDataM", {{"StageCount", c.stage}, {"CoinCount", 100}});
  std::int32_t pay = 0;
  {
    ScreensScene scene(save.Path(), Group());
    ASSERT_TRUE(scene.Press("StartButton"));
    scene.MiniGame().Finish(3);
    pay = scene.managers.application->MiniGamePay()->Value();
    ASSERT_GT(pay, 0);
    const auto leave = [&] {
      if (scene.IsShown("ClaimNormalButton")) scene.Press("ClaimNormalButton");
      return c.reached(scene);
    };
    ASSERT_LT(scene.FramesUntil(leave), 1200) << "never reached";
    ASSERT_EQ(scene.Coins(), c.paid ? 100 + pay : 100);
    EXPECT_EQ(scene.managers.playerPrefs->StageCount()->Value(), c.stage)
        << "the screens still show the stage";
  }
  ScreensScene relaunch(save.Path(), Group());
  EXPECT_EQ(relaunch.SceneState(), SceneStateType::Title);
  EXPECT_EQ(relaunch.managers.playerPrefs->StageCount()->Value(), c.paid ? c.stage + 1 : c.stage);
  EXPECT_EQ(relaunch.Coins(), c.paid ? 100 + pay : 100);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, QuitAfterResultTest,
    ::testing::Values(QuitCase{"BeforeTheTotalShows", 2,
                               [](ScreensScene& s) { return s.IsShown("Scanning Score Contents"); }, false},
                      QuitCase{"OnTheResultOnceThePayShows", 2,
                               [](ScreensScene& s) { return s.IsShown("Total Score Contents"); }, true},
                      QuitCase{"OnTheRewardBox", 4,
                               [](ScreensScene& s) { return State(s, SceneStateType::RewardSkin); }, true},
                      QuitCase{"OnTheDailyReward", 4,
                               [](ScreensScene& s) {
                                 if (State(s, SceneStateType::RewardSkin) && s.IsShown("RewardLoseButton"))
                                   s.Press("RewardLoseButton");
                                 return State(s, SceneStateType::DailyReward);
                               },
                               true}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace screens
