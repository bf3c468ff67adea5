/*
 * Checks how goods and skins are chosen from the manager's prefab lists. The stage and the index
 * together decide the good, so separate scenes agree on it, while skins are looked up by name in a
 * map made from their list. Most tests use the game's own lists; the last one sets faulty lists by
 * hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Scene.h"
#include "game/Managers/PrefabsManager.h"
#include "game/Scene/GoodsTemplates.h"
#include "game/Scene/SkinTemplates.h"

using Brindle::Managers::PrefabsManager;

namespace {

// The scene owns the manager, so the returned reference is valid only as long as that scene.
PrefabsManager& MakeManager(engine::Scene& scene) {
  auto& manager = scene.CreateGameObject("Prefabs").AddComponent<PrefabsManager>();
  manager.itemPrefabs = Brindle::Scene::GoodsTemplates::Build();
  manager.scannerPrefabs = Brindle::Scene::SkinTemplates::Scanners();
  manager.cartPrefabs = Brindle::Scene::SkinTemplates::Carts();
  return manager;
}

std::set<std::string> KindsOfStage(PrefabsManager& manager, int stage) {
  std::set<std::string> kinds;
  // If the five kinds are drawn evenly, the chance that 200 draws miss one is about 5 * 0.8^200,
  // so the set can be taken as complete.
  for (int index = 0; index < 200; ++index) kinds.insert(manager.GetRandomPrefab(stage, index).name);
  return kinds;
}

TEST(PrefabsManagerTest, AStageAlwaysShowsTheSameGoods) {
  engine::Scene firstLaunch, secondLaunch;
  PrefabsManager& first = MakeManager(firstLaunch);
  PrefabsManager& second = MakeManager(secondLaunch);
  // Asking twice must not advance any random state that changes the answer.
  EXPECT_EQ(first.GetRandomPrefab(7, 3).name, first.GetRandomPrefab(7, 3).name);
  for (int index = 0; index < 20; ++index) {
    EXPECT_EQ(first.GetRandomPrefab(7, index).name, second.GetRandomPrefab(7, index).name) << index;
  }
  const auto seven = KindsOfStage(first, 7);
  const auto eight = KindsOfStage(first, 8);
  EXPECT_EQ(seven.size(), 5u) << "each stage draws from five kinds of goods";
  EXPECT_EQ(eight.size(), 5u);
  EXPECT_NE(seven, eight);
}

TEST(PrefabsManagerTest, SkinsAreFoundByName) {
  engine::Scene scene;
  PrefabsManager& manager = MakeManager(scene);
  const auto scanners = manager.ScannerPrefabs();
  EXPECT_EQ(scanners, manager.ScannerPrefabs()) << "built once and cached";
  ASSERT_TRUE(scanners->contains("ScannerNormal"));
  EXPECT_EQ(scanners->at("ScannerNormal")->name, "ScannerNormal");
  EXPECT_TRUE(manager.CartPrefabs()->contains("Cart0"));
  // Equal sizes show that no skin was lost to a shared name on its way into the map.
  EXPECT_EQ(scanners->size(), manager.scannerPrefabs.size());
}

TEST(PrefabsManagerTest, AuthoringFaultsAreReported) {
  engine::Scene scene;
  auto& manager = scene.CreateGameObject("Prefabs").AddComponent<PrefabsManager>();
  // Two skins of one name would leave one of them out of reach, so building the map throws.
  manager.cartPrefabs = {{"CartRed", {}}, {"CartRed", {}}};
  EXPECT_THROW(manager.CartPrefabs(), std::invalid_argument);
  manager.itemPrefabs = {{"A", {}}, {"B", {}}};
  // With two kinds, a draw fails only when it picks a place beyond the list, and which index does
  // so is not fixed; the loop stops at the first.
  bool failed = false;
  for (int index = 0; index < 50 && !failed; ++index) {
    try {
      manager.GetRandomPrefab(3, index);
    } catch (const std::out_of_range&) {
      failed = true;
    }
  }
  EXPECT_TRUE(failed) << "with fewer than five kinds some draws must fail rather than read past the list";
}

}  // namespace
