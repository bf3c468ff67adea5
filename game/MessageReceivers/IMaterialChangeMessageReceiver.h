#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace Brindle::MessageReceivers {

// A receiver whose alternative materials authoring tools can replace.
class IMaterialChangeMessageReceiver {
 public:
  virtual ~IMaterialChangeMessageReceiver() = default;

  // Replaces the materials that a message may name.
  virtual void SetAlternativeMaterials(std::vector<std::shared_ptr<engine::render::Material>> materials) = 0;
};

}  // namespace Brindle::MessageReceivers
