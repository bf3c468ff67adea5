/*
 * Plays the matching mini game through simulated touches, physics and a bot, and checks how goods
 * drop, snap into the two slots, get collected or thrown back, and come back within reach when
 * they stray. MatchingScene starts a seeded stage and offers the steps most tests share: wait for
 * the pile to settle, find two goods that can be picked, and carry one to a slot. A test normally
 * settles the pile before picking, because goods still falling cannot be aimed at reliably. Goods
 * can be destroyed while a test runs, so those that may be collected are watched through engine
 * references rather than raw pointers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Automation/MatchingStrategy.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/MiniGames/Matching/MatchingMiniGameManager.h"
#include "game/Scene/MatchingBuilder.h"
#include "support/TestGame.h"

namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Matching::MatchingItemBehaviour;
using Brindle::MiniGames::Matching::MatchingMiniGameManager;
using Brindle::MiniGames::Matching::MatchingSlotBehaviour;
using State = MatchingMiniGameManager::CatchingState;
using testsupport::TestGame;

// Stage 26 of MasterDataM: day 7, six kinds of goods.
constexpr int Stage = 26;
// Day 7 lies between days 4 and 8, which both give six kinds in the table test below. With two
// goods of each kind the full pile is 2 * 6 = 12.
constexpr std::size_t Kinds = 6;
constexpr int Second = TestGame::Second;

// The fixed seed makes the drops repeatable, so a test finds the same pile on each run.
TestGame::Setup MatchingSetup() {
  TestGame::Setup setup =
      TestGame::AtStage("MasterDataM", Stage, {Brindle::Scene::MatchingBuilder::Module().build});
  setup.seed = 11;
  setup.firstFrames = 1;
  return setup;
}

// The manager and its camera are looked up once, after the base class has built the scene, and are
// borrowed from it.
class MatchingScene : public TestGame {
 public:
  MatchingScene()
      : TestGame(MatchingSetup()),
        matching(&MiniGame<MatchingMiniGameManager>()),
        camera(matching->GetGameObject().GetComponentInChildren<engine::render::Camera>()) {}

  State GameState() { return matching->State()->Value(); }

  // Drops the depth that the camera returns, since touches need just x and y.
  engine::Vector2 ScreenPoint(const engine::Vector3& world) {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Waits until every good has dropped and come to rest in the tray.
  bool Settle() {
    // No pending drops means the last good was released, not that it has landed; the two extra
    // seconds are for falling and rolling. The result tells whether the drops ran out within ten
    // seconds and does not measure rest.
    const bool dropped = RunUntil([&] { return matching->PendingDrops() == 0; }, 10 * Second);
    Frames(2 * Second);
    return dropped;
  }

  // Casts a ray through the good's own position on screen and asks whether the first thing hit
  // belongs to it. A good covered by another one or by the scenery therefore fails, even if part
  // of it shows. Colliders without a body are ruled out before the body is asked for its good.
  bool Pickable(MatchingItemBehaviour& good) {
    const engine::render::Ray ray = camera->ScreenPointToRay(ScreenPoint(good.GetTransform().GetPosition()));
    const auto hit = engine::physics::Physics::Raycast(GetScene(), ray.origin, ray.direction);
    return hit && hit->HitCollider->GetAttachedRigidbody() &&
           hit->HitCollider->GetAttachedRigidbody()->GetComponent<MatchingItemBehaviour>() == &good;
  }

  // Two loose goods the finger can take: of one kind when same, else of two kinds.
  std::pair<MatchingItemBehaviour*, MatchingItemBehaviour*> TwoGoods(bool same) {
    // Goods in a slot are parented to that slot, so the parent test keeps them out of the pile.
    // Empty references to collected goods are skipped.
    std::vector<MatchingItemBehaviour*> pile;
    for (const auto& good : matching->spawnedItems) {
      if (good && good->GetTransform().GetParent() == &matching->spawnPosition->GetTransform() &&
          Pickable(*good))
        pile.push_back(good.Get());
    }
    for (MatchingItemBehaviour* a : pile) {
      for (MatchingItemBehaviour* b : pile) {
        // Comparing the name test with the flag serves both cases: with same true the names must
        // agree, with false they must differ. The a != b test stops a good from pairing with
        // itself.
        if (a != b && (a->Name() == b->Name()) == same) return {a, b};
      }
    }
    // No such pair can be reached; callers assert on both pointers before using them.
    return {nullptr, nullptr};
  }

  // Drags the good over the slot and holds it there until it snaps in; releases unless told to hold.
  bool Carry(MatchingItemBehaviour& good, MatchingSlotBehaviour& slot, bool release = true) {
    // The reference turns empty if the good is collected during the drag, which lets the condition
    // below test it before use.
    const engine::Ref<MatchingItemBehaviour> carried(&good);
    Press(ScreenPoint(good.GetTransform().GetPosition()));
    // The press may take another good or none, for instance when something lies on top; the carry
    // is then given up at once.
    if (matching->holdingItem.Get() != &good) return false;
    const engine::Vector2 over = ScreenPoint(slot.GetTransform().GetPosition());
    // The finger is moved again on every check, so the good keeps being drawn to the slot until it
    // snaps or three seconds pass.
    const bool snapped = RunUntil(
        [&] {
          if (!carried) return false;
          Move(over);
          return carried->IsSnapped()->Value();
        },
        3 * Second);
    if (release) Release();
    return snapped;
  }

  MatchingMiniGameManager* matching;
  engine::render::Camera* camera;
};

// Goods of one kind share a name, so the name serves as the key. Empty references are not counted.
std::map<std::string, int> CountByKind(MatchingMiniGameManager& matching) {
  std::map<std::string, int> counts;
  for (const auto& good : matching.spawnedItems) {
    if (good) ++counts[good->Name()];
  }
  return counts;
}

TEST(MatchingKindsTest, TheDayGivesTheNumberOfKinds) {
  // The days sit on both sides of a step: 3 and 4, 8 and 9, 255 and 256. The values fit 4 plus the
  // whole part of the square root of the day, so day 8 gives 4 + 2 = 6 and day 9 gives 4 + 3 = 7.
  // Day 400 would give 24 and shows the limit of 20.
  for (const auto& [day, kinds] :
       {std::pair{1, 5}, {3, 5}, {4, 6}, {8, 6}, {9, 7}, {255, 19}, {256, 20}, {400, 20}}) {
    EXPECT_EQ(MatchingMiniGameManager::KindCountFor(day), kinds) << "day " << day;
  }
}

TEST(MatchingGameTest, EachKindOfTheDayDropsExactlyTwiceDuringTheTitle) {
  MatchingScene scene;
  // Start is not called here, so the drops take place while the game still waits before play.
  ASSERT_TRUE(scene.Settle());
  EXPECT_EQ(scene.GameState(), State::BeforeInGame);
  const auto counts = CountByKind(*scene.matching);
  EXPECT_EQ(counts.size(), Kinds);
  for (const auto& [name, count] : counts) EXPECT_EQ(count, 2) << name;
  for (const auto& good : scene.matching->spawnedItems) {
    EXPECT_EQ(good->GetTransform().GetParent(), &scene.matching->spawnPosition->GetTransform());
  }
}

TEST(MatchingGameTest, APairOfOneKindIsCollected) {
  MatchingScene scene;
  ASSERT_TRUE(scene.Settle());
  scene.Start();
  auto [a, b] = scene.TwoGoods(true);
  ASSERT_TRUE(a && b);
  // Collecting destroys both goods, after which a and b dangle; these references turn empty
  // instead and show that it happened.
  const engine::Ref<MatchingItemBehaviour> first(a), second(b);
  ASSERT_TRUE(scene.Carry(*a, *scene.matching->leftSlot));
  ASSERT_TRUE(scene.Carry(*b, *scene.matching->rightSlot));
  ASSERT_TRUE(scene.RunUntil([&] { return !first && !second; }, Second));
  // One pair gone from twelve goods leaves ten.
  EXPECT_EQ(scene.matching->spawnedItems.size(), 2 * Kinds - 2);
  EXPECT_FALSE(scene.matching->leftSlot->Item());
  EXPECT_FALSE(scene.matching->rightSlot->Item());
  scene.Frames(Second);
  // A second later the separator between the slots must be back at its resting width.
  EXPECT_NEAR(scene.matching->slotSeparator->GetTransform().GetLocalScale().x, 0.05f, 1e-3f);
}

TEST(MatchingGameTest, AMismatchThrowsBackOnlyTheGoodSnappedLast) {
  MatchingScene scene;
  ASSERT_TRUE(scene.Settle());
  scene.Start();
  auto [a, c] = scene.TwoGoods(false);
  ASSERT_TRUE(a && c);
  // The order of the two carries decides the outcome: the good snapped first keeps its slot, and
  // the second is the one sent back.
  ASSERT_TRUE(scene.Carry(*a, *scene.matching->leftSlot));
  ASSERT_TRUE(scene.Carry(*c, *scene.matching->rightSlot));
  scene.Frames(Second);
  EXPECT_EQ(c->GetTransform().GetParent(), &scene.matching->spawnPosition->GetTransform());
  EXPECT_FALSE(c->IsSnapped()->Value());
  EXPECT_FALSE(scene.matching->rightSlot->Item());
  EXPECT_EQ(scene.matching->leftSlot->Item(), a);
  EXPECT_TRUE(a->IsSnapped()->Value());
  // A mismatch removes nothing, so all twelve goods are still listed.
  EXPECT_EQ(scene.matching->spawnedItems.size(), 2 * Kinds);
}

TEST(MatchingGameTest, ASnappedGoodStaysTheSlotsItemUntilTheCheck) {
  MatchingScene scene;
  ASSERT_TRUE(scene.Settle());
  scene.Start();
  auto [a, b] = scene.TwoGoods(true);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(scene.Carry(*a, *scene.matching->leftSlot));
  // Looks at every frame of half a second, since a slot that lost its good for a single frame
  // would pass a check made at the end.
  for (int i = 0; i < Second / 2; ++i) {
    scene.Frame();
    ASSERT_EQ(scene.matching->leftSlot->Item(), a) << "frame " << i;
  }
  EXPECT_EQ(a->GetTransform().GetParent(), &scene.matching->leftSlot->GetTransform());
}

TEST(MatchingGameTest, AGoodHeldWhenItsPairIsCollectedLeavesTheHand) {
  MatchingScene scene;
  ASSERT_TRUE(scene.Settle());
  scene.Start();
  bool heldAfterCollection = false;
  // Runs inside each frame, where it can catch a good that has left the list of spawned goods but
  // is still in the hand. Checks between frames could miss a state that lasts only part of one.
  scene.GetScene().AddFrameHook(engine::FramePhase::Tweens, [&](float) {
    const auto& held = scene.matching->holdingItem;
    const auto& items = scene.matching->spawnedItems;
    if (held && std::find(items.begin(), items.end(), held) == items.end()) heldAfterCollection = true;
  });
  auto [a, b] = scene.TwoGoods(true);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(scene.Carry(*a, *scene.matching->leftSlot));
  // The twin stays under the finger through the check.
  ASSERT_TRUE(scene.Carry(*b, *scene.matching->rightSlot, /*release=*/false));
  ASSERT_TRUE(scene.RunUntil([&] { return scene.matching->spawnedItems.size() == 2 * Kinds - 2; }, Second));
  EXPECT_FALSE(scene.matching->holdingItem);
  EXPECT_FALSE(heldAfterCollection);
  // The finger stays down for a few frames after its good has gone, and is then lifted. The carry
  // that follows shows that the next press picks up a good as usual.
  scene.Frames(5);
  scene.Release();
  auto [c, d] = scene.TwoGoods(true);
  ASSERT_TRUE(c && d);
  EXPECT_TRUE(scene.Carry(*c, *scene.matching->leftSlot));
}

TEST(MatchingGameTest, PlayBeforeTheDropsHaveLandedDoesNotWin) {
  MatchingScene scene;
  // The interval is changed first and the title started again, so that the drops are scheduled
  // anew with the longer wait.
  scene.matching->spawnInterval = 1;
  scene.matching->StartTitle();
  scene.Start();
  // An empty pile is also how a won stage looks, so the game must take the pending drops into
  // account before it ends.
  scene.Frames(3 * Second / 2);
  EXPECT_EQ(scene.GameState(), State::InGame) << "nothing dropped yet, and yet the stage ended";
}

TEST(MatchingGameTest, ATitleResetCancelsTheDropsStillPending) {
  MatchingScene scene;
  scene.matching->spawnInterval = 0.5f;
  scene.matching->StartTitle();
  // With half a second between drops, one second leaves the first round unfinished when the title
  // starts again. Any drop surviving from it would push a kind above two.
  scene.Frames(Second);
  scene.matching->StartTitle();
  ASSERT_TRUE(scene.Settle());
  const auto counts = CountByKind(*scene.matching);
  EXPECT_EQ(counts.size(), Kinds);
  for (const auto& [name, count] : counts) EXPECT_EQ(count, 2) << name;
}

TEST(MatchingGameTest, TheBotEmptiesThePileForAThreeStarWin) {
  MatchingScene scene;
  Brindle::Automation::MatchingStrategy bot;
  scene.Start();
  // The bot acts through the same input as a player. It starts without waiting for the pile to
  // settle, so it has to cope with goods still falling.
  scene.onInput = [&](engine::input::Input& input) { bot.Act(scene.GetScene(), input); };
  ASSERT_TRUE(
      scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, 60 * Second));
  EXPECT_EQ(scene.GameState(), State::Finished);
  EXPECT_TRUE(scene.matching->spawnedItems.empty());
  EXPECT_EQ(scene.matching->StarCount()->Value(), 3);
  // The pay is compared with the stage's own three-star amount, so a change in the stage data does
  // not break the test.
  EXPECT_EQ(scene.managers.application->MiniGamePay()->Value(),
            scene.managers.masterData->CurrentStage()->Value()->Pay3());
}

// A good that comes into a slot while the slot holds another is not taken then; once the pair there
// is collected, the slot takes the good lying in it (a seeded bot once held such a good over the
// free slot for ever, waiting for it to snap).
TEST(MatchingGameTest, AGoodLyingInABusySlotIsTakenOnceThePairThereIsCollected) {
  MatchingScene scene;
  ASSERT_TRUE(scene.Settle());
  scene.Start();
  auto [a, b] = scene.TwoGoods(true);
  ASSERT_TRUE(a && b);
  MatchingItemBehaviour* c = nullptr;
  for (const auto& good : scene.matching->spawnedItems) {
    // Without a break the loop keeps the last good of another kind. It need not be within the
    // finger's reach, because the test moves its body directly.
    if (good && good->Name() != a->Name()) c = good.Get();
  }
  ASSERT_NE(c, nullptr);
  MatchingSlotBehaviour& slot = *scene.matching->rightSlot;
  ASSERT_TRUE(scene.Carry(*a, *scene.matching->leftSlot));
  ASSERT_TRUE(scene.Carry(*b, slot));
  // In before the pair is checked.
  c->Rigidbody()->MovePosition(slot.GetTransform().GetPosition() + engine::Vector3(1.2f, 2, 0));
  // Long enough for the move to take effect, yet before the pair is checked, as the next assertion
  // confirms.
  scene.Frames(2);
  ASSERT_EQ(slot.Item(), b) << "the slot is busy";

  // The slot has to give up b first and then notice c, which was already inside and is not moved
  // again by the test.
  EXPECT_TRUE(scene.RunUntil([&] { return slot.Item() == c && c->IsSnapped()->Value(); }, 2 * Second))
      << "the free slot holds " << (slot.Item() ? slot.Item()->Name() : "nothing");
}

// A good thrown back hard enough to leave the tray can fall off the table; lost, it would leave its kind
// unpaired and the stage unwinnable. It drops back over the tray instead.
TEST(MatchingGameTest, AGoodThatFallsOffTheTableDropsBackOverTheTray) {
  MatchingScene scene;
  scene.Start();
  ASSERT_TRUE(scene.Settle());
  MatchingItemBehaviour& lost = *scene.matching->spawnedItems[0];
  const engine::Vector3 origin = scene.matching->GetGameObject().GetTransform().GetPosition();
  // Past the table's far edge.
  lost.Rigidbody()->MovePosition(origin + engine::Vector3(0, 1, 25));
  // Waiting until the good is a full unit below the origin proves that it really left the table
  // before its return is judged.
  ASSERT_TRUE(scene.RunUntil([&] { return lost.GetTransform().GetPosition().y < origin.y - 1; }, Second));
  scene.Frames(3 * Second);
  const engine::Vector3 at = lost.GetTransform().GetPosition() - origin;
  // Bounds of the tray relative to the game's origin, with some height allowed for a good that
  // lands on others.
  EXPECT_TRUE(std::abs(at.x) < 6.5f && at.z > -1.5f && at.z < 9 && at.y > -0.5f && at.y < 2)
      << at.x << ", " << at.y << ", " << at.z;
  EXPECT_TRUE(scene.Pickable(lost));
}

// Just behind the low front rim lies a band the camera cannot see over the rim; a seeded run once
// pressed the rim for ever there, the good's twin waiting on a pad, and a player could not reach it
// either. Goods dropped over that band, wherever along the rim and however turned, come to rest in
// sight, and the bot takes them like any other.
TEST(MatchingGameTest, AGoodDroppedJustBehindTheFrontRimComesToRestInSightAndIsTaken) {
  // The position is relative to the game's origin; without a turn the good keeps the rotation it
  // settled with.
  struct Drop {
    engine::Vector3 at;
    std::optional<engine::Vector3> turnDegrees;
  };
  const std::vector<Drop> drops{
      {{1.22f, 0.5f, -0.96f}, std::nullopt},
      {{1.22f, 1.6f, -0.96f}, engine::Vector3(0, 0, 90)},
      {{-4.5f, 1.6f, -1.1f}, engine::Vector3(0, 90, 90)},
      {{0.3f, 2.2f, -0.8f}, engine::Vector3(90, 0, 0)},
      {{5.6f, 1.4f, -1.15f}, engine::Vector3(0, 30, 90)},
  };
  // Each case gets a fresh scene and bot, so no case starts from a pile disturbed by the one
  // before.
  for (const Drop& drop : drops) {
    SCOPED_TRACE(::testing::PrintToString(std::vector{drop.at.x, drop.at.y, drop.at.z}));
    MatchingScene scene;
    Brindle::Automation::MatchingStrategy bot;
    scene.Start();
    ASSERT_TRUE(scene.Settle());
    MatchingItemBehaviour& hidden = *scene.matching->spawnedItems[0];
    MatchingItemBehaviour& twin = *scene.matching->spawnedItems[1];
    // The test relies on the first two goods spawned being a pair, and stops here if the spawn
    // order ever changes.
    ASSERT_EQ(hidden.Name(), twin.Name());
    const engine::Vector3 origin = scene.matching->GetGameObject().GetTransform().GetPosition();
    // Motion left from the first drop would carry the good away from the spot under test.
    hidden.Rigidbody()->SetVelocity({0, 0, 0});
    if (drop.turnDegrees) hidden.Rigidbody()->MoveRotation(glm::quat(glm::radians(*drop.turnDegrees)));
    hidden.Rigidbody()->MovePosition(origin + drop.at);
    // Released one unit above the left slot, the twin falls in and snaps without a finger. The
    // hidden good is then the partner the bot needs to clear that slot.
    twin.Rigidbody()->MovePosition(scene.matching->leftSlot->GetTransform().GetPosition() +
                                   engine::Vector3(0, 1, 0));
    ASSERT_TRUE(scene.RunUntil([&] { return scene.matching->leftSlot->Item() == &twin; }, 2 * Second));
    scene.Frames(2 * Second);
    EXPECT_TRUE(scene.Pickable(hidden))
        << "the good rests at " << hidden.GetTransform().GetPosition().x - origin.x << ", "
        << hidden.GetTransform().GetPosition().y << " high, "
        << hidden.GetTransform().GetPosition().z - origin.z << " from the middle";
    // The bot joins after the good has come to rest and been checked, so it cannot have nudged the
    // good into view itself.
    scene.onInput = [&](engine::input::Input& input) { bot.Act(scene.GetScene(), input); };
    EXPECT_TRUE(scene.RunUntil([&] { return scene.matching->holdingItem.Get() == &hidden; }, 10 * Second));
  }
}

}  // namespace
