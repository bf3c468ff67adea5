#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/MiniGames/Distributing/DistributingArmBehaviour.h"
#include "game/MiniGames/Distributing/DistributingDestinationBehaviour.h"
#include "game/MiniGames/Distributing/DistributingItemBehaviour.h"
#include "game/MiniGames/Quota/QuotaMiniGameManagerBase.h"

namespace Brindle::MiniGames::Distributing {

// The distributing game: goods of random colours come down the line, a tap swaps the two switch arms,
// and each good must reach the destination of its colour. Every colour that means something also
// wears a symbol, so the game is played as well by shape as by colour.
class DistributingMiniGameManager : public Quota::QuotaMiniGameManagerBase {
 public:
  using DistributingState = Quota::QuotaState;

  // Set by the scene author. Entry 0 of palette is the third destination's colour, the others the
  // goods' colours; paletteSymbols holds the symbol each good of a palette colour wears, in the same
  // order (the arms and destinations wear theirs in the scene).
  std::vector<engine::Template> itemPrefabs;
  std::vector<engine::Color> palette;
  std::vector<engine::Template> paletteSymbols;
  std::vector<engine::Ref<DistributingArmBehaviour>> arms;
  std::vector<engine::Ref<DistributingDestinationBehaviour>> destinations;

  DistributingMiniGameManager();

  // Distributing.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
  bool UseShadow() const override { return true; }

  // Which arm stands across the line: arm 0 when true, arm 1 when false.
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> IsFlipped();
  // Goods to bring home on a stage of this day.
  static std::int32_t QuotaFor(std::int32_t dayCount);
  // The symbol template each colour wears, as the palette orders them; none for an unknown colour.
  const engine::Template* SymbolFor(const engine::Color& color) const;

 protected:
  void Start() override;
  engine::GameObject& SpawnItem() override;
  void UpdatePlayInput() override;

 private:
  void OnCorrect(DistributingItemBehaviour& item);
  void OnIncorrect(DistributingItemBehaviour& item);

  std::vector<engine::Color> _currentPalette;
};

}  // namespace Brindle::MiniGames::Distributing
