/*
 * Puts a launched game into a known stage and ownership, opens the skin screen and taps, then
 * checks what changed: the worn skin, the owned set, sounds, haptic pulses, advertisements and the
 * stand's canvas. The managers serve as both input and output, since tests write the stage count
 * and owned skins through them and read the worn skin back. The sound and haptic logs keep
 * growing, so a test notes their length once the screen is open and judges what came later. The
 * last tests tap nothing and watch how the stands follow the stage count, ownership and reward
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/Scene/SkinStandsLayout.h"
#include "unit/skins/SkinScene.h"

namespace skins {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::Enums::SkinType;
using engine::services::FakeHaptics;

// The two entries differ in their last value alone, 0.3 then 0.6, so comparing whole vectors
// checks the order of the pulses as well as their number.
const std::vector<FakeHaptics::Call> SelectionPulses{{FakeHaptics::Kind::Transient, 0.8f, 0.3f},
                                                     {FakeHaptics::Kind::Transient, 0.8f, 0.6f}};

// gtest builds a new fixture for each test, so the scene, its logs and its managers start afresh.
// The helpers read live state on every call, which lets a test compare before and after.
class SkinSelectionTest : public ::testing::Test {
 protected:
  std::string CurrentScanner() { return f.managers.playerPrefs->ScannerSkinName()->Value(); }
  std::string CurrentCart() { return f.managers.playerPrefs->CartSkinName()->Value(); }
  std::size_t Plays() { return f.Audio().Plays().size(); }
  // The haptic pulses played since the mark.
  std::vector<FakeHaptics::Call> PulsesSince(std::size_t mark) {
    std::vector<FakeHaptics::Call> pulses;
    const auto& calls = f.haptics.Calls();
    // The mark is the log's length before the action. With a mark of 2 and 5 calls logged, entries
    // 2 to 4 are looked at; calls of other kinds count towards the mark but are left out of the
    // result.
    for (std::size_t index = mark; index < calls.size(); ++index) {
      if (calls[index].kind == FakeHaptics::Kind::Transient) pulses.push_back(calls[index]);
    }
    return pulses;
  }

  SkinScene f;
};

TEST_F(SkinSelectionTest, TappingAnOwnedStandWearsItAtOnceWithSoundAndTwoPulses) {
  // The stage count is left alone here: ownership is what lets the stand be worn.
  const auto [stage, name] = f.FirstRewarded(SkinType::Scanner);
  f.managers.skins->AddAcquiredScannerSkin(name);
  f.Open();
  // Both marks are taken after opening, so whatever the opening itself plays is not counted.
  const std::size_t playsBefore = Plays();
  const std::size_t mark = f.haptics.Calls().size();

  f.Tap(name);
  EXPECT_EQ(CurrentScanner(), name);
  EXPECT_EQ(Plays(), playsBefore + 1);
  EXPECT_EQ(f.Audio().Plays().back().clipName, "OK");
  f.Frames(8);  // the second pulse follows a tenth of a second later
  EXPECT_EQ(PulsesSince(mark), SelectionPulses);

  // The default skin can be put back on without having been acquired in this test.
  f.Tap("ScannerNormal");
  EXPECT_EQ(CurrentScanner(), "ScannerNormal");
  // This counts over the whole launch, so neither tap may have shown a rewarded advertisement.
  EXPECT_EQ(
      f.ads.CountOf(engine::services::FakeAdMediation::CallKind::Show, engine::services::AdFormat::Rewarded),
      0);
}

TEST_F(SkinSelectionTest, ClaimingAReachedCartTakesACompletedAdThenOwnsAndWearsIt) {
  const auto [stage, name] = f.FirstRewarded(SkinType::Cart);
  // A count equal to the reward stage is the lowest that makes the skin claimable.
  f.managers.playerPrefs->StageCount()->SetValue(stage);
  // Carts are on their own tab.
  f.OpenOn(SkinType::Cart);
  const std::size_t playsBefore = Plays();
  const std::size_t mark = f.haptics.Calls().size();

  f.Tap(name);
  EXPECT_EQ(
      f.ads.CountOf(engine::services::FakeAdMediation::CallKind::Show, engine::services::AdFormat::Rewarded),
      1);
  // The sound belongs to the tap that starts the advertisement, not to the reward that follows.
  EXPECT_EQ(Plays(), playsBefore + 1);
  // Nothing is owned or worn before the advertisement pays.
  EXPECT_FALSE(f.managers.skins->IsAcquiredCartSkin(name));
  EXPECT_EQ(CurrentCart(), "Cart0");

  f.FinishRewardedAd(true);
  EXPECT_TRUE(f.managers.skins->IsAcquiredCartSkin(name));
  EXPECT_EQ(CurrentCart(), name);
  f.Frames(8);
  // The mark dates from before the tap, so exact equality also means that the tap and the
  // advertisement added no transient pulse of their own.
  EXPECT_EQ(PulsesSince(mark), SelectionPulses);
  EXPECT_FALSE(f.StandOf(name).ClaimButton()->IsActiveSelf());
}

TEST_F(SkinSelectionTest, ACancelledAdChangesNothing) {
  const auto [stage, name] = f.FirstRewarded(SkinType::Scanner);
  f.managers.playerPrefs->StageCount()->SetValue(stage);
  f.Open();
  f.Tap(name);
  f.FinishRewardedAd(false);
  EXPECT_FALSE(f.managers.skins->IsAcquiredScannerSkin(name));
  EXPECT_EQ(CurrentScanner(), "ScannerNormal");
  // The claim button stays up, so the player can try the advertisement again.
  EXPECT_TRUE(f.StandOf(name).ClaimButton()->IsActiveSelf());
}

TEST_F(SkinSelectionTest, ALockedStandIgnoresTheTapWithoutSoundOrHaptics) {
  const auto [stage, name] = f.FirstRewarded(SkinType::Scanner);
  // One stage short of the reward is the nearest case that must still be locked.
  f.managers.playerPrefs->StageCount()->SetValue(stage - 1);
  f.Open();
  const std::size_t playsBefore = Plays();
  const std::size_t mark = f.haptics.Calls().size();
  f.Tap(name);
  // A selection's second pulse comes late, so the frames are run out before the log is judged
  // empty.
  f.Frames(8);
  EXPECT_EQ(Plays(), playsBefore);
  EXPECT_TRUE(PulsesSince(mark).empty());
  EXPECT_EQ(
      f.ads.CountOf(engine::services::FakeAdMediation::CallKind::Show, engine::services::AdFormat::Rewarded),
      0);
  EXPECT_EQ(CurrentScanner(), "ScannerNormal");
}

TEST_F(SkinSelectionTest, TapsCountOnlyOnTheSkinScreen) {
  const auto [stage, name] = f.FirstRewarded(SkinType::Scanner);
  // The skin is owned, so this tap would wear it on the skin screen; the scene state is what has
  // to stop it.
  f.managers.skins->AddAcquiredScannerSkin(name);
  f.Open();
  // The room stays on for a frame while another state is set, as when a script leaves and taps at once.
  f.managers.application->InitializeTitle();
  ASSERT_NE(f.managers.application->SceneState()->Value(), SceneStateType::ChangeSkin);
  // Turning the room back on leaves the stand there to be hit, so the test does not pass merely
  // because its objects are off.
  f.screen.changeSkinObjects->SetActive(true);
  f.Tap(name);
  EXPECT_EQ(CurrentScanner(), "ScannerNormal");
}

TEST_F(SkinSelectionTest, APressOnAnArrowOverAStandPagesWithoutSelecting) {
  f.Open();
  // A point of the arrow under which a stand's selection box lies.
  const engine::ui::Rect arrowRect = engine::ui::FindUiObject(f.GetScene(), "SkinRightButton")
                                         ->GetComponent<engine::ui::RectTransform>()
                                         ->GetScreenRect();
  SkinScene::Stand* stand = nullptr;
  engine::Vector2 arrow;
  // Tries points a tenth of the arrow's size apart. For a corner at (100, 200) and a size of 50 by
  // 40 the first is (105, 204). Both loops stop as soon as a stand is found, which leaves that
  // very point in arrow for the tap below.
  for (float u = 0.1f; u < 1 && !stand; u += 0.1f) {
    for (float v = 0.1f; v < 1 && !stand; v += 0.1f) {
      arrow = arrowRect.min + arrowRect.Size() * engine::Vector2(u, v);
      const auto ray = f.screen.changeSkinCamera->ScreenPointToRay(arrow);
      if (const auto hit = engine::physics::Physics::Raycast(f.GetScene(), ray.origin, ray.direction))
        stand =
            hit->HitCollider->GetTransform().GetParent()->GetGameObject().GetComponent<SkinScene::Stand>();
    }
  }
  ASSERT_NE(stand, nullptr) << "the arrow lies over no stand";
  // Owned and not yet worn, the stand would visibly change the worn skin if the press got through
  // to it.
  f.managers.skins->AddAcquiredScannerSkin(stand->Name());
  ASSERT_NE(stand->Name(), CurrentScanner());
  const std::size_t playsBefore = Plays();

  f.Tap(arrow);
  EXPECT_EQ(f.screen.view->ShelfPage()->Value(), 1);
  EXPECT_EQ(CurrentScanner(), "ScannerNormal");
  // Turning the page plays no sound either, so a selection sound would show up here.
  EXPECT_EQ(Plays(), playsBefore);
}

// The stand's canvas as the stage counter and the owned set move it along.
struct StandCase {
  // Also becomes the test's name suffix, so it must be unique and hold just letters, digits or
  // underscores.
  const char* what;
  int stageOffset;  // from the skin's reward stage
  bool owned;
  bool claimShown;
  bool dayShown;
};

// Inherits the selection fixture for its scene and adds the parameter; the tests of the base
// fixture are not repeated for it.
class StandStateTest : public SkinSelectionTest, public ::testing::WithParamInterface<StandCase> {};

TEST_P(StandStateTest, ShowsTheClaimButtonOrTheUnlockDay) {
  const StandCase& c = GetParam();
  for (SkinType type : {SkinType::Scanner, SkinType::Cart}) {
    SCOPED_TRACE(type == SkinType::Cart ? "cart" : "scanner");
    const auto [stage, name] = f.FirstRewarded(type);
    // For a reward stage of 5, the offsets -1, 0 and 3 give counts of 4, 5 and 8. Both kinds share
    // this counter, so it is set again before the second kind's tab opens.
    f.managers.playerPrefs->StageCount()->SetValue(stage + c.stageOffset);
    if (c.owned) {
      if (type == SkinType::Cart) {
        f.managers.skins->AddAcquiredCartSkin(name);
      } else {
        f.managers.skins->AddAcquiredScannerSkin(name);
      }
    }
    f.OpenOn(type);
    SkinScene::Stand& stand = f.StandOf(name);
    EXPECT_EQ(stand.ClaimButton()->IsActiveSelf(), c.claimShown);
    EXPECT_EQ(stand.UnlockDateText()->IsActiveSelf(), c.dayShown);
    // The text is checked in every case, even while its object is hidden.
    EXPECT_EQ(stand.UnlockDateText()->GetComponent<engine::ui::Text>()->GetText(),
              "DAY" + std::to_string(f.managers.masterData->StageNumberToDayNumber(stage)));
    // Locked depends on the stage alone. A skin owned before its stage is both locked and
    // acquired, and ownership wins on the canvas: neither the button nor the day shows.
    EXPECT_EQ(stand.IsLocked(), c.stageOffset < 0);
    EXPECT_EQ(stand.IsAcquired(), c.owned);
  }
}

INSTANTIATE_TEST_SUITE_P(Stands, StandStateTest,
                         ::testing::Values(StandCase{"locked", -1, false, false, true},
                                           StandCase{"reached", 0, false, true, false},
                                           StandCase{"passed", 3, false, true, false},
                                           StandCase{"owned", 0, true, false, false},
                                           StandCase{"ownedBeforeReached", -1, true, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SkinSelectionTest, AStandUnlocksWhileTheScreenIsOpen) {
  const auto [stage, name] = f.FirstRewarded(SkinType::Scanner);
  f.managers.playerPrefs->StageCount()->SetValue(stage - 1);
  f.Open();
  SkinScene::Stand& stand = f.StandOf(name);
  ASSERT_TRUE(stand.UnlockDateText()->IsActiveSelf());
  // No frame runs between the change and the checks, so the open stand must react within the
  // SetValue call itself. The same holds for acquiring the skin below.
  f.managers.playerPrefs->StageCount()->SetValue(stage);
  EXPECT_FALSE(stand.UnlockDateText()->IsActiveSelf());
  EXPECT_TRUE(stand.ClaimButton()->IsActiveSelf());
  f.managers.skins->AddAcquiredScannerSkin(name);
  EXPECT_FALSE(stand.ClaimButton()->IsActiveSelf());
}

TEST_F(SkinSelectionTest, TheDefaultSkinsAreNeverLocked) {
  for (const auto& [type, name] :
       {std::pair{SkinType::Scanner, "ScannerNormal"}, std::pair{SkinType::Cart, "Cart0"}}) {
    SCOPED_TRACE(name);
    f.OpenOn(type);
    SkinScene::Stand& stand = f.StandOf(name);
    // Stage 0 stands for a skin without a reward stage to wait for.
    EXPECT_EQ(stand.UnlockStage(), 0);
    EXPECT_FALSE(stand.IsLocked());
    EXPECT_TRUE(stand.IsAcquired());
    EXPECT_FALSE(stand.ClaimButton()->IsActiveSelf());
    EXPECT_FALSE(stand.UnlockDateText()->IsActiveSelf());
  }
}

// Only skins the player's table can give get a stand: the default first, then by reward stage,
// filling the slots from the top left without gaps.
TEST_F(SkinSelectionTest, StandsShowTheDefaultThenTheRewardedSkinsInOrder) {
  for (SkinType type : {SkinType::Scanner, SkinType::Cart}) {
    SCOPED_TRACE(type == SkinType::Cart ? "cart" : "scanner");
    f.OpenOn(type);
    const bool cart = type == SkinType::Cart;
    const auto& templates = cart ? f.managers.prefabs->cartPrefabs : f.managers.prefabs->scannerPrefabs;
    const auto& rewards =
        cart ? f.managers.masterData->AllCartSkinNames() : f.managers.masterData->AllScannerSkinNames();
    // The first template is the default skin, so it takes slot 0 and the first rewarded skin slot
    // 1.
    std::vector<std::string> expected{templates.front().name};
    for (const auto& [stage, name] : rewards) expected.push_back(name);
    const auto slots =
        cart ? Brindle::Scene::SkinStandsLayout::Carts() : Brindle::Scene::SkinStandsLayout::Scanners();
    for (std::size_t index = 0; index < expected.size(); ++index) {
      SkinScene::Stand& stand = f.StandOf(expected[index]);
      EXPECT_TRUE(stand.GetGameObject().IsActiveSelf()) << expected[index];
      EXPECT_EQ(stand.Type(), type);
      const engine::Vector3 slot =
          Brindle::Scene::SkinStandsLayout::SlotPosition(slots, static_cast<int>(index));
      EXPECT_NEAR(glm::length(stand.GetTransform().GetLocalPosition() - slot), 0, 1e-5f) << expected[index];
    }
    // Templates outside the reward table still have a stand object, but it must be switched off.
    for (const auto& skin : templates) {
      if (std::find(expected.begin(), expected.end(), skin.name) == expected.end()) {
        EXPECT_FALSE(f.StandOf(skin.name).GetGameObject().IsActiveSelf()) << skin.name;
      }
    }
  }
}

}  // namespace
}  // namespace skins
