#include "game/Behaviours/SkinModels.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Brindle::Behaviours::SkinModels {

Instances Instantiate(engine::GameObject& parent,
                      const Managers::PrefabsManager::TemplatesByName& templates) {
  Instances instances;
  for (const auto& [name, recipe] : templates) {
    // Made at the parent's place, so the model sits where its display stands.
    engine::GameObject& model =
        parent.GetScene().Instantiate(*recipe, &parent.GetTransform(), parent.GetTransform().GetPosition(),
                                      parent.GetTransform().GetRotation());
    model.SetName(name);
    instances.emplace(name, engine::Ref(&model));
  }
  return instances;
}

void Show(const Instances& instances, const std::string& shown) {
  for (const auto& [name, model] : instances) {
    if (model) model->SetActive(name == shown);
  }
}

void MakeDisplayOnly(engine::GameObject& model) {
  engine::Scene& scene = model.GetScene();
  // Disabled at once so they leave the physics world before the deferred removal.
  for (auto* body : model.GetComponentsInChildren<engine::physics::Rigidbody>(true)) {
    body->SetEnabled(false);
    scene.Destroy(*body);
  }
  for (auto* collider : model.GetComponentsInChildren<engine::physics::Collider>(true)) {
    collider->SetEnabled(false);
    scene.Destroy(*collider);
  }
}

}  // namespace Brindle::Behaviours::SkinModels
