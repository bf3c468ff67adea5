/*
 * Runs the sorting round on top of the quota base class. Start hands out the colours, SpawnItem
 * builds a good and hooks its reports to this manager, and a press toggles IsFlipped, whose
 * callback moves the arms. A good's report comes back through OnCorrect or OnIncorrect, which ask
 * the base class to count it and give feedback only if it was accepted. Start has to fill
 * _currentPalette before SpawnItem draws from it.
 */
#include "game/MiniGames/Distributing/DistributingMiniGameManager.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiSystem.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Extensions/EnumerableExtensions.h"
#include "game/Managers/AudioManager.h"

namespace Brindle::MiniGames::Distributing {

namespace {

using Common::Utils::HapticUtil;

constexpr std::int32_t QuotaBase = 2;
constexpr float SwitchPulseIntensity = 0.85f;
constexpr float SwitchPulseSharpness = 0;
constexpr float WrongBuzzIntensity = 0.85f;
constexpr float WrongBuzzSharpness = 0.6f;
constexpr float WrongBuzzSeconds = 0.033f;
constexpr float WrongBuzzGap = 0.05f;
constexpr float ShakeSeconds = 0.5f;
constexpr float ShakeStrength = 3;
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;

}  // namespace

DistributingMiniGameManager::DistributingMiniGameManager()
    : QuotaMiniGameManagerBase(QuotaBase, /*firstSpawnAtOnce=*/true) {}

const std::vector<Enums::MiniGameStateType>& DistributingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Distributing};
  return kinds;
}

std::int32_t DistributingMiniGameManager::QuotaFor(std::int32_t dayCount) {
  return QuotaMiniGameManagerBase::QuotaFor(dayCount, QuotaBase);
}

std::shared_ptr<engine::rx::ReactiveProperty<bool>> DistributingMiniGameManager::IsFlipped() {
  // With fewer than two arms, or with either one gone, the value still changes but no arm is
  // moved.
  return LazyRP<bool>("IsFlipped", false, [this](const bool& flipped) {
    // Exactly one arm stands across the line.
    if (arms.size() >= 2 && arms[0] && arms[1]) {
      arms[0]->IsFlipped()->SetValue(flipped);
      arms[1]->IsFlipped()->SetValue(!flipped);
    }
  });
}

const engine::Template* DistributingMiniGameManager::SymbolFor(const engine::Color& color) const {
  // Stops at the end of the shorter list, so a colour without a symbol yields null. The first
  // exact match wins, and the pointer returned stays valid only while paletteSymbols is left
  // unchanged.
  for (std::size_t i = 0; i < palette.size() && i < paletteSymbols.size(); ++i) {
    if (palette[i] == color) return &paletteSymbols[i];
  }
  return nullptr;
}

void DistributingMiniGameManager::Start() {
  QuotaMiniGameManagerBase::Start();
  if (arms.size() < 2 || destinations.size() < 3 || palette.size() < 3)
    throw std::logic_error("the distributing game needs two arms, three destinations and three colours");
  // Entry 0 is held back for the third destination and never drawn for a good. With a palette of
  // A, B, C the goods are B or C, destination 0 and arm 0 take B, and destination 1 and arm 1 take
  // C.
  _currentPalette.assign(palette.begin() + 1, palette.end());
  for (std::size_t i = 0; i < 2; ++i) {
    destinations[i]->SetColor(_currentPalette[i]);
    arms[i]->SetColor(_currentPalette[i]);
  }
  destinations[2]->SetColor(palette[0]);
  // Called for its effect: the property exists from here on at the latest, not only from the first
  // tap.
  IsFlipped();
}

engine::GameObject& DistributingMiniGameManager::SpawnItem() {
  const engine::Template& prefab = Extensions::GetRandom(itemPrefabs);
  engine::Transform* parent = spawnPosition ? &spawnPosition->GetTransform() : &GetTransform();
  engine::GameObject& object = GetScene().Instantiate(prefab, parent, parent->GetPosition());
  auto* item = object.GetComponent<DistributingItemBehaviour>();
  if (!item) throw std::logic_error("goods template " + prefab.name + " has no DistributingItemBehaviour");
  const engine::Color color = Extensions::GetRandom(_currentPalette);
  item->SetColor(color);
  if (const engine::Template* symbol = SymbolFor(color))
    GetScene().Instantiate(*symbol, &object.GetTransform(), object.GetTransform().GetPosition());
  // The handlers hold checked references, so a report does nothing once the manager or the good is
  // gone.
  const engine::Ref<DistributingMiniGameManager> self(this);
  const engine::Ref<DistributingItemBehaviour> ref(item);
  item->OnCorrect.emplace_back([self, ref] {
    if (self && ref) self->OnCorrect(*ref);
  });
  item->OnIncorrect.emplace_back([self, ref] {
    if (self && ref) self->OnIncorrect(*ref);
  });
  return object;
}

void DistributingMiniGameManager::UpdatePlayInput() {
  const auto* input = GetScene().TryLocate<engine::input::Input>();
  if (!input || !input->GetPointerDown()) return;
  // A press that works a button (the sound switch, an ad's close) is not a switch.
  if (const auto* ui = GetScene().TryLocate<engine::ui::UiSystem>(); ui && ui->ConsumedPointerThisFrame())
    return;
  IsFlipped()->SetValue(!IsFlipped()->Value());
  AudioManager().PlayBack();
  HapticUtil::Transient(SwitchPulseIntensity, SwitchPulseSharpness);
}

void DistributingMiniGameManager::OnCorrect(DistributingItemBehaviour& item) {
  if (CountArrival(item.GetGameObject())) ShowPraiseGood(item.GetTransform().GetPosition(), item.GetColor());
}

void DistributingMiniGameManager::OnIncorrect(DistributingItemBehaviour& item) {
  if (!CountLoss(item.GetGameObject())) return;
  HapticUtil::Continuous(WrongBuzzIntensity, WrongBuzzSharpness, WrongBuzzSeconds);
  // The delay runs from the start of the first buzz: 0.05 s less its 0.033 s leaves about 0.017 s
  // of quiet, so two pulses are felt.
  engine::tween::DelayedCall(GetScene(), WrongBuzzGap, [] {
    HapticUtil::Continuous(WrongBuzzIntensity, WrongBuzzSharpness, WrongBuzzSeconds);
  });
  if (engine::render::Camera* camera = MiniGameCamera())
    engine::tween::ShakePosition(camera->GetTransform(), ShakeSeconds, ShakeStrength, ShakeVibrato,
                                 ShakeRandomness, true);
}

}  // namespace Brindle::MiniGames::Distributing
