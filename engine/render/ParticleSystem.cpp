/*
 * Simulates particles on the CPU. Each Update ages and moves the live ones, drops the expired,
 * then turns elapsed time into new ones through Emit, which also serves bursts. The particle cap
 * is applied in Emit, so it holds for both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Rng.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::render {

void ParticleSystem::Emit(int count) {
  const Transform& transform = GetTransform();
  const Vector3 up = transform.Up();
  const Vector3 right = transform.Right();
  const Vector3 forward = transform.Forward();
  const float spread = glm::radians(std::clamp(_settings.spreadDegrees, 0.0f, 180.0f));
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
    // Uniform over the spherical cap of the cone.
    const float cosAngle = 1 - Random::Value() * (1 - std::cos(spread));
    // Rounding can push the difference just below zero, where the square root would give NaN.
    const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
    const float turn = 2 * std::numbers::pi_v<float> * Random::Value();
    const Vector3 direction = up * cosAngle + (right * std::cos(turn) + forward * std::sin(turn)) * sinAngle;
    _particles.push_back({transform.GetPosition(), direction * _settings.speed, 0});
  }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  Color color = _settings.color;
  // A lifetime of zero or less counts as fully aged, which avoids the division; at age 0.25 of 1
  // the alpha is multiplied by 0.75.
  const float life = _settings.lifetime > 0 ? particle.age / _settings.lifetime : 1;
  color.a *= std::clamp(1 - life, 0.0f, 1.0f);
  return color;
}

void ParticleSystem::Update() {
  const float deltaTime = GetTime().deltaTime();
  for (Particle& particle : _particles) {
    particle.age += deltaTime;
    particle.velocity.y -= _settings.gravity * deltaTime;
    particle.position += particle.velocity * deltaTime;
  }
  // Expired particles go before new ones are emitted, freeing room under the cap.
  std::erase_if(_particles, [&](const Particle& particle) { return particle.age >= _settings.lifetime; });
  if (!_emitting) {
    // Dropping the leftover fraction makes a later Play start from zero.
    _emissionDebt = 0;
    return;
  }
  // Carries fractions between frames: at 50 per second and 0.03 s, 1.5 are due, so one is emitted
  // and 0.5 waits for the next frame.
  _emissionDebt += _settings.emissionRate * deltaTime;
  const int due = static_cast<int>(_emissionDebt);
  _emissionDebt -= static_cast<float>(due);
  Emit(due);
}

}  // namespace engine::render
