/*
 * Turns a list of model parts into a template that makes one child object per part under the root
 * it is given.
 */
#include "game/Scene/InteriorModel.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace Brindle::Scene {

engine::Template MakeInteriorTemplate(std::string name, std::vector<InteriorPart> parts,
                                      std::function<void(engine::GameObject& part)> decorate) {
  // The template's function holds the parts through a shared pointer, so copies of the template
  // share one unchanging list.
  auto shared = std::make_shared<const std::vector<InteriorPart>>(std::move(parts));
  return {std::move(name), [shared, decorate = std::move(decorate)](engine::GameObject& root) {
            for (const InteriorPart& part : *shared) {
              engine::GameObject& child = root.GetScene().CreateGameObject(part.name, &root.GetTransform());
              child.GetTransform().SetLocalPosition(part.localPosition);
              child.AddComponent<engine::render::MeshRenderer>(part.model.mesh, part.model.paints);
              if (decorate) decorate(child);
            }
          }};
}

}  // namespace Brindle::Scene
