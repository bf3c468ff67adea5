#include "game/Managers/ApplicationManager.h"

#include "game/Common/Utils/AnalyticsUtil.h"
#include "game/Common/Utils/NotificationUtil.h"

namespace Brindle::Managers {

void ApplicationManager::Awake() {
  // Reads the two values before the version check; the check keeps what was read (see the store).
  Common::Utils::AnalyticsUtil::Init(playerPrefsManager->InterstitialAdInterval()->Value(),
                                     playerPrefsManager->MasterDataName()->Value());
  Common::Utils::NotificationUtil::RefreshNotification();
  playerPrefsManager->ResetPlayerPrefsIfVersionIncorrect(appVersion);
}

}  // namespace Brindle::Managers
