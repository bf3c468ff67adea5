#pragma once

#include <string>

namespace engine::ui {
class SpriteShapes;
}

namespace engine::render {

// The UI fragment program's source for these sprite shapes: the head, one function per shape named
// after its id, a SpriteDistance that picks one by id (an id beyond them covers nothing), and the
// main part.
std::string UiFragmentSource(const ui::SpriteShapes& shapes);

}  // namespace engine::render
