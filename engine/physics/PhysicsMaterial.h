#pragma once

namespace engine::physics {

// How the values of two touching colliders make the value of their contact. When the two colliders
// ask for different rules, the one later in this list wins (Maximum over Multiply over Minimum over
// Average), so a collider can insist on, say, no bounce whatever it lands on.
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };

// The surface of one collider. Set it with Collider::SetMaterial; a change reaches the contacts at the
// next physics step. Triggers have no use for it.
struct PhysicsMaterial {
  // Coulomb friction against sliding: 0 is ice; about 1 holds a box on a 45-degree slope. The default
  // 0.25 is the friction two colliders had before materials existed, so unset scenes slide as before.
  float Friction = 0.25f;
  // Resistance to rolling (a torque limit per unit of contact force, in metres): 0 lets a ball roll on
  // for ever; larger values stop it sooner.
  float RollingFriction = 0;
  // Restitution: the share of the approach speed kept when bouncing off, 0 (dead) to 1 (no loss).
  float Bounciness = 0;
  // How Friction and RollingFriction combine with the other collider's.
  PhysicsMaterialCombine FrictionCombine = PhysicsMaterialCombine::Average;
  // How Bounciness combines with the other collider's.
  PhysicsMaterialCombine BounceCombine = PhysicsMaterialCombine::Average;

  friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

// The contact value for a and b from their rules (see PhysicsMaterialCombine).
float CombineMaterialValues(float a, PhysicsMaterialCombine ruleA, float b, PhysicsMaterialCombine ruleB);

}  // namespace engine::physics
