#pragma once

namespace engine::physics::detail {

class BodyRecord;
class BulletScene;

// Moves poses between the scene's transforms and Bullet around a step: static colliders, triggers and
// kinematic bodies follow their transforms (kinematic ones their MovePosition/MoveRotation targets), a
// dynamic body the game moved is teleported, and dynamic bodies write their poses back.
class PoseSync {
 public:
  // Brings the record's Bullet pose in line with its transform (or kinematic target).
  static void Push(BodyRecord& record, BulletScene& bullet);
  // Adds a body's pending angular acceleration for one step of the given length.
  static void ApplyPendingSpin(BodyRecord& record, float stepLength);
  // Writes a body's pose after a step to its transform.
  static void Pull(BodyRecord& record);
};

}  // namespace engine::physics::detail
