#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "game/Common/DataBinderBase.h"
#include "game/Enums/SkinType.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::DataBinding {

// Shows a part of a skin model as a dark silhouette of itself while the skin is not owned. The skin
// is named by the parent of the part's renderer (the model's root).
class SilhouetteMaterialBinder : public Common::DataBinderBase<Managers::PlayerPrefsManager> {
 public:
  // The share of the brightness an unowned skin keeps.
  static constexpr float SilhouetteValue = 0.1f;

  // Set by the scene author: whose owned list decides; scanners unless told otherwise.
  Enums::SkinType skinType = Enums::SkinType::Scanner;

  // The first renderer on this object or below it, inactive ones included.
  engine::render::MeshRenderer* MeshRenderer();

 protected:
  void Start() override;

 private:
  void Paint(bool owned);

  std::string _scannerName;
  std::vector<engine::Color> _initialColors;
};

}  // namespace Brindle::DataBinding
