/*
 * Gives models their building blocks: materials and meshes held by shared pointers, and child
 * objects that draw one with the other. The same pointers can be handed to Part for several
 * pieces.
 */
#include "game/Scene/ModelParts.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace Brindle::Scene {

std::shared_ptr<engine::render::Material> ModelParts::Paint(const std::string& name,
                                                            const engine::Color& color) {
  return std::make_shared<engine::render::Material>(name, color);
}

engine::GameObject& ModelParts::Part(engine::GameObject& parent, const std::string& name,
                                     const std::shared_ptr<engine::render::Mesh>& mesh,
                                     const std::shared_ptr<engine::render::Material>& material,
                                     const engine::Vector3& localPosition,
                                     const engine::Vector3& localEulerDegrees) {
  // The object is created in the parent's own scene and under its transform, so the position and
  // angles set next are relative to the parent.
  engine::GameObject& part = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
  part.GetTransform().SetLocalPosition(localPosition);
  part.GetTransform().SetLocalEulerAngles(localEulerDegrees);
  part.AddComponent<engine::render::MeshRenderer>(
      mesh, std::vector<std::shared_ptr<engine::render::Material>>{material});
  return part;
}

// The mesh comes in by value: a temporary is moved along, while a named mesh is copied first and
// stays with its caller.
std::shared_ptr<engine::render::Mesh> ModelParts::Share(engine::render::Mesh mesh) {
  return std::make_shared<engine::render::Mesh>(std::move(mesh));
}

}  // namespace Brindle::Scene
