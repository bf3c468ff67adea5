/*
 * Takes a light's unit direction from its transform's forward axis.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine::render {

Vector3 Light::Direction() const {
  return glm::normalize(GetTransform().Forward());
}

}  // namespace engine::render
