/*
 * Turns tables of named looks into materials for the store's walls, floors, ceilings and shelves.
 * Each public method passes one table to Materials, which makes a new material for every row, or
 * to Names, which lists the rows' names in the same order. Materials gets its textures from
 * TextureOf, which calls MakeTexture the first time a row is seen and keeps the result for the
 * rest of the program. Materials made for surfaces of different sizes therefore share pixels and
 * differ only in their texture scale.
 */
#include "game/Scene/InteriorMaterials.h"

#include <map>

#include "engine/render/ProceduralTextures.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector2;
namespace textures = engine::render::textures;

enum class Pattern { Plain, Stripes, Checker, Tiles, Wood };

// One look: its name, pattern, two colours and the size of one texture repeat in world units.
struct Look {
  // The pattern field alone decides what is drawn, whatever the name suggests: "CeilWoodSlats"
  // uses Stripes and "FloorConcrete" uses Tiles. Plain rows leave second empty, as it is not read
  // for them. The repeat must not be zero, because Materials divides by it.
  const char* name;
  Pattern pattern;
  Color first;
  Color second;
  float repeat;
};

const Look WallLooks[] = {
    // The first looks are a modest corner shop's: warm plaster, a pale tiled floor, white panels.
    {"WallPlaster", Pattern::Plain, {0.97f, 0.91f, 0.78f, 1}, {}, 1},
    {"WallStripesMint", Pattern::Stripes, {0.70f, 0.93f, 0.82f, 1}, {0.93f, 0.99f, 0.95f, 1}, 6},
    {"WallBrickRed", Pattern::Tiles, {0.80f, 0.38f, 0.30f, 1}, {0.93f, 0.88f, 0.80f, 1}, 3},
    {"WallTilesWhite", Pattern::Tiles, {0.98f, 0.98f, 0.97f, 1}, {0.62f, 0.78f, 0.90f, 1}, 2},
    {"WallWoodPanel", Pattern::Wood, {0.93f, 0.74f, 0.50f, 1}, {0.78f, 0.55f, 0.33f, 1}, 4},
    {"WallCheckerLemon", Pattern::Checker, {1.00f, 0.92f, 0.45f, 1}, {1.00f, 0.99f, 0.88f, 1}, 4},
    {"WallStripesCandy", Pattern::Stripes, {1.00f, 0.62f, 0.72f, 1}, {1.00f, 0.96f, 0.97f, 1}, 5},
    {"WallTilesSky", Pattern::Tiles, {0.55f, 0.80f, 1.00f, 1}, {0.97f, 0.99f, 1.00f, 1}, 2},
    {"WallWoodHoney", Pattern::Wood, {1.00f, 0.80f, 0.42f, 1}, {0.90f, 0.58f, 0.22f, 1}, 5},
    {"WallStripesGold", Pattern::Stripes, {1.00f, 0.82f, 0.26f, 1}, {0.55f, 0.20f, 0.55f, 1}, 4},
};

// Row order matters to callers: entry i of Floors and entry i of FloorNames come from the same
// row, and the other tables pair up in the same way. Inserting a row shifts the index of those
// after it.
const Look FloorLooks[] = {
    {"FloorConcrete", Pattern::Tiles, {0.86f, 0.83f, 0.77f, 1}, {0.72f, 0.68f, 0.62f, 1}, 2},
    {"FloorTilesGrey", Pattern::Tiles, {0.82f, 0.82f, 0.80f, 1}, {0.55f, 0.55f, 0.55f, 1}, 4},
    {"FloorCheckerBlack", Pattern::Checker, {0.96f, 0.96f, 0.94f, 1}, {0.18f, 0.18f, 0.20f, 1}, 4},
    {"FloorWoodOak", Pattern::Wood, {0.86f, 0.66f, 0.42f, 1}, {0.66f, 0.45f, 0.26f, 1}, 3},
    {"FloorTilesTerracotta", Pattern::Tiles, {0.88f, 0.50f, 0.32f, 1}, {0.96f, 0.88f, 0.76f, 1}, 3},
    {"FloorCheckerMint", Pattern::Checker, {0.60f, 0.90f, 0.76f, 1}, {0.98f, 0.98f, 0.96f, 1}, 4},
    {"FloorWoodWalnut", Pattern::Wood, {0.62f, 0.42f, 0.26f, 1}, {0.42f, 0.26f, 0.14f, 1}, 3},
    {"FloorTilesSky", Pattern::Tiles, {0.62f, 0.84f, 1.00f, 1}, {1.00f, 1.00f, 1.00f, 1}, 3},
    {"FloorCheckerRoyal", Pattern::Checker, {0.30f, 0.38f, 0.90f, 1}, {1.00f, 0.86f, 0.30f, 1}, 4},
    {"FloorMarbleGold", Pattern::Tiles, {0.98f, 0.96f, 0.92f, 1}, {0.95f, 0.75f, 0.25f, 1}, 4},
};

const Look CeilingLooks[] = {
    {"CeilPanelsGrey", Pattern::Tiles, {0.92f, 0.92f, 0.90f, 1}, {0.78f, 0.78f, 0.78f, 1}, 3},
    {"CeilPanelsWhite", Pattern::Tiles, {0.97f, 0.97f, 0.97f, 1}, {0.80f, 0.80f, 0.82f, 1}, 3},
    {"CeilTilesCream", Pattern::Tiles, {1.00f, 0.96f, 0.86f, 1}, {0.86f, 0.80f, 0.68f, 1}, 2},
    {"CeilWoodSlats", Pattern::Stripes, {0.90f, 0.72f, 0.50f, 1}, {0.70f, 0.50f, 0.32f, 1}, 3},
    {"CeilStripesSky", Pattern::Stripes, {0.70f, 0.88f, 1.00f, 1}, {1.00f, 1.00f, 1.00f, 1}, 4},
    {"CeilCheckerSoft", Pattern::Checker, {1.00f, 0.90f, 0.94f, 1}, {0.92f, 0.96f, 1.00f, 1}, 4},
    {"CeilTilesMint", Pattern::Tiles, {0.80f, 0.98f, 0.90f, 1}, {0.55f, 0.80f, 0.68f, 1}, 2},
    {"CeilWoodCherry", Pattern::Wood, {0.86f, 0.50f, 0.40f, 1}, {0.64f, 0.30f, 0.24f, 1}, 4},
    {"CeilStripesSunset", Pattern::Stripes, {1.00f, 0.70f, 0.45f, 1}, {1.00f, 0.88f, 0.60f, 1}, 4},
    {"CeilTilesGold", Pattern::Tiles, {1.00f, 0.88f, 0.45f, 1}, {0.85f, 0.62f, 0.18f, 1}, 3},
};

const Look ShelfLooks[] = {
    {"ShelfPaintWhite", Pattern::Plain, {0.92f, 0.92f, 0.90f, 1}, {}, 1},
    {"ShelfPaintCream", Pattern::Plain, {1.00f, 0.94f, 0.80f, 1}, {}, 1},
    {"ShelfPaintMint", Pattern::Plain, {0.62f, 0.92f, 0.78f, 1}, {}, 1},
    {"ShelfWoodPine", Pattern::Wood, {0.96f, 0.84f, 0.60f, 1}, {0.84f, 0.66f, 0.42f, 1}, 1},
    {"ShelfPaintSky", Pattern::Plain, {0.55f, 0.80f, 1.00f, 1}, {}, 1},
    {"ShelfMetalBlue", Pattern::Plain, {0.22f, 0.45f, 0.90f, 1}, {}, 1},
    {"ShelfPaintTangerine", Pattern::Plain, {1.00f, 0.62f, 0.22f, 1}, {}, 1},
    {"ShelfWoodOak", Pattern::Wood, {0.84f, 0.62f, 0.38f, 1}, {0.64f, 0.42f, 0.22f, 1}, 1},
    {"ShelfMetalRed", Pattern::Plain, {0.90f, 0.22f, 0.24f, 1}, {}, 1},
    {"ShelfPaintLemon", Pattern::Plain, {1.00f, 0.90f, 0.30f, 1}, {}, 1},
    {"ShelfMetalGreen", Pattern::Plain, {0.22f, 0.72f, 0.36f, 1}, {}, 1},
    {"ShelfWoodCherry", Pattern::Wood, {0.84f, 0.44f, 0.34f, 1}, {0.62f, 0.26f, 0.20f, 1}, 1},
    {"ShelfPaintCoral", Pattern::Plain, {1.00f, 0.50f, 0.48f, 1}, {}, 1},
    {"ShelfMetalPurple", Pattern::Plain, {0.56f, 0.34f, 0.86f, 1}, {}, 1},
    {"ShelfPaintNavy", Pattern::Plain, {0.16f, 0.24f, 0.52f, 1}, {}, 1},
    {"ShelfMetalGold", Pattern::Plain, {1.00f, 0.78f, 0.20f, 1}, {}, 1},
};

// Both values are fixed for all looks, so a texture depends only on its row and can be shared
// between surfaces. Wood takes the size but no cell count.
constexpr int TextureSize = 64;
constexpr int PatternCells = 4;

// Returns null for Plain, which Materials takes as the sign to colour the material itself. The
// return after the switch covers a value outside the enum.
std::shared_ptr<engine::render::Texture> MakeTexture(const Look& look) {
  switch (look.pattern) {
    case Pattern::Plain:
      return nullptr;
    case Pattern::Stripes:
      return textures::Stripes(TextureSize, PatternCells, look.first, look.second);
    case Pattern::Checker:
      return textures::Checker(TextureSize, PatternCells, look.first, look.second);
    case Pattern::Tiles:
      return textures::Tiles(TextureSize, PatternCells, look.first, look.second);
    case Pattern::Wood:
      return textures::Wood(TextureSize, look.first, look.second);
  }
  return nullptr;
}

// Each look's texture is made once and shared: the store asks for the same looks many times while it
// builds, and the pixels never change.
std::shared_ptr<engine::render::Texture> TextureOf(const Look& look) {
  // The key is the row's address, so looks must come from the static tables; a temporary copy
  // would add an entry of its own and leave a dangling key. The map has no lock, so calls must not
  // overlap across threads.
  static std::map<const Look*, std::shared_ptr<engine::render::Texture>> made;
  auto [found, added] = made.try_emplace(&look);
  // Testing added rather than the pointer lets the null of a Plain look count as made, so it is
  // stored once like the others.
  if (added) found->second = MakeTexture(look);
  return found->second;
}

// The array reference lets the compiler deduce the number of rows, so a table can grow without a
// count to update. The materials are new on every call, which lets each surface size keep its own
// scale.
template <std::size_t N>
std::vector<std::shared_ptr<engine::render::Material>> Materials(const Look (&looks)[N],
                                                                 Vector2 surfaceSize) {
  std::vector<std::shared_ptr<engine::render::Material>> materials;
  for (const Look& look : looks) {
    auto texture = TextureOf(look);
    // Textured looks carry their colours in the texture.
    auto material =
        std::make_shared<engine::render::Material>(look.name, texture ? Color{1, 1, 1, 1} : look.first);
    // For a Plain look this sets a null texture, and the colour given above is what shows.
    material->SetTexture(texture);
    // Converts the surface's size in world units to a number of repeats on each axis: a surface of
    // 12 by 4 with a repeat of 2 gets 6 by 2. The pattern thus keeps its size on surfaces of any
    // shape.
    material->SetTextureScale(surfaceSize / look.repeat);
    materials.push_back(std::move(material));
  }
  return materials;
}

template <std::size_t N>
std::vector<std::string> Names(const Look (&looks)[N]) {
  std::vector<std::string> names;
  for (const Look& look : looks) names.emplace_back(look.name);
  return names;
}

}  // namespace

std::vector<std::shared_ptr<engine::render::Material>> InteriorMaterials::Walls(engine::Vector2 surfaceSize) {
  return Materials(WallLooks, surfaceSize);
}

std::vector<std::shared_ptr<engine::render::Material>> InteriorMaterials::Floors(
    engine::Vector2 surfaceSize) {
  return Materials(FloorLooks, surfaceSize);
}

std::vector<std::shared_ptr<engine::render::Material>> InteriorMaterials::Ceilings(
    engine::Vector2 surfaceSize) {
  return Materials(CeilingLooks, surfaceSize);
}

std::vector<std::shared_ptr<engine::render::Material>> InteriorMaterials::Shelves() {
  // With a surface of 1 by 1 and a repeat of 1 in every shelf row, the scale is 1 on both axes, so
  // shelves do not depend on a size from the caller.
  return Materials(ShelfLooks, {1, 1});
}

std::vector<std::string> InteriorMaterials::WallNames() {
  return Names(WallLooks);
}

std::vector<std::string> InteriorMaterials::FloorNames() {
  return Names(FloorLooks);
}

std::vector<std::string> InteriorMaterials::CeilingNames() {
  return Names(CeilingLooks);
}

std::vector<std::string> InteriorMaterials::ShelfNames() {
  return Names(ShelfLooks);
}

}  // namespace Brindle::Scene
