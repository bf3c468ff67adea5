/*
 * Covers how a scene creates, finds and destroys objects: the wake order of an instantiated
 * template, component lookups across inactive objects, Refs to a destroyed component, and the
 * range of layer numbers. NeedsSibling records in Awake whether its child was there, which makes
 * the wake order visible.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace {

// Looks up its sibling in Awake, as scene components do.
class NeedsSibling : public engine::Component {
 public:
  bool foundSibling = false;

 protected:
  void Awake() override { foundSibling = GetGameObject().FindChild("child") != nullptr; }
};

class Marker : public engine::Component {};

TEST(SceneBuildTest, InstantiateWakesComponentsAfterTheWholeHierarchyIsBuilt) {
  engine::Scene scene;
  engine::Template recipe{"Crate", [](engine::GameObject& root) {
                            // Added before the child exists on purpose: if it woke right here,
                            // FindChild would return null and foundSibling would stay false.
                            root.AddComponent<NeedsSibling>();
                            auto& child = root.GetScene().CreateGameObject("child", &root.GetTransform());
                            child.AddComponent<Marker>();
                          }};
  auto& parent = scene.CreateGameObject("shelf");
  parent.GetTransform().SetPosition({10, 0, 0});
  auto& crate = scene.Instantiate(recipe, &parent.GetTransform(), {1, 2, 3});
  EXPECT_EQ(crate.GetName(), "Crate");
  EXPECT_TRUE(crate.GetComponent<NeedsSibling>()->foundSibling);
  EXPECT_EQ(crate.GetTransform().GetPosition(), engine::Vector3(1, 2, 3));
  // The position given to Instantiate is in world space. With the shelf at x = 10, a world x of 1
  // becomes a local x of 1 - 10 = -9.
  EXPECT_EQ(crate.GetTransform().GetLocalPosition(), engine::Vector3(-9, 2, 3));
  EXPECT_NE(crate.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(crate.FindChild("child")->GetComponentInParent<NeedsSibling>(),
            crate.GetComponent<NeedsSibling>());
}

TEST(SceneBuildTest, ComponentLookupsRespectActivity) {
  engine::Scene scene;
  auto& root = scene.CreateGameObject("root");
  auto& hidden = scene.CreateGameObject("hidden", &root.GetTransform());
  hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  // By default the lookups skip components on inactive objects; passing true includes them.
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_EQ(scene.FindComponent<Marker>(), nullptr);
  EXPECT_NE(scene.FindComponent<Marker>(true), nullptr);
}

TEST(SceneBuildTest, RefsEmptyOnDestructionAndCompareToNone) {
  engine::Scene scene;
  auto& object = scene.CreateGameObject("o");
  auto& marker = object.AddComponent<Marker>();
  engine::Ref<Marker> ref(marker);
  engine::Ref<engine::Component> base = ref;
  EXPECT_TRUE(ref);
  EXPECT_EQ(base.Get(), &marker);
  scene.Destroy(marker);
  // The refs are checked after a full frame, by which time the destruction has taken effect. The
  // Ref to the base type, made from the first one, empties too.
  scene.Frame(1.0f / 60);
  EXPECT_FALSE(ref);
  EXPECT_EQ(base, nullptr);
  EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(engine::Ref<Marker>(), nullptr);
}

TEST(SceneBuildTest, LayersOutsideTheTableAreRejected) {
  engine::Scene scene;
  auto& object = scene.CreateGameObject("o");
  // Layer 31 is the last one accepted, and 32 and -1 lie just outside at either end.
  object.SetLayer(31);
  EXPECT_EQ(object.GetLayer(), 31);
  EXPECT_THROW(object.SetLayer(32), std::out_of_range);
  EXPECT_THROW(object.SetLayer(-1), std::out_of_range);
}

}  // namespace
