#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediation.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/store/KeyValueStore.h"
#include "game/Common/Utils/StaticService.h"
#include "game/Managers/AdManager.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "support/TempDir.h"

namespace adtest {

// A headless scene with the advertising manager wired to the player state store, a sound source and
// an application flow, talking to the advertising service the test provides. The flow is a stand-in
// on an inactive object: it never wakes, so its scene state stays Title.
class AdScene {
 public:
  static constexpr float FrameTime = 1.0f / 20;

  explicit AdScene(engine::services::AdMediation& ads);
  ~AdScene();
  AdScene(const AdScene&) = delete;
  AdScene& operator=(const AdScene&) = delete;

  // Runs one frame, then frames until at least seconds of game time have passed since the call.
  void Frame() { scene.Frame(FrameTime); }
  void RunGameSeconds(float seconds);
  float GameTime() const { return scene.GetTime().time(); }

  // Each logged analytics event as its outbox line shows it, without the seq and game time.
  std::vector<std::string> Logged() const;

  testsupport::TempDir directory;
  engine::services::FakeAnalytics analytics;
  Brindle::Common::Utils::StaticService<engine::services::Analytics>::Binding analyticsBinding{analytics};
  std::unique_ptr<engine::store::KeyValueStore> store;
  engine::Scene scene;
  Brindle::Managers::PlayerPrefsManager* prefs = nullptr;
  Brindle::Managers::AudioManager* audio = nullptr;
  engine::audio::AudioSource* source = nullptr;
  Brindle::Managers::ApplicationManager* flow = nullptr;
  Brindle::Managers::AdManager* adManager = nullptr;
};

}  // namespace adtest
