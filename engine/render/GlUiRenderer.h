#pragma once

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
// it again whenever the UI marks it dirty.
class GlUiRenderer {
 public:
  // Compiles the UI program in the current context; throws RenderError on failure.
  GlUiRenderer();
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  // Draws the latest draw list onto a framebuffer of this size in pixels; leaves blending and the
  // scissor test off.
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

  GlProgram _program;
  GLint _screenSizeUniform;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _atlas = 0;
  const ui::GlyphAtlas* _uploadedAtlas = nullptr;
  int _atlasWidth = 0;
  int _atlasHeight = 0;
  std::vector<UiVertex> _vertices;
};

}  // namespace engine::render
