/*
 * Checks the camera's mapping between world space and screen pixels in both directions, and the
 * limits on its settings. The fixture holds one camera in a scene whose render system reports a
 * 540 by 960 screen, and PlacedCamera aims it before a test projects points. Screen coordinates
 * start at the bottom left, and z carries the depth along the view axis.
 */
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::render::Camera;

class CameraTest : public testing::Test {
 protected:
  CameraTest() : _camera(_scene.CreateGameObject("camera").AddComponent<Camera>()) {
    _system.SetScreenSize(540, 960);
  }

  Camera& PlacedCamera(const Vector3& position, const Vector3& lookAt) {
    _camera.GetTransform().SetPosition(position);
    _camera.GetTransform().LookAt(lookAt);
    return _camera;
  }

  // The order of these members matters: the render system and the camera are both made from the
  // scene, so the scene has to be built first. The camera is a reference to a component that lives
  // in it.
  engine::Scene _scene;
  engine::render::RenderSystem _system{_scene};
  Camera& _camera;
};

float DistanceFromRay(const engine::render::Ray& ray, const Vector3& point) {
  // Projects the point onto the ray's line, which is correct only for a direction of length 1; the
  // test checks that length separately. The line runs both ways, so points behind the origin are
  // not told apart.
  const Vector3 along = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
  return glm::length(point - along);
}

TEST_F(CameraTest, ScreenPointRayPassesBackThroughTheWorldPoint) {
  const Vector3 points[] = {{0, 0, 5}, {1, 2, 8}, {-3, -1, 12}, {0.5f, 4, 3}, {-2, 3, 40}};
  const std::pair<Vector3, Vector3> placements[] = {
      {{0, 0, 0}, {0, 0, 1}}, {{0, 6, -4}, {0, 0, 6}}, {{5, 2, 0}, {-1, 1, 10}}};
  for (const auto& [position, target] : placements) {
    const Camera& camera = PlacedCamera(position, target);
    for (const Vector3& point : points) {
      const Vector3 screen = camera.WorldToScreenPoint(point);
      // Rays start on the near plane, so points at or before it cannot be reached and are passed
      // over.
      if (screen.z <= camera.GetNearClip()) continue;
      const auto ray = camera.ScreenPointToRay({screen.x, screen.y});
      EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
      // The allowed miss grows with distance, since a small error in direction spreads along the
      // ray: 0.001 at 1 unit, 0.04 at 40.
      EXPECT_LT(DistanceFromRay(ray, point), 1e-3f * glm::length(point - position))
          << "point " << point.x << "," << point.y << "," << point.z;
      // The ray's origin is already one near-clip distance in front of the camera, so that
      // distance is added back to compare with the depth.
      EXPECT_NEAR(screen.z,
                  glm::dot(point - ray.origin, camera.GetTransform().Forward()) + camera.GetNearClip(),
                  1e-3f);
    }
  }
}

TEST_F(CameraTest, ScreenAxesFollowTheCamerasRightAndUpFromTheBottomLeft) {
  const Camera& camera = PlacedCamera({0, 0, 0}, {0, 0, 10});
  const Vector3 centre = camera.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 270, 1e-3f);
  EXPECT_NEAR(centre.y, 480, 1e-3f);
  EXPECT_NEAR(centre.z, 10, 1e-4f);
  // Uses the camera's own right vector, so the check does not depend on which world x direction
  // that is.
  const Vector3 right = camera.WorldToScreenPoint(Vector3(0, 0, 10) + camera.GetTransform().Right());
  EXPECT_GT(right.x, centre.x);
  EXPECT_NEAR(right.y, centre.y, 1e-3f);
  const Vector3 up = camera.WorldToScreenPoint({0, 1, 10});
  EXPECT_GT(up.y, centre.y);
  EXPECT_NEAR(up.x, centre.x, 1e-3f);
  const Vector3 behind = camera.WorldToScreenPoint({0, 0, -4});
  EXPECT_LT(behind.z, 0);
}

TEST_F(CameraTest, VerticalFieldOfViewSpansTheScreenHeight) {
  Camera& camera = PlacedCamera({0, 0, 0}, {0, 0, 1});
  // The tangent of 45 degrees is 1, so at depth 10 the view reaches 10 units up and down, and 10 *
  // 540 / 960 = 5.625 units to each side.
  camera.SetFieldOfView(90);
  // At 90 degrees the top edge of the screen is at 45 degrees up.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 10, 10}).y, 960, 1e-2f);
  EXPECT_NEAR(camera.WorldToScreenPoint({0, -10, 10}).y, 0, 1e-2f);
  // The horizontal extent follows the aspect ratio.
  EXPECT_NEAR(
      camera.WorldToScreenPoint(camera.GetTransform().Right() * (10 * 540.0f / 960.0f) + Vector3(0, 0, 10)).x,
      540, 1e-2f);
  // Pixel (0, 0) is the bottom left corner, so its ray drops one unit for each unit forward.
  const auto corner = camera.ScreenPointToRay({0, 0});
  EXPECT_NEAR(corner.direction.y / corner.direction.z, -1, 1e-4f);
}

TEST_F(CameraTest, ScreenSizeComesFromTheRenderSystem) {
  const Camera& camera = PlacedCamera({0, 0, 0}, {0, 0, 1});
  // Changed after the camera was placed, so the camera has to use the current size: 1000 / 500 =
  // 2.
  _system.SetScreenSize(1000, 500);
  EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
  const Vector3 centre = camera.WorldToScreenPoint({0, 0, 3});
  EXPECT_NEAR(centre.x, 500, 1e-3f);
  EXPECT_NEAR(centre.y, 250, 1e-3f);
}

TEST_F(CameraTest, RejectsBadClipPlanesAndClampsTheFieldOfView) {
  // A near plane of 0 is refused, and so is an empty range where near equals far.
  EXPECT_THROW(_camera.SetClipPlanes(0, 10), std::invalid_argument);
  EXPECT_THROW(_camera.SetClipPlanes(5, 5), std::invalid_argument);
  _camera.SetClipPlanes(0.1f, 50);
  EXPECT_FLOAT_EQ(_camera.GetFarClip(), 50);
  // Unlike the clip planes, a field of view out of range does not throw; it is limited to 179
  // degrees.
  _camera.SetFieldOfView(500);
  EXPECT_FLOAT_EQ(_camera.GetFieldOfView(), 179);
}

TEST(CameraWithoutRenderSystemTest, UsesTheDefaultWindowSize) {
  engine::Scene scene;
  const Camera& camera = scene.CreateGameObject("camera").AddComponent<Camera>();
  // With no render system in the scene, the camera falls back to a fixed 540 by 960.
  EXPECT_EQ(camera.ScreenSize(), Vector2(540, 960));
}

}  // namespace
