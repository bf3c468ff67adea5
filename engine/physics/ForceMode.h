#pragma once

namespace engine::physics {

// How AddForce and AddTorque read their argument, over one fixed step of length dt and a body of mass m:
// Force adds F/m*dt to the velocity, Acceleration F*dt, Impulse F/m, VelocityChange F.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine::physics
