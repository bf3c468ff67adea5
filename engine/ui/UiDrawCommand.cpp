/*
 * Gets a quad's corners by adding half-extent axes, turned by rotation, to the centre: an
 * unrotated 4 by 2 quad has offsets of 2 and 1.
 */
#include "engine/ui/UiDrawCommand.h"

#include <cmath>

namespace engine::ui {

std::array<Vector2, 4> UiDrawCommand::Corners() const {
  const Vector2 axisX = Vector2(std::cos(rotation), std::sin(rotation)) * (size.x * 0.5f);
  const Vector2 axisY = Vector2(-std::sin(rotation), std::cos(rotation)) * (size.y * 0.5f);
  return {center - axisX - axisY, center + axisX - axisY, center + axisX + axisY, center - axisX + axisY};
}

}  // namespace engine::ui
