#pragma once

#include <cstdint>
#include <vector>

#include "game/MiniGames/MiniGameManagerBase.h"

namespace flow {

// A mini-game that wins, loses or asks to continue when the test says so, and counts what the flow
// asked of it.
class TestMiniGameManager : public Brindle::MiniGames::MiniGameManagerBase {
 public:
  using Kind = Brindle::Enums::MiniGameStateType;

  std::vector<Kind> kinds{Kind::Scanning, Kind::ScanningVIP};
  // Scene settings the flow should apply while this one is current.
  float gravityMultiplier = 1;
  float contactOffset = 0.01f;
  bool useShadow = false;
  engine::render::AmbientSource ambientSource = engine::render::AmbientSource::Flat;

  const std::vector<Kind>& ApplicableMiniGames() const override { return kinds; }
  float GravityMultiplier() const override { return gravityMultiplier; }
  float DefaultContactOffset() const override { return contactOffset; }
  bool UseShadow() const override { return useShadow; }
  engine::render::AmbientSource EnvironmentLightingSource() const override { return ambientSource; }
  ReadOnly<std::int32_t> StarCount() override { return WriteableStarCount(); }
  // A VIP stage is a stage of the VIP checkout kind.
  ReadOnly<bool> IsVIP() override {
    return LazyRORPFrom<bool>("IsVIP", [] {
      return MasterDataManager().CurrentStage()->AsObservable().Select(
          [](const auto& stage) { return stage->MiniGame() == Kind::ScanningVIP; });
    });
  }

  // Ends play with that many stars: victory from 1, defeat at 0.
  void Finish(std::int32_t stars) {
    WriteableStarCount()->SetValue(stars);
    if (stars > 0)
      InvokeVictoried();
    else
      InvokeDefeated();
  }
  // The player asks to continue a lost stage.
  void AskToContinue() {
    asking = true;
    InvokeContinued();
  }
  bool IsAskingContinue() const override { return asking; }
  void ContinueAdEndedWithoutReward() override { ++adsEndedWithoutReward; }
  void Praise(const engine::Vector3& at) { ShowPraiseGood(at); }

  int titles = 0;
  int plays = 0;
  int continues = 0;
  // Whether a continue may still be granted.
  bool asking = false;
  int adsEndedWithoutReward = 0;

 protected:
  void StartTitleInner() override {
    ++titles;
    WriteableStarCount()->SetValue(0);
  }
  void StartInGameInner() override { ++plays; }
  void ContinueInGameInner() override {
    ++continues;
    asking = false;
  }

 private:
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> WriteableStarCount() {
    return LazyRP<std::int32_t>("WriteableStarCount", 0);
  }
};

}  // namespace flow
