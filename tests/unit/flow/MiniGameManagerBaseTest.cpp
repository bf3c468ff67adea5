/*
 * Exercises what the mini-game base class does for its managers: pay, activation, play time and
 * praise. Each test launches the game at stage 2 and drives a TestMiniGameManager, whose Finish,
 * Praise and kinds reach the base class. Results are read from the manager's own properties, from
 * analytics events or from messages on the shared broker.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/rx/MessageBroker.h"
#include "game/Constants/Values.h"
#include "game/MessageArgs/ShowPraiseMessageArgs.h"
#include "unit/flow/FlowScene.h"
#include "unit/flow/FlowTables.h"

namespace flow {
namespace {

using Brindle::Enums::SceneStateType;

// Pay grows with the stars at a rate set by the stage: 10 a star on stage 2, so two stars give 20,
// and 50 a star on VIP stage 3, so three stars give 150. No stars pay nothing.
TEST(MiniGameManagerBaseTest, PayFollowsStarsVIPAndTheStageRow) {
  testsupport::TempDir dir;
  StoreBefore(dir.Path(), {{"StageCount", 2}});
  FlowScene f(dir.Path(), FlowScene::Setup{ThreeDayGroup()});
  TestMiniGameManager& game = f.Current();
  struct Case {
    int stage;
    int stars;
    int pay;
  };
  for (const Case& c : {Case{2, 0, 0}, Case{2, 1, 10}, Case{2, 2, 20}, Case{3, 3, 150}, Case{3, 1, 50}}) {
    // The same manager serves both stages because its default kinds are Scanning and ScanningVIP.
    f.managers.playerPrefs->StageCount()->SetValue(c.stage);
    game.Finish(c.stars);
    EXPECT_EQ(game.Pay()->Value(), c.pay) << "stage " << c.stage << ", " << c.stars << " stars";
  }
  // Three stars is the highest count accepted here; a fourth throws and does not get clamped.
  EXPECT_THROW(game.Finish(4), std::out_of_range);
}

TEST(MiniGameManagerBaseTest, OnlyTheCurrentKindsManagerIsActiveAndNotOnSkinOrInteriorScreens) {
  testsupport::TempDir dir;
  StoreBefore(dir.Path(), {{"StageCount", 2}});
  // One kind for each manager makes every stage change hand over to a different object. No stage
  // of these tables is a Curling one, so the third stays inactive.
  FlowScene f(dir.Path(), FlowScene::Setup{ThreeDayGroup(),
                                           {{TestMiniGameManager::Kind::Scanning},
                                            {TestMiniGameManager::Kind::ScanningVIP},
                                            {TestMiniGameManager::Kind::Curling}}});
  auto active = [&] {
    std::vector<bool> flags;
    for (auto* game : f.miniGames) flags.push_back(game->GetGameObject().IsActiveSelf());
    return flags;
  };
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
  f.managers.playerPrefs->StageCount()->SetValue(3);
  EXPECT_EQ(active(), (std::vector<bool>{false, true, false}));
  f.managers.mainViewModel->GoToChangeScannerSkinCommand()->Execute();
  EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
}

TEST(MiniGameManagerBaseTest, PlayTimeExcludesPausedTime) {
  testsupport::TempDir dir;
  StoreBefore(dir.Path(), {{"StageCount", 2}});
  FlowScene f(dir.Path(), FlowScene::Setup{ThreeDayGroup()});
  f.managers.mainViewModel->StartCommand()->Execute();
  f.Frames(60);
  f.GetScene().GetTime().SetTimeScale(0);
  // These frames pass with a time scale of 0. If they counted, play would last 180 frames, about
  // three seconds, and fall outside the accepted range of 0 to 2.
  f.Frames(120);
  f.GetScene().GetTime().SetTimeScale(1);
  f.Current().Finish(1);
  // Without this flag the test would pass when no matching event was sent at all.
  bool found = false;
  for (const auto& event : f.analytics.Events()) {
    const auto* progression = std::get_if<engine::services::ProgressionEvent>(&event);
    // Finishing also sends a completion whose path begins with "Stage_". It is skipped so that the
    // score checked is that of the other completion event.
    if (!progression || progression->status != engine::services::ProgressionStatus::Complete ||
        progression->progression.at(0).starts_with("Stage_")) {
      continue;
    }
    found = true;
    ASSERT_TRUE(progression->score.has_value());
    EXPECT_NEAR(*progression->score, 1, 1) << "about one second of play";
  }
  EXPECT_TRUE(found);
}

TEST(MiniGameManagerBaseTest, GoodPraiseIsGreenFromTheFirstThreeGroupsAndCentred) {
  testsupport::TempDir dir;
  StoreBefore(dir.Path(), {{"StageCount", 2}});
  FlowScene f(dir.Path(), FlowScene::Setup{ThreeDayGroup()});
  TestMiniGameManager& game = f.Current();
  auto& lens = f.GetScene().CreateGameObject("Lens", &game.GetGameObject().GetTransform());
  lens.AddComponent<engine::render::Camera>();
  // From ten units back the origin lies on the camera's axis, so praise shown there should land at
  // (0, 0), with screen positions measured from the centre.
  lens.GetTransform().SetPosition({0, 0, -10});
  std::vector<Brindle::MessageArgs::ShowPraiseMessageArgs> heard;
  auto subscription =
      engine::rx::MessageBroker::Default().Receive<Brindle::MessageArgs::ShowPraiseMessageArgs>().Subscribe(
          [&](const auto& message) { heard.push_back(message); });
  // The phrase may differ from call to call, so many are collected and each is checked.
  for (int i = 0; i < 50; ++i) game.Praise({0, 0, 0});
  // The broker is shared and the handler holds a reference to heard, so the subscription must end
  // before that vector goes away.
  subscription.Dispose();
  ASSERT_EQ(heard.size(), 50u);
  const auto& groups = Brindle::Constants::Values::GradeWisePraisePhrase();
  for (const auto& message : heard) {
    EXPECT_EQ(message.TextColor(), Brindle::Constants::Values::GradeWisePraiseColor().front());
    EXPECT_EQ(message.FontSize(), 100);
    EXPECT_NEAR(message.ScreenSpacePosition().x, 0, 0.5f);
    EXPECT_NEAR(message.ScreenSpacePosition().y, 0, 0.5f);
    bool good = false;
    // Groups after the third are left out of the search, so a phrase found only there fails the
    // test.
    for (std::size_t group = 0; group < 3; ++group) {
      good = good ||
             std::find(groups[group].begin(), groups[group].end(), message.Text()) != groups[group].end();
    }
    EXPECT_TRUE(good) << message.Text();
  }
}

}  // namespace
}  // namespace flow
