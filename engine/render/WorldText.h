#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/FontStyle.h"

namespace engine::ui {
class FontLibrary;
}

namespace engine::render {

// A string drawn in the world in DejaVu Sans, through its object's MeshRenderer (added when
// missing) as a blended, shadowless surface. The glyphs lie in the local XY plane (x right,
// y up) and face local -Z, so a camera in front of the text looking along +Z reads it. The
// alignment places the block around the object's origin; lines break only at '\n'.
class WorldText : public Component {
 public:
  // Glyphs are rendered at this many pixels per em, whatever their world size.
  static constexpr int GlyphPixels = 64;

  WorldText();
  ~WorldText() override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  float GetFontSize() const { return _fontSize; }
  // Sets the height of a line in world units; values below 0.001 are raised to it.
  void SetFontSize(float size);
  Color GetColor() const { return _material->GetColor(); }
  // Sets the colour the glyphs are tinted with; its alpha fades the whole text.
  void SetColor(const Color& color) { _material->SetColor(color); }
  ui::Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(ui::Alignment alignment);
  ui::FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(ui::FontStyle style);

  // Lays the text out again now if it or its settings changed since the last build.
  void Refresh();
  // The glyph quads of the last build, in local space; empty for empty text.
  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  // The glyph coverage of the last build: white, alpha the coverage.
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  // How many glyph quads the last build made.
  std::size_t GlyphCount() const { return _mesh->Indices().size() / 6; }

 protected:
  void Awake() override;
  void LateUpdate() override { Refresh(); }

 private:
  void Rebuild();

  std::string _text;
  float _fontSize = 1;
  ui::Alignment _alignment = ui::Alignment::MiddleCenter;
  ui::FontStyle _fontStyle = ui::FontStyle::Regular;
  bool _dirty = true;
  std::shared_ptr<ui::FontLibrary> _fonts;
  std::shared_ptr<Material> _material;
  std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<Texture> _texture;
};

}  // namespace engine::render
