/*
 * Hangs a canvas on one stand, with a claim button low on it and the unlock day text higher up.
 * Sizes come from the StandKind, and heights given in world units are multiplied by
 * CanvasUnitsPerWorldUnit. The finished canvas also gets a follow behaviour, which is handed the
 * camera and the stand.
 */
#include "game/Scene/SkinStandsCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "game/Behaviours/Skins/StandCanvasFollowBehaviour.h"
#include "game/Scene/ScreensPalette.h"

namespace Brindle::Scene {

namespace {
using Brindle::UI::SpriteKind;
using engine::GameObject;
using engine::Vector2;
using Palette = ScreensPalette;
namespace layout = SkinStandsLayout;

constexpr Vector2 Origin{0, 0};
constexpr float LipDepth = 10;
// The button sits on the plinth's front edge, the day over the middle of the model.
constexpr float ButtonDrop = 0.32f;

void ClaimButton(ScreensWidgets& widgets, GameObject& canvas, const layout::StandKind& kind) {
  const Vector2 size = kind.buttonSize;
  // The drop is 0.32 * 256, so the button lies about 82 canvas units below the canvas origin.
  GameObject& button =
      widgets.Node(canvas, "ClaimButton", {Origin, {0, -ButtonDrop * layout::CanvasUnitsPerWorldUnit}, size});
  // Lip and face are each LipDepth shorter than the button and shifted 5 units apart from its
  // middle. At a height of 92 the lip spans -46 to 36 and the face -36 to 46, leaving a 10 unit
  // strip of lip below.
  widgets.Sprite(button, "Lip", {{0.5f, 0.5f}, {0, -LipDepth / 2}, {size.x, size.y - LipDepth}},
                 SpriteKind::RoundedRectangle, Palette::GreenShadow);
  auto& face = widgets.Sprite(button, "Face", {{0.5f, 0.5f}, {0, LipDepth / 2}, {size.x, size.y - LipDepth}},
                              SpriteKind::RoundedRectangle, Palette::Green);
  widgets.Label(face.GetGameObject(), "Label", {{0.5f, 0.5f}, {0, 0}, {size.x - 20, size.y - LipDepth}},
                "\u25B6 FREE", kind.buttonFontSize);
}

}  // namespace

GameObject& SkinStandsCanvas::Build(ScreensWidgets& widgets, GameObject& stand, const layout::StandKind& kind,
                                    engine::render::Camera& camera) {
  GameObject& canvas = engine::ui::CreateUiObject(stand.GetScene(), "Canvas", &stand.GetTransform());
  canvas.AddComponent<engine::ui::Canvas>().SetSortOrder(layout::StandCanvasSortOrder);
  ClaimButton(widgets, canvas, kind);
  // Half the model's height in canvas units: 160 for a scanner 1.25 high, about 105 for a cart of
  // 0.82.
  const float dayHeight = kind.modelHeight / 2 * layout::CanvasUnitsPerWorldUnit;
  widgets.Label(canvas, "UnlockDateText", {Origin, {0, dayHeight}, {360, kind.dayFontSize * 1.3f}}, "DAY",
                kind.dayFontSize, Palette::Gold);
  auto& follow = canvas.AddComponent<Behaviours::Skins::StandCanvasFollowBehaviour>();
  follow.viewCamera = &camera;
  follow.anchor = &stand;
  return canvas;
}

}  // namespace Brindle::Scene
