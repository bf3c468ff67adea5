/*
 * Plays stages of the catching game in a built scene, stepping frames and injecting touches
 * instead of waiting for a player. CatchingGame extends the shared quota fixture with ways to
 * steer: holding a point on the play area, lifting the finger or letting the bot act, all through
 * the onInput hook. A test usually sets the hook, calls Start and runs until a state is reached or
 * a frame limit passes, then checks lives, the count of catches and the state. The last tests
 * force cases that normal play rarely reaches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/Automation/CatchingStrategy.h"
#include "game/MiniGames/Catching/CatchingMiniGameManager.h"
#include "game/Scene/CatchingBuilder.h"
#include "support/QuotaGameScene.h"

namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Catching::CatchingItemBehaviour;
using Brindle::MiniGames::Catching::CatchingMiniGameManager;
using testsupport::QuotaGameScene;
using State = QuotaGameScene::State;

constexpr int Second = QuotaGameScene::Second;
// An upper limit for a whole stage, so that a game that gets stuck fails the test instead of
// running forever.
constexpr int StageFrames = 120 * Second;

// A catching stage of group MasterDataM: 23 is day 6 (quota 5), 57 day 15 (quota 6).
struct CatchingGame : QuotaGameScene {
  explicit CatchingGame(int stage = 23)
      : QuotaGameScene(
            [](engine::Scene& scene, const Brindle::Scene::GameManagers& managers)
                -> Brindle::MiniGames::Quota::QuotaMiniGameManagerBase& {
              return Brindle::Scene::CatchingBuilder::Build(scene, *managers.audio);
            },
            std::filesystem::path(BRINDLE_SOURCE_DIR) / "data", stage) {}

  // The cast relies on the constructor above, which has CatchingBuilder build the manager.
  CatchingMiniGameManager& Game() { return static_cast<CatchingMiniGameManager&>(*manager); }
  // Searched anew on each call because goods come and go; the pointers should not be kept while
  // frames run.
  std::vector<CatchingItemBehaviour*> Items() {
    return manager->GetGameObject().GetComponentsInChildren<CatchingItemBehaviour>();
  }
  float CartX() { return Game().cart->GetTransform().GetLocalPosition().x; }
  // The screen point over the play area at the set's local x, at the height of the cart's rim.
  engine::Vector2 ScreenAt(float x) {
    auto* camera = manager->GetGameObject().GetComponentInChildren<engine::render::Camera>();
    engine::GameObject* area = manager->GetGameObject().FindChild("Raycast Target");
    // The offset is added without the manager's rotation or scale, so the point is right only
    // while the set is neither turned nor scaled.
    const engine::Vector3 at = manager->GetTransform().GetPosition() +
                               engine::Vector3{x, 2, area->GetTransform().GetLocalPosition().z};
    const engine::Vector3 screen = camera->WorldToScreenPoint(at);
    return {screen.x, screen.y};
  }
  // Holds the finger on the play area far to the side, so the cart stands clear of the falling goods.
  void HoldCartAside() {
    const engine::Vector2 aside = ScreenAt(4.5f);
    // The point is captured by value because the hook is used after this function has returned.
    onInput = [aside](engine::input::Input& input) { input.InjectPress(aside); };
  }
  void LiftFinger() {
    // The release needs a frame of its own to reach the game; clearing the hook straight away
    // would leave the finger down.
    onInput = [](engine::input::Input& input) { input.InjectRelease(); };
    Frame();
    onInput = nullptr;
  }
  void PlayWithBot() {
    onInput = [this](engine::input::Input& input) {
      // The bot is kept from touching anything before the stage is running and after it has ended.
      if (SceneState() == SceneStateType::InGame) bot.Act(Scene(), input);
    };
  }

  Brindle::Automation::CatchingStrategy bot;
};

TEST(CatchingRulesTest, TheQuotaGrowsWithTheSquareRootOfTheDay) {
  // The pairs fit 3 plus the whole part of the day's square root, at most 20: day 8 gives 3 + 2 =
  // 5, day 9 gives 6, day 288 gives 19, and day 900 would give 33 but stops at 20. The cases sit
  // on both sides of each step.
  const std::vector<std::pair<int, int>> cases = {{1, 4}, {3, 4},    {4, 5},    {8, 5},
                                                  {9, 6}, {288, 19}, {289, 20}, {900, 20}};
  for (const auto& [day, quota] : cases) EXPECT_EQ(CatchingMiniGameManager::QuotaFor(day), quota) << day;
}

TEST(CatchingGameTest, TheTitleDrawsAtMostThreeKindsAndSetsTheFallingGravity) {
  CatchingGame game;
  const auto& kinds = game.Game().CurrentPrefabs();
  EXPECT_EQ(kinds.size(), 3u);
  std::set<std::string> names;
  for (const auto& kind : kinds) names.insert(kind.name);
  EXPECT_EQ(names.size(), 3u) << "three distinct kinds";
  EXPECT_FLOAT_EQ(game.manager->GravityMultiplier(), 10);
  // Stage 23 is day 6, whose root is 2.4, so the quota is 3 + 2.
  EXPECT_EQ(game.manager->quota, 5);
}

TEST(CatchingGameTest, TheBotCatchesTheQuotaAndWins) {
  CatchingGame game(57);
  game.PlayWithBot();
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneState() == SceneStateType::ResultVictory; }, StageFrames));
  EXPECT_EQ(game.manager->correctCount, 6);
  EXPECT_EQ(game.GameState(), State::Finished);
  for (CatchingItemBehaviour* item : game.Items()) {
    if (item->IsCaught()) {
      // A caught good becomes a child of the cart, so it travels along when the cart slides.
      EXPECT_EQ(item->GetTransform().GetParent(), &game.Game().cart->GetTransform());
    }
  }
}

TEST(CatchingGameTest, HoldingOnThePlayAreaSlidesTheCartAndElsewhereDoesNot) {
  CatchingGame game;
  game.Start();
  const engine::Vector2 right = game.ScreenAt(3);
  game.onInput = [right](engine::input::Input& input) { input.InjectPress(right); };
  game.Frames(20);
  EXPECT_NEAR(game.CartX(), 3, 0.2f);
  // Pressed on the floor in front of the play area: nothing to slide on.
  game.onInput = [](engine::input::Input& input) { input.InjectRelease(); };
  // A frame with the finger up makes the next press a new touch rather than a drag from the play
  // area.
  game.Frame();
  game.onInput = [](engine::input::Input& input) { input.InjectPress({20, 5}); };
  game.Frames(20);
  // The press is near the left edge of the screen, so a cart that followed it would have left x =
  // 3.
  EXPECT_NEAR(game.CartX(), 3, 0.2f);
}

TEST(CatchingGameTest, AGoodOnTheFloorCostsALifeAndTheLastOneOpensTheOffer) {
  CatchingGame game;
  game.HoldCartAside();
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return game.Life() == 2; }, 20 * Second));
  EXPECT_EQ(game.GameState(), State::InGame);
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::AskingContinue; }, 40 * Second));
  // The line must stand still while the offer is open, and accepting it starts the line again with
  // a single life.
  EXPECT_FALSE(game.LineRuns());
  // The finger is lifted first so that the hook does not go on pressing the play area while the
  // button is used.
  game.LiftFinger();
  ASSERT_TRUE(game.Press("ContinueButton"));
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::InGame; }, 10 * Second));
  EXPECT_EQ(game.Life(), 1);
  EXPECT_TRUE(game.LineRuns());
}

TEST(CatchingGameTest, DecliningTheOfferLosesTheStage) {
  CatchingGame game;
  game.HoldCartAside();
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::AskingContinue; }, 60 * Second));
  game.LiftFinger();
  game.Frames(70);
  ASSERT_TRUE(game.Press("NoThanksButton"));
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneState() == SceneStateType::ResultDefeat; }, 5 * Second));
  EXPECT_EQ(game.manager->StarCount()->Value(), 0);
  // Goods still falling when the stage was lost count for nothing.
  const int correct = game.manager->correctCount;
  // Three more seconds give goods still in the air time to come down; the count must not move.
  game.Frames(3 * Second);
  EXPECT_EQ(game.manager->correctCount, correct);
  EXPECT_FALSE(game.LineRuns());
}

TEST(CatchingMendsTest, ACatchDuringTheOfferDoesNotCount) {
  CatchingGame game;
  game.HoldCartAside();
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::AskingContinue; }, 60 * Second));
  for (CatchingItemBehaviour* item : game.Items()) {
    // Calls the handlers directly to act out a catch of each good in the scene. The loop runs over
    // a copy, so a handler that changes the list cannot upset it.
    for (const auto& handler : std::vector(item->OnCaught)) handler();
  }
  // The cart stood aside all along, so there was no real catch before and any count would come
  // from these calls.
  EXPECT_EQ(game.manager->correctCount, 0);
  EXPECT_EQ(game.GameState(), State::AskingContinue);
}

TEST(CatchingMendsTest, AGoodThatNeverLandsIsLostAfterTheTimeout) {
  CatchingGame game;
  // Shortened so that the one second run below is enough to pass it.
  game.manager->arrivalTimeout = 0.5f;
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return !game.Items().empty(); }, 5 * Second));
  CatchingItemBehaviour* first = game.Items().front();
  // Held where it is, as a good resting on the cart's rim would be.
  first->Rigidbody()->SetKinematic(true);
  // The Ref turns false once its object is destroyed, whereas the plain pointer would dangle after
  // the frames below.
  const engine::Ref<engine::GameObject> held(&first->GetGameObject());
  game.Frames(Second);
  EXPECT_FALSE(held);
  // Timing out costs one life, just as landing on the floor does.
  EXPECT_EQ(game.Life(), 2);
}

}  // namespace
