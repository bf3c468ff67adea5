#pragma once

namespace engine::tween {

// The shape of a tween's progress over time (Robert Penner's curves).
enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, OutBack, OutBounce };

// The eased progress for t in 0..1 (clamped): exactly 0 at 0 and 1 at 1; OutBack overshoots between.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
