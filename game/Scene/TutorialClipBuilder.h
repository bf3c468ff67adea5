#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Views/InGameView.h"

namespace Brindle::Scene {

// The checkout's help button and the tutorial video panel it opens: a dimmed screen with a card
// that plays the clip of a hand turning an item until its barcode shows, and the button that
// closes it.
class TutorialClipBuilder {
 public:
  // The clip's words for each of its steps.
  struct Captions {
    std::string turn;
    std::string hold;
    std::string scanned;
  };

  // Builds both on the in-game screen and hands the panel and its player to the view.
  static void Build(engine::Scene& scene, engine::GameObject& screen, Views::InGameView& view,
                    const Captions& captions);
};

}  // namespace Brindle::Scene
