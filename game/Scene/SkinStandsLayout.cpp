/*
 * Holds the measurements of the scanner and cart stands and turns a stand's index into its place
 * on the shelf, filling each page row by row from the top left.
 */
#include "game/Scene/SkinStandsLayout.h"

namespace Brindle::Scene::SkinStandsLayout {

StandKind Scanners() {
  StandKind kind;
  kind.type = Enums::SkinType::Scanner;
  // The column settings stay at StandKind's defaults, so two rows of two make four stands a page.
  kind.rows = {2.7f, 0.4f};
  kind.modelScale = 5.5f;
  kind.modelHeight = 1.25f;
  // The scanner's origin is in its head; its grip rests on the plinth.
  kind.modelLift = 0.66f;
  // Side on, the window turned towards the player.
  kind.modelEuler = {0, 140, 0};
  kind.buttonSize = {300, 92};
  kind.buttonFontSize = 46;
  kind.dayFontSize = 72;
  return kind;
}

StandKind Carts() {
  StandKind kind;
  kind.type = Enums::SkinType::Cart;
  kind.columns = 3;
  kind.columnSpacing = 1.35f;
  kind.slotWidth = 1.25f;
  kind.plinthRadius = 0.42f;
  kind.rows = {3.25f, 1.85f, 0.45f};
  kind.modelScale = 0.75f;
  kind.modelHeight = 0.82f;
  kind.modelEuler = {0, 215, 0};
  kind.buttonSize = {220, 70};
  kind.buttonFontSize = 34;
  kind.dayFontSize = 56;
  return kind;
}

// The kind's rows must be filled in, since the index is divided by PerPage(). Scanner 5 falls on
// page 1, row 0, column 1: x is 4.6 + 2.05 * 0.5 = 5.625 and y is 2.7.
engine::Vector3 SlotPosition(const StandKind& kind, int index) {
  const int page = index / kind.PerPage();
  const int onPage = index % kind.PerPage();
  const int row = onPage / kind.columns;
  const int column = onPage % kind.columns;
  const float centredColumn = static_cast<float>(column) - static_cast<float>(kind.columns - 1) / 2;
  return {PageWidth * static_cast<float>(page) + kind.columnSpacing * centredColumn,
          kind.rows.at(static_cast<std::size_t>(row)), 0};
}

}  // namespace Brindle::Scene::SkinStandsLayout
