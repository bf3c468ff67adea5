/*
 * Plays whole throws in a CurlingScene and checks where the stone ends and what that pays. Most
 * tests call StartPlay, then Throw, then run frames until the stone has stopped or the stage is
 * won, with a frame limit so that a stuck throw fails and does not hang. Others look at the aim
 * while the pointer is held, at the camera, or at the reset for the next title. The last one lets
 * a bot play ten seeded stages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "CurlingScene.h"
#include "game/Automation/CurlingStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/MiniGames/Curling/StoneBehaviour.h"
#include "game/MiniGames/Curling/TargetBehaviour.h"
#include "game/Scene/CurlingBuilder.h"

namespace curling {
namespace {

using Brindle::Enums::CurlingJackpotStateType;
using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Curling::CurlingMiniGameManager;

// A limit of 1800 frames, which is thirty seconds at sixty frames a second.
constexpr int ThrowFrames = 60 * 30;

bool Won(CurlingScene& scene) {
  return scene.SceneState() == SceneStateType::ResultVictory;
}

// A straight throw pulled by a share of the screen width comes to rest in one ring (or short of
// them all); its score is the pay, its stars follow from it, and the banner runs longer for the jackpot.
struct ZoneCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  float pullShare;
  std::int32_t score;
  std::int32_t stars;
  float resultSeconds;  // from coming to rest to the victory
};

class ZoneThrowTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneThrowTest, TheRingTheStoneRestsInIsTheScoreAndThePay) {
  const ZoneCase& zone = GetParam();
  CurlingScene scene;
  scene.StartPlay();
  scene.Throw(zone.pullShare);
  ASSERT_TRUE(scene.RunUntil([&] { return scene.State() == CurlingJackpotStateType::Stopped; }, ThrowFrames));
  int resultFrames = 0;
  // The comma expression counts a frame and then yields false. It is reached only while the stage
  // is not won, so the count equals the number of frames run since the stone stopped.
  ASSERT_TRUE(scene.RunUntil([&] { return Won(scene) || (++resultFrames, false); }, ThrowFrames));
  EXPECT_EQ(scene.State(), CurlingJackpotStateType::Finished);
  EXPECT_EQ(scene.manager->Score()->Value(), zone.score);
  EXPECT_EQ(scene.manager->StarCount()->Value(), zone.stars);
  EXPECT_EQ(scene.manager->Pay()->Value(), zone.score) << "the pay columns of the row do not apply";
  // Allows three frames either way, since the result is timed in whole frames.
  EXPECT_NEAR(resultFrames * CurlingScene::FrameTime, zone.resultSeconds, 3 * CurlingScene::FrameTime);
  if (zone.score > 0) {
    // Builds the text with a thousands separator. For 5000 the front is 5, and 0 + 1000 gives
    // "1000", whose first digit is cut to leave "000", so the text is "+5,000". Adding 1000 keeps
    // the leading zeros. A score of 500 gives "+500".
    EXPECT_EQ(scene.manager->resultBonusAmountText->GetText(),
              "+" + std::string(zone.score >= 1000 ? std::to_string(zone.score / 1000) + "," +
                                                         std::to_string(zone.score % 1000 + 1000).substr(1)
                                                   : std::to_string(zone.score)));
  }
}

// The score does not simply grow with the pull: 0.3 reaches the jackpot, while 0.305 goes past it
// and rests in a ring worth 2000. Neighbouring pulls differ by as little as 0.005 of the screen
// width, so a change to friction or launch speed can shift these results.
INSTANTIATE_TEST_SUITE_P(Rings, ZoneThrowTest,
                         ::testing::Values(ZoneCase{"ShortOfEveryRing", 0.2f, 0, 1, 1.0f},
                                           ZoneCase{"Outer200", 0.285f, 200, 1, 1.3f},
                                           ZoneCase{"Ring500", 0.29f, 500, 1, 1.3f},
                                           ZoneCase{"Ring1000", 0.295f, 1000, 2, 1.3f},
                                           ZoneCase{"Ring2000", 0.305f, 2000, 2, 1.3f},
                                           ZoneCase{"Jackpot5000", 0.3f, 5000, 3, 2.0f}),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return info.param.name; });

TEST(ThrowTest, TheJackpotFloorCyclesThroughTheRainbowWithAWhiteLabel) {
  CurlingScene scene;
  scene.StartPlay();
  scene.Throw(0.3f);
  ASSERT_TRUE(scene.RunUntil([&] { return scene.State() == CurlingJackpotStateType::Stopped; }, ThrowFrames));
  Brindle::MiniGames::Curling::TargetBehaviour* jackpot = scene.manager->ContainerTarget();
  // A stone short of every ring has no container, so this stops the test before the pointer is
  // used.
  ASSERT_NE(jackpot, nullptr);
  ASSERT_TRUE(jackpot->IsJackpot());
  const engine::Color before = jackpot->floorRenderer->GetMaterial()->GetColor();
  scene.Frames(10);
  // Compares two moments ten frames apart, which shows that the colour moves without fixing which
  // colours it passes through.
  EXPECT_NE(jackpot->floorRenderer->GetMaterial()->GetColor(), before);
  EXPECT_EQ(jackpot->floorText->GetColor(), engine::Color(1, 1, 1, 1));
}

TEST(ThrowTest, TheAimSwingsBothWaysWhilePulling) {
  CurlingScene scene;
  scene.StartPlay();
  const engine::ui::Rect area = scene.manager->pullOriginRect->GetScreenRect();
  // Starts ten units below the top edge of the area, so that the press counts and there is room to
  // pull down.
  const engine::Vector2 start{(area.min.x + area.max.x) / 2, area.max.y - 10};
  scene.Press(start);
  scene.Move(start - engine::Vector2(0, 120));
  std::vector<float> aims;
  for (int frame = 0; frame < 90; ++frame) {
    scene.Frame();
    // The pointer is not released, so the state must stay at pulling through all ninety frames.
    ASSERT_EQ(scene.State(), CurlingJackpotStateType::Pulling);
    // Brings the angle into the range from -180 to 180, so a swing to the other side read as 330
    // becomes -30.
    aims.push_back(std::remainder(scene.manager->arrowImage->GetTransform().GetLocalEulerAngles().z, 360.0f));
  }
  EXPECT_THAT(aims, ::testing::Each(::testing::AllOf(::testing::Ge(-30.01f), ::testing::Le(30.01f))));
  // Together with the next check this asks for more than 25 degrees on each side; the bounds alone
  // would also accept an arrow that stands still.
  EXPECT_THAT(aims, ::testing::Contains(::testing::Gt(25)));
  EXPECT_THAT(aims, ::testing::Contains(::testing::Lt(-25)));
  EXPECT_TRUE(scene.manager->arrowImage->IsEnabled());
  EXPECT_GT(scene.manager->arrowImage->GetTransform().GetLocalScale().y, 0) << "a pull down aims forward";
}

TEST(ThrowTest, APressOutsideThePullAreaIsIgnored) {
  CurlingScene scene;
  scene.StartPlay();
  scene.Press({10, static_cast<float>(scene.Input().ScreenHeight()) - 10});
  scene.Frames(4);
  EXPECT_EQ(scene.State(), CurlingJackpotStateType::WaitingInput);
}

TEST(ThrowTest, TheCameraFollowsTheStoneAtItsOwnHeight) {
  CurlingScene scene;
  scene.StartPlay();
  auto* camera = scene.GetScene().Find("Curling Camera");
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 cameraStart = camera->GetTransform().GetPosition();
  const engine::Vector3 stoneStart = scene.manager->StoneTransform().GetPosition();
  scene.Throw(0.3f);
  scene.Frames(60);
  const engine::Vector3 stone = scene.manager->StoneTransform().GetPosition();
  const engine::Vector3 cameraNow = camera->GetTransform().GetPosition();
  // Without this a stone that stayed put would pass the checks below.
  EXPECT_GT(glm::length(stone - stoneStart), 3) << "the stone slides";
  // The camera keeps its starting distance to the stone in z and x, while its height is compared
  // with its own start.
  EXPECT_NEAR(cameraNow.z - stone.z, cameraStart.z - stoneStart.z, 1e-3f);
  EXPECT_NEAR(cameraNow.x - stone.x, cameraStart.x - stoneStart.x, 1e-3f);
  EXPECT_FLOAT_EQ(cameraNow.y, cameraStart.y);
}

TEST(ThrowTest, AThrowIntoTheSideWallTumblesTheStoneAndStillEnds) {
  CurlingScene scene;
  std::vector<CurlingJackpotStateType> states;
  // Subscribes so that short-lived states are recorded too; looking at the state once a frame
  // could miss one.
  auto subscription =
      scene.manager->State()->Subscribe([&](CurlingJackpotStateType s) { states.push_back(s); });
  scene.StartPlay();
  scene.Throw(0.3f, 25);
  ASSERT_TRUE(scene.RunUntil([&] { return Won(scene); }, ThrowFrames));
  // Ends the subscription while the vector is alive: it is declared after the scene and is
  // destroyed first, so a later change of state would write into a dead object.
  subscription.Dispose();
  EXPECT_THAT(states, ::testing::Contains(CurlingJackpotStateType::WallCollided));
  EXPECT_FALSE(scene.manager->StoneSlickCollider()->IsEnabled()) << "it tumbles on its box";
  EXPECT_EQ(states.back(), CurlingJackpotStateType::Finished);
}

// The mend: a stone pushed off the lane falls past every floor and never slows down; the throw ends
// where it is, with no score, and the stage is still won.
TEST(ThrowTest, AStoneThatLeavesTheLaneEndsTheThrowWithoutAScore) {
  CurlingScene scene;
  scene.StartPlay();
  // A negative share pulls up instead of down, which sends the stone off the lane.
  scene.Throw(-0.25f);
  // The limit is ten seconds of play, shorter than for the other throws, so the stage must not
  // wait long for a stone that keeps falling.
  ASSERT_TRUE(scene.RunUntil([&] { return Won(scene); }, 60 * 10))
      << "state " << static_cast<int>(scene.State()) << ", stone at y "
      << scene.manager->StoneTransform().GetPosition().y;
  EXPECT_EQ(scene.manager->Score()->Value(), 0);
  EXPECT_EQ(scene.manager->Pay()->Value(), 0);
  EXPECT_LT(scene.manager->StoneTransform().GetPosition().y, Brindle::Scene::CurlingBuilder::Place.y)
      << "it ended where it fell";
}

TEST(ThrowTest, TheNextTitlePutsTheStoneAndTheBannerBack) {
  CurlingScene scene;
  scene.StartPlay();
  // Taken before the throw as the place the stone has to return to.
  const engine::Vector3 stoneStart = scene.manager->StoneTransform().GetLocalPosition();
  scene.Throw(0.3f);
  ASSERT_TRUE(scene.RunUntil([&] { return Won(scene); }, ThrowFrames));
  // Called directly, and no frame runs before the checks, so the reset has to be complete when
  // StartTitle returns.
  scene.manager->StartTitle();
  EXPECT_EQ(scene.State(), CurlingJackpotStateType::BeforeInGame);
  EXPECT_EQ(scene.manager->Score()->Value(), 0);
  EXPECT_LT(glm::length(scene.manager->StoneTransform().GetLocalPosition() - stoneStart), 1e-4f);
  EXPECT_EQ(scene.manager->ContainerTarget(), nullptr);
  EXPECT_FLOAT_EQ(scene.manager->resultRedBackgroundImageTransform->GetOffsetMin().x,
                  CurlingMiniGameManager::ResultUIOverhung);
}

// Over ten seeded stages the bot lands in a ring at least nine times, and its pays spread.
TEST(BotTest, TheBotScoresInNineOfTenSeededStages) {
  int scored = 0;
  std::vector<std::int32_t> pays;
  for (int seed = 1; seed <= 10; ++seed) {
    // The same number seeds both the stage and the bot, so a failing seed can be played again.
    CurlingScene scene(0, seed);
    Brindle::Automation::CurlingStrategy bot(seed);
    scene.PlayWith(bot);
    scene.Start(2);
    ASSERT_TRUE(scene.RunUntil([&] { return Won(scene); }, ThrowFrames)) << "seed " << seed;
    pays.push_back(scene.manager->Pay()->Value());
    if (pays.back() > 0) ++scored;
  }
  EXPECT_GE(scored, 9) << ::testing::PrintToString(pays);
  // A set drops repeated pays, so a size above one means that the ten stages did not all pay the
  // same.
  EXPECT_GT(std::set<std::int32_t>(pays.begin(), pays.end()).size(), 1u) << ::testing::PrintToString(pays);
}

}  // namespace
}  // namespace curling
