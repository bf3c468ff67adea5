/*
 * Plays the upgrade screen as a player would, pressing buttons in a running game with a small
 * price table, and checks the rows, levels, coins, sounds, haptics and analytics that result. A
 * fixture test calls Launch with its starting coins, opens the screen, then presses and looks
 * again. Look condenses one row into a RowLook that can be compared whole, and checks on the way
 * that the row's colours agree. The levels are read from the interior manager instead, so what is
 * shown and what is stored are tested separately.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "game/Managers/AdManager.h"
#include "unit/gamedata/TestTables.h"
#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

using Brindle::Enums::SceneStateType;
using Brindle::Views::UpdateInteriorView;

constexpr engine::Color White{1, 1, 1, 1};

// Wallpaper has two levels to buy (1,500 and 3,000), decor one (200), goods three (50, 80, 120).
UpgradeScene::Setup Tables(std::int32_t coins) {
  UpgradeScene::Setup setup;
  setup.coins = coins;
  // Each price list is indexed by level: entry 0 belongs to the starting level and entry n is the
  // price of reaching level n. With {0, 50, 80, 120}, going from goods level 1 to 2 costs 80, and
  // a track is at its maximum once its level is the last index.
  setup.groups = gamedata::OnlyGroup(gamedata::MakeGroup(
      "TestFlow",
      {gamedata::StageRow{1}, gamedata::StageRow{1}, gamedata::StageRow{1}, gamedata::StageRow{2}},
      {0, 1500, 3000}, {0, 200}, {0, 50, 80, 120}));
  return setup;
}

enum class Track { Wallpaper, Decor, Goods };

// What a player sees of a row.
struct RowLook {
  std::string cost;
  std::string level;
  bool coinIcon;
  bool adIcon;
  bool pressable;
  bool greyed;
  friend bool operator==(const RowLook&, const RowLook&) = default;
  // Lets a failed comparison print the row in readable form.
  friend std::ostream& operator<<(std::ostream& out, const RowLook& look) {
    return out << "{" << look.cost << ", " << look.level << ", coin " << look.coinIcon << ", ad "
               << look.adIcon << ", pressable " << look.pressable << ", greyed " << look.greyed << "}";
  }
};

class UpdateInteriorViewTest : public ::testing::Test {
 protected:
  // The game is built here and not in the fixture's constructor, because each test chooses its own
  // coins. Every other helper dereferences f, so this has to come first.
  void Launch(std::int32_t coins) { f.emplace(Tables(coins)); }

  static std::string ButtonName(Track track) {
    switch (track) {
      case Track::Wallpaper:
        return "BuyWallpaperButton";
      case Track::Decor:
        return "BuyDecorButton";
      case Track::Goods:
        return "BuyGoodsButton";
    }
    return {};
  }

  // Reads one row as it stands now, without running a frame, so a change made outside Press needs
  // a frame before the row is read.
  RowLook Look(Track track) {
    UpdateInteriorView& v = *f->view;
    // Gathers the same five widgets for whichever track is asked for, so the checks below are
    // written once. Goods leaves the switch and takes the return after it, which also gives the
    // lambda a value on every path.
    const auto [caption, level, cost, bill, ad] = [&] {
      switch (track) {
        case Track::Wallpaper:
          return std::tuple(v.wallpaperText.AsRef(), v.wallpaperLevelText.AsRef(),
                            v.wallpaperCostText.AsRef(), v.wallpaperBillImage.AsRef(),
                            v.wallpaperPlayAdImage.AsRef());
        case Track::Decor:
          return std::tuple(v.decorText.AsRef(), v.decorLevelText.AsRef(), v.decorCostText.AsRef(),
                            v.decorBillImage.AsRef(), v.decorPlayAdImage.AsRef());
        case Track::Goods:
          break;
      }
      return std::tuple(v.goodsText.AsRef(), v.goodsLevelText.AsRef(), v.goodsCostText.AsRef(),
                        v.goodsBillImage.AsRef(), v.goodsPlayAdImage.AsRef());
    }();
    // A row counts as white or grey only when all three texts agree. A mixed row is neither and
    // fails the check below.
    const bool white =
        caption->GetColor() == White && level->GetColor() == White && cost->GetColor() == White;
    const bool grey = caption->GetColor() == v.disabledColor && level->GetColor() == v.disabledColor &&
                      cost->GetColor() == v.disabledColor;
    EXPECT_TRUE(white || grey) << "the row's three texts differ in colour";
    const engine::GameObject* button =
        engine::ui::FindUiObject(f->application->GetScene(), ButtonName(track), true);
    const engine::Color face = button->FindChild("Face")->GetComponent<engine::ui::Image>()->GetColor();
    EXPECT_EQ(face, grey ? v.unbuyableFaceColor : v.buyableFaceColor) << "the buy button shows its state";
    // Pressable comes from the button lookup and greyed from the text colours. They are kept apart
    // so that a row that looks disabled but can still be pressed, or the reverse, shows up in a
    // comparison.
    return {cost->GetText(),
            level->GetText(),
            bill->IsActiveInHierarchy(),
            ad->IsActiveInHierarchy(),
            engine::ui::FindButton(f->application->GetScene(), ButtonName(track)) != nullptr,
            grey};
  }

  std::int32_t WallpaperLevel() { return f->managers.interior->WallpaperLevel()->Value(); }
  std::int32_t DecorLevel() { return f->managers.interior->DecorLevel()->Value(); }
  std::int32_t GoodsLevel() { return f->managers.interior->GoodsLevel()->Value(); }

  std::optional<UpgradeScene> f;
};

// An ad offer gives "FREE" even when there is no cost left, and a missing cost alone gives "MAX
// LV.". A cost of 0 is still a cost and reads "0", not "FREE".
TEST(UpdateInteriorViewCostTextTest, FreeWinsThenMaximumThenTheCostWithSeparators) {
  struct Case {
    std::optional<std::int32_t> cost;
    bool byAd;
    const char* text;
  };
  for (const Case& c : {Case{1500, false, "1,500"}, Case{0, false, "0"}, Case{999, false, "999"},
                        Case{1234567, false, "1,234,567"}, Case{std::nullopt, false, "MAX LV."},
                        Case{1500, true, "FREE"}, Case{std::nullopt, true, "FREE"}}) {
    EXPECT_EQ(UpdateInteriorView::GetCostText(c.cost, c.byAd), c.text)
        << (c.cost ? std::to_string(*c.cost) : "none") << (c.byAd ? " by ad" : "");
  }
}

TEST_F(UpdateInteriorViewTest, ShowsOnlyWhileTheInteriorIsOpen) {
  Launch(0);
  ASSERT_EQ(f->SceneState(), SceneStateType::Title);
  EXPECT_FALSE(f->Shown("Upgrade Panel"));
  EXPECT_EQ(engine::ui::FindButton(f->application->GetScene(), "UpdateInteriorBackButton"), nullptr);
  f->Open();
  ASSERT_EQ(f->SceneState(), SceneStateType::UpdateInterior);
  EXPECT_TRUE(f->Shown("Upgrade Panel"));

  ASSERT_TRUE(f->Press("UpdateInteriorToSkinButton"));
  EXPECT_EQ(f->SceneState(), SceneStateType::ChangeSkin);
  EXPECT_FALSE(f->Shown("Upgrade Panel"));
  EXPECT_EQ(f->Plays("OK"), 1);

  // This time the screen is opened from the skin screen, not from the title.
  f->Open();
  ASSERT_TRUE(f->Press("UpdateInteriorBackButton"));
  EXPECT_EQ(f->SceneState(), SceneStateType::Title);
  EXPECT_FALSE(f->Shown("Upgrade Panel"));
  EXPECT_EQ(f->Plays("Back"), 1);
}

TEST_F(UpdateInteriorViewTest, FirstAffordableUpgradeMustBeBoughtBeforeLeaving) {
  // 1,600 coins cover any one of the three first levels, so every row starts with a coin price.
  Launch(1600);
  f->Open();
  EXPECT_FALSE(f->Shown("UpdateInteriorBackButton"));
  EXPECT_FALSE(f->Shown("UpdateInteriorToSkinButton"));
  EXPECT_EQ(Look(Track::Wallpaper), (RowLook{"1,500", "LV.0", true, false, true, false}));
  EXPECT_EQ(Look(Track::Decor), (RowLook{"200", "LV.0", true, false, true, false}));
  EXPECT_EQ(Look(Track::Goods), (RowLook{"50", "LV.0", true, false, true, false}));

  ASSERT_TRUE(f->Press("BuyWallpaperButton"));
  EXPECT_EQ(WallpaperLevel(), 1);
  EXPECT_EQ(f->Coins(), 100);
  EXPECT_EQ(f->RewardedAdsShown(), 0);
  EXPECT_EQ(f->Plays("Updating"), 1);
  EXPECT_TRUE(f->Shown("UpdateInteriorBackButton"));
  EXPECT_TRUE(f->Shown("UpdateInteriorToSkinButton"));
  // 3,000 is out of reach and the level was paid in coins: the next one may be had for an ad.
  EXPECT_EQ(Look(Track::Wallpaper), (RowLook{"FREE", "LV.1", false, true, true, false}));
  // The 100 coins left are short of decor's 200 but still cover the 50 for goods, so one purchase
  // leaves a coin offer beside two ad offers.
  EXPECT_EQ(Look(Track::Decor), (RowLook{"FREE", "LV.0", false, true, true, false}));
  EXPECT_EQ(Look(Track::Goods), (RowLook{"50", "LV.0", true, false, true, false}));
}

TEST_F(UpdateInteriorViewTest, ACoinPurchaseGivesTwoHapticPulsesATenthOfASecondApart) {
  Launch(100);
  f->Open();
  // Filters the calls afresh each time it is used, so the same lambda serves before and after the
  // second pulse. Other kinds of haptic call are ignored.
  const auto pulses = [&] {
    std::vector<engine::services::FakeHaptics::Call> transients;
    for (const auto& call : f->haptics.Calls())
      if (call.kind == engine::services::FakeHaptics::Kind::Transient) transients.push_back(call);
    return transients;
  };
  ASSERT_TRUE(f->Press("BuyGoodsButton"));
  f->Frames(3);  // 4 frames of 1/60 s: the second pulse is still due
  EXPECT_EQ(pulses().size(), 1u);
  // Press ran one frame itself, so this makes ten since the click, about 0.17 s and past the tenth
  // of a second.
  f->Frames(6);
  ASSERT_EQ(pulses().size(), 2u);
  EXPECT_FLOAT_EQ(pulses()[0].intensity, 0.8f);
  EXPECT_FLOAT_EQ(pulses()[0].sharpness, 0.3f);
  EXPECT_FLOAT_EQ(pulses()[1].intensity, 0.8f);
  EXPECT_FLOAT_EQ(pulses()[1].sharpness, 0.6f);
  EXPECT_EQ(GoodsLevel(), 1);
  EXPECT_EQ(f->Coins(), 50);
}

TEST_F(UpdateInteriorViewTest, AWatchedAdBuysTheLevelWithoutSpendingCoins) {
  // 40 coins are below the cheapest first level, 50, so no purchase is forced and the way back is
  // open from the start.
  Launch(40);
  f->Open();
  EXPECT_TRUE(f->Shown("UpdateInteriorBackButton"));
  ASSERT_EQ(Look(Track::Decor), (RowLook{"FREE", "LV.0", false, true, true, false}));
  ASSERT_TRUE(f->Press("BuyDecorButton"));
  EXPECT_EQ(f->RewardedAdsShown(), 1);
  EXPECT_EQ(DecorLevel(), 0);  // not before the ad has paid
  EXPECT_EQ(f->Plays("Updating"), 0);

  f->FinishRewardedAd(true);
  EXPECT_EQ(DecorLevel(), 1);
  EXPECT_EQ(f->Coins(), 40);
  EXPECT_EQ(f->Plays("Updating"), 1);
  // Decor has a single level to buy, so one ad takes it to its maximum. The coin icon stays even
  // though no price is left.
  EXPECT_EQ(Look(Track::Decor), (RowLook{"MAX LV.", "LV.1", true, false, false, true}));
  bool namedDecor = false;
  // The events are a variant of several types, and get_if skips those that are not progressions.
  for (const auto& event : f->analytics.Events()) {
    if (const auto* progression = std::get_if<engine::services::ProgressionEvent>(&event))
      namedDecor |= progression->progression == std::vector<std::string>{"RewardedAd", "Decor"};
  }
  EXPECT_TRUE(namedDecor) << "the ad was not shown at the \"Decor\" place";
}

TEST_F(UpdateInteriorViewTest, OnlyLevelsPaidWithCoinsAreLoggedAsCoinSpending) {
  // 60 coins pay for goods at 50. The 10 left cannot pay for decor at 200, so that level goes
  // through an ad.
  Launch(60);
  f->Open();
  ASSERT_TRUE(f->Press("BuyGoodsButton"));
  ASSERT_TRUE(f->Press("BuyDecorButton"));
  f->FinishRewardedAd(true);
  ASSERT_EQ(GoodsLevel(), 1);
  ASSERT_EQ(DecorLevel(), 1);
  using engine::services::ProgressionEvent;
  using engine::services::ProgressionStatus;
  using engine::services::ResourceEvent;
  using engine::services::ResourceFlow;
  std::vector<ResourceEvent> sinks;
  std::vector<std::vector<std::string>> completed;
  for (const auto& event : f->analytics.Events()) {
    if (const auto* resource = std::get_if<ResourceEvent>(&event);
        resource && resource->flow == ResourceFlow::Sink)
      sinks.push_back(*resource);
    const auto* progression = std::get_if<ProgressionEvent>(&event);
    // The ad logs progressions of its own under "RewardedAd", which are left out so that only the
    // upgrades remain.
    if (progression && progression->status == ProgressionStatus::Complete &&
        progression->progression.front() != "RewardedAd")
      completed.push_back(progression->progression);
  }
  // Comparing the whole list also proves that the decor level left no sink event.
  EXPECT_EQ(sinks, (std::vector<ResourceEvent>{{ResourceFlow::Sink, "Coin", 50, "Goods", "Goods_0001"}}));
  // Both upgrades still count as progress.
  EXPECT_EQ(completed,
            (std::vector<std::vector<std::string>>{{"Goods", "Goods_0001"}, {"Decor", "Decor_0001"}}));
}

TEST_F(UpdateInteriorViewTest, WhenNothingCanBeBoughtNowTheWayBackIsOpenEvenOnTheFirstVisit) {
  Launch(40);  // every level out of reach: only ad offers
  // This has to follow Launch, because building the scene loads a rewarded ad.
  f->ads.SetReady(engine::services::AdFormat::Rewarded,
                  std::string(Brindle::Managers::AdManager::RewardedAdUnitId), false);
  f->Open();
  ASSERT_EQ(Look(Track::Goods).cost, "FREE");
  EXPECT_TRUE(f->Shown("UpdateInteriorBackButton"));
  // Press reports only that the button was clicked, so it succeeds here although nothing is
  // bought.
  ASSERT_TRUE(f->Press("BuyGoodsButton"));  // no ad can be shown
  EXPECT_EQ(f->RewardedAdsShown(), 0);
  EXPECT_EQ(GoodsLevel(), 0);
  ASSERT_TRUE(f->Press("UpdateInteriorBackButton"));
  EXPECT_EQ(f->SceneState(), SceneStateType::Title);
}

TEST_F(UpdateInteriorViewTest, AnAdBoughtLevelClosesTheAdRouteUntilCoinsPay) {
  Launch(40);
  f->Open();
  ASSERT_TRUE(f->Press("BuyGoodsButton"));
  f->FinishRewardedAd(true);
  EXPECT_EQ(GoodsLevel(), 1);
  // 80 coins needed, 40 held, and this level came from an ad: nothing can buy it now.
  EXPECT_EQ(Look(Track::Goods), (RowLook{"80", "LV.1", true, false, false, true}));
  EXPECT_FALSE(f->Press("BuyGoodsButton"));

  f->managers.playerPrefs->CoinCount()->SetValue(80);
  // The coins were changed directly, not through a button, so a frame is run before the row is
  // read again.
  f->Frames(1);
  EXPECT_EQ(Look(Track::Goods), (RowLook{"80", "LV.1", true, false, true, false}));
  ASSERT_TRUE(f->Press("BuyGoodsButton"));
  // Still the one ad from before: this level was paid for with coins.
  EXPECT_EQ(f->RewardedAdsShown(), 1);
  EXPECT_EQ(GoodsLevel(), 2);
  EXPECT_EQ(f->Coins(), 0);
  // A coin purchase opens the ad route again, and with 0 coins against a price of 120 the row
  // offers it.
  EXPECT_EQ(Look(Track::Goods), (RowLook{"FREE", "LV.2", false, true, true, false}));
}

TEST_F(UpdateInteriorViewTest, ACancelledAdBuysNothing) {
  Launch(0);
  f->Open();
  ASSERT_TRUE(f->Press("BuyWallpaperButton"));
  ASSERT_EQ(f->RewardedAdsShown(), 1);
  f->FinishRewardedAd(false);
  EXPECT_EQ(WallpaperLevel(), 0);
  EXPECT_EQ(f->Coins(), 0);
  EXPECT_EQ(f->Plays("Updating"), 0);
  // The offer stays open, since only a level actually gained through an ad closes it.
  EXPECT_EQ(Look(Track::Wallpaper), (RowLook{"FREE", "LV.0", false, true, true, false}));
}

TEST_F(UpdateInteriorViewTest, TracksAtTheirMaximumAreGreyedAndCannotBeBought) {
  // With far more coins than any price, only the maximum level can be what blocks a purchase.
  Launch(100000);
  f->managers.interior->WallpaperLevel()->SetValue(2);
  f->managers.interior->DecorLevel()->SetValue(1);
  f->managers.interior->GoodsLevel()->SetValue(3);
  f->Open();
  // Each level was set to the last index of its price list: 2, 1 and 3.
  for (Track track : {Track::Wallpaper, Track::Decor, Track::Goods}) {
    const RowLook look = Look(track);
    EXPECT_EQ(look.cost, "MAX LV.");
    EXPECT_FALSE(look.pressable);
    EXPECT_TRUE(look.greyed);
    EXPECT_FALSE(f->Press(ButtonName(track)));
  }
  // A press that reaches the handler anyway changes nothing.
  f->view->OnUpdateWallpaperButtonPushed();
  f->Frames(1);
  EXPECT_EQ(WallpaperLevel(), 2);
  EXPECT_EQ(f->Coins(), 100000);
  EXPECT_EQ(f->RewardedAdsShown(), 0);
}

TEST_F(UpdateInteriorViewTest, OpeningShowsWhatChangedWhileTheScreenWasAway) {
  Launch(0);
  f->Open();
  ASSERT_EQ(Look(Track::Goods).cost, "FREE");
  // Leaving without a purchase works here because 0 coins make no first upgrade affordable.
  ASSERT_TRUE(f->Press("UpdateInteriorBackButton"));
  // Coins earned on other screens.
  f->managers.playerPrefs->CoinCount()->SetValue(60);
  f->Frames(1);
  f->Open();
  EXPECT_FALSE(f->Shown("UpdateInteriorBackButton"));  // a first upgrade is affordable now
  // 60 coins cover goods at 50 but not decor at 200, so the two rows now differ.
  EXPECT_EQ(Look(Track::Goods), (RowLook{"50", "LV.0", true, false, true, false}));
  EXPECT_EQ(Look(Track::Decor), (RowLook{"FREE", "LV.0", false, true, true, false}));
}

}  // namespace
}  // namespace upgrade
