/*
 * Turns a UI system's draw commands into textured triangles and draws them with one program. Each
 * Draw first brings the program and the glyph atlas up to date, then rebuilds the whole vertex
 * array on the CPU, uploads it, and issues a draw call for each run of equal clip rectangles.
 * Vertices stay in command order, which gives both the painting order and the offsets of those
 * runs. Sprite ids are checked against the shape count of the program just built, so that step has
 * to come before the vertices.
 */
#include "engine/render/GlUiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/render/GlShaders.h"
#include "engine/render/GlUiProgramSource.h"
#include "engine/render/RenderError.h"
#include "engine/ui/UiSystem.h"

namespace engine::render {

namespace {

// The shader compares these enums by value.
static_assert(static_cast<int>(ui::FillMethod::Radial360) == 2, "UiFragment lists the fill methods in order");
static_assert(static_cast<int>(ui::FillOrigin::Top) == 3, "UiFragment lists the fill origins in order");

// Must agree with the 0 given to the uAtlas sampler when the program is built.
constexpr GLenum AtlasTextureUnit = GL_TEXTURE0;
constexpr int VerticesPerQuad = 6;

struct ScissorBox {
  GLint x, y;
  GLsizei width, height;
};

// The pixels whose centres fall inside the clip rectangle.
ScissorBox ScissorFor(const ui::Rect& clip) {
  // Rounding both edges picks pixels by their centres: a clip from 10.4 to 20.6 becomes 10 to 21,
  // a width of 11, covering centres 10.5 to 20.5.
  const auto left = static_cast<GLint>(std::lround(clip.min.x));
  const auto bottom = static_cast<GLint>(std::lround(clip.min.y));
  const auto right = static_cast<GLint>(std::lround(clip.max.x));
  const auto top = static_cast<GLint>(std::lround(clip.max.y));
  // An inverted rectangle becomes an empty box, since glScissor rejects negative sizes.
  return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

}  // namespace

GlUiRenderer::GlUiRenderer() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // The vertex array records the buffer bound at this moment along with each layout. The indices
  // match the locations in the UiVertex shader.
  const auto attribute = [](GLuint index, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(UiVertex, position));
  attribute(1, 2, offsetof(UiVertex, uv));
  attribute(2, 4, offsetof(UiVertex, color));
  attribute(3, 4, offsetof(UiVertex, shape));
  attribute(4, 4, offsetof(UiVertex, fill));
  glBindVertexArray(0);

  glGenTextures(1, &_atlas);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // No mipmaps are uploaded for the atlas, so the filter must not ask for them. The texture has no
  // storage until the first upload.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlUiRenderer::~GlUiRenderer() {
  glDeleteTextures(1, &_atlas);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_vertexBuffer);
}

void GlUiRenderer::BuildProgramWhenShapesChanged(const ui::UiSystem& ui) {
  const ui::SpriteShapes& shapes = ui.Sprites();
  if (_program && _programRevision == shapes.Revision()) return;
  // Dropped before building, so after a failure there is no program and the next draw tries again
  // rather than using one made from other shapes.
  _program.reset();
  try {
    _program.emplace(shaders::UiVertex, UiFragmentSource(shapes).c_str());
  } catch (const RenderError& e) {
    std::string names;
    // The error lists every registered shape; the compile log in e.what() can narrow it down.
    for (const ui::SpriteShape& shape : shapes.All()) names += (names.empty() ? "" : ", ") + shape.name;
    throw RenderError("the UI program does not build with the sprite shapes " + names + ": " + e.what());
  }
  _programRevision = shapes.Revision();
  _programShapes = shapes.All().size();
  // Uniform locations belong to one program, so they are looked up again after each build.
  _screenSizeUniform = _program->Uniform("uScreenSize");
  // glUniform1i writes to the program in use, so this has to come first.
  _program->Use();
  glUniform1i(_program->Uniform("uAtlas"), 0);
}

void GlUiRenderer::UploadAtlasWhenChanged(ui::UiSystem& ui) {
  ui::GlyphAtlas& atlas = ui.Atlas();
  // Another scene's UI brings another atlas, clean or not.
  if (!atlas.IsDirty() && &atlas == _uploadedAtlas) return;
  glActiveTexture(AtlasTextureUnit);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  // The atlas has one byte per pixel. Under GL's default alignment of 4, a row 510 pixels wide
  // would be read as 512 bytes and the glyphs would slant.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The stored size starts at 0 by 0, so a first atlas with any pixels allocates storage here.
  if (atlas.Width() != _atlasWidth || atlas.Height() != _atlasHeight) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Pixels().data());
    _atlasWidth = atlas.Width();
    _atlasHeight = atlas.Height();
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.Width(), atlas.Height(), GL_RED, GL_UNSIGNED_BYTE,
                    atlas.Pixels().data());
  }
  atlas.ClearDirty();
  // Kept for comparing identity; the atlas is not read through this pointer.
  _uploadedAtlas = &atlas;
}

void GlUiRenderer::Draw(ui::UiSystem& ui, int width, int height) {
  const std::vector<ui::UiDrawCommand>& commands = ui.DrawList();
  if (commands.empty()) return;
  BuildProgramWhenShapesChanged(ui);
  UploadAtlasWhenChanged(ui);

  _vertices.clear();
  for (const ui::UiDrawCommand& command : commands) {
    const auto corners = command.Corners();  // lower-left, lower-right, upper-right, upper-left
    const bool glyph = command.kind == ui::UiDrawKind::Glyph;
    if (!glyph &&
        (command.sprite.index < 0 || static_cast<std::size_t>(command.sprite.index) >= _programShapes)) {
      // Thrown before blending, depth or scissor state is touched.
      throw RenderError("an image shows sprite id " + std::to_string(command.sprite.index) +
                        ", which its UI has not registered");
    }
    std::array<Vector2, 4> uvs{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    if (glyph) {
      const Vector2 topLeft = command.uvTopLeft;
      const Vector2 bottomRight = command.uvBottomRight;
      // The atlas has v growing downwards from the glyph's top, while the corners start at the
      // lower left, so the lower corners take the bottom v.
      uvs = {Vector2(topLeft.x, bottomRight.y), bottomRight, Vector2(bottomRight.x, topLeft.y), topLeft};
    }
    const Color& c = command.color;
    const Vector4 color(c.r, c.g, c.b, c.a);
    // One pixel of anti-aliased edge, in the sprite distance's units (half the quad's height).
    const float edge = command.size.y > 0 ? 2.0f / command.size.y : 0.0f;
    // A quad of 80 by 40 pixels gets aspect 2 and edge 2 / 40 = 0.05. A height of zero gets aspect
    // 1 and edge 0, which avoids the division and which the shader treats as a hard edge.
    const Vector4 shape(glyph ? 1.0f : 0.0f, static_cast<float>(command.sprite.index),
                        command.size.y > 0 ? command.size.x / command.size.y : 1.0f, edge);
    const ui::ImageFill& f = command.fill;
    // The enums travel as floats; the shader adds 0.5 and truncates to get the integers back.
    const Vector4 fill(static_cast<float>(f.method), f.amount, static_cast<float>(f.origin),
                       f.clockwise ? 1.0f : 0.0f);
    // Two triangles sharing the diagonal from corner 0 to corner 2. Every command adds exactly
    // VerticesPerQuad vertices, so command i starts at vertex 6 * i, which the draw calls below
    // rely on.
    for (const int corner : {0, 1, 2, 0, 2, 3})
      _vertices.push_back({corners[corner], uvs[corner], color, shape, fill});
  }

  _program->Use();
  glUniform2f(_screenSizeUniform, static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(AtlasTextureUnit);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(UiVertex)),
               _vertices.data(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Colour blends over the scene; alpha accumulates, so the frame stays opaque under the UI.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  // Runs of quads with the same clip rectangle share one draw call.
  std::size_t first = 0;
  // Only neighbouring commands are joined; gathering equal clips from further apart would change
  // which quad covers which.
  while (first < commands.size()) {
    std::size_t end = first + 1;
    while (end < commands.size() && commands[end].clip == commands[first].clip) ++end;
    const ScissorBox box = ScissorFor(commands[first].clip);
    glScissor(box.x, box.y, box.width, box.height);
    // With commands 2 to 4 sharing a clip, first is 2 and end is 5: drawing starts at vertex 12
    // and takes 18.
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * VerticesPerQuad),
                 static_cast<GLsizei>((end - first) * VerticesPerQuad));
    first = end;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // Depth writes go back on because a later depth clear would otherwise do nothing. Depth testing
  // and face culling stay off, so a pass that needs them must enable them itself.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine::render
