/*
 * Forwards each scanner skin name published by the player's preferences to the scanner display,
 * skipping it when the display reference is empty.
 */
#include "game/DataBinding/ScannerActivityBinder.h"

namespace Brindle::DataBinding {

void ScannerActivityBinder::Start() {
  AddDisposable(DataContext()->ScannerSkinName()->Subscribe(
      [display = switchScannerSkinBehaviour.AsRef()](const std::string& name) {
        if (display) display->ScannerName()->SetValue(name);
      }));
}

}  // namespace Brindle::DataBinding
