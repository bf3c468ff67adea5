/*
 * Covers the awkward moments of a stacking game: rewarded ads that are slow, missing or late, and
 * items that land or fall in unusual ways. The ad tests begin at an open continue offer and feed
 * ad events by hand, so they choose when an ad shows, pays or closes. The drop tests tap through
 * the input hook, move bodies directly where a normal drop would not reach the case, and wait for
 * the state to leave Falling. Lives and IsDropped then tell how the landing was judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "StackingScene.h"
#include "engine/physics/BoxCollider.h"
#include "game/Automation/StackingStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/AdManager.h"

namespace stacking {
namespace {

using Brindle::Enums::SceneStateType;
using engine::services::AdEventKind;
using engine::services::AdFormat;
using State = StackingScene::State;
constexpr int Second = StackingScene::Second;

const std::string Rewarded{Brindle::Managers::AdManager::RewardedAdUnitId};

// Brings each test to an open continue offer, with ads that do only what the test tells them.
class ContinueAdTest : public testing::Test {
 protected:
  ContinueAdTest() {
    game.Start();
    // An ASSERT returns from its function with a value-less return and cannot be used in a
    // constructor, so a failure here is recorded and the test body still runs.
    EXPECT_TRUE(game.LoseAllLives());
  }
  float Fill() { return game.manager->continueOffer.gauge->GetFillAmount(); }

  StackingScene game{{.fakeAds = true}};
};

TEST_F(ContinueAdTest, TheGaugeHoldsWhileTheAdIsServedAndGoesOnWhereItStoodWhenItIsClosedEarly) {
  game.ads.SetReady(AdFormat::Rewarded, Rewarded, true);
  // Two of the three seconds pass, which leaves about a third of the gauge.
  game.Frames(2 * Second);
  ASSERT_TRUE(game.PressButton("ContinueButton"));
  const float held = Fill();
  // This is longer than the second that was left, so the offer would have lapsed had the gauge not
  // been held.
  game.Frames(3 * Second);  // the ad is loading its video, slowly
  EXPECT_EQ(game.GameState(), State::AskingContinue);
  EXPECT_FLOAT_EQ(Fill(), held);
  game.PressButton("ContinueButton");
  EXPECT_EQ(game.ads.CountOf(engine::services::FakeAdMediation::CallKind::Show, AdFormat::Rewarded), 1)
      << "one request at a time";

  game.ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded);
  game.ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded);  // closed before it paid
  // Half a second is less than what was left, so the offer must still be open. With the full
  // second after it, 1.5 seconds have run since the ad closed, and the offer must be over.
  game.Frames(Second / 2);
  EXPECT_EQ(game.GameState(), State::AskingContinue) << "about a second was left";
  EXPECT_LT(Fill(), held);
  game.Frames(Second);
  EXPECT_EQ(game.GameState(), State::Finished);
  EXPECT_EQ(game.SceneState(), SceneStateType::ResultDefeat);
}

TEST_F(ContinueAdTest, AnAdThatCannotShowLeavesTheGaugeRunning) {
  ASSERT_TRUE(game.PressButton("ContinueButton"));  // nothing loaded
  // The failed request must not pause the gauge, so the offer's full three seconds run out here.
  game.Frames(3 * Second);
  EXPECT_EQ(game.GameState(), State::Finished);
  EXPECT_EQ(game.SceneState(), SceneStateType::ResultDefeat);
}

TEST_F(ContinueAdTest, AnAdThatPaysAfterTheOfferEndedGrantsNothing) {
  game.ads.SetReady(AdFormat::Rewarded, Rewarded, true);
  // The decline button is hidden for the first second, and this test needs it.
  game.Frames(Second + 2);
  ASSERT_TRUE(game.PressButton("ContinueButton"));
  ASSERT_TRUE(game.PressButton("NoThanksButton"));  // changed their mind before the ad came up
  ASSERT_EQ(game.SceneState(), SceneStateType::ResultDefeat);
  // The full run of a paid ad arrives after the defeat, so the reward finds no offer to answer.
  game.ads.Deliver(AdFormat::Rewarded, AdEventKind::Displayed, Rewarded);
  game.ads.Deliver(AdFormat::Rewarded, AdEventKind::RewardReceived, Rewarded);
  game.ads.Deliver(AdFormat::Rewarded, AdEventKind::Hidden, Rewarded);
  game.Frames(2);
  EXPECT_EQ(game.GameState(), State::Finished) << "play must not restart under the result screen";
  EXPECT_EQ(game.Life(), 0);
  EXPECT_EQ(game.SceneState(), SceneStateType::ResultDefeat);
}

TEST(StackingDropTest, AnItemThatFallsClearOfEverythingCountsAsDropped) {
  StackingScene game({});
  game.Start();
  bool tapped = false;
  game.onInput = [&](engine::input::Input& input) {
    // One press is enough; without the flag the hook would press again on later frames.
    if (tapped || !game.Held()) return;
    input.InjectPress({270, 200});
    tapped = true;
  };
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::Falling; }, Second));
  // The press is released only once the item is falling. This also replaces the hook that refers
  // to the local flag.
  game.onInput = [](engine::input::Input& input) { input.InjectRelease(); };
  // Knocked far past the end of the floor: it would fall for ever.
  auto* item = game.manager->SpawnedItems().back().Get();
  item->Rigidbody()->MovePosition(game.manager->GetTransform().GetPosition() + engine::Vector3(40, 8, 0));
  // With no floor to touch, the fall has to be ended by something other than a landing.
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() != State::Falling; }, 10 * Second));
  EXPECT_EQ(game.GameState(), State::WaitForInput);
  EXPECT_EQ(game.Life(), 2);
  EXPECT_TRUE(item->IsDropped());
}

TEST(StackingDropTest, AnItemThatComesToRestOnADroppedItemCountsAsDropped) {
  StackingScene game({});
  game.Start();
  ASSERT_TRUE(game.DropOffThePlatform());
  game.Frames(Second);
  ASSERT_EQ(game.Life(), 2);
  // The first item; the second already waits in the launcher.
  auto* onTheFloor = game.manager->SpawnedItems().front().Get();
  ASSERT_TRUE(onTheFloor->IsDropped());
  // DropAt takes x relative to the manager, so its position is subtracted from the world position.
  const float x = onTheFloor->GetTransform().GetPosition().x - game.manager->GetTransform().GetPosition().x;
  // Taken before the drop, because a new item may be spawned afterwards and become the last in the
  // list.
  auto* onTop = game.manager->SpawnedItems().back().Get();
  // The narrow tolerance of 0.1 makes the second item come down on the first and not beside it.
  ASSERT_TRUE(game.DropAt(x, 0.1f)) << "the dropped item lies at " << x;
  game.Frames(Second);
  EXPECT_GT(onTop->GetTransform().GetPosition().y, onTheFloor->GetTransform().GetPosition().y)
      << "it lies on it";
  EXPECT_TRUE(onTop->IsDropped());
  EXPECT_EQ(game.Life(), 1);
}

TEST(StackingDropTest, AnItemReleasedWhileAlreadyTouchingWhatItLandsOnStillEndsItsFall) {
  StackingScene game({});
  game.Start();
  engine::GameObject* held = game.Held();
  ASSERT_NE(held, nullptr);
  // A board across the whole sweep, just under the held item, closer than the contact offset: the
  // contact begins while the item is held, so its release brings no new one.
  const float bottom = held->GetTransform().GetPosition().y -
                       held->GetComponent<engine::physics::BoxCollider>()->GetSize().y / 2;
  // Half the contact offset: with 0.5 the gap is 0.25, near enough for a contact without the
  // shapes meeting.
  const float gap = game.manager->DefaultContactOffset() / 2;
  engine::GameObject& board = game.GetScene().CreateGameObject("Board", &game.manager->GetTransform());
  // The board is 0.2 high, so its centre sits 0.1 below its top, and the top ends up exactly the
  // gap below the item.
  board.GetTransform().SetPosition({game.manager->GetTransform().GetPosition().x, bottom - gap - 0.1f,
                                    held->GetTransform().GetPosition().z});
  board.AddComponent<engine::physics::BoxCollider>().SetSize({14, 0.2f, 3});
  // Gives the contact time to begin while the item is still held.
  game.Frames(2);

  auto* item = held->GetComponent<Brindle::MiniGames::Stacking::StackItemBehaviour>();
  bool tapped = false;
  game.onInput = [&](engine::input::Input& input) {
    if (tapped) return input.InjectRelease();
    input.InjectPress({270, 200});
    tapped = true;
  };
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::Falling; }, Second));
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() != State::Falling; }, 10 * Second))
      << "the item came to rest at " << item->GetTransform().GetPosition().y << " and the game waits on";
  // Resting on the board counts as a good landing, so no life is lost.
  EXPECT_EQ(game.GameState(), State::WaitForInput);
  EXPECT_EQ(game.Life(), 3);
  EXPECT_FALSE(item->IsDropped());
}

// Ten items stand taller than the launcher's rail: the rail rises so that each held item clears the
// stack, and the tallest stack is completed and counted down like a short one.
TEST(StackingDropTest, TheRailRisesOverATallStackSoEveryItemIsDroppedAndTheStackCompleted) {
  StackingScene game({.stageCount = 263});
  ASSERT_EQ(game.manager->MaxSpawnCount(), 10) << "a stage of the tallest stack";
  engine::Transform& gantry = game.manager->gantry->GetTransform();
  const float rest = gantry.GetPosition().y;
  game.Start();
  Brindle::Automation::StackingStrategy bot;
  game.PlayWith(bot);
  float highestRail = rest;
  float narrowestGap = std::numeric_limits<float>::infinity();
  const engine::GameObject* measured = nullptr;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        highestRail = std::max(highestRail, gantry.GetPosition().y);
        engine::GameObject* held = game.Held();
        // Each held item is measured once, on the first check that finds the game waiting for
        // input with it.
        if (held && held != measured && game.GameState() == State::WaitForInput) {
          measured = held;
          float stackTop = -std::numeric_limits<float>::infinity();
          for (const auto& item : game.manager->SpawnedItems()) {
            // Emptied entries, the held item itself and dropped items are no part of the standing
            // stack.
            if (!item || &item->GetGameObject() == held || item->IsDropped()) continue;
            const float halfHeight = item->GetComponent<engine::physics::BoxCollider>()->GetSize().y / 2;
            stackTop = std::max(stackTop, item->GetTransform().GetPosition().y + halfHeight);
          }
          const float bottom = held->GetTransform().GetPosition().y -
                               held->GetComponent<engine::physics::BoxCollider>()->GetSize().y / 2;
          // For the first item no stack is found and stackTop is minus infinity, so the gap is
          // infinite and the minimum stays as it was.
          narrowestGap = std::min(narrowestGap, bottom - stackTop);
        }
        return game.GameState() == State::CountingDown;
      },
      90 * Second))
      << "stacked " << game.manager->spawnedCount << " of 10, held item clear by " << narrowestGap;
  EXPECT_EQ(game.manager->spawnedCount, 10);
  // A held item nearer than the contact offset could touch the stack before its release.
  EXPECT_GT(narrowestGap, game.manager->DefaultContactOffset());
  EXPECT_GT(highestRail, rest + 2) << "the rail rose over the stack";
}

TEST(StackingDropTest, AnItemKnockedOffDuringTheCountdownResumesStackingAndTheCountdownStartsAgain) {
  StackingScene game({});
  game.Start();
  Brindle::Automation::StackingStrategy bot;
  game.onInput = [&](engine::input::Input& input) { bot.Act(game.GetScene(), input); };
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::CountingDown; }, 60 * Second));
  // The bot is taken off so that nothing but the knock below disturbs the countdown.
  game.onInput = nullptr;
  game.Frames(Second);
  EXPECT_TRUE(game.manager->countDownText->IsEnabled());
  // The countdown starts at 3, so after a second it shows 2.
  EXPECT_EQ(game.manager->countDownText->GetText(), "2");
  auto* top = game.manager->SpawnedItems().back().Get();
  // The constraints are lifted first so that they cannot hold back the sideways throw.
  top->Rigidbody()->SetConstraints(engine::physics::RigidbodyConstraints::None);
  top->Rigidbody()->SetVelocity({12, 4, 0});
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::WaitForInput; }, 3 * Second));
  EXPECT_EQ(game.Life(), 2);
  EXPECT_FALSE(game.manager->countDownText->IsEnabled());

  // One item is missing from the stack, so the bot has to add another before the countdown can
  // return.
  game.onInput = [&](engine::input::Input& input) { bot.Act(game.GetScene(), input); };
  ASSERT_TRUE(game.RunUntil([&] { return game.GameState() == State::CountingDown; }, 60 * Second));
  game.Frames(2);
  EXPECT_EQ(game.manager->countDownText->GetText(), "3") << "a fresh countdown";
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneState() == SceneStateType::ResultVictory; }, 10 * Second));
  // The item knocked off cost one of the three lives, and the stars follow the lives left.
  EXPECT_EQ(game.Stars(), 2);
}

}  // namespace
}  // namespace stacking
