#include "engine/render/GlUiProgramSource.h"

#include "engine/render/GlShaders.h"
#include "engine/ui/SpriteShapes.h"

namespace engine::render {

std::string UiFragmentSource(const ui::SpriteShapes& shapes) {
  std::string source = shaders::UiFragmentHead;
  std::string choice;
  for (std::size_t id = 0; id < shapes.All().size(); ++id) {
    const ui::SpriteShape& shape = shapes.All()[id];
    const std::string function = "SpriteShape" + std::to_string(id);
    // The name in a comment, so a compile error in a game's shape can be traced to it.
    source += "\n// " + shape.name + "\nfloat " + function + "(vec2 p, float aspect) {\n" +
              shape.glslDistance + "\n}\n";
    choice += "  if (id == " + std::to_string(id) + ") return " + function + "(p, aspect);\n";
  }
  source += "\nfloat SpriteDistance(int id, vec2 uv, float aspect) {\n  vec2 p = (uv - vec2(0.5)) * 2.0;\n" +
            choice + "  return 1.0;\n}\n";
  return source + shaders::UiFragmentMain;
}

}  // namespace engine::render
