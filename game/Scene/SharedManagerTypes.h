#pragma once

// The shared managers' classes, named for the builders that take the few they use by reference.
namespace Brindle::Managers {
class ApplicationManager;
class AudioManager;
class InteriorUpdationLevelManager;
class MasterDataManager;
class PlayerPrefsManager;
class PrefabsManager;
class SkinPossessionManager;
}  // namespace Brindle::Managers

namespace Brindle::ViewModels {
class MainViewModel;
}

namespace Brindle::Behaviours {
class SwitchCartSkinBehaviour;
class SwitchScannerSkinBehaviour;
}  // namespace Brindle::Behaviours
