#include "engine/render/ShadowProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

namespace {

constexpr float MinimumSize = 0.01f;
// Steps the view's size goes up in, per doubling: small enough to stay tight, few enough that
// moving things rarely change the texel size.
constexpr float SizeStepsPerOctave = 16;

// The box around a world box's corners in the light's view space.
Bounds InView(const Bounds& world, const Matrix4& view) {
  Bounds box{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point((corner & 1) ? world.max.x : world.min.x, (corner & 2) ? world.max.y : world.min.y,
                        (corner & 4) ? world.max.z : world.min.z);
    const Vector3 moved(view * Vector4(point, 1));
    box.min = glm::min(box.min, moved);
    box.max = glm::max(box.max, moved);
  }
  return box;
}

float SteppedSize(float size) {
  const float octave = std::exp2(std::ceil(std::log2(size)));
  const float step = octave / SizeStepsPerOctave;
  return std::ceil(size / step) * step;
}

}  // namespace

ShadowProjection FitShadowProjection(const Vector3& lightDirection, const Bounds& casters,
                                     const Bounds& receivers, int mapSize) {
  // A view fixed to the world origin, turned by the light only, so snapping is to a fixed grid.
  const Vector3 up = std::abs(lightDirection.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  const Matrix4 view = glm::lookAt(Vector3(0), lightDirection, up);
  const Bounds casting = InView(casters, view);
  const Bounds receiving = InView(receivers, view);

  Vector2 low = glm::max(Vector2(casting.min), Vector2(receiving.min));
  Vector2 high = glm::min(Vector2(casting.max), Vector2(receiving.max));
  // No overlap: no shadow is seen, and any small view will do.
  high = glm::max(high, low);
  const Vector2 extent = high - low;
  const float texels = static_cast<float>(mapSize);
  // Room for one texel of snapping on either side.
  const float size = SteppedSize(std::max(std::max(extent.x, extent.y) * (1 + 4 / texels), MinimumSize));
  const float texel = size / texels;
  const Vector2 centre = (low + high) * 0.5f;
  const Vector2 corner = glm::floor((centre - Vector2(size / 2)) / texel) * texel;

  // View space looks down -z: depth along the light is -z.
  const float nearest = -std::max(casting.max.z, receiving.max.z);
  const float farthest = -std::min(casting.min.z, receiving.min.z);
  const float margin = std::max((farthest - nearest) * 0.01f, MinimumSize);
  const float zNear = nearest - margin;
  const float zFar = farthest + margin;

  ShadowProjection projection;
  projection.viewProjection =
      glm::ortho(corner.x, corner.x + size, corner.y, corner.y + size, zNear, zFar) * view;
  projection.texelSize = texel;
  projection.texelDepth = texel / (zFar - zNear);
  return projection;
}

TexelRect TexelRect::Join(const TexelRect& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

TexelRect ShadowTexels(const ShadowProjection& projection, const Bounds& world, int mapSize) {
  Vector2 low(std::numeric_limits<float>::max());
  Vector2 high(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point((corner & 1) ? world.max.x : world.min.x, (corner & 2) ? world.max.y : world.min.y,
                        (corner & 4) ? world.max.z : world.min.z);
    const Vector2 clip(projection.viewProjection * Vector4(point, 1));
    low = glm::min(low, clip);
    high = glm::max(high, clip);
  }
  const float texels = static_cast<float>(mapSize);
  const auto toTexel = [&](float clip, float nudge) {
    return std::clamp(static_cast<int>(std::floor((clip * 0.5f + 0.5f) * texels + nudge)), 0, mapSize);
  };
  return {toTexel(low.x, -1), toTexel(low.y, -1), toTexel(high.x, 2), toTexel(high.y, 2)};
}

}  // namespace engine::render
