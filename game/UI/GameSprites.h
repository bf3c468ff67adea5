#pragma once

#include <string_view>

#include "engine/ui/SpriteShapes.h"
#include "game/UI/SpriteKind.h"

namespace engine::ui {
class Image;
}

namespace Brindle::UI {

// The game's sprite shapes, registered with a scene's UI before its screens are built.
class GameSprites {
 public:
  // Registers every shape with the UI, once: a UI that has them already is left as it is.
  static void Register(engine::ui::SpriteShapes& shapes);
  // The kind's id in these shapes; throws engine::ui::SpriteShapeError when they were not registered.
  static engine::ui::SpriteId Id(const engine::ui::SpriteShapes& shapes, SpriteKind kind);
  // Shows the kind on the image, by its scene UI's id; registers the shapes there first when the
  // scene was not built by the game scene builder (a screen built alone).
  static void Show(engine::ui::Image& image, SpriteKind kind);
  // The name the kind is registered under ("RoundedRectangle").
  static std::string_view Name(SpriteKind kind);
};

}  // namespace Brindle::UI
