#pragma once

namespace engine {

// Places in the frame loop where subsystems hook in, in the order they run:
// Input, then per fixed step (FixedUpdate, then PhysicsStep), then Start/Update, routines,
// Tweens, LateUpdate, Ui, Render, then end-of-frame destruction.
enum class FramePhase { Input, PhysicsStep, Tweens, Ui, Render };

}  // namespace engine
