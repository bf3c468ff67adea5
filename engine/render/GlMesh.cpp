/*
 * Copies a mesh into static GPU buffers and draws ranges of it with instancing. The constructor
 * records the vertex layout in a vertex array, so Bind followed by DrawInstances is enough once
 * the instance attributes have been attached.
 */
#include "engine/render/GlMesh.h"

#include <cstddef>

namespace engine::render {

GlMesh::GlMesh(const Mesh& mesh) : _version(mesh.Version()) {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
               mesh.Vertices().data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so binding the array later brings the indices with
  // it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)), mesh.Indices().data(),
               GL_STATIC_DRAW);
  // Locations 0 to 2 hold per-vertex data; the instance attributes start at 3 in the same vertex
  // array.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  // Unbound so that later index buffer or attribute calls do not alter this mesh's layout.
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

// GL takes the start of the range as a byte offset into the index buffer: firstIndex 6 becomes 24,
// as an index has four bytes.
void GlMesh::DrawInstances(const Submesh& submesh, std::size_t instances) const {
  glDrawElementsInstanced(
      GL_TRIANGLES, static_cast<GLsizei>(submesh.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<std::uintptr_t>(submesh.firstIndex) * sizeof(std::uint32_t)),
      static_cast<GLsizei>(instances));
}

}  // namespace engine::render
