#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Managers/AudioManager.h"
#include "game/MiniGames/Continue/LosableMiniGameManagerBase.h"

namespace Brindle::Scene {

// The parts every mini-game played on lives shows: the three hearts at the upper left, and the continue
// panel over the whole screen (hidden until the last life is lost) with its round gauge, the seconds
// left, what continuing costs, the continue button ("ContinueButton") and the decline button
// ("NoThanksButton"). Builds them into a mini-game's own canvas and wires them to its manager.
class ContinuePanelBuilder {
 public:
  // Builds the hearts into canvas and the panel into a canvas of its own beside it (under the same
  // parent, drawn over the overlay's praise words), and sets the manager's hearts and offer. The
  // buttons play the button sound of audio, when given.
  static void Build(engine::Scene& scene, engine::GameObject& canvas,
                    MiniGames::Continue::LosableMiniGameManagerBase& manager,
                    const engine::Ref<Managers::AudioManager>& audio);
};

}  // namespace Brindle::Scene
