#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Brindle::Scene {

// Small helpers the model templates are assembled from: one child object per mesh part.
class ModelParts {
 public:
  // A flat-coloured material.
  static std::shared_ptr<engine::render::Material> Paint(const std::string& name, const engine::Color& color);
  // Adds a child named `name` drawing the mesh with the material, placed and turned in its parent.
  static engine::GameObject& Part(engine::GameObject& parent, const std::string& name,
                                  const std::shared_ptr<engine::render::Mesh>& mesh,
                                  const std::shared_ptr<engine::render::Material>& material,
                                  const engine::Vector3& localPosition,
                                  const engine::Vector3& localEulerDegrees = {0, 0, 0});
  // Shares one mesh between every copy of a template.
  static std::shared_ptr<engine::render::Mesh> Share(engine::render::Mesh mesh);
};

}  // namespace Brindle::Scene
