/*
 * Supplies the catching game's own parts to the quota base class: the kinds of goods, the
 * spawning, the cart control and the reactions to each outcome. ResetTitle must draw the kinds
 * before SpawnItem can pick from them. Each spawned good gets two handlers that lead back here,
 * where the base class counts the arrival or loss and its answer decides whether the player gets
 * any feedback.
 */
#include "game/MiniGames/Catching/CatchingMiniGameManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Extensions/EnumerableExtensions.h"

namespace Brindle::MiniGames::Catching {

namespace {

using Common::Utils::HapticUtil;

constexpr std::int32_t QuotaBase = 3;
constexpr float SpawnSpread = 1;
constexpr float DropBuzzIntensity = 0.85f;
constexpr float DropBuzzSharpness = 0.6f;
constexpr float DropBuzzSeconds = 0.033f;
constexpr float DropBuzzGap = 0.05f;
constexpr float ShakeSeconds = 0.1f;
constexpr float ShakeStrength = 0.2f;
constexpr int ShakeVibrato = 50;
constexpr float ShakeRandomness = 90;

}  // namespace

CatchingMiniGameManager::CatchingMiniGameManager()
    : QuotaMiniGameManagerBase(QuotaBase, /*firstSpawnAtOnce=*/false) {}

const std::vector<Enums::MiniGameStateType>& CatchingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Catching};
  return kinds;
}

std::int32_t CatchingMiniGameManager::QuotaFor(std::int32_t dayCount) {
  // Uses the same base number as the constructor, so this figure and the one the running game is
  // set up with share one source.
  return QuotaMiniGameManagerBase::QuotaFor(dayCount, QuotaBase);
}

void CatchingMiniGameManager::ResetTitle() {
  if (itemPrefabs.empty()) throw std::logic_error("the catching game needs at least one kind of goods");
  _currentPrefabs = Extensions::Randomize(itemPrefabs);
  // Cutting a shuffled list gives a random choice without repeating an entry: 5 templates leave 3,
  // while 2 are both kept.
  if (_currentPrefabs.size() > KindsPerGame) _currentPrefabs.resize(KindsPerGame);
}

engine::GameObject& CatchingMiniGameManager::SpawnItem() {
  const engine::Template prefab = Extensions::GetRandom(_currentPrefabs);
  engine::GameObject& object = GetScene().Instantiate(prefab, &GetTransform());
  // The marker's local position is used as the good's own, so the marker has to share the
  // manager's local space. A marker at x = 2 gives goods between 1 and 3.
  const engine::Vector3 base =
      spawnPosition ? spawnPosition->GetTransform().GetLocalPosition() : engine::Vector3{};
  object.GetTransform().SetLocalPosition(
      base + engine::Vector3{engine::Random::Range(-SpawnSpread, SpawnSpread), 0, 0});
  object.GetTransform().SetRotation(engine::Random::Source().Rotation());
  auto* item = object.GetComponent<CatchingItemBehaviour>();
  if (!item) throw std::logic_error("goods template " + prefab.name + " has no CatchingItemBehaviour");
  const engine::Ref<CatchingMiniGameManager> self(this);
  const engine::Ref<CatchingItemBehaviour> ref(item);
  // The handlers hold references instead of raw pointers because the good or the manager may be
  // gone when one is called.
  item->OnCaught.emplace_back([self, ref] {
    if (self && ref) self->OnCaught(*ref);
  });
  item->OnDropped.emplace_back([self, ref] {
    if (self && ref) self->OnDropped(*ref);
  });
  return object;
}

void CatchingMiniGameManager::UpdatePlayInput() {
  const auto* input = GetScene().TryLocate<engine::input::Input>();
  engine::render::Camera* camera = MiniGameCamera();
  if (!input || !input->GetPointer() || !camera || !cart) return;
  const engine::render::Ray ray = camera->ScreenPointToRay(input->PointerPosition());
  // The play area is a trigger in front of the set, so nothing it holds stands in the finger's way.
  const auto hit = engine::physics::Physics::Raycast(
      GetScene(), ray.origin, ray.direction, std::numeric_limits<float>::infinity(),
      engine::physics::PhysicsWorld::AllLayers, engine::physics::TriggerQuery::Collide);
  // Only the nearest hit counts, so a different collider in front of the target leaves the cart
  // where it was heading.
  if (!hit || !hit->HitCollider || hit->HitCollider->GetGameObject().GetName() != RaycastTargetName) return;
  engine::Transform& cartTransform = cart->GetTransform();
  engine::Vector3 target = cartTransform.GetLocalPosition();
  // Only x follows the finger. The point is brought into the manager's local space, which the
  // cart's local position has to share.
  target.x = GetTransform().InverseTransformPoint(hit->Point).x;
  // Runs on every frame the finger is held, so the previous move is ended first; otherwise several
  // would pull the cart at once.
  _cartTween.Kill();
  _cartTween = engine::tween::LocalMove(cartTransform, target, CartSeconds);
}

void CatchingMiniGameManager::OnCaught(CatchingItemBehaviour& item) {
  // The base class may refuse to count an arrival, and then no praise is shown.
  if (CountArrival(item.GetGameObject())) ShowPraiseGood(item.GetTransform().GetPosition());
}

void CatchingMiniGameManager::OnDropped(CatchingItemBehaviour& item) {
  if (!CountLoss(item.GetGameObject())) return;
  HapticUtil::Continuous(DropBuzzIntensity, DropBuzzSharpness, DropBuzzSeconds);
  // Starts 0.05 s after a buzz of 0.033 s, which leaves a pause of about 0.017 s. It captures
  // nothing, so it does not depend on the good still existing.
  engine::tween::DelayedCall(GetScene(), DropBuzzGap, [] {
    HapticUtil::Continuous(DropBuzzIntensity, DropBuzzSharpness, DropBuzzSeconds);
  });
  if (engine::render::Camera* camera = MiniGameCamera())
    engine::tween::ShakePosition(camera->GetTransform(), ShakeSeconds, ShakeStrength, ShakeVibrato,
                                 ShakeRandomness, false);
}

}  // namespace Brindle::MiniGames::Catching
