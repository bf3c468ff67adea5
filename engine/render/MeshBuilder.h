#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::render {

// Collects vertices and counter-clockwise triangles for the procedural meshes.
class MeshBuilder {
 public:
  // Adds a vertex and returns its index.
  std::uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Adds a flat quad with corners in counter-clockwise order seen from its front.
  void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
  // Adds a grid of (columns + 1) x (rows + 1) vertices from a surface function, joined into quads.
  template <class Surface>
  void AddGrid(int columns, int rows, Surface surface);

  Mesh Build() { return Mesh(std::move(_vertices), std::move(_indices)); }

 private:
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
};

template <class Surface>
void MeshBuilder::AddGrid(int columns, int rows, Surface surface) {
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vector2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
      const Vertex vertex = surface(uv);
      AddVertex(vertex.position, vertex.normal, uv);
    }
  }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t corner =
          first + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
      AddTriangle(corner, corner + 1, corner + stride + 1);
      AddTriangle(corner, corner + stride + 1, corner + stride);
    }
  }
}

}  // namespace engine::render
