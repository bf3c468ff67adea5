/*
 * Buys a run of wallpaper and goods levels in a furnished store and checks that the end wall shows
 * the same material as the left side wall after each purchase. EndWall picks whichever end wall is
 * active at that moment, and MaterialOf reduces a wall to its material's name so that the two can
 * be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

std::string MaterialOf(const engine::GameObject& part) {
  return part.GetComponent<engine::render::MeshRenderer>()->GetSharedMaterials().front()->GetName();
}

// The end wall standing now, whichever of the two the goods level put up.
const engine::GameObject* EndWall(engine::Scene& scene) {
  for (const char* name : {"Wall1", "Wall2"}) {
    const engine::GameObject* wall = scene.Find(name);
    // Being found is not enough: a wall that is inactive, itself or through a parent, is passed
    // over.
    if (wall && wall->IsActiveInHierarchy()) return wall->FindChild("Wall");
  }
  return nullptr;
}

TEST(EndWallTest, TheEndWallWearsTheWallpaperOfTheSideWallsAtEveryLevel) {
  UpgradeScene::Setup setup;
  setup.coins = 1000000;
  setup.withStore = true;
  UpgradeScene f(setup);
  f.Frames(90);
  f.Open();
  engine::Scene& scene = f.application->GetScene();
  const engine::GameObject* sideWall = scene.Find("Left Wall");
  ASSERT_NE(sideWall, nullptr);
  bool wallpaperChanged = false;
  int purchases = 0;
  const std::string firstWallpaper = MaterialOf(*sideWall);
  // Wallpaper first, so the end walls the goods levels put up later must learn it.
  for (const std::string button :
       {"BuyWallpaperButton", "BuyWallpaperButton", "BuyGoodsButton", "BuyGoodsButton", "BuyGoodsButton",
        "BuyGoodsButton", "BuyGoodsButton", "BuyGoodsButton", "BuyGoodsButton", "BuyGoodsButton"}) {
    // A press that finds no button to click is skipped, so the list may ask for more levels than
    // can be bought.
    if (!f.Press(button)) continue;
    ++purchases;
    f.Frames(60 * 4);
    const engine::GameObject* endWall = EndWall(scene);
    ASSERT_NE(endWall, nullptr) << "after " << button;
    EXPECT_EQ(MaterialOf(*endWall), MaterialOf(*sideWall)) << "after " << button;
    wallpaperChanged = wallpaperChanged || MaterialOf(*sideWall) != firstWallpaper;
  }
  // Guards against a run in which most presses were skipped and the comparisons above hardly ran.
  EXPECT_GE(purchases, 6);
  EXPECT_TRUE(wallpaperChanged) << "the purchases changed the wallpaper";
}

}  // namespace
}  // namespace upgrade
