/*
 * Plays the skin screen the way a user would, pressing buttons by name in a full game scene and
 * checking which shelf, arrows, highlights and badges are visible. Button presses and frames come
 * from SkinScene; shelf movement is measured against a position each test records after opening
 * the screen. Page and tab values change at the press, while the shelf itself slides over several
 * frames, so tests look at both the values and the position. Sounds and haptic pulses are read
 * from recorded calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UiObjects.h"

#include "unit/skins/SkinScene.h"

namespace skins {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::Enums::SkinType;

class ChangeScannerSkinViewTest : public ::testing::Test {
 protected:
  engine::Vector3 ShelfPosition() { return f.screen.shelf->GetTransform().GetPosition(); }
  // Measured from start, which a test must set after Open and before it moves the shelf.
  float ShelfOffset() { return ShelfPosition().x - start.x; }
  // Both arrows have to match, so a single call fixes the state of the pair.
  bool Arrows(bool left, bool right) {
    return f.Shown("SkinLeftButton") == left && f.Shown("SkinRightButton") == right;
  }
  // The stands count as shown only if their parents are active as well.
  bool StandsShown(const char* group) { return f.screen.shelf->FindChild(group)->IsActiveInHierarchy(); }

  bool ScannerBadge() { return f.screen.view->scannerSkinUnreadBadgeImage->IsActiveInHierarchy(); }
  bool CartBadge() { return f.screen.view->cartSkinUnreadBadgeImage->IsActiveInHierarchy(); }

  SkinScene f;
  engine::Vector3 start;
};

TEST_F(ChangeScannerSkinViewTest, ShowsOnlyOnTheSkinScreenWithTheScannerTabOnItsFirstPage) {
  EXPECT_FALSE(f.Shown("ScannersTabButton"));
  EXPECT_FALSE(f.screen.changeSkinObjects->IsActiveInHierarchy());
  f.Open();
  start = ShelfPosition();
  EXPECT_TRUE(f.Shown("ScannersTabButton"));
  EXPECT_TRUE(f.screen.changeSkinObjects->IsActiveInHierarchy());
  EXPECT_TRUE(StandsShown("Scanner Stands"));
  EXPECT_FALSE(StandsShown("Cart Stands"));
  // The first page has nothing to its left, so just the right arrow shows.
  EXPECT_TRUE(Arrows(false, true));
  for (const char* button :
       {"ScannersTabButton", "CartsTabButton", "ChangeSkinBackButton", "ChangeSkinToInteriorButton"})
    EXPECT_NE(engine::ui::FindButton(f.GetScene(), button), nullptr) << button;
}

TEST_F(ChangeScannerSkinViewTest, ArrowsPageTheScannerShelfAndTabsSnapItBack) {
  f.Open();
  start = ShelfPosition();
  ASSERT_TRUE(f.Press("SkinRightButton"));
  // The page number is already 1 here, although the shelf has barely started to move.
  EXPECT_EQ(f.screen.view->ShelfPage()->Value(), 1);
  EXPECT_TRUE(Arrows(true, false));
  f.Frames(20);  // the page move takes 0.2 s
  // One page moves the shelf 4.6 units to the left.
  EXPECT_NEAR(ShelfOffset(), -4.6f, 1e-4f);

  ASSERT_TRUE(f.Press("SkinLeftButton"));
  // With the frame that Press runs, four frames have passed, too few to finish the move.
  f.Frames(3);
  EXPECT_LT(ShelfOffset(), -0.1f);  // still on its way back
  f.Frames(20);
  EXPECT_NEAR(ShelfOffset(), 0, 1e-4f);
  EXPECT_TRUE(Arrows(false, true));

  // Switching tabs mid-move leaves the shelf at its start and no move carries it off again.
  ASSERT_TRUE(f.Press("SkinRightButton"));
  // The tab is pressed while the shelf is still sliding, so the position check right after it
  // shows a jump to the start and not a slide.
  f.Frames(5);
  ASSERT_TRUE(f.Press("CartsTabButton"));
  EXPECT_NEAR(ShelfOffset(), 0, 1e-4f);
  // Enough frames for a whole page move: one that had not been stopped would show up as an offset.
  f.Frames(20);
  EXPECT_NEAR(ShelfOffset(), 0, 1e-4f);
  EXPECT_EQ(f.screen.view->ShelfPage()->Value(), 0);
  // The cart tab shows no arrow in either direction.
  EXPECT_TRUE(Arrows(false, false));
  EXPECT_TRUE(StandsShown("Cart Stands"));
  EXPECT_FALSE(StandsShown("Scanner Stands"));
  EXPECT_TRUE(f.Shown("CartsTabButton Highlight"));
  EXPECT_FALSE(f.Shown("ScannersTabButton Highlight"));

  ASSERT_TRUE(f.Press("ScannersTabButton"));
  EXPECT_TRUE(Arrows(false, true));
  EXPECT_TRUE(StandsShown("Scanner Stands"));
}

TEST_F(ChangeScannerSkinViewTest, ReopeningShowsTheScannerTabOnPageZeroWhateverWasShownLast) {
  f.Open();
  start = ShelfPosition();
  ASSERT_TRUE(f.Press("SkinRightButton"));
  // Leaves the screen on page 1, so the reopened screen has something to reset.
  f.Frames(20);
  ASSERT_TRUE(f.Press("ChangeSkinBackButton"));
  f.Frames(2);
  EXPECT_NE(f.managers.application->SceneState()->Value(), SceneStateType::ChangeSkin);
  EXPECT_FALSE(f.Shown("ScannersTabButton"));
  f.Open();
  EXPECT_EQ(f.screen.view->Type()->Value(), SkinType::Scanner);
  EXPECT_EQ(f.screen.view->ShelfPage()->Value(), 0);
  EXPECT_NEAR(ShelfOffset(), 0, 1e-4f);
  EXPECT_TRUE(Arrows(false, true));

  // The second round leaves from the cart tab, to show that the tab is reset as well as the page.
  ASSERT_TRUE(f.Press("CartsTabButton"));
  ASSERT_TRUE(f.Press("ChangeSkinBackButton"));
  f.Open();
  EXPECT_EQ(f.screen.view->Type()->Value(), SkinType::Scanner);
  EXPECT_TRUE(StandsShown("Scanner Stands"));
}

TEST_F(ChangeScannerSkinViewTest, BadgesMarkTabsWithAReachedSkinStillToClaim) {
  // Each pair holds the stage that unlocks the skin and the skin's name, taken from the game's
  // tables so the test follows changes to them.
  const auto [scannerStage, scanner] = f.FirstRewarded(SkinType::Scanner);
  const auto [cartStage, cart] = f.FirstRewarded(SkinType::Cart);
  auto& prefs = *f.managers.playerPrefs;
  // One below the earlier of the two stages, so neither skin is reached: with stages 5 and 8 the
  // count is 4.
  prefs.StageCount()->SetValue(std::min(scannerStage, cartStage) - 1);
  f.Open();
  EXPECT_FALSE(ScannerBadge());
  EXPECT_FALSE(CartBadge());

  prefs.StageCount()->SetValue(scannerStage);
  // No frame is run between the change and the check, so the badge has to follow the value
  // directly.
  EXPECT_TRUE(ScannerBadge());
  // The tables decide which kind comes first. With the scanner at 5 and the cart at 8 the cart
  // badge is still off; the other way round it is already on.
  EXPECT_EQ(CartBadge(), cartStage <= scannerStage);
  f.managers.skins->AddAcquiredScannerSkin(scanner);  // the only scanner reached so far
  EXPECT_FALSE(ScannerBadge());

  // The scanner badge is not checked from here on, since a higher count may reach further
  // scanners.
  prefs.StageCount()->SetValue(cartStage);
  EXPECT_TRUE(CartBadge());
  f.managers.skins->AddAcquiredCartSkin(cart);
  EXPECT_FALSE(CartBadge());
}

TEST_F(ChangeScannerSkinViewTest, ToInteriorAndBackPlayTheirSoundsPulsesAndCommands) {
  using engine::services::FakeHaptics;
  f.Open();
  // Opening the screen may have caused pulses of its own, so the comparison starts from the calls
  // made after this point.
  const std::size_t mark = f.haptics.Calls().size();
  ASSERT_TRUE(f.Press("ChangeSkinToInteriorButton"));
  f.Frames(8);
  EXPECT_EQ(f.managers.application->SceneState()->Value(), SceneStateType::UpdateInterior);
  EXPECT_EQ(f.Audio().Plays().back().clipName, "OK");
  std::vector<FakeHaptics::Call> pulses(f.haptics.Calls().begin() + static_cast<std::ptrdiff_t>(mark),
                                        f.haptics.Calls().end());
  // The two pulses are equally strong but differ in sharpness, and their order counts.
  EXPECT_EQ(pulses, (std::vector<FakeHaptics::Call>{{FakeHaptics::Kind::Transient, 0.8f, 0.3f},
                                                    {FakeHaptics::Kind::Transient, 0.8f, 0.6f}}));

  f.Open();
  // A new mark for the second press; at() throws if that press caused no pulse.
  const std::size_t backMark = f.haptics.Calls().size();
  ASSERT_TRUE(f.Press("ChangeSkinBackButton"));
  EXPECT_EQ(f.Audio().Plays().back().clipName, "Back");
  EXPECT_EQ(f.haptics.Calls().at(backMark), (FakeHaptics::Call{FakeHaptics::Kind::Transient, 0.8f, 0.0f}));
  EXPECT_NE(f.managers.application->SceneState()->Value(), SceneStateType::ChangeSkin);
}

}  // namespace
}  // namespace skins
