#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"

namespace engine::render {

// A mesh's vertices and indices on the GPU, with the version it was uploaded from.
class GlMesh {
 public:
  explicit GlMesh(const Mesh& mesh);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  std::uint64_t Version() const { return _version; }
  // Binds the vertex array, for instance attributes to be attached to it before drawing.
  void Bind() const { glBindVertexArray(_vertexArray); }
  // Draws one submesh's triangles once per instance; the mesh must be bound.
  void DrawInstances(const Submesh& submesh, std::size_t instances) const;

 private:
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
  std::uint64_t _version;
};

}  // namespace engine::render
