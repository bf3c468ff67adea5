/*
 * Makes named objects under a given parent; the camera call builds on the plain child call, then
 * aims and sets up what it got back.
 */
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

engine::GameObject& SetParts::Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                    const engine::Vector3& localPosition) {
  engine::GameObject& child = scene.CreateGameObject(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(localPosition);
  return child;
}

engine::render::Camera& SetParts::Camera(engine::Scene& scene, engine::GameObject& root,
                                         const std::string& name, const engine::Vector3& localPosition,
                                         const engine::Vector3& worldTarget, float fieldOfView,
                                         const engine::Color& clearColor) {
  engine::GameObject& object = Child(scene, root, name, localPosition);
  // The target is in world space but the position is local, so aiming waits until the object has
  // its parent and place.
  object.GetTransform().LookAt(worldTarget);
  auto& camera = object.AddComponent<engine::render::Camera>();
  camera.SetFieldOfView(fieldOfView);
  camera.SetClearColor(clearColor);
  return camera;
}

}  // namespace Brindle::Scene
