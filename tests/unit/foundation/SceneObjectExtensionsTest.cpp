/*
 * Checks listing and destroying the children of a scene object on a small tree: parent holds first
 * and second, and first holds grandchild. Each test gets a fresh scene. Destruction is deferred,
 * so its effect is read after a frame has run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/Extensions/SceneObjectExtensions.h"

namespace {

using namespace Brindle::Extensions;
using ::testing::ElementsAre;

class SceneObjectExtensionsTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the scene must come before the objects it
  // creates, and each parent before its children.
  engine::Scene scene;
  engine::GameObject& parent = scene.CreateGameObject("parent");
  engine::GameObject& first = scene.CreateGameObject("first", &parent.GetTransform());
  engine::GameObject& second = scene.CreateGameObject("second", &parent.GetTransform());
  engine::GameObject& grandchild = scene.CreateGameObject("grandchild", &first.GetTransform());
};

TEST_F(SceneObjectExtensionsTest, GetChildrenListsOnlyDirectChildrenInOrder) {
  EXPECT_THAT(GetChildren(parent), ElementsAre(&first, &second));
  EXPECT_THAT(GetChildren(first), ElementsAre(&grandchild));
  EXPECT_TRUE(GetChildren(second).empty());
}

TEST_F(SceneObjectExtensionsTest, DestroyChildrenRemovesTheChildrenWithTheirChildrenAtTheEndOfTheFrame) {
  // A Ref compares equal to nullptr once its object is gone, so it can still be asked after the
  // frame. The plain references of the fixture cannot tell this.
  const engine::Ref<engine::GameObject> firstRef(first), secondRef(second), grandchildRef(grandchild);
  DestroyChildren(parent);
  EXPECT_NE(firstRef, nullptr);
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(firstRef, nullptr);
  EXPECT_EQ(secondRef, nullptr);
  EXPECT_EQ(grandchildRef, nullptr);
  EXPECT_FALSE(parent.IsDestroyed());
  EXPECT_TRUE(GetChildren(parent).empty());
}

TEST(SceneObjectExtensionsFreeTest, ToVector3PutsThePointOnTheZeroPlane) {
  EXPECT_EQ(ToVector3(engine::Vector2(1.5f, -2)), engine::Vector3(1.5f, -2, 0));
}

}  // namespace
