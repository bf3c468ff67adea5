/*
 * Repaints the renderer's materials whenever the player's list of owned skins is published. Start
 * records the skin name and the original colours, and Paint derives every colour from those
 * records.
 */
#include "game/DataBinding/SilhouetteMaterialBinder.h"

#include "engine/render/ColorHsv.h"
#include "game/Managers/SkinPossessionManager.h"

namespace Brindle::DataBinding {

engine::render::MeshRenderer* SilhouetteMaterialBinder::MeshRenderer() {
  return Lazy<engine::Ref<engine::render::MeshRenderer>>(
             "MeshRenderer",
             [this] { return engine::Ref(GetComponentInChildren<engine::render::MeshRenderer>(true)); })
      .Get();
}

void SilhouetteMaterialBinder::Start() {
  engine::render::MeshRenderer& renderer = *MeshRenderer();
  const engine::Transform* model = renderer.GetTransform().GetParent();
  // A renderer without a parent leaves the name empty instead of failing.
  _scannerName = model ? model->GetGameObject().GetName() : std::string();
  // The colours must be recorded before subscribing: Paint stops at the end of this list, so with
  // an empty one it would change nothing.
  for (const auto& material : renderer.GetMaterials()) _initialColors.push_back(material->GetColor());
  const auto ownedList = skinType == Enums::SkinType::Cart ? DataContext()->AcquiredCartSkinNames()
                                                           : DataContext()->AcquiredScannerSkinNames();
  AddDisposable(ownedList->Subscribe([this](const std::string& stored) {
    Paint(Managers::SkinPossessionManager::Split(stored).contains(_scannerName));
  }));
}

void SilhouetteMaterialBinder::Paint(bool owned) {
  const auto& materials = MeshRenderer()->GetMaterials();
  for (std::size_t slot = 0; slot < materials.size() && slot < _initialColors.size(); ++slot) {
    // Starting from the recorded colour keeps repeated paints from adding up: a brightness of 0.8
    // becomes 0.08 each time, not 0.008 on the second, and returns to 0.8 once owned.
    const engine::Color initial = _initialColors[slot];
    engine::render::Hsv hsv = engine::render::RGBToHSV(initial);
    if (!owned) hsv.v *= SilhouetteValue;
    engine::Color painted = engine::render::HSVToRGB(hsv.h, hsv.s, hsv.v);
    // The conversion back from hue, saturation and value is given no alpha, so the original one is
    // restored.
    painted.a = initial.a;
    materials[slot]->SetColor(painted);
  }
}

}  // namespace Brindle::DataBinding
