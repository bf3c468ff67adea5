#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/Managers/InteriorUpdationLevelManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/MessageReceivers/ShelfMaterialChangeMessageReceiver.h"
#include "unit/upgrade/UpgradeScene.h"

namespace upgrade {
namespace {

using Brindle::MessageReceivers::ShelfMaterialChangeMessageReceiver;

std::string MaterialOf(const ShelfMaterialChangeMessageReceiver& receiver) {
  return receiver.GetComponent<engine::render::MeshRenderer>()->GetSharedMaterials().front()->GetName();
}

// Each purchase: the shelves it puts up wear the level's shelf material from the first frames of their
// pop, and once the change has gone round every shelf standing wears it.
TEST(ShelfLookTest, NewShelvesComeUpInTheLevelsShelfMaterialAndAllShelvesEndInIt) {
  UpgradeScene::Setup setup;
  setup.coins = 1000000;
  setup.withStore = true;
  UpgradeScene f(setup);
  f.Frames(90);
  f.Open();
  engine::GameObject& store = *f.application->GetScene().Find("Store");
  const auto table = f.managers.masterData->CurrentMasterData();
  const auto receivers = [&] {
    std::set<const ShelfMaterialChangeMessageReceiver*> all;
    for (auto* receiver : store.GetComponentsInChildren<ShelfMaterialChangeMessageReceiver>())
      all.insert(receiver);
    return all;
  };
  int newShelves = 0;
  for (int i = 0; i < 6; ++i) {
    const auto before = receivers();
    ASSERT_TRUE(f.Press("BuyGoodsButton"));
    const std::int32_t level = f.managers.interior->GoodsLevel()->Value();
    const std::string expected = table->GoodsUpdation().at(static_cast<std::size_t>(level)).ShelfMaterial;
    // Well before the change message, sent a tenth of a second later.
    f.Frames(2);
    for (const auto* receiver : receivers()) {
      if (before.contains(receiver)) continue;
      ++newShelves;
      EXPECT_EQ(MaterialOf(*receiver), expected)
          << receiver->GetGameObject().GetName() << " new at level " << level;
    }
    f.Frames(60 * 4);
    const auto standing = receivers();
    ASSERT_FALSE(standing.empty());
    for (const auto* receiver : standing) {
      EXPECT_EQ(MaterialOf(*receiver), expected)
          << receiver->GetGameObject().GetName() << " at level " << level;
    }
  }
  EXPECT_GT(newShelves, 0);
}

}  // namespace
}  // namespace upgrade
