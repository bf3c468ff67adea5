#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/Scene/InteriorModel.h"

namespace Brindle::Scene {

// Assembles a low-poly model from primitive pieces, merged into one mesh with one submesh per paint,
// so a whole model draws through one renderer.
class InteriorModelComposer {
 public:
  // A composer for pieces painted with these materials, by index.
  explicit InteriorModelComposer(std::vector<std::shared_ptr<engine::render::Material>> paints);

  // Adds a piece painted with paints[paint], placed and turned within the model.
  InteriorModelComposer& Add(std::size_t paint, const engine::render::Mesh& piece,
                             const engine::Vector3& position,
                             const engine::Vector3& eulerDegrees = {0, 0, 0});
  // The model so far. Paints without pieces are dropped, so submesh i keeps matching paint i only
  // when every paint has a piece.
  InteriorModel Build() const;

 private:
  std::vector<std::shared_ptr<engine::render::Material>> _paints;
  std::vector<engine::render::Mesh> _surfaces;
};

}  // namespace Brindle::Scene
