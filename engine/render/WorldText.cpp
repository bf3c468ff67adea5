#include "engine/render/WorldText.h"

#include <algorithm>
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

// The rendered glyphs of a layout, growing the atlas until they fit or it cannot grow.
std::vector<const ui::CachedGlyph*> RenderGlyphs(ui::FontFace& face, ui::FontStyle style,
                                                 const ui::TextLayout& layout, ui::GlyphCache& glyphs) {
  std::vector<const ui::CachedGlyph*> rendered;
  for (;;) {
    rendered.clear();
    for (const ui::PlacedGlyph& placed : layout.glyphs) {
      const ui::CachedGlyph* glyph = glyphs.Get(face, {style, placed.glyph, WorldText::GlyphPixels, 0});
      if (!glyph) break;
      rendered.push_back(glyph);
    }
    if (rendered.size() == layout.glyphs.size() || !glyphs.CanGrow()) return rendered;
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

// Adds one glyph's quad: pen origin and bearing in layout units, texture coordinates from its region
// of an atlas (or the rows of it in use) of the size in pixels.
void AddGlyphQuad(MeshBuilder& builder, const Vector2& origin, const ui::CachedGlyph& glyph,
                  float unitsPerPixel, const Vector2& atlasSize) {
  const ui::AtlasRegion& region = glyph.region;
  if (region.width == 0 || region.height == 0) return;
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
}

}  // namespace

WorldText::WorldText()
    : _material(std::make_shared<Material>("WorldText")),
      _mesh(std::make_shared<Mesh>()),
      _texture(std::make_shared<Texture>(1, 1, Color{1, 1, 1, 0})) {
  _material->SetBlendsTextureAlpha(true);
  _material->SetTexture(_texture);
}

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

void WorldText::Refresh() {
  if (_dirty) Rebuild();
}

void WorldText::Awake() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = &GetGameObject().AddComponent<MeshRenderer>();
  renderer->SetCastsShadows(false);
  renderer->SetMaterial(0, _material);
  Refresh();
  renderer->SetMesh(_mesh);
}

void WorldText::Rebuild() {
  _dirty = false;
  MeshBuilder builder;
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
      ui::GlyphCache glyphs;
      const std::vector<const ui::CachedGlyph*> rendered = RenderGlyphs(face, _fontStyle, layout, glyphs);
      if (rendered.size() < layout.glyphs.size()) Log::Warning("world text \"" + _text + "\" cut short");

      int rows = 1;
      for (const ui::CachedGlyph* glyph : rendered)
        rows = std::max(rows, glyph->region.y + glyph->region.height);
      const Vector2 atlasSize(static_cast<float>(glyphs.Atlas().Width()), static_cast<float>(rows));
      for (std::size_t i = 0; i < rendered.size(); ++i) {
        AddGlyphQuad(builder, layout.glyphs[i].origin, *rendered[i], layout.unitsPerPixel, atlasSize);
      }
      texture = CoverageTexture(glyphs.Atlas(), rows);
    }
  } catch (const ui::FontError& e) {
    builder = MeshBuilder();
    Log::Error("world text \"" + _text + "\" not drawn: " + e.what());
  }
  _mesh = std::make_shared<Mesh>(builder.Build());
  _texture = std::move(texture);
  _material->SetTexture(_texture);
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetMesh(_mesh);
}

}  // namespace engine::render
