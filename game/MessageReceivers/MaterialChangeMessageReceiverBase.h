#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/MessageBroker.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/MessageReceivers/IMaterialChangeMessageReceiver.h"

namespace Brindle::MessageReceivers {

// Shows, in some material slots of the mesh renderer on its object, the alternative material that
// each message of type Args names; a name it does not know puts back the slots' starting materials.
template <class Args>
class MaterialChangeMessageReceiverBase : public Common::ReactiveBehaviourBase,
                                          public IMaterialChangeMessageReceiver {
 public:
  // The renderer's material slots this receiver changes; set by the scene author.
  std::vector<int> subjectMaterialIndice;
  // The materials a message may name; set by the scene author.
  std::vector<std::shared_ptr<engine::render::Material>> alternativeMaterials;

  // Replaces the alternative materials (for authoring; read when the receiver starts).
  void SetAlternativeMaterials(std::vector<std::shared_ptr<engine::render::Material>> materials) override {
    alternativeMaterials = std::move(materials);
  }

 protected:
  MaterialChangeMessageReceiverBase() = default;

  // Takes the renderer's starting materials and starts listening. Duplicate slots, slots the
  // renderer does not have and two alternatives under one name are authoring errors.
  void Start() override {
    _meshRenderer = GetComponent<engine::render::MeshRenderer>();
    if (!_meshRenderer) throw std::logic_error(DescribeProblem("has no mesh renderer on its object"));
    const auto& current = _meshRenderer->GetSharedMaterials();
    for (int slot : subjectMaterialIndice) {
      if (slot < 0 || static_cast<std::size_t>(slot) >= current.size()) {
        throw std::invalid_argument(DescribeProblem("names material slot " + std::to_string(slot) + " of " +
                                                    std::to_string(current.size())));
      }
      if (!_subjectMaterialIndiceHashSet.insert(slot).second) {
        throw std::invalid_argument(
            DescribeProblem("lists material slot " + std::to_string(slot) + " twice"));
      }
      _initialMaterialDictionary[slot] = current[static_cast<std::size_t>(slot)];
    }
    for (const auto& material : alternativeMaterials) {
      const std::string key = KeyOf(material->GetName());
      if (!_alternativeMaterialDictionary.emplace(key, material).second) {
        throw std::invalid_argument(DescribeProblem("has two alternative materials named \"" + key + "\""));
      }
    }
    AddDisposable(engine::rx::MessageBroker::Default().Receive<Args>().Subscribe(
        [this](const Args& args) { OnMaterialChange(args); }));
  }

 private:
  // A material's name without the " instance" that copies of it carry.
  static std::string KeyOf(std::string_view name) {
    constexpr std::string_view InstanceSuffix = " instance";
    if (name.ends_with(InstanceSuffix)) name.remove_suffix(InstanceSuffix.size());
    return std::string(name);
  }

  std::string DescribeProblem(const std::string& problem) const {
    return "The material receiver on \"" + GetGameObject().GetName() + "\" " + problem;
  }

  void OnMaterialChange(const Args& args) {
    if (!_meshRenderer) return;
    const auto found = _alternativeMaterialDictionary.find(args.MaterialName());
    std::vector<std::shared_ptr<engine::render::Material>> materials = _meshRenderer->GetSharedMaterials();
    for (int slot : _subjectMaterialIndiceHashSet) {
      if (static_cast<std::size_t>(slot) >= materials.size()) continue;
      materials[static_cast<std::size_t>(slot)] =
          found != _alternativeMaterialDictionary.end() ? found->second : _initialMaterialDictionary.at(slot);
    }
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
      _meshRenderer->SetSharedMaterial(slot, materials[slot]);
    }
  }

  engine::Ref<engine::render::MeshRenderer> _meshRenderer;
  std::set<int> _subjectMaterialIndiceHashSet;
  std::map<int, std::shared_ptr<engine::render::Material>> _initialMaterialDictionary;
  std::map<std::string, std::shared_ptr<engine::render::Material>, std::less<>>
      _alternativeMaterialDictionary;
};

}  // namespace Brindle::MessageReceivers
