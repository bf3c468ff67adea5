/*
 * Instantiates the goods and skin recipes in a scene and inspects the object trees that come out.
 * Goods must carry a tagged barcode sticker with textured bars inside it, and skins must be built
 * from several parts and carry their recipe's name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Constants/Tags.h"
#include "game/Scene/GoodsTemplates.h"
#include "game/Scene/SkinTemplates.h"

namespace {

std::size_t RendererCount(const engine::GameObject& root) {
  return root.GetComponentsInChildren<engine::render::MeshRenderer>().size();
}

TEST(TemplatesTest, EveryKindOfGoodsIsAModelWithABarcodeSticker) {
  const auto goods = Brindle::Scene::GoodsTemplates::Build();
  EXPECT_GE(goods.size(), 15u);
  std::set<std::string> names;
  engine::Scene scene;
  for (const auto& recipe : goods) {
    // insert reports false in second when the name is already in the set.
    EXPECT_TRUE(names.insert(recipe.name).second) << "duplicate " << recipe.name;
    engine::GameObject& item = scene.Instantiate(recipe);
    EXPECT_EQ(item.GetName(), recipe.name);
    // The sticker and its bars have a renderer each, so three leaves at least one for the product
    // itself.
    EXPECT_GE(RendererCount(item), 3u) << recipe.name;
    const engine::GameObject* sticker = item.FindChild("Barcode");
    // The checks on pointers are fatal because the following lines dereference them; a failure
    // ends the test and leaves the remaining recipes unchecked.
    ASSERT_NE(sticker, nullptr) << recipe.name;
    EXPECT_TRUE(sticker->CompareTag(Brindle::Constants::Tags::Barcode));
    const auto* label = sticker->GetComponent<engine::render::MeshRenderer>();
    ASSERT_NE(label, nullptr);
    const engine::GameObject* bars = sticker->FindChild("Bars");
    ASSERT_NE(bars, nullptr) << recipe.name;
    const auto* renderer = bars->GetComponent<engine::render::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSharedMaterial(), nullptr);
    EXPECT_NE(renderer->GetSharedMaterial()->GetTexture(), nullptr) << "the label shows a barcode";
    // The boxes come from the meshes themselves, so a scale set on either object would not show up
    // in this comparison.
    const engine::render::Bounds labelBox = label->GetMesh()->GetBounds();
    const engine::render::Bounds barsBox = renderer->GetMesh()->GetBounds();
    EXPECT_LT(barsBox.Size().x, labelBox.Size().x) << recipe.name << ": a white margin around the bars";
  }
}

TEST(TemplatesTest, EverySkinIsAModelNamedAfterIt) {
  engine::Scene scene;
  for (const auto& skins :
       {Brindle::Scene::SkinTemplates::Scanners(), Brindle::Scene::SkinTemplates::Carts()}) {
    EXPECT_GE(skins.size(), 6u);
    for (const auto& recipe : skins) {
      engine::GameObject& model = scene.Instantiate(recipe);
      EXPECT_EQ(model.GetName(), recipe.name);
      EXPECT_GE(RendererCount(model), 4u) << recipe.name;
    }
  }
  // The order of the lists is part of what is checked: these two skins have to stay first.
  EXPECT_EQ(Brindle::Scene::SkinTemplates::Scanners().front().name, "ScannerNormal");
  EXPECT_EQ(Brindle::Scene::SkinTemplates::Carts().front().name, "Cart0");
}

}  // namespace
