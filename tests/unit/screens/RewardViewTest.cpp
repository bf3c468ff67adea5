/*
 * Wins a stage that leads to the reward box or to the daily reward and checks the texts, timing,
 * coins and owned skins there. The tests write a save first, build a ScreensScene on it and come
 * in through WinAndClaim, so the screens are reached as a player would reach them. A second group
 * of tests compares the flat pictures in the box with the 3D prefabs of the skins, part by part,
 * through ExpectLooksLikeItsModel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "unit/gamedata/TestTables.h"
#include "unit/screens/ScreenTimeline.h"
#include "unit/screens/ScreensScene.h"

namespace screens {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::Views::RewardView;
using engine::services::FakeHaptics;
using gamedata::StageRow;

// Stage 4 completes the box with a scanner; stage 7 ends day 2.
std::vector<Brindle::Schemas::WeightMasterDataPair> Group() {
  // The row of day 3 is needed so that stage 7 ends day 2 without also being the last stage of
  // all.
  return gamedata::OnlyGroup(
      gamedata::MakeGroup("MasterDataM",
                          {StageRow{1}, StageRow{1}, StageRow{1}, StageRow{1, false, "ScannerBlue"},
                           StageRow{2}, StageRow{2}, StageRow{2}, StageRow{3}},
                          {0, 1000000}, {0, 1000000}, {0, 1000000}));
}

// Plays the stage from its title to a won result and leaves it through the normal claim.
void WinAndClaim(ScreensScene& scene) {
  // The scene has to stand on its title, so callers store a later stage before they build it.
  ASSERT_TRUE(scene.Press("StartButton"));
  scene.MiniGame().Finish(3);
  // The claim button comes up only after the result has played its reveal. The press below fails
  // if the wait ended without it.
  scene.FramesUntil([&] { return scene.IsShown("ClaimNormalButton"); });
  ASSERT_TRUE(scene.Press("ClaimNormalButton"));
}

class RewardViewTest : public ::testing::Test {
 protected:
  // Kept out of the constructor because each test chooses the scanners already owned, and these
  // must be in the save before the scene is built.
  void Launch(const std::string& ownedScanners = {}) {
    StoreBefore(save.Path(), "MasterDataM", {{"StageCount", 4}});
    // The store lives only inside this block, so it is released before the scene is built on the
    // same folder.
    if (!ownedScanners.empty()) {
      auto store = engine::store::KeyValueStore::Open(save.Path() / "player.db");
      store->SetString("AcquiredScannerSkinNames", ownedScanners);
    }
    scene = std::make_unique<ScreensScene>(save.Path(), Group());
    WinAndClaim(*scene);
    ASSERT_EQ(scene->State(), SceneStateType::RewardSkin);
    view = scene->screens.reward;
  }
  float BeforeOpen() { return view->BeforeOpenScale(); }
  float AfterOpen() { return view->AfterOpenScale(); }

  // Declared first so that the folder outlives the scene. The view pointer below belongs to the
  // scene and is not owned here.
  testsupport::TempDir save;
  std::unique_ptr<ScreensScene> scene;
  Brindle::Views::RewardView* view = nullptr;
};

TEST_F(RewardViewTest, TheBoxOpensAndOffersTheScannerThenTheWayOut) {
  Launch();
  EXPECT_EQ(view->earningTypeText->GetText(), "NEW SCANNER!");
  // Stage 4 fills the box, so the text reads 100%, while the slider, which shows what is missing,
  // stands at 0.
  EXPECT_EQ(view->scannerSkinRewardProgressionText->GetText(), "100%");
  EXPECT_FLOAT_EQ(view->scannerSkinRewardProgressionBoxGaugeSlider->GetValue(), 0);
  EXPECT_TRUE(scene->IsShown("Achieved"));
  EXPECT_FALSE(scene->IsShown("In Progress"));
  EXPECT_FALSE(scene->IsShown("Coin Reward"));
  EXPECT_TRUE(scene->IsShown("Scanner Reward"));
  EXPECT_FALSE(scene->IsShown("Cart Reward"));
  // The two scales describe one box: closed at 1 and 0, open at 0 and 1.
  EXPECT_FLOAT_EQ(BeforeOpen(), 1);
  EXPECT_FLOAT_EQ(AfterOpen(), 0);
  EXPECT_FALSE(view->lightImage->IsEnabled());
  EXPECT_FALSE(view->scannerRotateBehaviour->IsEnabled());

  ScreenTimeline timeline(*scene);
  const std::size_t hapticsBefore = scene->haptics.Calls().size();
  // Looks through all the pulses since the start of the run, not only the newest, because other
  // pulses may arrive between two samples.
  timeline.Watch("buzz", [&] {
    for (std::size_t index = hapticsBefore; index < scene->haptics.Calls().size(); ++index)
      if (scene->haptics.Calls()[index] ==
          FakeHaptics::Call{FakeHaptics::Kind::Continuous, 0.75f, 0.2f, 1, false})
        return true;
    return false;
  });
  timeline.Watch("opening", [&] { return BeforeOpen() < 1; });
  // Compared exactly, so the opening has to land on its end values and not just come near them.
  timeline.Watch("opened", [&] { return BeforeOpen() == 0 && AfterOpen() == 1; });
  timeline.Watch("light",
                 [&] { return view->lightImage->IsEnabled() && view->scannerRotateBehaviour->IsEnabled(); });
  timeline.Watch("get", [&] { return scene->IsShown("GetButton") && scene->IsShown("Get Glow"); });
  timeline.Watch("lose", [&] { return scene->IsShown("RewardLoseButton"); });
  timeline.Watch("done", [&] { return scene->IsShown("RewardDoneButton"); });
  timeline.Run(5);
  ExpectAt(timeline.First("buzz"), 0.75f, "buzz");
  // The scale may need a frame or two to move away from 1 after the opening starts, so the bounds
  // allow for that.
  EXPECT_GE(*timeline.First("opening"), 0.75f - 1e-3f);
  EXPECT_LE(*timeline.First("opening"), 0.75f + 2 * ScreensScene::FrameTime);
  // The opening takes one second from the buzz at 0.75. The get button follows half a second later
  // and the lose button two seconds after that.
  ExpectAt(timeline.First("opened"), 1.75f, "box open");
  ExpectAt(timeline.First("light"), 1.75f, "light");
  ExpectAt(timeline.First("get"), 2.25f, "get button");
  ExpectAt(timeline.First("lose"), 4.25f, "lose button");
  // The done button belongs to a reward that was taken, so it must not show while the offer is
  // open.
  EXPECT_FALSE(timeline.First("done"));

  ASSERT_TRUE(scene->Press("RewardLoseButton"));
  EXPECT_NE(scene->State(), SceneStateType::RewardSkin);
  // Leaving through the lose button must not hand over the skin.
  EXPECT_EQ(scene->managers.playerPrefs->AcquiredScannerSkinNames()->Value().find("ScannerBlue"),
            std::string::npos);
}

TEST_F(RewardViewTest, TakingTheRewardBeforeTheLoseButtonOwnsAndWearsTheSkin) {
  Launch();
  // The get button comes two seconds before the lose button, so the reward is taken while the lose
  // button is still on its way.
  scene->FramesUntil([&] { return scene->IsShown("GetButton"); });
  scene->MakeRewardedAdReady();
  ASSERT_TRUE(scene->Press("GetButton"));
  ASSERT_EQ(scene->RewardedAdsShown(), 1);
  scene->FinishRewardedAd(true);
  EXPECT_FALSE(scene->IsShown("GetButton"));
  EXPECT_TRUE(scene->IsShown("RewardDoneButton"));
  EXPECT_NE(scene->managers.playerPrefs->AcquiredScannerSkinNames()->Value().find("ScannerBlue"),
            std::string::npos);
  // The new skin is not only owned but also put on.
  EXPECT_EQ(scene->managers.playerPrefs->ScannerSkinName()->Value(), "ScannerBlue");
  // The box keeps showing what it gave.
  EXPECT_EQ(view->earningTypeText->GetText(), "NEW SCANNER!");
  // The skin is owned by now, and a skin owned beforehand turns the box into tips, as a later test
  // shows. A box that has just given its skin must not switch.
  EXPECT_TRUE(scene->IsShown("Scanner Reward"));
  EXPECT_FALSE(scene->IsShown("Coin Reward"));

  ScreenTimeline timeline(*scene);
  timeline.Watch("lose", [&] { return scene->IsShown("RewardLoseButton"); });
  // Three seconds reach past the moment at which the lose button would have come, two seconds
  // after the get button.
  timeline.Run(3);
  EXPECT_FALSE(timeline.First("lose"));
  ASSERT_TRUE(scene->Press("RewardDoneButton"));
  EXPECT_NE(scene->State(), SceneStateType::RewardSkin);
}

TEST_F(RewardViewTest, ACancelledAdKeepsTheOfferAndTheLoseButtonStillComes) {
  Launch();
  scene->FramesUntil([&] { return scene->IsShown("GetButton"); });
  scene->MakeRewardedAdReady();
  ASSERT_TRUE(scene->Press("GetButton"));
  scene->FinishRewardedAd(false);
  EXPECT_TRUE(scene->IsShown("GetButton"));
  // A cancelled ad must not stop the timeline that brings the lose button.
  scene->FramesUntil([&] { return scene->IsShown("RewardLoseButton"); });
  EXPECT_TRUE(scene->IsShown("RewardLoseButton"));
  EXPECT_TRUE(scene->IsShown("GetButton"));
}

TEST_F(RewardViewTest, AnOwnedSkinTurnsIntoTipsWithThousandsSeparators) {
  Launch("ScannerBlue");
  EXPECT_EQ(view->earningTypeText->GetText(), "REWARD!");
  EXPECT_TRUE(scene->IsShown("Coin Reward"));
  EXPECT_FALSE(scene->IsShown("Scanner Reward"));
  const std::int32_t amount = scene->managers.mainViewModel->CoinRewardAmount()->Value();
  // A smaller amount would have no separator, and the test would prove nothing.
  ASSERT_GE(amount, 1000);
  const std::string digits = std::to_string(amount);
  std::string grouped = digits;
  // Commas go in from the right, so the positions still to come stay valid. For 4000 the only
  // position is 1, which gives 4,000. For 1234567 they are 4 and then 1.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    grouped.insert(static_cast<std::size_t>(at), ",");
  EXPECT_EQ(view->coinRewardAmountText->GetText(), "TIPS\n" + grouped);
}

TEST(RewardBoxTipsTest, AStageSkinClaimedOnTheSkinScreenComesAsTipsThatTheBoxPays) {
  testsupport::TempDir save;
  StoreBefore(save.Path(), "MasterDataM", {{"StageCount", 4}, {"CoinCount", 100}});
  ScreensScene scene(save.Path(), Group(), true);
  ASSERT_TRUE(scene.Press("ChangeSkinButton"));
  scene.Frames(3);
  // The ad has to be ready before the tap, since tapping the stand is what shows it.
  scene.MakeRewardedAdReady();
  scene.TapSkinStand("ScannerBlue");
  ASSERT_EQ(scene.RewardedAdsShown(), 1);
  scene.FinishRewardedAd(true);
  scene.Frames(1);
  ASSERT_TRUE(scene.managers.skins->IsAcquiredScannerSkin("ScannerBlue"));
  ASSERT_TRUE(scene.Press("ChangeSkinBackButton"));
  ASSERT_EQ(scene.State(), SceneStateType::Title);
  // The title is already the current state here, but its start button may take some frames to
  // exist.
  scene.FramesUntil([&] { return scene.Button("StartButton") != nullptr; });

  WinAndClaim(scene);
  ASSERT_EQ(scene.State(), SceneStateType::RewardSkin);
  // Read after the stage pay was claimed, so only what the box pays is measured.
  const std::int32_t coinsBeforeTheBox = scene.Coins();
  RewardView& box = *scene.screens.reward;
  EXPECT_EQ(box.earningTypeText->GetText(), "REWARD!");
  EXPECT_EQ(box.coinRewardAmountText->GetText(), "TIPS\n4,000");
  EXPECT_TRUE(scene.IsShown("Coin Reward"));
  EXPECT_FALSE(scene.IsShown("Scanner Reward"));
  scene.FramesUntil([&] { return scene.IsShown("GetButton"); });
  scene.MakeRewardedAdReady();
  ASSERT_TRUE(scene.Press("GetButton"));
  scene.FinishRewardedAd(true);
  EXPECT_EQ(scene.Coins(), coinsBeforeTheBox + 4000) << "the box pays the tips it shows";
  // The skin is listed once, although it was also the reward of this stage.
  EXPECT_EQ(scene.managers.playerPrefs->AcquiredScannerSkinNames()->Value(), "ScannerNormal,ScannerBlue");
  EXPECT_EQ(box.earningTypeText->GetText(), "REWARD!");
}

// The first object of that name at or under root, or none.
const engine::GameObject* Descendant(const engine::GameObject& root, const std::string& name) {
  // Searches depth first and in child order, with the root itself included, so the earliest match
  // wins when a name occurs more than once. The pointer is valid only as long as that object
  // lives.
  if (root.GetName() == name) return &root;
  const engine::Transform& transform = root.GetTransform();
  for (std::size_t index = 0; index < transform.ChildCount(); ++index)
    if (const auto* found = Descendant(transform.GetChild(index).GetGameObject(), name)) return found;
  return nullptr;
}

// The parts a skin's picture shares with its model: colours that must match, and extras that one skin
// has and another lacks.
struct SkinParts {
  // Each of these must exist in both the picture and the model.
  std::vector<std::string> coloured;
  // Each of these must be in both or in neither.
  std::vector<std::string> extras;
};

const SkinParts ScannerParts{{"Head", "Grip", "Bezel", "Window", "Trigger"},
                             {"Fin", "Glow Ring", "Antenna", "Knob", "Cable Coil"}};
const SkinParts CartParts{{"Side Rim", "Handle", "Front Plate", "Leg"},
                          {"Wheel", "Hover Disc", "Spoiler", "Stripe"}};

// Checks that a screen picture draws its skin as the skin's own 3D model does.
void ExpectLooksLikeItsModel(engine::Scene& scene, const engine::GameObject& picture,
                             const engine::Template& model, const SkinParts& parts) {
  // A template has no objects to inspect, so a copy of the model is built in the scene for the
  // comparison.
  engine::GameObject& copy = scene.Instantiate(model);
  for (const std::string& part : parts.coloured) {
    const auto* drawn = Descendant(picture, part);
    const auto* modelled = copy.FindChild(part);
    // Both pointers are dereferenced below, so a missing part has to end the check here.
    ASSERT_TRUE(drawn && modelled) << model.name << ": " << part;
    // The picture keeps its colour in an Image and the model in the material of its renderer, and
    // the two must be equal.
    EXPECT_EQ(drawn->GetComponent<engine::ui::Image>()->GetColor(),
              modelled->GetComponent<engine::render::MeshRenderer>()->GetSharedMaterial()->GetColor())
        << model.name << ": " << part;
  }
  // Compares presence only. If the model has a Fin the picture needs one, and if it has none the
  // picture must not show one.
  for (const std::string& extra : parts.extras)
    EXPECT_EQ(Descendant(picture, extra) != nullptr, copy.FindChild(extra) != nullptr)
        << model.name << ": " << extra;
  // Removed again because the caller checks one model after another in the same scene.
  scene.Destroy(copy);
}

TEST(RewardPicturesTest, EverySkinHasAPictureThatLooksLikeItsModel) {
  testsupport::TempDir save;
  ScreensScene scene(save.Path(), Group());
  const RewardView& box = *scene.screens.reward;
  for (const auto& [models, pictures, parts] :
       {std::tuple{&scene.managers.prefabs->scannerPrefabs, box.scannerRewardParent.Get(), ScannerParts},
        std::tuple{&scene.managers.prefabs->cartPrefabs, box.cartRewardParent.Get(), CartParts}}) {
    // Equal counts, together with the lookup by name below, also rule out a picture without a
    // model, as long as the model names differ.
    ASSERT_EQ(pictures->GetTransform().ChildCount(), models->size());
    for (const engine::Template& model : *models) {
      const engine::GameObject* picture = pictures->FindChild(model.name);
      ASSERT_NE(picture, nullptr) << model.name;
      ExpectLooksLikeItsModel(scene.GetScene(), *picture, model, parts);
    }
  }
}

struct WonSkin {
  const char* name;
  Brindle::Enums::SkinType kind;
};

class RewardRevealTest : public ::testing::TestWithParam<WonSkin> {};

TEST_P(RewardRevealTest, TheOpenedBoxShowsTheWonSkinInItsOwnLook) {
  const WonSkin won = GetParam();
  // This one flag picks the reward column of the stage, the parent of the pictures and the list of
  // parts, so the three always agree.
  const bool scanner = won.kind == Brindle::Enums::SkinType::Scanner;
  testsupport::TempDir save;
  StoreBefore(save.Path(), "MasterDataM", {{"StageCount", 4}});
  // The skin goes into the fourth row, which matches the stored stage, and its name is written to
  // either the scanner or the cart column.
  StageRow skinStage{1};
  (scanner ? skinStage.scanner : skinStage.cart) = won.name;
  ScreensScene scene(save.Path(),
                     gamedata::OnlyGroup(gamedata::MakeGroup(
                         "MasterDataM", {StageRow{1}, StageRow{1}, StageRow{1}, skinStage, StageRow{2}},
                         {0, 1000000}, {0, 1000000}, {0, 1000000})));
  WinAndClaim(scene);
  ASSERT_EQ(scene.State(), SceneStateType::RewardSkin);
  RewardView& box = *scene.screens.reward;
  // Waits until the opened box has its full size, since the pictures are judged as the player
  // finally sees them.
  scene.FramesUntil([&] { return box.AfterOpenScale() == 1; });

  const engine::GameObject& pictures = *(scanner ? box.scannerRewardParent : box.cartRewardParent);
  ASSERT_TRUE(pictures.IsActiveInHierarchy());
  EXPECT_FALSE((scanner ? box.cartRewardParent : box.scannerRewardParent)->IsActiveInHierarchy());
  // Collects every visible picture instead of looking up the won one, so a second picture left on
  // would fail the test.
  std::vector<std::string> shown;
  for (std::size_t index = 0; index < pictures.GetTransform().ChildCount(); ++index) {
    const engine::GameObject& picture = pictures.GetTransform().GetChild(index).GetGameObject();
    if (picture.IsActiveInHierarchy()) shown.push_back(picture.GetName());
  }
  ASSERT_EQ(shown, std::vector<std::string>{won.name});
  const auto& models = scanner ? scene.managers.prefabs->scannerPrefabs : scene.managers.prefabs->cartPrefabs;
  for (const engine::Template& model : models)
    if (model.name == won.name)
      ExpectLooksLikeItsModel(scene.GetScene(), *pictures.FindChild(won.name), model,
                              scanner ? ScannerParts : CartParts);
}

// The skin name doubles as the test name, which googletest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(TwoOfEachKind, RewardRevealTest,
                         ::testing::Values(WonSkin{"ScannerBlue", Brindle::Enums::SkinType::Scanner},
                                           WonSkin{"ScannerGold", Brindle::Enums::SkinType::Scanner},
                                           WonSkin{"CartWooden", Brindle::Enums::SkinType::Cart},
                                           WonSkin{"CartHover", Brindle::Enums::SkinType::Cart}),
                         [](const auto& info) { return std::string(info.param.name); });

class DailyRewardViewTest : public ::testing::Test {
 protected:
  DailyRewardViewTest() {
    // Stage 7 ends day 2 and its row has no skin, so the claim leads straight to the daily reward
    // without a reward box.
    StoreBefore(save.Path(), "MasterDataM", {{"StageCount", 7}});
    scene = std::make_unique<ScreensScene>(save.Path(), Group());
    WinAndClaim(*scene);
    view = scene->screens.dailyReward;
  }

  testsupport::TempDir save;
  std::unique_ptr<ScreensScene> scene;
  Brindle::Views::DailyRewardView* view = nullptr;
};

TEST_F(DailyRewardViewTest, ThePhasesBuildUpAndTheLoseButtonComesLast) {
  ASSERT_EQ(scene->State(), SceneStateType::DailyReward);
  EXPECT_EQ(view->dayCountText->GetText(), "DAY 2");
  EXPECT_EQ(view->earningAmountText->GetText(), "700");
  ScreenTimeline timeline(*scene);
  timeline.Watch("phase1", [&] { return view->phase1Objects->IsActiveInHierarchy(); });
  timeline.Watch("phase2", [&] { return view->phase2Objects->IsActiveInHierarchy(); });
  timeline.Watch("phase3", [&] { return view->phase3Objects->IsActiveInHierarchy(); });
  timeline.Watch("lose", [&] { return scene->IsShown("DailyRewardLoseButton"); });
  timeline.Run(4);
  // The phases come half a second apart, and the lose button follows two seconds after the last
  // one.
  ExpectAt(timeline.First("phase1"), 0.5f, "phase 1");
  ExpectAt(timeline.First("phase2"), 1.0f, "phase 2");
  ExpectAt(timeline.First("phase3"), 1.5f, "phase 3");
  ExpectAt(timeline.First("lose"), 3.5f, "lose button");
  const std::int32_t coins = scene->Coins();
  ASSERT_TRUE(scene->Press("DailyRewardLoseButton"));
  EXPECT_NE(scene->State(), SceneStateType::DailyReward);
  // Declining the offer leaves the coins unchanged.
  EXPECT_EQ(scene->Coins(), coins);
}

TEST_F(DailyRewardViewTest, TheAdGrantsTheRewardCountsItDownAndLeaves) {
  scene->FramesUntil([&] { return scene->IsShown("EarnDailyRewardButton"); });
  const std::int32_t coins = scene->Coins();
  scene->MakeRewardedAdReady();
  ASSERT_TRUE(scene->Press("EarnDailyRewardButton"));
  scene->FinishRewardedAd(true);
  // The whole reward is in the coins at once. The amount on screen only counts down afterwards,
  // for show.
  EXPECT_EQ(scene->Coins(), coins + 700);
  EXPECT_FALSE(view->earnDailyRewardButton->IsInteractable());

  ScreenTimeline timeline(*scene);
  timeline.WatchText("amount", [&] { return view->earningAmountText->GetText(); });
  timeline.Watch("lose", [&] { return scene->IsShown("DailyRewardLoseButton"); });
  timeline.Watch("left", [&] { return scene->State() != Brindle::Enums::SceneStateType::DailyReward; });
  timeline.Run(3.5f);
  // Leaving raises the stage, whose own reward amount the hidden screen then holds.
  ASSERT_TRUE(timeline.First("left"));
  // Keeps only the changes made before the screen was left, so the next stage's amount does not
  // look like a jump back up.
  std::vector<std::pair<float, std::string>> amounts;
  for (const auto& change : timeline.Changes("amount"))
    if (change.first < *timeline.First("left")) amounts.push_back(change);
  ASSERT_GE(amounts.size(), 3u);
  EXPECT_EQ(amounts.back().second, "0");
  // Whole coins: the eased count rounds to 0 a moment before its two seconds are up.
  EXPECT_GT(amounts.back().first, 1.5f);
  EXPECT_LE(amounts.back().first, 2.0f + ScreensScene::FrameTime + 1e-3f);
  // The shown amount must fall with every change, with no repeats and no step back.
  for (std::size_t index = 1; index < amounts.size(); ++index)
    EXPECT_LT(std::stoi(amounts[index].second), std::stoi(amounts[index - 1].second));
  // The count takes two seconds and the screen stays for one more before it leaves.
  ExpectAt(timeline.First("left"), 3.0f, "leaving");
  EXPECT_FALSE(timeline.First("lose"));
}

}  // namespace
}  // namespace screens
