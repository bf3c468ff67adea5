#pragma once

#include <memory>
#include <vector>

#include <LinearMath/btTransform.h>

#include "engine/physics/detail/Touch.h"

namespace engine::physics::detail {

class BodyRecord;
class BulletScene;

// Continuous collision detection for the bodies that ask for it (Rigidbody::SetCollisionDetectionMode):
// before a step it notes where each such body is; after the step it sweeps the body's convex shapes
// along each path longer than half the body's smallest extent, moves the body back to where it first
// met a solid collider, and lists the triggers crossed on the way.
class ContinuousSweep {
 public:
  // Notes the poses of the awake dynamic bodies that sweep.
  void Begin(const std::vector<std::unique_ptr<BodyRecord>>& records);
  // Sweeps the noted bodies from their old poses to their new ones; returns the triggers they crossed.
  const std::vector<Touch>& End(BulletScene& bullet);

 private:
  struct Start {
    BodyRecord* Record;
    btTransform Pose;
    float Threshold;
  };

  std::vector<Start> _starts;
  std::vector<Touch> _crossed;
};

}  // namespace engine::physics::detail
