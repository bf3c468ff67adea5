#pragma once

#include "engine/core/Math.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Aligning {

// The good on one display place. A crooked one starts shifted or tilted and goes straight when tapped.
class AligningItemBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // How far a shifted good stands off, and how far a tilted one leans.
  static constexpr float ShiftDistance = 0.15f;
  static constexpr float TiltDegrees = 20;
  static constexpr float AlignSeconds = 0.3f;

  // Set by the author on the template: the straight local pose inside a slot.
  engine::Vector3 positionOffset{0, 0, 0};
  engine::Vector3 rotationOffset{0, 0, 0};

  bool IsAligned() const { return _isAligned; }
  void SetIsAligned(bool aligned) { _isAligned = aligned; }

  // Straightens the good; it counts as straight at once, before the motion ends.
  void Align();

 protected:
  void Start() override;

 private:
  void MakeCrooked();

  bool _isAligned = true;
};

}  // namespace Brindle::MiniGames::Aligning
