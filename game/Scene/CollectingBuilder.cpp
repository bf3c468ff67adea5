/*
 * Assembles the cart-collecting mini-game: a curbed lot, a character moved by physics, a template
 * for the loose carts, a camera and a HUD. CollectingBuilder::Build makes the root and its manager
 * first, because the other parts hang under the root and the character and HUD keep pointers to
 * the manager. It then hands the manager the character's body, the cart parent, the template and
 * the spots; no cart is created here. CollectingBuilder::Module wraps Build for use as a mini-game
 * module and puts the result at Place.
 */
#include "game/Scene/CollectingBuilder.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/CollectingStrategy.h"
#include "game/MiniGames/Collecting/Cart.h"
#include "game/MiniGames/Collecting/CartBackTrigger.h"
#include "game/MiniGames/Collecting/CartFrontTrigger.h"
#include "game/MiniGames/Collecting/Character.h"
#include "game/MiniGames/Collecting/CollectingHudView.h"
#include "game/Scene/ContinuePanelBuilder.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Collecting::CollectingMiniGameManager;
namespace meshes = engine::render::meshes;

// Full extents. The floor is sunk by half its thickness, so the ground is y = 0 and the lot spans
// x -6 to 6 and z -8 to 8.
constexpr Vector3 LotSize{12, 0.2f, 16};
constexpr float CurbHeight = 0.5f;
constexpr float CurbThickness = 0.4f;
// Position and target are given for a root still at the origin, which is where Build leaves it.
constexpr Vector3 CameraPosition{0, 15, -12.5f};
constexpr Vector3 CameraTarget{0, 0, 0.8f};
constexpr float CameraFieldOfView = 55;
constexpr Color SkyBlue{0.62f, 0.8f, 0.95f, 1};
constexpr Color Asphalt{0.32f, 0.33f, 0.36f, 1};
constexpr Color AsphaltLight{0.36f, 0.37f, 0.4f, 1};
constexpr Color BayLine{0.95f, 0.95f, 0.9f, 1};
constexpr Color Curb{0.75f, 0.75f, 0.72f, 1};

constexpr Vector3 CharacterStart{0, 0, -5.5f};
constexpr Vector3 CharacterSize{0.7f, 1.6f, 0.7f};
constexpr float CharacterMass = 1;
// ForceMultiplier is tuned against this drag and the mass above, so changing either one changes
// the walking speed.
constexpr float CharacterDrag = 3;
// A drag of a third of the screen walks the character at about six metres a second.
constexpr float ForceMultiplier = 60;
// In size 0.1 less than the cart's length of 1.1, so revisit it when CartSize.z changes.
constexpr float CartStackingSpan = -1.0f;
constexpr Vector3 ChainMark{0, 0, -0.3f};
constexpr Color Vest{1.0f, 0.55f, 0.1f, 1};
constexpr Color SkinTone{0.96f, 0.8f, 0.66f, 1};

// Sizes the solid box and positions the two contact pieces. The visible basket, handle and wheels
// have measures of their own and do not follow it.
constexpr Vector3 CartSize{0.8f, 1.0f, 1.1f};
constexpr float CartMass = 6;
constexpr float CartDrag = 4;
// The 0.15 offsets in CartTemplate are half of this 0.3 depth; change them together or the pieces
// leave the ends of the cart's box.
constexpr Vector3 ContactPieceSize{0.9f, 0.9f, 0.3f};
constexpr Color CartSteel{0.78f, 0.8f, 0.84f, 1};
constexpr Color CartHandle{0.9f, 0.2f, 0.2f, 1};
constexpr Color Wheel{0.15f, 0.15f, 0.17f, 1};

// Where the loose carts stand, spread over the lot and turned every which way.
const CollectingMiniGameManager::CartSpot CartSpots[] = {
    {{-3.5f, 0, -2.5f}, 30},  {{3.2f, 0, -3.0f}, -60}, {{-1.0f, 0, 1.0f}, 160},  {{3.8f, 0, 2.0f}, 90},
    {{-4.0f, 0, 4.5f}, -120}, {{1.5f, 0, 5.5f}, 10},   {{-1.5f, 0, -5.0f}, 200}, {{4.0f, 0, 6.0f}, 250},
};

// Well below the sort order of the continue panel, which has to cover this HUD.
constexpr int HudSortOrder = 5;

void BuildLot(engine::Scene& scene, GameObject& root) {
  auto asphalt = ModelParts::Paint("Asphalt", {1, 1, 1, 1});
  asphalt->SetTexture(engine::render::textures::Checker(64, 8, Asphalt, AsphaltLight));
  // Lowered by half the thickness to bring the top face to y = 0, the level the character and the
  // carts stand on.
  GameObject& floor = SetParts::Child(scene, root, "Car Park", {0, -LotSize.y / 2, 0});
  floor.AddComponent<engine::physics::BoxCollider>().SetSize(LotSize);
  ModelParts::Part(floor, "Surface", ModelParts::Share(meshes::Box(LotSize)), asphalt, {0, 0, 0});
  const auto line = ModelParts::Share(meshes::Box({0.08f, 0.01f, 2.2f}));
  const auto white = ModelParts::Paint("Bay Line", BayLine);
  for (int i = 0; i < 7; ++i) {
    const float x = -LotSize.x / 2 + 1 + static_cast<float>(i) * 1.65f;
    // Positions are relative to the floor's centre, so the surface is at LotSize.y / 2. Half the
    // line's 0.01 thickness on top of that rests it on the asphalt instead of inside it. Centred
    // at z = 6.7 and 2.2 long, it ends at 7.8, just short of the far curb.
    ModelParts::Part(floor, "Bay Line", line, white, {x, LotSize.y / 2 + 0.005f, LotSize.z / 2 - 1.3f});
  }
  const auto curb = ModelParts::Paint("Curb", Curb);
  // Curb centres lie half a thickness outside the lot, at 6.2 and 8.2, which puts their inner
  // faces exactly on the lot's edges and leaves the whole floor usable.
  const float halfX = LotSize.x / 2 + CurbThickness / 2;
  const float halfZ = LotSize.z / 2 + CurbThickness / 2;
  struct Edge {
    Vector3 center;
    Vector3 size;
  };
  // The two curbs across the lot are longer by a thickness at each end (12.8) and fill the
  // corners; the side curbs are just the lot's depth, so the four meet without overlapping.
  const Edge edges[] = {
      {{0, CurbHeight / 2, halfZ}, {LotSize.x + 2 * CurbThickness, CurbHeight, CurbThickness}},
      {{0, CurbHeight / 2, -halfZ}, {LotSize.x + 2 * CurbThickness, CurbHeight, CurbThickness}},
      {{-halfX, CurbHeight / 2, 0}, {CurbThickness, CurbHeight, LotSize.z}},
      {{halfX, CurbHeight / 2, 0}, {CurbThickness, CurbHeight, LotSize.z}},
  };
  for (const Edge& edge : edges) {
    GameObject& object = SetParts::Child(scene, root, "Curb", edge.center);
    object.AddComponent<engine::physics::BoxCollider>().SetSize(edge.size);
    ModelParts::Part(object, "Stone", ModelParts::Share(meshes::Box(edge.size)), curb, {0, 0, 0});
  }
}

// Meshes and paints are made once here and captured by value in the template's function. Every
// cart made from it shares them, and they stay alive after this function has returned.
engine::Template CartTemplate() {
  const auto basket = ModelParts::Share(meshes::Box({0.75f, 0.5f, 1.0f}));
  const auto handle = ModelParts::Share(meshes::Box({0.8f, 0.08f, 0.08f}));
  const auto wheel = ModelParts::Share(meshes::Cylinder(0.08f, 0.06f, 10));
  const auto steel = ModelParts::Paint("Cart Steel", CartSteel);
  const auto red = ModelParts::Paint("Cart Handle", CartHandle);
  const auto black = ModelParts::Paint("Cart Wheel", Wheel);
  return {
      "Loose Cart", [=](GameObject& cart) {
        engine::Scene& scene = cart.GetScene();
        auto& box = cart.AddComponent<engine::physics::BoxCollider>();
        box.SetSize(CartSize);
        // Raises the box by half its height, so that the cart's origin is at ground level and a
        // spot with y = 0 stands it on the floor.
        box.SetCenter({0, CartSize.y / 2, 0});
        auto& body = cart.AddComponent<engine::physics::Rigidbody>();
        body.SetMass(CartMass);
        body.SetDrag(CartDrag);
        // Collisions may push a cart but not tip or turn it, so contacts leave its heading alone.
        body.SetConstraints(engine::physics::RigidbodyConstraints::FreezeRotation);
        // Added before the contact pieces because both of their triggers point back to this same
        // component.
        auto& behaviour = cart.AddComponent<MiniGames::Collecting::Cart>();
        // Child 0 the model, 1 the back piece, 2 the front piece: collecting takes 1 and 2 away.
        GameObject& model = SetParts::Child(scene, cart, "Model", {0, 0, 0});
        ModelParts::Part(model, "Basket", basket, steel, {0, 0.7f, 0.05f});
        // The red handle is at the back, where the cart is picked up.
        ModelParts::Part(model, "Handle", handle, red, {0, 1.05f, -0.55f});
        // The centre height equals the wheel's radius of 0.08, so the wheels just touch the
        // ground. The quarter turn about z lays the cylinder's axis across the cart.
        for (const float x : {-0.3f, 0.3f}) {
          for (const float z : {-0.4f, 0.45f})
            ModelParts::Part(model, "Wheel", wheel, black, {x, 0.08f, z}, {0, 0, 90});
        }
        // Centred at z = -0.55 - 0.15 = -0.7, the piece starts where the cart's solid box ends and
        // reaches 0.3 behind it.
        GameObject& back = SetParts::Child(scene, cart, "Back", {0, CartSize.y / 2, -CartSize.z / 2 - 0.15f});
        auto& backBox = back.AddComponent<engine::physics::BoxCollider>();
        backBox.SetSize(ContactPieceSize);
        // A trigger reports the overlap without blocking, so the character can get as far as the
        // solid box.
        backBox.SetTrigger(true);
        back.AddComponent<MiniGames::Collecting::CartBackTrigger>().cart = &behaviour;
        // Mirrors the back piece at z = 0.7. It has to be created after Back to keep the child
        // order given above.
        GameObject& front =
            SetParts::Child(scene, cart, "Front", {0, CartSize.y / 2, CartSize.z / 2 + 0.15f});
        auto& frontBox = front.AddComponent<engine::physics::BoxCollider>();
        frontBox.SetSize(ContactPieceSize);
        frontBox.SetTrigger(true);
        front.AddComponent<MiniGames::Collecting::CartFrontTrigger>().cart = &behaviour;
      }};
}

// Returns the rigidbody and not the object, because that is what the manager stores as its
// character.
engine::physics::Rigidbody& BuildCharacter(engine::Scene& scene, GameObject& root,
                                           CollectingMiniGameManager& manager) {
  GameObject& object = SetParts::Child(scene, root, "Character", CharacterStart);
  auto& box = object.AddComponent<engine::physics::BoxCollider>();
  box.SetSize(CharacterSize);
  // As with the carts, the origin is at the feet: the box is lifted by half its height.
  box.SetCenter({0, CharacterSize.y / 2, 0});
  // It glides over the tarmac; the drag alone slows it.
  box.SetMaterial({.Friction = 0, .FrictionCombine = engine::physics::PhysicsMaterialCombine::Minimum});
  auto& body = object.AddComponent<engine::physics::Rigidbody>();
  body.SetMass(CharacterMass);
  body.SetDrag(CharacterDrag);
  // Without this a push off centre could topple the upright box.
  body.SetConstraints(engine::physics::RigidbodyConstraints::FreezeRotation);
  GameObject& model = SetParts::Child(scene, object, "Model", {0, 0, 0});
  ModelParts::Part(model, "Body", ModelParts::Share(meshes::Capsule(0.3f, 1.1f)),
                   ModelParts::Paint("Vest", Vest), {0, 0.7f, 0});
  ModelParts::Part(model, "Head", ModelParts::Share(meshes::Sphere(0.22f)),
                   ModelParts::Paint("Skin", SkinTone), {0, 1.45f, 0});
  // An empty child that carries only a position, 0.3 behind the character's centre and just inside
  // the back of its box, which ends at 0.35.
  SetParts::Child(scene, object, "Chain Mark", ChainMark);
  object.AddComponent<MiniGames::Collecting::Character>().manager = &manager;
  return body;
}

// The screen is made under the root, and the view gets pointers to the texts it updates. Offsets
// count from the anchor: with the anchor at the top edge, y = -300 is 300 down.
void BuildHud(engine::Scene& scene, GameObject& root, Managers::ApplicationManager& application,
              Managers::AudioManager& audio, CollectingMiniGameManager& manager) {
  GameObject& screen = engine::ui::CreateUiObject(scene, "Collecting View", &root.GetTransform());
  screen.AddComponent<engine::ui::Canvas>().SetSortOrder(HudSortOrder);
  ScreensWidgets widgets(scene);
  auto& hud = screen.AddComponent<MiniGames::Collecting::CollectingHudView>();
  hud.applicationManager = &application;
  hud.manager = &manager;
  hud.countText = &widgets.Label(screen, "Cart Count", {{0.5f, 1}, {0, -300}, {700, 100}}, "CARTS 0 / 0", 72);
  hud.clockText = &widgets.Label(screen, "Clock", {{0.5f, 1}, {0, -400}, {400, 90}}, "0:00", 64);
  // The text sits in a node of its own, so the view holds the hint as one object and not as a
  // label.
  GameObject& hint = widgets.Node(screen, "Collecting Hint", {{0.5f, 0}, {0, 330}, {960, 120}});
  widgets.Label(hint, "Hint Text", {{0.5f, 0.5f}, {0, 0}, {960, 120}},
                "Drag to walk into the red handle of each cart!", 48);
  hud.hint = &hint;
  // Needs the screen to be under the root already, since the panel is created beside it under the
  // same parent.
  ContinuePanelBuilder::Build(scene, screen, manager, &audio);
}

}  // namespace

// Leaves the root at the origin; moving it is up to the caller, as Module does. The returned
// manager belongs to the scene object it was added to.
CollectingMiniGameManager& CollectingBuilder::Build(engine::Scene& scene,
                                                    Managers::ApplicationManager& application,
                                                    Managers::AudioManager& audio) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  auto& manager = root.AddComponent<CollectingMiniGameManager>();
  SetParts::Camera(scene, root, "Collecting Camera", CameraPosition, CameraTarget, CameraFieldOfView,
                   SkyBlue);

  BuildLot(scene, root);
  // An empty object at the root's origin, so the cart spots, which are lot coordinates, can be
  // used as local positions under it.
  GameObject& park = SetParts::Child(scene, root, "Loose Carts", {0, 0, 0});
  manager.character = &BuildCharacter(scene, root, manager);
  manager.forceMultiplier = ForceMultiplier;
  manager.cartStackingSpan = CartStackingSpan;
  manager.cartParent = &park;
  manager.cartPrefab = CartTemplate();
  // Copies the table into the manager's own list, which can then change without touching the
  // constants.
  manager.cartSpots.assign(std::begin(CartSpots), std::end(CartSpots));
  BuildHud(scene, root, application, audio, manager);
  return manager;
}

MiniGames::MiniGameModule CollectingBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Collecting";
  module.kinds = {Enums::MiniGameStateType::Collecting};
  // The application and audio managers are dereferenced at once, so both must be set before the
  // module is built.
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    return SetParts::PlaceAt(Build(scene, *managers.application, *managers.audio), Place);
  };
  // The seed is ignored: this strategy is constructed without one.
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::CollectingStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
