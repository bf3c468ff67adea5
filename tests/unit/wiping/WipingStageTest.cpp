/*
 * Plays the wiping stage through pointer input or the bot and checks that mask, grime texture,
 * clean percentage, state and stars agree. The fixture's scene gets its manager from BuildWiping;
 * a test starts the stage, then Drag turns points of the glass into screen points and runs the
 * frames that carry the finger along. The last two tests need no scene: one feeds times to the
 * star rule, the other loads the tables with a changed module table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "game/Automation/WipingStrategy.h"
#include "game/MiniGames/MiniGameModuleTable.h"
#include "game/MiniGames/Wiping/WipingMiniGameManager.h"
#include "game/Scene/WipingBuilder.h"
#include "game/Schemas/MasterDataError.h"
#include "game/Schemas/MasterDataLoader.h"
#include "support/GameSkinNames.h"
#include "support/MiniGameStageScene.h"

namespace wiping {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Wiping::WipingMiniGameManager;
using Brindle::MiniGames::Wiping::WipingState;

// 7200 frames, the upper bound for the bot's run, so a bot that gets stuck fails the test instead
// of hanging it.
constexpr int StageFrames = 60 * 120;

Brindle::MiniGames::MiniGameManagerBase& BuildWiping(engine::Scene& scene,
                                                     const Brindle::Scene::GameManagers& managers) {
  auto& manager = Brindle::Scene::WipingBuilder::Build(scene, *managers.application);
  manager.GetGameObject().GetTransform().SetPosition(Brindle::Scene::WipingBuilder::Place);
  return manager;
}

class WipingStageTest : public ::testing::Test {
 protected:
  // The cast is unchecked and relies on the scene holding the manager that BuildWiping returned.
  WipingMiniGameManager& Manager() { return static_cast<WipingMiniGameManager&>(*scene.manager); }
  // Where a point of the glass, in its texture coordinates, is on screen.
  engine::Vector2 ScreenPoint(engine::Vector2 uv) {
    auto* camera = scene.manager->GetGameObject().GetComponentInChildren<engine::render::Camera>();
    const engine::Transform& glass = Manager().surface->GetTransform();
    // The glass lies in its local x-z plane with the origin at its centre. v grows downwards while
    // z grows upwards, so uv (0, 0) becomes minus half the width and plus half the height.
    const engine::Vector3 local{(uv.x - 0.5f) * Manager().surfaceSize.x, 0,
                                (0.5f - uv.y) * Manager().surfaceSize.y};
    return engine::Vector2(camera->WorldToScreenPoint(glass.TransformPoint(local)));
  }
  // Drags the finger along the glass from a to b (texture coordinates) over the frames.
  void Drag(engine::Vector2 a, engine::Vector2 b, int frames) {
    int frame = 0;
    scene.onInput = [&, a, b, frames](engine::input::Input& input) {
      // The cast keeps the division from being done in integers, which would hold the finger at a
      // until the last step.
      const engine::Vector2 at = ScreenPoint(a + (b - a) * (static_cast<float>(frame) / frames));
      if (frame == 0)
        input.InjectPress(at);
      else if (frame <= frames)
        input.InjectMove(at);
      else if (input.GetPointer())
        input.InjectRelease();
      ++frame;
    };
    // For 30 frames, call 0 presses at a, calls 1 to 30 move and the last one lands on b, and call
    // 31 releases: 32 in all.
    scene.Frames(frames + 2);
    // The callback refers to the local frame counter, so it must not outlive this call.
    scene.onInput = nullptr;
  }

  testsupport::MiniGameStageScene scene{"MasterDataM", 37, &BuildWiping};
};

TEST_F(WipingStageTest, ADragClearsAPathOfTheBrushesWidthAndShowsIt) {
  scene.StartInGame();
  scene.Frame();
  ASSERT_EQ(Manager().State()->Value(), WipingState::InGame);
  const std::uint64_t textureBefore = Manager().GrimeTexture()->Version();
  Drag({0.1f, 0.5f}, {0.9f, 0.5f}, 30);
  const auto& mask = Manager().Mask();
  const int row = mask.Height() / 2;
  // The drag spans 0.1 to 0.9 of the width; checking 0.2 to 0.8 keeps clear of its ends.
  for (int x = mask.Width() / 5; x < mask.Width() * 4 / 5; ++x) EXPECT_FALSE(mask.IsDirty(x, row)) << x;
  // The brush radius is a share of the width, also when counting rows. Two more cells leave room
  // for rounding.
  const int brushCells = static_cast<int>(Manager().brushRadius * mask.Width());
  EXPECT_TRUE(mask.IsDirty(mask.Width() / 2, row + brushCells + 2)) << "beyond the brush stays grimy";
  EXPECT_GT(Manager().CleanPercent()->Value(), 5);
  EXPECT_LT(Manager().CleanPercent()->Value(), 30);
  EXPECT_GT(Manager().GrimeTexture()->Version(), textureBefore);
  EXPECT_EQ(Manager().GrimeTexture()->GetPixel(mask.Width() / 2, row).a, 0);
  EXPECT_EQ(scene.SceneState(), SceneStateType::InGame);
}

TEST_F(WipingStageTest, NearlyCleanIsNotYetWonAndTheWinThresholdIs) {
  scene.StartInGame();
  scene.Frame();
  // Set before the first stroke, so that the strokes below can stop on either side of the
  // threshold.
  Manager().winShare = 0.5f;
  // Strokes over the upper part of the glass only, to just under half of it.
  for (float v = 0.05f; v < 0.4f; v += 0.1f) Drag({0, v}, {1, v}, 10);
  // Four strokes, at v = 0.05, 0.15, 0.25 and 0.35, have run. Had they already passed half, the
  // state check after this would prove nothing.
  ASSERT_LT(Manager().Mask().CleanShare(), 0.5f);
  EXPECT_EQ(Manager().State()->Value(), WipingState::InGame);
  // The state is looked at before each stroke, so wiping stops after the one that wins; the limit
  // on v ends the loop if none does.
  for (float v = 0.45f; Manager().State()->Value() == WipingState::InGame && v < 1; v += 0.1f)
    Drag({0, v}, {1, v}, 10);
  EXPECT_GE(Manager().Mask().CleanShare(), 0.5f);
  EXPECT_EQ(Manager().State()->Value(), WipingState::Finishing);
  // The win first shows as Finishing on the manager, and the scene reaches its victory result some
  // frames later.
  ASSERT_TRUE(scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, 60));
  EXPECT_EQ(Manager().StarCount()->Value(), 3) << "a quick wipe";
}

TEST_F(WipingStageTest, TheBotSweepsTheGlassCleanAndAFreshTitleBringsTheGrimeBack) {
  scene.StartInGame();
  Brindle::Automation::WipingStrategy bot;
  scene.PlayWith(bot);
  ASSERT_TRUE(
      scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, StageFrames))
      << Manager().CleanPercent()->Value() << "% clean";
  EXPECT_GE(Manager().Mask().CleanShare(), Manager().winShare);
  EXPECT_EQ(Manager().StarCount()->Value(), 3);
  // Three stars earn the stage's third pay, so this holds only together with the star count above.
  EXPECT_EQ(Manager().Pay()->Value(), scene.managers.masterData->CurrentStage()->Value()->Pay3());
  Manager().StartTitle();
  EXPECT_EQ(Manager().Mask().CleanShare(), 0);
  EXPECT_EQ(Manager().CleanPercent()->Value(), 0);
  EXPECT_EQ(Manager().State()->Value(), WipingState::BeforeInGame);
}

TEST(WipingStarsTest, StarsFollowTheTimeTaken) {
  WipingMiniGameManager manager;
  manager.threeStarSeconds = 20;
  manager.twoStarSeconds = 35;
  // Both limits are inclusive: 20 seconds still gives three stars and 35 still two, while 20.5 and
  // 36 fall to the next lower count. However long it takes, as with 600, one star remains.
  const std::vector<std::pair<float, int>> cases = {{5, 3}, {20, 3}, {20.5f, 2}, {35, 2}, {36, 1}, {600, 1}};
  for (const auto& [seconds, stars] : cases) EXPECT_EQ(manager.StarsFor(seconds), stars) << seconds;
}

// The tables may name wiping now; a kind whose only manager cannot end a stage is still refused.
TEST(WipingTablesTest, TheValidatorRefusesAKindWithNoManagerThatCanEndAStage) {
  const auto data = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  // The unchanged module table must accept these tables first, so that the refusal below can only
  // come from the placeholder.
  EXPECT_NO_THROW(Brindle::Schemas::MasterDataLoader::Load(data, testsupport::GameSkinNames()));
  Brindle::MiniGames::MiniGameModule placeholder;
  placeholder.name = "Endless wiping";
  placeholder.kinds = {Brindle::Enums::MiniGameStateType::Wiping};
  placeholder.canEndStage = false;
  // Has to stay alive across the second load, which is the one meant to meet the placeholder.
  Brindle::MiniGames::MiniGameModuleTable::ScopedModule scoped(placeholder);
  try {
    Brindle::Schemas::MasterDataLoader::Load(data, testsupport::GameSkinNames());
    FAIL() << "the tables were accepted";
  } catch (const Brindle::Schemas::MasterDataError& error) {
    // Matching the field and the row's message keeps some other table error from passing as the
    // expected refusal.
    EXPECT_THAT(error.what(), testing::HasSubstr("field \"miniGame\""));
    EXPECT_THAT(error.what(), testing::HasSubstr("1201 (Wiping) has no manager that can end a stage"));
  }
}

}  // namespace
}  // namespace wiping
