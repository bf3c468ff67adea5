#pragma once

namespace Brindle::UI {

// The game's procedural sprites. None fills the whole rectangle (the UI's plain sprite); the others
// are the shapes GameSprites registers.
enum class SpriteKind { None, RoundedRectangle, Circle, Ring, Star, Heart, Arrow, Check, Coin, Person };

}  // namespace Brindle::UI
