#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
#include "support/MiniGameTestScene.h"

namespace {

using Brindle::Enums::SceneStateType;
using Brindle::MiniGames::Matching::MatchingItemBehaviour;
using Brindle::MiniGames::Matching::MatchingMiniGameManager;
using Brindle::MiniGames::Matching::MatchingSlotBehaviour;
using State = MatchingMiniGameManager::CatchingState;
using testsupport::MiniGameTestScene;

// Stage 26 of MasterDataM: day 7, six kinds of goods.
constexpr int Stage = 26;
constexpr std::size_t Kinds = 6;
constexpr int Second = MiniGameTestScene::Second;

class MatchingScene : public MiniGameTestScene {
 public:
  MatchingScene()
      : MiniGameTestScene(
            std::filesystem::path(BRINDLE_SOURCE_DIR) / "data", "MasterDataM", Stage,
            [](engine::Scene& scene,
               const Brindle::Scene::GameManagers&) -> Brindle::MiniGames::MiniGameManagerBase& {
              return Brindle::Scene::MatchingBuilder::Build(scene);
            }),
        matching(static_cast<MatchingMiniGameManager*>(manager)),
        camera(matching->GetGameObject().GetComponentInChildren<engine::render::Camera>()) {}

  State GameState() { return matching->State()->Value(); }

  engine::Vector2 ScreenPoint(const engine::Vector3& world) {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Waits until every good has dropped and come to rest in the tray.
  bool Settle() {
    const bool dropped = RunUntil([&] { return matching->PendingDrops() == 0; }, 10 * Second);
    Frames(2 * Second);
    return dropped;
  }

  bool Pickable(MatchingItemBehaviour& good) {
    const engine::render::Ray ray = camera->ScreenPointToRay(ScreenPoint(good.GetTransform().GetPosition()));
    const auto hit = engine::physics::Physics::Raycast(Scene(), ray.origin, ray.direction);
    return hit && hit->HitCollider->GetAttachedRigidbody() &&
           hit->HitCollider->GetAttachedRigidbody()->GetComponent<MatchingItemBehaviour>() == &good;
  }

  // Two loose goods the finger can take: of one kind when same, else of two kinds.
  std::pair<MatchingItemBehaviour*, MatchingItemBehaviour*> TwoGoods(bool same) {
    std::vector<MatchingItemBehaviour*> pile;
    for (const auto& good : matching->spawnedItems) {
      if (good && good->GetTransform().GetParent() == &matching->spawnPosition->GetTransform() &&
          Pickable(*good))
        pile.push_back(good.Get());
    }
    for (MatchingItemBehaviour* a : pile) {
      for (MatchingItemBehaviour* b : pile) {
        if (a != b && (a->Name() == b->Name()) == same) return {a, b};
      }
    }
    return {nullptr, nullptr};
  }

  // Drags the good over the slot and holds it there until it snaps in; releases unless told to hold.
  bool Carry(MatchingItemBehaviour& good, MatchingSlotBehaviour& slot, bool release = true) {
    const engine::Ref<MatchingItemBehaviour> carried(&good);
    Press(ScreenPoint(good.GetTransform().GetPosition()));
    if (matching->holdingItem.Get() != &good) return false;
    const engine::Vector2 over = ScreenPoint(slot.GetTransform().GetPosition());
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

std::map<std::string, int> CountByKind(MatchingMiniGameManager& matching) {
  std::map<std::string, int> counts;
  for (const auto& good : matching.spawnedItems) {
    if (good) ++counts[good->Name()];
  }
  return counts;
}

TEST(MatchingKindsTest, TheDayGivesTheNumberOfKinds) {
  for (const auto& [day, kinds] :
       {std::pair{1, 5}, {3, 5}, {4, 6}, {8, 6}, {9, 7}, {255, 19}, {256, 20}, {400, 20}}) {
    EXPECT_EQ(MatchingMiniGameManager::KindCountFor(day), kinds) << "day " << day;
  }
}

TEST(MatchingGameTest, EachKindOfTheDayDropsExactlyTwiceDuringTheTitle) {
  MatchingScene scene;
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
  const engine::Ref<MatchingItemBehaviour> first(a), second(b);
  ASSERT_TRUE(scene.Carry(*a, *scene.matching->leftSlot));
  ASSERT_TRUE(scene.Carry(*b, *scene.matching->rightSlot));
  ASSERT_TRUE(scene.RunUntil([&] { return !first && !second; }, Second));
  EXPECT_EQ(scene.matching->spawnedItems.size(), 2 * Kinds - 2);
  EXPECT_FALSE(scene.matching->leftSlot->Item());
  EXPECT_FALSE(scene.matching->rightSlot->Item());
  scene.Frames(Second);
  EXPECT_NEAR(scene.matching->slotSeparator->GetTransform().GetLocalScale().x, 0.05f, 1e-3f);
}

TEST(MatchingGameTest, AMismatchThrowsBackOnlyTheGoodSnappedLast) {
  MatchingScene scene;
  ASSERT_TRUE(scene.Settle());
  scene.Start();
  auto [a, c] = scene.TwoGoods(false);
  ASSERT_TRUE(a && c);
  ASSERT_TRUE(scene.Carry(*a, *scene.matching->leftSlot));
  ASSERT_TRUE(scene.Carry(*c, *scene.matching->rightSlot));
  scene.Frames(Second);
  EXPECT_EQ(c->GetTransform().GetParent(), &scene.matching->spawnPosition->GetTransform());
  EXPECT_FALSE(c->IsSnapped()->Value());
  EXPECT_FALSE(scene.matching->rightSlot->Item());
  EXPECT_EQ(scene.matching->leftSlot->Item(), a);
  EXPECT_TRUE(a->IsSnapped()->Value());
  EXPECT_EQ(scene.matching->spawnedItems.size(), 2 * Kinds);
}

TEST(MatchingGameTest, ASnappedGoodStaysTheSlotsItemUntilTheCheck) {
  MatchingScene scene;
  ASSERT_TRUE(scene.Settle());
  scene.Start();
  auto [a, b] = scene.TwoGoods(true);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(scene.Carry(*a, *scene.matching->leftSlot));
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
  scene.Scene().AddFrameHook(engine::FramePhase::Tweens, [&](float) {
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
  scene.Frames(5);
  scene.Release();
  auto [c, d] = scene.TwoGoods(true);
  ASSERT_TRUE(c && d);
  EXPECT_TRUE(scene.Carry(*c, *scene.matching->leftSlot));
}

TEST(MatchingGameTest, PlayBeforeTheDropsHaveLandedDoesNotWin) {
  MatchingScene scene;
  scene.matching->spawnInterval = 1;
  scene.matching->StartTitle();
  scene.Start();
  scene.Frames(3 * Second / 2);
  EXPECT_EQ(scene.GameState(), State::InGame) << "nothing dropped yet, and yet the stage ended";
}

TEST(MatchingGameTest, ATitleResetCancelsTheDropsStillPending) {
  MatchingScene scene;
  scene.matching->spawnInterval = 0.5f;
  scene.matching->StartTitle();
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
  scene.onInput = [&](engine::input::Input& input) { bot.Act(scene.Scene(), input); };
  ASSERT_TRUE(
      scene.RunUntil([&] { return scene.SceneState() == SceneStateType::ResultVictory; }, 60 * Second));
  EXPECT_EQ(scene.GameState(), State::Finished);
  EXPECT_TRUE(scene.matching->spawnedItems.empty());
  EXPECT_EQ(scene.matching->StarCount()->Value(), 3);
  EXPECT_EQ(scene.managers.application->MiniGamePay()->Value(),
            scene.managers.masterData->CurrentStage()->Value()->Pay3());
}

}  // namespace
