/*
 * Builds a small scene in which an ad manager runs against a store in a temporary directory, and
 * steps it by fixed frames. The constructor gives the scene its services first, then creates and
 * wires the components; the raw pointers kept as members stay usable until the destructor takes
 * the objects down.
 */
#include "AdScene.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsEventJson.h"

namespace adtest {

AdScene::AdScene(engine::services::AdMediation& ads)
    : store(engine::store::KeyValueStore::Open(directory.Path() / "player.db")) {
  scene.Provide(*store);
  scene.Provide<engine::services::AdMediation>(ads);
  engine::GameObject& managers = scene.CreateGameObject("Managers");
  // A stand-in for the flow, whose scene state the ad manager reads; it never wakes, so it is made
  // outside the checked build and needs no wiring.
  engine::GameObject& flowObject = scene.CreateGameObject("ApplicationManager", &managers.GetTransform());
  flowObject.SetActive(false);
  flow = &flowObject.AddComponent<Brindle::Managers::ApplicationManager>();
  scene.BuildDeferred([&] {
    prefs = &managers.AddComponent<Brindle::Managers::PlayerPrefsManager>();
    auto& masterData = managers.AddComponent<Brindle::Managers::MasterDataManager>();
    prefs->masterDataManager = masterData;
    masterData.playerPrefsManager = prefs;
    audio = &managers.AddComponent<Brindle::Managers::AudioManager>();
    source = &managers.AddComponent<engine::audio::AudioSource>();
    audio->audioSource = source;
    adManager = &scene.CreateGameObject("AdManager", &managers.GetTransform())
                     .AddComponent<Brindle::Managers::AdManager>();
    adManager->playerPrefsManager = prefs;
    adManager->applicationManager = flow;
    adManager->audioManager = audio;
  });
  // prefs is assigned inside the build callback, so these writes have to follow it.
  prefs->InterstitialAdInterval()->SetValue(10);
  prefs->StageCount()->SetValue(3);
}

AdScene::~AdScene() {
  // This runs before any member is destroyed, so the components go while the store and the
  // analytics binding still exist.
  scene.DestroyAllNow();
}

void AdScene::RunGameSeconds(float seconds) {
  // With no game time passing, the loop below would never reach its end.
  if (scene.GetTime().timeScale() <= 0) throw std::logic_error("game time stands still");
  const float end = GameTime() + seconds;
  // At time scale 1 a request for 0.12 seconds runs three frames of 0.05, and a request for 0
  // still runs one.
  do {
    Frame();
  } while (GameTime() < end);
}

std::vector<std::string> AdScene::Logged() const {
  std::vector<std::string> lines;
  for (const auto& event : analytics.Events()) {
    // The ordered type keeps fields in the order they are added, so tests can compare whole lines
    // as text.
    nlohmann::ordered_json line;
    engine::services::AppendEventFields(line, event);
    lines.push_back(line.dump());
  }
  return lines;
}

}  // namespace adtest
