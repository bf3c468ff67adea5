#pragma once

#include <cstdint>
#include <vector>

namespace engine::render {
class Mesh;
}

namespace Brindle::Common::Structs {

// A mesh and the material slots of it that a change applies to. Unpacks as auto [mesh, indices].
// The mesh is borrowed: valid for the frame the pair is used in.
struct MeshMaterialIndicePair {
  engine::render::Mesh* Mesh = nullptr;
  std::vector<std::int32_t> MaterialIndice;
};

}  // namespace Brindle::Common::Structs
