#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/MessageReceivers/ShelfMaterialChangeMessageReceiver.h"
#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

using Brindle::MessageReceivers::ShelfMaterialChangeMessageReceiver;

TEST(ShelfLookTest, EveryShelfStandingWearsTheShelfMaterialOfTheGoodsLevel) {
  UpgradeScene::Setup setup;
  setup.coins = 1000000;
  setup.withStore = true;
  UpgradeScene f(setup);
  f.Frames(90);
  f.Open();
  engine::Scene& scene = f.application->GetScene();
  const auto table = f.managers.masterData->CurrentMasterData();
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(f.Press("BuyGoodsButton"));
    f.Frames(60 * 4);
    const std::int32_t level = f.managers.interior->GoodsLevel()->Value();
    const std::string expected = table->GoodsUpdation().at(static_cast<std::size_t>(level)).ShelfMaterial;
    int shelves = 0;
    for (auto* receiver :
         scene.Find("Store")->GetComponentsInChildren<ShelfMaterialChangeMessageReceiver>()) {
      auto* renderer = receiver->GetComponent<engine::render::MeshRenderer>();
      ASSERT_NE(renderer, nullptr);
      ++shelves;
      EXPECT_EQ(renderer->GetSharedMaterials().front()->GetName(), expected)
          << receiver->GetGameObject().GetName() << " at level " << level;
    }
    EXPECT_GT(shelves, 0);
  }
}

}  // namespace
}  // namespace upgrade
