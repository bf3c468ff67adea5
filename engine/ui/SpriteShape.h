#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine::ui {

// A procedural sprite as registered with a scene's SpriteShapes. The default id is the plain
// rectangle every registry starts with, which fills the whole quad.
struct SpriteId {
  int index = 0;

  friend bool operator==(SpriteId, SpriteId) = default;
};

// A shape a game registers under a name: its signed distance twice, in GLSL for the renderer and in
// C++ for hit tests and tests. Both take p, the point on the quad from -1 to 1 on both axes (y up),
// and aspect (width / height), and return the distance to the edge in half the quad's height,
// negative inside. Scale p.x by aspect to keep a shape round on a wide quad; the shapes that do not
// stretch with it.
struct SpriteShape {
  std::string name;
  // The body of `float Distance(vec2 p, float aspect)`; it may call the helpers the UI program
  // offers: Sign, Cross, BoxDistance, SegmentDistance and TriangleDistance (see SpriteDistance.h).
  std::string glslDistance;
  std::function<float(Vector2 p, float aspect)> distance;
};

}  // namespace engine::ui
