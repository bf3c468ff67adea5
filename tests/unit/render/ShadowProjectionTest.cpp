/*
 * Checks how a shadow projection is fitted around casters and receivers for a given light
 * direction, and how a frustum sorts boxes into seen and unseen. World points are taken through
 * the projection and compared with the cube from -1 to 1. The fit has to hold the casters, include
 * the receivers' depths, waste no width on empty floor and keep its texels on a fixed grid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/ShadowProjection.h"

namespace {

using engine::Matrix4;
using engine::Vector3;
using engine::Vector4;
using namespace engine::render;

constexpr int MapSize = 1024;

// Dividing by w brings the point into the cube that InsideClip tests, with depth running from -1
// to 1 as well.
Vector3 Project(const ShadowProjection& projection, const Vector3& world) {
  const Vector4 clip = projection.viewProjection * Vector4(world, 1);
  return Vector3(clip) / clip.w;
}

bool InsideClip(const Vector3& point) {
  return glm::all(glm::lessThanEqual(glm::abs(point), Vector3(1)));
}

// Every corner inside the view, or with acrossToo false only within its depth range.
void ExpectCornersInside(const ShadowProjection& projection, const Bounds& box, bool acrossToo = true) {
  // The three low bits pick max or min for x, y and z: corner 5, binary 101, takes max x, min y,
  // max z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                        (corner & 4) ? box.max.z : box.min.z);
    const Vector3 projected = Project(projection, point);
    EXPECT_TRUE(acrossToo ? InsideClip(projected) : std::abs(projected.z) <= 1)
        << point.x << "," << point.y << "," << point.z;
  }
}

TEST(ShadowProjectionTest, HoldsTheCastersOverTheReceiversAndTheirDepthsWhateverTheLight) {
  const Bounds casters{{-2, 0, -1}, {3, 2, 4}};
  const Bounds receivers{{-3, -0.1f, -2}, {4, 0, 5}};
  // Straight down is the awkward direction: it is parallel to the usual up axis, which then cannot
  // fix the sideways axes of the view.
  for (const Vector3 direction : {Vector3(0, -1, 0), Vector3(0.5f, -1, 0.4f), Vector3(-1, -0.2f, 0.1f)}) {
    SCOPED_TRACE(testing::Message() << direction.x << "," << direction.y << "," << direction.z);
    const ShadowProjection projection =
        FitShadowProjection(glm::normalize(direction), casters, receivers, MapSize);
    ExpectCornersInside(projection, casters);
    // Receivers may stick out sideways, where no caster reaches, but their depths must fit or they
    // could not be compared with the map.
    ExpectCornersInside(projection, receivers, false);
    EXPECT_GT(projection.texelSize, 0);
    EXPECT_GT(projection.texelDepth, 0);
  }
}

TEST(ShadowProjectionTest, CoversOnlyTheOverlapOfCastersAndReceiversAcrossTheLight) {
  // Straight down: a 40-unit floor under casters that span 4 units.
  const Bounds casters{{-2, 0, -2}, {2, 1, 2}};
  const Bounds floor{{-20, 0, -20}, {20, 0, 20}};
  // Fitting the whole floor would spread 1024 texels over 40 units, about 0.039 each, against
  // about 0.004 for the casters alone.
  const ShadowProjection projection = FitShadowProjection({0, -1, 0}, casters, floor, MapSize);
  ExpectCornersInside(projection, casters);
  // The casters' 4 units, stepped up to the next size step, not the 40 of the floor.
  EXPECT_LE(projection.texelSize * MapSize, 4.5f);
  EXPECT_FALSE(InsideClip(Project(projection, {10, 0, 0}))) << "no shadow reaches there";
}

TEST(ShadowProjectionTest, TexelsStayOnOneGridAsTheCastersMove) {
  const Bounds receivers{{-20, 0, -20}, {20, 0, 20}};
  const Bounds casters{{-2, 0, -2}, {2, 1, 2}};
  const ShadowProjection before = FitShadowProjection({0, -1, 0}, casters, receivers, MapSize);
  // A move of just a few texels. Without snapping to a grid, such moves shift the texels under the
  // world and shadow edges shimmer.
  const Vector3 shift(0.013f, 0, 0.029f);
  const ShadowProjection after =
      FitShadowProjection({0, -1, 0}, {casters.min + shift, casters.max + shift}, receivers, MapSize);
  // Positions within a texel can be compared only if both projections have texels of one size.
  ASSERT_FLOAT_EQ(after.texelSize, before.texelSize);
  // A fixed world point lands at the same place within its texel before and after.
  const Vector3 point(0.3f, 0, 0.7f);
  const auto texelPhase = [](const ShadowProjection& projection, const Vector3& world) {
    // Maps -1..1 to 0..1024 texels, so 0 lands on 512. The fraction that is left is the place
    // within the texel.
    const Vector3 texel = (Project(projection, world) * 0.5f + 0.5f) * static_cast<float>(MapSize);
    return glm::fract(glm::vec2(texel.x, texel.y));
  };
  EXPECT_NEAR(texelPhase(before, point).x, texelPhase(after, point).x, 1e-2f);
  EXPECT_NEAR(texelPhase(before, point).y, texelPhase(after, point).y, 1e-2f);
}

TEST(FrustumTest, KeepsBoxesInOrAcrossTheViewAndDropsThoseWhollyOutside) {
  // The view looks along -Z, so the box from z = -6 to -4 is 4 to 6 units ahead.
  const Matrix4 view = glm::lookAt(Vector3(0), Vector3(0, 0, -1), Vector3(0, 1, 0));
  const Frustum frustum(glm::perspective(glm::radians(60.0f), 1.0f, 0.5f, 50.0f) * view);
  const struct {
    Bounds box;
    bool seen;
    const char* where;
  } cases[] = {
      {{{-1, -1, -6}, {1, 1, -4}}, true, "ahead"},
      {{{-100, -1, -6}, {100, 1, -4}}, true, "wider than the view"},
      {{{-1, -1, 2}, {1, 1, 4}}, false, "behind"},
      {{{20, -1, -6}, {22, 1, -4}}, false, "off to the right"},
      {{{-1, -1, -80}, {1, 1, -60}}, false, "past the far plane"},
      {{{-1, -1, -0.4f}, {1, 1, 0}}, false, "before the near plane"},
  };
  // The wide box has no corner inside the view, so a test of corners alone would lose it. The
  // boxes to drop each lie wholly beyond one plane.
  for (const auto& c : cases) EXPECT_EQ(frustum.MayContain(c.box), c.seen) << c.where;
}

}  // namespace
