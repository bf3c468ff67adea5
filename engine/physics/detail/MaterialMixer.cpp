/*
 * Replaces the friction and restitution Bullet computed for a contact point with values combined
 * from the two colliders' materials. Enable installs the hook and flags an object; Bullet then
 * calls the hook with the point, and each collider is looked up through its object's record.
 */
#include "engine/physics/detail/MaterialMixer.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/detail/BodyRecord.h"

namespace engine::physics::detail {

namespace {

const PhysicsMaterial* MaterialOf(const btCollisionObjectWrapper* wrapper, int childIndex) {
  const auto* record = static_cast<const BodyRecord*>(wrapper->getCollisionObject()->getUserPointer());
  const Collider* collider = record ? record->ColliderAt(childIndex) : nullptr;
  return collider ? &collider->GetMaterial() : nullptr;
}

bool MixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                  const btCollisionObjectWrapper* second, int, int secondIndex) {
  const PhysicsMaterial* a = MaterialOf(first, firstIndex);
  const PhysicsMaterial* b = MaterialOf(second, secondIndex);
  // Without a material on both sides, the point keeps the values Bullet gave it.
  if (!a || !b) return false;
  point.m_combinedFriction =
      CombineMaterialValues(a->Friction, a->FrictionCombine, b->Friction, b->FrictionCombine);
  // Rolling friction has no combine mode of its own and follows the one for friction.
  point.m_combinedRollingFriction =
      CombineMaterialValues(a->RollingFriction, a->FrictionCombine, b->RollingFriction, b->FrictionCombine);
  point.m_combinedRestitution =
      CombineMaterialValues(a->Bounciness, a->BounceCombine, b->Bounciness, b->BounceCombine);
  return true;
}

}  // namespace

void MaterialMixer::Enable(btCollisionObject& object) {
  gContactAddedCallback = MixMaterials;
  // Added to the flags already set, so static or kinematic marks stay.
  object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

}  // namespace engine::physics::detail
