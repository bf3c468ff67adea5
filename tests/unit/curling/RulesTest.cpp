/*
 * Checks the rules of the curling game that need no real throw: stars and grades by score, which
 * target zone counts as holding the stone, where the lane stands for a goods level, and which
 * decor and cart model are shown. Most tests build a CurlingScene, run two frames so that it
 * settles on the title, and then call the manager directly or read its objects.
 */
#include <gtest/gtest.h>

#include "CurlingScene.h"
#include "game/Constants/Values.h"
#include "game/MiniGames/Curling/TargetBehaviour.h"
#include "game/Scene/CurlingBuilder.h"

namespace curling {
namespace {

using Brindle::MiniGames::Curling::CurlingMiniGameManager;
using Brindle::MiniGames::Curling::TargetBehaviour;

struct ScoreCase {
  std::int32_t score;
  std::int32_t stars;
  std::int32_t grade;
};

TEST(RulesTest, StarsAndPraiseGradesFollowTheScore) {
  // The scores sit on both sides of each threshold. Stars and grades do not change together: 1999
  // and 2000 both earn two stars but differ in grade, and so do 3000 and 5000 with three.
  const ScoreCase cases[] = {{0, 1, 4},    {999, 1, 4},  {1000, 2, 3}, {1999, 2, 3},
                             {2000, 2, 2}, {2999, 2, 2}, {3000, 3, 1}, {5000, 3, 0}};
  for (const ScoreCase& c : cases) {
    EXPECT_EQ(CurlingMiniGameManager::StarCountFor(c.score), c.stars) << c.score;
    EXPECT_EQ(CurlingMiniGameManager::GradeFor(c.score), c.grade) << c.score;
  }
}

TEST(RulesTest, TheLatestEnteredZoneThatStillHoldsTheStoneIsTheContainer) {
  CurlingScene scene;
  scene.Frames(2);
  TargetBehaviour& a = *scene.manager->targets[0];
  TargetBehaviour& b = *scene.manager->targets[1];
  // Calls the trigger handlers directly, so the order of entering is exact and does not depend on
  // physics.
  scene.manager->OnTargetTriggerEnter(a);
  scene.manager->OnTargetTriggerEnter(b);
  EXPECT_EQ(scene.manager->ContainerTarget(), &b);
  EXPECT_FALSE(a.ContainsStone()->Value());
  EXPECT_TRUE(b.ContainsStone()->Value());
  // Kept for the check after the exit, when the floor has to show its own colour again.
  const engine::Color floor = b.FloorColor();
  EXPECT_EQ(b.floorRenderer->GetMaterial()->GetColor(), b.TextColor()) << "the colours swap while it holds";
  // The stone has not left the first zone, so that one becomes the container again; only when both
  // are left is there none.
  scene.manager->OnTargetTriggerExit(b);
  EXPECT_EQ(scene.manager->ContainerTarget(), &a);
  EXPECT_TRUE(a.ContainsStone()->Value());
  EXPECT_EQ(b.floorRenderer->GetMaterial()->GetColor(), floor);
  scene.manager->OnTargetTriggerExit(a);
  EXPECT_EQ(scene.manager->ContainerTarget(), nullptr);
  EXPECT_FALSE(a.ContainsStone()->Value());
}

TEST(RulesTest, AWallHitWhileNotSlidingChangesNothing) {
  CurlingScene scene;
  scene.Frames(2);
  // The game has not started, so the hit must neither change the state nor switch off the slick
  // collider, as a hit during a slide does.
  scene.manager->OnWallTriggerEnter();
  EXPECT_EQ(scene.State(), Brindle::Enums::CurlingJackpotStateType::BeforeInGame);
  EXPECT_TRUE(scene.manager->StoneSlickCollider()->IsEnabled());
}

// The lane stays in the front hall while its wall stands, and moves over the vegetable stands once the
// goods level opens the back hall with them.
TEST(RulesTest, TheLaneRunsWhereTheGoodsLevelLeavesRoom) {
  // Goods level 0 keeps the builder's own place, and level 8 moves the lane to z = -10.
  for (const auto& [level, z] :
       {std::pair{0, Brindle::Scene::CurlingBuilder::Place.z}, std::pair{8, -10.0f}}) {
    CurlingScene scene(level);
    scene.Frames(2);
    EXPECT_FLOAT_EQ(scene.manager->GetTransform().GetLocalPosition().z, z) << "goods level " << level;
  }
  // The back hall's wall up and no vegetable stand: the lane moves down to that wall.
  CurlingScene scene(8);
  scene.Frames(2);
  engine::GameObject& stand = scene.manager->vegetableShelfParent->GetTransform().GetChild(0).GetGameObject();
  // With the stand gone the lane has to find its place again while the scene runs, so two more
  // frames pass before the check.
  scene.GetScene().Destroy(stand);
  scene.Frames(2);
  EXPECT_FLOAT_EQ(
      scene.manager->GetTransform().GetLocalPosition().z,
      Brindle::Scene::CurlingBuilder::Place.z - Brindle::Constants::Values::InteriorWall1Wall2Distance);
}

TEST(RulesTest, TheCeilingDecorHidesDuringCurling) {
  CurlingScene scene;
  scene.Frames(2);
  auto* lights = scene.GetScene().Find("Lights Place");
  ASSERT_NE(lights, nullptr);
  // Reads the object's own flag, so a hidden parent would not be enough to pass.
  EXPECT_FALSE(lights->IsActiveSelf());
}

}  // namespace
}  // namespace curling

namespace curling {
namespace {

TEST(RulesTest, TheStoneWearsThePlayersCart) {
  CurlingScene scene;
  scene.Frames(2);
  engine::GameObject* skins = scene.manager->StoneTransform().GetGameObject().FindChild("Stone Skins");
  ASSERT_NE(skins, nullptr);
  // Collects the names of all active models, so the comparisons below also fail if two are shown
  // at once or none is.
  const auto worn = [&] {
    std::vector<std::string> active;
    for (const engine::Transform* child : skins->GetTransform().Children()) {
      if (child->GetGameObject().IsActiveSelf()) active.push_back(child->GetGameObject().GetName());
    }
    return active;
  };
  EXPECT_EQ(worn(), std::vector<std::string>{"Cart0"});
  scene.managers.playerPrefs->CartSkinName()->SetValue("CartRed");
  // No frame runs after the value is set, so the model must change as part of the notification
  // itself.
  EXPECT_EQ(worn(), std::vector<std::string>{"CartRed"});
  EXPECT_GT(skins->GetTransform().ChildCount(), 2u) << "one model per cart skin";
}

}  // namespace
}  // namespace curling
