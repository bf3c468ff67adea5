#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine::render {

// One corner of a triangle: position, unit normal and texture coordinate.
struct Vertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0, 0};
};

// A range of the index list drawn with one material slot.
struct Submesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// Triangle geometry kept on the CPU; the renderer uploads it on first use and again whenever the
// version changes. Each submesh is drawn with the material slot of the same number.
class Mesh {
 public:
  Mesh() = default;
  // Takes triangles as index triples; the whole list is one submesh.
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const std::vector<Submesh>& Submeshes() const { return _submeshes; }
  const Bounds& GetBounds() const { return _bounds; }
  std::size_t TriangleCount() const { return _indices.size() / 3; }
  // Bumped by every change, so cached GPU copies know to refresh.
  std::uint64_t Version() const { return _version; }

  // Appends another mesh's triangles moved by a transform; as a new submesh, or into the last one.
  void Append(const Mesh& other, const Matrix4& transform, bool asNewSubmesh);

 private:
  void RecalculateBounds();

  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Submesh> _submeshes;
  Bounds _bounds;
  std::uint64_t _version = 1;
};

}  // namespace engine::render
