/*
 * Creates the empty objects that mark where shelves and decorations go, from fixed tables of
 * names, positions and angles. Shelf slots are just named children of the goods object, while each
 * decoration row also carries two member pointers, through which the behaviour's matching fields
 * receive the place and its templates. Both paths go through one helper, which takes positions and
 * angles relative to the parent.
 */
#include "game/Scene/StorePlaces.h"

#include <array>
#include <string>
#include <string_view>

#include "game/Scene/InteriorDecorTemplates.h"
#include "game/Scene/StoreLayout.h"
#include "game/Schemas/GoodsUpdationMasterDataSchema.h"

namespace Brindle::Scene {

namespace {

using engine::Vector3;
using Decor = Behaviours::DecorUpdationBehaviour;

// Where each shelf slot stands; the gondolas S11..S53 fill rows and columns of the front hall.
struct SlotPlace {
  std::string_view name;
  Vector3 position;
  Vector3 eulerDegrees;
};

// The thirteen slots outside the gondola grid. Those from z = -16 to -32 lie beyond Wall2Z at -10,
// in the back hall, and the trolleys stand near the entrance. Wall sits at the origin, so it adds
// no offset to the goods object's own position.
const SlotPlace OtherSlots[] = {
    {"V61A", {-5, 0, -16}, {0, 0, 0}},
    {"V61B", {-5, 0, -20}, {0, 0, 0}},
    {"V62A", {0, 0, -16}, {0, 0, 0}},
    {"V62B", {0, 0, -20}, {0, 0, 0}},
    {"V63A", {5, 0, -16}, {0, 0, 0}},
    {"V63B", {5, 0, -20}, {0, 0, 0}},
    {"Frozen231", {-7.4f, 0, -27}, {0, 0, 0}},
    {"Meats451A", {-5, 0, -32}, {0, 0, 0}},
    {"Meats451B", {-1.5f, 0, -32}, {0, 0, 0}},
    {"Fish452A", {2, 0, -32}, {0, 0, 0}},
    {"Fish452B", {5.5f, 0, -32}, {0, 0, 0}},
    {"Trolleys453", {7.7f, 0, 14.8f}, {0, 0, 0}},
    {"Wall", {0, 0, 0}, {0, 0, 0}},
};

// Where each decoration category stands and which way it faces.
struct DecorPlace {
  std::string_view category;
  // Pointers to members let one loop fill a different pair of behaviour fields for each category.
  engine::Required<engine::GameObject> Decor::*parent;
  std::vector<engine::Template> Decor::*prefabs;
  Vector3 position;
  Vector3 eulerDegrees;
};

// The compiler rejects more than nineteen rows but accepts fewer: a missing row would leave null
// member pointers for BuildDecorPlaces to dereference, so change the count together with the rows.
// Rows at CeilingHeight hang from the ceiling, and those at x = ±8.85 are 0.15 off the side walls'
// inner faces.
const std::array<DecorPlace, 19> DecorPlaces = {{
    {"DustBox", &Decor::dustBoxParentTransform, &Decor::dustBoxPrefabs, {-7.8f, 0, 12.5f}, {0, 0, 0}},
    {"Boards", &Decor::boardsParentTransform, &Decor::boardsPrefabs, {8.85f, 3.2f, 12.5f}, {0, 0, 0}},
    {"PennantsAndPictures",
     &Decor::pennantsAndPicturesParentTransform,
     &Decor::pennantsAndPicturesPrefabs,
     {0, 0, 0},
     {0, 0, 0}},
    {"Clock", &Decor::clockParentTransform, &Decor::clockPrefabs, {-8.85f, 4.4f, -3}, {0, 180, 0}},
    {"Lights",
     &Decor::lightsParentTransform,
     &Decor::lightsPrefabs,
     {0, StoreLayout::CeilingHeight, 0},
     {0, 0, 0}},
    {"FlagsAndFans",
     &Decor::flagsAndFansParentTransform,
     &Decor::flagsAndFansPrefabs,
     {0, StoreLayout::CeilingHeight, 0},
     {0, 0, 0}},
    {"Plants", &Decor::plantsParentTransform, &Decor::plantsPrefabs, {-7.5f, 0, 16.6f}, {0, 0, 0}},
    {"ArcadeGames1",
     &Decor::arcadeGames1ParentTransform,
     &Decor::arcadeGames1Prefabs,
     {-7.7f, 0, 2.0f},
     {0, 90, 0}},
    {"ArcadeGames2",
     &Decor::arcadeGames2ParentTransform,
     &Decor::arcadeGames2Prefabs,
     {-7.7f, 0, -0.5f},
     {0, 90, 0}},
    {"ArcadeGames3",
     &Decor::arcadeGames3ParentTransform,
     &Decor::arcadeGames3Prefabs,
     {-7.7f, 0, -3.0f},
     {0, 90, 0}},
    {"ArcadeGames4",
     &Decor::arcadeGames4ParentTransform,
     &Decor::arcadeGames4Prefabs,
     {-7.7f, 0, -5.5f},
     {0, 90, 0}},
    {"ArcadeGames5",
     &Decor::arcadeGames5ParentTransform,
     &Decor::arcadeGames5Prefabs,
     {-7.7f, 0, -8.0f},
     {0, 90, 0}},
    {"Billiards", &Decor::billiardsParentTransform, &Decor::billiardsPrefabs, {7.4f, 0, 6.6f}, {0, 0, 0}},
    {"Animals", &Decor::animalsParentTransform, &Decor::animalsPrefabs, {-5.2f, 0, 13.8f}, {0, 0, 0}},
    {"Stands", &Decor::standsParentTransform, &Decor::standsPrefabs, {5.2f, 0, 13.8f}, {0, 0, 0}},
    {"Benches", &Decor::benchesParentTransform, &Decor::benchesPrefabs, {8.0f, 0, 9.6f}, {0, 0, 0}},
    {"TablesAndChairs1",
     &Decor::tablesAndChairs1ParentTransform,
     &Decor::tablesAndChairs1Prefabs,
     {7.5f, 0, 2.5f},
     {0, 0, 0}},
    {"TablesAndChairs2",
     &Decor::tablesAndChairs2ParentTransform,
     &Decor::tablesAndChairs2Prefabs,
     {7.5f, 0, -1.5f},
     {0, 0, 0}},
    {"TablesAndChairs3",
     &Decor::tablesAndChairs3ParentTransform,
     &Decor::tablesAndChairs3Prefabs,
     {7.5f, 0, -5.5f},
     {0, 0, 0}},
}};

engine::GameObject& Place(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                          const Vector3& position, const Vector3& eulerDegrees) {
  engine::GameObject& place = scene.CreateGameObject(name, &parent.GetTransform());
  place.GetTransform().SetLocalPosition(position);
  place.GetTransform().SetLocalEulerAngles(eulerDegrees);
  return place;
}

}  // namespace

void StorePlaces::BuildShelfSlots(engine::Scene& scene, engine::GameObject& goods) {
  // The bounds 5 and 3 must match the lengths of GondolaRowZ and GondolaColumnX. Names count from
  // 1: row 0, column 2 gives S13 at x = 4.6, z = 8.5.
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 3; ++column) {
      const std::string name = "S" + std::to_string(row + 1) + std::to_string(column + 1);
      Place(scene, goods, name, {StoreLayout::GondolaColumnX[column], 0, StoreLayout::GondolaRowZ[row]},
            {0, 0, 0});
    }
  }
  for (const SlotPlace& slot : OtherSlots)
    Place(scene, goods, std::string(slot.name), slot.position, slot.eulerDegrees);
}

void StorePlaces::BuildDecorPlaces(engine::Scene& scene, Behaviours::DecorUpdationBehaviour& decor) {
  for (const DecorPlace& place : DecorPlaces) {
    // The operator .* binds looser than the dot, so place.parent is read first and then picks the
    // field in decor. The DustBox row makes "DustBox Place" and stores it in
    // dustBoxParentTransform.
    decor.*place.parent = &Place(scene, decor.GetGameObject(), std::string(place.category) + " Place",
                                 place.position, place.eulerDegrees);
    decor.*place.prefabs = InteriorDecorTemplates::Of(place.category);
  }
}

}  // namespace Brindle::Scene
