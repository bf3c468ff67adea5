/*
 * Recolours a scoring zone from one flag, ContainsStone. Changes of the flag run Recolour, which
 * swaps the stored floor and label colours, while Update repaints a jackpot zone each frame as
 * long as the flag is set. Once it clears, Update stops painting and Recolour puts the stored
 * colours back.
 */
#include "game/MiniGames/Curling/TargetBehaviour.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/ColorHsv.h"

namespace Brindle::MiniGames::Curling {

namespace {

constexpr float RainbowSaturation = 0.8f;
constexpr engine::Color White{1, 1, 1, 1};

}  // namespace

std::shared_ptr<engine::rx::ReactiveProperty<bool>> TargetBehaviour::ContainsStone() {
  return LazyRP<bool>("ContainsStone", false, [this](bool containsStone) { Recolour(containsStone); });
}

engine::Color TargetBehaviour::FloorColor() {
  return Lazy<engine::Color>("FloorColor", [this] {
    // White stands in when there is no renderer or no material to read.
    return floorRenderer && floorRenderer->GetMaterial() ? floorRenderer->GetMaterial()->GetColor()
                                                         : engine::Color(White);
  });
}

engine::Color TargetBehaviour::TextColor() {
  return Lazy<engine::Color>("TextColor",
                             [this] { return floorText ? floorText->GetColor() : engine::Color(White); });
}

void TargetBehaviour::Recolour(bool containsStone) {
  // The jackpot's rainbow takes over while it holds the stone.
  if (containsStone && isJackpot) return;
  SetFloorColor(containsStone ? TextColor() : FloorColor());
  if (floorText) floorText->SetColor(containsStone ? FloorColor() : TextColor());
}

void TargetBehaviour::SetFloorColor(const engine::Color& color) {
  if (floorRenderer && floorRenderer->GetMaterial()) floorRenderer->GetMaterial()->SetColor(color);
}

void TargetBehaviour::Update() {
  if (!isJackpot || !ContainsStone()->Value()) return;
  const float cycles = rainbowFrequency * GetTime().time();
  // Only the fraction of the cycle count is used, keeping the hue in 0 to 1: at frequency 0.5 and
  // time 3.5, 1.75 cycles give hue 0.75.
  SetFloorColor(engine::render::HSVToRGB(cycles - std::floor(cycles), RainbowSaturation, 1));
  if (floorText) floorText->SetColor(White);
}

}  // namespace Brindle::MiniGames::Curling
