#include "game/MiniGames/MiniGameDependencyInjector.h"

#include "game/MiniGames/MiniGameManagerBase.h"

namespace Brindle::MiniGames {

void MiniGameDependencyInjector::Awake() {
  MiniGameManagerBase::SetSharedManagers(masterDataManager.Get(), audioManager.Get(),
                                         applicationManager.Get());
}

void MiniGameDependencyInjector::OnDestroy() {
  // The next scene's injector sets its own; none of this scene's managers may be reached after it.
  MiniGameManagerBase::SetSharedManagers(nullptr, nullptr, nullptr);
  ReactiveBehaviourBase::OnDestroy();
}

}  // namespace Brindle::MiniGames
