/*
 * Builds the wiping stage around one root object and gives its manager what the game needs. Build
 * adds the manager first, because the grime material takes its texture from it, then sets up the
 * camera, the counter, the glass with the grime on top, the rules for winning and stars, and
 * lastly the HUD. Module wraps this for the mini-game list: its build function calls Build and
 * then moves the finished root to its place in the world.
 */
#include "game/Scene/WipingBuilder.h"

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/WipingStrategy.h"
#include "game/MiniGames/Wiping/WipingHudView.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Wiping::WipingMiniGameManager;
namespace meshes = engine::render::meshes;

// The glass is as wide as the view and a little taller, so a finger anywhere on it wipes.
constexpr engine::Vector2 GlassSize{3.0f, 4.0f};
constexpr float CounterHeight = 1.0f;
// The trays sit this far under the glass, so the goods stay below it.
constexpr float TrayDepth = 0.5f;
// 4.6 above the glass and 1.05 behind the target, so the view is tilted about 13 degrees from
// straight down.
constexpr Vector3 CameraPosition{0, 5.6f, -0.9f};
constexpr Vector3 CameraTarget{0, CounterHeight, 0.15f};
constexpr float CameraFieldOfView = 55;
constexpr Color ShopAir{0.86f, 0.9f, 0.95f, 1};
constexpr Color CounterSide{0.85f, 0.87f, 0.9f, 1};
constexpr Color Glass{0.75f, 0.9f, 1.0f, 0.25f};
constexpr Color Tray{0.95f, 0.95f, 0.92f, 1};
// A brush about a fingertip wide, a win at 97 per cent, three stars within 20 s and two within 35 s.
constexpr float BrushRadius = 0.09f;
constexpr float WinShare = 0.97f;
constexpr float ThreeStarSeconds = 20;
constexpr float TwoStarSeconds = 35;
constexpr int HudSortOrder = 5;

const Color GoodsColors[] = {{0.9f, 0.3f, 0.3f, 1},  {0.95f, 0.75f, 0.2f, 1}, {0.35f, 0.75f, 0.35f, 1},
                             {0.9f, 0.55f, 0.6f, 1}, {0.6f, 0.4f, 0.25f, 1},  {0.95f, 0.9f, 0.7f, 1}};

// Heights follow from CounterHeight and TrayDepth, and widths from GlassSize, so a change to those
// constants carries through; the trays' own sizes and spacing are fixed numbers and do not follow.
void BuildCounter(engine::Scene& scene, GameObject& root) {
  // A hollow display counter: a base under the trays and four side panels up to the glass.
  const float baseHeight = CounterHeight - TrayDepth;
  const auto side = ModelParts::Paint("Counter", CounterSide);
  // The base spans -0.03 to 0.47 in height, so its top stays just under the trays, whose
  // undersides are at 0.48.
  ModelParts::Part(root, "Counter Base",
                   ModelParts::Share(meshes::Box({GlassSize.x + 0.3f, baseHeight, GlassSize.y + 0.3f})), side,
                   {0, baseHeight / 2 - 0.03f, 0});
  // Panels 0.1 thick centred at 1.5 + 0.1 = 1.6 reach from 1.55 to 1.65. That keeps them outside
  // the glass edge and flush with the base, which is 3.3 wide. The same sum holds along z.
  const float halfX = GlassSize.x / 2 + 0.1f;
  const float halfZ = GlassSize.y / 2 + 0.1f;
  const auto sidePanel = ModelParts::Share(meshes::Box({0.1f, CounterHeight, GlassSize.y + 0.3f}));
  const auto endPanel = ModelParts::Share(meshes::Box({GlassSize.x + 0.3f, CounterHeight, 0.1f}));
  // One pass per side. The panels are lowered by 0.03, so they end at 0.97 and do not cut through
  // the glass at 1.
  for (const float sign : {-1.0f, 1.0f}) {
    ModelParts::Part(root, "Counter Side", sidePanel, side, {sign * halfX, CounterHeight / 2 - 0.03f, 0});
    ModelParts::Part(root, "Counter End", endPanel, side, {0, CounterHeight / 2 - 0.03f, sign * halfZ});
  }
  // Trays of goods under the glass, three across and two deep.
  GameObject& goods = scene.CreateGameObject("Goods Under Glass", &root.GetTransform());
  // One mesh serves all six trays and another all the lumps; only position and paint differ.
  const auto tray = ModelParts::Share(meshes::Box({0.85f, 0.04f, 1.7f}));
  const auto lump = ModelParts::Share(meshes::Sphere(0.16f, 10, 6));
  int colour = 0;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Columns fall at x -0.95, 0 and 0.95, and rows at z -0.95 and 0.95. Trays 0.85 wide
      // therefore stand 0.1 apart, and the outer ones end at 1.375, inside the side panels.
      const Vector3 at{(static_cast<float>(column) - 1) * 0.95f, CounterHeight - TrayDepth,
                       (row == 0 ? -1 : 1) * 0.95f};
      ModelParts::Part(goods, "Tray", tray, ModelParts::Paint("Tray", Tray), at);
      // The counter runs on across both rows, so the six trays take the six colours in turn; the
      // remainder keeps the index in range if trays are added.
      const auto paint = ModelParts::Paint("Deli Goods", GoodsColors[colour++ % std::size(GoodsColors)]);
      for (int k = 0; k < 6; ++k) {
        // Two across and three deep: k % 2 picks x -0.18 or 0.18, and the whole-number division k
        // / 2 picks z -0.5, 0 or 0.5. For k = 3 that gives 0.18 and 0. The centres lie at height
        // 0.62, under the glass at 1.
        ModelParts::Part(goods, "Goods", lump, paint,
                         at + Vector3((k % 2 - 0.5f) * 0.36f, 0.12f, (static_cast<float>(k / 2) - 1) * 0.5f));
      }
    }
  }
}

// Puts the canvas under the stage's root, so it belongs to the same object tree as the counter.
// The HUD view reads from the application and the manager through pointers, so both must outlive
// it.
void BuildHud(engine::Scene& scene, GameObject& root, Managers::ApplicationManager& application,
              WipingMiniGameManager& manager) {
  GameObject& screen = engine::ui::CreateUiObject(scene, "Wiping View", &root.GetTransform());
  screen.AddComponent<engine::ui::Canvas>().SetSortOrder(HudSortOrder);
  ScreensWidgets widgets(scene);
  auto& hud = screen.AddComponent<MiniGames::Wiping::WipingHudView>();
  hud.applicationManager = &application;
  hud.manager = &manager;
  hud.percentText =
      &widgets.Label(screen, "Clean Percent", {{0.5f, 1}, {0, -300}, {800, 110}}, "0% clean", 84);
  GameObject& guide = widgets.Node(screen, "Wiping Guide", {{0.5f, 0}, {0, 330}, {900, 300}});
  widgets.Label(guide, "Guide Text", {{0.5f, 0.5f}, {0, 90}, {900, 90}}, "Rub the glass clean!", 56);
  GameObject& finger = widgets.Node(guide, "Guide Finger", {{0.5f, 0.5f}, {-150, -50}, {110, 110}});
  widgets.Sprite(finger, "Fingertip", {{0.5f, 0.5f}, {0, 0}, {100, 100}}, Brindle::UI::SpriteKind::Circle,
                 {0.96f, 0.8f, 0.66f, 1});
  // The target is worked out from the finger's current position, so the finger must be placed
  // first. It starts 150 left of the guide's middle and ends 150 right of it, 0.8 s later.
  engine::tween::LocalMove(finger.GetTransform(),
                           finger.GetTransform().GetLocalPosition() + Vector3(300, 0, 0), 0.8f)
      .SetLoops(-1);
  // The manager gets the whole guide, so the text and the finger can be switched together.
  manager.guideAnimation = &guide;
}

}  // namespace

WipingMiniGameManager& WipingBuilder::Build(engine::Scene& scene, Managers::ApplicationManager& application) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  auto& manager = root.AddComponent<WipingMiniGameManager>();
  SetParts::Camera(scene, root, "Wiping Camera", CameraPosition, CameraTarget, CameraFieldOfView, ShopAir);

  BuildCounter(scene, root);
  GameObject& surface = scene.CreateGameObject("Counter Glass", &root.GetTransform());
  // The parts below are placed relative to this object, whose origin is the middle of the glass
  // top.
  surface.GetTransform().SetLocalPosition({0, CounterHeight, 0});
  const auto plane = ModelParts::Share(meshes::Plane(GlassSize.x, GlassSize.y));
  ModelParts::Part(surface, "Glass", plane, ModelParts::Paint("Glass", Glass), {0, 0, 0});
  // White paint, so that the look comes from the manager's texture, with the texture's own alpha
  // deciding how much glass shows through.
  auto grime = ModelParts::Paint("Grime", {1, 1, 1, 1});
  grime->SetTexture(manager.GrimeTexture());
  grime->SetBlendsTextureAlpha(true);
  // Raised slightly because it uses the same plane as the glass; at equal height the two would
  // fight for the same depth.
  ModelParts::Part(surface, "Grime", plane, grime, {0, 0.005f, 0});

  manager.surface = &surface;
  // Has to match the size of the planes above, so both come from GlassSize.
  manager.surfaceSize = GlassSize;
  manager.brushRadius = BrushRadius;
  manager.winShare = WinShare;
  manager.threeStarSeconds = ThreeStarSeconds;
  manager.twoStarSeconds = TwoStarSeconds;
  BuildHud(scene, root, application, manager);
  return manager;
}

// The functions capture nothing, so the module can outlive this call.
MiniGames::MiniGameModule WipingBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Wiping";
  module.kinds = {Enums::MiniGameStateType::Wiping};
  // Build leaves the root where it was created; the move to Place happens only here. The
  // application pointer must be set by then, as it is dereferenced.
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    return SetParts::PlaceAt(Build(scene, *managers.application), Place);
  };
  // Makes a new strategy on each call and ignores the number passed in.
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::WipingStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
