#pragma once

#include "engine/core/Math.h"

namespace Brindle::MiniGames::Scanning {

// One palette entry: the character that stands for a colour in a text pattern, and the colour.
struct IndexColorPair {
  char Index = ' ';
  engine::Color Color;
};

}  // namespace Brindle::MiniGames::Scanning
