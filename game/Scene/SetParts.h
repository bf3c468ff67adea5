#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace Brindle::Scene {

// The pieces every mini-game's set starts from: plain children and the camera that looks at it.
class SetParts {
 public:
  // An empty child at a local position.
  static engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                   const engine::Vector3& localPosition);
  // A camera child of root at a local position, looking at a point given in world space.
  static engine::render::Camera& Camera(engine::Scene& scene, engine::GameObject& root,
                                        const std::string& name, const engine::Vector3& localPosition,
                                        const engine::Vector3& worldTarget, float fieldOfView,
                                        const engine::Color& clearColor);
  // Moves a built set's object to its place in the game scene; the module hooks build at the origin.
  template <class Manager>
  static Manager& PlaceAt(Manager& manager, const engine::Vector3& place) {
    manager.GetGameObject().GetTransform().SetPosition(place);
    return manager;
  }
};

}  // namespace Brindle::Scene
