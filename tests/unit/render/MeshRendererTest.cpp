/*
 * Checks how a mesh renderer shares materials and when it makes its own copies, without a GL
 * context. The fixture's renderers start with one common material; tests then paint or replace
 * slots and compare pointers and colours to tell a copy from the shared original.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

namespace {

using engine::Color;
using engine::render::Material;
using engine::render::MeshRenderer;

class MeshRendererTest : public testing::Test {
 protected:
  MeshRenderer& AddRenderer(const std::string& name) {
    return _scene.CreateGameObject(name).AddComponent<MeshRenderer>(
        _mesh, std::vector<std::shared_ptr<Material>>{_shared});
  }

  engine::Scene _scene;
  std::shared_ptr<engine::render::Mesh> _mesh =
      std::make_shared<engine::render::Mesh>(engine::render::meshes::Box({1, 1, 1}));
  std::shared_ptr<Material> _shared = std::make_shared<Material>("Shelf", Color{0.5f, 0.5f, 0.5f, 1});
};

TEST_F(MeshRendererTest, PaintingOwnMaterialsLeavesTheSharedOneAlone) {
  MeshRenderer& first = AddRenderer("first");
  MeshRenderer& second = AddRenderer("second");
  // The first call to GetMaterial replaces the slot's shared material with a copy, so the colour
  // lands on that copy.
  first.GetMaterial()->SetColor({1, 0, 0, 1});
  EXPECT_EQ(first.GetMaterial()->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(first.GetMaterial()->GetName(), "Shelf");
  EXPECT_EQ(_shared->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(second.GetSharedMaterial(), _shared);
  // The copy is made once; later calls return the same own material.
  EXPECT_EQ(first.GetMaterials().front(), first.GetMaterial());
}

TEST_F(MeshRendererTest, PaintingTheSharedMaterialReachesEveryRendererUsingIt) {
  MeshRenderer& first = AddRenderer("first");
  MeshRenderer& second = AddRenderer("second");
  // GetSharedMaterial makes no copy, so the change shows in the second renderer as well.
  first.GetSharedMaterial()->SetColor({0, 1, 0, 1});
  EXPECT_EQ(second.MaterialForSubmesh(0)->GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(MeshRendererTest, SlotsGrowAndSubmeshesFallBackToTheLastSlot) {
  MeshRenderer& renderer = AddRenderer("arm");
  auto paint = std::make_shared<Material>("Paint");
  // The renderer has one slot, so setting slot 2 grows the list to three and leaves slot 1 null.
  renderer.SetMaterial(2, paint);
  ASSERT_EQ(renderer.GetSharedMaterials().size(), 3u);
  EXPECT_EQ(renderer.GetSharedMaterials()[1], nullptr);
  EXPECT_EQ(renderer.MaterialForSubmesh(0), _shared.get());
  // Submesh 5 is past the three slots and takes the last one, slot 2.
  EXPECT_EQ(renderer.MaterialForSubmesh(5), paint.get());
  // A material given as the renderer's own is not copied again.
  EXPECT_EQ(renderer.GetMaterials()[2], paint);
  // An empty slot stays null; there is nothing to copy.
  EXPECT_EQ(renderer.GetMaterials()[1], nullptr);

  // Assigning a shared material ends the slot's ownership, so the next GetMaterials has to copy
  // again.
  renderer.SetSharedMaterial(2, _shared);
  EXPECT_NE(renderer.GetMaterials()[2], _shared);
}

TEST(MeshRendererEmptyTest, NoSlotsMeansNoMaterial) {
  engine::Scene scene;
  MeshRenderer& renderer = scene.CreateGameObject("bare").AddComponent<MeshRenderer>();
  EXPECT_EQ(renderer.GetMaterial(), nullptr);
  EXPECT_EQ(renderer.GetSharedMaterial(), nullptr);
  EXPECT_EQ(renderer.MaterialForSubmesh(0), nullptr);
}

}  // namespace
