/*
 * Turns the laid-out graphics into a flat list of screen quads, in draw order. Build drives whole
 * attempts through TryBuild, which gathers the button tints first and then sends each graphic to
 * AddImage or AddText. Texts go on through LayoutOf, which reuses a stored layout where it can,
 * and AddGlyphs, which fetches glyphs from the atlas. A false result from any of these means the
 * atlas overflowed, and it travels back up to Build, which alone decides whether to grow the atlas
 * or accept gaps.
 */
#include "engine/ui/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/FontError.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Larger glyphs are drawn from this size, scaled up, so that one glyph always fits the atlas.
constexpr int MaxGlyphPixels = 512;
constexpr int MaxOutlinePixels = 64;

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// LayoutOf relies on this to notice a change: a setting that affects the layout but is not
// compared here would leave an old layout in use.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
  return a.fontSize == b.fontSize && a.pixelSize == b.pixelSize && a.alignment == b.alignment &&
         a.wrap == b.wrap && a.boxSize == b.boxSize;
}

// A rectangle of the graphic's own space as a screen quad.
UiDrawCommand Quad(const Matrix3& localToScreen, const Rect& local, const Rect& clip) {
  // The matrix columns are the local axes in screen space: their lengths give the scale and the x
  // axis gives the angle. For example, an x axis of (0, 2) and a local width of 10 give a 20 pixel
  // wide quad turned by 90 degrees.
  UiDrawCommand command;
  const Vector2 axisX(localToScreen[0]);
  const Vector2 axisY(localToScreen[1]);
  command.center = TransformPoint(localToScreen, local.Center());
  command.size = {glm::length(axisX) * local.Width(), glm::length(axisY) * local.Height()};
  command.rotation = std::atan2(axisX.y, axisX.x);
  command.clip = clip;
  return command;
}

bool IsVisible(const UiDrawCommand& command) {
  return command.color.a > 0 && command.size.x > 0 && command.size.y > 0 && command.clip.HasArea();
}

}  // namespace

void DrawListBuilder::Build(const UiLayout& layout, FontLibrary* fonts, GlyphCache& glyphs) {
  // Every mark is cleared first; LayoutOf sets it again for texts met in this build, and the sweep
  // at the end drops the rest, such as destroyed, hidden or emptied texts.
  for (auto& [text, cached] : _textLayouts) cached.used = false;
  // When the atlas overflows, grow it (which empties it) and start over so every quad's UVs agree.
  bool built = TryBuild(layout, fonts, glyphs, false);
  // Ends because each Grow doubles the atlas up to its limit: from 512 there are at most three
  // steps, 1024, 2048 and 4096.
  while (!built && glyphs.CanGrow()) {
    glyphs.Grow();
    built = TryBuild(layout, fonts, glyphs, false);
  }
  if (!built) {
    if (!_warnedAtlasFull)
      Log::Warning("UI glyph atlas is full at its largest size; some glyphs are not drawn");
    // Never reset, so a builder warns once and not on every frame.
    _warnedAtlasFull = true;
    // With allowMissing on, a glyph that does not fit is skipped instead of ending the attempt, so
    // this pass runs to the end and its result needs no check.
    TryBuild(layout, fonts, glyphs, true);
  }
  std::erase_if(_textLayouts, [](const auto& entry) { return !entry.second.used; });
}

bool DrawListBuilder::TryBuild(const UiLayout& layout, FontLibrary* fonts, GlyphCache& glyphs,
                               bool allowMissing) {
  // Drops the quads of an abandoned attempt, whose UVs refer to the atlas before it grew.
  _commands.clear();
  std::unordered_map<const Graphic*, Color> tints;
  for (const Ref<Button>& ref : layout.Buttons()) {
    const Button* button = ref.Get();
    if (!button || !button->IsActiveAndEnabled()) continue;
    if (const Graphic* target = button->TargetGraphic()) {
      // Buttons sharing one target multiply their tints: 0.5 and 0.8 in a channel give 0.4.
      auto [it, added] = tints.try_emplace(target, Color{1, 1, 1, 1});
      it->second = Multiply(it->second, button->Tint(button->VisualState()));
    }
  }
  for (const LaidOutGraphic& entry : layout.DrawOrder()) {
    const Graphic* graphic = entry.graphic.Get();
    // AddImage and AddText dereference the RectTransform without checking, so graphics lacking one
    // must be dropped here.
    if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->GetRectTransform()) continue;
    const auto tint = tints.find(graphic);
    const Color tintColor = tint == tints.end() ? Color{1, 1, 1, 1} : tint->second;
    if (const auto* image = dynamic_cast<const Image*>(graphic)) {
      AddImage(*image, tintColor, entry.clip);
    } else if (const auto* text = dynamic_cast<const Text*>(graphic); text && fonts) {
      if (!AddText(*text, tintColor, entry.clip, *fonts, glyphs, allowMissing)) return false;
    }
  }
  return true;
}

void DrawListBuilder::AddImage(const Image& image, Color tint, const Rect& clip) {
  const RectTransform& rect = *image.GetRectTransform();
  UiDrawCommand command = Quad(rect.LocalToScreen(), rect.GetRect(), clip);
  command.kind = UiDrawKind::Sprite;
  command.color = Multiply(image.GetColor(), tint);
  command.sprite = image.GetSprite();
  command.fill = image.GetFill();
  if (IsVisible(command)) _commands.push_back(command);
}

bool DrawListBuilder::AddText(const Text& text, Color tint, const Rect& clip, FontLibrary& fonts,
                              GlyphCache& glyphs, bool allowMissing) {
  // True, because having nothing to draw is not an atlas overflow and must not trigger a growth.
  if (text.GetText().empty()) return true;
  const RectTransform& rect = *text.GetRectTransform();
  // A font size of 30 at a canvas scale of 1.5 gives a pixelSize of 45; size 400 at scale 2 would
  // give 800 and is held at 512.
  TextLayoutSettings settings;
  settings.fontSize = text.GetFontSize();
  // Render at the size the canvas shows the text at, so glyphs stay sharp on any screen.
  settings.pixelSize =
      std::clamp(static_cast<int>(std::lround(text.GetFontSize() * rect.CanvasScale())), 1, MaxGlyphPixels);
  settings.alignment = text.GetAlignment();
  settings.wrap = text.IsWrapping();
  settings.boxSize = rect.GetRect().Size();
  FontFace& face = fonts.Face(text.GetFontStyle());
  try {
    return AddGlyphs(text, LayoutOf(text, face, settings), settings.pixelSize, tint, clip, face, glyphs,
                     allowMissing);
  } catch (const FontError& e) {
    // A glyph FreeType cannot load costs that text, not the frame.
    Log::Error("text \"" + text.GetGameObject().GetName() + "\" not drawn: " + e.what());
    return true;
  }
}

bool DrawListBuilder::AddGlyphs(const Text& text, const TextLayout& layout, int pixelSize, Color tint,
                                const Rect& clip, FontFace& face, GlyphCache& glyphs, bool allowMissing) {
  const RectTransform& rect = *text.GetRectTransform();
  const Rect box = rect.GetRect();
  const float scale = rect.CanvasScale();

  const GlyphAtlas& atlas = glyphs.Atlas();
  const float atlasSize = static_cast<float>(atlas.Width());
  // A width of 2 at scale 1.5 becomes 3 pixels. The lower bound of 1 keeps a thin outline from
  // rounding to 0, which would mean no outline.
  const int outlinePixels =
      text.GetOutlineWidth() > 0
          ? std::clamp(static_cast<int>(std::lround(text.GetOutlineWidth() * scale)), 1, MaxOutlinePixels)
          : 0;
  const auto addPass = [&](int outline, Color color) {
    for (const PlacedGlyph& placed : layout.glyphs) {
      const GlyphKey key{text.GetFontStyle(), placed.glyph, pixelSize, outline};
      const CachedGlyph* cached = glyphs.Get(face, key);
      if (!cached) {
        if (!allowMissing) return false;
        continue;
      }
      const AtlasRegion& region = cached->region;
      // Glyphs without ink, such as a space, are cached with an empty region and need no quad.
      if (region.width == 0 || region.height == 0) continue;
      const float k = layout.unitsPerPixel;
      // Bearings are in rendered pixels, so k converts them to canvas units; y points up. With k
      // 0.5, origin (10, 30), left 2, top 20 and a box starting at (0, 0), the top left is (11,
      // 40), and a 16x24 region spans (11, 28) to (19, 40).
      const Vector2 topLeft = box.min + placed.origin +
                              Vector2(static_cast<float>(cached->left), static_cast<float>(cached->top)) * k;
      const Rect local{{topLeft.x, topLeft.y - static_cast<float>(region.height) * k},
                       {topLeft.x + static_cast<float>(region.width) * k, topLeft.y}};
      UiDrawCommand command = Quad(rect.LocalToScreen(), local, clip);
      command.kind = UiDrawKind::Glyph;
      command.color = Multiply(color, tint);
      // In a 512 atlas, a region at x 128 that is 32 wide runs from u 0.25 to 0.3125. The atlas
      // size read above stays right because Grow is called only between attempts.
      command.uvTopLeft = Vector2(static_cast<float>(region.x), static_cast<float>(region.y)) / atlasSize;
      command.uvBottomRight =
          Vector2(static_cast<float>(region.x + region.width), static_cast<float>(region.y + region.height)) /
          atlasSize;
      if (IsVisible(command)) _commands.push_back(command);
    }
    return true;
  };
  Color outline = text.GetOutlineColor();
  // Fading the text fades its outline with it: alphas of 0.8 and 0.5 give 0.4.
  outline.a *= text.GetColor().a;
  // The outline pass covers the whole text before the first fill is added, so no outline comes
  // after a neighbouring glyph's fill in the list.
  if (outlinePixels > 0 && !addPass(outlinePixels, outline)) return false;
  return addPass(0, text.GetColor());
}

const TextLayout& DrawListBuilder::LayoutOf(const Text& text, FontFace& face,
                                            const TextLayoutSettings& settings) {
  CachedText& cached = _textLayouts[&text];
  // A new component at a freed address fails the comparison and is laid out afresh.
  if (cached.text != text.GetText() || cached.style != text.GetFontStyle() ||
      !SameSettings(cached.settings, settings) || cached.layout.lines.empty()) {
    cached.text = text.GetText();
    cached.style = text.GetFontStyle();
    cached.settings = settings;
    cached.layout = LayOutText(face, cached.text, settings);
  }
  // Spares the entry from the sweep in Build. The returned reference stays valid while other texts
  // are added, since an unordered_map does not move its elements.
  cached.used = true;
  return cached.layout;
}

}  // namespace engine::ui
