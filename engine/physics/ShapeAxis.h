#pragma once

namespace engine::physics {

// The local axis a capsule or cylinder runs along.
enum class ShapeAxis { X, Y, Z };

}  // namespace engine::physics
