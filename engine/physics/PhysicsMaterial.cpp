/*
 * Settles on one rule for a contact by the enum's order, so swapping the two colliders does not
 * change the result.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

namespace engine::physics {

float CombineMaterialValues(float a, PhysicsMaterialCombine ruleA, float b, PhysicsMaterialCombine ruleB) {
  // Average against Multiply picks Multiply: 0.5 and 0.4 give 0.2, not 0.45.
  switch (std::max(ruleA, ruleB)) {
    case PhysicsMaterialCombine::Average:
      return (a + b) / 2;
    case PhysicsMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicsMaterialCombine::Multiply:
      return a * b;
    case PhysicsMaterialCombine::Maximum:
      return std::max(a, b);
  }
  return (a + b) / 2;
}

}  // namespace engine::physics
