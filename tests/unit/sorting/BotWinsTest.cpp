/*
 * Plays whole sorting and shelving stages with the automation bot and counts its victories. Each
 * parameter row names a table group, a stage and the object the bot is to play. One loss in ten is
 * tolerated, so a single unlucky seed does not fail the suite.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "BoardScene.h"
#include "game/Automation/SortingStrategy.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Scene/ShelvingBuilder.h"
#include "game/Scene/SortingBuilder.h"

namespace sorting {
namespace {

using Brindle::Enums::SceneStateType;

struct BotStage {
  const char* name;
  const char* group;
  int stage;
  const char* objectName;
};

// GoogleTest prints the parameter through this, so a failure shows the row's name.
std::ostream& operator<<(std::ostream& out, const BotStage& stage) {
  return out << stage.name;
}

class BotWinsTest : public testing::TestWithParam<BotStage> {};

// Ten seeded stages of the kind: the bot, tapping through the input layer only, wins at least nine.
TEST_P(BotWinsTest, TheBotWinsNineOfTenSeededStages) {
  const BotStage& stage = GetParam();
  int wins = 0;
  for (int seed = 1; seed <= 10; ++seed) {
    // A new scene per seed keeps one game's state out of the next.
    BoardScene scene(stage.stage, stage.group, seed);
    ASSERT_EQ(scene.SceneState(), SceneStateType::Title);
    scene.managers.application->StartInGame();
    Brindle::Automation::SortingStrategy bot(stage.objectName);
    scene.PlayWith(bot);
    // A game gets 7200 frames; one that is lost or still running by then adds no win.
    if (scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, 60 * 120)) ++wins;
  }
  EXPECT_GE(wins, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BotWinsTest,
    testing::Values(BotStage{"SortingEarly", "MasterDataM", 9, Brindle::Scene::SortingBuilder::ObjectName},
                    BotStage{"SortingLate", "MasterDataN", 45, Brindle::Scene::SortingBuilder::ObjectName},
                    BotStage{"ShelvingEarly", "MasterDataO", 8, Brindle::Scene::ShelvingBuilder::ObjectName},
                    BotStage{"ShelvingLate", "MasterDataM", 45, Brindle::Scene::ShelvingBuilder::ObjectName}),
    [](const testing::TestParamInfo<BotStage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorting
