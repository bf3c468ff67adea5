/*
 * Compares each published skin name with the target object's name, which is read once in Start, so
 * a later rename goes unnoticed.
 */
#include "game/DataBinding/HaloActivityBinder.h"

namespace Brindle::DataBinding {

void HaloActivityBinder::Start() {
  _targetName = target->GetName();
  const auto current =
      skinType == Enums::SkinType::Cart ? DataContext()->CartSkinName() : DataContext()->ScannerSkinName();
  AddDisposable(current->Subscribe([this](const std::string& worn) {
    if (halo) halo->SetActive(worn == _targetName);
  }));
}

}  // namespace Brindle::DataBinding
