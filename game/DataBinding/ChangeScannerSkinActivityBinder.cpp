/*
 * Sets the object's active flag again at each published scene state, so any state other than
 * ChangeSkin turns it off.
 */
#include "game/DataBinding/ChangeScannerSkinActivityBinder.h"

namespace Brindle::DataBinding {

void ChangeScannerSkinActivityBinder::Start() {
  AddDisposable(DataContext()->SceneState()->Subscribe([this](Enums::SceneStateType state) {
    if (changeScannerSkin) changeScannerSkin->SetActive(state == Enums::SceneStateType::ChangeSkin);
  }));
}

}  // namespace Brindle::DataBinding
