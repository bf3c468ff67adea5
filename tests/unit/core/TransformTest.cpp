/*
 * Checks the arithmetic of transforms with numbers that can be worked out by hand: composing
 * through a parent, changing parents, Euler angles, LookAt, sibling order and RotateAround. The
 * fixture supplies a parent with one child, and each test starts from a fresh pair. Vectors are
 * compared by ExpectNear, component by component, because the rotations leave small rounding
 * errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Scene.h"

namespace {

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

class TransformTest : public ::testing::Test {
 protected:
  engine::Scene scene;
  engine::Transform& parent = scene.CreateGameObject("parent").GetTransform();
  engine::Transform& child = scene.CreateGameObject("child", &parent).GetTransform();
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParent) {
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({1, 0, 0});
  // Yaw of 90 degrees turns +X into -Z; the parent's scale doubles the offset.
  ExpectNear(child.GetPosition(), {10, 0, -2});
  ExpectNear(child.GetLossyScale(), {2, 2, 2});
  ExpectNear(child.Forward(), {1, 0, 0});
  // The world offset from the parent is (0, 4, 0). The yaw leaves Y alone and the scale of 2
  // halves it, which gives the local (0, 2, 0).
  child.SetPosition({10, 4, 0});
  ExpectNear(child.GetLocalPosition(), {0, 2, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -1, 2})), {3, -1, 2});
  // A w of 1 makes the matrix apply its translation, so the local origin lands on the child's
  // world position.
  const engine::Vector4 viaMatrix = child.LocalToWorldMatrix() * engine::Vector4(0, 0, 0, 1);
  ExpectNear(engine::Vector3(viaMatrix), child.GetPosition());
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
  parent.SetPosition({5, 0, 0});
  auto& other = scene.CreateGameObject("other").GetTransform();
  other.SetPosition({0, 3, 0});
  child.SetLocalPosition({1, 1, 1});
  // With true the world pose stays at (5, 0, 0) + (1, 1, 1) = (6, 1, 1), and the local position is
  // recomputed as (6, 1, 1) - (0, 3, 0) = (6, -2, 1).
  child.SetParent(&other, true);
  ExpectNear(child.GetPosition(), {6, 1, 1});
  ExpectNear(child.GetLocalPosition(), {6, -2, 1});
  // With false the local position is kept instead, so the child moves in the world along with its
  // new parent.
  child.SetParent(&parent, false);
  ExpectNear(child.GetLocalPosition(), {6, -2, 1});
  EXPECT_EQ(other.ChildCount(), 0u);
  EXPECT_EQ(&parent.GetChild(0), &child);
  // Making a transform the child of its own child would close a loop in the hierarchy, so it is
  // refused.
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const engine::Vector3 cases[] = {{0, 0, 0},  {30, 0, 0},   {0, 45, 0},
                                   {0, 0, 60}, {10, 20, 30}, {80, 200, 350}};
  for (const auto& angles : cases) {
    parent.SetEulerAngles(angles);
    const engine::Quaternion before = parent.GetRotation();
    parent.SetEulerAngles(parent.GetEulerAngles());
    // Compares rotations and not angles, since different angles can describe the same rotation.
    // The absolute value is needed because a quaternion and its negative also do.
    EXPECT_NEAR(std::abs(glm::dot(before, parent.GetRotation())), 1.0f, 1e-5f)
        << angles.x << "," << angles.y << "," << angles.z;
  }
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
  parent.SetPosition({1, 1, 1});
  // The last target is the hard one: seen from (1, 1, 1) its offset is (0, 8, 0.5), almost
  // straight up.
  const engine::Vector3 targets[] = {{1, 1, 5}, {4, 1, 1}, {-3, 2, -2}, {1, 9, 1.5f}};
  for (const auto& target : targets) {
    parent.LookAt(target);
    ExpectNear(parent.Forward(), glm::normalize(target - engine::Vector3(1, 1, 1)));
  }
}

TEST_F(TransformTest, SiblingOrder) {
  auto& second = scene.CreateGameObject("second", &parent).GetTransform();
  auto& third = scene.CreateGameObject("third", &parent).GetTransform();
  // Moving the third child to the front pushes the others back by one: child goes from 0 to 1 and
  // second from 1 to 2.
  third.SetSiblingIndex(0);
  EXPECT_EQ(&parent.GetChild(0), &third);
  EXPECT_EQ(child.GetSiblingIndex(), 1u);
  EXPECT_EQ(second.GetSiblingIndex(), 2u);
  EXPECT_TRUE(third.IsChildOf(parent));
  EXPECT_FALSE(parent.IsChildOf(third));
}

TEST_F(TransformTest, RotateAroundSwingsThePositionAndTurnsTheRotation) {
  // A child under a moved, scaled parent: RotateAround works in world space whatever the hierarchy.
  parent.SetPosition({2, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetPosition({3, 1, 0});
  child.SetEulerAngles({0, 0, 0});
  child.RotateAround({3, 0, 2}, {0, 1, 0}, 90);
  // About +Y by 90 degrees, as Rotate turns: +Z goes to +X, so the offset (0, 1, -2) becomes (-2, 1, 0).
  ExpectNear(child.GetPosition(), {1, 1, 2});
  ExpectNear(child.Forward(), {1, 0, 0});

  engine::Transform& rotated = scene.CreateGameObject("rotated").GetTransform();
  rotated.Rotate({0, 90, 0});
  // Ties the two methods together: Rotate and RotateAround must turn the same way for the same
  // angle.
  ExpectNear(rotated.Forward(), child.Forward());

  // The axis need not be unit length; a full turn comes back; a zero axis leaves everything alone.
  child.RotateAround({3, 0, 2}, {0, -5, 0}, 90);
  ExpectNear(child.GetPosition(), {3, 1, 0});
  ExpectNear(child.Forward(), {0, 0, 1});
  child.RotateAround({0, 0, 0}, {1, 0, 0}, 360);
  ExpectNear(child.GetPosition(), {3, 1, 0});
  child.RotateAround({0, 0, 0}, {0, 0, 0}, 45);
  ExpectNear(child.GetPosition(), {3, 1, 0});
  ExpectNear(child.Forward(), {0, 0, 1});
}

TEST_F(TransformTest, RotateAroundATiltedAxisKeepsTheDistanceToThePoint) {
  child.SetPosition({1, 2, 3});
  const engine::Vector3 point{-1, 0, 1};
  const engine::Vector3 axis{1, 1, 0};
  // Seven steps of 51.4285714 degrees add up to 360.
  for (int i = 0; i < 7; ++i) child.RotateAround(point, axis, 51.4285714f);
  // Seven sevenths of a turn about any axis: back where it started, the offset's length unchanged.
  ExpectNear(child.GetPosition(), {1, 2, 3});
  child.RotateAround(point, axis, 120);
  // The offset from the point is (1, 2, 3) - (-1, 0, 1) = (2, 2, 2), and a turn about an axis
  // through the point must keep its length.
  EXPECT_NEAR(glm::length(child.GetPosition() - point), glm::length(engine::Vector3(2, 2, 2)), 1e-4f);
  // Points on the axis do not move.
  child.SetPosition(point + axis * 3.0f);
  child.RotateAround(point, axis, 77);
  ExpectNear(child.GetPosition(), point + axis * 3.0f);
}

}  // namespace
