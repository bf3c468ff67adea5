#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Brindle::Scene {

// One drawn part of an interior model: a mesh whose submesh i is painted with paints[i].
struct InteriorModel {
  std::shared_ptr<engine::render::Mesh> mesh;
  std::vector<std::shared_ptr<engine::render::Material>> paints;
};

// A model placed as a named child of a template's root.
struct InteriorPart {
  std::string name;
  engine::Vector3 localPosition{0, 0, 0};
  InteriorModel model;
};

// A template whose root holds the parts as children, each with one mesh renderer; decorate, when
// given, is called on every part once it is made (to add receivers, for instance).
engine::Template MakeInteriorTemplate(std::string name, std::vector<InteriorPart> parts,
                                      std::function<void(engine::GameObject& part)> decorate = {});

}  // namespace Brindle::Scene
