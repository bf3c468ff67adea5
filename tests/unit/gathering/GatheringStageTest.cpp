#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/Automation/GatheringStrategy.h"
#include "game/MiniGames/Gathering/GatheringCollectorBehaviour.h"
#include "game/MiniGames/Gathering/GatheringCubeBehaviour.h"
#include "game/MiniGames/Gathering/GatheringMiniGameManager.h"
#include "game/Scene/GatheringBuilder.h"
#include "support/TestGame.h"

namespace gathering {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Gathering::GatheringCubeBehaviour;
using Brindle::MiniGames::Gathering::GatheringMiniGameManager;
using Brindle::MiniGames::Gathering::GatheringState;
using Brindle::MiniGames::Scanning::IndexColorPair;

// A gathering row of group "MasterDataM" once the tables offer the kind; any stage plays it here,
// since the scene holds no other mini-game.
constexpr int Stage = 33;
constexpr int PictureCubes = 143;

Brindle::Scene::MiniGameBuild BuildGathering(const std::vector<IndexColorPair>* palette = nullptr) {
  return [palette](engine::Scene& scene,
                   const Brindle::Scene::GameManagers& managers) -> Brindle::MiniGames::MiniGameManagerBase& {
    auto& manager = static_cast<GatheringMiniGameManager&>(
        Brindle::Scene::GatheringBuilder::Module().build(scene, managers));
    if (palette) manager.palette = *palette;
    return manager;
  };
}

class GatheringStageTest : public ::testing::Test {
 protected:
  GatheringMiniGameManager& Manager() { return scene.MiniGame<GatheringMiniGameManager>(); }
  std::vector<GatheringCubeBehaviour*> Cubes() {
    return Manager().GetGameObject().GetComponentsInChildren<GatheringCubeBehaviour>();
  }
  engine::Vector3 GoalPosition() {
    return Manager()
        .GetGameObject()
        .FindChild(GatheringCubeBehaviour::GoalName)
        ->GetTransform()
        .GetPosition();
  }
  // Drops the cube onto the goal, as a push would bring it there.
  void PutInGoal(GatheringCubeBehaviour& cube) {
    cube.Rigidbody()->SetVelocity({0, 0, 0});
    cube.Rigidbody()->MovePosition(GoalPosition() + engine::Vector3(0, 0.2f, 0));
  }

  testsupport::TestGame scene{testsupport::TestGame::AtStage("MasterDataM", Stage, {BuildGathering()})};
};

TEST_F(GatheringStageTest, TheTitleLaysOutThePictureCentredWithItsFirstLineFarthest) {
  scene.Frames(2);
  ASSERT_EQ(scene.SceneState(), SceneStateType::Title);
  EXPECT_EQ(Manager().State()->Value(), GatheringState::BeforeInGame);
  const auto cubes = Cubes();
  ASSERT_EQ(cubes.size(), static_cast<std::size_t>(PictureCubes));
  EXPECT_EQ(Manager().Spawned(), PictureCubes);
  std::map<std::uint32_t, int> perColour;
  float farthest = -1e9f;
  engine::Vector3 sum{0, 0, 0};
  for (auto* cube : cubes) {
    const engine::Color c = cube->SharedMaterial()->GetColor();
    ++perColour[static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
                static_cast<std::uint32_t>(c.b * 255)];
    sum += cube->GetTransform().GetPosition();
    farthest = std::max(farthest, cube->GetTransform().GetPosition().z);
  }
  std::multiset<int> counts;
  for (const auto& [colour, count] : perColour) counts.insert(count);
  EXPECT_EQ(counts, (std::multiset<int>{2, 4, 9, 45, 83})) << "R, K, G, b and W cells";
  // The stem's cube stands on the first line, at the far side.
  const engine::Vector3 picture = Manager().stage->GetTransform().GetPosition();
  EXPECT_NEAR(farthest, picture.z + 6 * Manager().cubeSpan.z, 1e-3f);
  EXPECT_NEAR(sum.x / PictureCubes, picture.x, 0.1f) << "the picture is centred across the board";
}

TEST_F(GatheringStageTest, OnlyTheLastCubeInTheGoalWinsWithThreeStarsAndTheThirdPay) {
  scene.Start(2);
  ASSERT_EQ(Manager().State()->Value(), GatheringState::InGame);
  std::vector<std::int32_t> goaledWhenFinishing;
  auto subscription = Manager().State()->Subscribe([&](GatheringState state) {
    if (state == GatheringState::Finishing) goaledWhenFinishing.push_back(Manager().GoaledCount()->Value());
  });
  auto cubes = Cubes();
  for (std::size_t i = 0; i + 1 < cubes.size(); ++i) {
    PutInGoal(*cubes[i]);
    scene.Frames(3);
  }
  ASSERT_TRUE(scene.RunUntil([&] { return Manager().GoaledCount()->Value() == PictureCubes - 1; }, 120));
  scene.Frames(60);
  EXPECT_EQ(Manager().State()->Value(), GatheringState::InGame) << "one cube is still out";
  EXPECT_EQ(scene.SceneState(), SceneStateType::InGame);

  PutInGoal(*cubes.back());
  ASSERT_TRUE(scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, 120));
  subscription.Dispose();
  EXPECT_EQ(goaledWhenFinishing, std::vector<std::int32_t>{PictureCubes});
  EXPECT_EQ(Manager().State()->Value(), GatheringState::Finished);
  EXPECT_EQ(Manager().StarCount()->Value(), 3);
  EXPECT_EQ(Manager().Pay()->Value(), scene.managers.masterData->CurrentStage()->Value()->Pay3());
  EXPECT_TRUE(Cubes().empty()) << "cubes in the goal whirl away";
}

TEST_F(GatheringStageTest, ADragPullsThePusherTheWayTheFingerMoves) {
  scene.Start(2);
  engine::Transform& pusher = *Manager().CollectorTransform();
  const engine::Vector3 start = pusher.GetPosition();
  const engine::Vector2 from{270, 500};
  int frame = 0;
  // Up and to the left on screen: towards the far side and the left of the board.
  scene.onInput = [&](engine::input::Input& input) {
    if (frame == 0)
      input.InjectPress(from);
    else if (frame < 90)
      input.InjectMove(from + engine::Vector2(-1.5f, 1.5f) * static_cast<float>(frame));
    ++frame;
  };
  scene.Frames(100);
  const engine::Vector3 moved = pusher.GetPosition() - start;
  EXPECT_LT(moved.x, -0.5f);
  EXPECT_GT(moved.z, 0.5f);
  EXPECT_NEAR(moved.y, 0, 1e-3f) << "the pusher glides at one height";
  EXPECT_FALSE(Manager().guideAnimation->IsActiveSelf()) << "the hint goes once the player drags";
}

TEST_F(GatheringStageTest, ASecondGameUsesTheColourMaterialsOfTheFirst) {
  scene.Frames(2);
  std::set<const engine::render::Material*> first;
  for (auto* cube : Cubes()) first.insert(cube->SharedMaterial().get());
  EXPECT_EQ(first.size(), 5u);
  Manager().StartTitle();
  scene.Frame();
  std::set<const engine::render::Material*> second;
  for (auto* cube : Cubes()) second.insert(cube->SharedMaterial().get());
  EXPECT_EQ(Cubes().size(), static_cast<std::size_t>(PictureCubes)) << "the old cubes went";
  EXPECT_EQ(second, first);
}

// Cubes squeezed through the board, in this game and after a title reset, and a cube on its way
// into the goal, which is left to whirl away.
TEST_F(GatheringStageTest, CubesThatFellThroughTheBoardComeBackOntoItsMiddle) {
  scene.Start(2);
  const engine::Vector3 middle = Manager().stage->GetTransform().GetPosition();
  for (int game = 0; game < 2; ++game) {
    auto cubes = Cubes();
    ASSERT_EQ(cubes.size(), static_cast<std::size_t>(PictureCubes));
    GatheringCubeBehaviour& first = *cubes.front();
    GatheringCubeBehaviour& last = *cubes.back();
    for (GatheringCubeBehaviour* cube : {&first, &last}) {
      cube->Rigidbody()->SetVelocity({0, 0, 0});
      cube->Rigidbody()->MovePosition(middle + engine::Vector3(3, -5, 0));
    }
    last.gravityStartedAt = 1;
    scene.Frames(3);
    EXPECT_LT(glm::length(first.Rigidbody()->GetPosition() - middle), 1.0f) << "game " << game;
    EXPECT_LT(last.Rigidbody()->GetPosition().y, middle.y - 2) << "game " << game;
    Manager().StartTitle();
    scene.Frame();
  }
}

// The bot lines the pusher up behind one cube after another and shoves the whole picture in; only the
// last cube in ends the stage.
TEST_F(GatheringStageTest, TheBotPushesEveryCubeInThroughTheRealInput) {
  scene.Start(2);
  std::vector<std::int32_t> goaledWhenFinishing;
  auto subscription = Manager().State()->Subscribe([&](GatheringState state) {
    if (state == GatheringState::Finishing) goaledWhenFinishing.push_back(Manager().GoaledCount()->Value());
  });
  Brindle::Automation::GatheringStrategy bot;
  scene.PlayWith(bot);
  // A board takes the bot about three minutes of game time; the ceiling only ends a stalled run.
  ASSERT_TRUE(
      scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, 60 * 60 * 8))
      << Manager().GoaledCount()->Value() << " of " << PictureCubes << " in";
  subscription.Dispose();
  EXPECT_EQ(goaledWhenFinishing, std::vector<std::int32_t>{PictureCubes});
  EXPECT_EQ(Manager().StarCount()->Value(), 3);
}

// Cubes shoved down a side wall or along an end wall come to rest where a corner's cut meets the wall.
// The pusher cannot get squarely behind a cube there, so the bot must shove it out on the slant; a
// bot that waits for a square line-up never ends the stage.
TEST(GatheringCornerPocketTest, TheBotGetsTheLastCubeOutOfEveryCornerPocket) {
  struct Pocket {
    const char* where;
    engine::Vector2 cube;
    engine::Vector2 pusher;
  };
  // From the board's centre, in x and z; the hole is at the near (-z) end. The first is where a seeded
  // stage once came to a standstill, the pusher pressed against the cut above the cube.
  const Pocket pockets[] = {
      {"near right corner, on the near wall", {2.82f, -5.25f}, {3.14f, -4.26f}},
      {"near left corner, on the near wall", {-2.82f, -5.25f}, {0, 0}},
      {"near right corner, on the side wall", {3.78f, -4.3f}, {0, 0}},
      {"far right corner, on the side wall", {3.78f, 4.3f}, {0, 0}},
      {"far left corner, on the far wall", {-2.82f, 5.25f}, {0, 0}},
  };
  // Two white cells: one goes straight in, the other waits in the pocket.
  const std::vector<IndexColorPair> whiteOnly = {{'W', {1, 1, 1, 1}}};
  for (const Pocket& pocket : pockets) {
    SCOPED_TRACE(pocket.where);
    testsupport::TestGame scene{
        testsupport::TestGame::AtStage("MasterDataM", Stage, {BuildGathering(&whiteOnly)})};
    scene.Start(2);
    auto& manager = scene.MiniGame<GatheringMiniGameManager>();
    scene.Frame();
    auto cubes = manager.GetGameObject().GetComponentsInChildren<GatheringCubeBehaviour>();
    ASSERT_EQ(cubes.size(), 2u);
    const engine::Vector3 goal =
        manager.GetGameObject().FindChild(GatheringCubeBehaviour::GoalName)->GetTransform().GetPosition();
    cubes[0]->Rigidbody()->MovePosition(goal + engine::Vector3(0, 0.2f, 0));
    const engine::Vector3 board = manager.GetGameObject().GetTransform().GetPosition();
    cubes[1]->Rigidbody()->MovePosition(board + engine::Vector3(pocket.cube.x, 0.2f, pocket.cube.y));
    engine::physics::Rigidbody& pusher = *manager.collector->Rigidbody();
    pusher.MovePosition(board + engine::Vector3(pocket.pusher.x, pusher.GetPosition().y, pocket.pusher.y));
    ASSERT_TRUE(scene.RunUntil([&] { return manager.GoaledCount()->Value() == 1; }, 120));
    Brindle::Automation::GatheringStrategy bot;
    scene.PlayWith(bot);
    // A minute of game time is plenty for one cube; the ceiling only ends a stalled run.
    EXPECT_TRUE(scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, 60 * 60))
        << "the cube is at " << cubes[1]->GetTransform().GetPosition().x - board.x << ", "
        << cubes[1]->GetTransform().GetPosition().z - board.z;
  }
}

// A palette that names none of the picture's letters leaves the board empty; such a board counts as
// gathered at once instead of never ending.
TEST(GatheringEmptyBoardTest, ABoardWithNoCubesIsWonAtOnce) {
  const std::vector<IndexColorPair> noLetters = {{'x', {1, 1, 1, 1}}};
  testsupport::TestGame scene{
      testsupport::TestGame::AtStage("MasterDataM", Stage, {BuildGathering(&noLetters)})};
  scene.Frames(2);
  auto& manager = scene.MiniGame<GatheringMiniGameManager>();
  ASSERT_EQ(manager.Spawned(), 0);
  scene.managers.application->StartInGame();
  EXPECT_EQ(manager.State()->Value(), GatheringState::Finishing);
  ASSERT_TRUE(scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; },
                             static_cast<int>(GatheringMiniGameManager::FinishDelay * 60) + 2));
  EXPECT_EQ(manager.StarCount()->Value(), 3);
}

}  // namespace
}  // namespace gathering
