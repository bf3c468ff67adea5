/*
 * Binds the play screen to two sources: the scene state shows or hides this object, and the two
 * cube counts are joined into one text such as "3 / 90". Both subscriptions are handed to
 * AddDisposable, which ties them to this view.
 */
#include "game/MiniGames/Gathering/GatheringHudView.h"

#include "engine/rx/CombineLatest.h"
#include "game/UI/NumberFormat.h"

namespace Brindle::MiniGames::Gathering {

void GatheringHudView::Start() {
  AddDisposable(applicationManager->SceneState()->Subscribe([this](Enums::SceneStateType state) {
    GetGameObject().SetActive(state == Enums::SceneStateType::InGame);
  }));
  AddDisposable(engine::rx::CombineLatest(manager->GoaledCount()->AsObservable(),
                                          manager->SpawnedCount()->AsObservable(),
                                          [](std::int32_t goaled, std::int32_t spawned) {
                                            return UI::NumberFormat::Thousands(goaled) + " / " +
                                                   UI::NumberFormat::Thousands(spawned);
                                          })
                    .Subscribe([text = countText.AsRef()](const std::string& count) {
                      // The text is held by a checked reference, so a late count is ignored once
                      // it is gone.
                      if (text) text->SetText(count);
                    }));
}

}  // namespace Brindle::MiniGames::Gathering
