/*
 * Tests the choice of grid for a stage and the play of the aligning mini-game, where tapping a
 * crooked good straightens it and tapping a straight one costs a life. The grid tests call static
 * functions only. The game tests build a whole stage from the master data, tap it through its own
 * camera, and follow the state, lives, stars and the counts of victories and defeats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/MiniGames/Aligning/AligningGrid.h"
#include "game/MiniGames/Aligning/AligningMiniGameManager.h"
#include "game/Scene/AligningBuilder.h"
#include "support/MiniGameTestScene.h"

namespace {

using Brindle::MiniGames::Aligning::AligningGrid;
using Brindle::MiniGames::Aligning::AligningItemBehaviour;
using Brindle::MiniGames::Aligning::AligningMiniGameManager;
using Brindle::MiniGames::Aligning::GridSize;
using State = AligningMiniGameManager::AligningState;
using testsupport::MiniGameTestScene;

// Stage 31 of MasterDataM: day 8, no parameter. Stage 64: day 16, parameter "24".
constexpr int DayStage = 31;
constexpr int CountStage = 64;

// Wraps the shared mini-game scene with the aligning manager, counting how often it reports a
// victory or a defeat so that a repeated report is noticed too.
class AligningScene : public MiniGameTestScene {
 public:
  explicit AligningScene(int stage)
      : MiniGameTestScene(
            std::filesystem::path(BRINDLE_SOURCE_DIR) / "data", "MasterDataM", stage,
            [this](engine::Scene& scene,
                   const Brindle::Scene::GameManagers& shared) -> Brindle::MiniGames::MiniGameManagerBase& {
              // The subscriptions only store this. The counters are initialised after the base
              // class, so nothing may touch them until play begins.
              auto& built = Brindle::Scene::AligningBuilder::Build(scene, *shared.audio);
              built.OnVictoried().Subscribe([this](auto) { ++victories; });
              built.OnDefeated().Subscribe([this](auto) { ++defeats; });
              // The base keeps this manager as its own base type; the static_cast below is valid
              // because the object built here is an AligningMiniGameManager.
              return built;
            }),
        aligning(static_cast<AligningMiniGameManager*>(manager)) {}

  State GameState() { return aligning->State()->Value(); }
  int Life() { return aligning->Life()->Value(); }

  // Skips empty slots and returns a separate list, so a caller can tap its way through it while
  // the goods change from crooked to aligned.
  std::vector<AligningItemBehaviour*> Goods(bool aligned) {
    std::vector<AligningItemBehaviour*> goods;
    for (const auto& slot : aligning->Slots()) {
      if (slot && slot->Item() && slot->Item()->IsAligned() == aligned) goods.push_back(slot->Item());
    }
    return goods;
  }

  // Taps the middle of the display place the good stands in.
  void TapGood(AligningItemBehaviour& good) {
    // Aims at the collider of the slot, which is the good's parent, because a crooked good may
    // itself be shifted or tilted away from the middle.
    engine::Transform& slot = *good.GetTransform().GetParent();
    const auto* sphere = slot.GetGameObject().GetComponent<engine::physics::SphereCollider>();
    const auto* camera = aligning->GetGameObject().GetComponentInChildren<engine::render::Camera>();
    const engine::Vector3 screen = camera->WorldToScreenPoint(slot.TransformPoint(sphere->GetCenter()));
    Tap({screen.x, screen.y});
  }

  // Each tap on an aligned good costs one life and leaves it aligned, so the list cannot run empty
  // here. Play must have started, or the taps are ignored and the loop never ends.
  void LoseAllLives() {
    while (Life() > 0) TapGood(*Goods(true).front());
  }

  AligningMiniGameManager* aligning;
  int victories = 0;
  int defeats = 0;
};

TEST(AligningGridTest, TheParameterNamesASlotCountOrTheDayChooses) {
  struct Case {
    const char* parameters;
    int day;
    std::vector<GridSize> grids;
  };
  // A count that fits gives every shape with that many slots, whatever the day: 12 gives 2x6, 3x4
  // and 4x3, also with spaces and a plus sign. Text, an empty string, a negative number or a count
  // without a grid, such as 7, falls back to the day.
  const Case cases[] = {
      {"12", 1, {{2, 6}, {3, 4}, {4, 3}}},
      {" +12 ", 9, {{2, 6}, {3, 4}, {4, 3}}},
      {"7", 2, {{3, 3}}},
      {"many", 1, {{2, 4}, {4, 2}}},
      {"", 15, {{5, 6}}},
      {"-8", 3, {{2, 5}, {5, 2}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AligningGrid::CandidatesFor(c.parameters, c.day), c.grids) << c.parameters << " day " << c.day;
  }
}

TEST(AligningGridTest, TheLoaderTakesOnlyEmptyOrAGridsSlotCount) {
  for (const char* good : {"", "8", "9", "30", " 24 ", "+16"}) {
    EXPECT_FALSE(AligningGrid::ParametersProblem(good)) << good;
  }
  // The loader is stricter than CandidatesFor: 7 is refused here instead of falling back to the
  // day. The longest number checks that a value too large for an integer is refused as well.
  for (const char* bad : {"7", "0", "-12", "31", "twelve", "12 slots", "99999999999999999999"}) {
    const auto problem = AligningGrid::ParametersProblem(bad);
    ASSERT_TRUE(problem) << bad;
    // The message has to list every accepted count, so that whoever edits the data can correct it.
    EXPECT_NE(problem->find("8, 9, 10, 12, 15, 16, 18, 20, 24, 30"), std::string::npos) << *problem;
  }
}

TEST(AligningGameTest, TheGridAndItsCrookedQuarterComeFromTheDayOrTheParameter) {
  struct Case {
    int stage;
    int slots;
    int crooked;
  };
  // A quarter of the slots start crooked: 20 / 4 = 5 on day 8, and 24 / 4 = 6 where the parameter
  // sets the count.
  for (const Case c : {Case{DayStage, 20, 5}, Case{CountStage, 24, 6}}) {
    AligningScene scene(c.stage);
    scene.Frame();
    EXPECT_EQ(scene.aligning->Grid().SlotCount(), c.slots) << c.stage;
    EXPECT_EQ(scene.Goods(false).size(), static_cast<std::size_t>(c.crooked)) << c.stage;
    EXPECT_EQ(scene.GameState(), State::BeforeInGame);
  }
}

TEST(AligningGameTest, AlignedGoodsStandInTheirStraightPoseAndCrookedOnesDoNot) {
  AligningScene scene(DayStage);
  scene.Frame();
  for (AligningItemBehaviour* good : scene.Goods(true)) {
    EXPECT_NEAR(glm::length(good->GetTransform().GetLocalPosition() - good->positionOffset), 0, 1e-4f);
    EXPECT_NEAR(good->GetTransform().GetLocalEulerAngles().y, 180, 1e-2f);
  }
  for (AligningItemBehaviour* good : scene.Goods(false)) {
    const float shift = glm::length(good->GetTransform().GetLocalPosition() - good->positionOffset);
    const float tilt = std::abs(good->GetTransform().GetLocalEulerAngles().z);
    // A crooked good is either moved by ShiftDistance without tilt, or tilted by TiltDegrees.
    const bool shifted = std::abs(shift - AligningItemBehaviour::ShiftDistance) < 1e-3f && tilt < 0.1f;
    // A tilt to the other side can read as an angle just under 360, so the smaller of the two is
    // taken: 350 counts as 10.
    const bool tilted = std::abs(std::min(tilt, 360 - tilt) - AligningItemBehaviour::TiltDegrees) < 0.1f;
    EXPECT_TRUE(shifted || tilted) << "shift " << shift << ", tilt " << tilt;
  }
}

TEST(AligningGameTest, ACrookedGoodTappedGoesStraightAndTappedAgainCostsALife) {
  AligningScene scene(DayStage);
  scene.Start();
  AligningItemBehaviour& good = *scene.Goods(false).front();
  scene.TapGood(good);
  // The good counts as aligned at once, while its pose is checked only after half a second of
  // frames.
  EXPECT_TRUE(good.IsAligned());
  EXPECT_EQ(scene.Life(), 3);
  scene.Frames(MiniGameTestScene::Second / 2);
  EXPECT_NEAR(glm::length(good.GetTransform().GetLocalPosition() - good.positionOffset), 0, 1e-4f);
  scene.TapGood(good);
  EXPECT_EQ(scene.Life(), 2);
  EXPECT_EQ(scene.GameState(), State::InGame);
}

TEST(AligningGameTest, TheLastCrookedGoodWinsHalfASecondLaterWithConfetti) {
  AligningScene scene(DayStage);
  scene.Start();
  // This deliberate mistake takes one of the three lives, which is why the win below earns two
  // stars.
  scene.TapGood(*scene.Goods(true).front());
  for (AligningItemBehaviour* good : scene.Goods(false)) scene.TapGood(*good);
  EXPECT_EQ(scene.GameState(), State::Finishing);
  // The victory is not reported on the last tap but after the Finishing state, so the test has to
  // run frames for it.
  EXPECT_EQ(scene.victories, 0);
  ASSERT_TRUE(scene.RunUntil([&] { return scene.victories == 1; }, MiniGameTestScene::Second));
  EXPECT_EQ(scene.GameState(), State::Finished);
  EXPECT_TRUE(scene.aligning->confetti->IsActiveInHierarchy());
  EXPECT_EQ(scene.aligning->StarCount()->Value(), 2);
}

TEST(AligningGameTest, TheLastLifeLostOffersTheContinueAndTheGrantResumesOnOneLife) {
  AligningScene scene(DayStage);
  scene.Start();
  // The continue advertisement loads in the first second.
  scene.Frames(2 * MiniGameTestScene::Second);
  scene.LoseAllLives();
  ASSERT_EQ(scene.GameState(), State::AskingContinue);
  EXPECT_TRUE(scene.aligning->continueOffer.continuingUI->IsActiveInHierarchy());
  // The decline button is not hidden on entry here.
  ASSERT_TRUE(scene.PressButton("ContinueButton"));
  ASSERT_TRUE(
      scene.RunUntil([&] { return scene.GameState() == State::InGame; }, 2 * MiniGameTestScene::Second));
  EXPECT_EQ(scene.Life(), 1);
  EXPECT_EQ(scene.defeats, 0);
  // Losing the lives touched only aligned goods, so the crooked ones are still there to be
  // finished.
  for (AligningItemBehaviour* good : scene.Goods(false)) scene.TapGood(*good);
  ASSERT_TRUE(scene.RunUntil([&] { return scene.victories == 1; }, MiniGameTestScene::Second));
  // The grant restores a single life, and winning with it earns one star.
  EXPECT_EQ(scene.aligning->StarCount()->Value(), 1);
}

TEST(AligningGameTest, DecliningOrLettingTheGaugeRunOutLosesTheStage) {
  // Each pass builds its own scene: the first presses the decline button, the second presses
  // nothing and waits for the offer to lapse.
  for (const bool decline : {true, false}) {
    AligningScene scene(DayStage);
    scene.Start();
    scene.LoseAllLives();
    if (decline) {
      // Waits out the button's delay, with two frames to spare, before pressing it.
      scene.Frames(static_cast<int>(Brindle::MiniGames::Continue::ContinueOffer::DeclineButtonDelay *
                                    MiniGameTestScene::Second) +
                   2);
      ASSERT_TRUE(scene.PressButton("NoThanksButton"));
    }
    ASSERT_TRUE(scene.RunUntil([&] { return scene.defeats == 1; }, 10 * MiniGameTestScene::Second))
        << decline;
    EXPECT_EQ(scene.GameState(), State::Finished);
    EXPECT_EQ(scene.aligning->StarCount()->Value(), 0);
    EXPECT_EQ(scene.victories, 0);
  }
}

TEST(AligningGameTest, TapsBesideTheGoodsAndBeforePlayAreIgnored) {
  AligningScene scene(DayStage);
  // Start has not been called yet, so this tap must leave all five crooked goods as they are.
  scene.TapGood(*scene.Goods(false).front());
  EXPECT_EQ(scene.Goods(false).size(), 5u);
  scene.Start();
  // A point in the corner of the screen, beside the goods, costs no life and straightens nothing.
  scene.Tap({5, 5});
  EXPECT_EQ(scene.Life(), 3);
  EXPECT_EQ(scene.Goods(false).size(), 5u);
}

}  // namespace
