/*
 * Gathers primitive pieces into one surface per paint, then joins the surfaces into a single mesh
 * with a matching list of paints.
 */
#include "game/Scene/InteriorModelComposer.h"

#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/EulerAngles.h"

namespace Brindle::Scene {

InteriorModelComposer::InteriorModelComposer(std::vector<std::shared_ptr<engine::render::Material>> paints)
    : _paints(std::move(paints)), _surfaces(_paints.size()) {}

InteriorModelComposer& InteriorModelComposer::Add(std::size_t paint, const engine::render::Mesh& piece,
                                                  const engine::Vector3& position,
                                                  const engine::Vector3& eulerDegrees) {
  if (paint >= _surfaces.size())
    throw std::out_of_range("A model piece names a paint the model does not have.");
  // The piece turns about its own origin first and moves second; in the other order it would swing
  // around the model's origin.
  const engine::Matrix4 placement = glm::translate(engine::Matrix4(1.0f), position) *
                                    glm::mat4_cast(engine::EulerToQuaternion(eulerDegrees));
  _surfaces[paint].Append(piece, placement, false);
  return *this;
}

InteriorModel InteriorModelComposer::Build() const {
  auto mesh = std::make_shared<engine::render::Mesh>();
  std::vector<std::shared_ptr<engine::render::Material>> paints;
  for (std::size_t paint = 0; paint < _surfaces.size(); ++paint) {
    // The surface and its paint are skipped together, which keeps submeshes and paints aligned:
    // with pieces on paints 0 and 2 only, paint 2 becomes entry 1.
    if (_surfaces[paint].Indices().empty()) continue;
    mesh->Append(_surfaces[paint], engine::Matrix4(1.0f), true);
    paints.push_back(_paints[paint]);
  }
  return {mesh, paints};
}

}  // namespace Brindle::Scene
