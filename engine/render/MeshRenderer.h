#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::render {

// Draws a mesh at its object's transform; submesh i uses material slot i (the last slot when
// there are fewer slots than submeshes). Slots hold shared materials; GetMaterials gives the
// renderer its own copies first, so painting them changes this renderer only.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials);

  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

  // The materials as assigned, possibly shared with other renderers.
  const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
  // The first slot's shared material, or none.
  std::shared_ptr<Material> GetSharedMaterial() const;
  // Assigns a shared material to a slot, growing the slot list as needed.
  void SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material);
  // This renderer's own materials: shared slots are replaced by copies on first call.
  const std::vector<std::shared_ptr<Material>>& GetMaterials();
  // The first slot's own material, or none when there are no slots.
  std::shared_ptr<Material> GetMaterial();
  // Gives the renderer a material as its own for a slot, growing the slot list as needed.
  void SetMaterial(std::size_t slot, std::shared_ptr<Material> material);
  // The material drawn for a submesh, or none.
  const Material* MaterialForSubmesh(std::size_t submesh) const;

  bool CastsShadows() const { return _castsShadows; }
  void SetCastsShadows(bool casts) { _castsShadows = casts; }

 private:
  void Assign(std::size_t slot, std::shared_ptr<Material> material, bool owned);

  std::shared_ptr<Mesh> _mesh;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _owned;
  bool _castsShadows = true;
};

}  // namespace engine::render
