#pragma once

namespace engine::physics {

// Whether a ray cast may stop at trigger colliders.
enum class TriggerQuery { Ignore, Collide };

}  // namespace engine::physics
