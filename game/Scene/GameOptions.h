#pragma once

#include <optional>

namespace Brindle::Scene {

// The game's own options from the command line, beside the engine's.
struct GameOptions {
  // A bot plays through the input layer (--autoplay), and each stage is printed as it ends.
  bool autoplay = false;
  // With autoplay: the run ends once this many stages were left through their result (--stages).
  std::optional<int> stages;
};

}  // namespace Brindle::Scene
