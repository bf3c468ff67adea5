#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/render/RenderError.h"
#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

using Brindle::Enums::SceneStateType;

// The upgrade screen drawn offscreen over the store while a script buys through the real buttons:
// each button must be on screen and pressable, and each step ends up in a picture.
TEST(UpgradeScreenRenderTest, TheScriptBuysThroughTheRenderedScreen) {
  testsupport::TempDir shots;
  // BRINDLE_UPGRADE_SHOTS names a folder that keeps the pictures for a look.
  const char* keep = std::getenv("BRINDLE_UPGRADE_SHOTS");
  const std::filesystem::path folder = keep ? std::filesystem::path(keep) : shots.Path();
  const auto script = shots.Path() / "upgrade.script";
  std::ofstream(script) << "wait 20\n"
                        << "screenshot " << (folder / "upgrade-first.png").string() << "\n"
                        << "button BuyGoodsButton\nwait 20\n"
                        << "screenshot " << (folder / "upgrade-bought.png").string() << "\n"
                        << "button UpdateInteriorBackButton\nwait 5\n"
                        << "expect-state Title\n"
                        << "quit\n";
  std::unique_ptr<UpgradeScene> f;
  try {
    UpgradeScene::Setup setup;
    setup.display = engine::app::DisplayMode::Offscreen;
    setup.script = script;
    setup.withStore = true;
    f = std::make_unique<UpgradeScene>(setup);
  } catch (const engine::render::RenderError& error) {
    GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 context here: " << error.what();
  }
  // Decor done and just the coins for the next goods: once they are bought, the rest goes free.
  Brindle::Managers::InteriorUpdationLevelManager& interior = *f->managers.interior;
  interior.DecorLevel()->SetValue(interior.MaxDecorLevel());
  ASSERT_TRUE(interior.GoodsCost()->Value().has_value());
  f->managers.playerPrefs->CoinCount()->SetValue(*interior.GoodsCost()->Value());
  f->Open();
  ASSERT_EQ(f->SceneState(), SceneStateType::UpdateInterior);

  EXPECT_EQ(f->application->Run(), 0);
  for (const char* shot : {"upgrade-first.png", "upgrade-bought.png"})
    EXPECT_GT(std::filesystem::file_size(folder / shot), 10000u) << shot;
  EXPECT_EQ(interior.GoodsLevel()->Value(), 1);
  EXPECT_EQ(f->Coins(), 0);
  EXPECT_EQ(f->view->wallpaperCostText->GetText(), "FREE");
  EXPECT_EQ(f->view->decorCostText->GetText(), "MAX LV.");
}

}  // namespace
}  // namespace upgrade
