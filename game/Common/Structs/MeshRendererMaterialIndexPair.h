#pragma once

#include <cstdint>

namespace engine::render {
class MeshRenderer;
}

namespace Brindle::Common::Structs {

// A renderer and one of its material slots. Unpacks as auto [renderer, index].
// The renderer is borrowed: valid for the frame the pair is used in.
struct MeshRendererMaterialIndexPair {
  engine::render::MeshRenderer* MeshRenderer = nullptr;
  std::int32_t MaterialIndex = 0;
};

}  // namespace Brindle::Common::Structs
