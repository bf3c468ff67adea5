/*
 * Creates the managers as child objects of one root and connects them through plain pointers. The
 * prefab lists are filled first, because the skin names taken from them limit what the master data
 * may name. The managers that refer to each other are all made before the first of those
 * references is set, so none is copied while still null. GameManagers only points at the
 * components and owns none of them.
 */
#include "game/Scene/ManagersBuilder.h"

#include "engine/audio/AudioSource.h"
#include "game/Automation/StageReporter.h"
#include "game/Common/Utils/AnalyticsUtil.h"
#include "game/DataBinding/SkinBinder.h"
#include "game/Scene/GoodsTemplates.h"
#include "game/Scene/SkinTemplates.h"
#include "game/Scene/SoundEffects.h"
#include "game/Scene/StoreBuilder.h"
#include "game/Schemas/MasterDataLoader.h"
#include "game/Schemas/SkinTemplateNames.h"

namespace Brindle::Scene {

namespace {
// Makes a child object with one component and returns the component, not the object; callers that
// need the object ask the component for it.
template <class T>
T& Make(engine::Scene& scene, engine::GameObject& root, const char* name) {
  return scene.CreateGameObject(name, &root.GetTransform()).AddComponent<T>();
}
}  // namespace

GameManagers ManagersBuilder::Build(engine::Scene& scene, const std::filesystem::path& dataDirectory,
                                    const std::string& appVersion) {
  engine::GameObject& root = scene.CreateGameObject("Managers");
  GameManagers m;
  m.prefabs = &Make<Managers::PrefabsManager>(scene, root, "PrefabsManager");
  // These lists must be filled before the master data loads, since the allowed skin names are read
  // from the scanner and cart prefabs below.
  m.prefabs->itemPrefabs = GoodsTemplates::Build();
  m.prefabs->scannerPrefabs = SkinTemplates::Scanners();
  m.prefabs->cartPrefabs = SkinTemplates::Carts();

  m.audio = &Make<Managers::AudioManager>(scene, root, "AudioManager");
  // The audio source sits on the audio manager's own object, next to the manager that points to
  // it.
  m.audio->audioSource = &m.audio->GetGameObject().AddComponent<engine::audio::AudioSource>();
  SoundEffects::Assign(*m.audio);

  m.masterData = &Make<Managers::MasterDataManager>(scene, root, "MasterDataManager");
  m.playerPrefs = &Make<Managers::PlayerPrefsManager>(scene, root, "PlayerPrefsManager");
  m.interior = &Make<Managers::InteriorUpdationLevelManager>(scene, root, "InteriorUpdationLevelManager");
  m.skins = &Make<Managers::SkinPossessionManager>(scene, root, "SkinPossessionManager");
  m.rewards = &Make<Providers::RewardInfoProvider>(scene, root, "RewardInfoProvider");
  m.application = &Make<Managers::ApplicationManager>(scene, root, "ApplicationManager");

  // The tables may only reward skins that have a template.
  const auto skinNames = Schemas::SkinTemplateNames::Of(m.prefabs->scannerPrefabs, m.prefabs->cartPrefabs);
  // ... and name only decorations, shelves and materials the store has.
  const auto interiorNames = StoreBuilder::TemplateNames();
  // The interior names are passed by address and live only until Build returns. When the tables
  // are faulty, the exception leaves Build here, before any of the references below are set.
  m.masterData->masterDataGroups = Schemas::MasterDataLoader::Load(dataDirectory, skinNames, &interiorNames);
  // The master data and player prefs managers point at each other, so neither could be fully wired
  // at its creation.
  m.masterData->playerPrefsManager = m.playerPrefs;
  m.playerPrefs->masterDataManager = m.masterData;
  m.playerPrefs->skinTemplateNames = skinNames;
  m.interior->playerPrefsManager = m.playerPrefs;
  m.interior->masterDataManager = m.masterData;
  // The callbacks are matched by position: wallpaper, decor, goods. Swapped entries would report
  // one track's upgrades as another's.
  m.interior->analytics = {Common::Utils::AnalyticsUtil::UpdateWallpaper,
                           Common::Utils::AnalyticsUtil::UpdateDecor,
                           Common::Utils::AnalyticsUtil::UpdateGoods};
  m.skins->masterDataManager = m.masterData;
  m.skins->playerPrefsManager = m.playerPrefs;
  m.rewards->masterDataManager = m.masterData;
  m.rewards->playerPrefsManager = m.playerPrefs;
  m.rewards->skinPossessionManager = m.skins;
  m.application->playerPrefsManager = m.playerPrefs;
  m.application->masterDataManager = m.masterData;
  m.application->interiorUpdationLevelManager = m.interior;
  m.application->audioManager = m.audio;
  m.application->rewardInfoProvider = m.rewards;
  m.application->appVersion = appVersion;

  // Needs the application manager's pointer, while none of the managers above points back to it,
  // so it can be made and wired in one go.
  m.ads = &Make<Managers::AdManager>(scene, root, "AdManager");
  m.ads->playerPrefsManager = m.playerPrefs;
  m.ads->applicationManager = m.application;
  m.ads->audioManager = m.audio;

  m.injector = &Make<MiniGames::MiniGameDependencyInjector>(scene, root, "MiniGameDependencyInjector");
  m.injector->masterDataManager = m.masterData;
  m.injector->audioManager = m.audio;
  m.injector->applicationManager = m.application;

  // The stand is an object of its own and not a child of "Managers". The two skin displays are
  // children of it, while the binder that drives them sits on the stand itself.
  engine::GameObject& stand = scene.CreateGameObject("Reward Skin Stand");
  m.rewardScannerSkin = &Make<Behaviours::SwitchScannerSkinBehaviour>(scene, stand, "Reward Scanner Skin");
  m.rewardScannerSkin->prefabsManager = m.prefabs;
  m.rewardCartSkin = &Make<Behaviours::SwitchCartSkinBehaviour>(scene, stand, "Reward Cart Skin");
  m.rewardCartSkin->prefabsManager = m.prefabs;
  auto& skinBinder = stand.AddComponent<DataBinding::SkinBinder>();
  skinBinder.masterDataManager = m.masterData;
  skinBinder.skinPossessionManager = m.skins;
  skinBinder.switchScannerSkinBehaviour = m.rewardScannerSkin;
  skinBinder.switchCartSkinBehaviour = m.rewardCartSkin;

  // Has to come after the stand: it copies the two skin display pointers, which are null in m
  // until then.
  m.mainViewModel = &Make<ViewModels::MainViewModel>(scene, root, "MainViewModel");
  m.mainViewModel->applicationManager = m.application;
  m.mainViewModel->playerPrefsManager = m.playerPrefs;
  m.mainViewModel->skinPossessionManager = m.skins;
  m.mainViewModel->interiorUpdationLevelManager = m.interior;
  m.mainViewModel->rewardInfoProvider = m.rewards;
  m.mainViewModel->rewardScannerSkin = m.rewardScannerSkin;
  m.mainViewModel->rewardCartSkin = m.rewardCartSkin;

  // Comes last and only reads from the wiring: it is given three managers, and none of them is
  // given the reporter.
  auto& reporter = Make<Automation::StageReporter>(scene, root, "StageReporter");
  m.reporter = &reporter;
  reporter.applicationManager = m.application;
  reporter.playerPrefsManager = m.playerPrefs;
  reporter.masterDataManager = m.masterData;
  return m;
}

}  // namespace Brindle::Scene
