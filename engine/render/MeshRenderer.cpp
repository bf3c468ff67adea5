/*
 * Keeps the material slots and a parallel list of flags telling which slots hold this renderer's
 * own material. Both setters go through Assign, which keeps the two lists equally long.
 * GetMaterials uses the flags to copy what is still shared.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine::render {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials)
    : _mesh(std::move(mesh)), _materials(std::move(materials)), _owned(_materials.size(), false) {}

std::shared_ptr<Material> MeshRenderer::GetSharedMaterial() const {
  return _materials.empty() ? nullptr : _materials.front();
}

void MeshRenderer::SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material) {
  Assign(slot, std::move(material), false);
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::GetMaterials() {
  for (std::size_t slot = 0; slot < _materials.size(); ++slot) {
    // Skipping owned slots keeps earlier edits and returns the same objects on repeated calls;
    // empty slots have nothing to copy.
    if (_owned[slot] || !_materials[slot]) continue;
    _materials[slot] = std::make_shared<Material>(*_materials[slot]);
    _owned[slot] = true;
  }
  return _materials;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
  const auto& own = GetMaterials();
  return own.empty() ? nullptr : own.front();
}

void MeshRenderer::SetMaterial(std::size_t slot, std::shared_ptr<Material> material) {
  Assign(slot, std::move(material), true);
}

const Material* MeshRenderer::MaterialForSubmesh(std::size_t submesh) const {
  if (_materials.empty()) return nullptr;
  // With two slots, submesh 5 gets slot 1. The result is null if that slot is empty.
  return _materials[std::min(submesh, _materials.size() - 1)].get();
}

void MeshRenderer::Assign(std::size_t slot, std::shared_ptr<Material> material, bool owned) {
  // Assigning slot 3 of a one-slot list leaves slots 1 and 2 null and unowned.
  if (slot >= _materials.size()) {
    _materials.resize(slot + 1);
    _owned.resize(slot + 1, false);
  }
  _materials[slot] = std::move(material);
  _owned[slot] = owned;
}

}  // namespace engine::render
