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

class MeshRenderer;

// A string drawn in the world in DejaVu Sans, through its object's MeshRenderer (added when
// missing) as a blended, shadowless surface. The glyphs lie in the local XY plane (x right,
// y up) and face local -Z, so a camera in front of the text looking along +Z reads it. The
// alignment places the block around the object's origin; lines break only at '\n'. With an
// outline, the mesh has two submeshes, the outline's quads first and the glyphs' second, so the
// outline is drawn behind the glyphs (blended draws of one object keep submesh order).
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
  // Sets the colour the glyphs are tinted with; its alpha fades the whole text, outline included.
  void SetColor(const Color& color);
  ui::Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(ui::Alignment alignment);
  ui::FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(ui::FontStyle style);
  Color GetOutlineColor() const { return _outlineColor; }
  // Sets the outline's colour; the text colour's alpha fades it too.
  void SetOutlineColor(const Color& color);
  float GetOutlineWidth() const { return _outlineWidth; }
  // Sets the outline's thickness around each glyph in world units; 0 (the default) draws none.
  // It is drawn to the nearest glyph pixel, at least one and at most a quarter of the em.
  void SetOutlineWidth(float width);

  // Lays the text out again now if it or its settings changed since the last build.
  void Refresh();
  // The glyph quads of the last build, in local space; empty for empty text.
  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  // The glyph (and outline) coverage of the last build: white, alpha the coverage.
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  // How many glyph quads the last build made, outline quads not counted.
  std::size_t GlyphCount() const { return _glyphCount; }
  // Whether the last build drew an outline, as the mesh's first submesh.
  bool HasOutline() const { return _hasOutline; }

 protected:
  void Awake() override;
  void LateUpdate() override { Refresh(); }

 private:
  void Rebuild();
  void AssignMaterials(MeshRenderer& renderer) const;

  std::string _text;
  float _fontSize = 1;
  ui::Alignment _alignment = ui::Alignment::MiddleCenter;
  ui::FontStyle _fontStyle = ui::FontStyle::Regular;
  Color _outlineColor{0, 0, 0, 1};
  float _outlineWidth = 0;
  bool _dirty = true;
  bool _hasOutline = false;
  std::size_t _glyphCount = 0;
  std::shared_ptr<ui::FontLibrary> _fonts;
  std::shared_ptr<Texture> _texture;
  std::shared_ptr<Material> _material;
  std::shared_ptr<Material> _outlineMaterial;
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine::render
