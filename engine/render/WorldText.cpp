#include "engine/render/WorldText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/FontError.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"

namespace engine::render {

namespace {

constexpr float MinFontSize = 0.001f;
constexpr int MaxOutlinePixels = WorldText::GlyphPixels / 4;
const Vector3 TextNormal{0, 0, -1};

// One FreeType library for every live text; opened by the first, closed with the last.
std::shared_ptr<ui::FontLibrary> SharedFonts() {
  static std::weak_ptr<ui::FontLibrary> shared;
  std::shared_ptr<ui::FontLibrary> fonts = shared.lock();
  if (!fonts) {
    fonts = std::make_shared<ui::FontLibrary>();
    shared = fonts;
  }
  return fonts;
}

// The glyphs of a layout as rendered into one atlas, and their outlines when asked for; either
// list is cut short when the atlas is full at its largest.
struct RenderedGlyphs {
  std::vector<const ui::CachedGlyph*> fill;
  std::vector<const ui::CachedGlyph*> outline;
};

// Renders a pass of the layout's glyphs into the cache; false when one did not fit.
bool RenderPass(ui::FontFace& face, ui::FontStyle style, const ui::TextLayout& layout, int outlinePixels,
                ui::GlyphCache& glyphs, std::vector<const ui::CachedGlyph*>& rendered) {
  for (const ui::PlacedGlyph& placed : layout.glyphs) {
    const ui::CachedGlyph* glyph =
        glyphs.Get(face, {style, placed.glyph, WorldText::GlyphPixels, outlinePixels});
    if (!glyph) return false;
    rendered.push_back(glyph);
  }
  return true;
}

// Renders the glyphs (and outlines, with outlinePixels > 0), growing the atlas until all fit or
// it cannot grow.
RenderedGlyphs RenderGlyphs(ui::FontFace& face, ui::FontStyle style, const ui::TextLayout& layout,
                            int outlinePixels, ui::GlyphCache& glyphs) {
  for (;;) {
    RenderedGlyphs rendered;
    const bool complete =
        RenderPass(face, style, layout, 0, glyphs, rendered.fill) &&
        (outlinePixels == 0 || RenderPass(face, style, layout, outlinePixels, glyphs, rendered.outline));
    if (complete || !glyphs.CanGrow()) return rendered;
    glyphs.Grow();
  }
}

// White pixels whose alpha is the atlas coverage, for the atlas rows in use.
std::shared_ptr<Texture> CoverageTexture(const ui::GlyphAtlas& atlas, int rows) {
  auto texture = std::make_shared<Texture>(atlas.Width(), rows);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(atlas.Width()) * rows * 4, 255);
  for (std::size_t i = 0; i < pixels.size() / 4; ++i) pixels[i * 4 + 3] = atlas.Pixels()[i];
  texture->SetPixels(std::move(pixels));
  return texture;
}

// Adds one glyph's quad, unless it has no pixels: pen origin and bearing in layout units, texture
// coordinates from its region of an atlas (or the rows of it in use) of the size in pixels.
bool AddGlyphQuad(MeshBuilder& builder, const Vector2& origin, const ui::CachedGlyph& glyph,
                  float unitsPerPixel, const Vector2& atlasSize) {
  const ui::AtlasRegion& region = glyph.region;
  if (region.width == 0 || region.height == 0) return false;
  const float left = origin.x + static_cast<float>(glyph.left) * unitsPerPixel;
  const float top = origin.y + static_cast<float>(glyph.top) * unitsPerPixel;
  const float right = left + static_cast<float>(region.width) * unitsPerPixel;
  const float bottom = top - static_cast<float>(region.height) * unitsPerPixel;
  // Atlas rows run top down from region.y; texture row r is atlas row r.
  const float u0 = static_cast<float>(region.x) / atlasSize.x;
  const float u1 = static_cast<float>(region.x + region.width) / atlasSize.x;
  const float vTop = static_cast<float>(region.y) / atlasSize.y;
  const float vBottom = static_cast<float>(region.y + region.height) / atlasSize.y;
  const std::uint32_t bottomLeft = builder.AddVertex({left, bottom, 0}, TextNormal, {u0, vBottom});
  const std::uint32_t topLeft = builder.AddVertex({left, top, 0}, TextNormal, {u0, vTop});
  const std::uint32_t topRight = builder.AddVertex({right, top, 0}, TextNormal, {u1, vTop});
  const std::uint32_t bottomRight = builder.AddVertex({right, bottom, 0}, TextNormal, {u1, vBottom});
  // Clockwise seen from -Z: the renderer's front-face winding for a face looking at -Z.
  builder.AddTriangle(bottomLeft, topLeft, topRight);
  builder.AddTriangle(bottomLeft, topRight, bottomRight);
  return true;
}

std::shared_ptr<Material> GlyphMaterial(const char* name, const Color& color,
                                        const std::shared_ptr<Texture>& texture) {
  auto material = std::make_shared<Material>(name, color);
  material->SetBlendsTextureAlpha(true);
  material->SetTexture(texture);
  return material;
}

}  // namespace

WorldText::WorldText()
    : _texture(std::make_shared<Texture>(1, 1, Color{1, 1, 1, 0})),
      _material(GlyphMaterial("WorldText", {1, 1, 1, 1}, _texture)),
      _outlineMaterial(GlyphMaterial("WorldText outline", _outlineColor, _texture)),
      _mesh(std::make_shared<Mesh>()) {}

WorldText::~WorldText() = default;

void WorldText::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _dirty = true;
}

void WorldText::SetFontSize(float size) {
  _fontSize = std::max(size, MinFontSize);
  _dirty = true;
}

void WorldText::SetAlignment(ui::Alignment alignment) {
  _alignment = alignment;
  _dirty = true;
}

void WorldText::SetFontStyle(ui::FontStyle style) {
  _fontStyle = style;
  _dirty = true;
}

void WorldText::SetColor(const Color& color) {
  _material->SetColor(color);
  SetOutlineColor(_outlineColor);
}

void WorldText::SetOutlineColor(const Color& color) {
  _outlineColor = color;
  const Color text = _material->GetColor();
  _outlineMaterial->SetColor({color.r, color.g, color.b, color.a * text.a});
}

void WorldText::SetOutlineWidth(float width) {
  _outlineWidth = std::max(width, 0.0f);
  _dirty = true;
}

void WorldText::Refresh() {
  if (_dirty) Rebuild();
}

void WorldText::Awake() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = &GetGameObject().AddComponent<MeshRenderer>();
  renderer->SetCastsShadows(false);
  Refresh();
  AssignMaterials(*renderer);
  renderer->SetMesh(_mesh);
}

void WorldText::AssignMaterials(MeshRenderer& renderer) const {
  if (_hasOutline) renderer.SetMaterial(0, _outlineMaterial);
  renderer.SetMaterial(_hasOutline ? 1 : 0, _material);
}

void WorldText::Rebuild() {
  _dirty = false;
  MeshBuilder fill;
  MeshBuilder outline;
  std::size_t glyphCount = 0;
  bool outlined = false;
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(1, 1, Color{1, 1, 1, 0});
  try {
    if (!_text.empty()) {
      if (!_fonts) _fonts = SharedFonts();
      ui::FontFace& face = _fonts->Face(_fontStyle);
      ui::TextLayoutSettings settings;
      settings.pixelSize = GlyphPixels;
      // The size is a line's height, so scale the em by the face's line spacing.
      settings.fontSize = _fontSize * GlyphPixels / face.Lines(GlyphPixels).lineHeight;
      settings.alignment = _alignment;
      settings.wrap = false;
      const ui::TextLayout layout = ui::LayOutText(face, _text, settings);
      const int outlinePixels =
          _outlineWidth > 0 ? std::clamp(static_cast<int>(std::lround(_outlineWidth / layout.unitsPerPixel)),
                                         1, MaxOutlinePixels)
                            : 0;
      ui::GlyphCache glyphs;
      const RenderedGlyphs rendered = RenderGlyphs(face, _fontStyle, layout, outlinePixels, glyphs);
      if (rendered.fill.size() < layout.glyphs.size() ||
          (outlinePixels > 0 && rendered.outline.size() < layout.glyphs.size())) {
        Log::Warning("world text \"" + _text + "\" cut short");
      }

      int rows = 1;
      for (const auto* list : {&rendered.fill, &rendered.outline}) {
        for (const ui::CachedGlyph* glyph : *list)
          rows = std::max(rows, glyph->region.y + glyph->region.height);
      }
      const Vector2 atlasSize(static_cast<float>(glyphs.Atlas().Width()), static_cast<float>(rows));
      for (std::size_t i = 0; i < rendered.fill.size(); ++i) {
        if (AddGlyphQuad(fill, layout.glyphs[i].origin, *rendered.fill[i], layout.unitsPerPixel, atlasSize))
          ++glyphCount;
      }
      for (std::size_t i = 0; i < rendered.outline.size(); ++i) {
        outlined |= AddGlyphQuad(outline, layout.glyphs[i].origin, *rendered.outline[i], layout.unitsPerPixel,
                                 atlasSize);
      }
      texture = CoverageTexture(glyphs.Atlas(), rows);
    }
  } catch (const ui::FontError& e) {
    fill = MeshBuilder();
    glyphCount = 0;
    outlined = false;
    Log::Error("world text \"" + _text + "\" not drawn: " + e.what());
  }
  if (outlined) {
    Mesh mesh = outline.Build();
    mesh.Append(fill.Build(), Matrix4(1), true);
    _mesh = std::make_shared<Mesh>(std::move(mesh));
  } else {
    _mesh = std::make_shared<Mesh>(fill.Build());
  }
  _glyphCount = glyphCount;
  _hasOutline = outlined;
  _texture = std::move(texture);
  _material->SetTexture(_texture);
  _outlineMaterial->SetTexture(_texture);
  if (auto* renderer = GetComponent<MeshRenderer>()) {
    AssignMaterials(*renderer);
    renderer->SetMesh(_mesh);
  }
}

}  // namespace engine::render
