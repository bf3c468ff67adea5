/*
 * Composes the store's gondolas, stands, counters and end walls from simple shapes and wraps each
 * model in a template. The shelf models share one paint order with the frame at index 0, and the
 * receivers added to the finished parts rely on that index when the shelf look changes. The models
 * are composed once, when the template list is built; the templates then only place them. Sizes
 * that have to fit the store come from StoreLayout, the others are written out in each model.
 */
#include "game/Scene/InteriorShelfTemplates.h"

#include <memory>
#include <string>
#include <tuple>

#include "engine/render/PrimitiveMeshes.h"
#include "game/MessageReceivers/ShelfMaterialChangeMessageReceiver.h"
#include "game/MessageReceivers/WallMaterialChangeMessageReceiver.h"
#include "game/Scene/InteriorMaterials.h"
#include "game/Scene/InteriorModelComposer.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/StoreLayout.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector3;
namespace meshes = engine::render::meshes;

// Paint 0 of every shelf is its frame, which the shelf material receiver repaints.
enum Paint : std::size_t { Frame, GoodsA, GoodsB, GoodsC, Dark, Glass };

constexpr Color Cherry{0.92f, 0.26f, 0.26f, 1};
constexpr Color Sky{0.30f, 0.62f, 0.98f, 1};
constexpr Color Sunny{1.0f, 0.82f, 0.22f, 1};
constexpr Color Leaf{0.32f, 0.78f, 0.36f, 1};
constexpr Color Carton{0.72f, 0.58f, 0.42f, 1};
constexpr Color Pale{0.84f, 0.82f, 0.78f, 1};
constexpr Color SoftBlue{0.52f, 0.70f, 0.90f, 1};
constexpr Color SoftOrange{0.96f, 0.70f, 0.38f, 1};
constexpr Color Charcoal{0.24f, 0.24f, 0.27f, 1};
constexpr Color Ice{0.78f, 0.92f, 1.0f, 1};

// Lists the paints in the order of the Paint enum, so its values serve as indices for Add. Build
// drops paints without pieces, so later indices can shift: a bare freezer has only Frame and
// Glass, and Glass ends up as submesh 1. Frame stays at 0 because each model made with this
// composer has at least one Frame piece; a new model must keep to that.
InteriorModelComposer Composer(const std::string& name, const Color& a, const Color& b, const Color& c) {
  return InteriorModelComposer({InteriorMaterials::Shelves().front(), ModelParts::Paint(name + "A", a),
                                ModelParts::Paint(name + "B", b), ModelParts::Paint(name + "C", c),
                                ModelParts::Paint(name + "Dark", Charcoal),
                                ModelParts::Paint(name + "Glass", Ice)});
}

enum class Stock { Sparse, Boxes, Bottles, Cans, Deluxe };

// A two-sided gondola along x: a back panel, a base and three shelf boards, with goods on the side
// facing the entrance (+z).
InteriorModel Gondola(Stock stock, const Color& a, const Color& b, const Color& c) {
  const Vector3 size = StoreLayout::GondolaSize;
  auto gondola = Composer("Gondola", a, b, c);
  // The panel's centre is half its height up, so the model stands on y = 0 with its origin on the
  // floor.
  gondola.Add(Frame, meshes::Box({size.x, size.y, 0.12f}), {0, size.y / 2, 0})
      .Add(Frame, meshes::Box({size.x, 0.2f, size.z}), {0, 0.1f, 0});
  // The boards are centred at heights 0.2, 0.68 and 1.16. The goods and the deluxe trims below
  // repeat this 0.48 spacing, so a change here has to be made there too.
  for (int board = 1; board <= 3; ++board) {
    gondola.Add(Frame, meshes::Box({size.x, 0.05f, size.z}),
                {0, 0.2f + 0.48f * static_cast<float>(board - 1), 0});
  }
  const int perShelf = stock == Stock::Sparse ? 3 : 8;
  for (int board = 0; board < 3; ++board) {
    // The top face of the board: its centre plus half of its 0.05 thickness, so 0.225, 0.705 and
    // 1.185. The goods add half their own height to this to stand on the board.
    const float y = 0.225f + 0.48f * static_cast<float>(board);
    for (int i = 0; i < perShelf; ++i) {
      // Splits the length into equal cells and takes the middle of each. With 3 places the goods
      // stand at -1/3, 0 and 1/3 of the length, never flush with the ends.
      const float x = -size.x / 2 + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(perShelf);
      // The colours shift by one place per board, so equal colours do not line up in columns: the
      // lowest board starts A, B, C and the next one B, C, A.
      const std::size_t paint = GoodsA + static_cast<std::size_t>((i + board) % 3);
      // Each place is filled on both sides of the back panel, a quarter of the gondola's depth
      // from the middle.
      for (float side : {1.0f, -1.0f}) {
        const float z = side * size.z * 0.25f;
        switch (stock) {
          case Stock::Sparse:
            // A few packs of everyday goods, as on a small shop's first shelves.
            gondola.Add(paint, meshes::Box({0.4f, 0.3f, 0.3f}), {x, y + 0.15f, z});
            break;
          case Stock::Boxes:
          case Stock::Deluxe:
            gondola.Add(paint, meshes::Box({0.36f, 0.36f, 0.36f}), {x, y + 0.18f, z});
            break;
          case Stock::Bottles:
            // Two bottles per place. The neck's height of 0.39 is the body's 0.32 plus half of the
            // cone's 0.14, so it sits right on the body.
            gondola.Add(paint, meshes::Cylinder(0.1f, 0.32f, 6), {x - 0.12f, y + 0.16f, z})
                .Add(paint, meshes::Cylinder(0.1f, 0.32f, 6), {x + 0.12f, y + 0.16f, z})
                .Add(Glass, meshes::Cone(0.1f, 0.14f, 6), {x - 0.12f, y + 0.39f, z})
                .Add(Glass, meshes::Cone(0.1f, 0.14f, 6), {x + 0.12f, y + 0.39f, z});
            break;
          case Stock::Cans:
            // A small pyramid: the third can is centred between the other two and one can height
            // higher, 0.11 + 0.22 = 0.33.
            gondola.Add(paint, meshes::Cylinder(0.13f, 0.22f, 8), {x - 0.14f, y + 0.11f, z})
                .Add(paint, meshes::Cylinder(0.13f, 0.22f, 8), {x + 0.14f, y + 0.11f, z})
                .Add(paint, meshes::Cylinder(0.13f, 0.22f, 8), {x, y + 0.33f, z});
            break;
        }
      }
    }
  }
  // A sign above the gondola and a dark trim along the front edge of each board. The sign's
  // coloured panel is 0.14 deep against 0.1 for its frame, so it stands out 0.02 on both faces and
  // is not hidden inside.
  if (stock == Stock::Deluxe) {
    gondola.Add(Frame, meshes::Box({size.x * 0.6f, 0.5f, 0.1f}), {0, size.y + 0.35f, 0})
        .Add(GoodsA, meshes::Box({size.x * 0.5f, 0.3f, 0.14f}), {0, size.y + 0.35f, 0})
        .Add(Dark, meshes::Box({size.x, 0.06f, 0.04f}), {0, 0.2f, size.z / 2})
        .Add(Dark, meshes::Box({size.x, 0.06f, 0.04f}), {0, 0.68f, size.z / 2})
        .Add(Dark, meshes::Box({size.x, 0.06f, 0.04f}), {0, 1.16f, size.z / 2});
  }
  return gondola.Build();
}

// A market stand: a slanted crate table, fresh with fruit and vegetables when stocked.
InteriorModel VegStand(bool fresh) {
  auto stand = Composer("VegStand", Leaf, Cherry, Sunny);
  stand.Add(Frame, meshes::Box({2.4f, 0.8f, 1.4f}), {0, 0.4f, 0});
  for (int crate = 0; crate < 3; ++crate) {
    const float x = -0.8f + 0.8f * static_cast<float>(crate);
    // The crates are tilted by 12 degrees about x; the fruit below is placed without that turn and
    // gets its slope from its row heights.
    stand.Add(Dark, meshes::Box({0.75f, 0.2f, 1.3f}), {x, 0.9f, 0}, {-12, 0, 0});
    if (!fresh) continue;
    // Two columns by three rows in one colour per crate. fruit % 2 picks the column and fruit / 2
    // the row, each row 0.4 further along z and 0.06 higher. Fruit 5 of the first crate lands at x
    // = -0.62, y = 1.2, z = 0.4.
    for (int fruit = 0; fruit < 6; ++fruit) {
      stand.Add(
          GoodsA + static_cast<std::size_t>(crate), meshes::Sphere(0.14f, 7, 5),
          {x - 0.18f + 0.36f * static_cast<float>(fruit % 2), 1.08f + 0.06f * static_cast<float>(fruit / 2),
           -0.4f + 0.4f * static_cast<float>(fruit / 2)});
    }
  }
  if (fresh)
    stand.Add(Frame, meshes::Box({2.4f, 0.08f, 0.08f}), {0, 1.9f, -0.6f})
        .Add(GoodsA, meshes::Box({1.6f, 0.4f, 0.06f}), {0, 2.15f, -0.6f});
  return stand.Build();
}

// A chest freezer along z; stocked, it holds tubs of ice cream under its glass lid.
InteriorModel Freezer(bool stocked) {
  auto freezer = Composer("Freezer", Sky, {1.0f, 0.72f, 0.80f, 1}, Sunny);
  freezer.Add(Frame, meshes::Box({1.6f, 0.9f, 6}), {0, 0.45f, 0})
      .Add(Glass, meshes::Box({1.4f, 0.05f, 5.8f}), {0, 0.93f, 0});
  if (stocked) {
    // The tubs alternate between the two sides while z runs on, from -2.6 to -2.6 + 0.47 * 11 =
    // 2.57, which stays within the chest's length of 6.
    for (int tub = 0; tub < 12; ++tub) {
      freezer.Add(GoodsA + static_cast<std::size_t>(tub % 3), meshes::Cylinder(0.22f, 0.25f, 8),
                  {tub % 2 ? 0.35f : -0.35f, 0.9f, -2.6f + 0.47f * static_cast<float>(tub)});
    }
    freezer.Add(GoodsA, meshes::Box({0.1f, 0.5f, 2}), {0.85f, 1.3f, 0});
  }
  return freezer.Build();
}

// A service counter with a glass front; stocked, trays of meat or fish behind the glass.
InteriorModel Counter(bool stocked, const Color& goods) {
  // The caller's colour becomes GoodsA, which only the goods on the trays use. A bare counter has
  // no such pieces, so the bare meat and fish counters look the same.
  auto counter = Composer("Counter", goods, Pale, Cherry);
  counter.Add(Frame, meshes::Box({3.2f, 1.0f, 1.2f}), {0, 0.5f, 0})
      .Add(Glass, meshes::Box({3.2f, 0.5f, 0.06f}), {0, 1.25f, 0.5f})
      .Add(Dark, meshes::Box({3.2f, 0.06f, 1.2f}), {0, 1.52f, 0});
  if (stocked) {
    for (int tray = 0; tray < 5; ++tray) {
      // Trays 0.5 wide at steps of 0.6, from -1.2 to 1.2, leave gaps of 0.1 and stay inside the
      // 3.2 wide counter.
      const float x = -1.2f + 0.6f * static_cast<float>(tray);
      counter.Add(GoodsB, meshes::Box({0.5f, 0.05f, 0.6f}), {x, 1.03f, 0.1f})
          .Add(GoodsA, meshes::Sphere(0.16f, 6, 4), {x - 0.1f, 1.12f, 0.1f})
          .Add(GoodsA, meshes::Sphere(0.14f, 6, 4), {x + 0.12f, 1.1f, 0.2f});
    }
    counter.Add(GoodsC, meshes::Box({2.4f, 0.45f, 0.08f}), {0, 2.6f, -0.5f});
  }
  return counter.Build();
}

// A rail for the shopping trolleys; full, four trolleys stand in it.
InteriorModel TrolleyBay(bool full) {
  auto bay = Composer("TrolleyBay", Cherry, Sky, Sunny);
  bay.Add(Frame, meshes::Box({0.1f, 0.9f, 0.1f}), {0, 0.45f, -1.6f})
      .Add(Frame, meshes::Box({0.1f, 0.9f, 0.1f}), {0, 0.45f, 1.6f})
      .Add(Frame, meshes::Box({0.08f, 0.08f, 3.3f}), {0, 0.9f, 0});
  if (full) {
    for (int trolley = 0; trolley < 4; ++trolley) {
      const float z = -1.2f + 0.8f * static_cast<float>(trolley);
      // The trolleys stand beside the rail, at negative x. The quarter turn about z lays the
      // wheels' axes along x, and their centre height equals their radius of 0.08, so they touch
      // the floor.
      bay.Add(GoodsA, meshes::Box({0.9f, 0.5f, 0.6f}), {-0.6f, 0.75f, z})
          .Add(Dark, meshes::Box({0.9f, 0.06f, 0.06f}), {-0.6f, 0.35f, z})
          .Add(Dark, meshes::Cylinder(0.08f, 0.06f, 6), {-1.0f, 0.08f, z}, {0, 0, 90})
          .Add(Dark, meshes::Cylinder(0.08f, 0.06f, 6), {-0.2f, 0.08f, z}, {0, 0, 90});
    }
  }
  return bay.Build();
}

// A place waiting for its shelf, taped out on the floor.
InteriorModel FloorSpot() {
  // This model has its own two paints, so the indices below are plain 0 and 1 and not values of
  // the Paint enum.
  auto spot = InteriorModelComposer(
      {ModelParts::Paint("FloorSpotTape", Sunny), ModelParts::Paint("FloorSpotEdge", Charcoal)});
  spot.Add(0, meshes::Box({2.0f, 0.02f, 0.12f}), {0, 0.01f, 0.5f})
      .Add(0, meshes::Box({2.0f, 0.02f, 0.12f}), {0, 0.01f, -0.5f})
      .Add(1, meshes::Box({0.12f, 0.02f, 1.1f}), {1.0f, 0.01f, 0})
      .Add(1, meshes::Box({0.12f, 0.02f, 1.1f}), {-1.0f, 0.01f, 0});
  return spot.Build();
}

// The racks along an end wall across the store at depth z; the wall behind them is its own part.
InteriorModel EndWallRacks(float z, bool stockedRacks) {
  // The depth z goes into the vertices, so the part itself stays at the template's origin.
  auto end = Composer("EndWall", Cherry, Sky, Sunny);
  const float width = StoreLayout::InnerWidth;
  end.Add(Frame, meshes::Box({width, 2.2f, 0.6f}), {0, 1.1f, z + 0.3f});
  const int racks = 12;
  for (int rack = 0; rack < racks; ++rack) {
    const float x = -width / 2 + width * (static_cast<float>(rack) + 0.5f) / racks;
    // Stocked racks differ only in the height of their goods, 0.5 instead of 0.25.
    end.Add(GoodsA + static_cast<std::size_t>(rack % 3),
            meshes::Box({1.6f, stockedRacks ? 0.5f : 0.25f, 0.4f}), {x, 2.45f, z + 0.4f});
  }
  return end.Build();
}

// The end wall's surface, in the first wallpaper until the wall material receiver repaints it.
InteriorModel EndWallSurface(float z) {
  const float width = StoreLayout::InnerWidth;
  const float height = StoreLayout::CeilingHeight;
  InteriorModelComposer surface({InteriorMaterials::Walls({width, height}).front()});
  // The box is 0.3 thick and centred 0.15 behind z, so its front face lies exactly at z, where the
  // back of the racks' cabinet stands.
  surface.Add(0, meshes::Box({width, height, 0.3f}), {0, height / 2, z - 0.15f});
  return surface.Build();
}

struct ShelfKind {
  const char* name;
  InteriorModel model;
};

// Runs each time a template is built, after the part has got its mesh renderer, so each placed
// shelf has a receiver of its own. Index 0 is the frame's submesh.
void AddFrameReceiver(engine::GameObject& part) {
  auto& receiver = part.AddComponent<MessageReceivers::ShelfMaterialChangeMessageReceiver>();
  receiver.subjectMaterialIndice = {0};
  receiver.alternativeMaterials = InteriorMaterials::Shelves();
}

}  // namespace

std::vector<engine::Template> InteriorShelfTemplates::Build() {
  const ShelfKind kinds[] = {
      {"GondolaBasic", Gondola(Stock::Sparse, Carton, SoftBlue, SoftOrange)},
      {"GondolaSnacks", Gondola(Stock::Boxes, Cherry, Sunny, Sky)},
      {"GondolaDrinks", Gondola(Stock::Bottles, Leaf, Sky, Cherry)},
      {"GondolaCans", Gondola(Stock::Cans, Sunny, Cherry, Leaf)},
      {"GondolaDeluxe", Gondola(Stock::Deluxe, {1.0f, 0.5f, 0.7f, 1}, Sunny, {0.6f, 0.4f, 0.95f, 1})},
      {"VegStandBasic", VegStand(false)},
      {"VegStandFresh", VegStand(true)},
      {"FreezerBasic", Freezer(false)},
      {"FreezerStocked", Freezer(true)},
      {"MeatCounterBasic", Counter(false, Cherry)},
      {"MeatCounterStocked", Counter(true, Cherry)},
      {"FishCounterBasic", Counter(false, Sky)},
      {"FishCounterStocked", Counter(true, Sky)},
      {"TrolleyBayEmpty", TrolleyBay(false)},
      {"TrolleyBayFull", TrolleyBay(true)},
  };
  std::vector<engine::Template> templates;
  for (const ShelfKind& kind : kinds)
    templates.push_back(
        MakeInteriorTemplate(kind.name, {{"Frame", {0, 0, 0}, kind.model}}, AddFrameReceiver));
  // The end walls take the wallpaper like the side walls; their racks take the shelf look.
  for (const auto& [name, z, stocked] :
       {std::tuple("Wall2", StoreLayout::Wall2Z, false), std::tuple("Wall1", StoreLayout::Wall1Z, true)}) {
    // Both parts pass through the same function, so the part's name decides its receiver. Renaming
    // "Frame" in the list without changing the test would give the racks wallpaper.
    templates.push_back(MakeInteriorTemplate(
        name, {{"Frame", {0, 0, 0}, EndWallRacks(z, stocked)}, {"Wall", {0, 0, 0}, EndWallSurface(z)}},
        [](engine::GameObject& part) {
          if (part.GetName() == "Frame") {
            AddFrameReceiver(part);
            return;
          }
          auto& receiver = part.AddComponent<MessageReceivers::WallMaterialChangeMessageReceiver>();
          receiver.subjectMaterialIndice = {0};
          // The same size as in EndWallSurface, so the tiling stays the same when the wallpaper
          // changes.
          receiver.alternativeMaterials =
              InteriorMaterials::Walls({StoreLayout::InnerWidth, StoreLayout::CeilingHeight});
        }));
  }
  // No decorate function is given, so the floor spot gets no receiver and keeps its colours
  // through all shelf looks.
  templates.push_back(MakeInteriorTemplate("FloorSpot", {{"Tape", {0, 0, 0}, FloorSpot()}}));
  return templates;
}

}  // namespace Brindle::Scene
