#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Required.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Curling {

// One scoring zone of the lane. While the stone lies in it, its floor and label swap colours; a
// jackpot zone cycles its floor through the rainbow and shows a white label instead.
class TargetBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  std::int32_t score = 0;
  bool isJackpot = false;
  // Hue cycles per second of the jackpot floor while the stone is in it.
  float rainbowFrequency = 1;
  engine::Required<engine::render::MeshRenderer> floorRenderer{this, "floorRenderer"};
  engine::Required<engine::render::WorldText> floorText{this, "floorText"};

  std::int32_t Score() const { return score; }
  bool IsJackpot() const { return isJackpot; }
  // Whether the stone lies in this zone now.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> ContainsStone();
  // The floor's and the label's colours as authored, captured on first use.
  engine::Color FloorColor();
  engine::Color TextColor();

 protected:
  void Update() override;

 private:
  void Recolour(bool containsStone);
  void SetFloorColor(const engine::Color& color);
};

}  // namespace Brindle::MiniGames::Curling
