#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/render/RenderError.h"
#include "unit/skins/SkinScene.h"

namespace skins {
namespace {

using Brindle::Enums::SkinType;

// The skin screen drawn offscreen while a script pages and switches tabs through the real buttons:
// each button must be on screen and pressable, and each page ends up in a picture.
TEST(SkinScreenRenderTest, TheScriptPagesAndSwitchesTabsOnTheRenderedScreen) {
  testsupport::TempDir shots;
  const auto script = shots.Path() / "skins.script";
  std::ofstream(script) << "wait 20\n"
                        << "screenshot " << (shots.Path() / "scanners-0.png").string() << "\n"
                        << "button SkinRightButton\nwait 30\n"
                        << "screenshot " << (shots.Path() / "scanners-1.png").string() << "\n"
                        << "button CartsTabButton\nwait 20\n"
                        << "screenshot " << (shots.Path() / "carts.png").string() << "\n"
                        << "quit\n";
  std::unique_ptr<SkinScene> f;
  try {
    f = std::make_unique<SkinScene>(SkinScene::Setup{engine::app::DisplayMode::Offscreen, script});
  } catch (const engine::render::RenderError& error) {
    GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 context here: " << error.what();
  }
  // A player some stages in: the first scanner reward claimed and worn, the next ones reached.
  const auto [scannerStage, scanner] = f->FirstRewarded(SkinType::Scanner);
  const auto& scanners = f->managers.masterData->AllScannerSkinNames();
  f->managers.playerPrefs->StageCount()->SetValue(scanners.size() > 1 ? scanners[1].first : scannerStage);
  f->managers.skins->AddAcquiredScannerSkin(scanner);
  f->managers.playerPrefs->ScannerSkinName()->SetValue(scanner);
  f->Open();

  EXPECT_EQ(f->application->Run(), 0);
  for (const char* shot : {"scanners-0.png", "scanners-1.png", "carts.png"})
    EXPECT_GT(std::filesystem::file_size(shots.Path() / shot), 10000u) << shot;
  EXPECT_EQ(f->screen.view->Type()->Value(), SkinType::Cart);
}

}  // namespace
}  // namespace skins
