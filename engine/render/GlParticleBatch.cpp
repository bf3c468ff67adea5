/*
 * Expands particles into world-space squares on the CPU and draws them all in one call. Build must
 * run again for each camera, since the squares are laid out along its axes; Draw then uses the
 * vertex count left by the latest Build.
 */
#include "engine/render/GlParticleBatch.h"

#include <cstddef>

#include "engine/render/ParticleSystem.h"

namespace engine::render {

// The layout is recorded once; Build replaces the buffer's storage but not its name, so the vertex
// array stays valid.
GlParticleBatch::GlParticleBatch() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<const void*>(offsetof(QuadVertex, corner)));
  glBindVertexArray(0);
}

GlParticleBatch::~GlParticleBatch() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_vertexBuffer);
}

void GlParticleBatch::Build(const std::vector<const ParticleSystem*>& systems, const Vector3& cameraRight,
                            const Vector3& cameraUp) {
  _vertices.clear();
  // Two triangles sharing the diagonal from (-1,-1) to (1,1), six vertices per particle as there
  // is no index buffer.
  const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (const ParticleSystem* system : systems) {
    // Corners run from -1 to 1, two units, so half the size gives the full edge: size 3 gives 1.5
    // each way from the centre.
    const float half = system->Settings().size / 2;
    for (const Particle& particle : system->Particles()) {
      const Color color = system->ColorOf(particle);
      const Vector4 rgba(color.r, color.g, color.b, color.a);
      for (const Vector2& corner : corners) {
        _vertices.push_back(
            {particle.position + (cameraRight * corner.x + cameraUp * corner.y) * half, rgba, corner});
      }
    }
  }
  // The buffer may still hold older squares here; Draw makes the same test and so does not show
  // them.
  if (_vertices.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(QuadVertex)),
               _vertices.data(), GL_STREAM_DRAW);
}

void GlParticleBatch::Draw() const {
  if (_vertices.empty()) return;
  glBindVertexArray(_vertexArray);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
}

}  // namespace engine::render
