#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"

namespace engine::ui {
class GlyphAtlas;
class UiSystem;
}  // namespace engine::ui

namespace engine::render {

// Draws a UI system's draw list over the bound framebuffer: quads in list order, alpha-blended,
// without depth, each scissored to its clip rectangle. Keeps the glyph atlas on the GPU, uploading
// it again whenever the UI marks it dirty. The program is built from the UI's sprite shapes when
// first drawn, and again once more shapes are registered.
class GlUiRenderer {
 public:
  // Makes the buffers and the atlas texture in the current context.
  GlUiRenderer();
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  // Draws the latest draw list onto a framebuffer of this size in pixels; leaves blending and the
  // scissor test off. Throws RenderError when the program does not build (naming the shapes in its
  // log) or a quad shows a sprite id the UI did not register.
  void Draw(ui::UiSystem& ui, int width, int height);

 private:
  struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Vector4 color;
    Vector4 shape;  // glyph flag, sprite kind, aspect, edge width
    Vector4 fill;   // method, amount, origin, clockwise
  };

  void UploadAtlasWhenChanged(ui::UiSystem& ui);
  void BuildProgramWhenShapesChanged(const ui::UiSystem& ui);

  std::optional<GlProgram> _program;
  std::uint64_t _programRevision = 0;  // of the sprite shapes the program was built from
  std::size_t _programShapes = 0;
  GLint _screenSizeUniform = -1;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _atlas = 0;
  const ui::GlyphAtlas* _uploadedAtlas = nullptr;
  int _atlasWidth = 0;
  int _atlasHeight = 0;
  std::vector<UiVertex> _vertices;
};

}  // namespace engine::render
