/*
 * Plays stages of the distributing mini-game and checks quota, lives, arm switching, the continue
 * offer, lost goods and colour symbols. Apart from the pure quota rule, each test builds its own
 * DistributingGame, calls Start to leave the title, and steps the scene with Frame, Frames or
 * RunUntil, which gives up after a frame budget. Input comes from the onInput hook, filled either
 * by the bot or by injected touches. Tests that want losses leave the hook empty, so the arms stay
 * as they are and goods go to the wrong pad.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/Automation/DistributingStrategy.h"
#include "game/MiniGames/Distributing/DistributingMiniGameManager.h"
#include "game/Scene/DistributingBuilder.h"
#include "support/QuotaGameScene.h"

namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Distributing::DistributingArmBehaviour;
using Brindle::MiniGames::Distributing::DistributingDestinationBehaviour;
using Brindle::MiniGames::Distributing::DistributingItemBehaviour;
using Brindle::MiniGames::Distributing::DistributingMiniGameManager;
using testsupport::QuotaGameScene;
using State = QuotaGameScene::State;

constexpr int Second = QuotaGameScene::Second;
// Budget for RunUntil, in frames. A stage that never reaches the awaited state fails its assertion
// instead of looping forever.
constexpr int StageFrames = 120 * Second;

// A distributing stage of group MasterDataM: 21 is day 6 (quota 4), 55 day 14 (quota 5).
struct DistributingGame : QuotaGameScene {
  explicit DistributingGame(int stage = 21)
      : QuotaGameScene(
            [](engine::Scene& scene, const Brindle::Scene::GameManagers& managers)
                -> Brindle::MiniGames::Quota::QuotaMiniGameManagerBase& {
              return Brindle::Scene::DistributingBuilder::Build(scene, *managers.audio);
            },
            std::filesystem::path(BRINDLE_SOURCE_DIR) / "data", stage) {}

  // The unchecked cast holds because the constructor's lambda builds the manager through
  // DistributingBuilder.
  DistributingMiniGameManager& Game() { return static_cast<DistributingMiniGameManager&>(*manager); }
  // Searches the manager's children afresh on each call. Goods are removed when lost, so fetch the
  // list again after stepping frames rather than keeping its pointers.
  std::vector<DistributingItemBehaviour*> Items() {
    return manager->GetGameObject().GetComponentsInChildren<DistributingItemBehaviour>();
  }
  // Fills the single onInput slot, replacing an earlier handler. The handler captures this, so the
  // fixture must stay where it was built. Outside InGame the bot does nothing and leaves title,
  // offer and result alone.
  void PlayWithBot() {
    onInput = [this](engine::input::Input& input) {
      if (SceneState() == SceneStateType::InGame) bot.Act(Scene(), input);
    };
  }
  // Loses lives by never switching: the first arm's goods all reach the wrong pad.
  bool LoseAllLives() {
    return RunUntil([&] { return GameState() == State::AskingContinue; }, StageFrames);
  }

  Brindle::Automation::DistributingStrategy bot;
};

// How many symbols of each of the names the object and its children wear.
std::multiset<std::string> SymbolsUnder(engine::GameObject& object,
                                        const std::set<std::string>& symbolNames) {
  // A multiset keeps duplicates: an object wearing the same symbol twice yields two entries and so
  // differs from the expected single one.
  std::multiset<std::string> found;
  if (symbolNames.count(object.GetName())) found.insert(object.GetName());
  for (engine::Transform* child : object.GetTransform().Children()) {
    for (const std::string& name : SymbolsUnder(child->GetGameObject(), symbolNames)) found.insert(name);
  }
  return found;
}

TEST(DistributingRulesTest, TheQuotaGrowsWithTheSquareRootOfTheDay) {
  // The pairs sit on both sides of each step: the whole root plus 2, up to 20. Day 8 gives 2 + 2 =
  // 4 and day 9 gives 3 + 2 = 5; day 323 gives 17 + 2 = 19 and day 324 reaches 20. Day 900 would
  // give 32 but stays at 20.
  const std::vector<std::pair<int, int>> cases = {{1, 3}, {3, 3},    {4, 4},    {8, 4},
                                                  {9, 5}, {323, 19}, {324, 20}, {900, 20}};
  for (const auto& [day, quota] : cases) EXPECT_EQ(DistributingMiniGameManager::QuotaFor(day), quota) << day;
}

TEST(DistributingGameTest, TheBotReachesTheQuotaAndWins) {
  DistributingGame game(55);
  EXPECT_EQ(game.manager->quota, 5);
  EXPECT_EQ(game.GameState(), State::BeforeInGame);
  EXPECT_FALSE(game.LineRuns()) << "the line stands still on the title";
  game.PlayWithBot();
  game.Start();
  EXPECT_TRUE(game.LineRuns());
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneState() == SceneStateType::ResultVictory; }, StageFrames));
  EXPECT_EQ(game.GameState(), State::Finished);
  EXPECT_EQ(game.manager->correctCount, 5);
  EXPECT_GE(game.manager->StarCount()->Value(), 1);
  EXPECT_FALSE(game.LineRuns()) << "the line stops with the result";
}

TEST(DistributingGameTest, AWrongArrivalCostsALifeAndTheGoodIsReplaced) {
  DistributingGame game;
  game.Start();
  // One loss brings the count to 2, so the run stops at the first wrong arrival.
  ASSERT_TRUE(game.RunUntil([&] { return game.Life() == 2; }, StageFrames));
  // Read after the loss, so a higher count later means a good spawned since then.
  const int spawned = game.manager->spawnedCount;
  EXPECT_EQ(game.GameState(), State::InGame);
  ASSERT_TRUE(game.RunUntil([&] { return game.manager->spawnedCount > spawned; }, 10 * Second))
      << "a replacement comes";
}

TEST(DistributingGameTest, ATapSwapsTheArmsSoExactlyOneStandsAcross) {
  DistributingGame game;
  game.Start();
  auto& arms = game.Game().arms;
  EXPECT_FALSE(arms[0]->IsFlipped()->Value());
  EXPECT_TRUE(arms[1]->IsFlipped()->Value());
  game.onInput = [](engine::input::Input& input) { input.InjectPress({270, 480}); };
  game.Frame();
  // Replaces the press handler before the next frames, so the finger goes up and the gesture ends
  // as one tap. The ten frames after it give the swap time to show.
  game.onInput = [](engine::input::Input& input) { input.InjectRelease(); };
  game.Frames(10);
  EXPECT_TRUE(arms[0]->IsFlipped()->Value());
  EXPECT_FALSE(arms[1]->IsFlipped()->Value());
}

TEST(DistributingGameTest, TheLastLifeLostOpensTheOfferAndAContinueResumesWithOneLife) {
  DistributingGame game;
  game.Start();
  ASSERT_TRUE(game.LoseAllLives());
  EXPECT_EQ(game.Life(), 0);
  EXPECT_FALSE(game.LineRuns()) << "the line stops for the offer";
  ASSERT_TRUE(game.Press("ContinueButton"));
  // The press does not have to resume play at once, so the test waits for InGame before reading
  // the life and the line.
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::InGame; }, 10 * Second));
  EXPECT_EQ(game.Life(), 1);
  EXPECT_TRUE(game.LineRuns());
}

TEST(DistributingGameTest, DecliningTheOfferLosesTheStage) {
  DistributingGame game;
  game.Start();
  ASSERT_TRUE(game.LoseAllLives());
  // The wait has to stay shorter than the offer's own run-out, which also ends in ResultDefeat and
  // would hide whether the button did anything.
  game.Frames(70);
  ASSERT_TRUE(game.Press("NoThanksButton"));
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneState() == SceneStateType::ResultDefeat; }, 5 * Second));
  EXPECT_EQ(game.GameState(), State::Finished);
  EXPECT_EQ(game.manager->StarCount()->Value(), 0);
}

TEST(DistributingMendsTest, NothingArrivesOrCountsDuringTheOfferOrAfterTheDefeat) {
  DistributingGame game;
  game.Start();
  ASSERT_TRUE(game.LoseAllLives());
  // Calls the OnCorrect handlers directly, without moving a good to its pad, so an arrival can be
  // forced in a state where the line stands still. Iterating over a copy of the list keeps the
  // loop valid if a handler changes the original.
  const auto arrive = [&] {
    for (DistributingItemBehaviour* item : game.Items()) {
      for (const auto& handler : std::vector(item->OnCorrect)) handler();
    }
  };
  const int correct = game.manager->correctCount;
  arrive();
  EXPECT_EQ(game.manager->correctCount, correct) << "an arrival during the offer";
  EXPECT_EQ(game.GameState(), State::AskingContinue);
  // The offer runs out: the stage is lost.
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneState() == SceneStateType::ResultDefeat; }, 10 * Second));
  EXPECT_FALSE(game.LineRuns()) << "the line restarted after the defeat";
  arrive();
  // A further second of frames lets a delayed reaction show up before the count and the state are
  // compared.
  game.Frames(Second);
  EXPECT_EQ(game.manager->correctCount, correct) << "an arrival after the defeat";
  EXPECT_EQ(game.SceneState(), SceneStateType::ResultDefeat);
}

TEST(DistributingMendsTest, AGoodThatLeavesThePlayAreaIsLostAndReplaced) {
  DistributingGame game;
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return !game.Items().empty(); }, Second));
  DistributingItemBehaviour* item = game.Items().front();
  // Drops the good 40 units straight down, far from both arms and pads, so its loss comes from
  // leaving the area and not from a wrong pad.
  item->GetTransform().SetPosition(item->GetTransform().GetPosition() + engine::Vector3{0, -40, 0});
  game.Frames(2);
  EXPECT_EQ(game.Life(), 2);
  // Holds only while the stray good is the sole one out, which is why the test acts as soon as the
  // first appears.
  EXPECT_TRUE(game.Items().empty()) << "the stray good is removed";
  ASSERT_TRUE(game.RunUntil([&] { return !game.Items().empty(); }, 5 * Second)) << "and replaced";
}

TEST(DistributingMendsTest, AGoodThatNeverArrivesIsLostAfterTheTimeout) {
  DistributingGame game;
  // Set before Start so that the first good already runs under the short limit. The wait below is
  // one second plus five frames, just past it.
  game.manager->arrivalTimeout = 1;
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return !game.Items().empty(); }, Second));
  // A Ref turns false once its object is gone, whereas a plain pointer would dangle after the
  // removal.
  const engine::Ref<engine::GameObject> first(&game.Items().front()->GetGameObject());
  game.Frames(Second + 5);
  EXPECT_FALSE(first) << "the late good is removed";
  EXPECT_EQ(game.Life(), 2);
}

TEST(DistributingSymbolsTest, EveryGoodArmAndPadWearsTheSymbolOfItsColour) {
  DistributingGame game;
  auto& manager = game.Game();
  std::set<std::string> names;
  for (const engine::Color& color : manager.palette) {
    const engine::Template* symbol = manager.SymbolFor(color);
    ASSERT_NE(symbol, nullptr);
    names.insert(symbol->name);
  }
  // The set drops repeated names, so equal sizes prove that no two colours share a symbol.
  EXPECT_EQ(names.size(), manager.palette.size()) << "one symbol per colour";
  // Compares with a one-element multiset, so a missing symbol, a second one or one of another
  // colour fails alike.
  const auto wears = [&](engine::GameObject& object, const engine::Color& color) {
    return SymbolsUnder(object, names) == std::multiset<std::string>{manager.SymbolFor(color)->name};
  };
  for (std::size_t i = 0; i < 3; ++i) {
    auto& destination = *manager.destinations[i];
    // The pad the destination's trigger stands on.
    EXPECT_TRUE(wears(destination.GetTransform().GetParent()->GetGameObject(), destination.GetColor()))
        << "destination " << i;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    auto& arm = *manager.arms[i];
    // Arm i carries the colour of destination i; the third destination has no arm to compare with.
    EXPECT_EQ(arm.GetColor(), manager.destinations[i]->GetColor());
    EXPECT_TRUE(wears(arm.GetGameObject(), arm.GetColor())) << "arm " << i;
  }
  game.Start();
  // Waits for several goods at once, so the symbol check covers more than the first spawned.
  ASSERT_TRUE(game.RunUntil([&] { return game.Items().size() >= 3; }, 20 * Second));
  for (DistributingItemBehaviour* item : game.Items())
    EXPECT_TRUE(wears(item->GetGameObject(), item->GetColor()));
}

}  // namespace
