#pragma once

namespace engine {
class Transform;
}

namespace Brindle::Behaviours {

// Pops an object that has just appeared: its scale s swells to 1.5 s and back, then to 1.3 s and
// back, 0.3 s each way.
void PlayScalePop(engine::Transform& transform);

}  // namespace Brindle::Behaviours
