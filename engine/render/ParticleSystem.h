#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::render {

// How a particle system emits: particles leave the object's position along its up axis, spread
// within a cone, fall with gravity and fade out over their lifetime.
struct ParticleSettings {
  float lifetime = 1;        // seconds
  float speed = 3;           // units per second at emission
  float spreadDegrees = 25;  // half angle of the emission cone
  float size = 0.2f;         // edge of the square drawn
  float gravity = 9.81f;     // downward acceleration
  float emissionRate = 0;    // particles per second while emitting
  int maxParticles = 500;
  Color color{1, 0.85f, 0.2f, 1};
};

// One live particle, in world space.
struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  float age = 0;
};

// A CPU-simulated particle system: bursts with Emit, a steady stream while emitting. It moves on
// game time in Update, with or without a renderer, and draws as camera-facing squares.
class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleSettings& settings) : _settings(settings) {}

  const ParticleSettings& Settings() const { return _settings; }
  ParticleSettings& Settings() { return _settings; }
  // Starts the steady stream at the settings' emission rate.
  void Play() { _emitting = true; }
  // Stops the stream; live particles finish their lifetime.
  void Stop() { _emitting = false; }
  bool IsEmitting() const { return _emitting; }
  // Emits a burst of particles at once (up to the maximum count).
  void Emit(int count);
  // Removes every live particle.
  void Clear() { _particles.clear(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  // The colour of a particle, faded by its age.
  Color ColorOf(const Particle& particle) const;

 protected:
  void Update() override;

 private:
  ParticleSettings _settings;
  std::vector<Particle> _particles;
  float _emissionDebt = 0;
  bool _emitting = false;
};

}  // namespace engine::render
