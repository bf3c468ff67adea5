#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Brindle::Extensions {

// The direct children of an object, in order.
std::vector<engine::GameObject*> GetChildren(const engine::GameObject& parent);

// Destroys every direct child of parent (with its own children) at the end of the frame.
void DestroyChildren(engine::GameObject& parent);

// The point (v.x, v.y, 0).
inline engine::Vector3 ToVector3(const engine::Vector2& v) {
  return {v.x, v.y, 0.0f};
}

}  // namespace Brindle::Extensions
