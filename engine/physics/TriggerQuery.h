#pragma once

namespace engine::physics {

// Whether a ray cast may stop at trigger colliders. Ignore (the default of every ray cast) passes
// through trigger volumes to what lies behind them; Collide stops at the first trigger or solid collider.
enum class TriggerQuery { Ignore, Collide };

}  // namespace engine::physics
