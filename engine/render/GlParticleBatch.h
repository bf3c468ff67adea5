#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlApi.h"

namespace engine::render {

class ParticleSystem;

// Camera-facing squares for the live particles of a frame, streamed to one dynamic buffer.
class GlParticleBatch {
 public:
  GlParticleBatch();
  ~GlParticleBatch();
  GlParticleBatch(const GlParticleBatch&) = delete;
  GlParticleBatch& operator=(const GlParticleBatch&) = delete;

  // Builds the squares of every system facing the camera (given by its right and up axes).
  void Build(const std::vector<const ParticleSystem*>& systems, const Vector3& cameraRight,
             const Vector3& cameraUp);
  // True when the last build found no live particle.
  bool Empty() const { return _vertices.empty(); }
  // Draws what was built, with the particle program already in use.
  void Draw() const;

 private:
  struct QuadVertex {
    Vector3 position;
    Vector4 color;
    Vector2 corner;
  };

  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  std::vector<QuadVertex> _vertices;
};

}  // namespace engine::render
