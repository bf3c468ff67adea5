#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/Enums/SkinType.h"

namespace Brindle::Scene::SkinStandsLayout {

// Where the skin room stands in the world: well below the shop, out of every other camera's view.
constexpr engine::Vector3 RoomOrigin{0, -60, 0};
// The camera looks along +z at the shelf, which faces it from z = 0.
constexpr engine::Vector3 CameraPosition{0, 2.0f, -6.5f};
constexpr float CameraFieldOfView = 60;
constexpr int CameraDepth = 1;
// World units between two pages of a shelf; a little wider than the camera sees.
constexpr float PageWidth = 4.6f;
constexpr float PlinthHeight = 0.18f;
constexpr float BoardThickness = 0.1f;
// How far below a plinth's top the selection box reaches, over the claim button.
constexpr float ButtonReach = 0.5f;
constexpr float ShelfBackDepth = 0.85f;
constexpr float WallDepth = 1.3f;
constexpr float FloorHeight = -1.9f;
// Canvas units per world unit at the shelf, as the camera sees it on the reference canvas.
constexpr float CanvasUnitsPerWorldUnit = 256;
constexpr int StandCanvasSortOrder = 6;

// How the stands of one kind of skin are laid out and shown.
struct StandKind {
  Enums::SkinType type = Enums::SkinType::Scanner;
  int columns = 2;
  float columnSpacing = 2.05f;
  float slotWidth = 1.8f;
  float plinthRadius = 0.55f;
  // The height of each row's plinth tops, from the top row down.
  std::vector<float> rows;
  float modelScale = 1;
  // The height of a model on its stand, and how far its origin sits above the plinth, in world units.
  float modelHeight = 1;
  float modelLift = 0;
  engine::Vector3 modelEuler{0, 0, 0};
  engine::Vector2 buttonSize{260, 80};
  float buttonFontSize = 40;
  float dayFontSize = 60;

  // Stands on one page of the shelf.
  int PerPage() const { return columns * static_cast<int>(rows.size()); }
};

// Scanners: two pages of two by two.
StandKind Scanners();
// Carts: one page of three by three.
StandKind Carts();
// Where the index-th stand of a kind stands on the shelf; later pages lie to the right.
engine::Vector3 SlotPosition(const StandKind& kind, int index);

}  // namespace Brindle::Scene::SkinStandsLayout
